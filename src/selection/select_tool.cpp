// The select tool: a dotted band dragged over the picture.
#include "selection/select_tool.h"

#include <algorithm>
#include <cstdlib>

#include "platform/translate.h"
#include "surface/numbers.h"
#include "tools/pointer_engine.h"
#include "tools/tool.h"
#include "tools/tool_context.h"

namespace pimbly {

namespace {

class SelectTool : public ToolSteps {
 public:
  // A new band puts down whatever was lifted before, and is drawn one pixel wide and dotted.
  void PreparePen(ToolContext& context) override {
    Surface& pen = context.Picture();
    pen.DrawStyle = kDot;
    pen.DrawWidth = 1;
    context.CommitSelection();
  }

  void Press(ToolContext& context, int32_t, int32_t, float, float) override {
    context.Pointer().previewShown = false;
  }

  // The old rectangle is drawn again to remove it, then the new one. Before the first move
  // there is no old band, and drawing one would leave a dot behind.
  void Move(ToolContext& context, int32_t, int32_t Shift, float X, float Y) override {
    Gesture& gesture = context.Pointer();
    Surface& canvas = context.Picture();
    const Color back = context.Paper();
    if (gesture.previewShown)
      canvas.Box(gesture.startX, gesture.startY, gesture.previewEndX, gesture.previewEndY, back);
    ConstrainEndPoint(context, X, Y, Shift, false);
    canvas.Box(gesture.startX, gesture.startY, gesture.endX, gesture.endY, back);
    gesture.previewShown = true;
    gesture.previewEndX = gesture.endX;
    gesture.previewEndY = gesture.endY;
  }

  // The release makes the inside of the band the selection. The band goes first: the release
  // need not come where the last move drew it, and the frame is drawn afresh around what was
  // taken, so nothing of either stays behind.
  void Release(ToolContext& context, int32_t, int32_t Shift) override {
    Gesture& gesture = context.Pointer();
    Surface& canvas = context.Picture();
    const Color back = context.Paper();
    if (gesture.previewShown)
      canvas.Box(gesture.startX, gesture.startY, gesture.previewEndX, gesture.previewEndY, back);
    gesture.previewShown = false;
    ConstrainEndPoint(context, static_cast<float>(gesture.endX), static_cast<float>(gesture.endY),
                      Shift, false);
    const int32_t dx = std::abs(gesture.endX - gesture.startX),
                  dy = std::abs(gesture.endY - gesture.startY);
    if (dx < 2 || dy < 2) {
      // Too thin to hold a pixel inside the band: no selection.
      context.DropSelection();
    } else {
      const int32_t left = std::min(gesture.startX, gesture.endX) + 1,
                    top = std::min(gesture.startY, gesture.endY) + 1;
      context.LiftSelection(left, top, dx - 1, dy - 1);
    }
    canvas.DrawWidth = 1;
  }

  void Finish(ToolContext& context) override { context.CommitSelection(); }

  const char* Hint(ToolContext& context, const ToolRow& row) const override {
    if (context.SelectionInPlace())
      return TR_NOOP("Tools", "Press and hold down CTRL before moving the selection to copy it");
    return ToolSteps::Hint(context, row);
  }
};

}  // namespace

ToolSteps& SelectSteps() {
  static SelectTool steps;
  return steps;
}

}  // namespace pimbly
