// Line, arrow, rectangle, rounded rectangle and ellipse: dragged from one end or corner to the
// other with an exclusive-or preview, drawn in true colours on release. The five differ only
// in the figure they draw between the press point and the moving end.
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/translate.h"
#include "surface/numbers.h"
#include "surface/xor_preview.h"
#include "tools/pointer_engine.h"
#include "tools/shapes.h"
#include "tools/tool.h"
#include "tools/tool_context.h"

namespace pimbly {

namespace {

constexpr int32_t kCornerSize = 10;

// The ellipse inscribed in the rectangle of the two points, as centre, longer semi-axis and
// aspect. They reach the canvas in single precision, so an ellipse keeps the pixels it has
// always had.
void DrawEllipse(ToolContext& context, int32_t x2, int32_t y2) {
  Gesture& gesture = context.Pointer();
  Surface& canvasPixels = context.Picture();
  const int32_t x1 = gesture.startX, y1 = gesture.startY;
  const auto cx = static_cast<float>((static_cast<double>(x1) + x2) / 2);
  const auto cy = static_cast<float>((static_cast<double>(y1) + y2) / 2);
  const double dx = std::fabs(static_cast<double>(x2) - x1);
  const double dy = std::fabs(static_cast<double>(y2) - y1);
  const auto radius = static_cast<float>(dy < dx ? dx / 2 : dy / 2);
  const auto aspect = static_cast<float>(
      std::fabs((static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1)));
  canvasPixels.Circle(cx, cy, radius, canvasPixels.ForeColor, aspect);
}

// Barb ends are 16-bit numbers; a point beyond them is a failure, not a wrapped coordinate.
int16_t ToBarbCoordinate(double v) {
  const int64_t r = RoundEven(v);
  if (r < INT16_MIN || r > INT16_MAX) throw std::overflow_error(TR_NOOP("Messages", "Overflow"));
  return static_cast<int16_t>(r);
}

void DrawLine(ToolContext& context, int32_t x2, int32_t y2) {
  Gesture& gesture = context.Pointer();
  context.Picture().Line(gesture.startX, gesture.startY, x2, y2);
}
void DrawArrowFigure(ToolContext& context, int32_t x2, int32_t y2) {
  Gesture& gesture = context.Pointer();
  DrawArrow(context, gesture.startX, gesture.startY, x2, y2);
}
void DrawRectangle(ToolContext& context, int32_t x2, int32_t y2) {
  Gesture& gesture = context.Pointer();
  Surface& canvasPixels = context.Picture();
  canvasPixels.Box(gesture.startX, gesture.startY, x2, y2, canvasPixels.ForeColor);
}
void DrawRounded(ToolContext& context, int32_t x2, int32_t y2) {
  Gesture& gesture = context.Pointer();
  context.Picture().RoundRect(gesture.startX, gesture.startY, x2, y2, kCornerSize, kCornerSize);
}

// What tells the five shape tools apart.
struct ShapeKind {
  // The figure from the press point to (x2, y2) with the canvas pen as it stands.
  void (*draw)(ToolContext&, int32_t x2, int32_t y2);
  bool line;            // drawn in the foreground colour, and Ctrl makes it level or upright
  bool clickIsNoShape;  // a release on its own start draws nothing
  bool needsWidth;      // nothing to draw while the end is level with the start horizontally
};

class ShapeTool : public ToolSteps {
 public:
  explicit ShapeTool(ShapeKind kind) : kind_(kind) {}

  // The engine has prepared the exclusive-or pen; nothing is on the canvas yet.
  void Press(ToolContext& context, int32_t, int32_t, float, float) override {
    context.Pointer().previewShown = false;
    preview_.Forget();
  }

  void Move(ToolContext& context, int32_t, int32_t Shift, float X, float Y) override {
    Gesture& gesture = context.Pointer();
    Surface& canvasPixels = context.Picture();
    TakeOverPreview(context);
    gesture.previewShown = false;
    ConstrainEndPoint(context, X, Y, Shift, kind_.line);
    if (!HasFigure(context)) {
      preview_.Erase(canvasPixels);
      return;
    }
    // Only the pixels where the old preview and the new one differ change.
    preview_.Step(canvasPixels, [&] { kind_.draw(context, gesture.endX, gesture.endY); });
    gesture.previewShown = true;
    gesture.previewEndX = gesture.endX;
    gesture.previewEndY = gesture.endY;
    shown_ = Look(context);
  }

  void Release(ToolContext& context, int32_t, int32_t Shift) override {
    Gesture& gesture = context.Pointer();
    Surface& canvasPixels = context.Picture();
    // The last preview goes first: the release need not come where the last move did, nor
    // with the same keys held, and the final figure must not leave any of it behind.
    TakeOverPreview(context);
    preview_.Erase(canvasPixels);
    gesture.previewShown = false;
    canvasPixels.DrawMode = kCopyPen;
    const Color back = context.Paper();
    if (kind_.line) {
      canvasPixels.ForeColor = context.Style().foreground;
    } else {
      // The press XORed the true colours with the background; XORing again gives them back.
      canvasPixels.ForeColor ^= back;
      canvasPixels.FillColor ^= back;
    }
    ConstrainEndPoint(context, static_cast<float>(gesture.endX), static_cast<float>(gesture.endY),
                      Shift, kind_.line);
    if (kind_.clickIsNoShape && gesture.endX == gesture.startX && gesture.endY == gesture.startY)
      return;
    if (!HasFigure(context)) return;
    kind_.draw(context, gesture.endX, gesture.endY);
    if (kind_.line) canvasPixels.ForeColor = context.Style().foreground;
  }

 private:
  // What the shown preview was drawn from: the same figure, pen and picture draw the same
  // pixels, so its record can stand in for drawing it again.
  struct PreviewLook {
    const Surface* canvasPixels = nullptr;
    int32_t width = 0, height = 0;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t drawWidth = 0, drawStyle = 0, fillStyle = 0, drawMode = 0;
    Color fore = 0, fill = 0;
    bool operator==(const PreviewLook&) const = default;
  };
  static PreviewLook Look(ToolContext& context) {
    Gesture& gesture = context.Pointer();
    const Surface& c = context.Picture();
    return {&c,
            c.Width(),
            c.Height(),
            gesture.startX,
            gesture.startY,
            gesture.previewEndX,
            gesture.previewEndY,
            c.DrawWidth,
            c.DrawStyle,
            c.FillStyle,
            c.DrawMode,
            c.ForeColor,
            c.FillColor};
  }

  bool HasFigure(ToolContext& context) const {
    Gesture& gesture = context.Pointer();
    return !kind_.needsWidth || gesture.endX != gesture.startX;
  }

  // Leaves preview_ holding exactly what is on the canvas. A preview the record does not
  // match (the pen or the picture changed under it) is erased the old way, by drawing it
  // again with the exclusive-or pen.
  void TakeOverPreview(ToolContext& context) {
    Gesture& gesture = context.Pointer();
    if (!gesture.previewShown) {
      preview_.Forget();
      return;
    }
    if (preview_.ShownOn() != &context.Picture() || !(Look(context) == shown_)) {
      preview_.Forget();
      kind_.draw(context, gesture.previewEndX, gesture.previewEndY);
    }
  }

  ShapeKind kind_;
  XorPreview preview_;
  PreviewLook shown_;
};

}  // namespace

void DrawArrow(ToolContext& context, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  context.Guarded([&] {
    Surface& canvasPixels = context.Picture();
    canvasPixels.Line(X1, Y1, X2, Y2);
    const float A = X2 == X1 ? 90.0f
                             : static_cast<float>(std::atan((static_cast<double>(Y2) - Y1) /
                                                            (static_cast<double>(X2) - X1)) *
                                                  180 / kPi);
    // atan only covers half the turn: D points the head along the shaft's real direction.
    int32_t D = 0;
    if (X1 < X2)
      D = 1;
    else if (X1 > X2)
      D = -1;
    else if (Y1 < Y2)
      D = 1;
    else if (Y1 > Y2)
      D = -1;
    const float aPlus = A + 45.0f, aMinus = 45.0f - A;
    const double G = aPlus * kPi / 180;
    const int16_t gx = ToBarbCoordinate(X2 - std::cos(G) * 10 * D);
    const int16_t gy = ToBarbCoordinate(Y2 - D * std::sin(G) * 10);
    const double H = aMinus * kPi / 180;
    const int16_t hx = ToBarbCoordinate(X2 - D * std::cos(H) * 10);
    const int16_t hy = ToBarbCoordinate(D * std::sin(H) * 10 + Y2);
    canvasPixels.Line(X2, Y2, gx, gy);
    canvasPixels.Line(X2, Y2, hx, hy);
  });
}

ToolSteps& LineSteps() {
  static ShapeTool steps({DrawLine, true, false, false});
  return steps;
}

ToolSteps& ArrowSteps() {
  static ShapeTool steps({DrawArrowFigure, true, false, false});
  return steps;
}

ToolSteps& RectangleSteps() {
  static ShapeTool steps({DrawRectangle, false, true, false});
  return steps;
}

ToolSteps& RoundedRectSteps() {
  static ShapeTool steps({DrawRounded, false, false, false});
  return steps;
}

ToolSteps& EllipseSteps() {
  static ShapeTool steps({DrawEllipse, false, false, true});
  return steps;
}

}  // namespace pimbly
