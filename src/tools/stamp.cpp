// The stamp tool: the chosen sticker's shadow follows the pointer over the canvas.
#include "app/frm_paint.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

class StampTool : public ToolSteps {
 public:
  void PointerLeft(frmPaint& f) override { f.Picture1.Visible = false; }
};

}  // namespace

ToolSteps& StampSteps() {
  static StampTool steps;
  return steps;
}

}  // namespace pimbly
