// Enhanced metafiles through libemf2svg. Its parser follows the offsets a file states, so the
// records are walked here first: each must lie inside the file, embedded bitmaps inside their
// record and of a size we open; libemf2svg then gets a copy that ends properly.
#include <emf2svg.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {
namespace {

constexpr uint32_t kHeaderType = 1, kEndType = 14;
constexpr size_t kMinHeader = 88, kEndBytes = 20;
constexpr size_t kMaxRecords = 1u << 20;
constexpr double kMillimetresPerInch = 25.4, kScreenDpi = 96.0;

// Where records with bitmaps keep (offBmi, cbBmi, offBits, cbBits), by record type.
struct BitmapFields {
  uint32_t type;
  size_t at[2];  // one or two bitmaps (source and mask); 0 = none
};
constexpr BitmapFields kBitmapRecords[] = {
    {76, {84, 0}},     // BITBLT
    {77, {84, 0}},     // STRETCHBLT
    {78, {84, 112}},   // MASKBLT
    {79, {96, 124}},   // PLGBLT
    {80, {48, 0}},     // SETDIBITSTODEVICE
    {81, {48, 0}},     // STRETCHDIBITS
    {93, {16, 0}},     // CREATEMONOBRUSH
    {94, {16, 0}},     // CREATEDIBPATTERNBRUSHPT
    {114, {84, 0}},    // ALPHABLEND
    {116, {84, 0}},    // TRANSPARENTBLT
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
  if (cbBmi < 12 || !InRecord(offBmi, cbBmi, recordBytes) || !InRecord(offBits, cbBits, recordBytes))
    return false;
  BmpInfo info;
  if (!ParseBmpInfo(record + offBmi, cbBmi, info) || !FitsPictureLimits(info.width, info.height))
    return false;
  if (info.compression != 0 && info.compression != 3) return true;
  const int64_t stride = (int64_t{info.width} * info.bitCount + 31) / 32 * 4;
  return stride * info.height <= cbBits;
}

bool RecordIsSound(const unsigned char* record, uint64_t bytes, uint32_t type) {
  for (const BitmapFields& f : kBitmapRecords) {
    if (f.type != type) continue;
    for (size_t at : f.at)
      if (at && !BitmapFits(record, bytes, at)) return false;
  }
  return true;
}

// The picture's size in pixels: its frame (hundredths of a millimetre) at the resolution of the
// device it was made for, else the bounds in that device's pixels.
bool NaturalSize(const unsigned char* h, SvgPicture& out) {
  const double frameW = static_cast<double>(ReadI32(h + 32)) - ReadI32(h + 24);
  const double frameH = static_cast<double>(ReadI32(h + 36)) - ReadI32(h + 28);
  const double devicePxW = ReadI32(h + 72), devicePxH = ReadI32(h + 76);
  const double deviceMmW = ReadI32(h + 80), deviceMmH = ReadI32(h + 84);
  const bool knownDevice = devicePxW > 0 && devicePxH > 0 && deviceMmW > 0 && deviceMmH > 0;
  const double pxPerMmW = knownDevice ? devicePxW / deviceMmW : kScreenDpi / kMillimetresPerInch;
  const double pxPerMmH = knownDevice ? devicePxH / deviceMmH : kScreenDpi / kMillimetresPerInch;
  if (frameW > 0 && frameH > 0 && FitMetafileSize(frameW / 100 * pxPerMmW, frameH / 100 * pxPerMmH, out.width, out.height))
    return true;
  const double boundsW = static_cast<double>(ReadI32(h + 16)) - ReadI32(h + 8);
  const double boundsH = static_cast<double>(ReadI32(h + 20)) - ReadI32(h + 12);
  return FitMetafileSize(boundsW, boundsH, out.width, out.height);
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

struct Freer {
  void operator()(char* p) const { std::free(p); }
};

}  // namespace

bool EmfToSvg(const unsigned char* data, size_t size, SvgPicture& out, std::string* error) {
  if (size < kMinHeader || ReadU32(data) != kHeaderType || ReadU32(data + 40) != 0x464D4520u)
    return SetError(error, "not an enhanced metafile");
  const uint32_t headerBytes = ReadU32(data + 4);
  if (headerBytes < kMinHeader || headerBytes % 4 != 0 || headerBytes > size)
    return SetError(error, "the enhanced metafile header is damaged");
  if (!NaturalSize(data, out)) return SetError(error, "the enhanced metafile has no size");

  size_t pos = 0, records = 0;
  bool ended = false;
  while (pos + 8 <= size && !ended) {
    const uint32_t type = ReadU32(data + pos);
    const uint64_t bytes = ReadU32(data + pos + 4);
    if (bytes < 8 || bytes % 4 != 0 || bytes > size - pos) break;  // damaged or cut short
    if ((pos == 0) != (type == kHeaderType)) break;
    if (!RecordIsSound(data + pos, bytes, type))
      return SetError(error, "a bitmap inside the enhanced metafile is damaged or too large");
    if (++records > kMaxRecords) return SetError(error, "the enhanced metafile has too many records");
    ended = type == kEndType;
    pos += static_cast<size_t>(bytes);
  }
  if (records < 2 && !ended) return SetError(error, "the enhanced metafile draws nothing");

  std::vector<unsigned char> clean(data, data + pos);
  if (!ended) {
    const unsigned char end[kEndBytes] = {14, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 20, 0, 0, 0};
    clean.insert(clean.end(), end, end + kEndBytes);
    ++records;
  }
  PutU32(clean.data() + 48, static_cast<uint32_t>(clean.size()));
  PutU32(clean.data() + 52, static_cast<uint32_t>(records));
  ClearStrayHeaderOffsets(clean.data(), headerBytes);

  generatorOptions options{};
  options.nameSpace = const_cast<char*>("");
  options.svgDelimiter = true;
  options.emfplus = false;  // EMF+ comments repeat the drawing; the plain records suffice
  char* svg = nullptr;
  size_t length = 0;
  const int converted = emf2svg(reinterpret_cast<char*>(clean.data()), clean.size(), &svg, &length, &options);
  std::unique_ptr<char, Freer> owned(svg);
  if (converted != 1 || !svg || length == 0) return SetError(error, "the enhanced metafile is damaged");
  out.svg.assign(svg, length);
  return true;
}

}  // namespace pimbly::picture_io
