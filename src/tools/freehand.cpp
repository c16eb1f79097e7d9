#include "app/frm_paint.h"
#include "tools/tool.h"

namespace pimbly {

namespace {
class FreehandTool : public ToolSteps {};
}  // namespace

ToolSteps& FreehandSteps() {
  static FreehandTool steps;
  return steps;
}

}  // namespace pimbly
