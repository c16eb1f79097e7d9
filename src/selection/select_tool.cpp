// The select tool: a dotted band dragged over the picture.
#include <algorithm>
#include <cstdlib>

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

  // The release makes the inside of the band the selection. The band goes first: the release
  // need not come where the last move drew it, and the frame is drawn afresh around what was
  // taken, so nothing of either stays behind.
  void Release(frmPaint& f, int32_t, int32_t Shift) override {
    Surface& canvas = f.picPaint.Image;
    const Color back = f.picPaint.BackColor;
    if (f.blnPreviewShown) canvas.Box(f.lngX1, f.lngY1, f.lngPreviewX2, f.lngPreviewY2, back);
    f.blnPreviewShown = false;
    f.ConstrainEndPoint(static_cast<float>(f.lngX2), static_cast<float>(f.lngY2), Shift, false);
    const int32_t dx = std::abs(f.lngX2 - f.lngX1), dy = std::abs(f.lngY2 - f.lngY1);
    if (dx < 2 || dy < 2) {
      // Too thin to hold a pixel inside the band: no selection.
      f.picSelect.Visible = false;
      f.SetSelectionCommandsEnabled(false);
      f.blnSelectionInPlace = false;
      if (f.ZoomPic.Visible) f.Picture33.Visible = false;
    } else {
      Surface taken(dx - 1, dy - 1, f.picSelect.Image.BackColor);
      const int32_t left = std::min(f.lngX1, f.lngX2) + 1, top = std::min(f.lngY1, f.lngY2) + 1;
      taken.PaintPicture(canvas, 0, 0, dx - 1, dy - 1, left, top, dx - 1, dy - 1);
      f.SetSelectionPicture(taken);
      f.picSelect.Left = left;
      f.picSelect.Top = top;
      f.picSelect.Visible = true;
      f.ToggleSelectionFrame();
      f.SetSelectionCommandsEnabled(true);
      f.blnSelectionInPlace = true;
      if (f.ZoomPic.Visible) f.ShowSelectionProxy();
    }
    canvas.DrawWidth = 1;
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
