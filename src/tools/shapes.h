#pragma once
// The steps of the tools that drag out a figure, for their rows in the tool table; and the
// arrow's figure, drawn with the canvas pen as it stands: a shaft and a head of two barbs.
#include <cstdint>

namespace pimbly {

class ToolContext;
class ToolSteps;

ToolSteps& LineSteps();
ToolSteps& RectangleSteps();
ToolSteps& EllipseSteps();
ToolSteps& ArrowSteps();
ToolSteps& RoundedRectSteps();

// The head is 10 pixels long whatever the pen width: two barbs at 45 degrees either side of
// the shaft, pointing back from the tip. A barb beyond 16-bit coordinates is reported as a
// failure, not drawn wrapped.
void DrawArrow(ToolContext& context, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

}  // namespace pimbly
