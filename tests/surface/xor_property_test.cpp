// Properties every pen-and-fill primitive must keep whatever its arguments, checked on many
// random figures: rubber bands are erased by drawing them again with the XOR pen, so a
// figure drawn twice must give the picture back, and a pixel written twice by one figure
// would show as a hole in the preview.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "surface/surface.h"
#include "surface_art.h"

namespace pimbly {
namespace {

constexpr int32_t kW = 64, kH = 48;

std::vector<PointL> Moved(const std::vector<PointL>& pts, int32_t dx, int32_t dy) {
  std::vector<PointL> out = pts;
  for (PointL& p : out) p = {p.x + dx, p.y + dy};
  return out;
}

struct Figure {
  std::string what;
  // Draws the figure moved by (dx, dy).
  std::function<void(Surface&, int32_t dx, int32_t dy)> draw;
  void operator()(Surface& s) const { draw(s, 0, 0); }
};

// Pen and fill state a figure is drawn with.
struct Pen {
  int32_t width, style, fillStyle;
  Color pen, fill;
};

class RandomFigures {
 public:
  explicit RandomFigures(uint32_t seed) : rng_(seed) {}

  Pen RandomPen() { return {Int(1, 10), Int(0, 5), Int(0, 7), NonZeroColour(), NonZeroColour()}; }

  Figure Next() {
    std::ostringstream what;
    switch (Int(0, 8)) {
      case 0: {
        const int32_t x1 = X(), y1 = Y(), x2 = X(), y2 = Y();
        what << "Line " << x1 << "," << y1 << " " << x2 << "," << y2;
        return {what.str(), [=](Surface& s, int32_t dx, int32_t dy) {
                  s.Line(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
                }};
      }
      case 1: {
        const int32_t x1 = X(), y1 = Y(), x2 = X(), y2 = Y();
        what << "Box " << x1 << "," << y1 << " " << x2 << "," << y2;
        return {what.str(), [=](Surface& s, int32_t dx, int32_t dy) {
                  s.Box(x1 + dx, y1 + dy, x2 + dx, y2 + dy, s.ForeColor);
                }};
      }
      case 2: {
        const int32_t x1 = X(), y1 = Y(), x2 = X(), y2 = Y();
        what << "FilledBox " << x1 << "," << y1 << " " << x2 << "," << y2;
        return {what.str(), [=](Surface& s, int32_t dx, int32_t dy) {
                  s.FilledBox(x1 + dx, y1 + dy, x2 + dx, y2 + dy, s.ForeColor);
                }};
      }
      case 3: {
        const double cx = X() + Int(0, 1) * 0.5, cy = Y() + Int(0, 1) * 0.5;
        const double r = Int(0, 3) == 0 ? Int(0, 3) : Int(0, 80) + Int(0, 1) * 0.5;
        const double aspect =
            Int(0, 5) == 0 ? 0.0 : std::uniform_real_distribution<>(0.05, 4)(rng_);
        what << "Circle " << cx << "," << cy << " r" << r << " aspect " << aspect;
        return {what.str(), [=](Surface& s, int32_t dx, int32_t dy) {
                  s.Circle(cx + dx, cy + dy, r, s.ForeColor, aspect);
                }};
      }
      case 4: {
        const int32_t x = X(), y = Y();
        what << "PSet " << x << "," << y;
        return {what.str(),
                [=](Surface& s, int32_t dx, int32_t dy) { s.PSet(x + dx, y + dy, s.ForeColor); }};
      }
      case 5: {
        std::vector<PointL> pts(static_cast<size_t>(Int(0, 9)));
        what << "Polygon";
        for (PointL& p : pts) {
          p = {X(), Y()};
          what << " " << p.x << "," << p.y;
        }
        return {what.str(), [=](Surface& s, int32_t dx, int32_t dy) {
                  std::vector<PointL> moved = Moved(pts, dx, dy);
                  s.Polygon(moved.data(), static_cast<int32_t>(moved.size()));
                }};
      }
      case 6: {
        std::vector<PointL> pts(4);
        what << "PolyBezier";
        for (PointL& p : pts) {
          p = {X(), Y()};
          what << " " << p.x << "," << p.y;
        }
        return {what.str(), [=](Surface& s, int32_t dx, int32_t dy) {
                  s.PolyBezier(Moved(pts, dx, dy).data());
                }};
      }
      case 7: {
        const int32_t x1 = X(), y1 = Y(), x2 = X(), y2 = Y(), cw = Int(0, 30), ch = Int(0, 30);
        what << "RoundRect " << x1 << "," << y1 << " " << x2 << "," << y2 << " " << cw << "x" << ch;
        return {what.str(), [=](Surface& s, int32_t dx, int32_t dy) {
                  s.RoundRect(x1 + dx, y1 + dy, x2 + dx, y2 + dy, cw, ch);
                }};
      }
      default: {
        const int32_t dx = X(), dy = Y(), dw = Int(-80, 80), dh = Int(-60, 60);
        const int32_t sx = Int(-10, 30), sy = Int(-10, 30), sw = Int(-40, 40), sh = Int(-40, 40);
        auto source = std::make_shared<Surface>(30, 30);
        art::Randomize(*source, rng_);
        what << "PaintPicture XOR " << dx << "," << dy << " " << dw << "x" << dh << " from " << sx
             << "," << sy << " " << sw << "x" << sh;
        return {what.str(), [=](Surface& s, int32_t mx, int32_t my) {
                  s.PaintPicture(*source, dx + mx, dy + my, dw, dh, sx, sy, sw, sh, kSrcInvert);
                }};
      }
    }
  }

  std::mt19937& Rng() { return rng_; }

 private:
  int32_t Int(int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng_);
  }
  Color NonZeroColour() { return Int(1, 0xFFFFFF); }
  // Mostly on or near the surface, sometimes far outside it.
  int32_t Coordinate(int32_t size) {
    switch (Int(0, 9)) {
      case 0: return Int(-2000000000, 2000000000);  // room left to move it by a little
      case 1: return Int(-3 * size, 4 * size);
      default: return Int(-8, size + 8);
    }
  }
  int32_t X() { return Coordinate(kW); }
  int32_t Y() { return Coordinate(kH); }

  std::mt19937 rng_;
};

void Apply(Surface& s, const Pen& pen, int32_t mode) {
  s.DrawWidth = pen.width;
  s.DrawStyle = pen.style;
  s.FillStyle = pen.fillStyle;
  s.ForeColor = pen.pen;
  s.FillColor = pen.fill;
  s.DrawMode = mode;
}

std::string Describe(const Figure& f, const Pen& p) {
  std::ostringstream out;
  out << f.what << " | width " << p.width << " style " << p.style << " fill style " << p.fillStyle
      << std::hex << " pen 0x" << p.pen << " fill 0x" << p.fill;
  return out.str();
}

TEST(SurfaceXorProperty, RandomFiguresDrawnTwiceWithTheXorPenRestoreThePicture) {
  RandomFigures figures(20240611);
  int changedSomething = 0;
  constexpr int kCases = 3000;
  for (int i = 0; i < kCases; ++i) {
    const Pen pen = figures.RandomPen();
    const Figure figure = figures.Next();
    Surface picture(kW, kH);
    art::Randomize(picture, figures.Rng());
    const std::vector<uint32_t> before = art::Pixels(picture);
    Apply(picture, pen, kXorPen);
    figure(picture);
    changedSomething += art::Pixels(picture) != before;
    figure(picture);
    ASSERT_EQ(art::Pixels(picture), before) << Describe(figure, pen);
  }
  // Guards against a generator (or a surface) that draws nothing at all.
  EXPECT_GT(changedSomething, kCases / 2);
}

TEST(SurfaceXorProperty, RandomFiguresWriteEachPixelOnce) {
  // Over black, one XOR drawing gives the colour each pixel was written with, as the copy pen
  // does, unless a pixel was written twice (pen over pen gives black again, pen over fill a
  // third colour).
  RandomFigures figures(7);
  for (int i = 0; i < 3000; ++i) {
    Pen pen = figures.RandomPen();
    while (pen.fill == pen.pen) pen.fill = (pen.fill + 1) & 0xFFFFFF;
    const Figure figure = figures.Next();
    Surface copied(kW, kH, kBlack), xored(kW, kH, kBlack);
    Apply(copied, pen, kCopyPen);
    Apply(xored, pen, kXorPen);
    figure(copied);
    figure(xored);
    ASSERT_EQ(art::Pixels(xored), art::Pixels(copied)) << Describe(figure, pen);
  }
}

TEST(SurfaceXorProperty, RandomFiguresMarkEveryChangedPixelDirty) {
  RandomFigures figures(99);
  for (int i = 0; i < 2000; ++i) {
    const Pen pen = figures.RandomPen();
    const Figure figure = figures.Next();
    Surface picture(kW, kH);
    art::Randomize(picture, figures.Rng());
    const Surface before = picture;
    Apply(picture, pen, i % 2 ? kXorPen : kCopyPen);
    figure(picture);
    const RectL changed = art::DifferenceBounds(before, picture);
    ASSERT_TRUE(art::Contains(picture.Dirty(), changed))
        << Describe(figure, pen) << "\nchanged " << testing::PrintToString(changed) << " dirty "
        << testing::PrintToString(picture.Dirty());
  }
}

TEST(SurfaceXorProperty, ClippingKeepsThePixelsOfTheVisiblePart) {
  // The small surface is a window on a larger one: a figure drawn on both, moved to match,
  // must give the same pixels in the window, however far it reaches out of it. The move is a
  // whole number of hatch tiles so that fills line up.
  constexpr int32_t kLeft = 72, kTop = 56;
  RandomFigures figures(31337);
  for (int i = 0; i < 2000; ++i) {
    const Pen pen = figures.RandomPen();
    const Figure figure = figures.Next();
    Surface window(kW, kH), large(kW + 2 * kLeft, kH + 2 * kTop);
    Apply(window, pen, kCopyPen);
    Apply(large, pen, kCopyPen);
    figure(window);
    figure.draw(large, kLeft, kTop);
    Surface seen(kW, kH);
    seen.PaintPicture(large, 0, 0, kW, kH, kLeft, kTop, kW, kH);
    ASSERT_EQ(art::Pixels(window), art::Pixels(seen)) << Describe(figure, pen);
  }
}

}  // namespace
}  // namespace pimbly
