#pragma once
// What a Windows drawing context does with the records of a metafile (pens, brushes, fonts,
// colours, raster operations, clipping, coordinate mapping, saved states), done with a
// QPainter on a QImage. The Windows and enhanced metafile players (wmf_player.cpp,
// emf_player.cpp) decode their records into these calls.
//
// A metafile is played twice: first counting (nothing drawn), so that one whose drawing costs
// more than the budgets of picture_io_internal.h is refused before a pixel is drawn, then
// drawing. The count follows what the painter really does: the pixels each fill and stroke
// covers on the canvas, the edges the rasteriser walks, the points, the characters and the
// saved states.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>
#include <QString>
#include <QTransform>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "surface/io/svg_cost.h"
#include "surface/surface.h"

namespace pimbly::picture_io {

// A colour as metafiles keep it: 0x00BBGGRR.
inline QColor ColourRef(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

struct GdiPen {
  int style = 0;           // PS_SOLID, PS_DASH, ... PS_NULL; end cap and join in the upper bits
  double width = 0;        // logical units; 0 is one pixel whatever the mapping
  bool geometric = false;  // an extended pen whose dashes grow with its width
  QColor colour = Qt::black;
};

struct GdiBrush {
  enum Kind { kSolid, kNull, kHatched, kPattern };
  Kind kind = kSolid;
  QColor colour = Qt::white;
  int hatch = 0;   // HS_HORIZONTAL ... HS_DIAGCROSS
  QImage pattern;  // kPattern: tiled from the device's origin
};

struct GdiFont {
  double height = 0;   // logical units; negative: the characters' height, positive: the cell's
  int escapement = 0;  // tenths of a degree, anticlockwise
  int weight = 400;
  bool italic = false, underline = false, strikeout = false;
  QString face;
};

// Objects of a metafile's table: what SELECTOBJECT and DELETEOBJECT number.
struct GdiObject {
  enum Kind { kNone, kPen, kBrush, kFont, kRegion, kOther };
  Kind kind = kNone;
  GdiPen pen;
  GdiBrush brush;
  GdiFont font;
  QRegion region;  // logical units (WMF regions are kept as their bounding rectangles' union)
};

class GdiPainter {
 public:
  // Draws on `image` (white already, `canvas` in size), or only counts when it is null.
  GdiPainter(QImage* image, QSize canvas);
  bool Counting() const { return image_ == nullptr; }
  ~GdiPainter();

  // How the metafile's coordinates reach the picture. A Windows metafile's window (set by
  // its records, at first the placement box) fills the picture. An enhanced metafile maps
  // logical to reference-device units as a device context does (world transform, map mode,
  // window and viewport), then `deviceToPicture`.
  void UseWindowAsPicture(const QRectF& window);
  // `pixelsPerMm`: the reference device's resolution, for the map modes in fixed units.
  void UseDeviceMapping(const QTransform& deviceToPicture, QSizeF pixelsPerMm);

  void SetMapMode(int mode);
  void SetWindowOrg(double x, double y);
  void SetWindowExt(double x, double y);
  void OffsetWindowOrg(double dx, double dy);
  void ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom);
  void SetViewportOrg(double x, double y);
  void SetViewportExt(double x, double y);
  void OffsetViewportOrg(double dx, double dy);
  void ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom);
  void SetWorldTransform(const QTransform& world);
  void ModifyWorldTransform(const QTransform& change, int mode);

  void Save();
  void Restore(int which);  // negative: that many back; positive: that saved state

  void SetPen(const GdiPen& pen) { state_.pen = pen; }
  void SetBrush(const GdiBrush& brush) { state_.brush = brush; }
  void SetFont(const GdiFont& font) { state_.font = font; }
  void SetTextColour(uint32_t c) { state_.textColour = ColourRef(c); }
  void SetBackgroundColour(uint32_t c) { state_.background = ColourRef(c); }
  void SetBackgroundMode(int mode) { state_.opaque = mode == 2; }
  void SetRop2(int rop) {
    if (rop >= 1 && rop <= 16) state_.rop2 = rop;
  }
  void SetPolyFillMode(int mode) { state_.winding = mode == 2; }
  void SetTextAlign(int align) { state_.textAlign = align; }
  void SetArcClockwise(bool clockwise) { state_.clockwise = clockwise; }

  void MoveTo(QPointF p) { state_.position = p; }
  QPointF Position() const { return state_.position; }
  void LineTo(QPointF p);
  void Polyline(const QPolygonF& points);
  void PolylineTo(const QPolygonF& points);
  void Polygon(const QPolygonF& points) { PolyPolygon({points}); }
  void PolyPolygon(const std::vector<QPolygonF>& polygons);
  void PolyPolyline(const std::vector<QPolygonF>& lines);
  // Cubic curves: the start, then three points a curve; `to` starts at the current position.
  void PolyBezier(const QPolygonF& points, bool to);
  void Rectangle(const QRectF& r);
  void RoundRect(const QRectF& r, double cornerWidth, double cornerHeight);
  void Ellipse(const QRectF& r);
  enum class ArcKind { kArc, kArcTo, kPie, kChord };
  void Arc(const QRectF& box, QPointF start, QPointF end, ArcKind kind);
  void SetPixel(QPointF p, uint32_t colour);

  // A brush of `pattern` (null while counting); a `monochrome` one in the text and background
  // colours of now. Patterns are held until their object is deleted, so past a budget of
  // pixels a pattern becomes a colour.
  GdiBrush PatternBrush(const QImage& pattern, bool monochrome);

  // Text at `at` (or the current position, by the alignment), each character's advance in
  // `spacing` when given, an opaque or clipping `box` by the options (ETO_OPAQUE, ETO_CLIPPED).
  void Text(QPointF at, const QString& text, const std::vector<double>& spacing, int options,
            const QRectF& box);

  // A rectangle filled by the brush under a ternary raster operation.
  void PatternBlit(const QRectF& r, uint32_t rop);
  // `source` (its part `from`) stretched over `to` under a ternary raster operation.
  void Blit(const QRectF& to, const QImage& source, const QRectF& from, uint32_t rop);

  void IntersectClip(const QRectF& r);
  void ExcludeClip(const QRectF& r);
  // RGN_AND 1, RGN_OR 2, RGN_XOR 3, RGN_DIFF 4, RGN_COPY 5; a null region with COPY: none.
  void SelectClip(const QRegion* deviceRegion, int mode);
  void OffsetClip(double dx, double dy);
  // A region in logical units, filled by the brush or framed.
  void FillRegion(const QRegion& logical, const GdiBrush& brush);

  // Paths: between BeginPath and EndPath the drawing calls add to the path instead of drawing.
  void BeginPath();
  void EndPath() { inPath_ = false; }
  void CloseFigure();
  void AbortPath();
  void FillPath();
  void StrokePath();
  void StrokeAndFillPath();
  void SelectClipPath(int mode);

  // The logical coordinates to picture pixels, as things stand.
  QTransform ToPicture() const;
  // Text needs Qt's font database, which aborts a process without a QGuiApplication.
  static bool CanDrawText();

  // What the drawing was refused for, or null while within the budgets.
  const char* Over() const { return over_; }

 private:
  struct State {
    GdiPen pen;
    GdiBrush brush;
    GdiFont font;
    QColor textColour = Qt::black, background = Qt::white;
    bool opaque = true, winding = false, clockwise = false;
    int rop2 = 13, textAlign = 0, mapMode = 1;
    QPointF position;
    QPointF windowOrg, windowExt{1, 1}, viewportOrg, viewportExt{1, 1};
    QTransform world;
    bool clipped = false;
    QRegion clip;  // picture pixels
  };

  // Everything drawn ends here: a path in picture pixels, filled by the brush and stroked by
  // the pen as asked, under the raster operation.
  void Draw(const QPainterPath& path, bool fill, bool stroke);
  bool Count(const QPainterPath& path, bool fill, double penWidth);
  bool CountPixels(double pixels);  // in plain fills' pixels
  // Where a block transfer to `to` (logical units) lands on the picture, its pixels counted;
  // nothing when it is to draw nothing (over the budget, in a path, off the picture).
  std::optional<QRectF> BlitTarget(const QRectF& to);
  bool WithinTime();
  QPen PicturePen(double& width) const;
  QBrush PictureBrush(const GdiBrush& brush) const;
  void ApplyRop2(QPainter& p) const;
  void ApplyClip(QPainter& p) const;
  QTransform Page() const;
  QPainterPath ArcPath(const QRectF& box, QPointF start, QPointF end, ArcKind kind) const;
  void AddOrDraw(const QPainterPath& logical, bool fill, bool stroke);
  void SetClip(const QRegion& region);
  double PenScale() const;

  QImage* image_;
  std::unique_ptr<QPainter> painter_;
  State state_;
  std::vector<State> saved_;
  bool windowIsPicture_ = false;
  QSizeF picture_;
  QTransform deviceToPicture_;
  QSizeF pixelsPerMm_{96 / 25.4, 96 / 25.4};
  bool inPath_ = false;
  QPainterPath path_;  // picture pixels
  SvgDrawCost outlines_;
  int64_t patternPixels_ = 0;
  double pixels_ = 0;  // covered, weighted by what filling them costs
  int64_t points_ = 0, characters_ = 0;
  const char* over_ = nullptr;
};

// Draws a metafile of `size` pixels through `play` (which sets the painter's mapping and plays
// the records) twice: first counting what the painter would do, so that a file over the
// budget is refused before anything is drawn, then onto a white picture that becomes `out`.
bool DrawMetafile(QSize size, const std::function<void(GdiPainter&)>& play, Surface& out,
                  std::string* error);

// Characters of the Windows code page (1252) for a metafile's 8-bit text.
QString CodePageText(const unsigned char* text, size_t count);

// A device-independent bitmap of a metafile record as an image: its header with the colour
// table, then its pixels (`bits` null: right after the table). Null when it does not decode.
QImage DibImage(const unsigned char* info, size_t infoBytes, const unsigned char* bits,
                size_t bitsBytes);

}  // namespace pimbly::picture_io
