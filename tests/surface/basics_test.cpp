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
    Surface picture(c.after, c.after, art::kRed);
    picture.Bits();  // a picture with pixels of its own, not a blank one
    const uint32_t* old = canvas.Bits();
    canvas.SetPicture(picture);
    EXPECT_EQ(canvas.Point(c.after - 1, c.after - 1), art::kRed);
    EXPECT_LE(canvas.BufferPixels(), c.reallocates ? static_cast<size_t>(c.after) * c.after
                                                   : static_cast<size_t>(c.before) * c.before);
    EXPECT_EQ(canvas.Bits() != old, c.reallocates);
  }
}

// A new picture holds no pixels until they are read or drawn, and reads, grows, clears and
// copies as the one colour it is; the first drawing makes the pixels, all of that colour.
TEST(SurfaceBlank, IsItsColourUntilDrawnOn) {
  Surface blank(300, 200, art::kRed);
  Color colour = kBlack;
  ASSERT_TRUE(blank.IsBlank(&colour));
  EXPECT_EQ(colour, art::kRed);
  EXPECT_EQ(blank.BufferPixels(), 0u);
  EXPECT_EQ(blank.Point(299, 199), art::kRed);
  EXPECT_EQ(blank.Point(300, 0), kInvalidColor);

  Surface copy = blank;
  Surface drawn(10, 10);
  drawn.PSet(1, 1, kBlack);
  drawn.SetPicture(blank);
  for (const Surface* s : {&copy, &drawn}) {
    EXPECT_TRUE(s->IsBlank());
    EXPECT_EQ(s->Width(), 300);
    EXPECT_EQ(s->BufferPixels(), 0u);
  }

  blank.Resize(400, 250);  // the same colour all over: still blank
  EXPECT_TRUE(blank.IsBlank());
  blank.BackColor = art::kBlue;
  blank.Cls();
  EXPECT_TRUE(blank.IsBlank(&colour));
  EXPECT_EQ(colour, art::kBlue);
  blank.BackColor = art::kRed;
  blank.Resize(500, 250);  // two colours: the pixels are made
  EXPECT_FALSE(blank.IsBlank());
  EXPECT_EQ(blank.Point(399, 249), art::kBlue);
  EXPECT_EQ(blank.Point(400, 0), art::kRed);

  copy.Line(0, 0, 9, 0, kBlack);
  EXPECT_FALSE(copy.IsBlank());
  EXPECT_EQ(copy.Point(5, 0), kBlack);
  EXPECT_EQ(copy.Point(5, 1), art::kRed);
  EXPECT_EQ(copy.Bits()[static_cast<size_t>(199) * 300 + 299], static_cast<uint32_t>(art::kRed));
  const Surface& reader = drawn;
  EXPECT_EQ(reader.Bits()[0], static_cast<uint32_t>(art::kRed));  // a reader makes them too
  EXPECT_FALSE(drawn.IsBlank());
}

}  // namespace
}  // namespace pimbly
