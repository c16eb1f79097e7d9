/*
 * Turns a picture about its centre by walking one quadrant of target offsets and filling four
 * pixels per step: the source offset (m, n) found for (i, g) gives the other three by quarter
 * turns. One surface is read while the other is written, so they must be distinct.
 */
#pragma once
// The rotation loop is a template so that the progress callback costs no call per column.
#include <cmath>

#include "surface/numbers.h"

namespace pimbly {

template <class AfterColumn>
void RotateSquare(const Surface& src, Surface& dst, float radians, int32_t reach, int32_t cx,
                  int32_t cy, AfterColumn afterColumn) {
  const int32_t sx = CLng(src.Width() / 2.0), sy = CLng(src.Height() / 2.0);
  const int32_t tx = CLng(dst.Width() / 2.0) + cx, ty = CLng(dst.Height() / 2.0) + cy;
  const int32_t sw = src.Width(), sh = src.Height(), dw = dst.Width(), dh = dst.Height();
  const uint32_t* in = src.Bits();
  uint32_t* out = dst.Bits();
  // The -1 for a position off the source cannot clash with a 24-bit colour; write drops it, so
  // that target pixel keeps what it held.
  auto read = [&](int64_t x, int64_t y) -> int64_t {
    if (x < 0 || y < 0 || x >= sw || y >= sh) return -1;
    return in[static_cast<size_t>(y) * sw + x] & 0xFFFFFFu;
  };
  auto write = [&](int64_t x, int64_t y, int64_t c) {
    if (c < 0 || x < 0 || y < 0 || x >= dw || y >= dh) return;
    out[static_cast<size_t>(y) * dw + x] = static_cast<uint32_t>(c);
  };
  for (int32_t i = 0; i <= reach; ++i) {
    for (int32_t g = 0; g <= reach; ++g) {
      // Single-precision angles, as the turn has always been computed.
      const float t =
          i != 0 ? static_cast<float>(std::atan(static_cast<double>(g) / i)) : 1.5707964f;
      // Offset (2, 2) has radius 2.83, taken as 3; turned by 45 degrees it reads source offset (0,
      // 3).
      const double r = static_cast<double>(
          RoundEven(std::sqrt(static_cast<double>(g) * g + static_cast<double>(i) * i)));
      const double angle = static_cast<double>(t + radians);
      const int64_t m = RoundEven(r * std::cos(angle)), n = RoundEven(r * std::sin(angle));
      const int64_t p0 = read(sx + m, sy + n), p1 = read(sx - m, sy - n);
      const int64_t p2 = read(sx + n, sy - m), p3 = read(sx - n, sy + m);
      write(tx + i, ty + g, p0);
      write(tx - i, ty - g, p1);
      write(tx + g, ty - i, p2);
      write(tx - g, ty + i, p3);
    }
    afterColumn();
  }
  // The loop writes through the raw pixel pointer, so the change is recorded here, once.
  dst.MarkAllDirty();
}

}  // namespace pimbly
