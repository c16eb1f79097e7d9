#pragma once
// The select tool's steps, for its row in the tool table.
namespace pimbly {

class ToolSteps;

ToolSteps& SelectSteps();

}  // namespace pimbly
