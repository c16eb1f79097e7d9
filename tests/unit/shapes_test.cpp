// Line, arrow, rectangle, rounded rectangle and ellipse, dragged on the canvas through the
// window's own pointer handlers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/paint_window.h"
#include "support/fake_platform.h"
#include "support/pixels.h"
#include "support/started_form.h"
#include "tools/shapes.h"

namespace pimbly {
namespace {

using testing::Ink;
using testing::Pixels;

using testing::FakePlatform;

constexpr int32_t kLineTool = ToolIndex(ToolId::Line),
                  kRectangleTool = ToolIndex(ToolId::Rectangle),
                  kEllipseTool = ToolIndex(ToolId::Ellipse), kArrowTool = ToolIndex(ToolId::Arrow),
                  kRoundedTool = ToolIndex(ToolId::RoundedRectangle);
constexpr Color kRed = 0x0000FF, kGreen = 0x00FF00;

struct Started : testing::StartedForm {
  explicit Started(int32_t widthPx = 200, int32_t heightPx = 200, int32_t drawWidth = 1) {
    form->canvas.SetSize(widthPx * kTwipsPerPixel, heightPx * kTwipsPerPixel);
    form->widthSlider.Value = drawWidth;
    form->OnWidthChanged();
  }
  Surface& canvas() { return form->canvas.Image; }
};

struct Step {
  float x, y;
  int32_t shift = 0;
};

// Press at `from`, move through `moves`, release at `to`, all with the left button.
void Drag(PaintWindow& f, int32_t tool, Step from, const std::vector<Step>& moves, Step to) {
  f.SelectTool(tool);
  f.OnCanvasPress(kLeftButton, from.shift, from.x, from.y);
  for (const Step& m : moves) f.OnCanvasMove(kLeftButton, m.shift, m.x, m.y);
  f.OnCanvasRelease(kLeftButton, to.shift, to.x, to.y);
}

void ExpectBounds(const RectL& got, const RectL& want, const char* what) {
  EXPECT_EQ(got.left, want.left) << what;
  EXPECT_EQ(got.top, want.top) << what;
  EXPECT_EQ(got.right, want.right) << what;
  EXPECT_EQ(got.bottom, want.bottom) << what;
}

TEST(ShapeTools, ShiftAndCtrlConstrainTheMovingEnd) {
  struct Case {
    const char* what;
    int32_t tool;
    int32_t shift;
    RectL ink;  // from (10, 10) to the constrained end, one-pixel pen
  } cases[] = {
      {"line, Ctrl: horizontal", kLineTool, kCtrlMask, {10, 10, 41, 11}},
      {"line, Shift: 45 degrees by the smaller extent", kLineTool, kShiftMask, {10, 10, 21, 21}},
      {"line, Shift+Ctrl: no constraint", kLineTool, kShiftMask | kCtrlMask, {10, 10, 41, 21}},
      {"line, free", kLineTool, 0, {10, 10, 41, 21}},
      {"arrow, Ctrl", kArrowTool, kCtrlMask, {10, 10, 41, 11}},
      {"rectangle ignores Ctrl", kRectangleTool, kCtrlMask, {10, 10, 41, 21}},
      {"rectangle, Shift: a square", kRectangleTool, kShiftMask, {10, 10, 21, 21}},
      {"ellipse, Shift: a circle", kEllipseTool, kShiftMask, {10, 10, 21, 21}},
  };
  for (const Case& c : cases) {
    Started s;
    Drag(s.f(), c.tool, {10, 10}, {{25, 15, c.shift}, {40, 20, c.shift}}, {40, 20, c.shift});
    if (c.tool == kArrowTool) {
      // The head reaches 7 pixels either side of the shaft's tip.
      ExpectBounds(Ink(s.canvas()), {10, 3, 41, 18}, c.what);
      continue;
    }
    ExpectBounds(Ink(s.canvas()), c.ink, c.what);
    if (c.tool != kEllipseTool) {  // the dragged end itself is drawn
      EXPECT_EQ(s.canvas().Point(c.ink.right - 1, c.ink.bottom - 1), kBlack) << c.what;
    }
  }
}

TEST(ShapeTools, ArrowBarbsPointBackFromTheTip) {
  // Arrows from (0, 0) along the axes and back, moved by (50, 50) to keep their heads on the
  // canvas.
  struct Case {
    PointL from, to;
    PointL barb1, barb2;
    RectL ink;
  } cases[] = {
      {{50, 50}, {150, 50}, {143, 43}, {143, 57}, {50, 43, 151, 58}},  // rightwards
      {{50, 50}, {50, 150}, {57, 143}, {43, 143}, {43, 50, 58, 151}},  // downwards
      {{150, 50}, {50, 50}, {57, 57}, {57, 43}, {50, 43, 151, 58}},    // leftwards
      {{80, 80}, {80, 80}, {80, 80}, {80, 80}, {80, 80, 81, 81}},      // no length, no barbs
  };
  for (const Case& c : cases) {
    Started s;
    const float x1 = c.from.x, y1 = c.from.y, x2 = c.to.x, y2 = c.to.y;
    Drag(s.f(), kArrowTool, {x1, y1}, {{x2, y2}}, {x2, y2});
    ExpectBounds(Ink(s.canvas()), c.ink, "arrow");
    EXPECT_EQ(s.canvas().Point(c.barb1.x, c.barb1.y), kBlack) << c.barb1.x << "," << c.barb1.y;
    EXPECT_EQ(s.canvas().Point(c.barb2.x, c.barb2.y), kBlack) << c.barb2.x << "," << c.barb2.y;
  }
}

TEST(ShapeTools, ABarbBeyondSixteenBitsIsReportedOnce) {
  Started s;
  s.f().canvas.Image.DrawMode = kCopyPen;
  DrawArrow(s.f().Tools(), 0, 0, 40000, 0);
  ASSERT_EQ(s.platform.messages.size(), 1u);
  EXPECT_EQ(s.platform.messages[0].text, "Overflow");
}

TEST(ShapeTools, FiguresWithoutExtentDrawNothing) {
  struct Case {
    const char* what;
    int32_t tool;
    std::vector<Step> moves;
    Step release;
  } cases[] = {
      {"rectangle released on its start", kRectangleTool, {}, {30, 30}},
      {"rectangle dragged away and back", kRectangleTool, {{60, 50}, {30, 30}}, {30, 30}},
      {"ellipse straight down", kEllipseTool, {{30, 45}, {30, 60}}, {30, 60}},
      {"ellipse dragged wide, released straight down", kEllipseTool, {{60, 60}}, {30, 60}},
  };
  for (const Case& c : cases) {
    Started s(100, 100, 3);
    Drag(s.f(), c.tool, {30, 30}, c.moves, c.release);
    EXPECT_TRUE(Ink(s.canvas()).Empty()) << c.what;
  }
  Started s;
  Drag(s.f(), kRectangleTool, {30, 30}, {}, {30, 40});
  ExpectBounds(Ink(s.canvas()), {30, 30, 31, 41}, "a rectangle one pixel wide is drawn");
}

TEST(ShapeTools, TheEllipseIsInscribedInTheDraggedRectangle) {
  struct Case {
    PointL to;
    RectL ink;
  } cases[] = {
      {{50, 30}, {10, 10, 51, 31}},  // wider than tall
      {{30, 50}, {10, 10, 31, 51}},  // taller than wide
      {{40, 40}, {10, 10, 41, 41}},  // a circle
  };
  for (const Case& c : cases) {
    Started s;
    const float x = c.to.x, y = c.to.y;
    Drag(s.f(), kEllipseTool, {10, 10}, {{x, y}}, {x, y});
    ExpectBounds(Ink(s.canvas()), c.ink, "ellipse");
  }
}

TEST(ShapeTools, ClosedShapesPaintOutlineAndInsideByTheShapeFillMode) {
  // A green picture, black foreground, red fill, solid fill style; the shape spans (20, 20) to
  // (60, 50), so (20, 35) lies on its left outline and (40, 35) inside, whatever its corners.
  struct Case {
    int32_t mode;
    Color outline, inside;
  } modes[] = {{0, kBlack, kGreen}, {1, kBlack, kRed}, {2, kRed, kRed}};
  for (int32_t tool : {kRectangleTool, kRoundedTool, kEllipseTool}) {
    for (const Case& c : modes) {
      Started s(100, 100, 3);
      PaintWindow& f = s.f();
      s.canvas().DrawMode = kCopyPen;
      s.canvas().DrawStyle = kInvisible;
      s.canvas().FilledBox(0, 0, 100, 100, kGreen);
      f.style.fill = kRed;
      // Mode 2 normally comes with the invisible line style; set directly, its outline shows.
      f.style.shapeFill = c.mode;
      f.SelectTool(tool);
      f.OnCanvasPress(kLeftButton, 0, 20, 20);
      f.OnCanvasMove(kLeftButton, 0, 60, 50);
      // During the drag the preview shows the XOR colour over the green.
      EXPECT_NE(s.canvas().Point(20, 35), kGreen) << tool << " mode " << c.mode;
      f.OnCanvasRelease(kLeftButton, 0, 60, 50);
      EXPECT_EQ(s.canvas().Point(20, 35), c.outline) << tool << " mode " << c.mode;
      EXPECT_EQ(s.canvas().Point(40, 35), c.inside) << tool << " mode " << c.mode;
      EXPECT_EQ(s.canvas().Point(80, 80), kGreen) << tool << " mode " << c.mode;
    }
  }
}

TEST(ShapeTools, TheReleaseLeavesNoPreviewBehind) {
  // Released somewhere else than the last move, or after letting go of Shift: the picture is
  // the same as that of a drag whose last move was at the release point.
  struct Case {
    const char* what;
    Step lastMove;
  } cases[] = {
      {"released elsewhere", {90, 70}},
      {"Shift let go before the release", {120, 50, kShiftMask}},
  };
  for (int32_t tool : {kLineTool, kArrowTool, kRectangleTool, kRoundedTool, kEllipseTool}) {
    for (const Case& c : cases) {
      Started mended(160, 120, 3), reference(160, 120, 3);
      Drag(mended.f(), tool, {40, 40}, {{70, 60}, c.lastMove}, {120, 50});
      Drag(reference.f(), tool, {40, 40}, {{70, 60}, {120, 50}}, {120, 50});
      EXPECT_EQ(Pixels(mended.canvas()), Pixels(reference.canvas())) << tool << ": " << c.what;
      EXPECT_FALSE(Ink(mended.canvas()).Empty()) << tool << ": " << c.what;
    }
  }
}

TEST(ShapeTools, TheLineLeavesTheForegroundPen) {
  Started s;
  s.f().style.foreground = kRed;
  Drag(s.f(), kLineTool, {10, 10}, {{30, 30}}, {30, 30});
  EXPECT_EQ(s.canvas().Point(20, 20), kRed);
  EXPECT_EQ(s.canvas().DrawMode, kCopyPen);
  EXPECT_EQ(s.canvas().ForeColor, kRed);
}

}  // namespace
}  // namespace pimbly
