// libwmf trusts the sizes a metafile states (the largest record, the file length) and the
// bitmaps it embeds. This walk checks them against the bytes really there and hands libwmf a
// copy whose header tells the truth and whose text is safe to copy into XML.
#include "surface/io/wmf_records.h"

#include <algorithm>

#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {
namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr size_t kPlaceableBytes = 22, kHeaderBytes = 18, kRecordHead = 6;
constexpr uint16_t kEndRecord = 0x0000;
// More records than any drawing needs; beyond it playing would take minutes.
constexpr size_t kMaxRecords = 1u << 20;

// Records that carry a device-independent bitmap, and where it starts in the record.
struct BitmapRecord {
  uint16_t function;
  size_t bitmapAt;
};
constexpr BitmapRecord kBitmapRecords[] = {
    {0x0940, 22},  // DIBBITBLT
    {0x0B41, 26},  // DIBSTRETCHBLT
    {0x0F43, 28},  // STRETCHDIB
    {0x0D33, 24},  // SETDIBTODEV
    {0x0142, 10},  // DIBCREATEPATTERNBRUSH (unless its style says an old Bitmap16 follows)
};
constexpr uint16_t kPatternBrush = 0x0142, kOldBitmapStyle = 3;

void PutU16(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
void PutU32(unsigned char* p, uint32_t v) {
  PutU16(p, v & 0xFFFF);
  PutU16(p + 2, v >> 16);
}

// An embedded bitmap must be of a size we open, and an uncompressed one must hold all its rows.
bool BitmapFits(const unsigned char* dib, size_t available) {
  BmpInfo info;
  if (!ParseBmpInfo(dib, available, info) || !FitsPictureLimits(info.width, info.height)) return false;
  if (info.compression != 0 && info.compression != 3) return true;
  const uint32_t headerSize = ReadU32(dib);
  const bool core = headerSize == 12;
  int64_t colours = info.bitCount <= 8 ? int64_t{1} << info.bitCount : 0;
  if (!core && headerSize >= 36 && ReadU32(dib + 32) != 0) colours = ReadU32(dib + 32);
  const int64_t masks = (!core && headerSize == 40 && info.compression == 3) ? 12 : 0;
  const int64_t stride = (int64_t{info.width} * info.bitCount + 31) / 32 * 4;
  const int64_t needed = headerSize + masks + colours * (core ? 3 : 4) + stride * info.height;
  return needed <= static_cast<int64_t>(available);
}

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
  if ((type != 1 && type != 2) || ReadU16(head + 2) != 9 || (version != 0x0100 && version != 0x0300))
    return SetError(error, "the metafile header is damaged");

  clean.assign(data, data + header + kHeaderBytes);
  size_t pos = header + kHeaderBytes, records = 0;
  uint32_t largest = 3;
  while (pos + kRecordHead <= size) {
    const uint64_t bytes = uint64_t{ReadU32(data + pos)} * 2;
    const uint16_t function = ReadU16(data + pos + 4);
    if (bytes < kRecordHead || bytes > size - pos) break;  // damaged or cut: keep what came before
    if (function == kEndRecord) break;
    const bool oldBitmap = function == kPatternBrush && bytes >= 8 && ReadU16(data + pos + 6) == kOldBitmapStyle;
    for (const BitmapRecord& r : kBitmapRecords)
      if (function == r.function && !oldBitmap && bytes > r.bitmapAt + 12 &&
          !BitmapFits(data + pos + r.bitmapAt, static_cast<size_t>(bytes) - r.bitmapAt))
        return SetError(error, "a bitmap inside the metafile is damaged or too large");
    if (++records > kMaxRecords) return SetError(error, "the metafile has too many records");
    const size_t before = clean.size();
    if (!RewriteTextRecord(data + pos, static_cast<size_t>(bytes), clean))
      clean.insert(clean.end(), data + pos, data + pos + bytes);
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
