#pragma once
// The text tool's steps, for its row in the tool table.
namespace pimbly {

class ToolSteps;

ToolSteps& TextSteps();

}  // namespace pimbly
