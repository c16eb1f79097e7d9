// The interactive drawing paths on a full-HD canvas, each against a plain copy of the canvas
// buffer (the baseline): a pointer move must stay far below it, a history step near it.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/paint_window.h"
#include "quiet_platform.h"

namespace pimbly {
namespace {

constexpr int32_t kWidth = 1920, kHeight = 1080;

struct Window {
  QuietPlatform platform;
  std::unique_ptr<PaintWindow> form = std::make_unique<PaintWindow>(platform);
  Window() {
    form->OnLoad();
    form->canvas.SetSize(kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel);
    form->ResetHistory();
  }
  PaintWindow& f() { return *form; }
};

// A point that wanders over the canvas: each move is a short segment, as a real stroke.
struct Walk {
  int32_t i = 0;
  float x() const { return 100.0f + static_cast<float>((i * 7) % (kWidth - 200)); }
  float y() const { return 100.0f + static_cast<float>((i * 3) % (kHeight - 200)); }
  void Step() { ++i; }
};

void BM_Baseline_CanvasCopy(benchmark::State& state) {
  Window w;
  const Surface& canvas = w.f().canvas.Image;
  const size_t n = static_cast<size_t>(canvas.Width()) * canvas.Height();
  std::vector<uint32_t> copy(n);
  for (auto _ : state) {
    std::memcpy(copy.data(), canvas.Bits(), n * sizeof(uint32_t));
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel("baseline: one plain copy of the 1920x1080 canvas");
}
BENCHMARK(BM_Baseline_CanvasCopy);

// Moves with the button held, through the whole handler: pen, stroke, view, status bar.
void MoveWith(benchmark::State& state, int32_t tool, int32_t width) {
  Window w;
  PaintWindow& f = w.f();
  f.SelectTool(tool);
  f.style.width = width;
  Walk walk;
  f.OnCanvasPress(kLeftButton, 0, walk.x(), walk.y());
  for (auto _ : state) {
    walk.Step();
    f.OnCanvasMove(kLeftButton, 0, walk.x(), walk.y());
  }
  f.OnCanvasRelease(kLeftButton, 0, walk.x(), walk.y());
}

void BM_PencilMove(benchmark::State& state) { MoveWith(state, 2, 3); }
BENCHMARK(BM_PencilMove);

void BM_AirbrushBurstWidth10(benchmark::State& state) { MoveWith(state, 3, 10); }
BENCHMARK(BM_AirbrushBurstWidth10);

void BM_BrushStamp(benchmark::State& state) { MoveWith(state, 8, 3); }
BENCHMARK(BM_BrushStamp);

// A short pencil stroke and its release, which records the step in the history.
void BM_HistoryPushAfterStroke(benchmark::State& state) {
  Window w;
  PaintWindow& f = w.f();
  Walk walk;
  for (auto _ : state) {
    walk.Step();
    f.OnCanvasPress(kLeftButton, 0, walk.x(), walk.y());
    f.OnCanvasMove(kLeftButton, 0, walk.x() + 40, walk.y() + 20);
    f.OnCanvasRelease(kLeftButton, 0, walk.x() + 40, walk.y() + 20);
  }
}
BENCHMARK(BM_HistoryPushAfterStroke);

// Undo and Redo each restore a whole canvas; the other half of each pair is not timed.
void UndoRedo(benchmark::State& state, bool timeUndo) {
  Window w;
  PaintWindow& f = w.f();
  for (int n = 0; n < 3; ++n) {
    f.OnCanvasPress(kLeftButton, 0, 100.0f + 200 * n, 100);
    f.OnCanvasMove(kLeftButton, 0, 300.0f + 200 * n, 900);
    f.OnCanvasRelease(kLeftButton, 0, 300.0f + 200 * n, 900);
  }
  for (auto _ : state) {
    if (timeUndo) {
      f.OnUndo();
      state.PauseTiming();
      f.OnRedo();
      state.ResumeTiming();
    } else {
      state.PauseTiming();
      f.OnUndo();
      state.ResumeTiming();
      f.OnRedo();
    }
  }
}

void BM_Undo(benchmark::State& state) { UndoRedo(state, true); }
BENCHMARK(BM_Undo);

void BM_Redo(benchmark::State& state) { UndoRedo(state, false); }
BENCHMARK(BM_Redo);

}  // namespace
}  // namespace pimbly
