#include "tools/tool.h"

namespace pimbly {

ToolSteps* ToolStepsFor(int32_t tool) {
  switch (tool) {
    case 0:
      return &SelectionSteps();
    case 2: case 3: case 8: case 11:
      return &FreehandSteps();
    case 4: case 5: case 6: case 13: case 14:
      return &ShapeSteps();
    case 15: case 16:
      return &PolygonCurveSteps();
    case 1: case 10:
      return &FillPickerSteps();
    default:
      return nullptr;
  }
}

}  // namespace pimbly
