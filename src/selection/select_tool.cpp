// The select tool: a dotted band dragged over the picture.
#include <algorithm>
#include <cstdlib>

#include "app/paint_window.h"
#include "surface/numbers.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

class SelectTool : public ToolSteps {
 public:
  // A new band puts down whatever was lifted before, and is drawn one pixel wide and dotted.
  void PreparePen(PaintWindow& f) override {
    Surface& pen = f.canvas.Image;
    pen.DrawStyle = kDot;
    pen.DrawWidth = 1;
    f.CommitSelection();
  }

  void Press(PaintWindow& f, int32_t, int32_t, float, float) override {
    f.gesture.previewShown = false;
  }

  // The old rectangle is drawn again to remove it, then the new one. Before the first move
  // there is no old band, and drawing one would leave a dot behind.
  void Move(PaintWindow& f, int32_t, int32_t Shift, float X, float Y) override {
    Surface& canvas = f.canvas.Image;
    const Color back = f.canvas.BackColor;
    if (f.gesture.previewShown)
      canvas.Box(f.gesture.startX, f.gesture.startY, f.gesture.previewEndX, f.gesture.previewEndY,
                 back);
    f.ConstrainEndPoint(X, Y, Shift, false);
    canvas.Box(f.gesture.startX, f.gesture.startY, f.gesture.endX, f.gesture.endY, back);
    f.gesture.previewShown = true;
    f.gesture.previewEndX = f.gesture.endX;
    f.gesture.previewEndY = f.gesture.endY;
  }

  // The release makes the inside of the band the selection. The band goes first: the release
  // need not come where the last move drew it, and the frame is drawn afresh around what was
  // taken, so nothing of either stays behind.
  void Release(PaintWindow& f, int32_t, int32_t Shift) override {
    Surface& canvas = f.canvas.Image;
    const Color back = f.canvas.BackColor;
    if (f.gesture.previewShown)
      canvas.Box(f.gesture.startX, f.gesture.startY, f.gesture.previewEndX, f.gesture.previewEndY,
                 back);
    f.gesture.previewShown = false;
    f.ConstrainEndPoint(static_cast<float>(f.gesture.endX), static_cast<float>(f.gesture.endY),
                        Shift, false);
    const int32_t dx = std::abs(f.gesture.endX - f.gesture.startX),
                  dy = std::abs(f.gesture.endY - f.gesture.startY);
    if (dx < 2 || dy < 2) {
      // Too thin to hold a pixel inside the band: no selection.
      f.floatingSelection.Visible = false;
      f.SetSelectionCommandsEnabled(false);
      f.selectionInPlace = false;
      if (f.zoomView.Visible) f.zoomSelection.Visible = false;
    } else {
      Surface taken(dx - 1, dy - 1, f.floatingSelection.Image.BackColor);
      const int32_t left = std::min(f.gesture.startX, f.gesture.endX) + 1,
                    top = std::min(f.gesture.startY, f.gesture.endY) + 1;
      taken.PaintPicture(canvas, 0, 0, dx - 1, dy - 1, left, top, dx - 1, dy - 1);
      f.SetSelectionPicture(taken);
      f.floatingSelection.Left = left;
      f.floatingSelection.Top = top;
      f.floatingSelection.Visible = true;
      f.ToggleSelectionFrame();
      f.SetSelectionCommandsEnabled(true);
      f.selectionInPlace = true;
      if (f.zoomView.Visible) f.ShowSelectionProxy();
    }
    canvas.DrawWidth = 1;
  }

  void Finish(PaintWindow& f) override { f.CommitSelection(); }

  const char* Hint(const PaintWindow& f, const ToolRow& row) const override {
    if (f.selectionInPlace)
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
