// The selection and the effects on a full-HD canvas, through the window's own handlers (undo
// step included). Compare each with BM_CopyBaseline, a plain copy of the canvas's pixels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/paint_window.h"
#include "quiet_platform.h"

namespace {

using namespace pimbly;

// Measures the time the window's handlers take to flip, invert, rotate, resize, drag, commit and
// paste on a patterned canvas. Each benchmark builds its own Window, so no history or selection
// carries over to the next. Flips, turns and pastes repeat on one picture, each starting from what
// the last one left, while a resize gets a new window every round.
constexpr int32_t kW = 1920, kH = 1080;

struct Window {
  // Declared before form, so it exists when the window is built from it and is destroyed after it.
  QuietPlatform platform;
  std::unique_ptr<PaintWindow> form;
  Window() {
    form = std::make_unique<PaintWindow>(platform);
    form->OnLoad();
    form->SetPictureSize(form->canvas, kW, kH);
    Surface& c = form->canvas.Image;
    for (int32_t y = 0; y < kH; ++y)
      for (int32_t x = 0; x < kW; ++x) c.SetPixel(x, y, (x * 7 + y * 13) & 0xFFFFFF);
    // Comes after the fill, so that the history starts from the patterned picture.
    form->ResetHistory();
  }
  PaintWindow& f() { return *form; }
};

void BM_CopyBaseline(benchmark::State& state) {
  Window w;
  const Surface& canvas = w.f().canvas.Image;
  std::vector<uint32_t> copy(static_cast<size_t>(kW) * kH);
  for (auto _ : state) {
    std::copy_n(canvas.Bits(), copy.size(), copy.data());
    // Nothing reads the copy, so these two calls keep the compiler from dropping it.
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel("baseline: copy of the canvas pixels");
}
BENCHMARK(BM_CopyBaseline);

template <void (PaintWindow::*Effect)()>
void BM_Effect(benchmark::State& state) {
  Window w;
  for (auto _ : state) (w.f().*Effect)();
}
BENCHMARK_TEMPLATE(BM_Effect, &PaintWindow::OnFlipHorizontal)->Name("BM_FlipHorizontal");
BENCHMARK_TEMPLATE(BM_Effect, &PaintWindow::OnFlipVertical)->Name("BM_FlipVertical");
BENCHMARK_TEMPLATE(BM_Effect, &PaintWindow::OnInvertColours)->Name("BM_Invert");

void BM_Rotate(benchmark::State& state) {
  Window w;
  const auto index = static_cast<int32_t>(state.range(0));
  for (auto _ : state) w.f().OnRotateBy(index);
  state.SetLabel(index == 0 ? "45 degrees" : "90 degrees");
}
BENCHMARK(BM_Rotate)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_Resize(benchmark::State& state) {
  const auto index = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    // Resizing one window again and again would compound: at 200% the second round would already
    // start from 3840 x 2160. Building the new window is kept off the clock.
    state.PauseTiming();
    Window w;
    state.ResumeTiming();
    w.f().OnResizeBy(index);
  }
  state.SetLabel(index == 6 ? "200%" : "50%");
}
BENCHMARK(BM_Resize)->Arg(6)->Arg(1)->Unit(benchmark::kMillisecond);

// One pointer move while dragging a 500 x 400 selection.
void BM_SelectionDragStep(benchmark::State& state) {
  Window w;
  PaintWindow& f = w.f();
  f.OnToolChosen(ToolIndex(ToolId::Select));
  f.OnCanvasPress(kLeftButton, 0, 100, 100);
  f.OnCanvasMove(kLeftButton, 0, 601, 501);
  f.OnCanvasRelease(kLeftButton, 0, 601, 501);
  f.OnSelectionPress(kLeftButton, 0, 10, 10);
  int step = 0;
  for (auto _ : state) {
    // Alternates between 10 and 11, so successive moves differ by one pixel while the selection
    // stays near its place.
    const float d = static_cast<float>(10 + (step++ & 1));
    f.OnSelectionMove(kLeftButton, 0, d, d);
  }
}
BENCHMARK(BM_SelectionDragStep);

void BM_CommitDraggedSelection(benchmark::State& state) {
  Window w;
  PaintWindow& f = w.f();
  f.OnToolChosen(ToolIndex(ToolId::Select));
  for (auto _ : state) {
    // A commit uses up the selection, so each round selects and drags again, untimed; the drag
    // goes from 10 to 60, 50 pixels on each axis.
    state.PauseTiming();
    f.OnCanvasPress(kLeftButton, 0, 100, 100);
    f.OnCanvasMove(kLeftButton, 0, 601, 501);
    f.OnCanvasRelease(kLeftButton, 0, 601, 501);
    f.OnSelectionPress(kLeftButton, 0, 10, 10);
    f.OnSelectionMove(kLeftButton, 0, 60, 60);
    f.OnSelectionRelease(kLeftButton, 0, 60, 60);
    state.ResumeTiming();
    f.CommitSelection();
  }
}
BENCHMARK(BM_CommitDraggedSelection);

void BM_Paste(benchmark::State& state) {
  Window w;
  PaintWindow& f = w.f();
  f.OnToolChosen(ToolIndex(ToolId::Select));
  f.OnCanvasPress(kLeftButton, 0, 100, 100);
  f.OnCanvasMove(kLeftButton, 0, 601, 501);
  f.OnCanvasRelease(kLeftButton, 0, 601, 501);
  // Copied once, before timing; every paste below reuses it.
  f.OnCopy();
  for (auto _ : state) f.OnPaste();
  state.SetLabel("each paste also puts the previous one down");
}
BENCHMARK(BM_Paste);

}  // namespace
