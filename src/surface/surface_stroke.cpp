#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "surface/surface_geometry.h"

namespace pimbly::raster {

namespace {

// Far enough outside any surface to be clipped away, small enough for int64 sums.
constexpr double kFar = 1099511627776.0;  // 2^40

int64_t FloorDiv(__int128 n, int64_t d) {  // d > 0
  __int128 q = n / d;
  if (n % d < 0) --q;
  return static_cast<int64_t>(q);
}

}  // namespace

PenShape PenOf(const Surface& surface) {
  PenShape pen;
  // Wider pens than this cover any canvas many times over; the cap keeps the depth of a
  // shape's outline, which is walked row by row, within reach.
  constexpr int32_t kWidest = 4096;
  pen.width = std::clamp(surface.DrawWidth, 1, kWidest);
  pen.visible = surface.DrawStyle != kInvisible;
  pen.dash = pen.width == 1 ? Dash::ForStyle(surface.DrawStyle) : nullptr;
  const int32_t effective = pen.visible ? pen.width : 0;
  pen.offset = effective % 2 == 0 ? -0.5 : 0.0;
  return pen;
}

int64_t ISqrt(int64_t v) {
  if (v <= 0) return 0;
  auto e = static_cast<int64_t>(std::sqrt(static_cast<double>(v)));
  while (e * e > v) --e;
  while ((e + 1) * (e + 1) <= v) ++e;
  return e;
}

int64_t FloorIndex(double v) {
  if (!(v > -kFar)) return static_cast<int64_t>(-kFar);
  if (!(v < kFar)) return static_cast<int64_t>(kFar);
  return static_cast<int64_t>(std::floor(v));
}

int64_t CeilIndex(double v) {
  if (!(v > -kFar)) return static_cast<int64_t>(-kFar);
  if (!(v < kFar)) return static_cast<int64_t>(kFar);
  return static_cast<int64_t>(std::ceil(v));
}

int64_t ThinLine(Coverage& coverage, const Dash* dash, int64_t firstStep, PointL p, PointL q) {
  const int64_t dx = int64_t{q.x} - p.x, dy = int64_t{q.y} - p.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  // Work along the longer ("major") axis; the other one is "minor".
  int64_t a0 = xMajor ? p.x : p.y, b0 = xMajor ? p.y : p.x;
  int64_t a1 = xMajor ? q.x : q.y, b1 = xMajor ? q.y : q.x;
  const int64_t steps = std::llabs(a1 - a0);
  // Walk from the lower end whatever the caller's order, so that a line and its reverse
  // cover the same pixels: a polygon's preview and its final outline must coincide.
  const bool fromQ = a0 > a1;
  if (fromQ) {
    std::swap(a0, a1);
    std::swap(b0, b1);
  }
  const int64_t da = a1 - a0, db = b1 - b0;
  const int64_t majorLimit = xMajor ? coverage.pen.Width() : coverage.pen.Height();
  const int64_t minorLimit = xMajor ? coverage.pen.Height() : coverage.pen.Width();
  RunBuilder runs(coverage);
  auto emit = [&](int64_t major, int64_t minor) {
    const int64_t step = fromQ ? a1 - major : major - a0;
    const bool on = dash == nullptr || dash->On(firstStep + step);
    if (xMajor)
      runs.Push(major, minor, on);
    else
      runs.Push(minor, major, on);
  };
  if (da == 0) {
    emit(a0, b0);
    return steps;
  }

  // Only the majors whose pixel can land on the surface are walked, so a line thousands of
  // surfaces long costs no more than one across it.
  int64_t lo = std::max<int64_t>(a0, 0), hi = std::min<int64_t>(a1, majorLimit - 1);
  if (db == 0) {
    if (b0 < 0 || b0 >= minorLimit) return steps;
  } else {
    const double m1 = a0 + (-1.0 - static_cast<double>(b0)) * static_cast<double>(da) / db;
    const double m2 = a0 + (static_cast<double>(minorLimit) - b0) * static_cast<double>(da) / db;
    lo = std::max(lo, FloorIndex(std::min(m1, m2)) - 2);
    hi = std::min(hi, CeilIndex(std::max(m1, m2)) + 2);
  }
  if (lo > hi) return steps;

  // minor(m) = b0 + floor((2 (m - a0) db + da) / (2 da)): the nearest pixel to the true line,
  // halves rounded towards the larger minor. Kept as quotient and remainder from `lo` on.
  const int64_t twiceDa = 2 * da;
  const __int128 start = static_cast<__int128>(2) * (lo - a0) * db + da;
  int64_t quotient = FloorDiv(start, twiceDa);
  int64_t remainder = static_cast<int64_t>(start - static_cast<__int128>(quotient) * twiceDa);
  for (int64_t m = lo; m <= hi; ++m) {
    const int64_t minor = b0 + quotient;
    if (minor >= 0 && minor < minorLimit) emit(m, minor);
    remainder += 2 * db;
    if (remainder >= twiceDa) {
      remainder -= twiceDa;
      ++quotient;
    } else if (remainder < 0) {
      remainder += twiceDa;
      --quotient;
    }
  }
  return steps;
}

void Capsule(SpanList& out, double ax, double ay, double bx, double by, double radius) {
  // Same pixels in either direction.
  if (ay > by || (ay == by && ax > bx)) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  const int64_t top = std::max<int64_t>(CeilIndex(ay - radius), 0);
  const int64_t bottom = std::min<int64_t>(FloorIndex(by + radius), int64_t{out.Height()} - 1);
  const double vx = bx - ax, vy = by - ay;
  const double length = std::hypot(vx, vy);
  const double ux = length > 0 ? vx / length : 0.0, uy = length > 0 ? vy / length : 0.0;
  const double inf = std::numeric_limits<double>::infinity();
  const double r2 = radius * radius;

  for (int64_t y = top; y <= bottom; ++y) {
    const double yc = static_cast<double>(y);
    double lo = inf, hi = -inf;
    auto disc = [&](double cx, double cy) {
      const double d = yc - cy;
      if (d * d > r2) return;
      const double h = std::sqrt(r2 - d * d);
      lo = std::min(lo, cx - h);
      hi = std::max(hi, cx + h);
    };
    disc(ax, ay);
    disc(bx, by);
    if (length > 0) {
      // The band between the end discs: along the segment within [0, length], across it
      // within [-radius, radius]. Each is a linear condition on x.
      double xl = -inf, xr = inf;
      auto within = [&](double a, double c, double from, double to) {
        if (a == 0) {
          if (c < from || c > to) xr = -inf;
          return;
        }
        double p = (from - c) / a, q = (to - c) / a;
        if (p > q) std::swap(p, q);
        xl = std::max(xl, p);
        xr = std::min(xr, q);
      };
      within(ux, (yc - ay) * uy - ax * ux, 0.0, length);
      within(-uy, ax * uy + (yc - ay) * ux, -radius, radius);
      if (xl <= xr) {
        lo = std::min(lo, xl);
        hi = std::max(hi, xr);
      }
    }
    if (lo <= hi) out.AddRun(y, CeilIndex(lo), FloorIndex(hi));
  }
}

void Dot(SpanList& out, const PenShape& pen, int32_t x, int32_t y) {
  if (pen.width <= 1) {
    out.AddPixel(x, y);
    return;
  }
  const double cx = x + pen.offset, cy = y + pen.offset;
  Capsule(out, cx, cy, cx, cy, pen.width / 2.0);
}

void StrokePath(Coverage& coverage, const PenShape& pen, const PointL* points, size_t count,
                bool closed, bool patternPerEdge) {
  if (!pen.visible || points == nullptr || count == 0) return;
  if (count == 1) {
    Dot(coverage.pen, pen, points[0].x, points[0].y);
    return;
  }
  const size_t segments = closed ? count : count - 1;
  if (pen.width <= 1) {
    int64_t step = 0;
    for (size_t i = 0; i < segments; ++i) {
      if (patternPerEdge) step = 0;
      step += ThinLine(coverage, pen.dash, step, points[i], points[(i + 1) % count]);
    }
    return;
  }
  const double r = pen.width / 2.0, o = pen.offset;
  for (size_t i = 0; i < segments; ++i) {
    const PointL& a = points[i];
    const PointL& b = points[(i + 1) % count];
    Capsule(coverage.pen, a.x + o, a.y + o, b.x + o, b.y + o, r);
  }
}

}  // namespace pimbly::raster
