// Lines, dots and curves with the pen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "surface/surface.h"
#include "surface_art.h"

namespace pimbly {
namespace {

using art::Art;
using art::ToArt;

struct Segment {
  int32_t x1, y1, x2, y2;
};

// Every octant, the axes, the diagonals, a single point and a line that rounds halves.
const Segment kSegments[] = {
    {2, 3, 17, 9}, {17, 9, 2, 3},  {2, 9, 17, 3},  {3, 2, 9, 17}, {9, 2, 3, 17}, {1, 5, 18, 5},
    {6, 1, 6, 18}, {2, 2, 16, 16}, {16, 2, 2, 16}, {7, 7, 7, 7},  {1, 1, 17, 2}, {0, 0, 19, 19},
};

// The longer axis decides the count. From (2, 3) to (17, 9) is 15 steps across and 6 down, so 16
// pixels; the single point at (7, 7) takes no steps and still draws one.
TEST(SurfaceLine, OnePixelLineDrawsBothEndsAndOnePixelPerStep) {
  for (const Segment& s : kSegments) {
    Surface canvas(20, 20);
    canvas.Line(s.x1, s.y1, s.x2, s.y2);
    SCOPED_TRACE(testing::Message()
                 << s.x1 << "," << s.y1 << " to " << s.x2 << "," << s.y2 << ToArt(canvas));
    EXPECT_EQ(canvas.Point(s.x1, s.y1), kBlack);
    EXPECT_EQ(canvas.Point(s.x2, s.y2), kBlack);
    const int64_t steps = std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1));
    EXPECT_EQ(art::CountDifferent(canvas, Surface(20, 20)), steps + 1);
  }
}

// Ties are where the directions could part. From (1, 1) to (17, 2) the path is exactly halfway
// between two rows at x = 9, and rounding towards the end point would pick a different row each
// way.
TEST(SurfaceLine, LineAndItsReverseCoverTheSamePixels) {
  // A polygon's rubber band draws an edge one way; a redraw may come the other way.
  for (int32_t width : {1, 2, 5}) {
    for (const Segment& s : kSegments) {
      Surface forward(20, 20), backward(20, 20);
      forward.DrawWidth = backward.DrawWidth = width;
      forward.Line(s.x1, s.y1, s.x2, s.y2);
      backward.Line(s.x2, s.y2, s.x1, s.y1);
      EXPECT_EQ(ToArt(forward), ToArt(backward)) << "width " << width;
    }
  }
}

// The second line names no colour and comes out blue, so the red of the first call served that
// call alone. Both ends are drawn, which makes each line two pixels.
TEST(SurfaceLine, ColourOverloadLeavesThePenColourAlone) {
  Surface canvas(5, 1);
  canvas.ForeColor = art::kBlue;
  canvas.Line(0, 0, 1, 0, art::kRed);
  canvas.Line(3, 0, 4, 0);
  EXPECT_EQ(ToArt(canvas), Art({"rr.bb"}));
  EXPECT_EQ(canvas.ForeColor, art::kBlue);
}

TEST(SurfaceLine, PatternsLeaveGapsAtWidthOne) {
  for (int32_t style : {kDash, kDot, kDashDot, kDashDotDot}) {
    // Green is neither the pen's black nor the default white, so a gap painted over with white
    // would show.
    Surface canvas(80, 1, art::kGreen);
    canvas.DrawStyle = style;
    canvas.Line(0, 0, 79, 0);
    const std::string row = ToArt(canvas);
    SCOPED_TRACE(testing::Message() << "style " << style << row);
    // The text from ToArt starts with a line break, so index 1 is the pixel in column 0.
    EXPECT_EQ(row[1], '#') << "a pattern starts with ink at the first point";
    EXPECT_NE(row.find('g'), std::string::npos) << "gaps keep the picture underneath";
    EXPECT_EQ(row.find_first_not_of("\n#g"), std::string::npos);
  }
}

// Solid is in the list too, so a pattern drawn without gaps fails here, as do two styles that
// share one pattern.
TEST(SurfaceLine, EachPatternHasItsOwnRhythm) {
  std::vector<std::string> rows;
  for (int32_t style : {kSolid, kDash, kDot, kDashDot, kDashDotDot}) {
    Surface canvas(80, 1);
    canvas.DrawStyle = style;
    canvas.Line(0, 0, 79, 0);
    for (const std::string& other : rows) EXPECT_NE(ToArt(canvas), other) << "style " << style;
    rows.push_back(ToArt(canvas));
  }
}

TEST(SurfaceLine, PatternRunsOnFromOneEdgeToTheNext) {
  // A dotted box must not restart its dots at each corner; a box of 3 + 3 dots per side
  // would otherwise look solid at the corners.
  Surface canvas(9, 5);
  canvas.DrawStyle = kDot;
  // Dots run three on, three off, clockwise from (1, 1). The top shows columns 1 to 3 and skips 4
  // to 6; the next three dots are the whole right side, (7, 1) to (7, 3). The bottom, going left,
  // skips 6 to 4 and shows 3 to 1, which leaves (1, 2) as a gap.
  canvas.Box(1, 1, 7, 3, kBlack);
  EXPECT_EQ(ToArt(canvas), Art({".........", ".###...#.", ".......#.", ".###...#.", "........."}));
}

// A pattern applies at width one only. From width two on, the style must make no difference to the
// pixels.
TEST(SurfaceLine, WiderPensIgnoreThePattern) {
  for (int32_t style : {kDash, kDot, kDashDot, kDashDotDot}) {
    Surface solid(60, 20), patterned(60, 20);
    solid.DrawWidth = patterned.DrawWidth = 2;
    patterned.DrawStyle = style;
    solid.Line(3, 4, 55, 15);
    patterned.Line(3, 4, 55, 15);
    EXPECT_EQ(ToArt(patterned), ToArt(solid)) << "style " << style;
  }
}

TEST(SurfaceLine, InvisiblePenDrawsNoLine) {
  Surface canvas(20, 20);
  canvas.DrawStyle = kInvisible;
  // Since width decides whether a pattern counts, the invisible style is tried with a thin and a
  // wide pen, for lines and curves alike.
  for (int32_t width : {1, 4}) {
    canvas.DrawWidth = width;
    canvas.Line(1, 1, 18, 12);
    const PointL curve[4] = {{1, 1}, {18, 1}, {1, 18}, {18, 18}};
    canvas.PolyBezier(curve);
  }
  EXPECT_EQ(art::CountDifferent(canvas, Surface(20, 20)), 0);
}

// The band is the five-pixel dot swept along the path. Its three middle rows reach two pixels past
// each end, columns 2 to 14, and the outer rows only one, columns 3 to 13.
TEST(SurfaceLine, WideLineIsARoundEndedBandCentredOnThePath) {
  Surface canvas(17, 9);
  canvas.DrawWidth = 5;
  canvas.Line(4, 4, 12, 4);
  EXPECT_EQ(ToArt(canvas), Art({".................", ".................", "...###########...",
                                "..#############..", "..#############..", "..#############..",
                                "...###########...", ".................", "................."}));
}

// An even width has no middle pixel, and the extra one goes up and left: a path along row 2 from
// column 2 to 5 inks rows 1 and 2, columns 1 to 5.
TEST(SurfaceLine, EvenWidthSitsHalfAPixelUpAndLeft) {
  Surface canvas(8, 5);
  canvas.DrawWidth = 2;
  canvas.Line(2, 2, 5, 2);
  EXPECT_EQ(ToArt(canvas), Art({"........", ".#####..", ".#####..", "........", "........"}));
}

struct DotCase {
  int32_t width;
  std::vector<std::string> expected;  // 7 x 7 around (3, 3)
};

// A dot begins width / 2, rounded down, before its centre: width 4 at 3 covers 1 to 4 and width 5
// covers 1 to 5. The corners are cut from width 4 on.
TEST(SurfacePSet, DotHasThePenWidth) {
  const DotCase cases[] = {
      {1, {".......", ".......", ".......", "...#...", ".......", ".......", "......."}},
      {2, {".......", ".......", "..##...", "..##...", ".......", ".......", "......."}},
      {3, {".......", ".......", "..###..", "..###..", "..###..", ".......", "......."}},
      {4, {".......", "..##...", ".####..", ".####..", "..##...", ".......", "......."}},
      {5, {".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."}},
  };
  for (const DotCase& c : cases) {
    Surface canvas(7, 7);
    canvas.DrawWidth = c.width;
    canvas.DrawStyle = kDash;  // a single dab shows whatever the pattern
    canvas.PSet(3, 3, kBlack);
    EXPECT_EQ(ToArt(canvas), Art(c.expected)) << "width " << c.width;
  }
}

// XOR of 0x0F and 0xFF in the low byte is 0xF0, and the other bytes stay. The copy pen would leave
// 0x0000FF instead.
TEST(SurfacePSet, UsesTheDrawModeAndTheGivenColour) {
  Surface canvas(3, 1, 0x00FF0F);
  canvas.DrawMode = kXorPen;
  canvas.PSet(1, 0, 0x0000FF);
  EXPECT_EQ(canvas.Point(1, 0), 0x00FFF0);
  EXPECT_EQ(canvas.Point(0, 0), 0x00FF0F);
}

TEST(SurfacePolyBezier, RunsFromFirstToLastPointThroughTheMiddleOfItsHull) {
  // The curve tool's first curve: an S from one handle to the opposite one.
  Surface canvas(300, 300);
  // The middle of the curve weighs the points 1, 3, 3, 1 over 8: for x, (156 + 768 + 468 + 256) /
  // 8 = 206, and y comes to the same.
  const PointL s[4] = {{156, 156}, {256, 156}, {156, 256}, {256, 256}};
  canvas.PolyBezier(s);
  EXPECT_EQ(canvas.Point(156, 156), kBlack);
  EXPECT_EQ(canvas.Point(256, 256), kBlack);
  EXPECT_EQ(canvas.Point(206, 206), kBlack);  // B(1/2) by symmetry
  // A Bezier curve stays within the hull of its control points, here the square from 156 to 256.
  // The half-open bounds therefore end at 257.
  const RectL ink = art::InkBounds(canvas);
  EXPECT_EQ(art::Edges(ink), (std::array<int32_t, 4>{156, 156, 257, 257}));
  // A thin curve has no clumps: no 2 x 2 block is all ink.
  for (int32_t y = 150; y < 260; ++y)
    for (int32_t x = 150; x < 260; ++x)
      ASSERT_FALSE(canvas.Point(x, y) == kBlack && canvas.Point(x + 1, y) == kBlack &&
                   canvas.Point(x, y + 1) == kBlack && canvas.Point(x + 1, y + 1) == kBlack)
          << x << "," << y;
}

TEST(SurfacePolyBezier, StraightControlPointsGiveTheLine) {
  Surface curve(40, 20), line(40, 20);
  // The points are evenly spaced, 12 across and 4 down each time, so the curve runs straight from
  // end to end. Its rounding must agree with that of Line at each pixel.
  const PointL straight[4] = {{2, 3}, {14, 7}, {26, 11}, {38, 15}};
  curve.PolyBezier(straight);
  line.Line(2, 3, 38, 15);
  EXPECT_EQ(ToArt(curve), ToArt(line));
}

}  // namespace
}  // namespace pimbly
