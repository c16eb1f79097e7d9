// Choosing among the images of an icon or cursor file. The directory states sizes up to 256
// only (0 means 256 or more), so the size comes from each image's own header.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {
namespace {

// A crafted file may list thousands of entries; real ones hold a handful.
constexpr int kMaxEntriesExamined = 64;
constexpr size_t kDirectoryAt = 6, kEntryBytes = 16;

uint32_t ReadU32BigEndian(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}

struct Entry {
  int bits = 0;
  int64_t width = 0, height = 0;
};

Entry ReadEntry(const unsigned char* data, size_t size, bool cursor, int index) {
  Entry e;
  const unsigned char* entry = data + kDirectoryAt + kEntryBytes * static_cast<size_t>(index);
  if (!cursor) e.bits = ReadU16(entry + 6);  // a cursor keeps its hot spot there
  e.width = entry[0] ? entry[0] : 256;
  e.height = entry[1] ? entry[1] : 256;
  const uint32_t imageAt = ReadU32(entry + 12);
  if (imageAt >= size || size - imageAt < 24) return e;
  const unsigned char* image = data + imageAt;
  if (SniffPicture(image, size - imageAt) == PictureKind::kPng) {
    e.width = ReadU32BigEndian(image + 16);  // from the PNG's IHDR
    e.height = ReadU32BigEndian(image + 20);
  } else if (const uint32_t header = ReadU32(image); header >= 40 && header <= 124) {
    e.width = std::abs(int64_t{ReadI32(image + 4)});
    e.height = std::abs(int64_t{ReadI32(image + 8)}) / 2;  // the colour rows, then the mask's
  }
  return e;
}

// Pixel bytes of an icon image with a bitmap header, colour rows and mask rows, counted from
// the end of its colour table; 0 when the header is not one of those.
uint64_t IconPixelBytes(const unsigned char* image, size_t size) {
  BmpInfo bmp;
  if (!ParseBmpInfo(image, size, bmp) || bmp.bitCount <= 0 || bmp.bitCount > 32) return 0;
  const uint64_t rows = static_cast<uint64_t>(bmp.height) / 2;
  const uint64_t colourStride = (uint64_t(bmp.width) * bmp.bitCount + 31) / 32 * 4;
  const uint64_t maskStride = (uint64_t(bmp.width) + 31) / 32 * 4;
  return rows * (colourStride + maskStride);
}

}  // namespace

std::vector<unsigned char> IconImageAlone(const unsigned char* data, size_t size, int index) {
  const size_t entryAt = kDirectoryAt + kEntryBytes * static_cast<size_t>(index);
  if (index < 0 || entryAt + kEntryBytes > size) return {};
  const unsigned char* entry = data + entryAt;
  const uint32_t at = ReadU32(entry + 12);
  if (at >= size || size - at < 16) return {};
  const unsigned char* image = data + at;
  const size_t available = size - at;
  const uint32_t header = ReadU32(image);

  std::vector<unsigned char> out(data, data + kDirectoryAt);
  out[4] = 1;  // one image
  out[5] = 0;
  out.insert(out.end(), entry, entry + kEntryBytes);
  const bool bitmap = SniffPicture(image, available) != PictureKind::kPng && header >= 40 &&
                      header <= 124 && available >= header;
  if (!bitmap) {
    // A PNG (or a header Qt judges itself) is read to its own end, whatever the count says.
    out.insert(out.end(), image, image + available);
  } else {
    BmpInfo bmp;
    ParseBmpInfo(image, available, bmp);
    // The masks of bit-field pixels sit inside a longer header and after a 40-byte one.
    const size_t masks = bmp.compression == 3 ? 12 : bmp.compression == 6 ? 16 : 0;
    const size_t kept = available >= 40 + masks ? 40 + masks : 40;
    out.insert(out.end(), image, image + kept);
    out[kDirectoryAt + kEntryBytes] = 40;  // the header's size field, little-endian
    out[kDirectoryAt + kEntryBytes + 1] = out[kDirectoryAt + kEntryBytes + 2] =
        out[kDirectoryAt + kEntryBytes + 3] = 0;
    const size_t tableAt = header == 40 ? 40 + masks : header;
    uint64_t colours = 0;
    if (bmp.bitCount <= 8) {
      const uint32_t used = available >= 36 ? ReadU32(image + 32) : 0;
      colours = used == 0 || used > (1u << bmp.bitCount) ? (1u << bmp.bitCount) : used;
    }
    const uint64_t rest = colours * 4 + IconPixelBytes(image, available);
    const size_t from = std::min(tableAt, available);
    const size_t take = static_cast<size_t>(std::min<uint64_t>(rest, available - from));
    out.insert(out.end(), image + from, image + from + take);
    // Qt sizes the picture by the directory when it states a size; the header's is the one
    // the limits were checked against.
    if (bmp.width > 0 && bmp.width < 256 && bmp.height > 0 && bmp.height / 2 < 256) {
      out[kDirectoryAt] = static_cast<unsigned char>(bmp.width);
      out[kDirectoryAt + 1] = static_cast<unsigned char>(bmp.height / 2);
    }
  }
  const uint32_t bytes = static_cast<uint32_t>(out.size() - kDirectoryAt - kEntryBytes);
  for (int i = 0; i < 4; ++i) {
    out[kDirectoryAt + 8 + i] = static_cast<unsigned char>(bytes >> (8 * i));
    out[kDirectoryAt + 12 + i] =
        static_cast<unsigned char>((kDirectoryAt + kEntryBytes) >> (8 * i));
  }
  return out;
}

IconChoice ChooseLargestIcon(const unsigned char* data, size_t size) {
  IconChoice best;
  if (size < kDirectoryAt) return best;
  const bool cursor = ReadU16(data + 2) == 2;
  const size_t listed = ReadU16(data + 4);
  const size_t present = std::min(listed, (size - kDirectoryAt) / kEntryBytes);
  int bestBits = 0;
  for (int i = 0; i < static_cast<int>(std::min<size_t>(present, kMaxEntriesExamined)); ++i) {
    const Entry e = ReadEntry(data, size, cursor, i);
    // Sizes from an image's own header reach 2^32 - 1 a side; the product of two such does
    // not fit 64 bits, so each side is capped first (far past any size that is opened).
    auto capped = [](int64_t side) { return std::min<int64_t>(side, INT32_MAX); };
    const int64_t area = capped(e.width) * capped(e.height);
    const int64_t bestArea = capped(best.width) * capped(best.height);
    if (best.index < 0 || area > bestArea || (area == bestArea && e.bits > bestBits)) {
      best = {i, e.width, e.height};
      bestBits = e.bits;
    }
  }
  return best;
}

}  // namespace pimbly::picture_io
