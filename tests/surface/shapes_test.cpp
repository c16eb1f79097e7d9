// Closed shapes: boxes, ellipses, rounded boxes and polygons, with pen and fill.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "surface/surface.h"
#include "surface_art.h"

namespace pimbly {
namespace {

using art::Art;
using art::Edges;
using art::InkBounds;
using art::ToArt;
using Rect4 = std::array<int32_t, 4>;

// Each test paints a closed shape on a small white surface and checks the pixels in one of three
// ways: the whole picture as text, the edges of the painted area, or a count of pixels that differ
// from an untouched surface. Pen and fill are fields of the surface, so they must be set before
// the drawing call that is to use them. Several tests draw a second figure, such as a box or plain
// lines, and require the two to agree. The last tests feed coordinates and pen widths near the
// 32-bit limit.
Surface Blank(int32_t w = 24, int32_t h = 24) { return Surface(w, h); }

// The expected edges are {left, top, right, bottom} with right and bottom exclusive, so {5, 4, 13,
// 10} means columns 5 to 12 and rows 4 to 9.
struct ExtentCase {
  int32_t width, style;
  Rect4 expected;  // for corners (12, 9) and (5, 4)
};

TEST(SurfaceFilledBox, ExtentFollowsThePen) {
  // With a visible pen, left is 5 - width / 2 in whole numbers and right is left + 7 + width, 7
  // being the distance between the corners. Width 3 gives 4 and 14, width 6 gives 2 and 15. The
  // invisible pen adds nothing, whatever its width.
  const ExtentCase cases[] = {
      {1, kSolid, {5, 4, 13, 10}},  // both corners included
      {1, kDot, {5, 4, 13, 10}},    // a box fill has no pattern
      {2, kSolid, {4, 3, 13, 10}},  // the pen's width around, half a pixel up-left
      {3, kSolid, {4, 3, 14, 11}},    {6, kSolid, {2, 1, 15, 12}},
      {1, kInvisible, {5, 4, 12, 9}},  // exactly [min, max)
      {7, kInvisible, {5, 4, 12, 9}},
  };
  for (const ExtentCase& c : cases) {
    Surface canvas = Blank();
    canvas.DrawWidth = c.width;
    canvas.DrawStyle = c.style;
    // The corners are passed larger first, so the box must sort them itself.
    canvas.FilledBox(12, 9, 5, 4, art::kRed);
    SCOPED_TRACE(testing::Message()
                 << "width " << c.width << " style " << c.style << ToArt(canvas));
    EXPECT_EQ(Edges(InkBounds(canvas)), c.expected);
    // Solid: every pixel of the extent is painted.
    const Rect4& e = c.expected;
    // Bounds alone would also accept a hollow box. The first case must change 8 * 6 = 48 pixels,
    // which leaves no room for a gap.
    EXPECT_EQ(art::CountDifferent(canvas, Blank()), int64_t{e[2] - e[0]} * (e[3] - e[1]));
  }
}

TEST(SurfaceFilledBox, PointToItselfLeavesADotOfThePenWidthCentredOnIt) {
  // Both parities matter: width 5 covers 9 to 13 with 11 in the middle, while width 4 covers 9 to
  // 12, where 10 and 11 share the middle and the point is 11.
  for (int32_t width = 1; width <= 10; ++width) {
    Surface canvas = Blank();
    canvas.DrawWidth = width;
    canvas.FilledBox(11, 11, 11, 11, kBlack);
    const RectL ink = InkBounds(canvas);
    EXPECT_EQ(ink.right - ink.left, width);
    EXPECT_EQ(ink.bottom - ink.top, width);
    // Centred: the point is the middle pixel, or the lower of the two middle ones.
    EXPECT_EQ(ink.left + width / 2, 11) << "width " << width;
    EXPECT_EQ(ink.top + width / 2, 11) << "width " << width;
  }
}

// Without a pen the box is [min, max), and with both corners at 5 that range is empty.
TEST(SurfaceFilledBox, InvisiblePenAtOnePointDrawsNothing) {
  Surface canvas = Blank();
  canvas.DrawStyle = kInvisible;
  canvas.FilledBox(5, 5, 5, 5, kBlack);
  EXPECT_EQ(art::CountDifferent(canvas, Blank()), 0);
}

TEST(SurfaceBox, OutlineWithThePenAndInsideWithTheFill) {
  Surface canvas = Blank(9, 6);
  canvas.FillStyle = kFillSolid;
  canvas.FillColor = art::kRed;
  canvas.ForeColor = art::kBlue;  // the given colour wins
  canvas.Box(1, 1, 7, 4, kBlack);
  EXPECT_EQ(ToArt(canvas),
            Art({".........", ".#######.", ".#rrrrr#.", ".#rrrrr#.", ".#######.", "........."}));
}

TEST(SurfaceBox, WidePenIsCentredOnTheEdgesWithSquareCorners) {
  Surface canvas = Blank(11, 10);
  canvas.DrawWidth = 3;
  canvas.FillStyle = kFillSolid;
  canvas.FillColor = art::kRed;
  // A pen of 3 reaches one pixel to either side of an edge: the sides at 2 and 8 cover columns 1
  // to 3 and 7 to 9, the top and bottom at 2 and 7 cover rows 1 to 3 and 6 to 8. Only columns 4 to
  // 6 of rows 4 and 5 are left for the fill.
  canvas.Box(2, 2, 8, 7, kBlack);
  EXPECT_EQ(ToArt(canvas),
            Art({"...........", ".#########.", ".#########.", ".#########.", ".###rrr###.",
                 ".###rrr###.", ".#########.", ".#########.", ".#########.", "..........."}));
}

TEST(SurfaceBox, InvisiblePenFillsMinToMax) {
  Surface canvas = Blank(8, 6);
  canvas.DrawStyle = kInvisible;
  canvas.FillStyle = kFillSolid;
  canvas.FillColor = art::kRed;
  canvas.Box(1, 1, 6, 4, kBlack);
  EXPECT_EQ(ToArt(canvas),
            Art({"........", ".rrrrr..", ".rrrrr..", ".rrrrr..", "........", "........"}));
}

TEST(SurfaceBox, TransparentFillLeavesTheInside) {
  // The green start picture tells an untouched inside from one painted white.
  Surface canvas = art::FromArt({"gggggg", "gggggg", "gggggg", "gggggg"});
  canvas.FillStyle = kFillTransparent;
  canvas.Box(0, 0, 5, 3, kBlack);
  EXPECT_EQ(ToArt(canvas), Art({"######", "#gggg#", "#gggg#", "######"}));
}

TEST(SurfaceBox, PatternGapsOverAFillKeepThePicture) {
  Surface canvas = art::FromArt({"gggggggggggg", "gggggggggggg", "gggggggggggg"});
  canvas.DrawStyle = kDot;
  canvas.FillStyle = kFillSolid;
  canvas.FillColor = art::kRed;
  canvas.Box(0, 0, 11, 2, kBlack);
  // The dots run on round the corners, three on and three off, clockwise from the top left. The
  // top row uses 12 pixels, two full periods; the next three dark ones are (11,1), (11,2) and
  // (10,2), and the gap after them is columns 9 to 7 of the bottom row. Gaps show green, not red,
  // because the fill stops inside the outline.
  EXPECT_EQ(ToArt(canvas), Art({"###ggg###ggg", "#rrrrrrrrrr#", "#ggg###ggg##"}));
}

// An 8 x 8 tile of each hatch, '#' where the fill paints; anchored at the surface origin.
struct HatchCase {
  int32_t style;
  std::vector<std::string> tile;
};

const HatchCase kHatches[] = {
    {kFillHorizontal,
     {"########", "........", "........", "........", "........", "........", "........",
      "........"}},
    {kFillVertical,
     {"#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......",
      "#......."}},
    {kFillDownwardDiagonal,
     {"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.",
      ".......#"}},
    {kFillUpwardDiagonal,
     {"#.......", ".......#", "......#.", ".....#..", "....#...", "...#....", "..#.....",
      ".#......"}},
    {kFillCross,
     {"########", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......",
      "#......."}},
    {kFillDiagonalCross,
     {"#.......", ".#.....#", "..#...#.", "...#.#..", "....#...", "...#.#..", "..#...#.",
      ".#.....#"}},
};

TEST(SurfaceFill, HatchesPaintTheirLinesAndLeaveTheRest) {
  for (const HatchCase& h : kHatches) {
    Surface canvas(40, 30, art::kGreen);
    canvas.FillStyle = h.style;
    canvas.FillColor = art::kRed;
    // With no outline in the way, every pixel of [3, 37) by [5, 29) belongs to the hatch.
    canvas.DrawStyle = kInvisible;
    canvas.Box(3, 5, 37, 29, kBlack);
    for (int32_t y = 5; y < 29; ++y)
      for (int32_t x = 3; x < 37; ++x) {
        // The tile is indexed by surface coordinates, not by the distance from the box. The box
        // starts at (3, 5), off the 8-pixel grid, so a hatch anchored to the box would fail: the
        // horizontal lines must fall on rows 8, 16 and 24.
        const bool line = h.tile[y & 7][x & 7] == '#';
        ASSERT_EQ(canvas.Point(x, y), line ? art::kRed : art::kGreen)
            << "style " << h.style << " at " << x << "," << y << ToArt(canvas);
      }
  }
}

struct CornerCase {
  int32_t x1, y1, x2, y2;
};

// In turn: a wide box, the same box with its corners swapped, a tall one, one a single pixel step
// across, and a single point.
const CornerCase kCorners[] = {
    {3, 4, 20, 15}, {20, 15, 3, 4}, {2, 2, 9, 21}, {5, 7, 6, 8}, {4, 9, 4, 9}};

TEST(SurfaceCircle, InscribedEllipseReachesTheSameExtentAsTheBox) {
  // The ellipse tool passes the centre, half the larger extent and the ratio of the extents.
  for (int32_t width : {1, 2, 3, 6}) {
    for (const CornerCase& c : kCorners) {
      Surface box = Blank(), ellipse = Blank();
      box.DrawWidth = ellipse.DrawWidth = width;
      box.Box(c.x1, c.y1, c.x2, c.y2, kBlack);
      const double dx = std::abs(c.x2 - c.x1), dy = std::abs(c.y2 - c.y1);
      // The single point has no extent either way, and 0 / 0 would give a NaN aspect, which draws
      // nothing; 1.0 leaves a circle of radius 0, a dot.
      const double aspect = dx == 0 ? 1.0 : dy / dx;
      // Corners (3,4) and (20,15) give centre (11.5, 9.5), radius 8.5 and aspect 11/17, so 8.5
      // across and 5.5 down. For the tall box (2,2) to (9,21) the aspect is 19/7, above 1, so the
      // radius 9.5 is the one down and 3.5 the one across.
      ellipse.Circle((c.x1 + c.x2) / 2.0, (c.y1 + c.y2) / 2.0, std::max(dx, dy) / 2, kBlack,
                     aspect);
      EXPECT_EQ(Edges(InkBounds(ellipse)), Edges(InkBounds(box)))
          << "width " << width << " corners " << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2
          << ToArt(ellipse);
    }
  }
}

TEST(SurfaceCircle, AspectSaysWhichSemiAxisIsTheRadius) {
  struct Case {
    double aspect;
    Rect4 expected;
  };
  // Radius 10 about 20 covers pixels 10 to 30, hence the exclusive edge 31; half of it covers 15
  // to 25, hence 26.
  const Case cases[] = {
      {1.0, {10, 10, 31, 31}},  // circle
      {0.5, {10, 15, 31, 26}},  // radius across, half of it down
      {2.0, {15, 10, 26, 31}},  // radius down, half of it across
      {0.0, {10, 20, 31, 21}},  // flat: a horizontal line
  };
  for (const Case& c : cases) {
    Surface canvas(41, 41);
    canvas.Circle(20, 20, 10, kBlack, c.aspect);
    EXPECT_EQ(Edges(InkBounds(canvas)), c.expected) << "aspect " << c.aspect << ToArt(canvas);
  }
}

TEST(SurfaceCircle, OutlineIsThinAndClosedAroundTheFill) {
  Surface canvas(15, 11);
  canvas.FillStyle = kFillSolid;
  canvas.FillColor = art::kRed;
  // The aspect makes the ellipse 6 across and 4 down, columns 1 to 13 and rows 1 to 9. It must be
  // a floating-point quotient: 4 / 6 in integers is 0, which would draw a flat line.
  canvas.Circle(7, 5, 6, kBlack, 4.0 / 6.0);
  EXPECT_EQ(ToArt(canvas),
            Art({"...............", ".....#####.....", "...##rrrrr##...", "..#rrrrrrrrr#..",
                 ".#rrrrrrrrrrr#.", ".#rrrrrrrrrrr#.", ".#rrrrrrrrrrr#.", "..#rrrrrrrrr#..",
                 "...##rrrrr##...", ".....#####.....", "..............."}));
}

TEST(SurfaceCircle, WidePenKeepsItsWidthRoundTheCurve) {
  // Measured along the axes and the diagonals, the ring is as deep as the pen is wide.
  for (int32_t width : {2, 3, 5, 8}) {
    Surface canvas(101, 101);
    canvas.DrawWidth = width;
    canvas.Circle(50, 50, 40, kBlack);
    // Counts black pixels on a ray from the centre. The ray crosses the ring once, so the count is
    // the ring's depth in steps. 50 steps end exactly on the border of the 101-pixel surface.
    auto inkAlong = [&](int32_t sx, int32_t sy) {
      int32_t n = 0;
      for (int32_t k = 0; k <= 50; ++k) n += canvas.Point(50 + sx * k, 50 + sy * k) == kBlack;
      return n;
    };
    for (const auto& [sx, sy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
      EXPECT_EQ(inkAlong(sx, sy), width) << "width " << width;
    // Only whole steps can be counted, so the depth cannot match exactly; for width 8 the
    // tolerance accepts 5 or 6 steps, about 7.1 or 8.5 pixels.
    for (const auto& [sx, sy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
      // A diagonal step is 1.41 pixels long.
      EXPECT_NEAR(inkAlong(sx, sy) * std::sqrt(2.0), width, 1.5) << "width " << width;
    }
  }
}

TEST(SurfaceCircle, DegenerateSizesDrawADotALineOrNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double cx, cy, r, aspect;
    int64_t pixels;
  };
  // A zero radius leaves one dot. With radius 3, an aspect of 0 or infinity flattens one axis and
  // leaves a line of 3 + 1 + 3 = 7 pixels. NaN arguments, and a radius or centre too large to
  // reach the surface, must leave it unchanged.
  const Case cases[] = {
      {5, 5, 0, 1, 1},   {5, 5, 3, 0, 7},     {5, 5, 3, inf, 7},
      {5, 5, nan, 1, 0}, {nan, 5, 3, 1, 0},   {5, 5, 3, nan, 0},
      {5, 5, inf, 1, 0}, {5, 5, 1e300, 1, 0}, {1e300, 5, 3, 1, 0},
  };
  for (const Case& c : cases) {
    Surface canvas(11, 11);
    canvas.Circle(c.cx, c.cy, c.r, kBlack, c.aspect);
    EXPECT_EQ(art::CountDifferent(canvas, Surface(11, 11)), c.pixels)
        << c.cx << "," << c.cy << " r " << c.r << " aspect " << c.aspect << ToArt(canvas);
  }
  // A negative radius must draw the same picture as its absolute value.
  Surface negative(11, 11), positive(11, 11);
  negative.Circle(5, 5, -3, kBlack);
  positive.Circle(5, 5, 3, kBlack);
  EXPECT_EQ(ToArt(negative), ToArt(positive));
}

TEST(SurfaceRoundRect, SharesTheBoxExtentAndCutsItsCorners) {
  for (int32_t width : {1, 2, 4}) {
    Surface box(40, 30), round(40, 30);
    box.DrawWidth = round.DrawWidth = width;
    box.Box(5, 4, 33, 24, kBlack);
    round.RoundRect(5, 4, 33, 24);
    SCOPED_TRACE(testing::Message() << "width " << width << ToArt(round));
    EXPECT_EQ(Edges(InkBounds(round)), Edges(InkBounds(box)));
    // Straight parts of the sides coincide with the box's.
    for (int32_t x = 12; x <= 26; ++x)
      for (int32_t y : {2, 3, 4, 5, 6, 22, 23, 24, 25, 26})
        ASSERT_EQ(round.Point(x, y), box.Point(x, y));
    // Rows 11 to 17 keep 7 pixels away from the sides at 4 and 24, as columns 12 to 26 do from 5
    // and 33, so the curved corners stay out of the comparison. The columns tested reach two
    // pixels either side of each edge, enough for the widest pen here.
    for (int32_t y = 11; y <= 17; ++y)
      for (int32_t x : {3, 4, 5, 6, 7, 31, 32, 33, 34, 35})
        ASSERT_EQ(round.Point(x, y), box.Point(x, y));
    // The outer corner pixels are cut away.
    const RectL ink = InkBounds(box);
    EXPECT_EQ(round.Point(ink.left, ink.top), kWhite);
    EXPECT_EQ(round.Point(ink.right - 1, ink.bottom - 1), kWhite);
  }
}

TEST(SurfaceRoundRect, DrawsWithThePenColourAndFillsInside) {
  Surface canvas(16, 12);
  canvas.ForeColor = art::kBlue;
  canvas.FillStyle = kFillSolid;
  canvas.FillColor = art::kRed;
  // RoundRect is given no colour, so its outline comes from ForeColor, unlike Box, whose colour
  // argument wins over it.
  canvas.RoundRect(1, 1, 14, 10, 6, 6);
  EXPECT_EQ(ToArt(canvas),
            Art({"................", "...bbbbbbbbbb...", "..brrrrrrrrrrb..", ".brrrrrrrrrrrrb.",
                 ".brrrrrrrrrrrrb.", ".brrrrrrrrrrrrb.", ".brrrrrrrrrrrrb.", ".brrrrrrrrrrrrb.",
                 ".brrrrrrrrrrrrb.", "..brrrrrrrrrrb..", "...bbbbbbbbbb...", "................"}));
}

TEST(SurfacePolygon, TriangleOutlinedAndFilled) {
  Surface canvas(12, 8);
  canvas.FillStyle = kFillSolid;
  canvas.FillColor = art::kRed;
  const PointL triangle[3] = {{1, 1}, {10, 1}, {1, 6}};
  canvas.Polygon(triangle, 3);
  EXPECT_EQ(ToArt(canvas), Art({"............", ".##########.", ".#rrrrrr##..", ".#rrrr##....",
                                ".#rr##......", ".###........", ".#..........", "............"}));
}

TEST(SurfacePolygon, SelfOverlappingStarLeavesItsCentreUnfilled) {
  Surface canvas(41, 41);
  canvas.FillStyle = kFillSolid;
  canvas.FillColor = art::kRed;
  canvas.DrawStyle = kInvisible;
  // A pentagram: the middle pentagon is crossed twice, so the alternate rule leaves it out.
  const PointL star[5] = {{20, 1}, {32, 38}, {1, 15}, {39, 15}, {8, 38}};
  canvas.Polygon(star, 5);
  EXPECT_EQ(canvas.Point(20, 22), kWhite) << ToArt(canvas);
  EXPECT_EQ(canvas.Point(20, 6), art::kRed);   // top point
  EXPECT_EQ(canvas.Point(5, 16), art::kRed);   // left point
  EXPECT_EQ(canvas.Point(30, 35), art::kRed);  // lower right point
}

TEST(SurfacePolygon, ClosingEdgeIsDrawnAndFewPointsAreSafe) {
  Surface canvas(10, 6);
  const PointL open[3] = {{1, 1}, {8, 1}, {8, 4}};
  canvas.Polygon(open, 3);
  // At x = 4 the edge from (8,4) to (1,1) has y = 1 + 3 * 3 / 7, about 2.3, so it passes through
  // row 2. Neither of the other two edges touches this pixel.
  EXPECT_EQ(canvas.Point(4, 2), kBlack)
      << "edge from the last point back to the first" << ToArt(canvas);

  Surface few(10, 6);
  // A null array is passed only together with a count of 0.
  few.Polygon(nullptr, 0);
  few.Polygon(open, 0);
  few.Polygon(open, 1);
  EXPECT_EQ(art::CountDifferent(few, Surface(10, 6)), 0);
  // With two points the closing edge runs back over the first one, so the result must equal a
  // single line.
  few.Polygon(open, 2);
  Surface line(10, 6);
  line.Line(1, 1, 8, 1);
  EXPECT_EQ(ToArt(few), ToArt(line));
}

TEST(SurfacePolygon, PatternedOutlineCoversTheLinesOfItsEdges) {
  // The polygon tool previews each edge as a line of its own; the finished outline must cover
  // every dash of them, or the previews would show through its gaps.
  const PointL corners[4] = {{2, 3}, {37, 5}, {30, 26}, {4, 20}};
  for (int32_t style : {kDash, kDot, kDashDot, kDashDotDot}) {
    Surface polygon(40, 30), edges(40, 30);
    polygon.DrawStyle = edges.DrawStyle = style;
    polygon.Polygon(corners, 4);
    // The remainder joins the last corner to the first, the edge that Polygon closes by itself.
    for (int i = 0; i < 4; ++i)
      edges.Line(corners[i].x, corners[i].y, corners[(i + 1) % 4].x, corners[(i + 1) % 4].y);
    EXPECT_EQ(ToArt(polygon), ToArt(edges)) << "style " << style;
  }
}

TEST(SurfacePolygon, InvisiblePenFillsHalfOpenLikeTheBox) {
  Surface polygon(10, 8), box(10, 8);
  for (Surface* s : {&polygon, &box}) {
    s->DrawStyle = kInvisible;
    s->FillStyle = kFillSolid;
    s->FillColor = art::kRed;
  }
  const PointL square[4] = {{2, 1}, {8, 1}, {8, 6}, {2, 6}};
  polygon.Polygon(square, 4);
  // Both must fill columns 2 to 7 and rows 1 to 5, although the polygon's corners name column 8
  // and row 6.
  box.Box(2, 1, 8, 6, kBlack);
  EXPECT_EQ(ToArt(polygon), ToArt(box));
}

TEST(SurfaceShapes, FarOutsideDrawsNothingAndPartlyOutsideDrawsTheVisiblePart) {
  // It fits in 32 bits, but the distance from -kBig to kBig, 4000000000, does not.
  constexpr int32_t kBig = 2000000000;
  Surface canvas(30, 20);
  canvas.DrawWidth = 3;
  canvas.FillStyle = kFillSolid;
  canvas.Box(-kBig, -kBig, -kBig + 5, -kBig + 5, kBlack);
  canvas.Line(kBig, kBig, kBig - 100, kBig);
  canvas.Circle(-1e9, 1e9, 1e6, kBlack);
  canvas.RoundRect(kBig, 0, kBig, 10);
  const PointL far[3] = {{kBig, kBig}, {kBig - 1, kBig}, {kBig, kBig - 1}};
  canvas.Polygon(far, 3);
  // The control points span the whole width, yet none lies above row kBig - 1. A Bézier curve
  // stays within the hull of its points, so nothing can reach the surface.
  const PointL farCurve[4] = {{kBig, kBig}, {-kBig, kBig}, {kBig, kBig - 1}, {kBig, kBig}};
  canvas.PolyBezier(farCurve);
  // One check serves all the shapes above, since they were drawn on the same surface without
  // clearing it.
  EXPECT_EQ(art::CountDifferent(canvas, Surface(30, 20)), 0);

  // A line crossing the whole int range passes through the surface.
  Surface crossing(30, 20);
  crossing.Line(-kBig, 10, kBig, 10);
  EXPECT_EQ(art::CountDifferent(crossing, Surface(30, 20)), 30);
  // A huge box's outline is far away; only its fill shows.
  Surface inside(30, 20);
  inside.FillStyle = kFillSolid;
  inside.FillColor = art::kRed;
  inside.Box(-kBig, -kBig, kBig, kBig, kBlack);
  EXPECT_EQ(Edges(InkBounds(inside)), (Rect4{0, 0, 30, 20}));
  EXPECT_EQ(inside.Point(0, 0), art::kRed);
}

TEST(SurfaceShapes, AbsurdPenWidthsStaySafe) {
  constexpr int32_t kBig = 2000000000;
  Surface canvas(30, 20);
  canvas.DrawWidth = 2147483647;
  canvas.FillStyle = kFillSolid;
  canvas.FillColor = art::kRed;
  // Half the pen is about 1.07 billion and the edges lie 2 billion away, so the outline still ends
  // more than 900 million pixels short of the surface and the fill shows.
  canvas.Box(-kBig, -kBig, kBig, kBig, kBlack);  // the outline stays far outside
  EXPECT_EQ(canvas.Point(15, 10), art::kRed);
  // This circle and the two figures after it have no check of their own; they only have to return.
  // The dot that follows paints over whatever they left.
  canvas.Circle(15, 10, 1e9, kBlack, 0.5);
  canvas.RoundRect(-kBig, -kBig, kBig, kBig, kBig, kBig);
  canvas.Line(-kBig, 0, kBig, 0);
  canvas.PSet(5, 5, art::kBlue);  // a dot wider than the canvas covers all of it
  // With blue as the background, empty bounds mean that not one pixel of another colour is left.
  EXPECT_EQ(Edges(InkBounds(canvas, art::kBlue)), (Rect4{0, 0, 0, 0}));

  canvas.DrawWidth = -7;  // read as the thinnest pen
  canvas.Line(0, 0, 29, 0, kBlack);
  // Exactly one row of 30 may differ from solid blue; a pen read as any thicker would reach into
  // row 1 as well.
  EXPECT_EQ(art::CountDifferent(canvas, Surface(30, 20, art::kBlue)), 30);
}

}  // namespace
}  // namespace pimbly
