#pragma once
// The tool table: one row per toolbox button, saying what the button shows, what the status
// bar and the pointer say about the tool, how the pointer engine prepares the pen, and which
// steps object does the tool's own work. The engine keeps the order of every press, move and
// release and asks the row; it never tests a tool number.
#include <cstdint>
#include <string>

#include "tools/tool_id.h"

namespace pimbly {

class ToolContext;
struct ToolRow;

class ToolSteps {
 public:
  virtual ~ToolSteps() = default;
  // After the press has given the canvas pen the line style and the draw width, and before
  // the rubber band's exclusive-or pen is prepared.
  virtual void PreparePen(ToolContext&) {}
  virtual void Press(ToolContext&, int32_t /*Button*/, int32_t /*Shift*/, float /*X*/,
                     float /*Y*/) {}
  // A move while the tool is drawing (a button held since a press on the canvas).
  virtual void Move(ToolContext&, int32_t /*Button*/, int32_t /*Shift*/, float /*X*/, float /*Y*/) {
  }
  // Every move over the canvas, before any drawing: shadows that follow the pointer.
  virtual void Hover(ToolContext&, int32_t /*Button*/, int32_t /*Shift*/, float /*X*/,
                     float /*Y*/) {}
  // Called with the gesture's end already set to the release point.
  virtual void Release(ToolContext&, int32_t /*Button*/, int32_t /*Shift*/) {}
  // Double-click or Enter on the canvas.
  virtual void Finish(ToolContext&) {}
  virtual void KeyPress(ToolContext&, int32_t /*KeyAscii*/) {}
  // The pointer left the canvas, or another tool was chosen: whatever follows the pointer goes.
  virtual void PointerLeft(ToolContext&) {}
  // Draws a figure still waiting to be finished once more with the exclusive-or pen, which
  // takes it off or puts it back; callers do it around every change of the pen.
  virtual void RedrawPending(ToolContext&) {}
  // Whether the status bar shows the tool's second hint (dragging, or a figure under way).
  virtual bool Busy(ToolContext& context) const;
  virtual const char* Hint(ToolContext& context, const ToolRow& row) const;
};

// How the press prepares the exclusive-or pen of a rubber-band preview.
enum class RubberBand : uint8_t {
  None,     // the tool draws in true colours as it goes
  Outline,  // lines, arrows and the selection band: the foreground colour, never filled
  Shape,    // closed shapes: outline and fill by the shape-fill rule
};

// Where a tool's button sits in the toolbox: two columns of buttons, top to bottom.
struct ToolboxCell {
  int8_t column, row;
};

struct ToolRow {
  ToolId id;
  ToolboxCell cell;
  const char* name;      // what the button is called aloud ("Pencil"); "" for none
  const char* picture;   // icons/toolbox/<picture>.bmp; "" for none
  const char* tooltip;   // "" for none
  const char* hint;      // status bar hint
  const char* busyHint;  // the hint while Busy(); nullptr: the same hint
  const char* pointer;   // Cursors/<pointer>; "" for the system arrow; nullptr: left as it is
  RubberBand band;
  bool recordsOnRelease;  // the release pushes an undo snapshot
  bool showsDragSize;     // the status bar shows the dragged size instead of the position
  ToolSteps& (*steps)();
};

// The row of toolbox button `index`; an index outside the toolbox gives the unused button's.
const ToolRow& ToolRowFor(int32_t index);

}  // namespace pimbly
