// A pencil stroke on a 1920 x 1080 picture through the Qt view while recovery copies are being
// written: the longest pointer-move handler (the copy is written on a worker thread, so it must
// stay as short as without copies), the longest poll (finding and copying what changed, on the
// UI thread, between events) and how many copies were written.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/paint_window.h"
#include "quiet_platform.h"
#include "ui/main_window.h"
#include "ui/recovery.h"

namespace {

using namespace pimbly;

void BM_StrokeWhileRecoveryCopiesAreWritten(benchmark::State& state) {
  QuietPlatform platform;
  auto form = std::make_unique<PaintWindow>(platform);
  auto window = std::make_unique<ui::MainWindow>(*form);
  form->OnLoad();
  window->Start();
  form->canvas.AssignPicture(Surface(1920, 1080));
  form->OnCanvasResized();
  form->ResetHistory();
  window->Sync();
  QCoreApplication::processEvents();
  QTemporaryDir dir;
  const bool withCopies = state.range(0) != 0;
  ui::RecoveryKeeper keeper(*form, window.get(), dir.path(),
                            [](const QString&) { return ui::CopyAnswer::Keep; });

  double longestMoveMs = 0, longestPollMs = 0;
  int64_t moves = 0, copies = 0;
  // A first line makes the picture unsaved: copies are written from then on.
  window->Raise(form->canvas, ui::ControlEvent::MouseDown, {kLeftButton, 0, 50, 50, 0});
  window->Raise(form->canvas, ui::ControlEvent::MouseMove, {kLeftButton, 0, 80, 60, 0});
  window->Raise(form->canvas, ui::ControlEvent::MouseUp, {kLeftButton, 0, 80, 60, 0});
  std::vector<double> moveMs;
  for (auto _ : state) {
    window->Raise(form->canvas, ui::ControlEvent::MouseDown, {kLeftButton, 0, 100, 100, 0});
    QElapsedTimer stroke, sincePoll;
    stroke.start();
    sincePoll.start();
    // Seven seconds of drawing: at least two copies at one every three seconds.
    for (int step = 0; stroke.elapsed() < 7000; ++step) {
      QElapsedTimer t;
      t.start();
      window->Raise(form->canvas, ui::ControlEvent::MouseMove,
                    {kLeftButton, 0, static_cast<float>(100 + step % 1700),
                     static_cast<float>(100 + (step / 1700 * 7) % 900), 0});
      moveMs.push_back(t.nsecsElapsed() / 1e6);
      longestMoveMs = std::max(longestMoveMs, moveMs.back());
      QCoreApplication::processEvents();
      ++moves;
      if (withCopies && sincePoll.elapsed() >= ui::RecoveryKeeper::kPollMs) {
        sincePoll.restart();
        QElapsedTimer p;
        p.start();
        keeper.Poll();
        longestPollMs = std::max(longestPollMs, p.nsecsElapsed() / 1e6);
        ++copies;
      }
    }
    window->Raise(form->canvas, ui::ControlEvent::MouseUp, {kLeftButton, 0, 100, 100, 0});
    keeper.Wait();
  }
  std::sort(moveMs.begin(), moveMs.end());
  state.counters["longest_move_ms"] = longestMoveMs;
  state.counters["p999_move_ms"] = moveMs.empty() ? 0 : moveMs[moveMs.size() * 999 / 1000];
  state.counters["longest_poll_ms"] = longestPollMs;
  state.counters["moves"] = static_cast<double>(moves);
  state.counters["polls"] = static_cast<double>(copies);
  keeper.Discard();
}
BENCHMARK(BM_StrokeWhileRecoveryCopiesAreWritten)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
