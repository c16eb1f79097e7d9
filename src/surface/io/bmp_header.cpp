// The few facts of a bitmap header the readers need before Qt decodes it: the size (to refuse
// giants before any allocation) and the widths of packed colour fields (Qt widens a 5-bit
// channel by shifting, so a 16-bit file's white comes out 248 instead of 255).
#include <algorithm>
#include <bit>
#include <cstdint>

#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {
namespace {

constexpr uint32_t kBiRgb = 0, kBiBitfields = 3, kBiAlphaBitfields = 6;

// Width of a packed field, or 0 when the mask is empty or has holes (Qt's arithmetic assumes
// contiguous bits; a holed mask is left as Qt reads it).
int FieldBits(uint32_t mask) {
  if (mask == 0) return 0;
  const uint32_t shifted = mask >> std::countr_zero(mask);
  if ((shifted & (shifted + 1)) != 0) return 0;
  return std::popcount(shifted);
}

}  // namespace

bool ParseBmpInfo(const unsigned char* info, size_t size, BmpInfo& out) {
  out = BmpInfo{};
  if (size < 12) return false;
  const uint32_t headerSize = ReadU32(info);
  int64_t height = 0;
  if (headerSize == 12) {
    out.width = ReadI16(info + 4);
    height = ReadI16(info + 6);
    out.bitCount = ReadU16(info + 10);
  } else {
    if (headerSize < 16 || size < 16) return false;
    out.width = ReadI32(info + 4);
    height = ReadI32(info + 8);
    out.bitCount = ReadU16(info + 14);
    if (headerSize >= 20 && size >= 20) out.compression = ReadU32(info + 16);
  }
  out.height = static_cast<int32_t>(height < 0 ? std::min<int64_t>(-height, INT32_MAX) : height);
  if (out.width <= 0 || out.height <= 0) return false;

  if (out.bitCount != 16 && out.bitCount != 32) return true;
  if (out.compression == kBiRgb) {
    if (out.bitCount == 16) out.channelBits[0] = out.channelBits[1] = out.channelBits[2] = 5;
    return true;
  }
  if (out.compression != kBiBitfields && out.compression != kBiAlphaBitfields) return true;
  // The masks sit inside headers of 52 bytes and more, and right after a 40-byte one.
  const size_t maskAt = 40;
  const bool hasAlpha = headerSize >= 56 || out.compression == kBiAlphaBitfields;
  if (headerSize < 40 || headerSize == 64 || size < maskAt + (hasAlpha ? 16 : 12)) return true;
  for (int c = 0; c < (hasAlpha ? 4 : 3); ++c)
    out.channelBits[c] = FieldBits(ReadU32(info + maskAt + 4 * c));
  return true;
}

bool EmbeddedBitmapFits(const unsigned char* info, size_t infoBytes, uint64_t bitsBytes) {
  if (infoBytes < 12) return false;
  const uint32_t headerSize = ReadU32(info);
  if ((headerSize != 12 && (headerSize < 16 || headerSize > 124)) || headerSize > infoBytes)
    return false;
  BmpInfo bmp;
  if (!ParseBmpInfo(info, infoBytes, bmp) || !FitsPictureLimits(bmp.width, bmp.height))
    return false;
  const int64_t pixels = int64_t{bmp.width} * bmp.height;
  if (bmp.compression != kBiRgb && bmp.compression != kBiBitfields)
    return pixels <= int64_t{kMaxMetafileSide} * kMaxMetafileSide;
  const int64_t stride = (int64_t{bmp.width} * bmp.bitCount + 31) / 32 * 4;
  return bmp.bitCount > 0 && stride * bmp.height <= static_cast<int64_t>(bitsBytes);
}

int64_t EmbeddedBitmapPixels(const unsigned char* info, size_t infoBytes) {
  BmpInfo bmp;
  if (!ParseBmpInfo(info, infoBytes, bmp)) return 0;
  return int64_t{bmp.width} * bmp.height;
}

std::vector<unsigned char> FirstBitmapOfArray(const unsigned char* data, size_t size) {
  // BITMAPARRAYFILEHEADER (14 bytes), then the entry's own file header whose offsets count
  // from the start of the whole array file.
  constexpr size_t kArrayHeader = 14, kFileHeader = 14;
  if (size < kArrayHeader + kFileHeader + 12 || data[0] != 'B' || data[1] != 'A') return {};
  const unsigned char* entry = data + kArrayHeader;
  if (entry[0] != 'B' || entry[1] != 'M') return {};
  const uint32_t pixelsAt = ReadU32(entry + 10);
  if (pixelsAt < kArrayHeader + kFileHeader + 12 || pixelsAt >= size) return {};
  std::vector<unsigned char> bitmap(entry, data + size);
  const uint32_t relative = pixelsAt - static_cast<uint32_t>(kArrayHeader);
  for (int i = 0; i < 4; ++i) bitmap[10 + i] = static_cast<unsigned char>(relative >> (8 * i));
  return bitmap;
}

}  // namespace pimbly::picture_io
