// Drawing primitives on a full-HD canvas. Compare each with BM_CopyBaseline, a plain memcpy
// of the whole canvas: the least any full-canvas operation can cost on this machine.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "surface/surface.h"

namespace {

using pimbly::Color;
using pimbly::PointL;
using pimbly::Surface;

// Times drawing calls made straight on a Surface, with no window or undo step around them. The
// line, box, ellipse and polygon benchmarks hand a lambda to RunDrawing, which repeats it on one
// canvas and then asks Covered for the pixel count that turns time into throughput. The others
// keep their own loops, since they need an untimed restore, a second buffer or a different count.
constexpr int32_t kW = 1920, kH = 1080;
// Neither colour may be white, or Covered would miss the pixels drawn in it.
constexpr Color kPen = 0x2040C0, kFill = 0x30A050;
// 1920 * 1080 * 4 = 8,294,400 bytes, four for each pixel.
constexpr int64_t kCanvasBytes = int64_t{kW} * kH * 4;

Surface Canvas(int32_t width = 1, int32_t fillStyle = pimbly::kFillSolid) {
  Surface s(kW, kH);
  s.DrawWidth = width;
  s.FillStyle = fillStyle;
  s.ForeColor = kPen;
  s.FillColor = kFill;
  return s;
}

// Pixels one drawing covers, for the items-per-second figure.
int64_t Covered(const std::function<void(Surface&)>& draw, int32_t width = 1,
                int32_t fillStyle = pimbly::kFillSolid) {
  // Draws once on a new canvas and counts what is no longer white, so a pixel painted twice within
  // the figure counts once. This relies on a new canvas being white.
  Surface s = Canvas(width, fillStyle);
  draw(s);
  int64_t n = 0;
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x) n += s.Point(x, y) != pimbly::kWhite;
  return n;
}

// Draws the same figure again and again in copy mode; the cost does not depend on what is
// already there.
void RunDrawing(benchmark::State& state, const std::function<void(Surface&)>& draw,
                int32_t width = 1, int32_t fillStyle = pimbly::kFillSolid) {
  Surface s = Canvas(width, fillStyle);
  for (auto _ : state) {
    draw(s);
    benchmark::DoNotOptimize(s.Bits());
    benchmark::ClobberMemory();
  }
  // Counted after the loop on a separate canvas, so the scan of two million pixels is not timed.
  const int64_t pixels = Covered(draw, width, fillStyle);
  state.SetItemsProcessed(state.iterations() * pixels);
  state.SetBytesProcessed(state.iterations() * pixels * 4);
}

void BM_CopyBaseline(benchmark::State& state) {
  std::vector<uint32_t> from(static_cast<size_t>(kW) * kH, 0x123456), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kCanvasBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel("memcpy of the canvas (baseline)");
  state.SetItemsProcessed(state.iterations() * kW * kH);
  state.SetBytesProcessed(state.iterations() * kCanvasBytes);
}
BENCHMARK(BM_CopyBaseline);

void BM_LongLine(benchmark::State& state) {
  RunDrawing(
      state, [](Surface& s) { s.Line(0, 0, kW - 1, kH - 1); },
      static_cast<int32_t>(state.range(0)));
  state.SetLabel("corner to corner, width " + std::to_string(state.range(0)));
}
BENCHMARK(BM_LongLine)->Arg(1)->Arg(10);

void BM_FilledBoxFull(benchmark::State& state) {
  RunDrawing(state, [](Surface& s) { s.FilledBox(0, 0, kW - 1, kH - 1, kPen); });
}
BENCHMARK(BM_FilledBoxFull);

void BM_EllipseFilled(benchmark::State& state) {
  // The aspect scales the radius of 950 to 530 on the short axis, which keeps the ellipse and its
  // 3-pixel outline within the half-sizes 960 and 540.
  RunDrawing(
      state, [](Surface& s) { s.Circle(kW / 2.0, kH / 2.0, 950, kPen, 530.0 / 950.0); }, 3);
}
BENCHMARK(BM_EllipseFilled);

void BM_Polygon100(benchmark::State& state) {
  // A 50-pointed star: 100 vertices on two circles.
  std::vector<PointL> star(100);
  for (size_t i = 0; i < star.size(); ++i) {
    const double a = 2 * std::numbers::pi * static_cast<double>(i) / star.size();
    // Even vertices lie on the outer circle and odd ones on the inner, and x is stretched by 1.7
    // to suit the wide canvas. Vertex 0 is at (960 + 884, 540) = (1844, 540), vertex 1 at (960 +
    // 509, 540 + 19) = (1469, 559).
    const double r = i % 2 ? 300.0 : 520.0;
    star[i] = {static_cast<int32_t>(kW / 2 + std::lround(r * std::cos(a) * 1.7)),
               static_cast<int32_t>(kH / 2 + std::lround(r * std::sin(a)))};
  }
  RunDrawing(
      state, [&](Surface& s) { s.Polygon(star.data(), static_cast<int32_t>(star.size())); },
      static_cast<int32_t>(state.range(0)));
  state.SetLabel("50-pointed star, width " + std::to_string(state.range(0)));
}
BENCHMARK(BM_Polygon100)->Arg(1)->Arg(5);

void BM_FloodFillWhole(benchmark::State& state) {
  const int32_t style = static_cast<int32_t>(state.range(0));
  const Surface blank = Canvas(1, style);
  Surface s = blank;
  for (auto _ : state) {
    state.PauseTiming();
    // The flood starts from a white pixel and spreads over white, so the canvas must be blank
    // again before each round. Copying into the existing buffer avoids a new allocation.
    std::memcpy(s.Bits(), blank.Bits(), kCanvasBytes);
    state.ResumeTiming();
    s.ExtFloodFill(kW / 2, kH / 2, pimbly::kWhite);
    benchmark::DoNotOptimize(s.Bits());
    benchmark::ClobberMemory();
  }
  state.SetLabel(style == pimbly::kFillSolid ? "solid" : "diagonal cross hatch");
  state.SetItemsProcessed(state.iterations() * kW * kH);
  state.SetBytesProcessed(state.iterations() * kCanvasBytes);
}
BENCHMARK(BM_FloodFillWhole)
    ->Arg(pimbly::kFillSolid)
    ->Arg(pimbly::kFillDiagonalCross)
    ->Unit(benchmark::kMillisecond);

void BM_StretchCopy2x(benchmark::State& state) {
  Surface src(kW / 2, kH / 2);
  // The fixed seed gives the same source picture in every run, and random colours leave no long
  // runs of equal pixels.
  std::mt19937 rng(1);
  for (int32_t y = 0; y < src.Height(); ++y)
    for (int32_t x = 0; x < src.Width(); ++x)
      src.SetPixel(x, y, static_cast<Color>(rng() & 0xFFFFFF));
  Surface s = Canvas();
  for (auto _ : state) {
    s.PaintPicture(src, 0, 0, kW, kH, 0, 0, kW / 2, kH / 2);
    benchmark::DoNotOptimize(s.Bits());
    benchmark::ClobberMemory();
  }
  state.SetLabel("960x540 to 1920x1080");
  // Throughput counts destination pixels, four for each source pixel.
  state.SetItemsProcessed(state.iterations() * kW * kH);
  state.SetBytesProcessed(state.iterations() * kCanvasBytes);
}
BENCHMARK(BM_StretchCopy2x);

void BM_PSetBurst(benchmark::State& state) {
  // One airbrush burst at the largest width: 400 single-pixel dots in a 40 x 40 square.
  std::mt19937 rng(2);
  // Both ends are included, so there are 40 possible values and the dots fall in 900..939 by
  // 500..539.
  std::uniform_int_distribution<int32_t> d(0, 39);
  std::vector<PointL> dots(400);
  // The positions are drawn before the loop, so the random generator is not timed.
  for (PointL& p : dots) p = {900 + d(rng), 500 + d(rng)};
  Surface s = Canvas();
  for (auto _ : state) {
    for (const PointL& p : dots) s.PSet(p.x, p.y, kPen);
    benchmark::DoNotOptimize(s.Bits());
    benchmark::ClobberMemory();
  }
  state.SetLabel("400 dots");
  // Counts PSet calls, not distinct pixels: two dots may share a position.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(dots.size()));
}
BENCHMARK(BM_PSetBurst);

}  // namespace
