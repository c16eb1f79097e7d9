// Freehand tools: pencil, airbrush, brush and eraser paint straight onto the canvas in copy
// mode while a button is held; the pointer engine's release records the undo step.
#include <exception>

#include "app/paint_window.h"
#include "surface/numbers.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

int16_t SpraySize(const PaintWindow& f) {
  return static_cast<int16_t>(4 * f.canvas.Image.DrawWidth);
}

void StampBrush(PaintWindow& f, float X, float Y) {
  const Surface& stamp = f.brushStamp.Image;
  const int32_t w = stamp.Width(), h = stamp.Height();
  f.canvas.Image.TransparentBlt(CLng(X - w / 2.0), CLng(Y - h / 2.0), w, h, stamp, 0, 0, w, h,
                                kWhite);
}

// The eraser covers exactly its square, without an outline around it.
void EraseUnderSquare(PaintWindow& f) {
  Surface& canvasPixels = f.canvas.Image;
  const PictureBox& square = f.eraserSquare;
  canvasPixels.DrawStyle = kInvisible;
  canvasPixels.FilledBox(square.Left, square.Top, square.Left + square.Width,
                         square.Top + square.Height, square.BackColor);
}

class PencilTool : public ToolSteps {
 public:
  void Press(PaintWindow& f, int32_t, int32_t, float, float) override {
    // The first dot is always the foreground colour, whichever button pressed.
    Surface& canvasPixels = f.canvas.Image;
    canvasPixels.DrawMode = kCopyPen;
    canvasPixels.ForeColor = f.style.foreground;
    canvasPixels.FilledBox(f.gesture.startX, f.gesture.startY, f.gesture.startX, f.gesture.startY,
                           canvasPixels.ForeColor);
  }
  void Move(PaintWindow& f, int32_t Button, int32_t, float X, float Y) override {
    // Consecutive segments share their ends, so a fast stroke stays continuous.
    Surface& canvasPixels = f.canvas.Image;
    f.gesture.endX = f.gesture.startX;
    f.gesture.endY = f.gesture.startY;
    f.gesture.startX = CLng(X);
    f.gesture.startY = CLng(Y);
    if (Button == kRightButton) canvasPixels.ForeColor = f.style.fill;
    canvasPixels.Line(f.gesture.startX, f.gesture.startY, f.gesture.endX, f.gesture.endY);
    canvasPixels.ForeColor = f.style.foreground;
  }
};

class AirbrushTool : public ToolSteps {
 public:
  void Press(PaintWindow& f, int32_t, int32_t, float X, float Y) override {
    Surface& canvasPixels = f.canvas.Image;
    canvasPixels.DrawMode = kCopyPen;
    canvasPixels.ForeColor = f.style.foreground;
    f.SprayPaint(CInt(X), CInt(Y), SpraySize(f));
  }
  void Move(PaintWindow& f, int32_t, int32_t, float X, float Y) override {
    f.SprayPaint(CInt(X), CInt(Y), SpraySize(f));
  }
};

class BrushTool : public ToolSteps {
 public:
  void Press(PaintWindow& f, int32_t, int32_t, float X, float Y) override {
    if (f.brushIndex == -1) return;
    f.canvas.Image.DrawMode = kCopyPen;
    StampBrush(f, X, Y);
  }
  void Move(PaintWindow& f, int32_t, int32_t, float X, float Y) override {
    if (f.brushIndex == -1) return;
    StampBrush(f, X, Y);
    f.platform().Refresh(f.canvas);
  }
};

class EraserTool : public ToolSteps {
 public:
  // The square follows the pointer over the canvas, button or not.
  void Hover(PaintWindow& f, int32_t, int32_t, float X, float Y) override {
    f.ShowEraserSquare(X, Y);
  }
  void Press(PaintWindow& f, int32_t, int32_t, float X, float Y) override {
    // A press that arrives without a move first still erases under the pointer.
    f.ShowEraserSquare(X, Y);
    f.canvas.Image.DrawMode = kCopyPen;
    EraseUnderSquare(f);
  }
  // Hover has just centred the square on the pointer.
  void Move(PaintWindow& f, int32_t, int32_t, float, float) override { EraseUnderSquare(f); }
  // A square left behind would float over the picture under every later tool.
  void PointerLeft(PaintWindow& f) override { f.eraserSquare.Visible = false; }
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

void PaintWindow::SprayPaint(int16_t X, int16_t Y, int16_t Size) {
  Surface& canvasPixels = canvas.Image;
  const int32_t width = canvasPixels.DrawWidth;
  Guarded([&] {
    canvasPixels.DrawWidth = 1;
    rng.Seed(platform_.ClockSeed());
    const int32_t count = CLng(static_cast<int32_t>(Size) * Size * 0.25);
    const double half = Size / 2.0;
    for (int32_t i = 0; i < count; ++i) {
      const double r1 = rng.Next();
      const double r2 = rng.Next();
      canvasPixels.PSet(CLng(X - half + Size * r1), CLng(Y - half + Size * r2),
                        canvasPixels.ForeColor);
    }
  });
  canvasPixels.DrawWidth = width;
}

void PaintWindow::ShowEraserSquare(float X, float Y) {
  // eraserSquare lives on the canvas, so its geometry is in canvas pixels.
  const int32_t side = 3 * style.width + 10;
  eraserSquare.Width = eraserSquare.Height = side;
  eraserSquare.Left = CLng(X - side / 2.0);
  eraserSquare.Top = CLng(Y - side / 2.0);
  eraserSquare.Visible = true;
}

}  // namespace pimbly
