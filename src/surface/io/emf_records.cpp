// Walking an enhanced metafile's records before the player sees them (see metafile_records.h).
#include <algorithm>
#include <iterator>

#include "surface/io/metafile_records.h"
#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {
namespace {

constexpr uint32_t kHeaderType = 1, kEndType = 14;
constexpr size_t kMinHeader = 88, kEndBytes = 20;
constexpr size_t kMaxRecords = kMaxMetafileRecords;

constexpr uint32_t kMonoBrush = 93, kPatternBrush = 94;

// Where records with bitmaps keep (offBmi, cbBmi, offBits, cbBits), by record type.
struct BitmapFields {
  uint32_t type;
  size_t at[2];  // one or two bitmaps (source and mask); 0 = none
};
constexpr BitmapFields kBitmapRecords[] = {
    {76, {84, 0}},    // BITBLT
    {77, {84, 0}},    // STRETCHBLT
    {78, {84, 112}},  // MASKBLT
    {79, {96, 124}},  // PLGBLT
    {80, {48, 0}},    // SETDIBITSTODEVICE
    {81, {48, 0}},    // STRETCHDIBITS
    {93, {16, 0}},    // CREATEMONOBRUSH
    {94, {16, 0}},    // CREATEDIBPATTERNBRUSHPT
    {114, {84, 0}},   // ALPHABLEND
    {116, {84, 0}},   // TRANSPARENTBLT
};

void PutU32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

bool InRecord(uint64_t offset, uint64_t length, uint64_t recordBytes) {
  return offset <= recordBytes && length <= recordBytes - offset;
}

bool BitmapFits(const unsigned char* record, uint64_t recordBytes, size_t fieldsAt) {
  if (fieldsAt + 16 > recordBytes) return false;
  const uint32_t offBmi = ReadU32(record + fieldsAt), cbBmi = ReadU32(record + fieldsAt + 4);
  const uint32_t offBits = ReadU32(record + fieldsAt + 8), cbBits = ReadU32(record + fieldsAt + 12);
  if (cbBmi == 0) return true;  // a blit without a source bitmap
  return InRecord(offBmi, cbBmi, recordBytes) && InRecord(offBits, cbBits, recordBytes) &&
         EmbeddedBitmapFits(record + offBmi, cbBmi, cbBits);
}

bool BitmapsAreUsable(const unsigned char* record, uint64_t bytes, uint32_t type) {
  for (const BitmapFields& f : kBitmapRecords) {
    if (f.type != type) continue;
    for (size_t at : f.at)
      if (at && !BitmapFits(record, bytes, at)) return false;
  }
  return true;
}

// The pixels of the bitmaps a usable record holds.
int64_t BitmapPixels(const unsigned char* record, uint64_t bytes, uint32_t type) {
  int64_t pixels = 0;
  for (const BitmapFields& f : kBitmapRecords) {
    if (f.type != type) continue;
    for (size_t at : f.at) {
      if (!at || at + 16 > bytes) continue;
      const uint32_t offBmi = ReadU32(record + at), cbBmi = ReadU32(record + at + 4);
      if (cbBmi && InRecord(offBmi, cbBmi, bytes))
        pixels += EmbeddedBitmapPixels(record + offBmi, cbBmi);
    }
  }
  return pixels;
}

// Stands in for a pattern brush whose bitmap cannot be used: CREATEBRUSHINDIRECT of a hollow
// brush under the same handle, which later records select.
void AppendHollowBrush(std::vector<unsigned char>& out, uint32_t handle) {
  const unsigned char brush[] = {39, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0,
                                 1,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0};
  const size_t at = out.size();
  out.insert(out.end(), std::begin(brush), std::end(brush));
  PutU32(out.data() + at + 8, handle);
}

// Offsets inside the header record that point elsewhere in it; cleared when they point out.
void ClearStrayHeaderOffsets(unsigned char* h, uint32_t headerBytes) {
  const uint32_t descriptionChars = ReadU32(h + 60), descriptionAt = ReadU32(h + 64);
  if (!InRecord(descriptionAt, uint64_t{descriptionChars} * 2, headerBytes)) {
    PutU32(h + 60, 0);
    PutU32(h + 64, 0);
  }
  if (headerBytes >= 100 && !InRecord(ReadU32(h + 92), ReadU32(h + 88), headerBytes)) {
    PutU32(h + 88, 0);
    PutU32(h + 92, 0);
  }
}

constexpr uint32_t kExtTextOutA = 83, kExtTextOutW = 84;

// Control characters in a string draw as boxes or move nothing, and "]]>" was once how a string
// escaped into markup when metafiles went through SVG; such characters become spaces. What the
// text shows otherwise stays.
void DefuseText(unsigned char* record, uint64_t bytes, uint32_t type) {
  if ((type != kExtTextOutA && type != kExtTextOutW) || bytes < 52) return;
  const uint64_t count = ReadU32(record + 44), at = ReadU32(record + 48);
  const uint64_t unit = type == kExtTextOutW ? 2 : 1;
  if (at > bytes || count > (bytes - at) / unit) return;  // the library checks this too
  uint32_t previous[2] = {0, 0};
  for (uint64_t i = 0; i < count; ++i) {
    unsigned char* p = record + at + i * unit;
    uint32_t c = unit == 2 ? ReadU16(p) : *p;
    const bool closesSection = c == '>' && previous[0] == ']' && previous[1] == ']';
    if (closesSection || (c < 0x20 && c != '\t' && c != '\n') || c == 0xFFFE || c == 0xFFFF) {
      c = ' ';
      p[0] = ' ';
      if (unit == 2) p[1] = 0;
    }
    previous[0] = previous[1];
    previous[1] = c;
  }
}

// What drawing the records will cost, counted as they are walked (as for WMF in
// wmf_records.cpp): budgets met before the player spends seconds and hundreds of megabytes on a
// flood of records.
constexpr uint32_t kSaveDc = 33, kRestoreDc = 34;
// Records with one point list: its count at 24. With several (POLYPOLY...): the total at 28.
constexpr uint32_t kPointRecords[] = {2, 3, 4, 5, 6, 56, 85, 86, 87, 88, 89, 92};
constexpr uint32_t kPolyPointRecords[] = {7, 8, 90, 91};
constexpr uint32_t kDrawingRecords[] = {2,  3,  4,  5,  6,  7,  8,  42, 43, 44, 45, 46, 47,  53, 54,
                                        55, 56, 62, 63, 64, 71, 72, 73, 74, 76, 77, 78, 79,  80, 81,
                                        83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 96, 97, 114, 116};

struct DrawCost {
  int64_t depth = 0, shapes = 0, points = 0, textChars = 0;

  const char* Add(const unsigned char* record, uint64_t bytes, uint32_t type) {
    if (type == kSaveDc && ++depth > kMaxMetafileNesting) return "nesting";
    if (type == kRestoreDc && bytes >= 12) {
      const int32_t which = ReadI32(record + 8);
      depth = which < 0 ? std::max<int64_t>(0, depth + which) : std::min<int64_t>(depth, which);
    }
    for (uint32_t drawing : kDrawingRecords)
      if (type == drawing && ++shapes > kMaxMetafileShapes) return "shapes";
    for (uint32_t t : kPointRecords)
      if (type == t && bytes >= 28) points += ReadU32(record + 24);
    for (uint32_t t : kPolyPointRecords)
      if (type == t && bytes >= 32) {
        // The total and the figures' counts, whichever claims more: the player follows the
        // figures' counts.
        int64_t figures = 0;
        const uint64_t count = ReadU32(record + 24);
        for (uint64_t i = 0; i < count && 32 + 4 * i + 4 <= bytes; ++i)
          figures += ReadU32(record + 32 + 4 * i);
        points += std::max<int64_t>(ReadU32(record + 28), figures);
      }
    if (points * 2 > kMaxMetafilePointNumbers) return "points";
    if ((type == kExtTextOutA || type == kExtTextOutW) && bytes >= 48)
      textChars += ReadU32(record + 44);
    if (textChars > kMaxMetafileTextChars) return "text";
    return nullptr;
  }
};

}  // namespace

bool SanitizeEmf(const unsigned char* data, size_t size, std::vector<unsigned char>& clean,
                 std::string* error) {
  if (size < kMinHeader || ReadU32(data) != kHeaderType || ReadU32(data + 40) != 0x464D4520u)
    return SetError(error, "not an enhanced metafile");
  const uint32_t headerBytes = ReadU32(data + 4);
  if (headerBytes < kMinHeader || headerBytes % 4 != 0 || headerBytes > size)
    return SetError(error, "the enhanced metafile header is damaged");

  clean.clear();
  size_t pos = 0, records = 0;
  int64_t bitmapPixels = 0;
  bool ended = false;
  DrawCost cost;
  while (pos + 8 <= size && !ended) {
    const uint32_t type = ReadU32(data + pos);
    const uint64_t bytes = ReadU32(data + pos + 4);
    if (bytes < 8 || bytes % 4 != 0 || bytes > size - pos) break;  // damaged or cut short
    if ((pos == 0) != (type == kHeaderType)) break;
    if (records + 1 > kMaxRecords)
      return SetError(error, "the enhanced metafile has too many records");
    if (const char* over = cost.Add(data + pos, bytes, type))
      return SetError(error, std::string("the metafile is too costly to draw (") + over + ")");
    const bool usable = BitmapsAreUsable(data + pos, bytes, type);
    if (usable &&
        (bitmapPixels += BitmapPixels(data + pos, bytes, type)) > kMaxMetafileBitmapPixels)
      return SetError(error, "the enhanced metafile's bitmaps hold too many pixels");
    if (usable) {
      const size_t at = clean.size();
      clean.insert(clean.end(), data + pos, data + pos + bytes);
      DefuseText(clean.data() + at, bytes, type);
      ++records;
    } else if ((type == kMonoBrush || type == kPatternBrush) && bytes >= 12) {
      AppendHollowBrush(clean, ReadU32(data + pos + 8));
      ++records;
    }  // else left out: the rest of the drawing is still worth showing
    ended = type == kEndType;
    pos += static_cast<size_t>(bytes);
  }
  if (records < 2 && !ended) return SetError(error, "the enhanced metafile draws nothing");
  if (!ended) {
    const unsigned char end[kEndBytes] = {14, 0, 0,  0, 20, 0, 0,  0, 0, 0,
                                          0,  0, 16, 0, 0,  0, 20, 0, 0, 0};
    clean.insert(clean.end(), end, end + kEndBytes);
    ++records;
  }
  PutU32(clean.data() + 48, static_cast<uint32_t>(clean.size()));
  PutU32(clean.data() + 52, static_cast<uint32_t>(records));
  ClearStrayHeaderOffsets(clean.data(), headerBytes);
  return true;
}

}  // namespace pimbly::picture_io
