// A rubber band's step changes only where the old and the new preview differ; the pixels it
// leaves must be those of erasing the old preview by drawing it again with the XOR pen and
// drawing the new one, for every figure the shape tools drag, whatever the pen and the path.
#include "surface/xor_preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "surface/surface.h"
#include "surface_art.h"

namespace pimbly {
namespace {

constexpr int32_t kW = 64, kH = 48;

enum class Kind { Line, Arrow, Box, RoundRect, Ellipse, FilledBox };
constexpr Kind kKinds[] = {Kind::Line,      Kind::Arrow,   Kind::Box,
                           Kind::RoundRect, Kind::Ellipse, Kind::FilledBox};

const char* Name(Kind k) {
  switch (k) {
    case Kind::Line: return "line";
    case Kind::Arrow: return "arrow";
    case Kind::Box: return "box";
    case Kind::RoundRect: return "rounded box";
    case Kind::Ellipse: return "ellipse";
    default: return "filled box";
  }
}

// The figure from the press point to the moving end, drawn as the shape tools draw it.
void Draw(Surface& s, Kind kind, PointL a, PointL b) {
  switch (kind) {
    case Kind::Line: s.Line(a.x, a.y, b.x, b.y); break;
    case Kind::Arrow:  // a shaft and two barbs from its tip
      s.Line(a.x, a.y, b.x, b.y);
      s.Line(b.x, b.y, b.x - 7, b.y + 7);
      s.Line(b.x, b.y, b.x - 7, b.y - 7);
      break;
    case Kind::Box: s.Box(a.x, a.y, b.x, b.y, s.ForeColor); break;
    case Kind::RoundRect: s.RoundRect(a.x, a.y, b.x, b.y, 10, 10); break;
    case Kind::FilledBox: s.FilledBox(a.x, a.y, b.x, b.y, s.ForeColor); break;
    case Kind::Ellipse: {
      const auto cx = static_cast<float>((static_cast<double>(a.x) + b.x) / 2);
      const auto cy = static_cast<float>((static_cast<double>(a.y) + b.y) / 2);
      const double dx = std::fabs(static_cast<double>(b.x) - a.x),
                   dy = std::fabs(static_cast<double>(b.y) - a.y);
      const auto radius = static_cast<float>(dy < dx ? dx / 2 : dy / 2);
      const auto aspect = static_cast<float>(
          std::fabs((static_cast<double>(b.y) - a.y) / (static_cast<double>(b.x) - a.x)));
      s.Circle(cx, cy, radius, s.ForeColor, aspect);
      break;
    }
  }
}

struct Drag {
  Kind kind;
  int32_t width, style, fillStyle;
  Color pen, fill;
  PointL start;
  std::vector<PointL> ends;
  std::string Describe() const {
    std::ostringstream out;
    out << Name(kind) << " width " << width << " style " << style << " fill style " << fillStyle
        << std::hex << " pen 0x" << pen << " fill 0x" << fill << std::dec << " from " << start.x
        << "," << start.y << " through";
    for (const PointL& e : ends) out << " " << e.x << "," << e.y;
    return out.str();
  }
};

class RandomDrags {
 public:
  explicit RandomDrags(uint32_t seed) : rng_(seed) {}
  Drag Next(Kind kind) {
    Drag d{kind,
           Int(0, 2) == 0 ? 1 : Int(1, 10),
           Int(0, 5),
           Int(0, 7),
           Int(1, 0xFFFFFF),
           Int(1, 0xFFFFFF),
           Point(),
           {}};
    PointL at = Point();
    const int32_t moves = Int(1, 12);
    for (int32_t i = 0; i < moves; ++i) {
      switch (Int(0, 4)) {
        case 0: at = Point(); break;            // a jump
        case 1: break;                          // the same end again
        case 2: at = {d.start.x, at.y}; break;  // no width: nothing shown for an ellipse
        default: at = {at.x + Int(-2, 2), at.y + Int(-2, 2)};  // a pixel or two
      }
      d.ends.push_back(at);
    }
    return d;
  }
  std::mt19937& Rng() { return rng_; }

 private:
  int32_t Int(int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng_);
  }
  PointL Point() {
    if (Int(0, 9) == 0) return {Int(-3 * kW, 4 * kW), Int(-3 * kH, 4 * kH)};
    return {Int(-6, kW + 6), Int(-6, kH + 6)};
  }
  std::mt19937 rng_;
};

void SetPen(Surface& s, const Drag& d) {
  s.DrawWidth = d.width;
  s.DrawStyle = d.style;
  s.FillStyle = d.fillStyle;
  s.ForeColor = d.pen;
  s.FillColor = d.fill;
  s.DrawMode = kXorPen;
}

bool Covers(const DirtyRects& areas, int32_t x, int32_t y) {
  for (const RectL& r : areas)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}

// Every pixel that differs between the two is inside one of the changed rectangles.
::testing::AssertionResult ChangesMarked(const Surface& before, const Surface& after) {
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x)
      if (before.Point(x, y) != after.Point(x, y) && !Covers(after.DirtyAreas(), x, y))
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " not marked";
  return ::testing::AssertionSuccess();
}

TEST(XorPreview, RandomDragsLeaveThePixelsOfEraseAndDraw) {
  RandomDrags drags(20261216);
  int64_t stepped = 0, spared = 0;
  for (int i = 0; i < 1500; ++i) {
    const Drag d = drags.Next(kKinds[i % std::size(kKinds)]);
    Surface redrawn(kW, kH);
    art::Randomize(redrawn, drags.Rng());
    const std::vector<uint32_t> original = art::Pixels(redrawn);
    Surface stepped_on = redrawn;
    SetPen(redrawn, d);
    SetPen(stepped_on, d);
    XorPreview preview;
    bool shown = false;
    PointL shownEnd{};
    for (size_t m = 0; m < d.ends.size(); ++m) {
      const PointL end = d.ends[m];
      // As the tools do: no ellipse while the end is level with the start.
      const bool figure = d.kind != Kind::Ellipse || end.x != d.start.x;
      if (shown) Draw(redrawn, d.kind, d.start, shownEnd);
      if (figure) Draw(redrawn, d.kind, d.start, end);
      const Surface before = stepped_on;
      stepped_on.ClearDirty();
      if (figure)
        preview.Step(stepped_on, [&] { Draw(stepped_on, d.kind, d.start, end); });
      else
        preview.Erase(stepped_on);
      shown = figure;
      shownEnd = end;
      ASSERT_EQ(art::Pixels(stepped_on), art::Pixels(redrawn)) << d.Describe() << " move " << m;
      ASSERT_TRUE(ChangesMarked(before, stepped_on)) << d.Describe() << " move " << m;
      ++stepped;
      spared += art::CountDifferent(before, stepped_on) == 0;
    }
    preview.Erase(stepped_on);
    ASSERT_EQ(art::Pixels(stepped_on), original) << d.Describe() << " erased at the end";
  }
  // Guards against a generator that never draws, or a step that never changes anything.
  EXPECT_LT(spared, stepped / 2);
}

TEST(XorPreview, AFilledBoxGrowingByAPixelChangesOnlyItsEdges) {
  constexpr int32_t kBig = 400;
  for (const int32_t width : {1, 4}) {
    Surface canvas(kBig, kBig);
    canvas.DrawWidth = width;
    canvas.FillStyle = kFillSolid;
    canvas.ForeColor = art::kRed;
    canvas.FillColor = art::kBlue;
    canvas.DrawMode = kXorPen;
    XorPreview preview;
    preview.Step(canvas, [&] { canvas.Box(10, 10, 300, 300, canvas.ForeColor); });
    const Surface before = canvas;
    canvas.ClearDirty();
    preview.Step(canvas, [&] { canvas.Box(10, 10, 301, 301, canvas.ForeColor); });
    // The outline moves a pixel right and down: what changes is a band along those two edges
    // a pen's width and a pixel wide, not the inside both boxes share.
    int64_t marked = 0;
    for (const RectL& r : canvas.DirtyAreas())
      marked += int64_t{r.right - r.left} * (r.bottom - r.top);
    EXPECT_LE(marked, 2 * 300 * (width + 1) + 64) << "width " << width;
    EXPECT_LE(art::CountDifferent(before, canvas), 2 * 300 * (width + 1)) << "width " << width;
    EXPECT_GT(art::CountDifferent(before, canvas), 0) << "width " << width;
  }
}

TEST(XorPreview, APreviewFromBeforeAResizeIsNotTakenOff) {
  // Its writes belong to the old size: replayed on the new one they would land elsewhere.
  Surface canvas(kW, kH, kBlack);
  canvas.ForeColor = art::kRed;
  canvas.DrawMode = kXorPen;
  XorPreview preview;
  preview.Step(canvas, [&] { canvas.Line(0, 0, kW - 1, kH - 1); });
  canvas.Resize(kW / 2, kH / 3);
  Surface expected = canvas;
  preview.Erase(canvas);
  EXPECT_EQ(art::Pixels(canvas), art::Pixels(expected));
  preview.Step(canvas, [&] { canvas.Line(0, 1, 5, 1); });
  expected.Line(0, 1, 5, 1);
  EXPECT_EQ(art::Pixels(canvas), art::Pixels(expected));
}

TEST(XorPreview, CopiesOfARecordingSurfaceDrawAsUsual) {
  Surface canvas(8, 4, kBlack);
  canvas.ForeColor = art::kRed;
  canvas.DrawMode = kXorPen;
  XorPreview preview;
  Surface copy;
  preview.Step(canvas, [&] {
    copy = canvas;
    copy.Line(0, 0, 7, 0);
  });
  EXPECT_EQ(copy.Point(3, 0), art::kRed) << "the copy painted its own line";
  EXPECT_EQ(canvas.Point(3, 0), kBlack) << "the canvas drew nothing";
}

TEST(DirtyRects, FullListMergesWithoutLosingAnyPixel) {
  std::mt19937 rng(5);
  auto in = [&](int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
  };
  for (int round = 0; round < 200; ++round) {
    DirtyRects list;
    std::vector<RectL> added;
    const int n = in(1, 30);
    for (int i = 0; i < n; ++i) {
      const int32_t x = in(0, 50), y = in(0, 50);
      added.push_back({x, y, x + in(1, 12), y + in(1, 12)});
      list.Add(added.back());
    }
    ASSERT_LE(list.Count(), DirtyRects::kCapacity);
    RectL bounds;
    for (const RectL& r : added) {
      bounds.Unite(r);
      for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x)
          ASSERT_TRUE(Covers(list, x, y)) << "round " << round << " pixel " << x << "," << y;
    }
    EXPECT_EQ(art::Edges(list.Bounds()), art::Edges(bounds));
  }
}

TEST(DirtyRects, FarApartChangesStayApart) {
  Surface canvas(100, 100);
  canvas.ClearDirty();
  canvas.SetPixel(0, 0, kBlack);
  canvas.SetPixel(99, 99, kBlack);
  ASSERT_EQ(canvas.DirtyAreas().Count(), 2);
  EXPECT_EQ(art::Edges(canvas.Dirty()), (std::array<int32_t, 4>{0, 0, 100, 100}));
  canvas.Resize(50, 50);  // a resize takes the whole picture, and nothing outside it
  ASSERT_EQ(canvas.DirtyAreas().Count(), 1);
  EXPECT_EQ(art::Edges(*canvas.DirtyAreas().begin()), (std::array<int32_t, 4>{0, 0, 50, 50}));
}

}  // namespace
}  // namespace pimbly
