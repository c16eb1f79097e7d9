// libwmf writes a metafile's text into its SVG byte for byte: "Tom & Jerry" or "Größe" (in the
// Windows code page) make the SVG invalid and the whole picture unreadable, and a crafted
// string could add SVG elements of its own. The text records are rewritten with XML escapes
// before libwmf plays them, and the code page is turned into UTF-8 after.
#include <array>

#include "surface/io/metafile_records.h"
#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {
namespace {

constexpr uint16_t kTextOut = 0x0521, kExtTextOut = 0x0A32;
constexpr uint16_t kOpaqueOrClipped = 0x0006;  // ETO_OPAQUE | ETO_CLIPPED: a rectangle follows

using Bytes = std::vector<unsigned char>;

void Append16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<unsigned char>(v));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

// The escaped form of one character, as bytes libwmf copies through untouched.
std::string EscapeChar(unsigned char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: break;
  }
  if (c < 0x20 || c == 0x7F) return " ";  // XML allows no control characters
  return std::string(1, static_cast<char>(c));
}

// A record of `head` bytes (size, function and the fields before the string), the escaped
// string, then what follows it: per-character spacing widened to match, or other fields.
void AppendRecord(Bytes& out, const unsigned char* record, size_t head, const unsigned char* text,
                  size_t count, const unsigned char* spacing, const unsigned char* tail,
                  size_t tailBytes, size_t countAt) {
  const size_t start = out.size();
  out.insert(out.end(), record, record + head);
  std::vector<size_t> widths;
  std::string escaped;
  for (size_t i = 0; i < count; ++i) {
    const std::string piece = EscapeChar(text[i]);
    widths.push_back(piece.size());
    escaped += piece;
  }
  out.insert(out.end(), escaped.begin(), escaped.end());
  if (escaped.size() % 2) out.push_back(0);
  if (spacing)
    for (size_t i = 0; i < count; ++i) {
      out.push_back(spacing[2 * i]);
      out.push_back(spacing[2 * i + 1]);
      for (size_t k = 1; k < widths[i]; ++k) Append16(out, 0);
    }
  out.insert(out.end(), tail, tail + tailBytes);
  const uint32_t words = static_cast<uint32_t>((out.size() - start) / 2);
  for (int i = 0; i < 4; ++i) out[start + i] = static_cast<unsigned char>(words >> (8 * i));
  out[start + countAt] = static_cast<unsigned char>(escaped.size());
  out[start + countAt + 1] = static_cast<unsigned char>(escaped.size() >> 8);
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

bool RewriteTextRecord(const unsigned char* record, size_t bytes, Bytes& out) {
  const uint16_t function = ReadU16(record + 4);
  if (function == kTextOut) {
    // count, string (even length), y, x
    if (bytes < 8) return true;  // too short to say anything: dropped
    const size_t count = ReadU16(record + 6), padded = count + (count & 1);
    if (8 + padded + 4 > bytes) return true;
    AppendRecord(out, record, 8, record + 8, count, nullptr, record + 8 + padded,
                 bytes - 8 - padded, 6);
    return true;
  }
  if (function == kExtTextOut) {
    // y, x, count, options, [rectangle], string (even length), [spacing, one per character]
    if (bytes < 14) return true;
    const size_t count = ReadU16(record + 10), padded = count + (count & 1);
    const size_t textAt = 14 + ((ReadU16(record + 12) & kOpaqueOrClipped) ? 8 : 0);
    if (textAt + padded > bytes) return true;
    const bool spaced = bytes - textAt - padded >= 2 * count && count > 0;
    const size_t after = textAt + padded + (spaced ? 2 * count : 0);
    AppendRecord(out, record, textAt, record + textAt, count,
                 spaced ? record + textAt + padded : nullptr, record + after, bytes - after, 10);
    return true;
  }
  return false;
}

std::string CodePageToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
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
