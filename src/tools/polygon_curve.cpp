#include "app/frm_paint.h"
#include "tools/tool.h"

namespace pimbly {

namespace {
class PolygonCurveTool : public ToolSteps {};
}  // namespace

ToolSteps& PolygonCurveSteps() {
  static PolygonCurveTool steps;
  return steps;
}

}  // namespace pimbly
