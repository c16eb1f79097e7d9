// Every tool of the toolbox, one row each. A new tool is a row here and a steps object in a
// file of its own.
#include <array>

#include "tools/tool.h"
#include "tools/tool_context.h"

namespace pimbly {

// Defined in each tool's own file.
ToolSteps& SelectSteps();       // selection/select_tool.cpp
ToolSteps& PickerSteps();       // tools/fill_picker.cpp
ToolSteps& FillSteps();         // tools/fill_picker.cpp
ToolSteps& PencilSteps();       // tools/freehand.cpp
ToolSteps& AirbrushSteps();     // tools/freehand.cpp
ToolSteps& BrushSteps();        // tools/freehand.cpp
ToolSteps& EraserSteps();       // tools/freehand.cpp
ToolSteps& LineSteps();         // tools/shapes.cpp
ToolSteps& RectangleSteps();    // tools/shapes.cpp
ToolSteps& EllipseSteps();      // tools/shapes.cpp
ToolSteps& ArrowSteps();        // tools/shapes.cpp
ToolSteps& RoundedRectSteps();  // tools/shapes.cpp
ToolSteps& PolygonSteps();      // tools/polygon_curve.cpp
ToolSteps& CurveSteps();        // tools/polygon_curve.cpp
ToolSteps& TextSteps();         // tools/text.cpp
ToolSteps& MagnifierSteps();    // tools/magnifier.cpp
ToolSteps& StampSteps();        // tools/stamp.cpp

namespace {

ToolSteps& NoSteps() {
  static ToolSteps steps;
  return steps;
}

using B = RubberBand;

// clang-format off
constexpr std::array<ToolRow, kToolCount> kTools{{
    {ToolId::Select, "Select", "select", "Select tool",
     "Selects a rectangular part of the picture to move or delete",
     "Press and hold down SHIFT to select a square part",
     "", B::Outline, false, true, SelectSteps},
    {ToolId::ColorPicker, "Color Picker", "colorpicker", "Color Picker tool",
     "Picks up a foreground color (click) or background color (right-click) from the picture "
     "for drawing",
     nullptr, "pick.cur", B::None, false, false, PickerSteps},
    {ToolId::Pencil, "Pencil", "pencil", "",
     "Draws using a pencil with the selected dot size",
     nullptr, "pencil.cur", B::None, true, false, PencilSteps},
    {ToolId::Airbrush, "Airbrush", "airbrush", "Color Spray tool",
     "Draws using an airbrush with the selected airbrush size",
     nullptr, "airbrush.cur", B::None, true, false, AirbrushSteps},
    {ToolId::Line, "Line", "line", "Line tool",
     "Draws a straight line with the selected line width",
     "Press and hold down CTRL to draw a horizontal or vertical line; SHIFT to draw a 45-degree "
     "line",
     "cross.cur", B::Outline, true, true, LineSteps},
    {ToolId::Rectangle, "Rectangle", "rectangle", "Rectangle tool",
     "Draws a rectangle with the selected outline width and fill style",
     "Press and hold down SHIFT to draw a square",
     "cross.cur", B::Shape, true, true, RectangleSteps},
    {ToolId::Ellipse, "Ellipse", "ellipse", "Ellipse tool",
     "Draws an ellips with the selected outline width and fill style",
     "Press and hold down SHIFT to draw a circle",
     "cross.cur", B::Shape, true, true, EllipseSteps},
    {ToolId::Text, "Text", "text", "Text tool",
     "Insert text into the picture",
     "Press ENTER or double-click to finish inserting the text",
     "text.cur", B::None, false, false, TextSteps},
    {ToolId::Brush, "Brush", "brush", "Brush tool",
     "Draws using a brush with the selected shape",
     nullptr, "brush.cur", B::None, true, false, BrushSteps},
    {ToolId::Magnifier, "Magnifier", "zoom", "Magnifier tool",
     "Zoom in or zoom out the image 1.25x (press and hold down CTRL to zoom out)",
     nullptr, "zoom.cur", B::Shape, false, false, MagnifierSteps},
    {ToolId::Fill, "Fill", "fill", "",
     "Fills an area",
     nullptr, "fill.cur", B::None, true, false, FillSteps},
    // Invisible pointers: the eraser square and the stamp shadow show where these act.
    {ToolId::Eraser, "Eraser", "eraser", "Eraser tool",
     "Erases a portion of the picture using the selected eraser width",
     nullptr, "empty.ico", B::None, true, false, EraserSteps},
    {ToolId::Stamp, "Stamp", "stamp", "Stamp tool",
     "Stamps the selected sticker onto the picture (+ and - change its size)",
     nullptr, "empty.ico", B::None, true, false, StampSteps},
    {ToolId::Arrow, "Arrow", "arrow", "Arrow tool",
     "Draws an arrow with the selected arrow width",
     "Press and hold down CTRL to draw a horizontal or vertical arrow; SHIFT to draw a "
     "45-degree arrow",
     "cross.cur", B::Outline, true, true, ArrowSteps},
    {ToolId::RoundedRectangle, "Rounded Rectangle", "roundrect", "Rounded Rectangle tool",
     "Draws a rounded rectangle with the selected outline width and fill style",
     "Press and hold down SHIFT to draw a rounded-square",
     "cross.cur", B::Shape, true, true, RoundedRectSteps},
    {ToolId::Polygon, "Polygon", "polygon", "Polygon tool",
     "Draws a polygon with the selected outline width and fill area",
     "Press ENTER or double-click to finish drawing the polygon",
     "cross.cur", B::None, false, false, PolygonSteps},
    {ToolId::Curve, "Curve", "bezier", "Curve tool",
     "Draws a bezier curve with the selected curve width",
     "Press ENTER or double-click to finish drawing the curve",
     "", B::None, false, false, CurveSteps},
    {ToolId::Unused, "", "", "", "", nullptr, nullptr, B::None, true, false, NoSteps},
    {ToolId::Background, "Background", "scenery", "Background tool",
     "Selected Background tool, to set background image",
     nullptr, "", B::Shape, true, false, NoSteps},
}};
// clang-format on

constexpr bool RowsInToolOrder() {
  for (int32_t i = 0; i < kToolCount; ++i)
    if (ToolIndex(kTools[i].id) != i) return false;
  return true;
}
static_assert(RowsInToolOrder(), "each row sits at its tool's index");

}  // namespace

const ToolRow& ToolRowFor(int32_t index) {
  if (index < 0 || index >= kToolCount) return kTools[ToolIndex(ToolId::Unused)];
  return kTools[index];
}

bool ToolSteps::Busy(ToolContext& context) const { return context.Pointer().drawing; }

const char* ToolSteps::Hint(ToolContext& context, const ToolRow& row) const {
  return row.busyHint && Busy(context) ? row.busyHint : row.hint;
}

}  // namespace pimbly
