// The magnifier: a click zooms the picture in one level, a click with any modifier out; the
// window shows the magnified view.
#include "tools/magnifier.h"

#include "tools/tool.h"
#include "tools/tool_context.h"

namespace pimbly {

namespace {

class MagnifierTool : public ToolSteps {
 public:
  void Release(ToolContext& context, int32_t, int32_t Shift) override {
    if (Shift != 0)
      context.ZoomOut();
    else
      context.ZoomIn();
  }
};

}  // namespace

ToolSteps& MagnifierSteps() {
  static MagnifierTool steps;
  return steps;
}

}  // namespace pimbly
