#pragma once
// Internal to the surface: turns pen paths and closed shapes into coverage runs.
//
// Pixel centres sit on whole coordinates. A pen of odd width is centred on the path; a pen of
// even width cannot be, and sits half a pixel up and to the left, so that a dot of width w is
// exactly w pixels across in both directions (a 2-pixel dot at (x, y) covers x-1..x, y-1..y).
#include <cstddef>
#include <cstdint>

#include "surface/surface.h"
#include "surface/surface_raster.h"

namespace pimbly::raster {

struct PenShape {
  int32_t width = 1;           // >= 1
  bool visible = true;         // false for the invisible style: no outline at all
  const Dash* dash = nullptr;  // only for the 1-pixel pen
  double offset = 0.0;         // where the pen's centre sits relative to the path
};

// The surface's current pen. The invisible pen behaves as a pen of width 0 for the fill,
// which sits on [min, max) like the classic null-pen rectangle.
PenShape PenOf(const Surface& surface);

// Largest e with e * e <= v (v >= 0).
int64_t ISqrt(int64_t v);

// Real to pixel index without overflow: the floor or ceiling, clamped far outside any
// surface so that the result always fits the run lists' arithmetic.
int64_t FloorIndex(double v);
int64_t CeilIndex(double v);

// Collects consecutive pixels of one row into runs (pen when on, gaps when in a gap of the
// pattern), so that a long shallow line adds a few runs rather than one per pixel.
class RunBuilder {
 public:
  explicit RunBuilder(Coverage& coverage) : coverage_(coverage) {}
  RunBuilder(const RunBuilder&) = delete;
  RunBuilder& operator=(const RunBuilder&) = delete;
  ~RunBuilder() { Flush(); }

  void Push(int64_t x, int64_t y, bool on) {
    if (active_ && y == y_ && x == last_ + 1 && on == on_) {
      last_ = x;
      return;
    }
    Flush();
    active_ = true;
    y_ = y;
    first_ = last_ = x;
    on_ = on;
  }

  void Flush() {
    if (active_) (on_ ? coverage_.pen : coverage_.gaps).AddRun(y_, first_, last_);
    active_ = false;
  }

 private:
  Coverage& coverage_;
  bool active_ = false, on_ = true;
  int64_t y_ = 0, first_ = 0, last_ = 0;
};

// --- Pen paths (surface_stroke.cpp) ---

// The 1-pixel line, one pixel per step of the longer axis, both ends included. The same
// pixels whichever end comes first; the pattern counts steps from p. Returns the steps taken,
// so a path can carry its pattern on to the next segment.
int64_t ThinLine(Coverage& coverage, const Dash* dash, int64_t firstStep, PointL p, PointL q);
// Every pixel centre within `radius` of the segment: one run per row, computed directly.
void Capsule(SpanList& out, double ax, double ay, double bx, double by, double radius);
// A polyline (closed: back to the first point) with the pen, as one coverage. The pattern
// runs on from one segment to the next, or starts afresh at each corner.
void StrokePath(Coverage& coverage, const PenShape& pen, const PointL* points, size_t count,
                bool closed, bool patternPerEdge);
// A single dab of the pen at a point.
void Dot(SpanList& out, const PenShape& pen, int32_t x, int32_t y);

// --- Closed regions (surface_region.cpp) ---

// Pixels whose centres lie inside the polygon, shifted by `offset`, by the alternate rule.
void FillPolygon(SpanList& out, const PointL* points, size_t count, double offset);

// A rectangle with elliptic corners of semi-axes rx, ry: a box has none, an ellipse is all
// corner. Coordinates are those of the path the pen follows.
struct RoundedBox {
  double left = 0, top = 0, right = 0, bottom = 0, rx = 0, ry = 0;
};

// Outline of `path` with the pen into coverage.pen (and coverage.gaps for a pattern), the
// inside into coverage.fill when wanted. The outline's outer edge lies half the pen's width
// outside the path; the outline is the pen's width deep, measured by a disc, so it keeps its
// thickness round the curves. The 1-pixel outline is the region's own border.
void RoundedShape(Coverage& coverage, const RoundedBox& path, const PenShape& pen, bool wantFill);

}  // namespace pimbly::raster
