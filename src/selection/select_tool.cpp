// The select tool: a dotted band dragged over the picture.
#include "app/frm_paint.h"
#include "surface/numbers.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

class SelectTool : public ToolSteps {
 public:
  // A new band puts down whatever was lifted before, and is drawn one pixel wide and dotted.
  void PreparePen(frmPaint& f) override {
    Surface& pen = f.picPaint.Image;
    pen.DrawStyle = kDot;
    pen.DrawWidth = 1;
    f.CommitSelection();
  }

  void Press(frmPaint& f, int32_t, int32_t, float, float) override { f.blnPreviewShown = false; }

  // The old rectangle is drawn again to remove it, then the new one. Before the first move
  // there is no old band, and drawing one would leave a dot behind.
  void Move(frmPaint& f, int32_t, int32_t Shift, float X, float Y) override {
    Surface& canvas = f.picPaint.Image;
    const Color back = f.picPaint.BackColor;
    if (f.blnPreviewShown) canvas.Box(f.lngX1, f.lngY1, f.lngPreviewX2, f.lngPreviewY2, back);
    f.ConstrainEndPoint(X, Y, Shift, false);
    canvas.Box(f.lngX1, f.lngY1, f.lngX2, f.lngY2, back);
    f.blnPreviewShown = true;
    f.lngPreviewX2 = f.lngX2;
    f.lngPreviewY2 = f.lngY2;
  }

  // The release takes the band off the picture again, so choosing a part of the picture
  // never marks it.
  void Release(frmPaint& f, int32_t, int32_t) override {
    if (!f.blnPreviewShown) return;
    f.picPaint.Image.Box(f.lngX1, f.lngY1, f.lngPreviewX2, f.lngPreviewY2, f.picPaint.BackColor);
    f.blnPreviewShown = false;
  }

  void Finish(frmPaint& f) override { f.CommitSelection(); }

  const char* Hint(const frmPaint& f, const ToolRow& row) const override {
    if (f.blnSelectionInPlace)
      return "Press and hold down CTRL before moving the selection to copy it";
    return ToolSteps::Hint(f, row);
  }
};

}  // namespace

ToolSteps& SelectSteps() {
  static SelectTool steps;
  return steps;
}

}  // namespace pimbly
