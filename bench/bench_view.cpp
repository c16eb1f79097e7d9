// Pointer moves through the Qt view on the offscreen platform: the handler, the sync of every
// changed control to its widget, and the paint of what changed (canvas and status bar), as a
// move in the real window costs them.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "app/paint_window.h"
#include "quiet_platform.h"
#include "ui/main_window.h"

namespace {

using namespace pimbly;

struct View {
  QuietPlatform platform;
  std::unique_ptr<PaintWindow> form;
  std::unique_ptr<ui::MainWindow> window;
  View() {
    form = std::make_unique<PaintWindow>(platform);
    window = std::make_unique<ui::MainWindow>(*form);
    form->OnLoad();
    window->Start();
    QCoreApplication::processEvents();
  }
  void Move(int32_t button, float x, float y) {
    window->Raise(form->canvas, ui::ControlEvent::MouseMove, {button, 0, x, y, 0});
    // The paint the move asked for, as the event loop would run it next.
    QCoreApplication::processEvents();
  }
};

void BM_PencilMoveThroughTheView(benchmark::State& state) {
  View v;
  v.window->Raise(v.form->canvas, ui::ControlEvent::MouseDown, {kLeftButton, 0, 100, 100, 0});
  int step = 0;
  for (auto _ : state) {
    const float x = static_cast<float>(100 + (step % 400)),
                y = static_cast<float>(100 + (step / 400) % 300);
    ++step;
    v.Move(kLeftButton, x, y);
  }
  state.SetLabel("draws a line, shows the position in the status bar, repaints both");
}
BENCHMARK(BM_PencilMoveThroughTheView);

void BM_HoverThroughTheView(benchmark::State& state) {
  View v;
  int step = 0;
  for (auto _ : state) {
    const float x = static_cast<float>(100 + (step++ % 400));
    v.Move(0, x, 200);
  }
  state.SetLabel("no button: only the status bar's position changes");
}
BENCHMARK(BM_HoverThroughTheView);

void BM_WholeWindowPaint(benchmark::State& state) {
  View v;
  for (auto _ : state) benchmark::DoNotOptimize(v.window->grab());
  state.SetLabel("every widget of the started window into a picture, as for its first frame");
}
BENCHMARK(BM_WholeWindowPaint)->UseRealTime();

}  // namespace
