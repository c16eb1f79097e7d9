#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "surface/surface_geometry.h"

namespace pimbly::raster {

void FillPolygon(SpanList& out, const PointL* points, size_t count, double offset) {
  if (points == nullptr || count < 3) return;
  struct Edge {
    int64_t first, last;  // rows whose centre the edge crosses, top inclusive, bottom not
    double x0, y0, slope;
  };
  thread_local std::vector<Edge> edges;
  thread_local std::vector<Edge> active;
  thread_local std::vector<double> crossings;
  edges.clear();
  active.clear();
  const int64_t height = out.Height();
  for (size_t i = 0; i < count; ++i) {
    PointL a = points[i], b = points[(i + 1) % count];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    const double ax = a.x + offset, ay = a.y + offset, bx = b.x + offset, by = b.y + offset;
    // Half-open in y, so a vertex shared by two edges is counted once.
    const int64_t first = std::max<int64_t>(CeilIndex(ay), 0);
    const int64_t last = std::min<int64_t>(CeilIndex(by) - 1, height - 1);
    if (first > last) continue;
    edges.push_back({first, last, ax, ay, (bx - ax) / (by - ay)});
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(),
            [](const Edge& l, const Edge& r) { return l.first < r.first; });
  int64_t lastRow = 0;
  for (const Edge& e : edges) lastRow = std::max(lastRow, e.last);

  size_t next = 0;
  for (int64_t y = edges.front().first; y <= lastRow; ++y) {
    while (next < edges.size() && edges[next].first <= y) active.push_back(edges[next++]);
    std::erase_if(active, [y](const Edge& e) { return e.last < y; });
    crossings.clear();
    for (const Edge& e : active)
      crossings.push_back(e.x0 + (static_cast<double>(y) - e.y0) * e.slope);
    std::sort(crossings.begin(), crossings.end());
    // Alternate rule: inside between the first and second crossing, the third and fourth...
    for (size_t k = 0; k + 1 < crossings.size(); k += 2)
      out.AddRun(y, CeilIndex(crossings[k]), CeilIndex(crossings[k + 1]) - 1);
  }
}

namespace {

struct Extent {
  int64_t first = 1, last = 0;  // inclusive; empty when first > last
  bool Valid() const { return first <= last; }
};

// Pixel centres strictly inside `s` on row y.
Extent RowExtent(const RoundedBox& s, int64_t y) {
  const auto yc = static_cast<double>(y);
  if (!(yc > s.top && yc < s.bottom)) return {};
  double left = s.left, right = s.right;
  if (s.rx > 0 && s.ry > 0) {
    const double upper = s.top + s.ry, lower = s.bottom - s.ry;
    double dy = 0;
    if (yc < upper)
      dy = upper - yc;
    else if (yc > lower)
      dy = yc - lower;
    if (dy > 0) {
      const double k = std::min(dy / s.ry, 1.0);
      const double inset = s.rx * (1.0 - std::sqrt(1.0 - k * k));
      left += inset;
      right -= inset;
    }
  }
  return {FloorIndex(left) + 1, CeilIndex(right) - 1};
}

double QuarterArc(double rx, double ry) {
  // Ramanujan's perimeter of an ellipse, a quarter of it.
  return std::numbers::pi / 4 * (3 * (rx + ry) - std::sqrt((3 * rx + ry) * (rx + 3 * ry)));
}

// Distance along the outline, clockwise from the left end of the top side, of the point of
// the path nearest to pixel (x, y). Patterns on closed shapes are laid out by it.
double PerimeterPosition(const RoundedBox& path, double x, double y) {
  double rx = path.rx, ry = path.ry;
  if (rx <= 0 || ry <= 0) rx = ry = 0;  // a flat ellipse is walked as a flat box
  const double cl = path.left + rx, cr = path.right - rx, ct = path.top + ry, cb = path.bottom - ry;
  const double across = cr - cl, down = cb - ct, arc = QuarterArc(rx, ry);
  const double rightStart = across + arc, bottomStart = rightStart + down + arc,
               leftStart = bottomStart + across + arc, arcTopLeft = leftStart + down;
  const bool inColumns = x >= cl && x <= cr, inRows = y >= ct && y <= cb;
  const double quarter = std::numbers::pi / 2;
  if (inColumns && inRows) {
    // On a box the outline runs through the core itself: take the nearest side, in walking
    // order when two are as near.
    const double toTop = y - ct, toRight = cr - x, toBottom = cb - y, toLeft = x - cl;
    const double nearest = std::min({toTop, toRight, toBottom, toLeft});
    if (toTop == nearest) return x - cl;
    if (toRight == nearest) return rightStart + (y - ct);
    if (toBottom == nearest) return bottomStart + (cr - x);
    return leftStart + (cb - y);
  }
  if (inColumns) return y < ct ? x - cl : bottomStart + (cr - x);
  if (inRows) return x > cr ? rightStart + (y - ct) : leftStart + (cb - y);
  if (x > cr && y < ct) return across + arc * std::atan2((x - cr) * ry, (ct - y) * rx) / quarter;
  if (x > cr) return rightStart + down + arc * std::atan2((y - cb) * rx, (x - cr) * ry) / quarter;
  if (y > cb)
    return bottomStart + across + arc * std::atan2((cl - x) * ry, (y - cb) * rx) / quarter;
  return arcTopLeft + arc * std::atan2((ct - y) * rx, (cl - x) * ry) / quarter;
}

class OutlineWriter {
 public:
  OutlineWriter(Coverage& coverage, const RoundedBox& path, const Dash* dash)
      : coverage_(coverage), path_(path), dash_(dash), runs_(coverage) {}

  void Add(int64_t y, int64_t first, int64_t last) {
    if (dash_ == nullptr) {
      coverage_.pen.AddRun(y, first, last);
      return;
    }
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, int64_t{coverage_.pen.Width()} - 1);
    for (int64_t x = first; x <= last; ++x) {
      const double at = PerimeterPosition(path_, static_cast<double>(x), static_cast<double>(y));
      runs_.Push(x, y, dash_->On(FloorIndex(at)));
    }
  }

 private:
  Coverage& coverage_;
  const RoundedBox& path_;
  const Dash* dash_;
  RunBuilder runs_;
};

}  // namespace

void RoundedShape(Coverage& coverage, const RoundedBox& path, const PenShape& pen, bool wantFill) {
  const double grow = pen.visible ? pen.width / 2.0 : 0.0, o = pen.offset;
  RoundedBox outer{path.left - grow + o,
                   path.top - grow + o,
                   path.right + grow + o,
                   path.bottom + grow + o,
                   path.rx > 0 ? path.rx + grow : 0.0,
                   path.ry > 0 ? path.ry + grow : 0.0};
  outer.rx = std::min(outer.rx, (outer.right - outer.left) / 2);
  outer.ry = std::min(outer.ry, (outer.bottom - outer.top) / 2);
  const int64_t top = std::max<int64_t>(FloorIndex(outer.top) + 1, 0);
  const int64_t bottom =
      std::min<int64_t>(CeilIndex(outer.bottom) - 1, int64_t{coverage.pen.Height()} - 1);
  if (top > bottom) return;

  if (!pen.visible) {
    if (!wantFill) return;
    for (int64_t y = top; y <= bottom; ++y) {
      const Extent e = RowExtent(outer, y);
      if (e.Valid()) coverage.fill.AddRun(y, e.first, e.last);
    }
    return;
  }

  // The inside is what remains of the outer region after taking off the pen's width all
  // round: a pixel is inside when every pixel within that distance of it is in the region.
  const int64_t depth = pen.width;
  const bool hollow =
      2.0 * depth >= outer.right - outer.left || 2.0 * depth >= outer.bottom - outer.top;
  const int64_t margin = hollow ? 0 : depth;
  thread_local std::vector<Extent> rows;
  thread_local std::vector<int64_t> reach;
  rows.resize(static_cast<size_t>(bottom - top + 1 + 2 * margin));
  for (size_t i = 0; i < rows.size(); ++i)
    rows[i] = RowExtent(outer, top - margin + static_cast<int64_t>(i));
  reach.resize(static_cast<size_t>(margin + 1));
  for (int64_t dy = 0; dy <= margin; ++dy) reach[dy] = ISqrt(depth * depth - dy * dy);

  OutlineWriter outline(coverage, path, pen.dash);
  for (int64_t y = top; y <= bottom; ++y) {
    const size_t at = static_cast<size_t>(y - top + margin);
    const Extent e = rows[at];
    if (!e.Valid()) continue;
    Extent inside;
    if (!hollow) {
      inside = {e.first + depth, e.last - depth};
      for (int64_t dy = 1; dy <= depth && inside.Valid(); ++dy) {
        const Extent& up = rows[at - dy];
        const Extent& down = rows[at + dy];
        if (!up.Valid() || !down.Valid()) {
          inside = {};
          break;
        }
        inside.first = std::max({inside.first, up.first + reach[dy], down.first + reach[dy]});
        inside.last = std::min({inside.last, up.last - reach[dy], down.last - reach[dy]});
      }
    }
    if (!inside.Valid()) {
      outline.Add(y, e.first, e.last);
      continue;
    }
    outline.Add(y, e.first, inside.first - 1);
    outline.Add(y, inside.last + 1, e.last);
    if (wantFill) coverage.fill.AddRun(y, inside.first, inside.last);
  }
}

}  // namespace pimbly::raster
