#pragma once
// Reading a picture back in scenario tests: the surface tests' helpers, under the names the
// scenario tests use, and the few questions those tests ask of a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "surface/surface_art.h"

namespace pimbly::testing {

using art::Pixels;
using art::ToArt;

using Point = std::pair<int32_t, int32_t>;  // x, y

// The half-open bounds of every pixel that differs from `back`; empty when none does.
inline RectL Ink(const Surface& s, Color back = kWhite) { return art::InkBounds(s, back); }

// Every pixel of colour `c`.
inline std::set<Point> PixelsOf(const Surface& s, Color c) {
  std::set<Point> found;
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x)
      if (s.Point(x, y) == c) found.insert({x, y});
  return found;
}

// Every pixel that is not `back`.
inline std::set<Point> InkPixels(const Surface& s, Color back = kWhite) {
  std::set<Point> found;
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x)
      if (s.Point(x, y) != back) found.insert({x, y});
  return found;
}

// How many pixels are not `back`.
inline int64_t InkCount(const Surface& s, Color back = kWhite) {
  return static_cast<int64_t>(InkPixels(s, back).size());
}

// The pixels of the half-open rectangle `r` that lie on `s`, set to `c` exactly, with no pen
// involved: an expected picture must not be drawn by the code under test.
inline void FillRect(Surface& s, const RectL& r, Color c) {
  for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, s.Height()); ++y)
    for (int32_t x = std::max(r.left, 0); x < std::min(r.right, s.Width()); ++x)
      s.SetPixel(x, y, c);
}

// Every pixel set to `c`.
inline void Flood(Surface& s, Color c) { FillRect(s, {0, 0, s.Width(), s.Height()}, c); }

// `picture` shows the non-white pixels of `shape` in `colour` and white everywhere else: a
// brush shape painted in one colour.
inline ::testing::AssertionResult ShapeIn(const Surface& picture, const Surface& shape,
                                          Color colour) {
  if (picture.Width() != shape.Width() || picture.Height() != shape.Height())
    return ::testing::AssertionFailure() << "size " << picture.Width() << "x" << picture.Height();
  Surface want(shape.Width(), shape.Height());
  for (int32_t y = 0; y < shape.Height(); ++y)
    for (int32_t x = 0; x < shape.Width(); ++x)
      want.SetPixel(x, y, shape.Point(x, y) == kWhite ? kWhite : colour);
  if (const int64_t wrong = art::CountDifferent(picture, want))
    return ::testing::AssertionFailure()
           << wrong << " pixels differ, within "
           << ::testing::PrintToString(art::Edges(art::DifferenceBounds(picture, want)));
  return ::testing::AssertionSuccess();
}

}  // namespace pimbly::testing
