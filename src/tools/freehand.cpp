// Freehand tools: pencil, airbrush, brush and eraser paint straight onto the canvas in copy
// mode while a button is held; the pointer engine's release records the undo step.
#include <exception>

#include "app/frm_paint.h"
#include "surface/numbers.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

int16_t SpraySize(const frmPaint& f) {
  return static_cast<int16_t>(4 * f.picPaint.Image.DrawWidth);
}

void StampBrush(frmPaint& f, float X, float Y) {
  const Surface& stamp = f.Picture23.Image;
  const int32_t w = stamp.Width(), h = stamp.Height();
  f.picPaint.Image.TransparentBlt(CLng(X - w / 2.0), CLng(Y - h / 2.0), w, h, stamp, 0, 0, w, h,
                                  kWhite);
}

// The eraser covers exactly its square, without an outline around it.
void EraseUnderSquare(frmPaint& f) {
  Surface& canvas = f.picPaint.Image;
  const PictureBox& square = f.Picture8;
  canvas.DrawStyle = kInvisible;
  canvas.FilledBox(square.Left, square.Top, square.Left + square.Width, square.Top + square.Height,
                   square.BackColor);
}

class PencilTool : public ToolSteps {
 public:
  void Press(frmPaint& f, int32_t, int32_t, float, float) override {
    // The first dot is always the foreground colour, whichever button pressed.
    Surface& canvas = f.picPaint.Image;
    canvas.DrawMode = kCopyPen;
    canvas.ForeColor = f.lblForeColor.BackColor;
    canvas.FilledBox(f.lngX1, f.lngY1, f.lngX1, f.lngY1, canvas.ForeColor);
  }
  void Move(frmPaint& f, int32_t Button, int32_t, float X, float Y) override {
    // Consecutive segments share their ends, so a fast stroke stays continuous.
    Surface& canvas = f.picPaint.Image;
    f.lngX2 = f.lngX1;
    f.lngY2 = f.lngY1;
    f.lngX1 = CLng(X);
    f.lngY1 = CLng(Y);
    if (Button == kRightButton) canvas.ForeColor = f.lblFillColor.BackColor;
    canvas.Line(f.lngX1, f.lngY1, f.lngX2, f.lngY2);
    canvas.ForeColor = f.lblForeColor.BackColor;
  }
};

class AirbrushTool : public ToolSteps {
 public:
  void Press(frmPaint& f, int32_t, int32_t, float X, float Y) override {
    Surface& canvas = f.picPaint.Image;
    canvas.DrawMode = kCopyPen;
    canvas.ForeColor = f.lblForeColor.BackColor;
    f.SprayPaint(CInt(X), CInt(Y), SpraySize(f));
  }
  void Move(frmPaint& f, int32_t, int32_t, float X, float Y) override {
    f.SprayPaint(CInt(X), CInt(Y), SpraySize(f));
  }
};

class BrushTool : public ToolSteps {
 public:
  void Press(frmPaint& f, int32_t, int32_t, float X, float Y) override {
    if (f.lngBrush == -1) return;
    f.picPaint.Image.DrawMode = kCopyPen;
    StampBrush(f, X, Y);
  }
  void Move(frmPaint& f, int32_t, int32_t, float X, float Y) override {
    if (f.lngBrush == -1) return;
    StampBrush(f, X, Y);
    f.platform().Refresh(f.picPaint);
  }
};

class EraserTool : public ToolSteps {
 public:
  // The square follows the pointer over the canvas, button or not.
  void Hover(frmPaint& f, int32_t, int32_t, float X, float Y) override { f.ShowEraserSquare(X, Y); }
  void Press(frmPaint& f, int32_t, int32_t, float X, float Y) override {
    // A press that arrives without a move first still erases under the pointer.
    f.ShowEraserSquare(X, Y);
    f.picPaint.Image.DrawMode = kCopyPen;
    EraseUnderSquare(f);
  }
  // Hover has just centred the square on the pointer.
  void Move(frmPaint& f, int32_t, int32_t, float, float) override { EraseUnderSquare(f); }
  // A square left behind would float over the picture under every later tool.
  void PointerLeft(frmPaint& f) override { f.Picture8.Visible = false; }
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

void frmPaint::SprayPaint(int16_t X, int16_t Y, int16_t Size) {
  Surface& canvas = picPaint.Image;
  const int32_t width = canvas.DrawWidth;
  Guarded([&] {
    canvas.DrawWidth = 1;
    rng.Seed(platform_.ClockSeed());
    const int32_t count = CLng(static_cast<int32_t>(Size) * Size * 0.25);
    const double half = Size / 2.0;
    for (int32_t i = 0; i < count; ++i) {
      const double r1 = rng.Next();
      const double r2 = rng.Next();
      canvas.PSet(CLng(X - half + Size * r1), CLng(Y - half + Size * r2), canvas.ForeColor);
    }
  });
  canvas.DrawWidth = width;
}

void frmPaint::ShowEraserSquare(float X, float Y) {
  // Picture8 lives on the canvas, so its geometry is in canvas pixels.
  const int32_t side = 3 * Slider1.Value + 10;
  Picture8.Width = Picture8.Height = side;
  Picture8.Left = CLng(X - side / 2.0);
  Picture8.Top = CLng(Y - side / 2.0);
  Picture8.Visible = true;
}

}  // namespace pimbly
