#pragma once
// The tools' view of the window: it answers every request of tools/tool_context.h from the
// window's models and overlays.
#include <memory>

#include "tools/tool_context.h"

namespace pimbly {

class PaintWindow;

std::unique_ptr<ToolContext> MakeWindowToolContext(PaintWindow& window);

}  // namespace pimbly
