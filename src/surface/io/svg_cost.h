#pragma once
// What Qt's rasteriser will spend on the outlines of a converted metafile, counted while the
// SVG is read, so that a picture too costly to draw is refused before it is drawn.
//
// Qt's anti-aliasing rasteriser walks every row of an edge that reaches the canvas's rows, the
// rows far outside included, and walks them again for each band it splits the canvas into when
// many edges share a row; a filled outline whose edges cross each other pays for each crossing
// row by row. So a 700-byte metafile whose one path zigzags a hundred times between the canvas
// and points 30,000 pixels away takes seconds, and so does a filled polygon of a thousand
// random points inside the canvas. The count here follows those three costs, in estimated
// nanoseconds.
#include <QPainterPath>
#include <QStringView>
#include <QXmlStreamAttributes>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pimbly::picture_io {

class SvgDrawCost {
 public:
  // The canvas the SVG is drawn onto, in pixels.
  SvgDrawCost(int canvasWidth, int canvasHeight);

  // Each element kept for drawing, in document order; Leave when it ends.
  void Enter(QStringView name, const QXmlStreamAttributes& attributes);
  void Leave();

  // A shape drawn straight onto the canvas by the metafile painter (gdi_painter.h), its points
  // already in canvas pixels: filled, and stroked by a pen `penWidth` pixels wide (0: not).
  void Outline(const QPainterPath& path, bool filled, double penWidth);

  double Spent() const { return spent_; }
  // A number in the outlines that is not a number (NaN, infinity).
  bool Broken() const { return broken_; }

  struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  };

 private:
  void Edge(double x0, double y0, double x1, double y1);
  void Walk(QStringView name, const QXmlStreamAttributes& attributes, const Affine& m);
  void PathData(QStringView d, const Affine& m, bool closeAll);
  void EndShape(bool filled, bool stroked);

  int width_, height_;
  std::vector<Affine> stack_;         // the transform in force at each open element
  std::vector<double> spentAtEnter_;  // to know what an element with an id cost
  std::vector<std::string> ids_;      // parallel to stack_: the element's id, or empty
  std::unordered_map<std::string, double> costOfId_;
  double spent_ = 0;
  bool broken_ = false;

  // The shape being counted: its edges that reach the canvas rows.
  bool thinPen_ = false;
  double margin_ = 1;  // rows an edge reaches beyond its ends (half the pen, at least one)
  // Their length in pixels (along x plus along y) within the canvas rows and beyond them.
  double inside_ = 0, outside_ = 0;
  int64_t edges_ = 0;
  std::vector<int32_t> rowDelta_;  // edges starting minus ending at each row
  int rowLow_, rowHigh_ = -1;      // the rows rowDelta_ holds anything for
};

}  // namespace pimbly::picture_io
