// Pencil, airbrush, brush and eraser, driven through the canvas pointer handlers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "app/paint_window.h"
#include "support/fake_platform.h"
#include "support/pixels.h"
#include "support/started_form.h"
#include "surface/numbers.h"

namespace pimbly {
namespace {

using testing::FakePlatform;
using testing::Flood;
using testing::PixelsOf;
using testing::ToArt;

// Each test starts a form with a canvas of its own, sets the style and, for tools other than the
// pencil, selects the tool, then calls the press and move handlers directly with canvas pixel
// positions. The handlers draw into the form's canvas image, and the tests read that image back.
// Small pictures are compared as letter art, larger ones as sets of the pixels holding one colour.
// Style, tool and background must be set before the press, because the press itself already draws.
constexpr Color kRed = art::kRed, kGreen = art::kGreen, kNearWhite = 0xFEFEFE;

struct Started : testing::StartedForm {
  // A small canvas keeps the pictures readable; the tools work in canvas pixels.
  Started(int32_t widthPx, int32_t heightPx) {
    // SetSize takes twips, so the pixel counts are scaled up; the image then comes out exactly
    // widthPx by heightPx.
    form->canvas.SetSize(widthPx * kTwipsPerPixel, heightPx * kTwipsPerPixel);
  }
  Surface& canvas() { return form->canvas.Image; }
};

TEST(Pencil, PressDotsInTheForegroundAndDragsInTheButtonsColour) {
  struct Case {
    int32_t button;
    std::vector<std::string> afterPress, afterDrag;
  } cases[] = {
      {kLeftButton,
       {"........", ".r......", "........", "........", "........"},
       {"........", ".rrrrr..", ".....r..", ".....r..", "........"}},
      // The right button still dots in the foreground; its segments take the fill colour.
      {kRightButton,
       {"........", ".r......", "........", "........", "........"},
       {"........", ".ggggg..", ".....g..", ".....g..", "........"}},
  };
  for (const Case& c : cases) {
    // The size matches the art: eight letters a row, five rows. No tool is selected, so the form's
    // starting tool does the drawing.
    Started s(8, 5);
    PaintWindow& f = s.f();
    f.style.foreground = kRed;
    f.style.fill = kGreen;
    f.style.width = 1;
    f.OnCanvasPress(c.button, 0, 1, 1);
    EXPECT_EQ(ToArt(s.canvas()), art::Art(c.afterPress)) << c.button;
    f.OnCanvasMove(c.button, 0, 5, 1);
    // The first move draws from (1,1) to (5,1), the second from there down to (5,3), with 5.4
    // landing in column 5. In the right-button case the green segment also covers the red dot at
    // (1,1).
    f.OnCanvasMove(c.button, 0, 5.4f, 3);
    EXPECT_EQ(ToArt(s.canvas()), art::Art(c.afterDrag)) << c.button;
    EXPECT_EQ(s.canvas().ForeColor, kRed) << "the pen returns to the foreground colour";
    // After a segment, start holds the newest point and end the one it was drawn from, so the next
    // move continues from (5,3).
    EXPECT_EQ(f.gesture.startX, 5);
    EXPECT_EQ(f.gesture.startY, 3);
    EXPECT_EQ(f.gesture.endX, 5);
    EXPECT_EQ(f.gesture.endY, 1);
  }
}

TEST(Pencil, TheDotHasThePensWidthAndIgnoresAnOldPen) {
  Started s(8, 5);
  PaintWindow& f = s.f();
  f.style.width = 3;
  s.canvas().DrawMode = kXorPen;  // left over from a rubber band
  f.OnCanvasPress(kLeftButton, 0, 3, 2);
  // A width of 3 centred on (3,2) covers columns 2 to 4 and rows 1 to 3. The press has to set its
  // own draw mode: black combined by exclusive-or would change nothing and leave the canvas blank.
  EXPECT_EQ(ToArt(s.canvas()),
            art::Art({"........", "..###...", "..###...", "..###...", "........"}));
}

TEST(Airbrush, EachBurstSetsItsDotsInsideTheSquareAndRestoresThePen) {
  for (int32_t width : {1, 10}) {
    for (int32_t button : {int32_t{kLeftButton}, int32_t{kRightButton}}) {
      Started s(100, 100);
      PaintWindow& f = s.f();
      f.SelectTool(ToolIndex(ToolId::Airbrush));
      f.style.foreground = kRed;
      f.style.fill = kGreen;
      f.style.width = width;
      f.OnCanvasPress(button, 0, 50, 50);

      // Width 1 gives 4 dots in a square 4 across; width 10 gives 400 dots in a square 40 across.
      const int32_t size = 4 * width, count = 4 * width * width;
      EXPECT_EQ(s.canvas().DrawWidth, width) << "pen width restored after the burst";
      // The same draws from the same seed: x first, then y, for every dot.
      Random replay;
      // The sets can match only if the burst takes the first draws after seeding; an extra draw
      // before it would shift every dot.
      replay.Seed(s.platform.ClockSeed());
      std::set<std::pair<int32_t, int32_t>> expected;
      for (int32_t i = 0; i < count; ++i) {
        // Named values fix the order of the two draws: r1 is complete before r2 is drawn.
        const double r1 = replay.Next(), r2 = replay.Next();
        expected.insert({CLng(50 - size / 2.0 + size * r1), CLng(50 - size / 2.0 + size * r2)});
      }
      const auto dots = PixelsOf(s.canvas(), kRed);
      EXPECT_EQ(dots, expected) << "width " << width;
      // Two draws can round to the same pixel, which the set holds once, so there may be fewer
      // dots than draws.
      EXPECT_LE(dots.size(), static_cast<size_t>(count));
      EXPECT_FALSE(dots.empty());
      for (const auto& [x, y] : dots) {
        EXPECT_LE(std::abs(x - 50), size / 2);
        EXPECT_LE(std::abs(y - 50), size / 2);
      }
      EXPECT_TRUE(PixelsOf(s.canvas(), kGreen).empty()) << "both buttons spray the foreground";

      // A move bursts again around the new position.
      f.OnCanvasMove(button, 0, 20, 70);
      size_t nearMove = 0;
      for (const auto& [x, y] : PixelsOf(s.canvas(), kRed))
        if (std::abs(x - 20) <= size / 2 && std::abs(y - 70) <= size / 2) ++nearMove;
      EXPECT_GT(nearMove, 0u);
      EXPECT_EQ(s.canvas().DrawWidth, width);
    }
  }
}

TEST(Brush, StampsEveryPixelButPureWhiteCentredOnThePointer) {
  struct Case {
    Color colour;
    bool paints;
  } cases[] = {{kNearWhite, true}, {kWhite, false}, {kRed, true}};
  for (const Case& c : cases) {
    Started s(80, 80);
    PaintWindow& f = s.f();
    f.SelectTool(ToolIndex(ToolId::Brush));
    f.style.foreground = c.colour;
    f.OnBrushChosen(3);
    // On black, both near-white paint and untouched pixels can be told apart.
    Flood(s.canvas(), kBlack);
    f.OnCanvasPress(kLeftButton, 0, 40, 40);

    const Surface& stamp = f.brushStamp.Image;
    // The expected corner rests on this width: 40 - 32 / 2 = 24.
    ASSERT_EQ(stamp.Width(), 32);
    // The stamp's shape, placed with its top left at (24, 24), in the brush colour; every
    // other pixel keeps its black.
    std::set<testing::Point> shape;
    for (const auto& [x, y] : testing::InkPixels(stamp)) shape.insert({24 + x, 24 + y});
    EXPECT_EQ(!shape.empty(), c.paints) << std::hex << c.colour;
    if (c.colour != kWhite) {
      EXPECT_EQ(PixelsOf(s.canvas(), c.colour), shape) << std::hex << c.colour;
    }
    // For pure white the shape is empty, so all 6400 pixels must still be black.
    EXPECT_EQ(PixelsOf(s.canvas(), kBlack).size(), 80u * 80u - shape.size())
        << std::hex << c.colour;
  }
}

TEST(Brush, FollowsTheMovesAndDoesNothingWithoutABrush) {
  Started s(80, 80);
  PaintWindow& f = s.f();
  f.SelectTool(ToolIndex(ToolId::Brush));
  f.OnBrushChosen(3);  // the plain disc: its centre is part of the shape
  f.OnCanvasPress(kLeftButton, 0, 20, 20);
  f.OnCanvasMove(kLeftButton, 0, 60, 60);
  EXPECT_EQ(s.canvas().Point(20, 20), kBlack);
  EXPECT_EQ(s.canvas().Point(60, 60), kBlack);
  f.OnCanvasRelease(kLeftButton, 0, 60, 60);

  Started none(80, 80);
  none.f().SelectTool(ToolIndex(ToolId::Brush));
  // An index of -1 means no brush is chosen; press and move must both cope with it.
  none.f().brushIndex = -1;
  none.f().OnCanvasPress(kLeftButton, 0, 40, 40);
  none.f().OnCanvasMove(kLeftButton, 0, 41, 41);
  EXPECT_TRUE(PixelsOf(none.canvas(), kWhite).size() == 80u * 80u);
}

TEST(Eraser, TheSquareFollowsThePointerAndErasesInTheEraserColour) {
  struct Case {
    // The sides follow 3 * width + 10. The left edge is 30 - side / 2 with halves rounded to the
    // even number: 23.5 becomes 24 for width 1, but 20.5 becomes 20 for width 3.
    int32_t width, side, left;  // left of the square centred on x = 30
  } cases[] = {{1, 13, 24}, {10, 40, 10}, {3, 19, 20}};
  for (const Case& c : cases) {
    Started s(80, 60);
    PaintWindow& f = s.f();
    f.SelectTool(ToolIndex(ToolId::Eraser));
    f.style.width = c.width;
    f.eraserSquare.BackColor = kGreen;
    Flood(s.canvas(), kBlack);

    f.OnCanvasMove(0, 0, 30, 30);  // hovering shows the square, erases nothing
    EXPECT_TRUE(f.eraserSquare.Visible);
    EXPECT_EQ(f.eraserSquare.Width, c.side);
    EXPECT_EQ(f.eraserSquare.Height, c.side);
    EXPECT_EQ(f.eraserSquare.Left, c.left);
    EXPECT_EQ(f.eraserSquare.Top, c.left);
    EXPECT_TRUE(PixelsOf(s.canvas(), kGreen).empty());

    f.OnCanvasPress(kRightButton, 0, 30, 30);
    // This second surface models the expected picture and is kept for the move below, so the first
    // erased square must still be there after the second.
    Surface erased(80, 60);
    Flood(erased, kBlack);
    testing::FillRect(erased, {c.left, c.left, c.left + c.side, c.left + c.side}, kGreen);
    EXPECT_EQ(PixelsOf(s.canvas(), kGreen), PixelsOf(erased, kGreen)) << c.width;
    // The invisible pen style stays set after the press, unlike the airbrush's width, which is put
    // back.
    EXPECT_EQ(s.canvas().DrawStyle, kInvisible);

    // A move with the button held erases the square at its new place.
    f.OnCanvasMove(kRightButton, 0, 50, 30);
    // Moving by an even 20 keeps the rounding the same: for width 3, 50 - 9.5 = 40.5 becomes 40,
    // which is 20 + 20.
    EXPECT_EQ(f.eraserSquare.Left, c.left + 20);
    testing::FillRect(erased, {c.left + 20, c.left, c.left + 20 + c.side, c.left + c.side}, kGreen);
    EXPECT_EQ(PixelsOf(s.canvas(), kGreen), PixelsOf(erased, kGreen)) << c.width;
  }
}

}  // namespace
}  // namespace pimbly
