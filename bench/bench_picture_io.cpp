// Opening and saving pictures of the sizes the program meets: a 12-megapixel photo opened and
// saved as a bitmap, a picture of that size saved as PNG, a full-HD bitmap opened. ImageMagick's
// convert doing the same work in the same run is the yardstick (its times include starting the
// process, as a user's would).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QImageWriter>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "surface/io/masked_picture.h"
#include "surface/io/picture_io.h"

namespace {

using pimbly::Surface;

const std::string kFolder = "/tmp/pimbly-bench-picture-io";
constexpr int kPhotoWidth = 4000, kPhotoHeight = 3000;
constexpr int kScreenWidth = 1920, kScreenHeight = 1080;

// Smooth gradients with fine detail, so the JPEG is photo-like in size and decoding work.
uint32_t PatternPixel(int x, int y) {
  const uint32_t r = (x * 255 / kPhotoWidth + ((x * 7 + y * 13) & 15)) & 0xFF;
  const uint32_t g = (y * 255 / kPhotoHeight + ((x * 11) ^ (y * 5)) % 23) & 0xFF;
  const uint32_t b = ((x + y) * 255 / (kPhotoWidth + kPhotoHeight) + (x * y) % 17) & 0xFF;
  return r | g << 8 | b << 16;
}

Surface PatternSurface(int width, int height) {
  Surface s(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      s.Bits()[static_cast<size_t>(y) * width + x] = PatternPixel(x, y);
  return s;
}

// The inputs are made once, by our writer and Qt's JPEG writer, and kept between runs.
const std::string& Photo() {
  static const std::string path = [] {
    const std::string p = kFolder + "/photo-4000x3000.jpg";
    if (!std::filesystem::exists(p)) {
      std::filesystem::create_directories(kFolder);
      Surface s = PatternSurface(kPhotoWidth, kPhotoHeight);
      QImage image(reinterpret_cast<const uchar*>(s.Bits()), kPhotoWidth, kPhotoHeight,
                   QImage::Format_RGBX8888);
      QImageWriter writer(QString::fromStdString(p), "jpeg");
      writer.setQuality(90);
      writer.write(image);
    }
    return p;
  }();
  return path;
}

const std::string& Screen() {
  static const std::string path = [] {
    const std::string p = kFolder + "/screen-1920x1080.bmp";
    if (!std::filesystem::exists(p)) {
      std::filesystem::create_directories(kFolder);
      pimbly::SavePicture(PatternSurface(kScreenWidth, kScreenHeight), p);
    }
    return p;
  }();
  return path;
}

// The photo-sized pattern as a bitmap, for ImageMagick to turn into a PNG.
const std::string& PhotoBitmap() {
  static const std::string path = [] {
    const std::string p = kFolder + "/pattern-4000x3000.bmp";
    if (!std::filesystem::exists(p)) {
      std::filesystem::create_directories(kFolder);
      pimbly::SavePicture(PatternSurface(kPhotoWidth, kPhotoHeight), p);
    }
    return p;
  }();
  return path;
}

// A sticker far larger than any cell: 16384 x 4096 with soft edges of transparency.
const std::string& HugeSticker() {
  static const std::string path = [] {
    const std::string p = kFolder + "/sticker-16384x4096.png";
    if (!std::filesystem::exists(p)) {
      std::filesystem::create_directories(kFolder);
      QImage image(16384, 4096, QImage::Format_ARGB32);
      for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
          row[x] = qRgba(x / 64 & 0xFF, y / 16 & 0xFF, 128, (x + y) / 32 & 0xFF);
      }
      QImageWriter writer(QString::fromStdString(p), "png");
      writer.setQuality(50);
      writer.write(image);
    }
    return p;
  }();
  return path;
}

std::string Convert() {
  return std::filesystem::exists("/usr/bin/convert") ? "/usr/bin/convert" : "convert";
}

void OpenPhotoSaveBitmap(benchmark::State& state) {
  const std::string out = kFolder + "/photo-out.bmp";
  for (auto _ : state) {
    Surface picture;
    std::string error;
    if (!pimbly::LoadPicture(Photo(), picture, &error) ||
        !pimbly::SavePicture(picture, out, &error))
      state.SkipWithError(error.c_str());
  }
  state.SetItemsProcessed(state.iterations() * kPhotoWidth * kPhotoHeight);
}
BENCHMARK(OpenPhotoSaveBitmap)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenPhoto(benchmark::State& state) {
  for (auto _ : state) {
    Surface picture;
    if (!pimbly::LoadPicture(Photo(), picture)) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(picture.Bits());
  }
  state.SetItemsProcessed(state.iterations() * kPhotoWidth * kPhotoHeight);
}
BENCHMARK(OpenPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

// The strip's thumbnail of a huge sticker, at the cell's size.
void HugeStickerThumbnail(benchmark::State& state) {
  for (auto _ : state) {
    pimbly::MaskedPicture thumbnail;
    std::string error;
    if (!pimbly::LoadMaskedPicture(HugeSticker(), thumbnail, 89, 66, &error))
      state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(thumbnail.Image.Bits());
  }
}
BENCHMARK(HugeStickerThumbnail)->Unit(benchmark::kMillisecond)->UseRealTime();

void SavePhotoSizedBitmap(benchmark::State& state) {
  const Surface picture = PatternSurface(kPhotoWidth, kPhotoHeight);
  const std::string out = kFolder + "/saved.bmp";
  for (auto _ : state)
    if (!pimbly::SavePicture(picture, out)) state.SkipWithError("save failed");
  state.SetItemsProcessed(state.iterations() * kPhotoWidth * kPhotoHeight);
}
BENCHMARK(SavePhotoSizedBitmap)->Unit(benchmark::kMillisecond)->UseRealTime();

void SavePhotoSizedPng(benchmark::State& state) {
  const Surface picture = PatternSurface(kPhotoWidth, kPhotoHeight);
  const std::string out = kFolder + "/saved.png";
  std::filesystem::create_directories(kFolder);
  for (auto _ : state)
    if (!pimbly::SavePicture(picture, out, nullptr, pimbly::SaveFormat::kPng))
      state.SkipWithError("save failed");
  state.SetItemsProcessed(state.iterations() * kPhotoWidth * kPhotoHeight);
  if (std::filesystem::exists(out))
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
}
BENCHMARK(SavePhotoSizedPng)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenScreenBitmap(benchmark::State& state) {
  for (auto _ : state) {
    Surface picture;
    if (!pimbly::LoadPicture(Screen(), picture)) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(picture.Bits());
  }
  state.SetItemsProcessed(state.iterations() * kScreenWidth * kScreenHeight);
}
BENCHMARK(OpenScreenBitmap)->Unit(benchmark::kMillisecond)->UseRealTime();

// ImageMagick doing the same: convert runs in a child process, so only wall time means anything.
void ConvertPhotoToBitmap(benchmark::State& state) {
  const std::string command =
      Convert() + " '" + Photo() + "' '" + kFolder + "/convert-out.bmp' 2>/dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0)
      state.SkipWithError("convert failed (is ImageMagick installed?)");
  state.SetItemsProcessed(state.iterations() * kPhotoWidth * kPhotoHeight);
}
BENCHMARK(ConvertPhotoToBitmap)->Unit(benchmark::kMillisecond)->UseRealTime();

// `convert picture.bmp picture.png`: the same picture as SavePhotoSizedPng, from its bitmap.
void ConvertBitmapToPng(benchmark::State& state) {
  const std::string out = kFolder + "/convert-out.png";
  const std::string command = Convert() + " '" + PhotoBitmap() + "' '" + out + "' 2>/dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0)
      state.SkipWithError("convert failed (is ImageMagick installed?)");
  state.SetItemsProcessed(state.iterations() * kPhotoWidth * kPhotoHeight);
  if (std::filesystem::exists(out))
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
}
BENCHMARK(ConvertBitmapToPng)->Unit(benchmark::kMillisecond)->UseRealTime();

// "null:" decodes the bitmap and writes nothing: the nearest to opening it.
void ConvertOpenScreenBitmap(benchmark::State& state) {
  const std::string command = Convert() + " '" + Screen() + "' null: 2>/dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0)
      state.SkipWithError("convert failed (is ImageMagick installed?)");
  state.SetItemsProcessed(state.iterations() * kScreenWidth * kScreenHeight);
}
BENCHMARK(ConvertOpenScreenBitmap)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
