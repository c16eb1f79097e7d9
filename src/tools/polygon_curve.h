#pragma once
// The polygon's and the curve's outlines, and the curve's four handles: what the window calls
// when a handle is dragged, another tool is chosen, or the pen changes under a pending figure.
#include <cstdint>

namespace pimbly {

class ToolContext;
class ToolSteps;

// The two tools' steps, for their rows in the tool table.
ToolSteps& PolygonSteps();
ToolSteps& CurveSteps();

// The polygon's edges with the canvas pen: all of them, or only the last; `finished` draws the
// closed figure in true colours and the shape fill.
void DrawPolygon(ToolContext& context, bool finished, bool lastEdge);
// The curve through its handles' centres; `fresh` first places the handles around (X, Y).
void DrawCurve(ToolContext& context, bool fresh, bool finished, float X, float Y);
// Erases an unfinished curve's preview, then hides its handles.
void AbandonCurve(ToolContext& context);
// Dragging one handle reshapes the curve; the point grabbed stays under the pointer.
void GrabCurveHandle(ToolContext& context, float X, float Y);
void DragCurveHandle(ToolContext& context, int32_t index, float X, float Y);
void ReleaseCurveHandle(ToolContext& context);

}  // namespace pimbly
