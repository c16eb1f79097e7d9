// Freehand tools: pencil, airbrush, brush and eraser paint straight onto the canvas in copy
// mode while a button is held; the pointer engine's release records the undo step.
#include "tools/freehand.h"

#include "surface/numbers.h"
#include "tools/tool.h"
#include "tools/tool_context.h"

namespace pimbly {

namespace {

int16_t SpraySize(ToolContext& context) {
  return static_cast<int16_t>(4 * context.Picture().DrawWidth);
}

// Dots scattered over a square of side `size` centred on (X, Y), a quarter as many as the
// square has pixels, one pixel wide whatever the pen's width.
void SprayPaint(ToolContext& context, int16_t X, int16_t Y, int16_t size) {
  Surface& canvasPixels = context.Picture();
  const int32_t width = canvasPixels.DrawWidth;
  context.Guarded([&] {
    canvasPixels.DrawWidth = 1;
    Random& random = context.Randomness();
    random.Seed(context.ClockSeed());
    const int32_t count = CLng(static_cast<int32_t>(size) * size * 0.25);
    const double half = size / 2.0;
    for (int32_t i = 0; i < count; ++i) {
      const double r1 = random.Next();
      const double r2 = random.Next();
      canvasPixels.PSet(CLng(X - half + size * r1), CLng(Y - half + size * r2),
                        canvasPixels.ForeColor);
    }
  });
  canvasPixels.DrawWidth = width;
}

void StampBrush(ToolContext& context, const Surface& stamp, float X, float Y) {
  const int32_t w = stamp.Width(), h = stamp.Height();
  context.Picture().TransparentBlt(CLng(X - w / 2.0), CLng(Y - h / 2.0), w, h, stamp, 0, 0, w, h,
                                   kWhite);
}

// The square grows with the width; it lives on the canvas, so its geometry is in canvas pixels.
void ShowEraserSquare(ToolContext& context, float X, float Y) {
  PictureBox& square = context.EraserSquare();
  const int32_t side = 3 * context.Style().width + 10;
  square.Width = square.Height = side;
  square.Left = CLng(X - side / 2.0);
  square.Top = CLng(Y - side / 2.0);
  square.Visible = true;
}

// The eraser covers exactly its square, without an outline around it.
void EraseUnderSquare(ToolContext& context) {
  Surface& canvasPixels = context.Picture();
  const PictureBox& square = context.EraserSquare();
  canvasPixels.DrawStyle = kInvisible;
  canvasPixels.FilledBox(square.Left, square.Top, square.Left + square.Width,
                         square.Top + square.Height, square.BackColor);
}

class PencilTool : public ToolSteps {
 public:
  void Press(ToolContext& context, int32_t, int32_t, float, float) override {
    Gesture& gesture = context.Pointer();
    // The first dot is always the foreground colour, whichever button pressed.
    Surface& canvasPixels = context.Picture();
    canvasPixels.DrawMode = kCopyPen;
    canvasPixels.ForeColor = context.Style().foreground;
    canvasPixels.FilledBox(gesture.startX, gesture.startY, gesture.startX, gesture.startY,
                           canvasPixels.ForeColor);
  }
  void Move(ToolContext& context, int32_t Button, int32_t, float X, float Y) override {
    Gesture& gesture = context.Pointer();
    // Consecutive segments share their ends, so a fast stroke stays continuous.
    Surface& canvasPixels = context.Picture();
    gesture.endX = gesture.startX;
    gesture.endY = gesture.startY;
    gesture.startX = CLng(X);
    gesture.startY = CLng(Y);
    if (Button == kRightButton) canvasPixels.ForeColor = context.Style().fill;
    canvasPixels.Line(gesture.startX, gesture.startY, gesture.endX, gesture.endY);
    canvasPixels.ForeColor = context.Style().foreground;
  }
};

class AirbrushTool : public ToolSteps {
 public:
  void Press(ToolContext& context, int32_t, int32_t, float X, float Y) override {
    Surface& canvasPixels = context.Picture();
    canvasPixels.DrawMode = kCopyPen;
    canvasPixels.ForeColor = context.Style().foreground;
    SprayPaint(context, CInt(X), CInt(Y), SpraySize(context));
  }
  void Move(ToolContext& context, int32_t, int32_t, float X, float Y) override {
    SprayPaint(context, CInt(X), CInt(Y), SpraySize(context));
  }
};

class BrushTool : public ToolSteps {
 public:
  void Press(ToolContext& context, int32_t, int32_t, float X, float Y) override {
    const Surface* stamp = context.BrushStamp();
    if (!stamp) return;
    context.Picture().DrawMode = kCopyPen;
    StampBrush(context, *stamp, X, Y);
  }
  void Move(ToolContext& context, int32_t, int32_t, float X, float Y) override {
    const Surface* stamp = context.BrushStamp();
    if (!stamp) return;
    StampBrush(context, *stamp, X, Y);
    context.RepaintNow();
  }
};

class EraserTool : public ToolSteps {
 public:
  // The square follows the pointer over the canvas, button or not.
  void Hover(ToolContext& context, int32_t, int32_t, float X, float Y) override {
    ShowEraserSquare(context, X, Y);
  }
  void Press(ToolContext& context, int32_t, int32_t, float X, float Y) override {
    // A press that arrives without a move first still erases under the pointer.
    ShowEraserSquare(context, X, Y);
    context.Picture().DrawMode = kCopyPen;
    EraseUnderSquare(context);
  }
  // Hover has just centred the square on the pointer.
  void Move(ToolContext& context, int32_t, int32_t, float, float) override {
    EraseUnderSquare(context);
  }
  // A square left behind would float over the picture under every later tool.
  void PointerLeft(ToolContext& context) override { context.EraserSquare().Visible = false; }
};

}  // namespace

ToolSteps& PencilSteps() {
  static PencilTool steps;
  return steps;
}

ToolSteps& AirbrushSteps() {
  static AirbrushTool steps;
  return steps;
}

ToolSteps& BrushSteps() {
  static BrushTool steps;
  return steps;
}

ToolSteps& EraserSteps() {
  static EraserTool steps;
  return steps;
}

}  // namespace pimbly
