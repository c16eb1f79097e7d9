// Fill and colour picker: one-click tools that act at the press point and ignore moves.
#include "app/frm_paint.h"
#include "surface/numbers.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

enum : int32_t { kPicker = 1, kFill = 10 };

// The connected area of the pressed pixel's colour takes the fill: the foreground colour with
// the left button, the fill colour with the right, in the current fill style either way.
void FloodAt(frmPaint& f, int32_t Button, float X, float Y) {
  Surface& canvas = f.picPaint.Image;
  canvas.DrawMode = kCopyPen;
  canvas.FillColor = f.lblForeColor.BackColor;
  canvas.FillStyle = f.intFillStyle;
  if (Button == kRightButton) canvas.FillColor = f.lblFillColor.BackColor;
  const int32_t x = CLng(X), y = CLng(Y);
  canvas.ExtFloodFill(x, y, canvas.Point(x, y));
}

// Only the label's colour changes: the pen, the samples and the brush stay as they are.
void PickAt(frmPaint& f, int32_t Button, float X, float Y) {
  const Color colour = f.picPaint.Image.Point(CLng(X), CLng(Y));
  if (colour == kInvalidColor) return;  // a position rounded off the canvas's edge
  if (Button == kLeftButton) f.lblForeColor.BackColor = colour;
  else if (Button == kRightButton) f.lblFillColor.BackColor = colour;
}

class FillPickerTool : public ToolSteps {
 public:
  void Press(frmPaint& f, int32_t Button, int32_t, float X, float Y) override {
    if (Button != kLeftButton && Button != kRightButton) return;
    if (f.intTool == kFill) FloodAt(f, Button, X, Y);
    else if (f.intTool == kPicker) PickAt(f, Button, X, Y);
  }
};

}  // namespace

ToolSteps& FillPickerSteps() {
  static FillPickerTool steps;
  return steps;
}

}  // namespace pimbly
