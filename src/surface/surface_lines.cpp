// Open strokes with the pen: lines, dots and curves.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "surface/numbers.h"
#include "surface/surface.h"
#include "surface/surface_geometry.h"

namespace pimbly {

using raster::Coverage;
using raster::PenShape;

void Surface::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Line(x1, y1, x2, y2, ForeColor);
}

void Surface::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color color) {
  const PenShape pen = raster::PenOf(*this);
  if (!pen.visible) return;
  Coverage& coverage = raster::ScratchCoverage(*this);
  const PointL ends[2] = {{x1, y1}, {x2, y2}};
  raster::StrokePath(coverage, pen, ends, 2, false, false);
  raster::Paint(*this, coverage, {color, color, kFillTransparent, DrawMode == kXorPen});
}

// A dot is drawn whatever the line style: a pattern means nothing for a single dab, and the
// airbrush relies on every dot landing.
void Surface::PSet(int32_t x, int32_t y, Color color) {
  if (DrawWidth <= 1) {
    // The airbrush sets hundreds of these per pointer move: no coverage needed for one pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const auto c = static_cast<uint32_t>(color) & 0xFFFFFFu;
    if (DrawMode == kXorPen && recording_.to) {
      recording_.to->runs.push_back({y, x, x + 1, c, 0xFF});
      return;
    }
    uint32_t& pixel = Bits()[static_cast<size_t>(y) * width_ + x];
    pixel = DrawMode == kXorPen ? pixel ^ c : c;
    MarkDirty({x, y, x + 1, y + 1});
    return;
  }
  PenShape pen = raster::PenOf(*this);
  pen.visible = true;
  pen.offset = pen.width % 2 == 0 ? -0.5 : 0.0;
  Coverage& coverage = raster::ScratchCoverage(*this);
  raster::Dot(coverage.pen, pen, x, y);
  raster::Paint(*this, coverage, {color, color, kFillTransparent, DrawMode == kXorPen});
}

namespace {

int32_t ToCoordinate(double v) {
  constexpr double lo = std::numeric_limits<int32_t>::min(),
                   hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(static_cast<double>(RoundEven(v)), lo, hi));
}

// Enough chords that none strays more than a fifth of a pixel from the curve: uniform steps
// of 1/n keep the error below max|B''| / (8 n^2), and |B''| <= 6 max(|P0 - 2P1 + P2|,
// |P1 - 2P2 + P3|).
int32_t ChordCount(const PointL p[4]) {
  auto bend = [](const PointL& a, const PointL& b, const PointL& c) {
    return std::hypot(a.x - 2.0 * b.x + c.x, a.y - 2.0 * b.y + c.y);
  };
  const double m = std::max(bend(p[0], p[1], p[2]), bend(p[1], p[2], p[3]));
  const double n = std::ceil(std::sqrt(6.0 * m / (8.0 * 0.2)));
  return static_cast<int32_t>(std::clamp(n, 1.0, 1024.0));
}

}  // namespace

void Surface::PolyBezier(const PointL points[4]) {
  if (points == nullptr) return;
  const PenShape pen = raster::PenOf(*this);
  if (!pen.visible) return;
  thread_local std::vector<PointL> polyline;
  polyline.clear();
  const int32_t n = ChordCount(points);
  for (int32_t i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, s = 1.0 - t;
    const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
    const PointL at{
        ToCoordinate(b0 * points[0].x + b1 * points[1].x + b2 * points[2].x + b3 * points[3].x),
        ToCoordinate(b0 * points[0].y + b1 * points[1].y + b2 * points[2].y + b3 * points[3].y)};
    if (polyline.empty() || !(polyline.back() == at)) polyline.push_back(at);
  }
  Coverage& coverage = raster::ScratchCoverage(*this);
  raster::StrokePath(coverage, pen, polyline.data(), polyline.size(), false, false);
  raster::Paint(*this, coverage, {ForeColor, ForeColor, kFillTransparent, DrawMode == kXorPen});
}

}  // namespace pimbly
