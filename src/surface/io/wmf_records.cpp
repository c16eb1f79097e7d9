// A metafile states sizes (the largest record, the file length) and embeds bitmaps that may lie.
// This walk checks them against the bytes really there and hands the player a copy whose
// header tells the truth.
#include "surface/io/metafile_records.h"

#include <algorithm>
#include <iterator>

#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {
namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr size_t kPlaceableBytes = 22, kHeaderBytes = 18, kRecordHead = 6;
constexpr uint16_t kEndRecord = 0x0000;
constexpr size_t kMaxRecords = kMaxMetafileRecords;

// Records that carry a device-independent bitmap: where it starts, and the length of the
// variant without one (0: none, and a bitmap may be of any length, even past the record's
// end).
struct BitmapRecord {
  uint16_t function;
  size_t bitmapAt, withoutBitmap;
};
constexpr uint16_t kPatternBrush = 0x0142;
constexpr BitmapRecord kBitmapRecords[] = {
    {0x0940, 22, 24},        // DIBBITBLT
    {0x0B41, 26, 0},         // DIBSTRETCHBLT
    {0x0F43, 28, 0},         // STRETCHDIB
    {0x0D33, 24, 0},         // SETDIBTODEV
    {kPatternBrush, 10, 0},  // DIBCREATEPATTERNBRUSH
};
// Stands in for a pattern brush whose bitmap cannot be used: a hollow brush still takes its
// place in the object table, which later records number into.
constexpr unsigned char kHollowBrush[] = {7, 0, 0, 0, 0xFC, 0x02, 1, 0, 0, 0, 0, 0, 0, 0};

void PutU16(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
void PutU32(unsigned char* p, uint32_t v) {
  PutU16(p, v & 0xFFFF);
  PutU16(p + 2, v >> 16);
}

// The bitmap runs to the end of the record: its header and colour table, then its pixels. The
// table's size depends on fields the bitmap reader reads itself; leaving it out of the pixel
// count lets a file be a table's worth short, never a picture's worth.
bool BitmapFits(const unsigned char* dib, size_t available) {
  if (available < 4) return false;
  const uint32_t headerSize = ReadU32(dib);
  return headerSize <= available && EmbeddedBitmapFits(dib, available, available - headerSize);
}

// What playing the records will cost, counted as they are walked, before the player draws
// anything (the budgets of picture_io_internal.h).
constexpr uint16_t kSaveDc = 0x001E, kRestoreDc = 0x0127;
constexpr uint16_t kPolygon = 0x0324, kPolyline = 0x0325, kPolyPolygon = 0x0538;
constexpr uint16_t kDrawingRecords[] = {
    0x0213, 0x041B, 0x0418, kPolygon, kPolyline, kPolyPolygon, 0x0817, 0x081A, 0x0830,
    0x061C, 0x041F, 0x0521, 0x0A32,   0x0922,    0x0B23,       0x0940, 0x0B41, 0x0F43,
    0x0D33, 0x061D, 0x0419, 0x0548,   0x0228,    0x012B,       0x0629,
};

struct PlayCost {
  int64_t depth = 0, shapes = 0, points = 0, textChars = 0;

  // False, with what is over its budget, once a record makes the drawing too costly.
  const char* Add(const unsigned char* record, uint64_t bytes) {
    const uint16_t function = ReadU16(record + 4);
    const unsigned char* params = record + kRecordHead;
    const uint64_t paramBytes = bytes - kRecordHead;
    if (function == kSaveDc && ++depth > kMaxMetafileNesting) return "nesting";
    if (function == kRestoreDc && paramBytes >= 2) {
      const int16_t which = ReadI16(params);
      depth = which < 0 ? std::max<int64_t>(0, depth + which) : std::min<int64_t>(depth, which);
    }
    for (uint16_t drawing : kDrawingRecords)
      if (function == drawing && ++shapes > kMaxMetafileShapes) return "shapes";
    if ((function == kPolygon || function == kPolyline) && paramBytes >= 2)
      points += ReadI16(params) > 0 ? ReadI16(params) : 0;
    if (function == kPolyPolygon && paramBytes >= 2) {
      const uint64_t polygons = ReadU16(params);
      for (uint64_t i = 0; i < polygons && 2 + 2 * i + 2 <= paramBytes; ++i)
        points += ReadU16(params + 2 + 2 * i);
    }
    if (points * 2 > kMaxMetafilePointNumbers) return "points";
    if (function == 0x0521 && paramBytes >= 2) textChars += ReadU16(params);
    if (function == 0x0A32 && paramBytes >= 6) textChars += ReadU16(params + 4);
    if (textChars > kMaxMetafileTextChars) return "text";
    return nullptr;
  }
};

}  // namespace

bool SanitizeWmf(const unsigned char* data, size_t size, std::vector<unsigned char>& clean,
                 std::string* error) {
  size_t header = 0;
  if (size >= 4 && ReadU32(data) == kPlaceableKey) {
    header = kPlaceableBytes;
    if (size < kPlaceableBytes + kHeaderBytes) return SetError(error, "the metafile is cut short");
    const int32_t width = ReadI16(data + 10) - ReadI16(data + 6);
    const int32_t height = ReadI16(data + 12) - ReadI16(data + 8);
    if (width == 0 || height == 0 || ReadU16(data + 14) == 0)
      return SetError(error, "the metafile's placement header is damaged");
  }
  if (size < header + kHeaderBytes) return SetError(error, "the metafile is cut short");
  const unsigned char* head = data + header;
  const uint16_t type = ReadU16(head), version = ReadU16(head + 4);
  if ((type != 1 && type != 2) || ReadU16(head + 2) != 9 ||
      (version != 0x0100 && version != 0x0300))
    return SetError(error, "the metafile header is damaged");

  clean.assign(data, data + header + kHeaderBytes);
  size_t pos = header + kHeaderBytes, records = 0;
  int64_t bitmapPixels = 0;
  uint32_t largest = 3;
  PlayCost cost;
  while (pos + kRecordHead <= size) {
    const uint64_t bytes = uint64_t{ReadU32(data + pos)} * 2;
    const uint16_t function = ReadU16(data + pos + 4);
    if (bytes < kRecordHead || bytes > size - pos) break;  // damaged or cut: keep what came before
    if (function == kEndRecord) break;
    bool unusableBitmap = false;
    for (const BitmapRecord& r : kBitmapRecords)
      if (function == r.function && !(r.withoutBitmap && bytes == r.withoutBitmap))
        unusableBitmap =
            bytes <= r.bitmapAt ||
            !BitmapFits(data + pos + r.bitmapAt, static_cast<size_t>(bytes) - r.bitmapAt);
    if (++records > kMaxRecords) return SetError(error, "the metafile has too many records");
    if (const char* over = cost.Add(data + pos, bytes))
      return SetError(error, std::string("the metafile is too costly to draw (") + over + ")");
    if (!unusableBitmap)
      for (const BitmapRecord& r : kBitmapRecords)
        if (function == r.function && bytes > r.bitmapAt &&
            (bitmapPixels += EmbeddedBitmapPixels(data + pos + r.bitmapAt,
                                                  static_cast<size_t>(bytes) - r.bitmapAt)) >
                kMaxMetafileBitmapPixels)
          return SetError(error, "the metafile's bitmaps hold too many pixels");
    const size_t before = clean.size();
    if (unusableBitmap) {
      // Left out: the rest of the drawing is still worth showing.
      if (function == kPatternBrush)
        clean.insert(clean.end(), std::begin(kHollowBrush), std::end(kHollowBrush));
    } else {
      clean.insert(clean.end(), data + pos, data + pos + bytes);
    }
    largest = std::max(largest, static_cast<uint32_t>((clean.size() - before) / 2));
    pos += static_cast<size_t>(bytes);
  }
  if (records == 0) return SetError(error, "the metafile draws nothing");

  clean.insert(clean.end(), {3, 0, 0, 0, 0, 0});  // the end record
  unsigned char* fixed = clean.data() + header;
  PutU32(fixed + 6, static_cast<uint32_t>((clean.size() - header) / 2));
  PutU32(fixed + 12, largest);
  PutU16(fixed + 16, 0);
  if (header) {
    uint16_t checksum = 0;
    for (size_t i = 0; i < 20; i += 2) checksum ^= ReadU16(clean.data() + i);
    PutU16(clean.data() + 20, checksum);
  }
  return true;
}

}  // namespace pimbly::picture_io
