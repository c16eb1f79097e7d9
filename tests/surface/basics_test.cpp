// Reading pixels and tracking what changed.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "surface/surface.h"
#include "surface_art.h"

namespace pimbly {
namespace {

using Rect4 = std::array<int32_t, 4>;

TEST(SurfacePoint, OutsideReadsAsNoColour) {
  const Surface canvas(5, 4, art::kRed);
  const PointL outside[] = {{-1, 0},        {0, -1}, {5, 0}, {0, 4}, {-2147483647 - 1, 2},
                            {2147483647, 2}};
  for (const PointL& p : outside) {
    EXPECT_EQ(canvas.Point(p.x, p.y), kInvalidColor) << p.x << "," << p.y;
    EXPECT_EQ(canvas.GetPixel(p.x, p.y), kInvalidColor) << p.x << "," << p.y;
  }
  EXPECT_EQ(canvas.Point(4, 3), art::kRed);
  EXPECT_EQ(Surface().Point(0, 0), kInvalidColor);
}

TEST(SurfacePoint, DrawingKeepsTheTopByteClear) {
  Surface canvas(4, 1);
  canvas.DrawMode = kXorPen;
  canvas.PSet(0, 0, static_cast<Color>(0xFF123456u));
  canvas.DrawMode = kCopyPen;
  canvas.Line(1, 0, 1, 0, static_cast<Color>(0xAB000001u));
  for (int32_t x = 0; x < 2; ++x) EXPECT_EQ(canvas.Bits()[x] >> 24, 0u) << x;
}

TEST(SurfaceDirty, CoversExactlyWhatAPrimitiveChanged) {
  struct Case {
    const char* what;
    void (*draw)(Surface&);
    Rect4 expected;
  };
  const Case cases[] = {
      {"line", [](Surface& s) { s.Line(12, 3, 2, 7); }, {2, 3, 13, 8}},
      {"wide dot",
       [](Surface& s) {
         s.DrawWidth = 3;
         s.PSet(5, 5, kBlack);
       },
       {4, 4, 7, 7}},
      {"box", [](Surface& s) { s.Box(-5, 2, 6, 30, kBlack); }, {0, 2, 7, 20}},
      {"ellipse", [](Surface& s) { s.Circle(10, 10, 4, kBlack, 0.5); }, {6, 8, 15, 13}},
      {"nothing drawn",
       [](Surface& s) {
         s.DrawStyle = kInvisible;
         s.Line(1, 1, 9, 9);
       },
       {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Surface canvas(20, 20);
    canvas.ClearDirty();
    c.draw(canvas);
    EXPECT_EQ(art::Edges(canvas.Dirty()), c.expected) << c.what;
    EXPECT_EQ(art::Edges(art::DifferenceBounds(canvas, Surface(20, 20))), c.expected) << c.what;
  }
}

// A reader that catches up after the picture shrank must not be sent past its new edges.
TEST(SurfaceDirty, ASizeChangeLeavesOnlyTheNewPictureDirty) {
  Surface canvas(40, 30);
  canvas.Line(0, 0, 39, 29);
  for (const auto& [w, h] : {std::pair{12, 9}, std::pair{50, 5}}) {
    canvas.Resize(w, h);
    EXPECT_EQ(art::Edges(canvas.Dirty()), (Rect4{0, 0, w, h}));
    EXPECT_EQ(art::Edges(canvas.TakeCopyDirty()), (Rect4{0, 0, w, h}));
  }
}

TEST(SurfaceDirty, AccumulatesUntilCleared) {
  Surface canvas(20, 20);
  canvas.ClearDirty();
  canvas.PSet(2, 3, kBlack);
  canvas.PSet(10, 1, kBlack);
  EXPECT_EQ(art::Edges(canvas.Dirty()), (Rect4{2, 1, 11, 4}));
  canvas.ClearDirty();
  EXPECT_TRUE(canvas.Dirty().Empty());
}

}  // namespace
}  // namespace pimbly

namespace pimbly {
namespace {

// A picture taking the place of a much larger one must not keep the larger one's memory, and
// one of about the same size reuses the buffer it has.
TEST(SurfaceBuffer, ShrinksOnlyForAMuchSmallerPicture) {
  struct Case {
    int32_t before, after;  // sides of square pictures
    bool reallocates;
  };
  const Case cases[] = {{2000, 100, true}, {1000, 800, false}, {100, 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Surface canvas(c.before, c.before);
    const Surface picture(c.after, c.after, art::kRed);
    const uint32_t* old = canvas.Bits();
    canvas.SetPicture(picture);
    EXPECT_EQ(canvas.Point(c.after - 1, c.after - 1), art::kRed);
    EXPECT_LE(canvas.BufferPixels(), c.reallocates ? static_cast<size_t>(c.after) * c.after
                                                   : static_cast<size_t>(c.before) * c.before);
    EXPECT_EQ(canvas.Bits() != old, c.reallocates);
  }
}

}  // namespace
}  // namespace pimbly
