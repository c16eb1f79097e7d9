// From a decoded QImage to the surface's 0x00BBGGRR pixels. Format_RGBX8888 / RGBA8888 keep
// the bytes R, G, B, X in memory, which on a little-endian machine is that value plus a top
// byte to clear; Qt's RGB32 is 0xFFRRGGBB, red and blue swapped.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "surface/io/picture_io_qt.h"

namespace pimbly::picture_io {
namespace {

static_assert(std::endian::native == std::endian::little,
              "the pixel layout below assumes a little-endian machine");

using ChannelTable = std::array<uint8_t, 256>;

// Qt stores an n-bit field value v as v << (8 - n); repeating v's bits instead spreads the
// values over the whole range (0x1F of 5 bits becomes 255, not 248).
ChannelTable WidenTable(int bits) {
  ChannelTable table{};
  for (int q = 0; q < 256; ++q) {
    if (bits <= 0 || bits >= 8) {
      table[q] = static_cast<uint8_t>(q);
      continue;
    }
    const int v = q >> (8 - bits);
    int wide = 0;
    for (int shift = 8 - bits; shift > -bits; shift -= bits)
      wide |= shift >= 0 ? v << shift : v >> -shift;
    table[q] = static_cast<uint8_t>(wide & 0xFF);
  }
  return table;
}

// One pixel of a 32-bit image (Qt's 0xAARRGGBB words, or bytes R, G, B, A) as 0x00BBGGRR.
inline uint32_t Converted(uint32_t p, bool words, bool alpha, bool widen,
                          const std::array<ChannelTable, 4>& tables) {
  if (!alpha && !widen) return words ? __builtin_bswap32(p) >> 8 : p & 0x00FFFFFFu;
  // Bytes R, G, B, A in memory are the word 0xAABBGGRR.
  const uint32_t r0 = words ? p >> 16 & 0xFF : p & 0xFF, b0 = words ? p & 0xFF : p >> 16 & 0xFF;
  uint32_t r = tables[0][r0], g = tables[1][p >> 8 & 0xFF], b = tables[2][b0];
  if (alpha) {
    const uint32_t a = tables[3][p >> 24];
    r = OverWhite(r, a);
    g = OverWhite(g, a);
    b = OverWhite(b, a);
  }
  return r | g << 8 | b << 16;
}

}  // namespace

bool ImageToSurface(QImage image, const int* channelBits, Surface& out, std::string* error) {
  if (image.isNull()) return SetError(error, "the picture could not be decoded");
  const int width = image.width(), height = image.height();
  if (!FitsPictureLimits(width, height)) return SetError(error, TooLargeMessage(width, height));

  // Qt's own 32-bit formats (what colour JPEGs and most bitmaps decode to) are read as they
  // are, as 0xAARRGGBB words; anything else is converted to bytes R, G, B, A a band of rows at
  // a time. Converting the whole picture at once would need a second picture-sized buffer, and
  // at 64 megapixels the first touch of that memory alone takes seconds.
  if (image.format() == QImage::Format_ARGB32_Premultiplied) image.convertTo(QImage::Format_ARGB32);
  const bool words =
      image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
  const bool alpha = image.hasAlphaChannel();
  const QImage::Format bytesFormat = alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888;
  const bool asBytes = image.format() == bytesFormat;

  bool widen = false;
  std::array<ChannelTable, 4> tables;
  for (int c = 0; c < 4; ++c) {
    const int bits = channelBits ? channelBits[c] : 0;
    widen = widen || (bits > 0 && bits < 8);
    tables[c] = WidenTable(bits);
  }

  out.Resize(0, 0);  // frees the old picture first: the two together may not fit

  // An image of 32-bit pixels in rows without padding, decoded into pixel memory of its own,
  // is turned into the picture where it lies and its memory becomes the picture's: no second
  // picture-sized buffer at all.
  if ((words || asBytes) && image.bytesPerLine() == qsizetype{width} * 4 && image.isDetached()) {
    auto* pixels = reinterpret_cast<uint32_t*>(image.bits());
    size_t bytes = 0;
    if (void* memory = TakePictureMemory(image, bytes)) {
      for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
        pixels[i] = Converted(pixels[i], words, alpha, widen, tables);
      image = QImage();
      OfferPixelMemory(memory, bytes);
      if (!out.AdoptPixels(width, height, memory))
        return SetError(error, "not enough memory for the picture");
      return true;
    }
  }
  out.Resize(width, height);
  if (out.Width() != width || out.Height() != height)
    return SetError(error, "not enough memory for the picture");
  constexpr int kBandRows = 64;
  const QList<QRgb> colours = image.colorTable();
  uint32_t* dst = out.Bits();
  for (int top = 0; top < height; top += kBandRows) {
    const int rows = std::min(kBandRows, height - top);
    QImage band;
    if (!words && !asBytes) {
      // A view of the band's rows in the decoded picture, converted on its own.
      QImage view(image.constScanLine(top), width, rows, image.bytesPerLine(), image.format());
      if (!colours.isEmpty()) view.setColorTable(colours);
      band = view.convertToFormat(bytesFormat);
      if (band.isNull()) return SetError(error, "not enough memory for the picture");
    }
    for (int y = 0; y < rows; ++y, dst += width) {
      const auto* src = reinterpret_cast<const uint32_t*>(
          words || asBytes ? image.constScanLine(top + y) : band.constScanLine(y));
      if (!alpha && !widen) {
        if (words) {
          for (int x = 0; x < width; ++x)
            dst[x] = __builtin_bswap32(src[x]) >> 8;  // 0xAARRGGBB -> 0x00BBGGRR
        } else {
          for (int x = 0; x < width; ++x) dst[x] = src[x] & 0x00FFFFFFu;
        }
        continue;
      }
      for (int x = 0; x < width; ++x) dst[x] = Converted(src[x], words, alpha, widen, tables);
    }
  }
  return true;
}

}  // namespace pimbly::picture_io
