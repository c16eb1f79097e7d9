#pragma once
// Small pictures written as text, one character per pixel, so that a test shows the pixels
// it expects and a failure prints the picture it got.
#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "surface/surface.h"

namespace pimbly::art {

constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0xFF0000;

// '.' white, '#' black, 'r' red, 'g' green, 'b' blue; any other colour reads back as '?'.
inline char Glyph(Color c) {
  switch (c) {
    case kWhite: return '.';
    case kBlack: return '#';
    case kRed: return 'r';
    case kGreen: return 'g';
    case kBlue: return 'b';
    default: return '?';
  }
}

inline Color ColorOf(char g) {
  switch (g) {
    case '#': return kBlack;
    case 'r': return kRed;
    case 'g': return kGreen;
    case 'b': return kBlue;
    default: return kWhite;
  }
}

inline Surface FromArt(const std::vector<std::string>& rows) {
  Surface s(rows.empty() ? 0 : static_cast<int32_t>(rows[0].size()),
            static_cast<int32_t>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      s.SetPixel(static_cast<int32_t>(x), static_cast<int32_t>(y), ColorOf(rows[y][x]));
  s.ClearDirty();
  return s;
}

// The picture as rows joined by newlines, starting with a newline so that it lines up with
// an expected picture in the failure message.
inline std::string ToArt(const Surface& s) {
  std::string out;
  for (int32_t y = 0; y < s.Height(); ++y) {
    out += '\n';
    for (int32_t x = 0; x < s.Width(); ++x) out += Glyph(s.Point(x, y));
  }
  return out;
}

inline std::string Art(const std::vector<std::string>& rows) {
  std::string out;
  for (const std::string& r : rows) out += '\n' + r;
  return out;
}

inline std::vector<uint32_t> Pixels(const Surface& s) {
  return {s.Bits(), s.Bits() + static_cast<size_t>(s.Width()) * s.Height()};
}

inline void Randomize(Surface& s, std::mt19937& rng) {
  std::uniform_int_distribution<uint32_t> colour(0, 0xFFFFFF);
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x) s.SetPixel(x, y, static_cast<Color>(colour(rng)));
  s.ClearDirty();
}

// Number of pixels that differ between two surfaces of one size.
inline int64_t CountDifferent(const Surface& a, const Surface& b) {
  int64_t n = 0;
  for (int32_t y = 0; y < a.Height(); ++y)
    for (int32_t x = 0; x < a.Width(); ++x) n += a.Point(x, y) != b.Point(x, y);
  return n;
}

// Smallest rectangle holding every pixel that differs; empty when none do.
inline RectL DifferenceBounds(const Surface& a, const Surface& b) {
  RectL r;
  for (int32_t y = 0; y < a.Height(); ++y)
    for (int32_t x = 0; x < a.Width(); ++x)
      if (a.Point(x, y) != b.Point(x, y)) r.Unite({x, y, x + 1, y + 1});
  return r;
}

// Smallest rectangle holding every pixel that is not `back`.
inline RectL InkBounds(const Surface& s, Color back = kWhite) {
  RectL r;
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x)
      if (s.Point(x, y) != back) r.Unite({x, y, x + 1, y + 1});
  return r;
}

// Rectangles compared as {left, top, right, bottom}.
inline std::array<int32_t, 4> Edges(const RectL& r) { return {r.left, r.top, r.right, r.bottom}; }

inline bool Contains(const RectL& outer, const RectL& inner) {
  return inner.Empty() || (outer.left <= inner.left && outer.top <= inner.top &&
                           outer.right >= inner.right && outer.bottom >= inner.bottom);
}

}  // namespace pimbly::art

namespace pimbly {
inline void PrintTo(const RectL& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
}  // namespace pimbly
