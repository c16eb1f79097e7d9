// The toolbox: the selection procedure, the pointers over the canvas, and the toolbox's own
// click and hover handlers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/paint_window.h"
#include "support/fake_platform.h"
#include "support/started_form.h"
#include "tools/cursors.h"

namespace pimbly {
namespace {

using testing::FakePlatform;
namespace fs = std::filesystem;

using Started = testing::StartedForm;

// The state in which a tool's hint changes to say how to go on.
enum class BusyWhen { Never, Dragging, TextOpen, PolygonOpen, CurveOpen };
// Never is left out because SetBusy does nothing for it. A tool whose row says Never is still run
// through all four states, to show that none of them changes its hint.
constexpr BusyWhen kBusyStates[] = {BusyWhen::Dragging, BusyWhen::TextOpen, BusyWhen::PolygonOpen,
                                    BusyWhen::CurveOpen};

constexpr const char* kSystemArrow = "";  // the pointer column's entry for the system arrow

// Every toolbox button as the user meets it: its tooltip, the pointer over the canvas (a file
// under Cursors/, or the system arrow), the status bar hint, idle and while busy, and whether
// a drag shows its size instead of the pointer position.
struct ToolCase {
  // Rows are looked up through ToolIndex(id), and a test checks that this equals the row's
  // position, so a new row has to go in at its tool's index.
  ToolId id;
  const char* name;
  const char* tooltip;  // "" for none
  const char* pointer;  // nullptr for the hidden button, which is no tool
  const char* idle;
  const char* busy;  // nullptr: the idle hint stays
  // The one state in which busy is the expected hint. In the other states the idle hint is
  // expected, even when the row has a busy text.
  BusyWhen when;
  bool dragSize;
};

// clang-format off
const ToolCase kTools[kToolCount] = {
    {ToolId::Select, "select", "Select tool", kSystemArrow,
     "Selects a rectangular part of the picture to move or delete",
     "Press and hold down SHIFT to select a square part", BusyWhen::Dragging, true},
    {ToolId::ColorPicker, "colour picker", "Color Picker tool", "pick.cur",
     "Picks up a foreground color (click) or background color (right-click) from the picture "
     "for drawing",
     nullptr, BusyWhen::Never, false},
    {ToolId::Pencil, "pencil", "", "pencil.cur",
     "Draws using a pencil with the selected dot size", nullptr, BusyWhen::Never, false},
    {ToolId::Airbrush, "airbrush", "Color Spray tool", "airbrush.cur",
     "Draws using an airbrush with the selected airbrush size", nullptr, BusyWhen::Never, false},
    {ToolId::Line, "line", "Line tool", "cross.cur",
     "Draws a straight line with the selected line width",
     "Press and hold down CTRL to draw a horizontal or vertical line; SHIFT to draw a 45-degree "
     "line", BusyWhen::Dragging, true},
    {ToolId::Rectangle, "rectangle", "Rectangle tool", "cross.cur",
     "Draws a rectangle with the selected outline width and fill style",
     "Press and hold down SHIFT to draw a square", BusyWhen::Dragging, true},
    {ToolId::Ellipse, "ellipse", "Ellipse tool", "cross.cur",
     "Draws an ellips with the selected outline width and fill style",
     "Press and hold down SHIFT to draw a circle", BusyWhen::Dragging, true},
    {ToolId::Text, "text", "Text tool", "text.cur",
     "Insert text into the picture",
     "Press ENTER or double-click to finish inserting the text", BusyWhen::TextOpen, false},
    {ToolId::Brush, "brush", "Brush tool", "brush.cur",
     "Draws using a brush with the selected shape", nullptr, BusyWhen::Never, false},
    {ToolId::Magnifier, "magnifier", "Magnifier tool", "zoom.cur",
     "Zoom in or zoom out the image 1.25x (press and hold down CTRL to zoom out)", nullptr,
     BusyWhen::Never, false},
    {ToolId::Fill, "fill", "", "fill.cur",
     "Fills an area", nullptr, BusyWhen::Never, false},
    {ToolId::Eraser, "eraser", "Eraser tool", "empty.ico",
     "Erases a portion of the picture using the selected eraser width", nullptr,
     BusyWhen::Never, false},
    {ToolId::Stamp, "stamp", "Stamp tool", "empty.ico",
     "Stamps the selected sticker onto the picture (+ and - change its size)", nullptr,
     BusyWhen::Never, false},
    {ToolId::Arrow, "arrow", "Arrow tool", "cross.cur",
     "Draws an arrow with the selected arrow width",
     "Press and hold down CTRL to draw a horizontal or vertical arrow; SHIFT to draw a "
     "45-degree arrow", BusyWhen::Dragging, true},
    {ToolId::RoundedRectangle, "rounded rectangle", "Rounded Rectangle tool", "cross.cur",
     "Draws a rounded rectangle with the selected outline width and fill style",
     "Press and hold down SHIFT to draw a rounded-square", BusyWhen::Dragging, true},
    {ToolId::Polygon, "polygon", "Polygon tool", "cross.cur",
     "Draws a polygon with the selected outline width and fill area",
     "Press ENTER or double-click to finish drawing the polygon", BusyWhen::PolygonOpen, false},
    {ToolId::Curve, "curve", "Curve tool", kSystemArrow,
     "Draws a bezier curve with the selected curve width",
     "Press ENTER or double-click to finish drawing the curve", BusyWhen::CurveOpen, false},
    {ToolId::Unused, "hidden button", "", nullptr, "", nullptr, BusyWhen::Never, false},
    {ToolId::Background, "background", "Background tool", kSystemArrow,
     "Selected Background tool, to set background image", nullptr, BusyWhen::Never, false},
};
// clang-format on

bool IsTool(const ToolCase& c) { return c.id != ToolId::Unused; }
// The null test has to come first: the hidden button's row has a null pointer, and reading through
// it would be undefined.
bool ShowsArrow(const ToolCase& c) { return c.pointer && !*c.pointer; }

// Puts the window into a state by writing the fields directly, with no mouse or key events. The
// status bar does not follow by itself, so a caller must run UpdateStatusBar afterwards, and must
// switch the state off again before trying the next one.
void SetBusy(PaintWindow& f, BusyWhen state, bool on) {
  switch (state) {
    case BusyWhen::Dragging: f.gesture.drawing = on; break;
    case BusyWhen::TextOpen: f.textBox.Visible = on; break;
    case BusyWhen::PolygonOpen: f.gesture.polygonStarted = on; break;
    // One visible handle is enough for the curve hint, so the other handles are left as they are.
    case BusyWhen::CurveOpen: f.curveHandles[0]->Visible = on; break;
    case BusyWhen::Never: break;
  }
}

// With kToolCount rows and row i required to have index i, no tool can be missing or listed twice.
// The other tests loop over this table and lean on that for their coverage.
TEST(Toolbox, TheTableHasOneRowPerButtonInButtonOrder) {
  for (int32_t i = 0; i < kToolCount; ++i) EXPECT_EQ(ToolIndex(kTools[i].id), i) << kTools[i].name;
}

TEST(Toolbox, EveryButtonCarriesItsTooltipAndOnlyTheUnusedOneIsHidden) {
  Started s;
  for (const ToolCase& c : kTools) {
    const PictureBox& button = *s.f().toolButtons[ToolIndex(c.id)];
    EXPECT_EQ(button.ToolTipText, c.tooltip) << c.name;
    EXPECT_EQ(button.Visible, IsTool(c)) << c.name;
  }
}

// One form goes through all the tools in turn, so each choice also has to undo what the previous
// one showed: its frame, the brush album or the sticker strip.
TEST(Toolbox, ChoosingAToolShowsOnlyItsFrameAndPanels) {
  Started s;
  PaintWindow& f = s.f();
  for (const ToolCase& c : kTools) {
    if (!IsTool(c)) continue;
    const int32_t tool = ToolIndex(c.id);
    // Shown again on each pass. The first choice hides it, so without this the check below would
    // prove nothing for the later tools.
    f.stampShadow.Visible = true;  // the stamp shadow, left over on the canvas
    // Emptied so that the last entry read below can only come from this choice. The ASSERT before
    // back() is needed because back() on an empty list is undefined.
    s.platform.focused.clear();
    f.OnToolChosen(tool);
    for (int32_t i = 0; i < kToolCount; ++i)
      EXPECT_EQ(f.toolFrames[i]->Visible, i == tool) << c.name;
    EXPECT_EQ(f.toolIndex, tool);
    EXPECT_EQ(f.brushAlbum.Visible, c.id == ToolId::Brush) << c.name;
    // Two tools share the strip, so it must be visible for either of them and hidden for the rest.
    EXPECT_EQ(f.stickerStrip.Visible, c.id == ToolId::Stamp || c.id == ToolId::Background)
        << c.name;
    EXPECT_FALSE(f.stampShadow.Visible) << c.name;
    EXPECT_EQ(f.statusBar.Panels[0].Text, c.idle) << c.name;
    EXPECT_EQ(f.statusBar.Panels[1].Text, "0,0") << c.name;
    EXPECT_EQ(f.canvas.MousePointer, ShowsArrow(c) ? kPointerArrow : kPointerCustom) << c.name;
    // The magnified view must show the same pointer as the canvas. The icons are compared for
    // arrow tools too: there the pointer type changes while both views keep the same icon.
    EXPECT_EQ(f.zoomView.MousePointer, f.canvas.MousePointer) << c.name;
    EXPECT_EQ(f.zoomView.MouseIcon, f.canvas.MouseIcon) << c.name;
    ASSERT_FALSE(s.platform.focused.empty()) << c.name;
    EXPECT_EQ(s.platform.focused.back(), "canvas") << c.name;
  }
  EXPECT_TRUE(s.platform.messages.empty());
}

// Tries every tool against every busy state, not just its own. The line tool, for example, must
// show its CTRL and SHIFT hint while Dragging, but its idle hint while TextOpen, PolygonOpen or
// CurveOpen.
TEST(Toolbox, EachToolShowsTheHintForWhatItIsDoing) {
  Started s;
  PaintWindow& f = s.f();
  for (const ToolCase& c : kTools) {
    if (!IsTool(c)) continue;
    f.OnToolChosen(ToolIndex(c.id));
    EXPECT_EQ(f.statusBar.Panels[0].Text, c.idle) << c.name;
    // Only the tool's own kind of work in progress changes its hint.
    for (BusyWhen state : kBusyStates) {
      SetBusy(f, state, true);
      f.UpdateStatusBar(StatusHint::Tool);
      const char* expected = c.busy && state == c.when ? c.busy : c.idle;
      EXPECT_EQ(f.statusBar.Panels[0].Text, expected)
          << c.name << ", state " << static_cast<int>(state);
      // Switched off before the next state, so that two states are never on together and the hint
      // can be put down to one of them.
      SetBusy(f, state, false);
    }
    f.UpdateStatusBar(StatusHint::Tool);
    EXPECT_EQ(f.statusBar.Panels[0].Text, c.idle) << c.name << ", done";
  }
}

// The drag runs from 10,10 to 50,30. A tool with dragSize keeps 10,10 in the position panel and
// shows 50-10 by 30-10, so "40x20", in the size panel; any other tool shows the pointer's 50,30
// and no size.
TEST(Toolbox, ADragShowsItsSizeWithTheSelectionAndShapeToolsOnly) {
  Started s;
  PaintWindow& f = s.f();
  for (const ToolCase& c : kTools) {
    if (!IsTool(c)) continue;
    // Set directly instead of through OnToolChosen, since only the status bar's reading of the
    // current tool is under test.
    f.toolIndex = ToolIndex(c.id);
    // An idle update comes before the drag, while drawing is still false, as when the pointer
    // reaches the starting point before the button goes down.
    f.UpdateStatusBar(StatusHint::Tool, 10, 10);
    f.gesture.drawing = true;
    f.gesture.startX = 10;
    f.gesture.startY = 10;
    f.gesture.endX = 50;
    f.gesture.endY = 30;
    f.UpdateStatusBar(StatusHint::Tool, 50, 30);
    EXPECT_EQ(f.statusBar.Panels[1].Text, c.dragSize ? "10,10" : "50,30") << c.name;
    // The form is shared between tools, so the empty text also shows that a size left by an
    // earlier tool is cleared: the colour picker comes right after the select tool, which leaves
    // "40x20".
    EXPECT_EQ(f.statusBar.Panels[2].Text, c.dragSize ? "40x20" : "") << c.name;
    // Without this the next tool's first update, meant to be idle, would already count as part of
    // a drag.
    f.gesture.drawing = false;
  }
}

// A placed selection takes the select tool's hint over, even during a drag.
TEST(Toolbox, APlacedSelectionSaysHowToCopyIt) {
  Started s;
  PaintWindow& f = s.f();
  f.toolIndex = ToolIndex(ToolId::Select);
  // With dragging true, the table's busy hint about SHIFT would otherwise apply to the select
  // tool; the placed selection has to win over it as well as over the idle hint.
  f.selection.inPlace = true;
  for (bool dragging : {false, true}) {
    f.gesture.drawing = dragging;
    f.UpdateStatusBar(StatusHint::Tool);
    EXPECT_EQ(f.statusBar.Panels[0].Text,
              "Press and hold down CTRL before moving the selection to copy it")
        << dragging;
  }
}

// The pictures loaded from the pointer files are compared, so a tool showing another tool's
// pointer is caught.
TEST(Toolbox, EachToolShowsItsPointerFileOverTheCanvas) {
  Started s;
  PaintWindow& f = s.f();
  for (const ToolCase& c : kTools) {
    if (!IsTool(c) || ShowsArrow(c)) continue;
    // Read from the assets with the program's own loader, so both sides of the comparison hold
    // decoded pixels and hot spots.
    CursorImage expected;
    ASSERT_TRUE(LoadCursorFile(std::string(PIMBLY_ASSETS) + "/Cursors/" + c.pointer, expected))
        << c.pointer;
    // Several neighbouring tools share cross.cur, so an icon left by the previous tool could pass
    // for a fresh load. Clearing it makes a failed load show up as null.
    f.canvas.MouseIcon.reset();
    f.OnToolChosen(ToolIndex(c.id));
    ASSERT_NE(f.canvas.MouseIcon, nullptr) << c.name;
    // Rules out two empty pictures comparing equal.
    EXPECT_GT(f.canvas.MouseIcon->image.width, 0) << c.name;
    EXPECT_EQ(f.canvas.MouseIcon->image.argb, expected.argb) << c.name;
    EXPECT_EQ(f.canvas.MouseIcon->image.hotX, expected.hotX) << c.name;
    EXPECT_EQ(f.canvas.MouseIcon->image.hotY, expected.hotY) << c.name;
  }
}

TEST(Toolbox, TheStripTakesTheCaptionOfItsTool) {
  Started s;
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  EXPECT_EQ(f.stickerCategoryFrame.Caption, "Sprites");
  f.OnToolChosen(ToolIndex(ToolId::Background));
  EXPECT_EQ(f.stickerCategoryFrame.Caption, "Scenery");
  f.OnToolChosen(ToolIndex(ToolId::Pencil));
  EXPECT_EQ(f.stickerCategoryFrame.Caption, "Scenery");  // hidden, but kept for the next time
}

TEST(Toolbox, TheMagnifierRemembersTheScrollBars) {
  Started s;
  PaintWindow& f = s.f();
  // The values differ between the two bars, 40, 300 and true against 25, 200 and false, so a
  // mix-up of the vertical and horizontal bar would be noticed.
  f.canvasVScroll.Value = 40;
  f.canvasVScroll.Max = 300;
  f.canvasVScroll.Enabled = true;
  f.canvasHScroll.Value = 25;
  f.canvasHScroll.Max = 200;
  f.canvasHScroll.Enabled = false;
  // The pencil is chosen first, with the bars already moved, to show that an ordinary tool leaves
  // the saved values at 0.
  f.OnToolChosen(ToolIndex(ToolId::Pencil));
  EXPECT_EQ(f.zoom.savedBars.vValue, 0) << "only the magnifier records them";
  f.OnToolChosen(ToolIndex(ToolId::Magnifier));
  EXPECT_EQ(f.zoom.savedBars.vValue, 40);
  EXPECT_EQ(f.zoom.savedBars.vMax, 300);
  EXPECT_TRUE(f.zoom.savedBars.vEnabled);
  EXPECT_EQ(f.zoom.savedBars.hValue, 25);
  EXPECT_EQ(f.zoom.savedBars.hMax, 200);
  EXPECT_FALSE(f.zoom.savedBars.hEnabled);
}

// Each tool gets a new form with the magnified selection showing, so the select tool's case shows
// that it is left visible, not that it is brought back.
TEST(Toolbox, AnyToolButSelectHidesTheMagnifiedSelection) {
  for (ToolId tool : {ToolId::Select, ToolId::Pencil}) {
    Started s;
    s.f().zoomView.Visible = true;
    s.f().zoomSelection.Visible = true;
    s.f().OnToolChosen(ToolIndex(tool));
    EXPECT_EQ(s.f().zoomSelection.Visible, tool == ToolId::Select);
  }
}

TEST(Toolbox, PressingAToolButtonAbandonsTheCurve) {
  Started s;
  // All the handles are shown, as for a curve being edited. Only the button press is sent, without
  // OnToolChosen, so the press alone has to hide every one of them.
  for (auto& handle : s.f().curveHandles) handle->Visible = true;
  s.f().OnToolButtonPress(ToolIndex(ToolId::Line));
  for (auto& handle : s.f().curveHandles) EXPECT_FALSE(handle->Visible);
}

// A program folder whose Cursors/ holds only some pointer files, one of them corrupt.
struct PartialCursors {
  fs::path root;
  PartialCursors() {
    // The process id keeps test programs running at the same time out of each other's folder. A
    // run that was cut short may have left a folder of this name, and copy_file fails on a file
    // that already exists, so the folder is removed first.
    root = fs::temp_directory_path() / ("pimbly-cursors-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Cursors");
    for (const char* name : {"pencil.cur", "cross.cur", "empty.ico"})
      fs::copy_file(fs::path(PIMBLY_ASSETS) / "Cursors" / name, root / "Cursors" / name);
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before a test reads it.
    std::ofstream(root / "Cursors" / "zoom.cur") << "not a pointer file";
  }
  ~PartialCursors() { fs::remove_all(root); }
};

TEST(Toolbox, AMissingOrBrokenPointerFileKeepsTheLastIconSilently) {
  // Declared before the form, so it is destroyed after it and the folder exists for as long as the
  // form does.
  PartialCursors folder;
  Started s;
  PaintWindow& f = s.f();
  // Has to be set before the first tool is chosen, so that the pencil's icon already comes from
  // this folder.
  s.platform.programFolder = folder.root.string();

  f.OnToolChosen(ToolIndex(ToolId::Pencil));
  const auto pencil = f.canvas.MouseIcon;
  ASSERT_NE(pencil, nullptr);
  // Puts both views on the system arrow. After that, a failed load can be told apart in each: the
  // canvas goes to the custom pointer with the pencil's old icon, while the magnified view stays
  // on the arrow.
  f.OnToolChosen(ToolIndex(ToolId::Select));
  EXPECT_EQ(f.canvas.MousePointer, kPointerArrow);
  EXPECT_EQ(f.zoomView.MousePointer, kPointerArrow);

  for (int32_t tool : {ToolIndex(ToolId::Fill), ToolIndex(ToolId::Magnifier)}) {
    // fill.cur is missing, zoom.cur unreadable
    f.OnToolChosen(tool);
    EXPECT_EQ(f.toolIndex, tool);
    EXPECT_EQ(f.canvas.MousePointer, kPointerCustom) << tool;
    // Compares the icon object itself, not its pixels: the canvas must still hold the very icon
    // the pencil loaded. In the second pass this also shows that two failures in a row do not lose
    // it.
    EXPECT_EQ(f.canvas.MouseIcon, pencil) << tool;
    // The magnified view is not brought along when the pointer could not be loaded.
    EXPECT_EQ(f.zoomView.MousePointer, kPointerArrow) << tool;
  }
  EXPECT_TRUE(s.platform.messages.empty());

  // cross.cur is in the folder, so a successful load after the failures must replace the icon and
  // bring the magnified view along again.
  f.OnToolChosen(ToolIndex(ToolId::Line));
  EXPECT_NE(f.canvas.MouseIcon, pencil);
  EXPECT_EQ(f.zoomView.MouseIcon, f.canvas.MouseIcon);
  EXPECT_EQ(f.zoomView.MousePointer, kPointerCustom);
}

TEST(Toolbox, TheArrowToolsShowTheArrowEvenAfterTheEraser) {
  for (const ToolCase& c : kTools) {
    if (!ShowsArrow(c)) continue;
    Started s;
    s.f().OnToolChosen(ToolIndex(ToolId::Eraser));
    // Holds on to the icon the eraser loaded. An arrow tool changes only the pointer type, so this
    // same icon must still be in place afterwards.
    const auto empty = s.f().canvas.MouseIcon;
    s.f().OnToolChosen(ToolIndex(c.id));
    EXPECT_EQ(s.f().canvas.MousePointer, kPointerArrow) << c.name;
    EXPECT_EQ(s.f().canvas.MouseIcon, empty) << "the custom icon is kept for later";
  }
}

TEST(Toolbox, ClickingTheBackgroundClosesThePopUpAndAddsNoCategory) {
  Started s;
  PaintWindow& f = s.f();
  // A copy, not a reference, so the comparison below is with the list as it was before the clicks.
  const auto categories = f.stickerCategories.List;
  f.lineStylePopup.Visible = true;
  // Several clicks, because the list must not grow with repetition either.
  for (int i = 0; i < 3; ++i) f.OnToolboxClick();
  EXPECT_FALSE(f.lineStylePopup.Visible);
  EXPECT_EQ(f.stickerCategories.List, categories);
  EXPECT_EQ(s.platform.focused.back(), "canvas");
}

// Runs each way of leaving against each tool, on a new form every time. The eraser loses only its
// square, the stamp only its shadow, and the pencil leaves both alone; choosing another tool is
// the exception, as it hides the stamp shadow in every case.
TEST(Toolbox, LeavingTheCanvasHidesTheShadowOfTheCurrentTool) {
  struct Case {
    ToolId tool;
    bool squareStays, shadowStays;
  } cases[] = {
      {ToolId::Eraser, false, true}, {ToolId::Stamp, true, false}, {ToolId::Pencil, true, true}};
  // However the pointer leaves: onto the toolbox, the toolbar, anywhere off the canvas (a fast
  // move lands on a button or the menu bar without crossing a panel), or by choosing a tool.
  struct Way {
    const char* name;
    void (*leave)(PaintWindow&);
  } ways[] = {
      {"toolbox", [](PaintWindow& f) { f.OnToolboxHover(); }},
      {"toolbar", [](PaintWindow& f) { f.OnToolbarHover(); }},
      {"leave event", [](PaintWindow& f) { f.OnCanvasLeave(); }},
      {"another tool", [](PaintWindow& f) { f.OnToolChosen(ToolIndex(ToolId::Pencil)); }},
  };
  for (const Way& way : ways) {
    for (const Case& c : cases) {
      Started s;
      PaintWindow& f = s.f();
      // Set directly because OnToolChosen would run the hiding under test. Both shadows are then
      // shown whatever the tool, so the test can also see that the one belonging to another tool
      // is left alone.
      f.toolIndex = ToolIndex(c.tool);
      f.eraserSquare.Visible = true;
      f.stampShadow.Visible = true;
      way.leave(f);
      // Wrapped in a string because comparing two char pointers would compare addresses, not text.
      const bool toolChange = std::string(way.name) == "another tool";
      // Also holds when the way out is choosing the pencil: the square goes by the tool being
      // left, so it disappears if that was the eraser and stays if it was the stamp.
      EXPECT_EQ(f.eraserSquare.Visible, c.squareStays) << f.toolIndex << " " << way.name;
      // The toolbox hides the stamp shadow whatever the old tool was.
      EXPECT_EQ(f.stampShadow.Visible, c.shadowStays && !toolChange)
          << f.toolIndex << " " << way.name;
    }
  }
}

TEST(Toolbox, TheEraserSquareComesBackAtTheNextMoveOverTheCanvas) {
  Started s;
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Eraser));
  f.OnCanvasMove(0, 0, 40, 40);
  EXPECT_TRUE(f.eraserSquare.Visible);
  f.OnToolboxHover();
  EXPECT_FALSE(f.eraserSquare.Visible);
  // The eraser is still the current tool after the hover, so the next move, even by a single unit,
  // must show the square again without the tool being chosen anew.
  f.OnCanvasMove(0, 0, 41, 40);
  EXPECT_TRUE(f.eraserSquare.Visible);
}

}  // namespace
}  // namespace pimbly
