// Reading clip-art with its transparency, and stretching it smoothly.
#include "surface/io/masked_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "surface/io/picture_io_qt.h"

namespace pimbly {

namespace {

using picture_io::PictureKind;
using picture_io::SetError;

// The formats whose transparency is handed over as alpha (and JPEG, for its reduced decoding);
// the rest go through the ordinary reader, which knows their damaged variants.
const char* AlphaFormat(PictureKind kind) {
  switch (kind) {
    case PictureKind::kGif: return "gif";
    case PictureKind::kPng: return "png";
    case PictureKind::kIco: return "ico";
    case PictureKind::kCur: return "cur";
    case PictureKind::kJpeg: return "jpeg";  // no alpha, but it can decode reduced
    default: return nullptr;
  }
}

// Reads through Qt: JPEG (which it can decode reduced), icons and cursors.
bool ReadWithQt(const unsigned char* data, size_t dataSize, PictureKind kind, const char* format,
                int32_t w, int32_t h, QImage& image, std::string* error) {
  std::vector<unsigned char> icon;
  const unsigned char* bytes = data;
  size_t size = dataSize;
  if (kind == PictureKind::kJpeg && picture_io::JpegWithoutBulkyMetadata(data, dataSize, icon)) {
    bytes = icon.data();
    size = icon.size();
  }
  if (kind == PictureKind::kIco || kind == PictureKind::kCur) {
    if (!picture_io::ChosenIconImage(bytes, size, kind, icon, error)) return false;
    bytes = icon.data();
    size = icon.size();
  }
  QByteArray wrapped =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  QBuffer buffer(&wrapped);
  buffer.open(QIODevice::ReadOnly);
  QImageReader::setAllocationLimit(picture_io::kImageAllocationLimitMb);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  reader.setAutoTransform(true);
  const QSize claimed = reader.size();
  if (claimed.isValid()) {
    const int64_t cw = std::abs(claimed.width()), ch = std::abs(claimed.height());
    if (cw == 0 || ch == 0) return SetError(error, "the picture has no pixels");
    if (!picture_io::FitsPictureLimits(cw, ch))
      return SetError(error, picture_io::TooLargeMessage(cw, ch));
  }
  // Only the JPEG decoder gains from a reduced size (it skips most of the work); the others
  // are stretched below with their transparency.
  if (kind == PictureKind::kJpeg && w > 0 && h > 0) reader.setScaledSize(QSize(w, h));
  if (!reader.read(&image))
    return SetError(error, "the picture is damaged or not readable (" +
                               reader.errorString().toStdString() + ")");
  return true;
}

bool ReadWithAlpha(const unsigned char* data, size_t size, PictureKind kind, const char* format,
                   int32_t w, int32_t h, MaskedPicture& out, std::string* error) {
  QImage image;
  const bool read = kind == PictureKind::kGif || kind == PictureKind::kPng
                        ? picture_io::DecodeOwnLibrary(data, size, kind, image, error)
                        : ReadWithQt(data, size, kind, format, w, h, image, error);
  if (!read) return false;
  std::vector<uint8_t> mask;
  if (image.hasAlphaChannel()) {
    image.convertTo(QImage::Format_ARGB32);
    if (image.isNull()) return SetError(error, "not enough memory for the picture");
    mask.resize(static_cast<size_t>(image.width()) * image.height());
    bool any = false;
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const bool covers = qAlpha(row[x]) >= 128;
        mask[static_cast<size_t>(y) * image.width() + x] = covers ? 1 : 0;
        any = any || !covers;
      }
    }
    if (!any) mask.clear();
  }
  if (!picture_io::ImageToSurface(std::move(image), nullptr, out.Image, error)) return false;
  // A half-transparent pixel that covers shows its own colour, not one paled over white.
  out.Opaque = std::move(mask);
  return true;
}

}  // namespace

bool LoadMaskedPictureFromMemory(const std::vector<unsigned char>& data, MaskedPicture& out,
                                 int32_t w, int32_t h, std::string* error) {
  return LoadMaskedPictureFromMemory(data.data(), data.size(), out, w, h, error);
}

bool LoadMaskedPictureFromMemory(const unsigned char* data, size_t size, MaskedPicture& out,
                                 int32_t w, int32_t h, std::string* error) {
  try {
    if (!data || size == 0) return SetError(error, "the file is empty");
    const PictureKind kind = picture_io::SniffPicture(data, size);
    MaskedPicture read;
    if (const char* format = AlphaFormat(kind)) {
      if (!ReadWithAlpha(data, size, kind, format, w, h, read, error)) return false;
    } else if (!LoadPictureFromMemory(data, size, read.Image, error)) {
      return false;
    }
    const bool fit = w > 0 && h > 0 && (read.Image.Width() != w || read.Image.Height() != h);
    out = fit ? StretchSmooth(read, w, h) : std::move(read);
    return true;
  } catch (const std::bad_alloc&) {
    return SetError(error, "not enough memory to open the picture");
  }
}

bool LoadMaskedPicture(const std::string& path, MaskedPicture& out, int32_t w, int32_t h,
                       std::string* error) {
  try {
    std::vector<unsigned char> data;
    if (!picture_io::ReadFileBytes(path, picture_io::kMaxPictureFileBytes, data, error))
      return false;
    return LoadMaskedPictureFromMemory(data, out, w, h, error);
  } catch (const std::bad_alloc&) {
    return SetError(error, "not enough memory to open the picture");
  }
}

MaskedPicture StretchSmooth(const MaskedPicture& src, int32_t w, int32_t h) {
  MaskedPicture out;
  const int32_t sw = src.Image.Width(), sh = src.Image.Height();
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return out;
  out.Image.Resize(w, h);
  if (!src.Opaque.empty()) out.Opaque.assign(static_cast<size_t>(w) * h, 0);
  const uint32_t* s = src.Image.Bits();
  uint32_t* d = out.Image.Bits();
  const double fx = static_cast<double>(sw) / w, fy = static_cast<double>(sh) / h;
  // Each target pixel stands for a rectangle of the source; a sample grid over it (one sample
  // per source pixel when shrinking, the four neighbours when growing) is averaged.
  const int32_t nx = std::max(1, static_cast<int32_t>(std::ceil(fx)));
  const int32_t ny = std::max(1, static_cast<int32_t>(std::ceil(fy)));
  const bool shrinking = fx >= 1 && fy >= 1;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      double r = 0, g = 0, b = 0, weight = 0, covered = 0, total = 0;
      for (int32_t j = 0; j < ny; ++j) {
        const double sy = std::clamp((y + (j + 0.5) / ny) * fy - 0.5, 0.0, sh - 1.0);
        const int32_t y0 = static_cast<int32_t>(sy), y1 = std::min(y0 + 1, sh - 1);
        const double ty = sy - y0;
        for (int32_t i = 0; i < nx; ++i) {
          const double sx = std::clamp((x + (i + 0.5) / nx) * fx - 0.5, 0.0, sw - 1.0);
          const int32_t x0 = static_cast<int32_t>(sx), x1 = std::min(x0 + 1, sw - 1);
          const double tx = sx - x0;
          const int32_t xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
          const double ws[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
          // Shrinking, the grid already has a sample per source pixel: one tap each will do.
          for (int k = 0; k < (shrinking ? 1 : 4); ++k) {
            const double wk = shrinking ? 1.0 : ws[k];
            if (wk <= 0) continue;
            // Shrinking takes the nearest pixel of each sample.
            const int32_t px = shrinking ? (tx < 0.5 ? x0 : x1) : xs[k];
            const int32_t py = shrinking ? (ty < 0.5 ? y0 : y1) : ys[k];
            total += wk;
            if (!src.Covers(px, py)) continue;
            const uint32_t c = s[static_cast<size_t>(py) * sw + px];
            r += wk * (c & 0xFF);
            g += wk * (c >> 8 & 0xFF);
            b += wk * (c >> 16 & 0xFF);
            weight += wk;
            covered += wk;
          }
        }
      }
      const size_t at = static_cast<size_t>(y) * w + x;
      if (weight <= 0 || (!out.Opaque.empty() && covered * 2 < total)) {
        d[at] = kWhite;
        continue;
      }
      if (!out.Opaque.empty()) out.Opaque[at] = 1;
      const auto channel = [weight](double v) {
        return static_cast<uint32_t>(std::clamp(std::lround(v / weight), 0l, 255l));
      };
      d[at] = channel(r) | channel(g) << 8 | channel(b) << 16;
    }
  }
  out.Image.MarkAllDirty();
  return out;
}

}  // namespace pimbly
