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

// Where sample `i` of `n` for target pixel `t` falls on the source, for a stretch by `f`
// source pixels a target pixel over a source of `size` pixels: the centre of its share of the
// target pixel, less half a pixel, kept on the source.
inline double SamplePosition(int32_t t, int32_t i, int32_t n, double f, int32_t size) {
  return std::clamp((t + (i + 0.5) / n) * f - 0.5, 0.0, size - 1.0);
}

// Shrinking takes the source pixel nearest to each sample.
inline int32_t NearestSample(double position, int32_t size) {
  const int32_t p0 = static_cast<int32_t>(position), p1 = std::min(p0 + 1, size - 1);
  return position - p0 < 0.5 ? p0 : p1;
}

// The nearest source pixel of every sample along one axis, target pixel by target pixel.
std::vector<int32_t> ShrinkSamples(int32_t target, int32_t source, int32_t n) {
  const double f = static_cast<double>(source) / target;
  std::vector<int32_t> samples(static_cast<size_t>(target) * n);
  for (int32_t t = 0; t < target; ++t)
    for (int32_t i = 0; i < n; ++i)
      samples[static_cast<size_t>(t) * n + i] =
          NearestSample(SamplePosition(t, i, n, f, source), source);
  return samples;
}

inline int32_t SamplesPerPixel(int32_t source, int32_t target) {
  return std::max(1, static_cast<int32_t>(std::ceil(static_cast<double>(source) / target)));
}

// A PNG far larger than the thumbnail wanted is reduced as its rows are decoded, with the same
// samples and the same arithmetic as StretchSmooth, so that no picture-sized buffer is ever
// made: a 16384 x 4096 sticker would otherwise take a quarter of a gigabyte three times over
// for a cell of 89 x 66. A target row is finished once the rows it samples have passed.
class ShrinkingSink final : public picture_io::PngRowSink {
 public:
  ShrinkingSink(int32_t w, int32_t h) : w_(w), h_(h) {}

  bool Begin(uint32_t width, uint32_t height, bool alpha) override {
    sw_ = static_cast<int32_t>(width);
    sh_ = static_cast<int32_t>(height);
    if (sw_ < w_ || sh_ < h_) return false;  // growing: the whole picture is needed anyway
    alpha_ = alpha;
    nx_ = SamplesPerPixel(sw_, w_);
    ny_ = SamplesPerPixel(sh_, h_);
    columns_ = ShrinkSamples(w_, sw_, nx_);
    rows_ = ShrinkSamples(h_, sh_, ny_);
    sums_.assign(static_cast<size_t>(w_), {});
    converted_.resize(static_cast<size_t>(sw_));
    out_.Image.Resize(w_, h_);
    if (alpha_) out_.Opaque.assign(static_cast<size_t>(w_) * h_, 0);
    return out_.Image.Width() == w_ && out_.Image.Height() == h_;
  }

  void Row(uint32_t y, const unsigned char* rgba) override {
    const auto row = static_cast<int32_t>(y);
    // The mask is kept only when some pixel of the whole picture does not cover.
    if (alpha_ && !anyUncovered_)
      for (int32_t x = 0; x < sw_ && !anyUncovered_; ++x) anyUncovered_ = rgba[4 * x + 3] < 128;
    if (next_ >= rows_.size() || rows_[next_] != row) return;
    for (int32_t x = 0; x < sw_; ++x) converted_[x] = Converted(rgba + 4 * x);
    for (; next_ < rows_.size() && rows_[next_] == row; ++next_) {
      const auto target = static_cast<int32_t>(next_ / ny_);
      if (target != building_) Finish();
      building_ = target;
      for (int32_t x = 0; x < w_; ++x) {
        Sum& sum = sums_[x];
        const int32_t* from = &columns_[static_cast<size_t>(x) * nx_];
        for (int32_t i = 0; i < nx_; ++i) {
          const uint32_t c = converted_[from[i]];
          ++sum.total;
          if (c == kUncovered) continue;
          sum.r += c & 0xFF;
          sum.g += c >> 8 & 0xFF;
          sum.b += c >> 16 & 0xFF;
          ++sum.covered;
        }
      }
    }
  }

  MaskedPicture Take() {
    Finish();
    if (!anyUncovered_) out_.Opaque.clear();
    out_.Image.MarkAllDirty();
    return std::move(out_);
  }

 private:
  struct Sum {
    uint64_t r = 0, g = 0, b = 0, covered = 0, total = 0;
  };
  static constexpr uint32_t kUncovered = 0xFF000000u;  // no colour the surface holds

  // As ReadWithAlpha and ImageToSurface turn a pixel: composed over white, alpha under 128 not
  // covering.
  uint32_t Converted(const unsigned char* p) const {
    if (!alpha_) return p[0] | p[1] << 8 | p[2] << 16;
    const uint32_t a = p[3];
    if (a < 128) return kUncovered;
    using picture_io::OverWhite;
    return OverWhite(p[0], a) | OverWhite(p[1], a) << 8 | OverWhite(p[2], a) << 16;
  }

  void Finish() {
    if (building_ < 0) return;
    uint32_t* d = out_.Image.Bits() + static_cast<size_t>(building_) * w_;
    for (int32_t x = 0; x < w_; ++x) {
      Sum& sum = sums_[x];
      const size_t at = static_cast<size_t>(building_) * w_ + x;
      const auto weight = static_cast<double>(sum.covered);
      if (sum.covered == 0 || (alpha_ && sum.covered * 2 < sum.total)) {
        d[x] = kWhite;
      } else {
        if (alpha_) out_.Opaque[at] = 1;
        const auto channel = [weight](uint64_t v) {
          return static_cast<uint32_t>(
              std::clamp(std::lround(static_cast<double>(v) / weight), 0l, 255l));
        };
        d[x] = channel(sum.r) | channel(sum.g) << 8 | channel(sum.b) << 16;
      }
      sum = {};
    }
    building_ = -1;
  }

  int32_t w_, h_, sw_ = 0, sh_ = 0, nx_ = 1, ny_ = 1;
  bool alpha_ = false, anyUncovered_ = false;
  std::vector<int32_t> columns_, rows_;
  std::vector<Sum> sums_;
  std::vector<uint32_t> converted_;
  size_t next_ = 0;  // the next sample of `rows_` to take
  int32_t building_ = -1;
  MaskedPicture out_;
};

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
    if (kind == PictureKind::kPng && w > 0 && h > 0) {
      ShrinkingSink sink(w, h);
      switch (picture_io::DecodePngRows(data, size, sink, error)) {
        case picture_io::PngRows::Read: out = sink.Take(); return true;
        case picture_io::PngRows::Failed: return false;
        case picture_io::PngRows::Declined: break;
      }
    }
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
  const int32_t nx = SamplesPerPixel(sw, w), ny = SamplesPerPixel(sh, h);
  const bool shrinking = fx >= 1 && fy >= 1;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      double r = 0, g = 0, b = 0, weight = 0, covered = 0, total = 0;
      for (int32_t j = 0; j < ny; ++j) {
        const double sy = SamplePosition(y, j, ny, fy, sh);
        const int32_t y0 = static_cast<int32_t>(sy), y1 = std::min(y0 + 1, sh - 1);
        const double ty = sy - y0;
        for (int32_t i = 0; i < nx; ++i) {
          const double sx = SamplePosition(x, i, nx, fx, sw);
          const int32_t x0 = static_cast<int32_t>(sx), x1 = std::min(x0 + 1, sw - 1);
          const double tx = sx - x0;
          const int32_t xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
          const double ws[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
          // Shrinking, the grid already has a sample per source pixel: one tap each will do.
          for (int k = 0; k < (shrinking ? 1 : 4); ++k) {
            const double wk = shrinking ? 1.0 : ws[k];
            if (wk <= 0) continue;
            const int32_t px = shrinking ? NearestSample(sx, sw) : xs[k];
            const int32_t py = shrinking ? NearestSample(sy, sh) : ys[k];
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
