/*
 * Turns pointer and key events on the canvas into calls on the chosen tool's steps, with the
 * gesture in the tool context as the state they share. A press stores the start point and readies
 * the pen before the tool sees it. Moves reach the tool's Move only while that gesture is open,
 * and the release sets the end point, lets the tool finish and closes the gesture.
 */
#include "tools/pointer_engine.h"

#include <cmath>

#include "styles/shape_fill.h"
#include "surface/numbers.h"
#include "tools/tool.h"
#include "tools/tool_context.h"

namespace pimbly {

namespace {

bool IsDrawingButton(int32_t Button) { return Button == kLeftButton || Button == kRightButton; }

// Exclusive-or pen set-up of the rubber-band tools. Over the canvas background the preview
// shows the true colour, and drawing the same figure twice restores the pixels.
void PrepareRubberBand(ToolContext& context, RubberBand band) {
  Surface& pen = context.Picture();
  pen.DrawMode = kXorPen;
  const Color back = context.Paper();
  const DrawingStyle& style = context.Style();
  if (band == RubberBand::Outline) {
    // With paper 0xFFFFFF and foreground 0x0000FF the pen is 0xFFFF00: drawn on the paper it gives
    // 0x0000FF, drawn again 0xFFFFFF.
    pen.ForeColor = back ^ style.foreground;
    pen.FillStyle = kFillTransparent;
  } else {
    ApplyShapeFill(pen, style.shapeFill, style.fillStyle, back ^ style.foreground,
                   back ^ style.fill);
  }
  Gesture& gesture = context.Pointer();
  gesture.endX = gesture.startX;
  gesture.endY = gesture.startY;
}

}  // namespace

bool PointerEngine::Press(const ToolRow& tool, int32_t Button, int32_t Shift, float X, float Y) {
  if (!IsDrawingButton(Button)) return false;
  ToolSteps& steps = tool.steps();
  Gesture& gesture = context_.Pointer();
  gesture.drawing = true;
  gesture.startX = CLng(X);
  gesture.startY = CLng(Y);
  Surface& pen = context_.Picture();
  pen.DrawStyle = context_.Style().lineStyle;
  pen.DrawWidth = context_.Style().width;
  // Runs after the style's line and width are set, so a tool can replace them; the rubber band's
  // mode and colours come later still and win.
  steps.PreparePen(context_);
  if (tool.band != RubberBand::None) PrepareRubberBand(context_, tool.band);
  steps.Press(context_, Button, Shift, X, Y);
  return true;
}

bool PointerEngine::Move(const ToolRow& tool, int32_t Button, int32_t Shift, float X, float Y) {
  ToolSteps& steps = tool.steps();
  // Comes before the button test because the stamp's shadow follows the pointer with no button
  // held.
  steps.Hover(context_, Button, Shift, X, Y);
  if (!IsDrawingButton(Button)) return false;
  if (context_.Pointer().drawing) steps.Move(context_, Button, Shift, X, Y);
  return true;
}

bool PointerEngine::Release(const ToolRow& tool, int32_t Button, int32_t Shift, float X, float Y) {
  if (!IsDrawingButton(Button)) return false;
  Gesture& gesture = context_.Pointer();
  // A release whose press happened elsewhere finishes nothing.
  if (gesture.drawing) {
    // The raw point: shape tools put it through ConstrainEndPoint again in their Release, with the
    // keys held then.
    gesture.endX = CLng(X);
    gesture.endY = CLng(Y);
    tool.steps().Release(context_, Button, Shift);
    gesture.drawing = false;
    if (tool.recordsOnRelease) context_.RecordUndoStep();
  }
  return true;
}

void PointerEngine::Leave(const ToolRow& tool) { tool.steps().PointerLeft(context_); }

void PointerEngine::Finish(const ToolRow& tool) {
  context_.Guarded([&] { tool.steps().Finish(context_); });
}

void PointerEngine::KeyPress(const ToolRow& tool, int32_t KeyAscii) {
  context_.Guarded([&] { tool.steps().KeyPress(context_, KeyAscii); });
}

void PointerEngine::RedrawPending(const ToolRow& tool) {
  context_.Guarded([&] { tool.steps().RedrawPending(context_); });
}

void ConstrainEndPoint(ToolContext& context, float X, float Y, int32_t Shift, bool allowCtrl) {
  context.Guarded([&] {
    Gesture& g = context.Pointer();
    const double x = X, y = Y;
    const double dx = std::fabs(x - g.startX), dy = std::fabs(y - g.startY);
    if (Shift == kShiftMask) {
      // Square or 45 degrees: the smaller extent wins.
      if (dy >= dx) {
        // From (10, 10) to (40, 90) the extents are 30 and 80, so the end becomes (40, 40).
        g.endX = CLng(x);
        g.endY = CLng(y > g.startY ? g.startY + dx : g.startY - dx);
      } else {
        g.endX = CLng(x > g.startX ? g.startX + dy : g.startX - dy);
        g.endY = CLng(y);
      }
    } else if (Shift == kCtrlMask && allowCtrl) {
      // Horizontal or vertical: the larger extent wins.
      if (dy >= dx) {
        // Equal extents give an upright line.
        g.endX = g.startX;
        g.endY = CLng(y);
      } else {
        g.endX = CLng(x);
        g.endY = g.startY;
      }
    } else {
      // Shift and Ctrl held together also land here, as each test wants its key alone.
      g.endX = CLng(x);
      g.endY = CLng(y);
    }
  });
}

}  // namespace pimbly
