// Every filter of the Filter menu through DoFilter (the undo step included) on a 640 x 480 and
// a full-HD canvas. Compare each with BM_CopyBaseline, a plain copy of the canvas's pixels of
// the same size: the pixel-wise filters should stay within 4 times it, those that look at
// neighbours within 10 times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/paint_window.h"
#include "filters/filter_table.h"
#include "quiet_platform.h"

namespace {

using namespace pimbly;

struct Window {
  QuietPlatform platform;
  std::unique_ptr<PaintWindow> form;
  Window(int32_t w, int32_t h) {
    form = std::make_unique<PaintWindow>(platform);
    form->OnLoad();
    form->SetPictureSize(form->canvas, w, h);
    Surface& c = form->canvas.Image;
    // Colours that differ from pixel to pixel, so no tile of the undo step can be shared.
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) c.SetPixel(x, y, (x * 7 + y * 13 + x * y) & 0xFFFFFF);
    form->ResetHistory();
  }
  PaintWindow& f() { return *form; }
};

void BM_CopyBaseline(benchmark::State& state) {
  const auto w = static_cast<int32_t>(state.range(0)), h = static_cast<int32_t>(state.range(1));
  Window win(w, h);
  const Surface& canvas = win.f().canvas.Image;
  std::vector<uint32_t> copy(static_cast<size_t>(w) * h);
  for (auto _ : state) {
    std::copy_n(canvas.Bits(), copy.size(), copy.data());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel("baseline: copy of the canvas pixels");
}
BENCHMARK(BM_CopyBaseline)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// range(2) is the filter number; the picture keeps changing from run to run, as a user's would.
void BM_Filter(benchmark::State& state) {
  const auto w = static_cast<int32_t>(state.range(0)), h = static_cast<int32_t>(state.range(1));
  const auto number = static_cast<int32_t>(state.range(2));
  Window win(w, h);
  PaintWindow& f = win.f();
  f.style.foreground = f.canvas.Image.Point(1, 1);  // Replace Colors finds something
  const FilterRow* row = FindFilterRow(number);
  for (auto _ : state) f.OnFilterEntry(number);
  state.SetLabel(row != nullptr ? row->name : "?");
}

// The pass alone (ApplyFilter on the canvas, no undo step), to tell the filter's own work from
// the undo step's copy of every changed tile.
void BM_Pass(benchmark::State& state) {
  const auto w = static_cast<int32_t>(state.range(0)), h = static_cast<int32_t>(state.range(1));
  const auto number = static_cast<int32_t>(state.range(2));
  Window win(w, h);
  PaintWindow& f = win.f();
  f.style.foreground = f.canvas.Image.Point(1, 1);
  f.replacedColour = f.style.foreground;
  const FilterRow* row = FindFilterRow(number);
  for (auto _ : state) {
    int32_t x1 = -1, y1 = -1, X2 = -1, Y2 = -1;
    f.ApplyFilter(number, f.canvas, x1, y1, X2, Y2);
  }
  state.SetLabel(row != nullptr ? row->name : "?");
}

// The undo step after a change of every pixel: what each filter above pays on top of its pass.
void BM_UndoStepAfterChangingEveryPixel(benchmark::State& state) {
  const auto w = static_cast<int32_t>(state.range(0)), h = static_cast<int32_t>(state.range(1));
  Window win(w, h);
  PaintWindow& f = win.f();
  Surface& c = f.canvas.Image;
  for (auto _ : state) {
    state.PauseTiming();
    uint32_t* p = c.Bits();
    for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i) p[i] ^= 0x010101;
    c.MarkAllDirty();
    state.ResumeTiming();
    f.RecordUndoStep();
  }
}
BENCHMARK(BM_UndoStepAfterChangingEveryPixel)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

void FilterArgs(benchmark::internal::Benchmark* b) {
  for (const FilterRow& row : FilterTable()) {
    b->Args({640, 480, row.number});
    b->Args({1920, 1080, row.number});
  }
}
BENCHMARK(BM_Filter)->Apply(FilterArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pass)->Apply(FilterArgs)->Unit(benchmark::kMicrosecond);

}  // namespace
