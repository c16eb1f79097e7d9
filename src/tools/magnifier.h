#pragma once
// The magnifier's steps, for its row in the tool table.
namespace pimbly {

class ToolSteps;

ToolSteps& MagnifierSteps();

}  // namespace pimbly
