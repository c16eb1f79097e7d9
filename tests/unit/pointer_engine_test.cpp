// The canvas pointer engine: press, move and release in their order, the pen of the rubber
// band, the end-point constraint, and which releases record an undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/paint_window.h"
#include "support/fake_platform.h"
#include "support/pixels.h"
#include "support/started_form.h"

namespace pimbly {
namespace {

using testing::Ink;
using testing::Pixels;

using testing::FakePlatform;

struct Started : testing::StartedForm {
  explicit Started(int32_t widthPx = 0, int32_t heightPx = 0) {
    if (widthPx > 0) form->canvas.SetSize(widthPx * kTwipsPerPixel, heightPx * kTwipsPerPixel);
  }
  Surface& canvas() { return form->canvas.Image; }
};

TEST(ConstrainEndPoint, ShiftSquaresCtrlStraightensOthersFollowThePointer) {
  struct Case {
    int32_t x1, y1;
    float x, y;
    int32_t shift;
    bool allowCtrl;
    int32_t x2, y2;
  } cases[] = {
      {10, 10, 40, 20, kCtrlMask, true, 40, 10},    // wider: horizontal
      {10, 10, 20, 40, kCtrlMask, true, 10, 40},    // taller: vertical
      {10, 10, 40, 20, kShiftMask, false, 20, 20},  // smaller extent, x follows
      {10, 10, 40, 20, kShiftMask, true, 20, 20},
      {10, 10, 20, 40, kShiftMask, true, 20, 20},              // taller: x follows
      {10, 10, 40, 20, kShiftMask | kCtrlMask, true, 40, 20},  // both: no constraint
      {10, 10, 40, 20, kCtrlMask, false, 40, 20},              // Ctrl not allowed
      {10, 10, 40, 20, kAltMask, true, 40, 20},
      {10, 10, 40, 20, 0, true, 40, 20},
      {50, 50, 20, 40, kShiftMask, true, 40, 40},  // up-left, dx 30, dy 10
      {50, 50, 40, 20, kShiftMask, true, 40, 40},  // up-left, dx 10, dy 30
      {50, 50, 80, 40, kShiftMask, true, 60, 40},  // up-right
      {50, 50, 40, 80, kShiftMask, true, 40, 60},  // down-left
      {50, 50, 20, 45, kCtrlMask, true, 20, 50},
      {50, 50, 48, 10, kCtrlMask, true, 50, 10},
      {10, 10, 25, 25, kShiftMask, true, 25, 25},  // a tie counts as taller
      {10, 10, 25, 25, kCtrlMask, true, 10, 25},
      {10, 10, 40.5f, 20.5f, 0, true, 40, 20},           // halves to even
      {10, 10, 41.5f, 20.5f, kShiftMask, true, 20, 20},  // rounded after the extent
  };
  Started s;
  for (const Case& c : cases) {
    s.f().gesture.startX = c.x1;
    s.f().gesture.startY = c.y1;
    ConstrainEndPoint(s.f().Tools(), c.x, c.y, c.shift, c.allowCtrl);
    EXPECT_EQ(s.f().gesture.endX, c.x2) << c.x << "," << c.y << " shift " << c.shift;
    EXPECT_EQ(s.f().gesture.endY, c.y2) << c.x << "," << c.y << " shift " << c.shift;
  }
}

TEST(PointerEngine, OnlyTheLeftAndRightButtonsDraw) {
  // 4 is the middle button; 3 is left and right reported together during a move.
  for (int32_t button : {int32_t{kMiddleButton}, 3, 0}) {
    Started s(20, 10);
    PaintWindow& f = s.f();
    const auto blank = Pixels(s.canvas());
    f.OnCanvasPress(button, 0, 5, 5);
    EXPECT_FALSE(f.gesture.drawing) << button;
    f.OnCanvasMove(button, 0, 15, 5);
    f.OnCanvasRelease(button, 0, 15, 5);
    EXPECT_EQ(Pixels(s.canvas()), blank) << button;
    EXPECT_FALSE(f.undoEntry.Enabled) << button;
    EXPECT_FALSE(f.document.modified) << button;

    // Nor does such a move extend a stroke begun with the left button.
    f.OnCanvasPress(kLeftButton, 0, 2, 2);
    const auto dot = Pixels(s.canvas());
    f.OnCanvasMove(button, 0, 15, 8);
    EXPECT_EQ(Pixels(s.canvas()), dot) << button;
    EXPECT_TRUE(f.gesture.drawing);
  }
}

TEST(PointerEngine, AReleaseWithoutAPressOnlyUpdatesTheStatusBar) {
  Started s(20, 10);
  PaintWindow& f = s.f();
  f.OnCanvasMove(0, 0, 12.5f, 7);
  EXPECT_EQ(f.statusBar.Panels[1].Text, "12.5,7");
  const auto blank = Pixels(s.canvas());
  f.OnCanvasRelease(kLeftButton, 0, 4, 4);
  EXPECT_EQ(Pixels(s.canvas()), blank);
  EXPECT_FALSE(f.undoEntry.Enabled);
  EXPECT_FALSE(f.document.modified);
  EXPECT_EQ(f.document.history.Current(), 0);
  EXPECT_EQ(f.statusBar.Panels[1].Text, "0,0");
}

TEST(PointerEngine, WhichReleasesRecordAnUndoStep) {
  // Select, text, magnifier, polygon and curve record theirs when finished; the colour
  // picker changes no pixel and records nothing.
  const std::vector<int32_t> noStep{ToolIndex(ToolId::Select),  ToolIndex(ToolId::ColorPicker),
                                    ToolIndex(ToolId::Text),    ToolIndex(ToolId::Magnifier),
                                    ToolIndex(ToolId::Polygon), ToolIndex(ToolId::Curve)};
  for (int32_t tool = 0; tool < kToolCount; ++tool) {
    if (tool == ToolIndex(ToolId::Unused)) continue;
    Started s;
    PaintWindow& f = s.f();
    f.toolIndex = tool;
    f.OnCanvasPress(kLeftButton, 0, 5, 5);
    EXPECT_TRUE(f.gesture.drawing) << tool;
    f.OnCanvasRelease(kLeftButton, 0, 5, 5);
    EXPECT_FALSE(f.gesture.drawing) << tool;
    const bool pushes = std::find(noStep.begin(), noStep.end(), tool) == noStep.end();
    EXPECT_EQ(f.document.history.Current(), pushes ? 1 : 0) << tool;
    EXPECT_EQ(f.undoEntry.Enabled, pushes) << tool;
    EXPECT_EQ(f.document.modified, pushes) << tool;
  }
}

TEST(PointerEngine, ThePressSetsTheRubberBandPen) {
  constexpr Color kFore = 0x0000FF, kFill = 0x00FF00, kUntouched = 0x123456;
  constexpr Color kBandFore = kWhite ^ kFore, kBandFill = kWhite ^ kFill;
  struct Case {
    ToolId tool;
    int32_t shapeFill;
    int32_t drawStyle, drawWidth;
    Color foreColor, fillColor;
    int32_t fillStyle;
  } cases[] = {
      {ToolId::Select, 1, kDot, 1, kBandFore, kUntouched, kFillTransparent},
      {ToolId::Line, 1, kDash, 4, kBandFore, kUntouched, kFillTransparent},
      // Lines ignore the fill mode.
      {ToolId::Arrow, 2, kDash, 4, kBandFore, kUntouched, kFillTransparent},
      {ToolId::Rectangle, 0, kDash, 4, kBandFore, kUntouched, kFillTransparent},
      {ToolId::Ellipse, 1, kDash, 4, kBandFore, kBandFill, kFillCross},
      {ToolId::RoundedRectangle, 2, kDash, 4, kBandFill, kBandFill, kFillCross},
      {ToolId::Magnifier, 1, kDash, 4, kBandFore, kBandFill, kFillCross},
      {ToolId::Background, 2, kDash, 4, kBandFill, kBandFill, kFillCross},
  };
  for (const Case& c : cases) {
    Started s;
    PaintWindow& f = s.f();
    f.toolIndex = ToolIndex(c.tool);
    f.style.foreground = kFore;
    f.style.fill = kFill;
    f.style.lineStyle = kDash;
    f.style.fillStyle = kFillCross;
    f.style.shapeFill = c.shapeFill;
    f.style.width = 4;
    s.canvas().FillColor = kUntouched;
    f.OnCanvasPress(kRightButton, 0, 10.5f, 11.5f);
    const Surface& pen = s.canvas();
    EXPECT_EQ(pen.DrawMode, kXorPen) << f.toolIndex;
    EXPECT_EQ(pen.DrawStyle, c.drawStyle) << f.toolIndex;
    EXPECT_EQ(pen.DrawWidth, c.drawWidth) << f.toolIndex;
    EXPECT_EQ(pen.ForeColor, c.foreColor) << f.toolIndex;
    EXPECT_EQ(pen.FillColor, c.fillColor) << f.toolIndex;
    EXPECT_EQ(pen.FillStyle, c.fillStyle) << f.toolIndex;
    EXPECT_EQ(f.gesture.startX, 10) << f.toolIndex;  // halves to the even neighbour
    EXPECT_EQ(f.gesture.startY, 12) << f.toolIndex;
    EXPECT_EQ(f.gesture.endX, 10) << f.toolIndex;
    EXPECT_EQ(f.gesture.endY, 12) << f.toolIndex;
  }
}

TEST(PointerEngine, TheSelectionBandShowsOnlyItsLatestRectangle) {
  Started direct(16, 12);
  direct.f().toolIndex = ToolIndex(ToolId::Select);
  direct.f().OnCanvasPress(kLeftButton, 0, 2, 2);
  direct.f().OnCanvasMove(kLeftButton, 0, 12, 9);

  Started wandering(16, 12);
  PaintWindow& f = wandering.f();
  f.toolIndex = ToolIndex(ToolId::Select);
  const auto blank = Pixels(wandering.canvas());
  f.OnCanvasPress(kLeftButton, 0, 2, 2);
  f.OnCanvasMove(kLeftButton, 0, 6, 4);
  f.OnCanvasMove(kLeftButton, 0, 14, 11);
  f.OnCanvasMove(kLeftButton, 0, 12, 9);

  EXPECT_EQ(Pixels(wandering.canvas()), Pixels(direct.canvas()));
  EXPECT_NE(Pixels(wandering.canvas()), blank);
  // Only the outline of (2,2)-(12,9) changes, and over white it shows black; the band is
  // dotted, so some of the outline stays white.
  Surface outline(16, 12);
  testing::Flood(outline, kWhite);
  testing::FillRect(outline, {2, 2, 13, 10}, kBlack);
  testing::FillRect(outline, {3, 3, 12, 9}, kWhite);
  const auto band = testing::InkPixels(wandering.canvas());
  const auto black = testing::PixelsOf(wandering.canvas(), kBlack);
  EXPECT_EQ(band, black) << testing::ToArt(wandering.canvas());
  for (const auto& p : band)
    EXPECT_EQ(outline.Point(p.first, p.second), kBlack) << p.first << "," << p.second;
  EXPECT_EQ(f.statusBar.Panels[2].Text, "10x7");

  // Shift squares the band from the smaller extent; Ctrl does nothing for a selection.
  f.OnCanvasMove(kLeftButton, kShiftMask, 12, 9);
  EXPECT_EQ(f.gesture.endX, 9);
  EXPECT_EQ(f.gesture.endY, 9);
  f.OnCanvasMove(kLeftButton, kCtrlMask, 12, 5);
  EXPECT_EQ(f.gesture.endX, 12);
  EXPECT_EQ(f.gesture.endY, 5);
}

}  // namespace
}  // namespace pimbly
