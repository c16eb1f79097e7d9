// The select tool and the floating selection.
#include "app/frm_paint.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

// The pointer engine draws the dotted band while the button is held; the release takes the
// band off the picture again, so choosing a part of the picture never marks it.
class SelectionTool : public ToolSteps {
 public:
  void Press(frmPaint& f, int32_t, int32_t, float, float) override { f.blnPreviewShown = false; }
  void Release(frmPaint& f, int32_t, int32_t) override {
    if (!f.blnPreviewShown) return;
    f.picPaint.Image.Box(f.lngX1, f.lngY1, f.lngPreviewX2, f.lngPreviewY2, f.picPaint.BackColor);
    f.blnPreviewShown = false;
  }
};

}  // namespace

ToolSteps& SelectionSteps() {
  static SelectionTool steps;
  return steps;
}

void frmPaint::CommitSelection() {}

}  // namespace pimbly
