#include "app/frm_paint.h"
#include "tools/tool.h"

namespace pimbly {

namespace {
class FillPickerTool : public ToolSteps {};
}  // namespace

ToolSteps& FillPickerSteps() {
  static FillPickerTool steps;
  return steps;
}

}  // namespace pimbly
