#pragma once
// A tool family's own steps. The pointer engine keeps the order of every press, move and
// release and hands the tool's part to the family found for `intTool` in one table.
#include <cstdint>

namespace pimbly {

class frmPaint;

class ToolSteps {
 public:
  virtual ~ToolSteps() = default;
  virtual void Press(frmPaint&, int32_t /*Button*/, int32_t /*Shift*/, float /*X*/, float /*Y*/) {}
  virtual void Move(frmPaint&, int32_t /*Button*/, int32_t /*Shift*/, float /*X*/, float /*Y*/) {}
  // Called with lngX2, lngY2 already set to the release point.
  virtual void Release(frmPaint&, int32_t /*Button*/, int32_t /*Shift*/) {}
  // Double-click or Enter on the canvas.
  virtual void Finish(frmPaint&) {}
};

// The family of tool `tool`, or nullptr for a tool with no steps of its own.
ToolSteps* ToolStepsFor(int32_t tool);

// One instance per family, defined in the family's own file.
ToolSteps& SelectionSteps();     // selection/selection.cpp: select 0
ToolSteps& FreehandSteps();      // tools/freehand.cpp: pencil 2, airbrush 3, brush 8, eraser 11
ToolSteps& ShapeSteps();         // tools/shapes.cpp: line 4, rectangle 5, ellipse 6, arrow 13, rounded 14
ToolSteps& PolygonCurveSteps();  // tools/polygon_curve.cpp: polygon 15, curve 16
ToolSteps& FillPickerSteps();    // tools/fill_picker.cpp: picker 1, fill 10

}  // namespace pimbly
