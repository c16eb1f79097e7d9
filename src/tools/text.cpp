// The text tool: a press opens a one-line box on the canvas, or takes an open box and its text
// along; the window keeps the box and prints its text into the picture.
#include "tools/text.h"

#include "tools/tool.h"
#include "tools/tool_context.h"

namespace pimbly {

namespace {

class TextTool : public ToolSteps {
 public:
  // The view hands the box's loss of focus over first, so on screen a press commits the open
  // text and starts a new box.
  void Press(ToolContext& context, int32_t, int32_t, float, float) override {
    const Gesture& gesture = context.Pointer();
    if (context.TextBoxOpen())
      context.MoveTextBox(gesture.startX, gesture.startY);
    else
      context.OpenTextBox(gesture.startX, gesture.startY);
  }
  // The second hint belongs to the open text box, not to a drag.
  bool Busy(ToolContext& context) const override { return context.TextBoxOpen(); }
};

}  // namespace

ToolSteps& TextSteps() {
  static TextTool steps;
  return steps;
}

}  // namespace pimbly
