// Polygon and curve: built over several presses, finished by a double-click or Enter, and
// shown meanwhile as an exclusive-or outline that every pen change takes off and puts back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/paint_window.h"
#include "support/fake_platform.h"
#include "support/pixels.h"
#include "support/started_form.h"
#include "tools/polygon_curve.h"

namespace pimbly {
namespace {

using testing::Ink;
using testing::Pixels;

using testing::FakePlatform;

// Builds polygons and curves with the same calls a pointer and keyboard would cause, then looks at
// the pixels, the handles and the undo history. Placing or moving points only changes a pending
// figure; finishing it records one undo step, and abandoning a curve records none. The pending
// outline is drawn by exclusive-or, so it vanishes only when drawn again with the identical pen.
// The later tests therefore compare whole pictures to catch traces left by a colour or width
// change.
constexpr int32_t kPolygonTool = ToolIndex(ToolId::Polygon), kCurveTool = ToolIndex(ToolId::Curve);
constexpr int32_t kEnterKey = 13;
constexpr int32_t kRedSwatch = 12;
constexpr Color kRed = 0x0000FF;

struct Started : testing::StartedForm {
  // SetSize works in twips, so the pixel sizes are multiplied first. The default leaves room for
  // the largest figure here, a curve whose last control point is (256, 256).
  explicit Started(int32_t widthPx = 320, int32_t heightPx = 320) {
    form->canvas.SetSize(widthPx * kTwipsPerPixel, heightPx * kTwipsPerPixel);
  }
  Surface& canvas() { return form->canvas.Image; }
  // Snapshots pushed since start-up.
  int32_t snapshots() const { return form->document.history.Current(); }
};

// Sends press and release at one point, with no move between them and no click event, so it places
// a point without dragging.
void Click(PaintWindow& f, float x, float y) {
  f.OnCanvasPress(kLeftButton, 0, x, y);
  f.OnCanvasRelease(kLeftButton, 0, x, y);
}

// A double-click arrives as press, release, click and double-click.
void DoubleClick(PaintWindow& f, float x, float y) {
  // The press inside Click counts too: it places a vertex at the double-click's position before
  // the double-click ends the figure.
  Click(f, x, y);
  f.OnCanvasClick();
  f.OnCanvasDoubleClick();
}

TEST(Polygon, ThreePressesAndEnterGiveAFilledTriangle) {
  Started s;
  PaintWindow& f = s.f();
  f.style.fill = kRed;  // shape fill mode 1, solid, after start-up
  f.SelectTool(kPolygonTool);
  Click(f, 0, 0);
  Click(f, 100, 0);
  Click(f, 0, 100);
  // The history must stay where it was until Enter, which then adds a single step for the whole
  // polygon.
  EXPECT_EQ(s.snapshots(), 0);  // placing vertices records nothing
  f.OnCanvasKeyUp(kEnterKey, 0);
  EXPECT_EQ(s.snapshots(), 1);
  EXPECT_FALSE(f.gesture.polygonStarted);

  // The slanted edge is the line x + y = 100. (20, 20) adds up to 40 and is inside, (50, 50) lies
  // on the line, and (80, 80) adds up to 160 and is outside.
  struct Probe {
    int32_t x, y;
    Color colour;
  } probes[] = {
      {20, 20, kRed},    // inside
      {50, 0, kBlack},   // top edge
      {0, 50, kBlack},   // left edge
      {50, 50, kBlack},  // the closing edge
      {80, 80, kWhite},  // outside
  };
  for (const Probe& p : probes)
    EXPECT_EQ(s.canvas().Point(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(Polygon, WaysOfFinishing) {
  struct Case {
    const char* what;
    std::function<void(PaintWindow&)> act;
    RectL ink;  // empty: nothing visible
  } cases[] = {
      {"a double-click as the first action", [](PaintWindow& f) { DoubleClick(f, 40, 40); }, {}},
      {"a press, then a double-click elsewhere: the line between",
       [](PaintWindow& f) {
         // The line from (40, 40) to (140, 40) is three pixels thick and reaches one pixel past
         // each end. Its ink covers columns 39 to 141 and rows 39 to 41, and the rectangle's right
         // and bottom lie one beyond, at 142 and 42.
         Click(f, 40, 40);
         DoubleClick(f, 140, 40);
       },
       {39, 39, 142, 42}},
      {"a press, then Enter: Enter adds no vertex",
       [](PaintWindow& f) {
         Click(f, 40, 40);
         f.OnCanvasKeyUp(kEnterKey, 0);
       },
       {}},
  };
  for (const Case& c : cases) {
    Started s;
    s.f().SelectTool(kPolygonTool);
    c.act(s.f());
    EXPECT_FALSE(s.f().gesture.polygonStarted) << c.what;
    // Finishing records a step even when the figure leaves nothing visible.
    EXPECT_EQ(s.snapshots(), 1) << c.what;
    const RectL ink = Ink(s.canvas());
    EXPECT_EQ(ink.Empty(), c.ink.Empty()) << c.what;
    // The edges of an empty rectangle carry no meaning, so only its emptiness is compared.
    if (c.ink.Empty()) continue;
    EXPECT_EQ(ink.left, c.ink.left) << c.what;
    EXPECT_EQ(ink.top, c.ink.top) << c.what;
    EXPECT_EQ(ink.right, c.ink.right) << c.what;
    EXPECT_EQ(ink.bottom, c.ink.bottom) << c.what;
  }
}

TEST(Polygon, TheFirstDragMakesASecondVertex) {
  Started s;
  PaintWindow& f = s.f();
  f.SelectTool(kPolygonTool);
  f.OnCanvasPress(kLeftButton, 0, 20, 20);
  f.OnCanvasMove(kLeftButton, 0, 60, 30);
  f.OnCanvasMove(kLeftButton, 0, 80, 20);
  f.OnCanvasRelease(kLeftButton, 0, 80, 20);
  // The second move shifts the vertex made by the first instead of adding a third.
  ASSERT_EQ(f.gesture.polygonPoints.size(), 2u);
  EXPECT_EQ(f.gesture.polygonPoints[1], (PointL{80, 20}));
  // Only the last position of the dragged vertex shows.
  const RectL ink = Ink(s.canvas());
  // A three pixel line along y = 20 covers rows 19 to 21. A remnant of the earlier position at
  // (60, 30) would push the bottom further down.
  EXPECT_EQ(ink.top, 19);
  EXPECT_EQ(ink.bottom, 22);
}

TEST(Curve, ANewCurveSurroundsThePressWithItsHandles) {
  Started s;
  PaintWindow& f = s.f();
  f.SelectTool(kCurveTool);
  Click(f, 200, 200);
  // These are the handles' top left corners, 50 pixels from the press in both directions. A handle
  // is 12 wide, so its control point lies 6 further in: 150 + 6 = 156.
  const PointL corners[4] = {{150, 150}, {250, 150}, {150, 250}, {250, 250}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(f.curveHandles[k]->Visible) << k;
    EXPECT_EQ(f.curveHandles[k]->Left, corners[k].x) << k;
    EXPECT_EQ(f.curveHandles[k]->Top, corners[k].y) << k;
    EXPECT_EQ(f.curveHandles[k]->Width, 12) << k;
  }
  // The preview runs from control point 0, (156, 156), to control point 3, (256, 256).
  EXPECT_EQ(s.canvas().Point(156, 156), kBlack);
  EXPECT_EQ(s.canvas().Point(256, 256), kBlack);
  EXPECT_EQ(s.snapshots(), 0);

  // Enter hides the handles but keeps the curve, so its two end points must still be black
  // afterwards.
  f.OnCanvasKeyUp(kEnterKey, 0);
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(f.curveHandles[k]->Visible) << k;
  EXPECT_EQ(s.canvas().Point(156, 156), kBlack);
  EXPECT_EQ(s.canvas().Point(256, 256), kBlack);
  EXPECT_EQ(s.snapshots(), 1);
}

TEST(Curve, AnAbandonedCurveLeavesThePictureAsItWas) {
  Started s;
  PaintWindow& f = s.f();
  Surface& canvas = s.canvas();
  // The copy pen paints the box in plain red, without combining it with what is on the canvas.
  canvas.DrawMode = kCopyPen;
  canvas.FilledBox(100, 100, 200, 200, kRed);  // something under the curve
  const auto before = Pixels(canvas);

  f.SelectTool(kCurveTool);
  Click(f, 150, 150);
  // Dragging on the canvas moves the whole curve.
  f.OnCanvasPress(kLeftButton, 0, 170, 170);
  f.OnCanvasMove(kLeftButton, 0, 180, 190);
  f.OnCanvasRelease(kLeftButton, 0, 180, 190);
  // The press at (150, 150) put handle 0 at (100, 100). The drag from (170, 170) to (180, 190)
  // moves it by (10, 20), and the release at the same place adds nothing more.
  EXPECT_EQ(f.curveHandles[0]->Left, 110);
  EXPECT_EQ(f.curveHandles[0]->Top, 120);
  // Dragging a handle moves that handle; the grabbed point stays under the pointer.
  f.OnCurveHandlePress(3, kLeftButton, 0, 6, 6);
  f.OnCurveHandleMove(3, kLeftButton, 0, 16, 36);
  f.OnCurveHandleRelease(3, kLeftButton, 0, 16, 36);
  f.OnCurveHandleMove(3, 0, 0, 30, 30);  // after the release the handle stays
  // The canvas drag had brought handle 3 to (210, 220). Its own drag from (6, 6) to (16, 36) adds
  // (10, 30), which gives (220, 250).
  EXPECT_EQ(f.curveHandles[3]->Left, 220);
  EXPECT_EQ(f.curveHandles[3]->Top, 250);
  EXPECT_NE(Pixels(canvas), before);

  AbandonCurve(f.Tools());
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(f.curveHandles[k]->Visible) << k;
  // The red box makes this stricter than a blank canvas would: painting white over the outline
  // would damage it, while a second exclusive-or pass brings back the pixels beneath.
  EXPECT_EQ(Pixels(canvas), before);
  EXPECT_EQ(s.snapshots(), 0);

  // The next press starts a new curve where it happens.
  Click(f, 100, 100);
  // 100 - 50 = 50: the handles are laid out around the new press, not where the abandoned curve
  // had them.
  EXPECT_EQ(f.curveHandles[0]->Left, 50);
  EXPECT_EQ(f.curveHandles[0]->Top, 50);
}

// Draws the same pending figure: an open polygon of three vertices, or a new curve.
void StartFigure(PaintWindow& f, int32_t tool) {
  // The tool is selected before the presses, since these go to whichever tool is current. The
  // figure is left unfinished on purpose.
  f.SelectTool(tool);
  if (tool == kPolygonTool) {
    Click(f, 40, 40);
    Click(f, 200, 60);
    Click(f, 120, 200);
  } else {
    Click(f, 150, 150);
  }
}

TEST(PendingFigure, APaletteColourRedrawsItOnceInTheNewColour) {
  for (int32_t tool : {kPolygonTool, kCurveTool}) {
    // One window changes colour with the figure pending, the other before starting it. Both must
    // look alike, which fails if the old outline stays behind or the new one is drawn twice and
    // cancels itself.
    Started recoloured, reference;
    StartFigure(recoloured.f(), tool);
    recoloured.f().OnSwatchPress(kRedSwatch, kLeftButton, 0, 0, 0);
    reference.f().OnSwatchPress(kRedSwatch, kLeftButton, 0, 0, 0);
    StartFigure(reference.f(), tool);
    EXPECT_EQ(Pixels(recoloured.canvas()), Pixels(reference.canvas())) << tool;
    // Two blank canvases would also be equal, so the figure must be visible.
    EXPECT_FALSE(Ink(recoloured.canvas()).Empty()) << tool;
  }
}

TEST(PendingFigure, ANewWidthRedrawsItOnceAtThatWidth) {
  for (int32_t tool : {kPolygonTool, kCurveTool}) {
    Started widened, reference;
    StartFigure(widened.f(), tool);
    // Setting the value and calling the handler are separate steps here. The old outline has to
    // come off at its old width, because a wider pass would not cancel it exactly.
    widened.f().widthSlider.Value = 10;
    widened.f().OnWidthChanged();
    reference.f().widthSlider.Value = 10;
    reference.f().OnWidthChanged();
    StartFigure(reference.f(), tool);
    EXPECT_EQ(Pixels(widened.canvas()), Pixels(reference.canvas())) << tool;
  }
}

TEST(PendingFigure, OtherToolsOrNothingPendingLeaveThePicture) {
  struct Case {
    const char* what;
    std::function<void(PaintWindow&)> setUp;
  } cases[] = {
      {"polygon open, another tool current",
       [](PaintWindow& f) {
         StartFigure(f, kPolygonTool);
         f.SelectTool(ToolIndex(ToolId::Line));
       }},
      {"polygon tool, nothing open", [](PaintWindow& f) { f.SelectTool(kPolygonTool); }},
      {"curve tool, nothing open", [](PaintWindow& f) { f.SelectTool(kCurveTool); }},
  };
  for (const Case& c : cases) {
    Started s;
    c.setUp(s.f());
    // Taken after the setup, so whatever selecting the other tool does to the picture is already
    // part of the baseline.
    const auto before = Pixels(s.canvas());
    s.f().OnSwatchPress(kRedSwatch, kLeftButton, 0, 0, 0);
    // Colour and width both change before the comparison, so a redraw caused by either one would
    // show.
    s.f().widthSlider.Value = 7;
    s.f().OnWidthChanged();
    EXPECT_EQ(Pixels(s.canvas()), before) << c.what;
  }
}

}  // namespace
}  // namespace pimbly
