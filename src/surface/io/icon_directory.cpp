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
  } else if (ReadU32(image) == 40) {
    e.width = std::abs(int64_t{ReadI32(image + 4)});
    e.height = std::abs(int64_t{ReadI32(image + 8)}) / 2;  // the colour rows, then the mask's
  }
  return e;
}

}  // namespace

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
