// The interactive paths of the shape, polygon, fill and palette tools on a full-HD canvas,
// driven through the window's own handlers. Compare each with BM_CopyBaseline, a plain copy
// of the canvas's pixels: the least any full-canvas operation can cost on this machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "app/paint_window.h"
#include "controls/controls.h"
#include "platform/platform.h"
#include "quiet_platform.h"

namespace {

using namespace pimbly;

constexpr int32_t kW = 1920, kH = 1080;
constexpr int32_t kRectangleTool = 5, kEllipseTool = 6, kFillTool = 10, kPolygonTool = 15;
constexpr int32_t kEnterKey = 13;
constexpr Color kRed = 0x0000FF;

struct Window {
  QuietPlatform platform;
  std::unique_ptr<PaintWindow> form;
  Window() {
    form = std::make_unique<PaintWindow>(platform);
    form->OnLoad();
    form->canvas.SetSize(kW * kTwipsPerPixel, kH * kTwipsPerPixel);
  }
  PaintWindow& f() { return *form; }
  Surface& canvas() { return form->canvas.Image; }
};

void BM_CopyBaseline(benchmark::State& state) {
  Window w;
  const Surface& canvas = w.canvas();
  std::vector<uint32_t> copy(static_cast<size_t>(kW) * kH);
  for (auto _ : state) {
    std::copy_n(canvas.Bits(), copy.size(), copy.data());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel("baseline: copy of the canvas pixels");
}
BENCHMARK(BM_CopyBaseline);

// One pointer move of a drag over the whole canvas, the end a pixel back and forth: the
// preview of a filled shape is replaced by one a pixel larger or smaller.
void RubberBandMove(benchmark::State& state, int32_t tool) {
  Window w;
  PaintWindow& f = w.f();
  f.style.fill = kRed;  // a fill that shows: not white over white
  f.SelectTool(tool);
  f.OnCanvasPress(kLeftButton, 0, 0, 0);
  int32_t i = 0;
  for (auto _ : state) {
    const float end = static_cast<float>(++i & 1);
    f.OnCanvasMove(kLeftButton, 0, kW - 1 - end, kH - 1 - end);
  }
  f.OnCanvasRelease(kLeftButton, 0, kW - 1, kH - 1);
}
void BM_RectangleRubberBandMove(benchmark::State& state) { RubberBandMove(state, kRectangleTool); }
void BM_EllipseRubberBandMove(benchmark::State& state) { RubberBandMove(state, kEllipseTool); }
BENCHMARK(BM_RectangleRubberBandMove);
BENCHMARK(BM_EllipseRubberBandMove);

// A step changes only where the old and the new preview differ: a jump between the whole
// canvas and its top left quarter changes three quarters of it, the worst a drag does.
void BM_RectangleRubberBandJump(benchmark::State& state) {
  Window w;
  PaintWindow& f = w.f();
  f.style.fill = kRed;
  f.SelectTool(kRectangleTool);
  f.OnCanvasPress(kLeftButton, 0, 0, 0);
  int32_t i = 0;
  for (auto _ : state) {
    const bool whole = (++i & 1) != 0;
    f.OnCanvasMove(kLeftButton, 0, whole ? kW - 1 : kW / 2, whole ? kH - 1 : kH / 2);
  }
  f.OnCanvasRelease(kLeftButton, 0, kW - 1, kH - 1);
}
BENCHMARK(BM_RectangleRubberBandJump);

// A fill press on a blank canvas floods all of it. Restoring the blank canvas is not timed.
void FillWholeCanvas(benchmark::State& state, int32_t fillStyle) {
  Window w;
  PaintWindow& f = w.f();
  f.style.foreground = kRed;
  f.OnFillStyleChosen(fillStyle);
  f.SelectTool(kFillTool);
  for (auto _ : state) {
    state.PauseTiming();
    w.canvas().Cls();
    state.ResumeTiming();
    f.OnCanvasPress(kLeftButton, 0, kW / 2, kH / 2);
  }
}
void BM_FloodFillSolid(benchmark::State& state) { FillWholeCanvas(state, kFillSolid); }
void BM_FloodFillHatched(benchmark::State& state) { FillWholeCanvas(state, kFillDiagonalCross); }
BENCHMARK(BM_FloodFillSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloodFillHatched)->Unit(benchmark::kMillisecond);

// Enter on an open polygon of 100 vertices, a star across the canvas: the last edge erased,
// the filled polygon drawn, the undo snapshot taken.
void BM_PolygonFinish100(benchmark::State& state) {
  Window w;
  PaintWindow& f = w.f();
  f.style.fill = kRed;
  f.SelectTool(kPolygonTool);
  for (int32_t k = 0; k < 100; ++k) {
    const double a = 2 * std::numbers::pi * k / 100, r = k % 2 ? 250.0 : 520.0;
    const float x = static_cast<float>(kW / 2 + r * std::cos(a));
    const float y = static_cast<float>(kH / 2 + r * std::sin(a));
    f.OnCanvasPress(kLeftButton, 0, x, y);
    f.OnCanvasRelease(kLeftButton, 0, x, y);
  }
  for (auto _ : state) {
    f.gesture.polygonStarted = true;  // the same outline is open again
    f.OnCanvasKeyUp(kEnterKey, 0);
  }
}
BENCHMARK(BM_PolygonFinish100)->Unit(benchmark::kMillisecond);

// A left press on a swatch: new pen, width sample, and the eight album brushes recoloured.
void BM_PaletteLeftPress(benchmark::State& state) {
  Window w;
  PaintWindow& f = w.f();
  int32_t i = 0;
  for (auto _ : state) f.OnSwatchPress(++i & 15, kLeftButton, 0, 0, 0);
}
BENCHMARK(BM_PaletteLeftPress);

}  // namespace
