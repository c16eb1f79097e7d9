#pragma once
// The main window after start-up on a scripted platform: the starting point of most scenarios.
#include <memory>

#include "app/paint_window.h"
#include "support/fake_platform.h"

namespace pimbly::testing {

struct StartedForm {
  FakePlatform platform;
  std::unique_ptr<PaintWindow> form;
  explicit StartedForm(ScreenMetrics screen = {1280, 800, 800}) {
    platform.screen = screen;
    form = std::make_unique<PaintWindow>(platform);
    form->OnLoad();
  }
  PaintWindow& f() { return *form; }
};

}  // namespace pimbly::testing
