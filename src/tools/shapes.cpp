#include "app/frm_paint.h"
#include "tools/tool.h"

namespace pimbly {

namespace {
class ShapeTool : public ToolSteps {};
}  // namespace

ToolSteps& ShapeSteps() {
  static ShapeTool steps;
  return steps;
}

}  // namespace pimbly
