/*
 * Plays Windows drawing calls, issued by a caller's function, onto a QImage through QPainter.
 * Mapping and clip calls change state_, which Save() and Restore() stack; shapes are built in
 * logical units, mapped by ToPicture() and handed to Draw(), or gathered in path_ between
 * BeginPath() and a closing call. Shapes, text and blits add their cost to shared counters before
 * drawing, and the first budget passed sets over_, after which they draw nothing. DrawMetafile()
 * plays the same calls twice: first without an image, only to count, then onto a white picture.
 */
#include "surface/io/gdi_painter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cmath>

#include "surface/io/picture_io_internal.h"
#include "surface/io/picture_io_qt.h"

namespace pimbly::picture_io {
namespace {

constexpr int kPenNull = 5, kRopNop = 11;
// Centre (6) contains the bit of right (2), and baseline (24) that of bottom (8). Text() therefore
// masks with the larger value and compares the result, rather than testing single bits.
constexpr int kTextUpdatePosition = 1, kTextRight = 2, kTextCentre = 6, kTextBottom = 8,
              kTextBaseline = 24;
constexpr int kTextOpaque = 2, kTextClipped = 4;
constexpr double kHatchSide = 8;  // hatches are drawn in device pixels, whatever the mapping

// Windows' dash patterns: a thin pen's in pixels, an extended (geometric) pen's in pen widths.
const QList<qreal>& DashPattern(int style, bool geometric) {
  // Indexed by pen style, 1 to 4 for the dashed ones; entry 0 only keeps the numbering. The lists
  // are static, so the returned reference stays valid.
  static const std::array<QList<qreal>, 5> thin = {
      QList<qreal>{}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
  static const std::array<QList<qreal>, 5> wide = {
      QList<qreal>{}, {3, 1}, {1, 1}, {3, 1, 1, 1}, {3, 1, 1, 1, 1, 1}};
  return geometric ? wide[static_cast<size_t>(style)] : thin[static_cast<size_t>(style)];
}

// The composition mode doing what a raster operation does with `source` (the brush, the pen or
// a bitmap) and the destination, by its truth table on source bits 1100 and destination bits
// 1010. False for an operation that leaves the destination as it is.
bool RopMode(unsigned table, QPainter::CompositionMode& mode) {
  using M = QPainter::CompositionMode;
  struct Entry {
    unsigned table;
    M mode;
  };
  // Bit 3 of a table is the result for source 1 and destination 1, bit 2 for 1 and 0, bit 1 for 0
  // and 1, bit 0 for 0 and 0. So 0x6, binary 0110, is set where the two differ: exclusive or.
  static constexpr Entry kEntries[] = {
      {0xC, M::CompositionMode_SourceOver},
      {0x3, M::RasterOp_NotSource},
      {0x8, M::RasterOp_SourceAndDestination},
      {0xE, M::RasterOp_SourceOrDestination},
      {0x6, M::RasterOp_SourceXorDestination},
      {0x9, M::RasterOp_NotSourceXorDestination},
      {0x4, M::RasterOp_SourceAndNotDestination},
      {0x2, M::RasterOp_NotSourceAndDestination},
      {0x1, M::RasterOp_NotSourceAndNotDestination},
      {0x7, M::RasterOp_NotSourceOrNotDestination},
      {0xB, M::RasterOp_NotSourceOrDestination},
      {0xD, M::RasterOp_SourceOrNotDestination},
      {0x5, M::RasterOp_NotDestination},
      {0x0, M::RasterOp_ClearDestination},
      {0xF, M::RasterOp_SetDestination},
  };
  for (const Entry& e : kEntries)
    if (e.table == table) {
      mode = e.mode;
      return true;
    }
  return false;  // 0xA: the destination itself
}

// A ternary raster operation (its index: the result for pattern 11110000, source 11001100,
// destination 10101010) as the table RopMode takes, of the one operand it uses beside the
// destination; `usesPattern` tells which. Those mixing pattern and source are drawn as their
// source part where the pattern is set.
unsigned TernaryTable(uint32_t rop, bool& usesPattern) {
  const unsigned index = (rop >> 16) & 0xFF;
  // The index has one bit for each mix of pattern, source and destination, and source bits 0 and 1
  // lie two places apart. If both halves agree, the source does not matter. For 0xF0 both sides
  // give 0x30, so the pattern is used; for 0xCC they give 0x33 and 0, so the source is.
  usesPattern = ((index >> 2) & 0x33) == (index & 0x33);
  // The upper four bits are the results where the pattern is 1, already in RopMode's order: 0xCC
  // gives 0xC, a plain copy of the source.
  if (!usesPattern) return (index >> 4) & 0xF;
  // Without a source, bits 0 and 1 hold the results for pattern 0 and bits 4 and 5 those for
  // pattern 1, moved down here to 2 and 3. 0x5A gives 2 | 4 = 6, exclusive or with the pattern.
  return (index & 0x3) | ((index >> 2) & 0xC);
}

// Makes one 8 by 8 tile that the brush repeats. A null `background` leaves the gaps transparent,
// so what lies beneath shows through.
QImage HatchImage(int hatch, QColor colour, const QColor* background) {
  QImage tile(static_cast<int>(kHatchSide), static_cast<int>(kHatchSide),
              QImage::Format_ARGB32_Premultiplied);
  tile.fill(background ? *background : QColor(Qt::transparent));
  const QRgb ink = colour.rgb();
  for (int y = 0; y < tile.height(); ++y)
    for (int x = 0; x < tile.width(); ++x) {
      // Each line touches the tile's edges where the next tile carries it on, so the repeated
      // tiles join into unbroken lines. The rising diagonal runs through x + y = 7, from (0, 7) to
      // (7, 0).
      const bool horizontal = y == 0, vertical = x == 0, down = x == y, up = x + y == 7;
      bool on = false;
      switch (hatch) {
        case 0: on = horizontal; break;
        case 1: on = vertical; break;
        case 2: on = down; break;  // HS_FDIAGONAL: top left to bottom right
        case 3: on = up; break;    // HS_BDIAGONAL
        case 4: on = horizontal || vertical; break;
        case 5: on = down || up; break;
        default: on = horizontal; break;
      }
      if (on) tile.setPixel(x, y, ink);
    }
  return tile;
}

// The part of a closed figure inside a rectangle (Sutherland and Hodgman): what it covers
// there is what the figure covers.
QPolygonF ClippedTo(const QPolygonF& figure, const QRectF& r) {
  // Each pass cuts the polygon against one side and feeds its result to the next; a figure wholly
  // outside one side ends up empty and stops the loop.
  QPolygonF polygon = figure;
  for (int side = 0; side < 4 && !polygon.isEmpty(); ++side) {
    const auto inside = [&](QPointF p) {
      switch (side) {
        case 0: return p.x() >= r.left();
        case 1: return p.x() <= r.right();
        case 2: return p.y() >= r.top();
        default: return p.y() <= r.bottom();
      }
    };
    // Called only when one end is inside and the other outside, so the two differ along the tested
    // axis and the division is not by zero. From (-2, 4) to (2, 4) against a left side at 0, t is
    // 2 / 4 and the crossing (0, 4).
    const auto crossing = [&](QPointF a, QPointF b) {
      const double t = side < 2 ? ((side == 0 ? r.left() : r.right()) - a.x()) / (b.x() - a.x())
                                : ((side == 2 ? r.top() : r.bottom()) - a.y()) / (b.y() - a.y());
      return a + (b - a) * t;
    };
    QPolygonF kept;
    // Starting from the last point makes the closing edge count like the others.
    QPointF previous = polygon.last();
    for (const QPointF& point : polygon) {
      if (inside(point)) {
        if (!inside(previous)) kept << crossing(previous, point);
        kept << point;
      } else if (inside(previous)) {
        kept << crossing(previous, point);
      }
      previous = point;
    }
    polygon = kept;
  }
  return polygon;
}

// Later steps turn these numbers into integers, areas and regions, which infinities, NaN or huge
// values would spoil. Callers test this before any such step.
bool FiniteAndNear(const QRectF& r) {
  return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
         std::isfinite(r.bottom()) && std::fabs(r.left()) <= kMaxMetafileCoordinate &&
         std::fabs(r.right()) <= kMaxMetafileCoordinate &&
         std::fabs(r.top()) <= kMaxMetafileCoordinate &&
         std::fabs(r.bottom()) <= kMaxMetafileCoordinate;
}

}  // namespace

// A null `image` makes a counting painter: painter_ stays empty and budgets are charged without
// drawing. The image is held by pointer and must outlive this object.
GdiPainter::GdiPainter(QImage* image, QSize canvas)
    : image_(image), picture_(canvas), outlines_(canvas.width(), canvas.height()) {
  if (image_) {
    painter_ = std::make_unique<QPainter>(image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);  // Windows draws without
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
  }
}

GdiPainter::~GdiPainter() = default;

// Qt's fonts need a QGuiApplication; under a plain QCoreApplication, or none, the cast gives null
// and Text() draws no letters.
bool GdiPainter::CanDrawText() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// The window fills the whole picture, and viewport and map mode are then ignored by Page(). Page()
// divides by the extent, so neither side of `window` may be zero.
void GdiPainter::UseWindowAsPicture(const QRectF& window) {
  windowIsPicture_ = true;
  state_.windowOrg = window.topLeft();
  state_.windowExt = QPointF(window.width(), window.height());
}

// Page() now yields device units, which `deviceToPicture` carries on to the picture. A resolution
// that is not positive is ignored and the earlier one stays.
void GdiPainter::UseDeviceMapping(const QTransform& deviceToPicture, QSizeF pixelsPerMm) {
  windowIsPicture_ = false;
  deviceToPicture_ = deviceToPicture;
  if (pixelsPerMm.width() > 0 && pixelsPerMm.height() > 0) pixelsPerMm_ = pixelsPerMm;
}

// Only modes 1 to 8 are taken; another number leaves the current mode in force.
void GdiPainter::SetMapMode(int mode) {
  if (mode >= 1 && mode <= 8) state_.mapMode = mode;
}
void GdiPainter::SetWindowOrg(double x, double y) { state_.windowOrg = {x, y}; }
// A zero extent is ignored because Page() divides by it. A negative one is kept: it flips the
// axis.
void GdiPainter::SetWindowExt(double x, double y) {
  if (x != 0 && y != 0) state_.windowExt = {x, y};
}
void GdiPainter::OffsetWindowOrg(double dx, double dy) { state_.windowOrg += QPointF(dx, dy); }
// A zero in any of the four numbers drops the whole call, for both axes: a zero denominator would
// divide by zero, a zero numerator would make the extent zero.
void GdiPainter::ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom) {
  if (xNum && xDenom && yNum && yDenom)
    state_.windowExt = {state_.windowExt.x() * xNum / xDenom, state_.windowExt.y() * yNum / yDenom};
}
void GdiPainter::SetViewportOrg(double x, double y) { state_.viewportOrg = {x, y}; }
void GdiPainter::SetViewportExt(double x, double y) {
  if (x != 0 && y != 0) state_.viewportExt = {x, y};
}
void GdiPainter::OffsetViewportOrg(double dx, double dy) { state_.viewportOrg += QPointF(dx, dy); }
void GdiPainter::ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom) {
  if (xNum && xDenom && yNum && yDenom)
    state_.viewportExt = {state_.viewportExt.x() * xNum / xDenom,
                          state_.viewportExt.y() * yNum / yDenom};
}
// A transform that cannot be inverted flattens everything to a line or a point; it is refused and
// the previous one stays.
void GdiPainter::SetWorldTransform(const QTransform& world) {
  if (world.isInvertible()) state_.world = world;
}
// An unknown mode leaves `next` as the current transform. Qt applies the left factor first, so
// mode 2 puts the change before the present transform and mode 3 after it.
void GdiPainter::ModifyWorldTransform(const QTransform& change, int mode) {
  QTransform next = state_.world;
  if (mode == 1) next = QTransform();           // MWT_IDENTITY
  if (mode == 2) next = change * state_.world;  // MWT_LEFTMULTIPLY
  if (mode == 3) next = state_.world * change;  // MWT_RIGHTMULTIPLY
  if (mode == 4) next = change;                 // MWT_SET
  if (next.isInvertible()) state_.world = next;
}

// Maps page units, those left after the world transform, to the picture or to device units. Worked
// out afresh at each call, so a change to state_ takes effect at once.
QTransform GdiPainter::Page() const {
  const State& s = state_;
  if (windowIsPicture_) {
    // The window's origin lands on (0, 0) and its far corner on the picture's. With origin 100,
    // extent 200 and a picture 400 wide, sx is 2 and x = 150 lands on 150 * 2 - 200 = 100.
    const double sx = picture_.width() / s.windowExt.x(), sy = picture_.height() / s.windowExt.y();
    return QTransform(sx, 0, 0, sy, -s.windowOrg.x() * sx, -s.windowOrg.y() * sy);
  }
  // Mode 1 keeps this scale of one unit to one pixel; only the two origins move it.
  double sx = 1, sy = 1;
  // Millimetres a unit of the fixed map modes: LOMETRIC, HIMETRIC, LOENGLISH, HIENGLISH, TWIPS.
  static constexpr double kUnitMm[] = {0.1, 0.01, 0.254, 0.0254, 25.4 / 1440};
  if (s.mapMode >= 2 && s.mapMode <= 6) {
    sx = kUnitMm[s.mapMode - 2] * pixelsPerMm_.width();
    sy = -kUnitMm[s.mapMode - 2] * pixelsPerMm_.height();  // their y axis points up
  } else if (s.mapMode == 7 || s.mapMode == 8) {
    sx = s.viewportExt.x() / s.windowExt.x();
    sy = s.viewportExt.y() / s.windowExt.y();
    // With a viewport of 100 by 50 and a window of 10 by 10 the scales are 10 and 5, and both
    // become 5. copysign keeps each axis's direction.
    if (s.mapMode == 7) {  // isotropic: the smaller scale both ways
      const double m = std::min(std::fabs(sx), std::fabs(sy));
      sx = std::copysign(m, sx);
      sy = std::copysign(m, sy);
    }
  }
  // Puts the window origin exactly on the viewport origin, whatever the scale.
  return QTransform(sx, 0, 0, sy, s.viewportOrg.x() - s.windowOrg.x() * sx,
                    s.viewportOrg.y() - s.windowOrg.y() * sy);
}

// The whole way from logical units to picture pixels: world transform first, then page, then
// device. The order matters, as Qt applies the leftmost factor first.
QTransform GdiPainter::ToPicture() const {
  if (windowIsPicture_) return state_.world * Page();
  return state_.world * Page() * deviceToPicture_;
}

// The square root of the area scale, one number for mappings that stretch the axes differently.
// Scales of 4 and 9 give 6; the absolute value takes care of flips.
double GdiPainter::PenScale() const {
  const QTransform t = ToPicture();
  return std::sqrt(std::fabs(t.m11() * t.m22() - t.m12() * t.m21()));
}

// Copies all of state_, with pen, brush, font, clip and position. The path being gathered and the
// budget counters are not part of it. Too deep a stack sets over_, which stops further drawing.
void GdiPainter::Save() {
  if (static_cast<int64_t>(saved_.size()) >= kMaxMetafileNesting) {
    over_ = "nesting";
    return;
  }
  saved_.push_back(state_);
}

void GdiPainter::Restore(int which) {
  const int64_t count = static_cast<int64_t>(saved_.size());
  // A negative number counts back from the newest save, a positive one up from the oldest, which
  // is 1. With three saved, -1 gives index 2 and 1 gives index 0. Zero gives -1 and is ignored, as
  // is a number beyond the stack.
  const int64_t keep = which < 0 ? count + which : int64_t{which} - 1;
  if (keep < 0 || keep >= count) return;
  state_ = saved_[static_cast<size_t>(keep)];
  // The restored entry goes too, along with those saved after it.
  saved_.resize(static_cast<size_t>(keep));
}

// Builds the pen in picture pixels, since Draw() works with no transform set. `width` gives back
// the width in pixels, at least 1, for Count() to charge.
QPen GdiPainter::PicturePen(double& width) const {
  const GdiPen& pen = state_.pen;
  const int style = pen.style & 0xF;
  QPen q(pen.colour);
  width = std::max(pen.width * PenScale(), 1.0);
  // A pen of width 3 at a scale of 0.25 comes to 0.75, is raised to 1 and counts as thin. Qt takes
  // width 0 as a line one pixel wide.
  const bool thin = width < 1.5;
  // A pen created wider than a unit draws its dashes solid, unless it is an extended one.
  const bool dashed = style >= 1 && style <= 4 && (pen.geometric || pen.width <= 1);
  if (thin) {
    q.setWidth(0);
    width = 1;
  } else {
    q.setWidthF(width);
  }
  q.setCapStyle(thin                           ? Qt::FlatCap
                : (pen.style & 0xF00) == 0x100 ? Qt::SquareCap
                : (pen.style & 0xF00) == 0x200 ? Qt::FlatCap
                                               : Qt::RoundCap);
  q.setJoinStyle((pen.style & 0xF000) == 0x1000   ? Qt::BevelJoin
                 : (pen.style & 0xF000) == 0x2000 ? Qt::MiterJoin
                                                  : Qt::RoundJoin);
  // Setting a pattern turns the pen's style into CustomDashLine, which Draw() looks for to paint
  // the gaps.
  if (dashed) q.setDashPattern(DashPattern(style, pen.geometric && !thin));
  return q;
}

QBrush GdiPainter::PictureBrush(const GdiBrush& brush) const {
  switch (brush.kind) {
    case GdiBrush::kSolid: return QBrush(brush.colour);
    case GdiBrush::kHatched:
      // The gaps take the background colour only in opaque mode, as set when drawing and not when
      // the brush was made.
      return QBrush(
          HatchImage(brush.hatch, brush.colour, state_.opaque ? &state_.background : nullptr));
    case GdiBrush::kPattern:
      // A pattern without an image, as PatternBrush() returns while counting, paints nothing.
      return brush.pattern.isNull() ? QBrush(Qt::NoBrush) : QBrush(brush.pattern);
    case GdiBrush::kNull: break;
  }
  return QBrush(Qt::NoBrush);
}

void GdiPainter::ApplyRop2(QPainter& p) const {
  // A ROP2 code less one is its truth table for pen 1100 and destination 1010.
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
  // Code 13 gives 12, or 0xC: plain drawing. Code 7 gives 6, exclusive or. Code 11 gives 0xA, for
  // which `mode` stays as it was; Draw() returns before getting here with that code.
  RopMode(static_cast<unsigned>(state_.rop2 - 1) & 0xF, mode);
  p.setCompositionMode(mode);
}

void GdiPainter::ApplyClip(QPainter& p) const {
  if (state_.clipped)
    p.setClipRegion(state_.clip);
  else
    p.setClipping(false);
}

// Adds first and asks afterwards, so the call that passes the budget already returns false.
bool GdiPainter::CountPixels(double pixels) {
  pixels_ += pixels;
  return WithinTime();
}

// Outlines and filled pixels share one time budget, and the larger of the two names the reason. A
// reason already set is kept, so the first budget passed is the one reported.
bool GdiPainter::WithinTime() {
  const double outlines = outlines_.Spent(), fills = pixels_ * kMetafileNanosecondsPerPixel;
  if (!over_ && outlines + fills > kMaxMetafileDrawNanoseconds)
    over_ = outlines > fills ? "outlines" : "pixels";
  return !over_;
}

// Charges a shape, in picture pixels, to the budgets; false means do not draw it. The bounds are
// tested first, so the area and the outline cost are worked out from finite numbers only.
bool GdiPainter::Count(const QPainterPath& path, bool fill, double penWidth) {
  if (over_) return false;
  const QRectF bounds = path.controlPointRect();
  if (!FiniteAndNear(bounds)) {
    over_ = "points far outside";
    return false;
  }
  // Counted over all shapes so far. The budget is in numbers and a point has two, hence the
  // doubling.
  points_ += path.elementCount();
  if (points_ * 2 > kMaxMetafilePointNumbers) {
    over_ = "points";
    return false;
  }
  // Only what falls on the picture is charged as pixels; a shape wholly outside has no area here,
  // though its points and outline still count.
  const QRectF covered =
      bounds.adjusted(-penWidth, -penWidth, penWidth, penWidth) & QRectF(QPointF(), picture_);
  const double area = covered.width() * covered.height();
  const bool patterned =
      fill && (state_.brush.kind == GdiBrush::kHatched || state_.brush.kind == GdiBrush::kPattern);
  const double weight = (patterned ? 4 : 1) * (state_.rop2 == 13 ? 1 : 2);
  // One pass for the fill and one for the pen, dearer for patterned brushes and for raster
  // operations other than 13, a plain copy. 5000 covered pixels filled and outlined cost 10000;
  // with a hatched brush and exclusive or, 5000 * 2 * 4 * 2 = 80000.
  pixels_ += area * (fill + (penWidth > 0)) * weight;
  outlines_.Outline(path, fill, penWidth);
  if (outlines_.Broken()) over_ = "points not numbers";
  return WithinTime();
}

// Takes a shape already in picture pixels. Path calls come here directly, as AddOrDraw() would map
// them a second time.
void GdiPainter::Draw(const QPainterPath& shape, bool fill, bool stroke) {
  fill = fill && state_.brush.kind != GdiBrush::kNull;
  stroke = stroke && (state_.pen.style & 0xF) != kPenNull;
  if (over_ || (!fill && !stroke)) return;
  double width = 0;
  const QPen pen = stroke ? PicturePen(width) : QPen(Qt::NoPen);
  // Count() stands first in the condition, so the cost is charged in the counting pass and for
  // operations that change nothing.
  if (!Count(shape, fill, stroke ? width : 0) || !painter_ || state_.rop2 == kRopNop) return;
  QPainterPath path = shape;
  path.setFillRule(state_.winding ? Qt::WindingFill : Qt::OddEvenFill);
  QPainter& p = *painter_;
  // Text and blits share this painter, so transform, clip and mode are set afresh for each shape.
  p.resetTransform();
  ApplyClip(p);
  ApplyRop2(p);
  // The fill goes first, so that the outline lies on top of it.
  if (fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(PictureBrush(state_.brush));
    p.drawPath(path);
  }
  if (stroke) {
    p.setBrush(Qt::NoBrush);
    // In opaque mode the gaps between dashes show the background colour: a solid line goes down
    // first and the dashes over it.
    if (pen.style() == Qt::CustomDashLine && state_.opaque) {
      QPen gaps(pen);
      gaps.setStyle(Qt::SolidLine);
      gaps.setColor(state_.background);
      p.setPen(gaps);
      p.drawPath(path);
    }
    p.setPen(pen);
    p.drawPath(path);
  }
}

void GdiPainter::AddOrDraw(const QPainterPath& logical, bool fill, bool stroke) {
  // Mapped now, with the mapping in force at this call, so a mapping changed later in the path
  // does not move what is already in it.
  const QPainterPath picture = ToPicture().map(logical);
  // Within a path `fill` and `stroke` are not used: the call that ends the path decides them.
  if (inPath_) {
    path_.addPath(picture);
    return;
  }
  Draw(picture, fill, stroke);
}

void GdiPainter::LineTo(QPointF p) { PolylineTo(QPolygonF{p}); }

void GdiPainter::Polyline(const QPolygonF& points) {
  if (points.size() < 2) return;
  QPainterPath line;
  line.addPolygon(points);
  AddOrDraw(line, false, true);
}

// Draws from the current position and leaves it at the last point, in logical units. Outside a
// path the position becomes the first point of an ordinary polyline.
void GdiPainter::PolylineTo(const QPolygonF& points) {
  if (points.isEmpty()) return;
  if (inPath_) {
    const QTransform t = ToPicture();
    const QPointF from = t.map(state_.position);
    // A new figure starts only if the path does not already end at the current position. A move at
    // each call would break the outline into pieces, losing the joins and the single closed
    // figure.
    if (path_.elementCount() == 0 || path_.currentPosition() != from) path_.moveTo(from);
    for (const QPointF& p : points) path_.lineTo(t.map(p));
  } else {
    QPolygonF line{state_.position};
    line += points;
    Polyline(line);
  }
  state_.position = points.last();
}

void GdiPainter::PolyPolygon(const std::vector<QPolygonF>& polygons) {
  // All polygons share one path, so the fill rule works across them: in odd-even mode one inside
  // another leaves a hole. Drawn one by one, they would cover each other.
  QPainterPath path;
  for (const QPolygonF& polygon : polygons) {
    if (polygon.size() < 2) continue;
    path.addPolygon(polygon);
    path.closeSubpath();
  }
  if (!path.isEmpty()) AddOrDraw(path, true, true);
}

void GdiPainter::PolyPolyline(const std::vector<QPolygonF>& lines) {
  QPainterPath path;
  for (const QPolygonF& line : lines)
    if (line.size() >= 2) path.addPolygon(line);
  if (!path.isEmpty()) AddOrDraw(path, false, true);
}

// With `to` the curve starts at the current position, else at the first given point.
void GdiPainter::PolyBezier(const QPolygonF& points, bool to) {
  QPolygonF all;
  if (to) all << state_.position;
  all += points;
  if (all.size() < 4) return;
  QPainterPath path(all[0]);
  // Each curve takes three points beyond its start; points left over at the end are dropped. Seven
  // points make two curves, and so do eight.
  for (qsizetype i = 1; i + 2 < all.size(); i += 3) path.cubicTo(all[i], all[i + 1], all[i + 2]);
  if (to) {
    state_.position = path.currentPosition();
    if (inPath_) {
      const QTransform t = ToPicture();
      const QPointF from = t.map(all[0]);
      if (path_.elementCount() == 0 || path_.currentPosition() != from) path_.moveTo(from);
      // path_ now ends where the curve begins, so connecting continues the figure instead of
      // starting another.
      path_.connectPath(t.map(path));
      return;
    }
  }
  AddOrDraw(path, false, true);
}

void GdiPainter::Rectangle(const QRectF& r) {
  QPainterPath path;
  path.addRect(r.normalized());
  AddOrDraw(path, true, true);
}

void GdiPainter::RoundRect(const QRectF& r, double cornerWidth, double cornerHeight) {
  QPainterPath path;
  // The corner sizes are an ellipse's full width and height, while Qt wants radii: a corner of 20
  // by 10 becomes 10 and 5. The sign does not matter.
  path.addRoundedRect(r.normalized(), std::fabs(cornerWidth) / 2, std::fabs(cornerHeight) / 2);
  AddOrDraw(path, true, true);
}

void GdiPainter::Ellipse(const QRectF& r) {
  QPainterPath path;
  path.addEllipse(r.normalized());
  AddOrDraw(path, true, true);
}

QPainterPath GdiPainter::ArcPath(const QRectF& box, QPointF start, QPointF end,
                                 ArcKind kind) const {
  const QRectF r = box.normalized();
  const QPointF c = r.center();
  // The floor keeps the divisions in `angle` from being by zero when the box is flat.
  const double rx = std::max(r.width() / 2, 1e-9), ry = std::max(r.height() / 2, 1e-9);
  // The ellipse's own angle where the line from its centre to the point crosses it; Qt counts
  // anticlockwise as the screen shows it, with y growing downward.
  auto angle = [&](QPointF p) {
    return std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx) * 180 / M_PI;
  };
  const double from = angle(start);
  double sweep = angle(end) - from;
  // The sweep must run the way the state says. From 0 to 90 degrees it is 90 anticlockwise, but 90
  // - 360 = -270 clockwise. Equal start and end angles give a full turn either way.
  if (state_.clockwise) {
    if (sweep >= 0) sweep -= 360;
  } else if (sweep <= 0) {
    sweep += 360;
  }
  QPainterPath path;
  if (kind == ArcKind::kPie) {
    path.moveTo(c);
    path.arcTo(r, from, sweep);
    path.closeSubpath();
  } else {
    path.arcMoveTo(r, from);
    if (kind == ArcKind::kArcTo) {
      // The path is used once to find where the arc begins, then rebuilt from the current position
      // with a line to that point.
      const QPointF first = path.currentPosition();
      path = QPainterPath(state_.position);
      path.lineTo(first);
    }
    path.arcTo(r, from, sweep);
    if (kind == ArcKind::kChord) path.closeSubpath();
  }
  return path;
}

void GdiPainter::Arc(const QRectF& box, QPointF start, QPointF end, ArcKind kind) {
  const QPainterPath path = ArcPath(box, start, end, kind);
  const bool closed = kind == ArcKind::kPie || kind == ArcKind::kChord;
  // Must come after ArcPath(), which reads the old position as the line's start. The path is still
  // in logical units here, as the position has to be.
  if (kind == ArcKind::kArcTo) state_.position = path.currentPosition();
  AddOrDraw(path, closed, true);
}

void GdiPainter::SetPixel(QPointF at, uint32_t colour) {
  if (inPath_ || !CountPixels(1)) return;
  const QPointF p = ToPicture().map(at);
  // Checked before the conversion to int, which is undefined for values out of range.
  if (!painter_ || !FiniteAndNear(QRectF(p, p))) return;
  // floor, unlike a plain cast, sends -0.5 to -1 and so off the picture instead of onto pixel 0.
  const QPoint pixel(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
  // The pixel is written straight to the image, past QPainter, so the clip has to be tested by
  // hand.
  if (!image_->rect().contains(pixel) || (state_.clipped && !state_.clip.contains(pixel))) return;
  image_->setPixelColor(pixel, ColourRef(colour));
}

void GdiPainter::Text(QPointF at, const QString& text, const std::vector<double>& spacing,
                      int options, const QRectF& box) {
  // Text is not added to a path: within one it is neither drawn nor charged.
  if (over_ || inPath_) return;
  const QTransform t = ToPicture();
  const bool updatePosition = state_.textAlign & kTextUpdatePosition;
  const QPointF origin = updatePosition ? state_.position : at;
  const QPointF o = t.map(origin);
  characters_ += text.size();
  if (characters_ > kMaxMetafileTextChars) over_ = "text";
  const QRectF boxOnPicture = t.mapRect(box);
  // The box counts only with the opaque or clipped option, so a wild one is ignored otherwise.
  if (!FiniteAndNear(QRectF(o, o)) ||
      ((options & (kTextOpaque | kTextClipped)) && !FiniteAndNear(boxOnPicture)))
    over_ = "points far outside";
  if (over_) return;
  // The lengths of one logical unit along x and y once mapped; they hold under rotation too, where
  // m11 or m22 alone would shrink.
  const double scaleX = std::hypot(t.m11(), t.m12()), scaleY = std::hypot(t.m21(), t.m22());
  const GdiFont& font = state_.font;
  double pixels = std::fabs(font.height) * scaleY;
  if (font.height == 0) pixels = 16;
  pixels = std::clamp(pixels, 1.0, static_cast<double>(kMaxMetafileSide));
  const QRectF canvas(QPointF(), picture_);
  if (options & kTextOpaque)
    CountPixels((boxOnPicture & canvas).width() * (boxOnPicture & canvas).height());
  // Measured here: a character costs a few microseconds to lay out and about ten fills of its
  // square; one over 64 pixels, which Qt draws as a smoothed outline rather than from its
  // cache of letters, a hundred and fifty.
  const double glyph = std::min(pixels * pixels, picture_.width() * picture_.height());
  // At 16 pixels a character is charged 256 * 10 + 12500 = 15060 pixels, at 100 pixels 10000 * 150
  // + 12500 = 1512500. The square is capped at the picture's area.
  const double perGlyph = glyph * (pixels > 64 ? 150 : 10) + 12500;
  if (!CountPixels(static_cast<double>(text.size()) * perGlyph)) return;

  double advance = 0;
  for (size_t i = 0; i < spacing.size() && i < static_cast<size_t>(text.size()); ++i)
    advance += spacing[i] * scaleX;
  // Charged but not drawn: the counting pass, or a program without fonts.
  if (!painter_ || !CanDrawText()) {
    if (updatePosition) state_.position = origin + QPointF(advance / std::max(scaleX, 1e-9), 0);
    return;
  }
  QPainter& p = *painter_;
  p.resetTransform();
  ApplyClip(p);
  // Letters are laid over the picture whatever raster operation is set for shapes.
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (options & kTextOpaque) p.fillRect(boxOnPicture, state_.background);
  if (options & kTextClipped) p.setClipRect(boxOnPicture, Qt::IntersectClip);

  QFont q(font.face.isEmpty() ? QStringLiteral("Sans Serif") : font.face);
  q.setPixelSize(static_cast<int>(std::lround(pixels)));
  // Measured at the asked size, then shrunk in proportion: for 20 pixels and a line of 25, the
  // font becomes 20 * 20 / 25 = 16. Heights of zero or below are used as the letter size directly.
  if (font.height > 0) {
    // A positive height is the character cell's: the font's line, accents' room included.
    const double line = QFontMetricsF(q).height();
    if (line > 0)
      q.setPixelSize(static_cast<int>(
          std::lround(std::clamp(pixels * pixels / line, 1.0, double{kMaxMetafileSide}))));
  }
  q.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight ? font.weight : 400, 100, 900)));
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  q.setStrikeOut(font.strikeout);
  const QFontMetricsF metrics(q);
  // Without given spacing the font's own width is the advance, already in picture pixels. It is
  // measured only now, after weight and style are set, since they change it.
  if (spacing.empty()) advance = metrics.horizontalAdvance(text);
  // The escapement turns the line anticlockwise as seen; a mapping that flips the y axis
  // turns it the other way in logical units, which is how the picture still shows it.
  const double degrees = font.escapement / 10.0;
  p.translate(o);
  // The escapement is in tenths of a degree, 900 being a quarter turn. Qt turns clockwise for
  // positive angles on a y axis that points down, hence the minus.
  p.rotate(-degrees);
  double x = 0, y = 0;
  const int horizontal = state_.textAlign & kTextCentre;
  if (horizontal == kTextRight) x = -advance;
  if (horizontal == kTextCentre) x = -advance / 2;
  const int vertical = state_.textAlign & kTextBaseline;
  // Qt draws from the baseline, so text aligned at its top moves down by the ascent and text
  // aligned at its bottom up by the descent. Baseline alignment leaves y at 0.
  if (vertical == 0) y = metrics.ascent();
  if (vertical == kTextBottom) y = -metrics.descent();
  p.setFont(q);
  // In opaque mode without an opaque box, the background is painted just behind the line of text,
  // turned along with it.
  if (state_.opaque && !(options & kTextOpaque))
    p.fillRect(QRectF(x, y - metrics.ascent(), advance, metrics.height()), state_.background);
  p.setPen(state_.textColour);
  if (spacing.empty()) {
    p.drawText(QPointF(x, y), text);
  } else {
    // Characters are placed one at a time at the given distances. Those beyond the end of the list
    // add nothing and land on the same spot.
    double at = x;
    for (qsizetype i = 0; i < text.size(); ++i) {
      p.drawText(QPointF(at, y), QString(text[i]));
      at += static_cast<size_t>(i) < spacing.size() ? spacing[static_cast<size_t>(i)] * scaleX : 0;
    }
  }
  p.resetTransform();
  if (updatePosition) {
    // The position is kept in logical units, so the advance in pixels is divided by the scale
    // again.
    const double logical = advance / std::max(scaleX, 1e-9);
    state_.position = origin + QPointF(horizontal == kTextRight ? -logical : logical, 0);
  }
}

// Common start of the blits: gives the target in picture pixels, or nothing if there is nothing to
// draw. The counting pass always gets nothing, but only after the cost, four for each covered
// pixel, has been charged.
std::optional<QRectF> GdiPainter::BlitTarget(const QRectF& to) {
  if (over_ || inPath_) return std::nullopt;
  const QRectF target = ToPicture().mapRect(to);
  if (!FiniteAndNear(target)) {
    over_ = "points far outside";
    return std::nullopt;
  }
  const QRectF covered = target & QRectF(QPointF(), picture_);
  if (!CountPixels(covered.width() * covered.height() * 4) || !painter_) return std::nullopt;
  return target;
}

void GdiPainter::PatternBlit(const QRectF& r, uint32_t rop) {
  const std::optional<QRectF> landing = BlitTarget(r.normalized());
  if (!landing) return;
  const QRectF target = *landing;
  bool pattern = false;
  const unsigned table = TernaryTable(rop, pattern);
  QPainter::CompositionMode mode;
  if (!pattern || !RopMode(table, mode)) return;  // a source operation with no source
  QPainter& p = *painter_;
  p.resetTransform();
  ApplyClip(p);
  p.setCompositionMode(mode);
  p.fillRect(target, PictureBrush(state_.brush));
}

void GdiPainter::Blit(const QRectF& to, const QImage& source, const QRectF& from, uint32_t rop) {
  // Here only the checks and the charge matter; the corners are mapped again below, because a
  // normalized target no longer tells which way the bitmap faces.
  if (!BlitTarget(to)) return;
  const QTransform t = ToPicture();
  bool pattern = false;
  const unsigned table = TernaryTable(rop, pattern);
  // An operation that needs no source, such as filling with black, goes to the brush even if a
  // bitmap came with it.
  if (pattern || source.isNull()) {
    PatternBlit(to, rop);
    return;
  }
  QPainter::CompositionMode mode;
  if (!RopMode(table, mode)) return;
  QPainter& p = *painter_;
  p.resetTransform();
  ApplyClip(p);
  p.setCompositionMode(mode);
  // A negative extent mirrors the bitmap.
  const QPointF a = t.map(to.topLeft()), b = t.map(to.bottomRight());
  p.translate(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
  // For x from 10 to 4, the origin moves to 4, x is flipped and the image drawn from -6 to 0: its
  // left edge lands on 4 + 6 = 10 and its right edge on 4, so it is mirrored.
  p.scale(a.x() <= b.x() ? 1 : -1, a.y() <= b.y() ? 1 : -1);
  const double w = std::fabs(b.x() - a.x()), h = std::fabs(b.y() - a.y());
  p.drawImage(QRectF(a.x() <= b.x() ? 0 : -w, a.y() <= b.y() ? 0 : -h, w, h), source, from);
  p.resetTransform();
}

// All clip changes that make a new region pass here. The region is in picture pixels, and its
// rectangles are charged to the points budget, since a ragged region costs as much as a long
// outline.
void GdiPainter::SetClip(const QRegion& region) {
  state_.clipped = true;
  state_.clip = region;
  points_ += region.rectCount();
  if (points_ * 2 > kMaxMetafilePointNumbers) over_ = "points";
}

void GdiPainter::IntersectClip(const QRectF& r) {
  const QRectF target = ToPicture().mapRect(r.normalized());
  if (!FiniteAndNear(target)) return;
  // Rounded outward to whole pixels, so a pixel partly inside the rectangle stays drawable.
  const QRegion area(target.toAlignedRect());
  SetClip(state_.clipped ? state_.clip.intersected(area) : area);
}

void GdiPainter::ExcludeClip(const QRectF& r) {
  const QRectF target = ToPicture().mapRect(r.normalized());
  if (!FiniteAndNear(target)) return;
  // With no clip set, the whole picture is the region to cut from.
  const QRegion all(QRect(QPoint(), picture_.toSize()));
  SetClip((state_.clipped ? state_.clip : all).subtracted(QRegion(target.toAlignedRect())));
}

void GdiPainter::SelectClip(const QRegion* region, int mode) {
  if (!region) {
    // Mode 5, copy, with no region removes the clip. Other modes have nothing to combine with and
    // change nothing.
    if (mode == 5) state_.clipped = false;
    return;
  }
  const QRegion all(QRect(QPoint(), picture_.toSize()));
  // Having no clip counts as a clip of the whole picture, so the combining modes have something to
  // work on.
  const QRegion current = state_.clipped ? state_.clip : all;
  switch (mode) {
    case 1: SetClip(current.intersected(*region)); break;
    case 2: SetClip(current.united(*region)); break;
    case 3: SetClip(current.xored(*region)); break;
    case 4: SetClip(current.subtracted(*region)); break;
    default: SetClip(*region); break;
  }
}

void GdiPainter::OffsetClip(double dx, double dy) {
  if (!state_.clipped) return;
  const QTransform t = ToPicture();
  // The difference of two mapped points leaves only the shift: the origins cancel out, while scale
  // and rotation remain.
  const QPointF d = t.map(QPointF(dx, dy)) - t.map(QPointF(0, 0));
  if (FiniteAndNear(QRectF(d, d))) state_.clip.translate(d.toPoint());
}

// Borrows the state's brush and pen so that Draw() and its counting work as for other shapes, then
// puts both back. The null pen style keeps an outline away.
void GdiPainter::FillRegion(const QRegion& logical, const GdiBrush& brush) {
  const GdiBrush kept = state_.brush;
  const GdiPen pen = state_.pen;
  state_.brush = brush;
  state_.pen.style = kPenNull;
  QPainterPath path;
  for (const QRect& r : logical) path.addRect(r);
  AddOrDraw(path, true, false);
  state_.brush = kept;
  state_.pen = pen;
}

// Drops an unfinished path. From here shapes are gathered in picture coordinates until a call ends
// the path.
void GdiPainter::BeginPath() {
  path_ = QPainterPath();
  inPath_ = true;
}
void GdiPainter::CloseFigure() {
  if (inPath_) path_.closeSubpath();
}
void GdiPainter::AbortPath() {
  path_ = QPainterPath();
  inPath_ = false;
}
// Fills with the brush, fill rule and clip in force now, not those set while the path was
// gathered. The path is used up, so a second call draws nothing.
void GdiPainter::FillPath() {
  inPath_ = false;
  Draw(path_, true, false);
  path_ = QPainterPath();
}
void GdiPainter::StrokePath() {
  inPath_ = false;
  Draw(path_, false, true);
  path_ = QPainterPath();
}
void GdiPainter::StrokeAndFillPath() {
  inPath_ = false;
  Draw(path_, true, true);
  path_ = QPainterPath();
}
void GdiPainter::SelectClipPath(int mode) {
  inPath_ = false;
  // Taken out of path_ first, so the path is gone even when Count() refuses it and the clip stays
  // as it was.
  const QPainterPath path = path_;
  path_ = QPainterPath();
  if (!Count(path, true, 0)) return;
  // Qt turns a polygon into a region row by row over all of it, however far it reaches: each
  // figure is cut to the canvas first (the rows and columns just beyond it decide nothing).
  const QRectF canvas = QRectF(QPointF(), picture_).adjusted(-1, -1, 1, 1);
  QRegion region;
  for (const QPolygonF& figure : path.toSubpathPolygons()) {
    const QPolygonF inside = ClippedTo(figure, canvas);
    // Fewer than three points enclose no area, which is what remains of a figure lying off the
    // canvas.
    if (inside.size() < 3) continue;
    const QRegion piece(inside.toPolygon(), state_.winding ? Qt::WindingFill : Qt::OddEvenFill);
    // In odd-even mode, combining by exclusive or makes a figure inside another a hole; in winding
    // mode the figures are simply joined.
    region = state_.winding ? region.united(piece) : region.xored(piece);
  }
  SelectClip(&region, mode);
}

GdiBrush GdiPainter::PatternBrush(const QImage& pattern, bool monochrome) {
  GdiBrush brush;
  brush.kind = GdiBrush::kPattern;
  // While counting, the image is left out but the kind is set, so Count() still charges the dearer
  // patterned rate.
  if (Counting() || pattern.isNull()) return brush;
  const int64_t pixels = int64_t{pattern.width()} * pattern.height();
  // The sum runs over all patterns made by this painter, not just this one.
  if ((patternPixels_ += pixels) > kMaxMetafilePatternPixels) {
    // Past the budget a pattern is its first pixel's colour.
    brush.kind = GdiBrush::kSolid;
    brush.colour = pattern.pixelColor(0, 0);
    return brush;
  }
  brush.pattern = pattern.convertToFormat(QImage::Format_RGB32);
  if (monochrome) {
    // A two-colour pattern takes the text colour for its dark bits, the background's for its
    // light ones.
    for (int y = 0; y < brush.pattern.height(); ++y) {
      // The colours are those set at this moment and are baked into the image; a later change of
      // text or background colour does not reach this brush.
      QRgb* row = reinterpret_cast<QRgb*>(brush.pattern.scanLine(y));
      for (int x = 0; x < brush.pattern.width(); ++x)
        row[x] = qGray(row[x]) < 128 ? state_.textColour.rgb() : state_.background.rgb();
    }
  }
  return brush;
}

QString CodePageText(const unsigned char* text, size_t count) {
  // Windows-1252's characters 0x80-0x9F; the rest of the upper half is Latin-1.
  static constexpr std::array<char16_t, 32> kHigh = {
      0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  QString out;
  out.reserve(static_cast<qsizetype>(count));
  for (size_t i = 0; i < count; ++i) {
    const unsigned char c = text[i];
    // A zero byte ends the text even if `count` goes on.
    if (c == 0) break;
    // 0x80 becomes the euro sign, U+20AC, from the table; 0xE9 lies above it and keeps its own
    // value.
    out += QChar(c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : c);
  }
  return out;
}

QImage DibImage(const unsigned char* info, size_t infoBytes, const unsigned char* bits,
                size_t bitsBytes) {
  // Wraps a bitmap from memory as a BMP file and lets Qt decode it; a null image means it could
  // not be read. Twelve bytes is the smallest header and covers the fields read below.
  if (infoBytes < 12) return {};
  const uint32_t headerBytes = ReadU32(info);
  if (headerBytes < 12 || headerBytes > infoBytes) return {};
  size_t table = 0;
  if (headerBytes == 12) {
    const int bitCount = ReadU16(info + 10);
    // The old 12-byte header has colours of three bytes each: 8 bits a pixel mean 256 * 3 = 768
    // bytes. Above 8 bits there is no table.
    table = bitCount <= 8 ? (size_t{1} << bitCount) * 3 : 0;
  } else if (headerBytes >= 40) {
    const int bitCount = ReadU16(info + 14);
    const uint32_t compression = ReadU32(info + 16), used = ReadU32(info + 32);
    // A count of zero means the full table for the depth. With a 40-byte header and 4 bits that is
    // 16 entries of four bytes, so the pixels start at 40 + 64 = 104.
    const size_t entries = used ? used : bitCount <= 8 ? (size_t{1} << bitCount) : 0;
    // A 40-byte header is followed by separate colour masks, three or four of four bytes, for
    // these compressions; longer headers hold them inside.
    table = entries * 4 + (headerBytes == 40 && (compression == 3 || compression == 6)
                               ? (compression == 3 ? 12 : 16)
                               : 0);
  } else {
    return {};
  }
  // Held to the bytes at hand, as the table's size comes from the header's own fields.
  size_t infoPart = std::min(infoBytes, headerBytes + table);
  // Without separate pixels they follow the colour table directly.
  if (!bits) {
    bits = info + infoPart;
    bitsBytes = infoBytes - infoPart;
  }
  // The file header is 14 bytes: the letters BM, the file's size at 2 and the pixels' offset at
  // 10, both low byte first. With 104 bytes of information the offset is 118.
  QByteArray file(14, '\0');
  file[0] = 'B';
  file[1] = 'M';
  const uint32_t total = static_cast<uint32_t>(14 + infoPart + bitsBytes);
  const uint32_t offset = static_cast<uint32_t>(14 + infoPart);
  for (int i = 0; i < 4; ++i) {
    file[2 + i] = static_cast<char>(total >> (8 * i));
    file[10 + i] = static_cast<char>(offset >> (8 * i));
  }
  file.append(reinterpret_cast<const char*>(info), static_cast<qsizetype>(infoPart));
  file.append(reinterpret_cast<const char*>(bits), static_cast<qsizetype>(bitsBytes));
  QImage image;
  image.loadFromData(file, "BMP");
  return image;
}

bool DrawMetafile(QSize size, const std::function<void(GdiPainter&)>& play, Surface& out,
                  std::string* error) {
  {
    // The first play only counts, so a metafile over budget is refused before memory for the
    // picture is taken. `play` runs twice and has to issue the same calls both times.
    GdiPainter counting(nullptr, size);
    play(counting);
    if (counting.Over())
      return SetError(error,
                      std::string("the metafile is too costly to draw (") + counting.Over() + ")");
  }
  QImage image = PictureImage(size, QImage::Format_RGB32);
  if (image.isNull()) return SetError(error, "not enough memory for the metafile");
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is moved on: QPainter must not outlive the
    // image it draws to.
    GdiPainter painter(&image, size);
    play(painter);
  }
  return ImageToSurface(std::move(image), nullptr, out, error);
}

}  // namespace pimbly::picture_io
