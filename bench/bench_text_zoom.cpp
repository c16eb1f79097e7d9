// The text tool's commit, a resize handle's drag step and drawing in the magnified view, on a
// full-HD canvas. A pencil move at level 5 must redraw only what it changed in the view; with
// the view hidden it must cost what a move without the magnifier costs.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <string>

#include "app/paint_window.h"
#include "quiet_platform.h"

namespace pimbly {
namespace {

constexpr int32_t kWidth = 1920, kHeight = 1080;

// Fonts need a GUI application; one for the whole program, on the offscreen platform.
void NeedFonts() {
  static int argc = 1;
  static char name[] = "bench_text_zoom";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

struct Window {
  QuietPlatform platform;
  std::unique_ptr<PaintWindow> form = std::make_unique<PaintWindow>(platform);
  Window() {
    form->OnLoad();
    form->canvas.SetSize(kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel);
    form->ResetHistory();
    form->PlaceResizeHandles();
  }
  PaintWindow& f() { return *form; }
  void Zoom(int32_t levels) {
    f().SelectTool(ToolIndex(ToolId::Magnifier));
    for (int i = 0; i < levels; ++i) {
      f().OnCanvasPress(kLeftButton, 0, 10, 10);
      f().OnCanvasRelease(kLeftButton, 0, 10, 10);
    }
  }
};

// A point that wanders over the picture in short segments, as a real stroke does.
struct Walk {
  int32_t i = 0;
  float x() const { return 100.0f + static_cast<float>((i * 7) % (kWidth - 200)); }
  float y() const { return 100.0f + static_cast<float>((i * 3) % (kHeight - 200)); }
};

// Pencil moves through the whole handler; `view` moves through the magnified view.
void PencilMoves(benchmark::State& state, Window& w, bool view, float scale) {
  PaintWindow& f = w.f();
  f.SelectTool(ToolIndex(ToolId::Pencil));
  Walk walk;
  auto send = [&](auto handler) {
    (f.*handler)(kLeftButton, 0, walk.x() * scale, walk.y() * scale);
  };
  send(view ? &PaintWindow::OnZoomPress : &PaintWindow::OnCanvasPress);
  for (auto _ : state) {
    ++walk.i;
    send(view ? &PaintWindow::OnZoomMove : &PaintWindow::OnCanvasMove);
  }
  send(view ? &PaintWindow::OnZoomRelease : &PaintWindow::OnCanvasRelease);
}

void BM_PencilMove_NoMagnifier(benchmark::State& state) {
  Window w;
  PencilMoves(state, w, false, 1);
}
BENCHMARK(BM_PencilMove_NoMagnifier);

// Zoomed to level 5 and back to 0: the view is hidden but has been shown.
void BM_PencilMove_ViewHidden(benchmark::State& state) {
  Window w;
  w.Zoom(5);
  w.f().SelectTool(ToolIndex(ToolId::Magnifier));
  for (int i = 0; i < 5; ++i) {
    w.f().OnCanvasPress(kLeftButton, kCtrlMask, 10, 10);
    w.f().OnCanvasRelease(kLeftButton, kCtrlMask, 10, 10);
  }
  PencilMoves(state, w, false, 1);
}
BENCHMARK(BM_PencilMove_ViewHidden);

void BM_PencilMove_InViewAtLevel5(benchmark::State& state) {
  Window w;
  w.Zoom(5);
  PencilMoves(state, w, true, 2);
  state.SetLabel("3840x2160 view");
}
BENCHMARK(BM_PencilMove_InViewAtLevel5);

// What a whole redraw of the view would cost on every move instead.
void BM_Baseline_WholeViewStretch(benchmark::State& state) {
  Window w;
  w.Zoom(5);
  Surface view(w.f().zoom.PixelWidth(), w.f().zoom.PixelHeight());
  const Surface& canvas = w.f().canvas.Image;
  for (auto _ : state)
    view.PaintPicture(canvas, 0, 0, view.Width(), view.Height(), 0, 0, canvas.Width(),
                      canvas.Height());
}
BENCHMARK(BM_Baseline_WholeViewStretch);

// What the screen draws of the view when all of it is exposed (a scroll, a window brought to
// the front): a screen's worth of pixels sampled from the canvas.
void BM_DrawScreenOfView(benchmark::State& state) {
  Window w;
  w.Zoom(5);
  const ZoomModel& zoom = w.f().zoom;
  const int32_t width = std::min(zoom.PixelWidth(), 1920);
  const int32_t height = std::min(zoom.PixelHeight(), 1080);
  Surface screen(width, height);
  const RectL part{zoom.PixelWidth() - width, zoom.PixelHeight() - height, zoom.PixelWidth(),
                   zoom.PixelHeight()};
  for (auto _ : state) zoom.Render(w.f().canvas.Image, part, screen.Bits(), width);
  state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}
BENCHMARK(BM_DrawScreenOfView);

// Enter in a box with a short text: printing and the history step.
void BM_TextCommit(benchmark::State& state) {
  NeedFonts();
  Window w;
  PaintWindow& f = w.f();
  f.SelectTool(ToolIndex(ToolId::Text));
  Walk walk;
  for (auto _ : state) {
    state.PauseTiming();
    ++walk.i;
    f.OnCanvasPress(kLeftButton, 0, walk.x(), walk.y());
    f.OnCanvasRelease(kLeftButton, 0, walk.x(), walk.y());
    f.textBox.Text = "Hello, Pimbly!";
    state.ResumeTiming();
    f.OnTextKeyUp(13, 0);
  }
}
BENCHMARK(BM_TextCommit);

// One move of the corner handle by a pixel each way, alternating growth and shrinking.
void BM_HandleDragStep(benchmark::State& state) {
  Window w;
  PaintWindow& f = w.f();
  f.OnResizeHandlePress(2, kLeftButton, 0, 30, 30);
  int32_t step = 15;
  for (auto _ : state) {
    f.OnResizeHandleMove(2, kLeftButton, 0, 30.0f + step, 30.0f + step);
    step = -step;
  }
  f.OnResizeHandleRelease(2, kLeftButton, 0, 30, 30);
}
BENCHMARK(BM_HandleDragStep);

}  // namespace
}  // namespace pimbly
