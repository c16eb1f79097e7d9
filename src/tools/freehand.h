#pragma once
// The freehand tools' steps, for their rows in the tool table.
namespace pimbly {

class ToolSteps;

ToolSteps& PencilSteps();
ToolSteps& AirbrushSteps();
ToolSteps& BrushSteps();
ToolSteps& EraserSteps();

}  // namespace pimbly
