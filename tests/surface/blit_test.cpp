// Copies between surfaces: stretch, mirror, raster operations and the transparent copy.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "surface/surface.h"
#include "surface_art.h"

namespace pimbly {
namespace {

using art::Art;
using art::FromArt;
using art::ToArt;

// Mirroring this picture across, upside down or both gives a different result each time, so the
// expected drawings can tell the cases apart. The "." is white, the same as a new canvas.
const std::vector<std::string> kSource = {"rgb", "#.r"};

TEST(SurfacePaintPicture, CopiesOneToOneAtTheDestination) {
  const Surface src = FromArt(kSource);
  Surface canvas(6, 4);
  canvas.PaintPicture(src, 2, 1, 3, 2, 0, 0, 3, 2);
  EXPECT_EQ(ToArt(canvas), Art({"......", "..rgb.", "..#.r.", "......"}));
}

TEST(SurfacePaintPicture, NegativeSizeMirrorsWithTheGivenEdgeAsRightOrBottom) {
  struct Case {
    // A negative size makes dx or dy the edge just past the copy. With dx 5 and dw -3 the copy
    // covers columns 2 to 4, and source column 0 lands in column 4.
    int32_t dx, dy, dw, dh;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {5, 1, -3, 2, {"......", "..bgr.", "..r.#.", "......"}},   // mirrored left to right
      {2, 3, 3, -2, {"......", "..#.r.", "..rgb.", "......"}},   // upside down
      {5, 3, -3, -2, {"......", "..r.#.", "..bgr.", "......"}},  // both: half a turn
  };
  const Surface src = FromArt(kSource);
  for (const Case& c : cases) {
    Surface canvas(6, 4);
    canvas.PaintPicture(src, c.dx, c.dy, c.dw, c.dh, 0, 0, 3, 2);
    EXPECT_EQ(ToArt(canvas), Art(c.expected)) << c.dw << " x " << c.dh;
  }
}

TEST(SurfacePaintPicture, StretchesByNearestNeighbour) {
  const Surface src = FromArt(kSource);
  Surface twice(6, 4), half(2, 1);
  twice.PaintPicture(src, 0, 0, 6, 4, 0, 0, 3, 2);
  EXPECT_EQ(ToArt(twice), Art({"rrggbb", "rrggbb", "##..rr", "##..rr"}));
  // Each target pixel stands for three source pixels. Their middles, columns 1 and 4, give r and
  // b; taking the first of each three, columns 0 and 3, would give r and g.
  const Surface wide = FromArt({"rrggbb"});
  half.PaintPicture(wide, 0, 0, 2, 1, 0, 0, 6, 1);
  EXPECT_EQ(ToArt(half), Art({"rb"}));  // samples at the middle of each third
}

TEST(SurfacePaintPicture, RasterOperationsCombineSourceAndDestination) {
  struct Case {
    uint32_t rop;
    Color expected;
  };
  // These two values give a different result for each operation: AND gives 0x0C3024, OR 0x3FFCBD
  // and XOR 0x33CC99, none of them equal to either input.
  constexpr Color kDest = 0x0FF0A5, kSrc = 0x3C3C3C;
  const Case cases[] = {
      {kSrcCopy, kSrc},           {kSrcAnd, kDest & kSrc}, {kSrcPaint, kDest | kSrc},
      {kSrcInvert, kDest ^ kSrc}, {0x12345678, kDest},  // unknown: nothing drawn
  };
  Surface src(1, 1, kSrc);
  for (const Case& c : cases) {
    Surface canvas(1, 1, kDest);
    canvas.PaintPicture(src, 0, 0, 1, 1, 0, 0, 1, 1, c.rop);
    EXPECT_EQ(canvas.Point(0, 0), c.expected) << std::hex << c.rop;
  }
}

// Clipping must drop pixels without sliding the rest. With the source rectangle starting at (-2,
// -1), source pixel (0, 0) still belongs two columns right and one row down, at (2, 1).
TEST(SurfacePaintPicture, ClipsToBothSurfaces) {
  const Surface src = FromArt(kSource);
  struct Case {
    int32_t dx, dy, sx, sy;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {-1, -1, 0, 0, {".r..", "...."}},  // destination off the top left
      {3, 1, 0, 0, {"....", "...r"}},    // destination off the bottom right
      {0, 0, 1, 1, {".r..", "...."}},    // source rectangle off its bottom right
      {0, 0, -2, -1, {"....", "..r."}},  // source rectangle off its top left
  };
  for (const Case& c : cases) {
    Surface canvas(4, 2);
    canvas.PaintPicture(src, c.dx, c.dy, 3, 2, c.sx, c.sy, 3, 2);
    EXPECT_EQ(ToArt(canvas), Art(c.expected))
        << c.dx << "," << c.dy << " from " << c.sx << "," << c.sy;
  }
  // None of these three calls may change a pixel: a huge mirrored rectangle that ends just above
  // the canvas, a source rectangle of no width, and a source surface without pixels. The huge one
  // also needs care with 32-bit sums, since 2000000000 added to itself overflows.
  Surface canvas(4, 2);
  canvas.PaintPicture(src, 2000000000, -2000000000, -2000000000, 2000000000, 0, 0, 3, 2);
  canvas.PaintPicture(src, 0, 0, 4, 2, 0, 0, 0, 2);
  canvas.PaintPicture(Surface(), 0, 0, 4, 2, 0, 0, 1, 1);
  EXPECT_EQ(art::CountDifferent(canvas, Surface(4, 2)), 0);
}

// Source and destination overlap by three pixels. Copying in place from left to right would read
// pixels already overwritten and smear the first r along the row.
TEST(SurfacePaintPicture, CopyWithinOneSurfaceReadsTheOriginal) {
  Surface canvas = FromArt({"rgb#.."});
  canvas.PaintPicture(canvas, 1, 0, 4, 1, 0, 0, 4, 1);
  EXPECT_EQ(ToArt(canvas), Art({"rrgb#."}));
}

// The key defaults to white and is compared exactly, so 0xFEFEFE is copied. The green canvas shows
// which pixels were skipped.
TEST(SurfaceTransparentBlt, SkipsTheKeyColourOnly) {
  Surface src(4, 1, kWhite);
  src.SetPixel(1, 0, 0xFEFEFE);
  src.SetPixel(2, 0, art::kRed);
  Surface canvas(4, 1, art::kGreen);
  canvas.TransparentBlt(0, 0, 4, 1, src, 0, 0, 4, 1);
  EXPECT_EQ(canvas.Point(0, 0), art::kGreen);
  EXPECT_EQ(canvas.Point(1, 0), 0xFEFEFE);
  EXPECT_EQ(canvas.Point(2, 0), art::kRed);
  EXPECT_EQ(canvas.Point(3, 0), art::kGreen);
}

TEST(SurfaceTransparentBlt, StretchesAndTakesAnyKey) {
  const Surface src = FromArt({"r#"});
  Surface canvas(4, 2, art::kGreen);
  canvas.TransparentBlt(0, 0, 4, 2, src, 0, 0, 2, 1, art::kRed);
  EXPECT_EQ(ToArt(canvas), Art({"gg##", "gg##"}));
  canvas.TransparentBlt(0, 0, -4, 2, src, 0, 0, 2, 1, kWhite);  // no mirroring here
  EXPECT_EQ(ToArt(canvas), Art({"gg##", "gg##"}));
}

// The dirty bounds are half-open and clipped to the canvas: a copy three wide at column 8 of 10
// ends at 10, not 11, and one starting at column -1 begins at 0.
TEST(SurfaceBlit, MarksTheDestinationDirty) {
  const Surface src = FromArt(kSource);
  Surface canvas(10, 10);
  canvas.ClearDirty();
  canvas.PaintPicture(src, 8, 7, 3, 2, 0, 0, 3, 2);
  EXPECT_EQ(art::Edges(canvas.Dirty()), (std::array<int32_t, 4>{8, 7, 10, 9}));
  canvas.ClearDirty();
  canvas.TransparentBlt(-1, 2, 3, 2, src, 0, 0, 3, 2);
  EXPECT_EQ(art::Edges(canvas.Dirty()), (std::array<int32_t, 4>{0, 2, 2, 4}));
}

}  // namespace
}  // namespace pimbly
