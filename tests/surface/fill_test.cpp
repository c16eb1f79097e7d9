// Flood fill of a connected area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "surface/surface.h"
#include "surface_art.h"

namespace pimbly {
namespace {

using art::Art;
using art::FromArt;
using art::ToArt;

// The area inside has a 2 x 2 island in it and a foot that runs out to column 8, so a fill must go
// round an obstacle and turn a corner to reach all of it.
const std::vector<std::string> kRing = {"..........", ".######...", ".#....#...", ".#.##.#...",
                                        ".#.##.####", ".#.......#", ".#########", ".........."};

// The drawing comes first and the fill settings after it. The colour that the tests pass to
// ExtFloodFill is that of the area to replace, not that of its outline.
Surface Filler(const std::vector<std::string>& rows, int32_t style = kFillSolid) {
  Surface s = FromArt(rows);
  s.FillStyle = style;
  s.FillColor = art::kRed;
  return s;
}

TEST(SurfaceFloodFill, FillsExactlyTheAreaInsideTheOutline) {
  Surface canvas = Filler(kRing);
  canvas.ExtFloodFill(2, 2, kWhite);
  EXPECT_EQ(ToArt(canvas), Art({"..........", ".######...", ".#rrrr#...", ".#r##r#...",
                                ".#r##r####", ".#rrrrrrr#", ".#########", ".........."}));
}

// The fill spreads through shared sides only. Pixel (1, 0) touches the white (2, 1) at a corner,
// and spreading there would let the paint out past the diagonal wall.
TEST(SurfaceFloodFill, DiagonalGapsHoldThePaint) {
  Surface canvas = Filler({"..#..", ".#...", "#....", "....."});
  canvas.ExtFloodFill(0, 0, kWhite);
  EXPECT_EQ(ToArt(canvas), Art({"rr#..", "r#...", "#....", "....."}));
}

// Hatching leaves most of the area in its old colour, so the fill can't tell the pixels it has
// dealt with by their colour alone.
TEST(SurfaceFloodFill, HatchPaintsItsLinesAndLeavesTheRestOfTheArea) {
  Surface canvas = Filler(kRing, kFillVertical);
  canvas.ExtFloodFill(2, 2, kWhite);
  const std::string once = ToArt(canvas);
  // Only columns 0 and 8 carry the vertical hatch; the rest of the area stays white.
  EXPECT_EQ(once, Art({"..........", ".######...", ".#....#...", ".#.##.#...", ".#.##.####",
                       ".#......r#", ".#########", ".........."}));
  // The area is still white, so a second fill reaches all of it again.
  canvas.FillStyle = kFillSolid;
  canvas.FillColor = art::kGreen;
  canvas.ExtFloodFill(2, 2, kWhite);
  EXPECT_EQ(canvas.Point(5, 5), art::kGreen);
  // The hatch pixel is red, no longer the white being replaced, so the second fill leaves it as it
  // was.
  EXPECT_EQ(canvas.Point(8, 5), art::kRed);
}

// Combining red with the white underneath by XOR would give another colour, so finding plain red
// proves that the draw mode was not applied.
TEST(SurfaceFloodFill, PaintsWithTheCopyPenWhateverTheDrawMode) {
  Surface canvas = Filler(kRing);
  canvas.DrawMode = kXorPen;
  canvas.ExtFloodFill(2, 2, kWhite);
  EXPECT_EQ(canvas.Point(2, 2), art::kRed);
}

// Painting white on white leaves each pixel still matching the area, so the fill must not wait for
// the colour to change before it ends.
TEST(SurfaceFloodFill, FillColourEqualToTheAreaChangesNothing) {
  Surface canvas = Filler(kRing);
  canvas.FillColor = kWhite;
  canvas.ExtFloodFill(2, 2, kWhite);
  EXPECT_EQ(ToArt(canvas), Art(kRing));
}

TEST(SurfaceFloodFill, DoesNothingWithoutAMatchingStart) {
  struct Case {
    const char* why;
    int32_t x, y, style;
    Color area;
  };
  // The picture is 10 x 8, so row 8 is the first one below it. Pixel (1, 1) is part of the black
  // outline and doesn't match the white asked for.
  const Case cases[] = {
      {"transparent fill style", 2, 2, kFillTransparent, kWhite},
      {"start left of the surface", -1, 2, kFillSolid, kWhite},
      {"start below the surface", 2, 8, kFillSolid, kWhite},
      {"start pixel has another colour", 1, 1, kFillSolid, kWhite},
      {"no colour", 2, 2, kFillSolid, kInvalidColor},
  };
  for (const Case& c : cases) {
    Surface canvas = Filler(kRing, c.style);
    // Clearing first means that a dirty rectangle seen afterwards can only come from the fill.
    canvas.ClearDirty();
    canvas.ExtFloodFill(c.x, c.y, c.area);
    EXPECT_EQ(ToArt(canvas), Art(kRing)) << c.why;
    EXPECT_TRUE(canvas.Dirty().Empty()) << c.why;
  }
}

// The filled pixels span columns 2 to 8 and rows 2 to 5, which gives right and bottom edges of 9
// and 6.
TEST(SurfaceFloodFill, MarksTheFilledAreaDirty) {
  Surface canvas = Filler(kRing);
  canvas.ClearDirty();
  canvas.ExtFloodFill(2, 2, kWhite);
  EXPECT_EQ(art::Edges(canvas.Dirty()), (std::array<int32_t, 4>{2, 2, 9, 6}));
}

TEST(SurfaceFloodFill, LargestCanvasFillsWithoutRecursion) {
  // A serpentine wall makes the area one long winding corridor: the worst case for a fill
  // that recurses or keeps a seed per pixel.
  constexpr int32_t kW = 8000, kH = 6000;
  Surface canvas(kW, kH);
  // Walls stand at rows 2, 6, 10 and so on to 5998, with a gap two pixels wide at the left and
  // right in turn. Row 2 is open at the left and row 6 at the right, so the paint has to cross the
  // full width between one wall and the next.
  for (int32_t y = 2; y < kH; y += 4) {
    const bool openLeft = (y / 4) % 2 == 0;
    canvas.FilledBox(openLeft ? 2 : 0, y, openLeft ? kW - 1 : kW - 3, y, kBlack);
  }
  canvas.FillStyle = kFillSolid;
  canvas.FillColor = art::kRed;
  canvas.ExtFloodFill(0, 0, kWhite);
  EXPECT_EQ(canvas.Point(0, 0), art::kRed);
  EXPECT_EQ(canvas.Point(kW - 1, kH - 1), art::kRed);
  EXPECT_EQ(canvas.Point(kW / 2, 2), kBlack);
  // The two corners only show that the paint got through; counting white pixels over the whole
  // canvas also finds a run skipped on the way.
  int64_t white = 0;
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x) white += canvas.Point(x, y) == kWhite;
  EXPECT_EQ(white, 0);
}

}  // namespace
}  // namespace pimbly
