// Fill and colour picker: one-click tools that act at the press point and ignore moves.
#include "tools/fill_picker.h"

#include "surface/numbers.h"
#include "tools/tool.h"
#include "tools/tool_context.h"

namespace pimbly {

namespace {

// The connected area of the pressed pixel's colour takes the fill: the foreground colour with
// the left button, the fill colour with the right, in the current fill style either way.
void FloodAt(ToolContext& context, int32_t Button, float X, float Y) {
  Surface& canvas = context.Picture();
  canvas.DrawMode = kCopyPen;
  canvas.FillColor = context.Style().foreground;
  canvas.FillStyle = context.Style().fillStyle;
  if (Button == kRightButton) canvas.FillColor = context.Style().fill;
  const int32_t x = CLng(X), y = CLng(Y);
  canvas.ExtFloodFill(x, y, canvas.Point(x, y));
}

// Only the label's colour changes: the pen, the samples and the brush stay as they are.
void PickAt(ToolContext& context, int32_t Button, float X, float Y) {
  const Color colour = context.Picture().Point(CLng(X), CLng(Y));
  if (colour == kInvalidColor) return;  // a position rounded off the canvas's edge
  if (Button == kLeftButton)
    context.ChooseForegroundColour(colour);
  else if (Button == kRightButton)
    context.ChooseFillColour(colour);
}

// Buttons other than left and right never reach the tools: the engine ignores their presses.
class FillTool : public ToolSteps {
 public:
  void Press(ToolContext& context, int32_t Button, int32_t, float X, float Y) override {
    FloodAt(context, Button, X, Y);
  }
};

class PickerTool : public ToolSteps {
 public:
  void Press(ToolContext& context, int32_t Button, int32_t, float X, float Y) override {
    PickAt(context, Button, X, Y);
  }
};

}  // namespace

ToolSteps& FillSteps() {
  static FillTool steps;
  return steps;
}

ToolSteps& PickerSteps() {
  static PickerTool steps;
  return steps;
}

}  // namespace pimbly
