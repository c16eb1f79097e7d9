// Damaged and hostile files: cut short, header fields overwritten, sizes claimed to be giant.
// Each must be refused or read into a sane picture; nothing may crash (the sanitizer build
// watches the memory side).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cstring>
#include <memory>

#include "picture_io/picture_test_support.h"
#include "surface/io/picture_io_internal.h"

namespace pimbly::test {
namespace {

using Bytes = std::vector<unsigned char>;

struct Variant {
  std::string what;
  Bytes bytes;
};

void PutLe32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
void PutLe16(Bytes& b, size_t at, uint32_t v) {
  b[at] = static_cast<unsigned char>(v);
  b[at + 1] = static_cast<unsigned char>(v >> 8);
}

// Cuts at header boundaries and through the data; each of the first bytes set to 0, 255 and its
// opposite; every 32-bit field there set to the extremes a signed reader trips on.
std::vector<Variant> Damaged(const Bytes& good) {
  std::vector<Variant> out;
  const size_t n = good.size();
  for (size_t cut : {size_t{1},   size_t{2},  size_t{3},  size_t{4},  size_t{6},  size_t{8},
                     size_t{10},  size_t{13}, size_t{14}, size_t{15}, size_t{18}, size_t{22},
                     size_t{26},  size_t{30}, size_t{34}, size_t{40}, size_t{54}, size_t{64},
                     size_t{100}, n / 4,      n / 2,      3 * n / 4,  n - 2,      n - 1})
    if (cut > 0 && cut < n)
      out.push_back({"cut at " + std::to_string(cut), Bytes(good.begin(), good.begin() + cut)});
  const size_t head = std::min<size_t>(n, 128);
  for (size_t at = 0; at < head; ++at)
    for (unsigned value : {0x00u, 0xFFu, good[at] ^ 0x80u}) {
      Bytes b = good;
      b[at] = static_cast<unsigned char>(value);
      out.push_back({"byte " + std::to_string(at) + " = " + std::to_string(value), std::move(b)});
    }
  for (size_t at = 0; at + 4 <= head; at += 2)
    for (uint32_t value : {0x7FFFFFFFu, 0x80000000u}) {
      Bytes b = good;
      PutLe32(b, at, value);
      out.push_back({"u32 at " + std::to_string(at) + " = " + std::to_string(value), std::move(b)});
    }
  return out;
}

class DamagedFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedFiles, AreRefusedOrReadSanely) {
  const Bytes good = ReadBytes(PictureData(GetParam()));
  ASSERT_GT(good.size(), 16u);
  Surface picture;
  std::string error;
  ASSERT_TRUE(LoadBytes(good, picture, &error)) << "the undamaged file must read: " << error;
  for (const Variant& v : Damaged(good)) {
    SCOPED_TRACE(v.what);
    error.clear();
    if (!LoadBytes(v.bytes, picture, &error)) {
      EXPECT_FALSE(error.empty());
    }
  }
}

const char* const kSeeds[] = {
    "bmpsuite/g/rgb24.bmp",     "bmpsuite/g/pal8rle.bmp",  "bmpsuite/g/pal4rle.bmp",
    "bmpsuite/g/rgb16-565.bmp", "bmpsuite/g/pal8os2.bmp",  "bmpsuite/g/rgb32bf.bmp",
    "bmpsuite/g/pal8v5.bmp",    "formats/packed.dib",      "formats/baseline.jpg",
    "formats/progressive.jpg",  "formats/quadrants.png",   "formats/alpha.png",
    "formats/transparent.gif",  "formats/icons.ico",       "formats/pointer.cur",
    "metafiles/test.wmf",       "metafiles/test_text.wmf", "metafiles/test.emf",
};

std::string SeedName(const ::testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedFiles, ::testing::ValuesIn(kSeeds), SeedName);

// --- Gaps ---------------------------------------------------------------------------------

// Leaves freed blocks of many sizes full of `pattern`, where a decoder's fresh image may land.
void DirtyTheHeap(unsigned char pattern) {
  for (size_t n = 1000; n < 2'000'000; n = n * 5 / 4) {
    std::unique_ptr<unsigned char[]> block(new unsigned char[n]);
    std::memset(block.get(), pattern, n);
  }
}

Bytes Cut(Bytes b, size_t keep) {
  b.resize(keep);
  return b;
}

// What a run-length bitmap that skips pixels (or ends its pixels on purpose) does not cover
// must not show the memory the decoder happened to get: the same picture every time.
TEST(Gaps, ShowNothingOfMemory) {
  struct Case {
    std::string what;
    Bytes bytes;
    std::vector<Sample> white;
  };
  const Case cases[] = {
      {"RLE8 skipping pixels", ReadBytes(PictureData("bmpsuite/q/pal8rletrns.bmp")), {}},
      {"RLE4 skipping pixels", ReadBytes(PictureData("bmpsuite/q/pal4rletrns.bmp")), {}},
      {"RLE8 ending early", ReadBytes(PictureData("bmpsuite/q/pal8rlecut.bmp")), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface first, second;
    DirtyTheHeap(0x11);
    ASSERT_TRUE(LoadBytes(c.bytes, first));
    DirtyTheHeap(0xEE);
    ASSERT_TRUE(LoadBytes(c.bytes, second));
    ASSERT_EQ(first.Width(), second.Width());
    ASSERT_EQ(first.Height(), second.Height());
    EXPECT_TRUE(
        std::equal(first.Bits(), first.Bits() + first.Width() * first.Height(), second.Bits()));
    for (const Sample& s : c.white) EXPECT_EQ(ToRgb(first.Point(s.x, s.y)), s.colour);
  }
}

// --- Cut files ------------------------------------------------------------------------------

// A picture with something different in every part, so a decoder cannot guess the lost half.
QImage Busy(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (y * 5) & 0xFF, (x * y) & 0xFF));
  return image;
}

Bytes Written(const QImage& image, const char* format, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(image)) << format;
  return Bytes(bytes.begin(), bytes.end());
}

// A 64 x 64 GIF of 256 greys (Qt writes none). Its codes stay 9 bits wide: a clear code before
// the table would grow, so every pixel is a code of its own.
Bytes GreyGif() {
  constexpr int kSide = 64;
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a', kSide, 0, kSide, 0, 0xF7, 0, 0};
  for (int i = 0; i < 256; ++i) gif.insert(gif.end(), 3, static_cast<unsigned char>(i));
  gif.insert(gif.end(), {0x2C, 0, 0, 0, 0, kSide, 0, kSide, 0, 0, 8});
  Bytes codes;
  uint32_t acc = 0;
  int bits = 0;
  auto put = [&](uint32_t code) {
    acc |= code << bits;
    for (bits += 9; bits >= 8; bits -= 8, acc >>= 8) codes.push_back(acc & 0xFF);
  };
  for (int i = 0; i < kSide * kSide; ++i) {
    if (i % 250 == 0) put(256);  // clear
    put(static_cast<uint32_t>((i * 37 + i / kSide) & 0xFF));
  }
  put(257);  // end
  if (bits > 0) codes.push_back(acc & 0xFF);
  for (size_t at = 0; at < codes.size(); at += 255) {
    const size_t n = std::min<size_t>(255, codes.size() - at);
    gif.push_back(static_cast<unsigned char>(n));
    gif.insert(gif.end(), codes.begin() + at, codes.begin() + at + n);
  }
  gif.insert(gif.end(), {0, 0x3B});
  return gif;
}

// A file whose picture data ends early is refused: opened, its lost part would be white and a
// save would write that over the original.
TEST(CutFiles, AreRefused) {
  const Bytes rgb24 = ReadBytes(PictureData("bmpsuite/g/rgb24.bmp"));
  const Bytes rle8 = ReadBytes(PictureData("bmpsuite/g/pal8rle.bmp"));
  const Bytes rle4 = ReadBytes(PictureData("bmpsuite/g/pal4rle.bmp"));
  const Bytes dib = ReadBytes(PictureData("formats/packed.dib"));
  const Bytes icon = ReadBytes(PictureData("formats/icons.ico"));
  const Bytes cursor = ReadBytes(PictureData("formats/pointer.cur"));
  const QImage busy = Busy(160, 120);
  const Bytes jpeg = Written(busy, "jpeg"), progressive = Written(busy, "jpeg", true);
  const Bytes png = Written(busy, "png"), gif = GreyGif();
  const Variant whole[] = {{"bitmap", rgb24},     {"RLE8 bitmap", rle8},
                           {"RLE4 bitmap", rle4}, {"packed bitmap", dib},
                           {"icon", icon},        {"cursor", cursor},
                           {"JPEG", jpeg},        {"progressive JPEG", progressive},
                           {"PNG", png},          {"GIF", gif}};
  for (const Variant& v : whole) {
    SCOPED_TRACE(v.what);
    Surface picture;
    std::string error;
    ASSERT_TRUE(LoadBytes(v.bytes, picture, &error)) << "the whole file must read: " << error;
  }
  const Variant cases[] = {
      {"bitmap cut to 500 bytes", Cut(rgb24, 500)},
      {"bitmap without its top half", Cut(rgb24, rgb24.size() / 2)},
      {"bitmap without its last row", Cut(rgb24, rgb24.size() - 400)},
      {"RLE8 bitmap cut in half", Cut(rle8, rle8.size() / 2)},
      {"RLE4 bitmap cut in half", Cut(rle4, rle4.size() / 2)},
      {"packed bitmap cut in half", Cut(dib, dib.size() / 2)},
      {"icon cut in half", Cut(icon, icon.size() / 2)},
      {"cursor cut in half", Cut(cursor, cursor.size() / 2)},
      {"JPEG cut in half", Cut(jpeg, jpeg.size() / 2)},
      {"JPEG without its end marker", Cut(jpeg, jpeg.size() - 2)},
      {"progressive JPEG cut in half", Cut(progressive, progressive.size() / 2)},
      {"PNG cut in half", Cut(png, png.size() / 2)},
      {"PNG without its end chunk", Cut(png, png.size() - 12)},
      {"GIF cut in half", Cut(gif, gif.size() / 2)},
      {"GIF cut before its last piece ends", Cut(gif, gif.size() - 3)},
  };
  for (const Variant& c : cases) {
    SCOPED_TRACE(c.what);
    Surface picture(7, 3);
    picture.SetPixel(1, 1, 0x123456);
    std::string error;
    EXPECT_FALSE(LoadBytes(c.bytes, picture, &error));
    EXPECT_FALSE(error.empty());
    // A refused file leaves the picture it was to replace alone.
    EXPECT_EQ(picture.Width(), 7);
    EXPECT_EQ(picture.Point(1, 1), 0x123456u);
  }
}

// --- Giant claims ---------------------------------------------------------------------------

constexpr uint32_t kGiant = 60000;

// A PNG of width x height RGB pixels whose pixel stream is a few kilobytes of deflated zeros
// that would inflate to gigabytes.
Bytes PngBomb(uint32_t width, uint32_t height) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  for (uint32_t v : {width, height})
    for (int s = 24; s >= 0; s -= 8) ihdr.push_back(static_cast<unsigned char>(v >> s));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  PngChunk(png, "IHDR", ihdr);
  const QByteArray zlib = qCompress(QByteArray(4 << 20, '\0'), 9).mid(4);  // drop Qt's length
  PngChunk(png, "IDAT", Bytes(zlib.begin(), zlib.end()));
  PngChunk(png, "IEND", {});
  return png;
}

Bytes GifBomb() {
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a'};
  Bytes le(4);
  PutLe16(le, 0, kGiant);
  PutLe16(le, 2, kGiant);
  gif.insert(gif.end(), le.begin(), le.end());
  gif.insert(gif.end(), {0x80, 0, 0, 0, 0, 0, 255, 255, 255, 0x2C, 0, 0, 0, 0});
  gif.insert(gif.end(), le.begin(), le.end());
  gif.insert(gif.end(), {0, 2, 2, 0x4C, 0x01, 0, 0x3B});
  return gif;
}

Bytes BmpClaiming(int32_t width, int32_t height) {
  Bytes b = ReadBytes(PictureData("bmpsuite/g/rgb24.bmp"));
  PutLe32(b, 18, static_cast<uint32_t>(width));
  PutLe32(b, 22, static_cast<uint32_t>(height));
  return b;
}

Bytes JpegClaimingGiant() {
  Bytes j = ReadBytes(PictureData("formats/baseline.jpg"));
  for (size_t i = 2; i + 9 < j.size(); ++i)
    if (j[i] == 0xFF && j[i + 1] == 0xC0) {  // start of frame: height, then width, big-endian
      j[i + 5] = j[i + 7] = static_cast<unsigned char>(kGiant >> 8);
      j[i + 6] = j[i + 8] = static_cast<unsigned char>(kGiant & 0xFF);
      break;
    }
  return j;
}

// An icon whose one entry is a PNG claiming a giant size.
Bytes IconHoldingPng(const Bytes& png) {
  const unsigned char directory[] = {0, 0,  1, 0, 1, 0, 0, 0,  0, 0, 1,
                                     0, 32, 0, 0, 0, 0, 0, 22, 0, 0, 0};
  Bytes ico(sizeof directory + png.size());
  std::copy(std::begin(directory), std::end(directory), ico.begin());
  std::copy(png.begin(), png.end(), ico.begin() + sizeof directory);
  PutLe32(ico, 14, static_cast<uint32_t>(png.size()));
  return ico;
}

TEST(GiantClaims, AreRefusedForTheirSize) {
  const Bytes pngBomb = PngBomb(kGiant, kGiant);
  Bytes packed = BmpClaiming(kGiant, kGiant);
  packed.erase(packed.begin(), packed.begin() + 14);
  const Variant cases[] = {
      {"bitmap 60000 x 60000", BmpClaiming(kGiant, kGiant)},
      {"top-down bitmap 60000 x 60000", BmpClaiming(kGiant, -static_cast<int32_t>(kGiant))},
      {"bitmap one pixel over a side", BmpClaiming(kMaxPictureSide + 1, 1)},
      {"packed bitmap 60000 x 60000", packed},
      {"PNG 60000 x 60000", pngBomb},
      {"PNG within the side limit but over the pixel limit",
       PngBomb(kMaxPictureSide, kMaxPictureSide)},
      {"GIF 60000 x 60000", GifBomb()},
      {"JPEG 60000 x 60000", JpegClaimingGiant()},
      {"icon holding a 60000 x 60000 PNG", IconHoldingPng(pngBomb)},
      // Each side near 2^32: their product overflows 64-bit arithmetic unless capped.
      {"icon holding a 4294967295 x 4294967295 PNG",
       IconHoldingPng(PngBomb(0xFFFFFFFFu, 0xFFFFFFFFu))},
  };
  for (const Variant& c : cases) {
    SCOPED_TRACE(c.what);
    Surface picture;
    std::string error;
    EXPECT_FALSE(LoadBytes(c.bytes, picture, &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
  }
}

// Metafiles have no pixels: a giant extent is drawn smaller, keeping its shape.
TEST(GiantClaims, MetafileExtentsAreScaledToFit) {
  Bytes wmf = ReadBytes(PictureData("metafiles/test.wmf"));
  PutLe16(wmf, 6, 0);       // placement box left
  PutLe16(wmf, 10, 32767);  // right
  PutLe16(wmf, 8, 0);       // top
  PutLe16(wmf, 12, 100);    // bottom
  PutLe16(wmf, 14, 1);      // units per inch: the box is 32767 inches wide
  Bytes emf = ReadBytes(PictureData("metafiles/test.emf"));
  PutLe32(emf, 32, 0x7FFFFFFF);  // frame right, in hundredths of a millimetre
  const Variant cases[] = {{"WMF 32767 inches wide", wmf}, {"EMF 21 km wide", emf}};
  for (const Variant& c : cases) {
    SCOPED_TRACE(c.what);
    Surface picture;
    std::string error;
    if (!LoadBytes(c.bytes, picture, &error)) continue;  // refusing is fine too
    EXPECT_EQ(picture.Width(), picture_io::kMaxMetafileSide);
    EXPECT_LT(picture.Height(), 100);
  }
}

}  // namespace
}  // namespace pimbly::test
