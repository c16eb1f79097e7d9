// The text tool: a one-line box on the canvas whose text is printed into the picture.
#include "app/frm_paint.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

class TextTool : public ToolSteps {
 public:
  // The second hint belongs to the open text box, not to a drag.
  bool Busy(const frmPaint& f) const override { return f.txtText.Visible; }
};

}  // namespace

ToolSteps& TextSteps() {
  static TextTool steps;
  return steps;
}

}  // namespace pimbly
