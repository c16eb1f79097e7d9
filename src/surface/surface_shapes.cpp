// Closed shapes: outline with the pen, inside with the fill.
//
// Extents, for corners (x1, y1) and (x2, y2) and a pen of width w: a box, a rounded box and
// an ellipse inscribed in those corners all reach from min - w/2 to max + (w-1)/2 (integer
// halves) on each axis, so at width 1 they cover both corner pixels exactly. With the
// invisible pen there is no outline and the fill covers [min, max) on each axis.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "surface/surface.h"
#include "surface/surface_geometry.h"

namespace pimbly {

using raster::Coverage;
using raster::PenShape;
using raster::RoundedBox;

namespace {

RoundedBox Corners(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return {static_cast<double>(std::min(x1, x2)),
          static_cast<double>(std::min(y1, y2)),
          static_cast<double>(std::max(x1, x2)),
          static_cast<double>(std::max(y1, y2)),
          0,
          0};
}

}  // namespace

void Surface::Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color color) {
  Coverage& coverage = raster::ScratchCoverage(*this);
  raster::RoundedShape(coverage, Corners(x1, y1, x2, y2), raster::PenOf(*this),
                       raster::FillPaints(FillStyle));
  raster::Paint(*this, coverage, {color, FillColor, FillStyle, DrawMode == kXorPen});
}

void Surface::FilledBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color color) {
  const PenShape pen = raster::PenOf(*this);
  int64_t left = std::min(x1, x2), top = std::min(y1, y2);
  int64_t right = std::max(x1, x2), bottom = std::max(y1, y2);  // inclusive
  if (pen.visible) {
    left -= pen.width / 2;
    top -= pen.width / 2;
    right += (pen.width - 1) / 2;
    bottom += (pen.width - 1) / 2;
  } else {
    --right;
    --bottom;
  }
  Coverage& coverage = raster::ScratchCoverage(*this);
  top = std::max<int64_t>(top, 0);
  bottom = std::min<int64_t>(bottom, int64_t{height_} - 1);
  for (int64_t y = top; y <= bottom; ++y) coverage.pen.AddRun(y, left, right);
  raster::Paint(*this, coverage, {color, color, kFillTransparent, DrawMode == kXorPen});
}

void Surface::Circle(double cx, double cy, double radius, Color color, double aspect) {
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius) || std::isnan(aspect))
    return;
  const double r = std::fabs(radius), ratio = std::fabs(aspect);
  // The radius is the longer semi-axis; the aspect says which one that is.
  const double a = ratio <= 1.0 ? r : r / ratio;  // horizontal
  const double b = ratio <= 1.0 ? r * ratio : r;  // vertical
  const RoundedBox path{cx - a, cy - b, cx + a, cy + b, a, b};
  Coverage& coverage = raster::ScratchCoverage(*this);
  raster::RoundedShape(coverage, path, raster::PenOf(*this), raster::FillPaints(FillStyle));
  raster::Paint(*this, coverage, {color, FillColor, FillStyle, DrawMode == kXorPen});
}

void Surface::RoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cw, int32_t ch) {
  RoundedBox path = Corners(x1, y1, x2, y2);
  // A corner ellipse larger than the box is cut to it, as a box too small for its corners
  // becomes an ellipse.
  path.rx = std::min(std::fabs(static_cast<double>(cw)) / 2, (path.right - path.left) / 2);
  path.ry = std::min(std::fabs(static_cast<double>(ch)) / 2, (path.bottom - path.top) / 2);
  Coverage& coverage = raster::ScratchCoverage(*this);
  raster::RoundedShape(coverage, path, raster::PenOf(*this), raster::FillPaints(FillStyle));
  raster::Paint(*this, coverage, {ForeColor, FillColor, FillStyle, DrawMode == kXorPen});
}

void Surface::Polygon(const PointL* points, int32_t count) {
  // Fewer than two corners enclose nothing and have no edge to draw.
  if (points == nullptr || count < 2) return;
  const PenShape pen = raster::PenOf(*this);
  Coverage& coverage = raster::ScratchCoverage(*this);
  const auto n = static_cast<size_t>(count);
  // Each edge starts its pattern at its own first corner, as a line drawn alone would: the
  // polygon tool previews the edges one line at a time and relies on the finished outline
  // covering every dash of those previews.
  raster::StrokePath(coverage, pen, points, n, true, true);
  if (raster::FillPaints(FillStyle)) raster::FillPolygon(coverage.fill, points, n, pen.offset);
  raster::Paint(*this, coverage, {ForeColor, FillColor, FillStyle, DrawMode == kXorPen});
}

}  // namespace pimbly
