// libwmf writes a metafile's text into its SVG byte for byte: "Tom & Jerry" or "Größe" (in the
// Windows code page) make the SVG invalid and the whole picture unreadable, and a crafted
// string could add SVG elements of its own. Escaping the text records before libwmf plays them
// is not enough: text with per-character spacing is written one <text> per byte, which would
// split "&amp;" apart. So each markup character becomes one byte the code page leaves unused,
// and those bytes become XML escapes when the SVG is turned into UTF-8.
#include <array>

#include "surface/io/metafile_records.h"
#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {
namespace {

constexpr uint16_t kTextOut = 0x0521, kExtTextOut = 0x0A32;
constexpr uint16_t kOpaqueOrClipped = 0x0006;  // ETO_OPAQUE | ETO_CLIPPED: a rectangle follows

// Bytes Windows-1252 assigns no character, standing in for the markup characters.
constexpr unsigned char kAmpersand = 0x81, kLessThan = 0x8D, kGreaterThan = 0x8F;

unsigned char Defused(unsigned char c) {
  switch (c) {
    case '&': return kAmpersand;
    case '<': return kLessThan;
    case '>': return kGreaterThan;
    case kAmpersand:
    case kLessThan:
    case kGreaterThan: return '?';  // shown as the code page's unknown character anyway
    default: break;
  }
  if (c < 0x20 || c == 0x7F) return ' ';  // XML allows no control characters
  return c;
}

// Appends the record with its `count` characters from `textAt` defused; its length and every
// other field stay as they were, so spacing and rectangles still line up.
void AppendDefused(std::vector<unsigned char>& out, const unsigned char* record, size_t bytes,
                   size_t textAt, size_t count) {
  const size_t start = out.size();
  out.insert(out.end(), record, record + bytes);
  for (size_t i = 0; i < count; ++i) out[start + textAt + i] = Defused(record[textAt + i]);
}

// Windows-1252's characters 0x80-0x9F; 0 where it has none. The rest of the upper half is
// Latin-1.
constexpr std::array<uint16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

bool IsTextRecord(const unsigned char* record) {
  const uint16_t function = ReadU16(record + 4);
  return function == kTextOut || function == kExtTextOut;
}

bool RewriteTextRecord(const unsigned char* record, size_t bytes, std::vector<unsigned char>& out) {
  const uint16_t function = ReadU16(record + 4);
  if (function == kTextOut) {
    // count, string (even length), y, x
    if (bytes < 8) return true;  // too short to say anything: dropped
    const size_t count = ReadU16(record + 6), padded = count + (count & 1);
    if (8 + padded + 4 > bytes) return true;
    AppendDefused(out, record, bytes, 8, count);
    return true;
  }
  if (function == kExtTextOut) {
    // y, x, count, options, [rectangle], string (even length), [spacing, one per character]
    if (bytes < 14) return true;
    const size_t count = ReadU16(record + 10), padded = count + (count & 1);
    const size_t textAt = 14 + ((ReadU16(record + 12) & kOpaqueOrClipped) ? 8 : 0);
    if (textAt + padded > bytes) return true;
    AppendDefused(out, record, bytes, textAt, count);
    return true;
  }
  return false;
}

std::string CodePageToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    switch (c) {
      case kAmpersand: out += "&amp;"; continue;
      case kLessThan: out += "&lt;"; continue;
      case kGreaterThan: out += "&gt;"; continue;
      default: break;
    }
    uint32_t u = c;
    if (c >= 0x80 && c < 0xA0) u = kCp1252High[c - 0x80] ? kCp1252High[c - 0x80] : '?';
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | u >> 6);
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | u >> 12);
      out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

}  // namespace pimbly::picture_io
