#pragma once
// Reading a picture back in scenario tests: the surface tests' helpers, under the names the
// scenario tests use.
#include "surface/surface_art.h"

namespace pimbly::testing {

using art::Pixels;

// The half-open bounds of every pixel that differs from `back`; empty when none does.
inline RectL Ink(const Surface& s, Color back = kWhite) { return art::InkBounds(s, back); }

}  // namespace pimbly::testing
