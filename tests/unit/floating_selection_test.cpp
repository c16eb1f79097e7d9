// The floating selection's rules on a bare picture: lifting, the exclusive-or frame, the hole
// a moved selection leaves, putting it down, the picture as the child sees it, and the
// clipboard.
#include <gtest/gtest.h>

#include "selection/floating_selection.h"
#include "support/pixels.h"

namespace pimbly {
namespace {

// Every pixel tells where it is, so a pixel that moves can be traced.
Color Marked(int32_t x, int32_t y) { return (x & 0xFF) | (y & 0xFF) << 8 | 0x40 << 16; }

Surface MarkedCanvas(int32_t w = 40, int32_t h = 30) {
  Surface s(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) s.SetPixel(x, y, Marked(x, y));
  return s;
}

constexpr RectL kPlace{5, 4, 15, 10};  // 10 x 6

TEST(FloatingSelection, LiftingCopiesThePlaceAndLeavesTheCanvas) {
  const Surface canvas = MarkedCanvas();
  const Surface taken = FloatingSelection::Lift(canvas, kPlace, 0x123456);
  ASSERT_EQ(taken.Width(), 10);
  ASSERT_EQ(taken.Height(), 6);
  EXPECT_EQ(taken.BackColor, 0x123456);
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 10; ++x) ASSERT_EQ(taken.Point(x, y), Marked(x + 5, y + 4));
}

// Drawn twice, the frame leaves the canvas and its pen exactly as they were; drawn once, it
// lies one pixel outside the place and nowhere else.
TEST(FloatingSelection, TheFrameIsTakenOffByDrawingItAgain) {
  Surface canvas = MarkedCanvas();
  canvas.DrawMode = kCopyPen;
  canvas.DrawStyle = kDash;
  canvas.DrawWidth = 4;
  canvas.FillStyle = kFillSolid;
  const Surface before = canvas;
  FloatingSelection::ToggleFrame(canvas, kPlace, kWhite);
  for (int32_t y = 0; y < canvas.Height(); ++y)
    for (int32_t x = 0; x < canvas.Width(); ++x) {
      const bool onFrame =
          (x >= 4 && x <= 15 && y >= 3 && y <= 10) && (x == 4 || x == 15 || y == 3 || y == 10);
      if (!onFrame) {
        ASSERT_EQ(canvas.Point(x, y), Marked(x, y)) << x << "," << y;
      }
    }
  EXPECT_GT(art::CountDifferent(canvas, before), 0) << "the frame shows";
  EXPECT_EQ(canvas.DrawMode, kCopyPen);
  EXPECT_EQ(canvas.DrawStyle, kDash);
  EXPECT_EQ(canvas.DrawWidth, 4);
  EXPECT_EQ(canvas.FillStyle, kFillSolid);
  FloatingSelection::ToggleFrame(canvas, kPlace, kWhite);
  EXPECT_EQ(art::CountDifferent(canvas, before), 0);
}

TEST(FloatingSelection, OnlyASelectionInPlaceCutsItsHoleAndOnlyOnce) {
  struct Case {
    bool inPlace;
    int64_t holePixels;
  } cases[] = {{true, 60}, {false, 0}};
  for (const Case& c : cases) {
    Surface canvas = MarkedCanvas();
    FloatingSelection selection;
    selection.inPlace = c.inPlace;
    selection.CutHole(canvas, kPlace, kWhite);
    EXPECT_EQ(static_cast<int64_t>(testing::PixelsOf(canvas, kWhite).size()), c.holePixels);
    EXPECT_FALSE(selection.inPlace);
    if (c.holePixels) {
      EXPECT_EQ(canvas.Point(5, 4), kWhite);
      EXPECT_EQ(canvas.Point(14, 9), kWhite);
      EXPECT_EQ(canvas.Point(15, 10), Marked(15, 10)) << "the place is half-open";
    }
  }
  Surface canvas = MarkedCanvas();
  FloatingSelection selection;
  selection.inPlace = true;
  selection.CutHole(canvas, kPlace, kWhite);
  canvas.SetPixel(6, 5, kBlack);  // drawn on since
  selection.CutHole(canvas, kPlace, kWhite);
  EXPECT_EQ(canvas.Point(6, 5), kBlack) << "the second cut does nothing";
}

// The picture the child sees: the lifted pixels moved to where the selection floats, the hole
// behind, no frame, and the canvas itself untouched.
TEST(FloatingSelection, AsShownPutsTheSelectionWhereItFloatsWithoutTheFrame) {
  Surface canvas = MarkedCanvas();
  FloatingSelection selection;
  selection.inPlace = true;
  const Surface picture = FloatingSelection::Lift(canvas, kPlace, kWhite);
  selection.CutHole(canvas, kPlace, kWhite);
  const RectL moved{20, 12, 30, 18};
  FloatingSelection::ToggleFrame(canvas, moved, kWhite);
  const Surface withFrame = canvas;
  const Surface shown = selection.AsShown(canvas, picture, moved, kWhite);
  EXPECT_EQ(art::CountDifferent(canvas, withFrame), 0);
  for (int32_t y = 0; y < shown.Height(); ++y)
    for (int32_t x = 0; x < shown.Width(); ++x) {
      Color want = Marked(x, y);
      if (x >= 5 && x < 15 && y >= 4 && y < 10) want = kWhite;
      if (x >= 20 && x < 30 && y >= 12 && y < 18) want = Marked(x - 15, y - 8);
      ASSERT_EQ(shown.Point(x, y), want) << x << "," << y;
    }
  // Put down for good, it lands the same.
  FloatingSelection::ToggleFrame(canvas, moved, kWhite);
  FloatingSelection::PutDown(canvas, picture, moved);
  EXPECT_EQ(art::CountDifferent(canvas, shown), 0);
}

TEST(FloatingSelection, TheClipboardKeepsItsOwnCopy) {
  FloatingSelection selection;
  EXPECT_TRUE(selection.Clipboard().IsEmpty());
  Surface picture = MarkedCanvas(7, 3);
  selection.Copy(picture);
  picture.SetPixel(0, 0, kBlack);
  ASSERT_EQ(selection.Clipboard().Width(), 7);
  EXPECT_EQ(selection.Clipboard().Point(0, 0), Marked(0, 0));
}

}  // namespace
}  // namespace pimbly
