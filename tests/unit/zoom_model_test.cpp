// The zoom model on a bare picture: its levels, the view's size, and the view's pixels drawn
// part by part, which must be the whole-picture stretch wherever a part starts and ends.
#include <gtest/gtest.h>

#include <random>

#include "support/pixels.h"
#include "tools/zoom_model.h"

namespace pimbly {
namespace {

// A picture where every pixel differs from its neighbours, so a sample off by one shows.
Surface Numbered(int32_t w, int32_t h) {
  Surface s(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) s.SetPixel(x, y, (y * 977 + x * 131) & 0xFFFFFF);
  return s;
}

ZoomModel ZoomedTo(int32_t level, const Surface& canvas) {
  ZoomModel zoom;
  zoom.step = 0.2;
  for (int32_t i = 0; i < level; ++i) zoom.ZoomIn();
  zoom.Fit(canvas.Width() * 15, canvas.Height() * 15, canvas);
  return zoom;
}

TEST(ZoomModel, LevelsRunFromZeroToFiveAndStopThere) {
  ZoomModel zoom;
  EXPECT_FALSE(zoom.ZoomOut());
  for (int32_t level = 1; level <= ZoomModel::kMaxLevel; ++level) {
    EXPECT_TRUE(zoom.ZoomIn());
    EXPECT_EQ(zoom.Level(), level);
  }
  EXPECT_FALSE(zoom.ZoomIn());
  EXPECT_EQ(zoom.Level(), 5);
  EXPECT_TRUE(zoom.ZoomOut());
  EXPECT_EQ(zoom.Level(), 4);
}

TEST(ZoomModel, TheViewIsAFifthLargerEachLevelAndFollowsTheCanvasSize) {
  Surface canvas(400, 300);
  struct Case {
    int32_t level, w, h;
  } cases[] = {{1, 480, 360}, {3, 640, 480}, {5, 800, 600}};
  for (const Case& c : cases) {
    ZoomModel zoom = ZoomedTo(c.level, canvas);
    EXPECT_EQ(zoom.PixelWidth(), c.w) << c.level;
    EXPECT_EQ(zoom.PixelHeight(), c.h) << c.level;
    EXPECT_EQ(zoom.Width(), c.w * 15) << c.level;
    EXPECT_TRUE(zoom.Fits(canvas));
  }
  ZoomModel zoom = ZoomedTo(2, canvas);
  canvas.Resize(200, 300);
  EXPECT_FALSE(zoom.Fits(canvas)) << "a canvas of a new size needs a new fit";
}

// Any part of the view, also one reaching past its edges, draws exactly the pixels of the
// whole-picture stretch there, and nothing outside the view.
TEST(ZoomModel, APartOfTheViewIsThatPartOfTheWholeStretch) {
  std::mt19937 rng(11);
  for (int32_t level = 1; level <= 5; ++level) {
    const Surface canvas = Numbered(37 + level * 11, 23 + level * 5);
    const ZoomModel zoom = ZoomedTo(level, canvas);
    Surface whole(zoom.PixelWidth(), zoom.PixelHeight());
    whole.PaintPicture(canvas, 0, 0, whole.Width(), whole.Height(), 0, 0, canvas.Width(),
                       canvas.Height());
    for (int i = 0; i < 30; ++i) {
      const int32_t left = static_cast<int32_t>(rng() % (whole.Width() + 20)) - 10;
      const int32_t top = static_cast<int32_t>(rng() % (whole.Height() + 20)) - 10;
      Surface part(1 + static_cast<int32_t>(rng() % 40), 1 + static_cast<int32_t>(rng() % 40),
                   kBlack);
      zoom.RenderOnto(canvas, part, left, top);
      for (int32_t y = 0; y < part.Height(); ++y)
        for (int32_t x = 0; x < part.Width(); ++x) {
          const Color want = whole.Point(left + x, top + y);
          ASSERT_EQ(part.Point(x, y), want == kInvalidColor ? kBlack : want)
              << "level " << level << " at " << left + x << "," << top + y;
        }
    }
  }
}

// The area a change shows in holds every view pixel that samples a changed canvas pixel, and
// no other: a pixel too few leaves the screen stale, one too many repaints for nothing.
TEST(ZoomModel, AChangeShowsInExactlyTheViewPixelsThatSampleIt) {
  const Surface canvas = Numbered(97, 61);
  for (int32_t level = 1; level <= 5; ++level) {
    const ZoomModel zoom = ZoomedTo(level, canvas);
    const StretchAxis across{zoom.PixelWidth(), canvas.Width()},
        down{zoom.PixelHeight(), canvas.Height()};
    for (const RectL changed :
         {RectL{0, 0, 1, 1}, RectL{10, 7, 11, 30}, RectL{50, 20, 97, 61}, RectL{96, 60, 140, 90}}) {
      const RectL v = zoom.ShowingArea(changed);
      for (int32_t x = 0; x < zoom.PixelWidth(); ++x) {
        const int32_t s = across.Sample(x);
        EXPECT_EQ(x >= v.left && x < v.right, s >= changed.left && s < changed.right)
            << "level " << level << " column " << x;
      }
      for (int32_t y = 0; y < zoom.PixelHeight(); ++y) {
        const int32_t s = down.Sample(y);
        EXPECT_EQ(y >= v.top && y < v.bottom, s >= changed.top && s < changed.bottom)
            << "level " << level << " row " << y;
      }
    }
    EXPECT_TRUE(zoom.ShowingArea({}).Empty());
  }
}

TEST(ZoomModel, PositionsMapByTheSizesAndAnUnsizedViewKeepsThem) {
  ZoomModel unsized;
  const PointF same = unsized.ToCanvas(12.5f, 7, 6000, 4500);
  EXPECT_FLOAT_EQ(same.X, 12.5f);
  EXPECT_FLOAT_EQ(same.Y, 7);
  const Surface canvas(400, 300);
  const ZoomModel zoom = ZoomedTo(5, canvas);
  const PointF p = zoom.ToCanvas(799, 599, 6000, 4500);
  EXPECT_FLOAT_EQ(p.X, 399.5f);
  EXPECT_FLOAT_EQ(p.Y, 299.5f);
  const PointF back = zoom.FromCanvas(p.X, p.Y, 6000, 4500);
  EXPECT_FLOAT_EQ(back.X, 799);
  EXPECT_FLOAT_EQ(back.Y, 599);
}

}  // namespace
}  // namespace pimbly
