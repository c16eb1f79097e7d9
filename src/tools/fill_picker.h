#pragma once
// The fill's and the colour picker's steps, for their rows in the tool table.
namespace pimbly {

class ToolSteps;

ToolSteps& PickerSteps();
ToolSteps& FillSteps();

}  // namespace pimbly
