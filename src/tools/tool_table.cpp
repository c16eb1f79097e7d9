// Every tool of the toolbox, one row each. A new tool is a row here (with the header that
// declares its steps), a steps object in a file of its own, and its pictures.
#include <array>

#include "platform/translate.h"
#include "selection/select_tool.h"
#include "tools/fill_picker.h"
#include "tools/freehand.h"
#include "tools/magnifier.h"
#include "tools/polygon_curve.h"
#include "tools/shapes.h"
#include "tools/stamp.h"
#include "tools/text.h"
#include "tools/tool.h"
#include "tools/tool_context.h"

namespace pimbly {

namespace {

// Serves the rows with no work of their own, Unused and Background. Every handler of the base
// class has an empty body, so a plain ToolSteps takes each press, move and release and does
// nothing. A row must still name a function here, because callers such as the toolbox's click
// handler call `steps()` without testing for null.
ToolSteps& NoSteps() {
  // Made on the first call and then shared by both rows. That is harmless because ToolSteps has no
  // data members; steps that kept state would need an object for each row.
  static ToolSteps steps;
  return steps;
}

using B = RubberBand;

// clang-format off
constexpr std::array<ToolRow, kToolCount> kTools{{
    {ToolId::Select, {0, 0}, TR_NOOP("Tools", "Select"), "select", TR_NOOP("Tools", "Select tool"),
     TR_NOOP("Tools", "Selects a rectangular part of the picture to move or delete"),
     TR_NOOP("Tools", "Press and hold down SHIFT to select a square part"),
     "", B::Outline, false, true, SelectSteps},
    {ToolId::ColorPicker, {0, 1}, TR_NOOP("Tools", "Color Picker"), "colorpicker",
     TR_NOOP("Tools", "Color Picker tool"),
     TR_NOOP("Tools",
             "Picks up a foreground color (click) or background color (right-click) from the "
             "picture for drawing"),
     nullptr, "pick.cur", B::None, false, false, PickerSteps},
    {ToolId::Pencil, {0, 2}, TR_NOOP("Tools", "Pencil"), "pencil", "",
     TR_NOOP("Tools", "Draws using a pencil with the selected dot size"),
     nullptr, "pencil.cur", B::None, true, false, PencilSteps},
    {ToolId::Airbrush, {0, 3}, TR_NOOP("Tools", "Airbrush"), "airbrush",
     TR_NOOP("Tools", "Color Spray tool"),
     TR_NOOP("Tools", "Draws using an airbrush with the selected airbrush size"),
     nullptr, "airbrush.cur", B::None, true, false, AirbrushSteps},
    {ToolId::Line, {0, 4}, TR_NOOP("Tools", "Line"), "line", TR_NOOP("Tools", "Line tool"),
     TR_NOOP("Tools", "Draws a straight line with the selected line width"),
     TR_NOOP("Tools",
             "Press and hold down CTRL to draw a horizontal or vertical line; SHIFT to draw a "
             "45-degree line"),
     "cross.cur", B::Outline, true, true, LineSteps},
    {ToolId::Rectangle, {0, 5}, TR_NOOP("Tools", "Rectangle"), "rectangle",
     TR_NOOP("Tools", "Rectangle tool"),
     TR_NOOP("Tools", "Draws a rectangle with the selected outline width and fill style"),
     TR_NOOP("Tools", "Press and hold down SHIFT to draw a square"),
     "cross.cur", B::Shape, true, true, RectangleSteps},
    {ToolId::Ellipse, {0, 6}, TR_NOOP("Tools", "Ellipse"), "ellipse",
     TR_NOOP("Tools", "Ellipse tool"),
     TR_NOOP("Tools", "Draws an ellips with the selected outline width and fill style"),
     TR_NOOP("Tools", "Press and hold down SHIFT to draw a circle"),
     "cross.cur", B::Shape, true, true, EllipseSteps},
    {ToolId::Text, {0, 7}, TR_NOOP("Tools", "Text"), "text", TR_NOOP("Tools", "Text tool"),
     TR_NOOP("Tools", "Insert text into the picture"),
     TR_NOOP("Tools", "Press ENTER or double-click to finish inserting the text"),
     "text.cur", B::None, false, false, TextSteps},
    {ToolId::Brush, {0, 8}, TR_NOOP("Tools", "Brush"), "brush", TR_NOOP("Tools", "Brush tool"),
     TR_NOOP("Tools", "Draws using a brush with the selected shape"),
     nullptr, "brush.cur", B::None, true, false, BrushSteps},
    {ToolId::Magnifier, {1, 0}, TR_NOOP("Tools", "Magnifier"), "zoom",
     TR_NOOP("Tools", "Magnifier tool"),
     TR_NOOP("Tools", "Zoom in or zoom out the image 1.25x (press and hold down CTRL to zoom out)"),
     nullptr, "zoom.cur", B::Shape, false, false, MagnifierSteps},
    {ToolId::Fill, {1, 1}, TR_NOOP("Tools", "Fill"), "fill", "",
     TR_NOOP("Tools", "Fills an area"),
     nullptr, "fill.cur", B::None, true, false, FillSteps},
    // Invisible pointers: the eraser square and the stamp shadow show where these act.
    {ToolId::Eraser, {1, 2}, TR_NOOP("Tools", "Eraser"), "eraser", TR_NOOP("Tools", "Eraser tool"),
     TR_NOOP("Tools", "Erases a portion of the picture using the selected eraser width"),
     nullptr, "empty.ico", B::None, true, false, EraserSteps},
    {ToolId::Stamp, {1, 3}, TR_NOOP("Tools", "Stamp"), "stamp", TR_NOOP("Tools", "Stamp tool"),
     TR_NOOP("Tools", "Stamps the selected sticker onto the picture (+ and - change its size)"),
     nullptr, "empty.ico", B::None, true, false, StampSteps},
    {ToolId::Arrow, {1, 4}, TR_NOOP("Tools", "Arrow"), "arrow", TR_NOOP("Tools", "Arrow tool"),
     TR_NOOP("Tools", "Draws an arrow with the selected arrow width"),
     TR_NOOP("Tools",
             "Press and hold down CTRL to draw a horizontal or vertical arrow; SHIFT to draw a "
             "45-degree arrow"),
     "cross.cur", B::Outline, true, true, ArrowSteps},
    {ToolId::RoundedRectangle, {1, 5}, TR_NOOP("Tools", "Rounded Rectangle"), "roundrect",
     TR_NOOP("Tools", "Rounded Rectangle tool"),
     TR_NOOP("Tools", "Draws a rounded rectangle with the selected outline width and fill style"),
     TR_NOOP("Tools", "Press and hold down SHIFT to draw a rounded-square"),
     "cross.cur", B::Shape, true, true, RoundedRectSteps},
    {ToolId::Polygon, {1, 6}, TR_NOOP("Tools", "Polygon"), "polygon",
     TR_NOOP("Tools", "Polygon tool"),
     TR_NOOP("Tools", "Draws a polygon with the selected outline width and fill area"),
     TR_NOOP("Tools", "Press ENTER or double-click to finish drawing the polygon"),
     "cross.cur", B::None, false, false, PolygonSteps},
    {ToolId::Curve, {1, 7}, TR_NOOP("Tools", "Curve"), "bezier", TR_NOOP("Tools", "Curve tool"),
     TR_NOOP("Tools", "Draws a bezier curve with the selected curve width"),
     TR_NOOP("Tools", "Press ENTER or double-click to finish drawing the curve"),
     "", B::None, false, false, CurveSteps},
    // A hidden button, under the background tool's.
    {ToolId::Unused, {1, 8}, "", "", "", "", nullptr, nullptr, B::None, true, false, NoSteps},
    {ToolId::Background, {1, 8}, TR_NOOP("Tools", "Background"), "scenery",
     TR_NOOP("Tools", "Background tool"),
     TR_NOOP("Tools", "Selected Background tool, to set background image"),
     nullptr, "", B::Shape, true, false, NoSteps},
}};
// clang-format on

constexpr bool RowsInToolOrder() {
  // Walks the whole array, so a row left out at the end is caught as well as a misplaced one.
  // Missing rows are zero-filled and their id reads as Select, which is 0: with 18 rows written,
  // entry 18 would hold id 0 and the check fails. Swapping Fill and Eraser fails at i = 10, where
  // id 11 is found.
  for (int32_t i = 0; i < kToolCount; ++i)
    if (ToolIndex(kTools[i].id) != i) return false;
  return true;
}
// ToolRowFor takes the row by subscript and never searches for an id, so a row out of place would
// give a button another tool's hint, pointer and steps. Checking while compiling turns that into a
// build error. A new tool therefore needs its ToolId value, a larger kToolCount and its row at the
// matching position, all together.
static_assert(RowsInToolOrder(), "each row sits at its tool's index");

}  // namespace

// The reference points into the constant table, so it stays good for the whole run and callers may
// keep it.
const ToolRow& ToolRowFor(int32_t index) {
  // Both ends are tested because the index is signed: -1 and 19 each give row 17, whose texts are
  // empty, whose pointer is null and whose steps do nothing. Callers can thus use the result
  // without a check of their own.
  if (index < 0 || index >= kToolCount) return kTools[ToolIndex(ToolId::Unused)];
  return kTools[index];
}

// By default a tool is busy exactly while the gesture is marked as drawing. A tool whose work
// outlasts the drag overrides this, as the text tool does by answering whether its box is open.
// The body is here because tool.h only forward-declares ToolContext.
bool ToolSteps::Busy(ToolContext& context) const { return context.Pointer().drawing; }

// Busy is virtual, so a tool that overrides only Busy also changes when its second hint appears.
// With the text tool, the hint about pressing ENTER shows for as long as the box is open, with or
// without a button held.
const char* ToolSteps::Hint(ToolContext& context, const ToolRow& row) const {
  // The null test comes first, so a row without a second hint never asks Busy and keeps its one
  // text, as the Pencil row does during a stroke. The string is returned as it stands in the row;
  // nothing is translated here.
  return row.busyHint && Busy(context) ? row.busyHint : row.hint;
}

}  // namespace pimbly
