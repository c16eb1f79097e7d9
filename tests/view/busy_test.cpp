// Long work asked for by a command: off the window's thread, with the window's own events
// (repaints, timers) still running, and its failure handed back to the command.
#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "ui/qt_platform.h"

namespace pimbly::ui {
namespace {

using namespace std::chrono_literals;

TEST(RunBusy, WorkRunsOffTheWindowThreadWhileTheWindowKeepsItsEvents) {
  QtPlatform platform;
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(5);
  std::thread::id worker;
  platform.RunBusy([&] {
    worker = std::this_thread::get_id();
    std::this_thread::sleep_for(300ms);
  });
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_GE(ticks, 5) << "the window's timers stopped while the work ran";
}

TEST(RunBusy, AFailureOfTheWorkReachesTheCaller) {
  QtPlatform platform;
  EXPECT_THROW(platform.RunBusy([] { throw std::runtime_error("unreadable"); }),
               std::runtime_error);
  bool ran = false;
  platform.RunBusy([&] { ran = true; });
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace pimbly::ui
