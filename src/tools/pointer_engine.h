#pragma once
// The canvas pointer engine: one state machine shared by every tool. The press prepares the
// canvas pen, the moves draw or preview, the release finishes and records the undo step; each
// tool's own part is handed to the steps object of its row (tools/tool.h).
#include <cstdint>

namespace pimbly {

class ToolContext;
struct ToolRow;

class PointerEngine {
 public:
  explicit PointerEngine(ToolContext& context) : context_(context) {}

  // Each returns whether the button is one that draws (left or right): only those change the
  // picture, so only then does the magnified view need catching up.
  bool Press(const ToolRow& tool, int32_t Button, int32_t Shift, float X, float Y);
  bool Move(const ToolRow& tool, int32_t Button, int32_t Shift, float X, float Y);
  bool Release(const ToolRow& tool, int32_t Button, int32_t Shift, float X, float Y);
  // The pointer left the canvas, or the tool is being put down.
  void Leave(const ToolRow& tool);
  // Double-click or Enter: a polygon, curve, text or selection under way is finished.
  void Finish(const ToolRow& tool);
  void KeyPress(const ToolRow& tool, int32_t KeyAscii);
  // A pending polygon or curve drawn once more with the exclusive-or pen: callers do it
  // before and after they change the pen.
  void RedrawPending(const ToolRow& tool);

 private:
  ToolContext& context_;
};

// Sets the gesture's end from the pointer: Shift makes a square or a 45-degree line, Ctrl (where
// allowed) a level or upright one; otherwise the end follows the pointer.
void ConstrainEndPoint(ToolContext& context, float X, float Y, int32_t Shift, bool allowCtrl);

}  // namespace pimbly
