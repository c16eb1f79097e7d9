#pragma once
// Reading a picture back in tests: all its pixels, or the bounds of what was drawn on it.
#include <vector>

#include "surface/surface.h"

namespace pimbly::testing {

inline std::vector<uint32_t> Pixels(const Surface& s) {
  return {s.Bits(), s.Bits() + static_cast<size_t>(s.Width()) * s.Height()};
}

// The half-open bounds of every pixel that differs from `back`; empty when none does.
inline RectL Ink(const Surface& s, Color back = kWhite) {
  RectL r;
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x)
      if (s.Point(x, y) != back) r.Unite({x, y, x + 1, y + 1});
  return r;
}

}  // namespace pimbly::testing
