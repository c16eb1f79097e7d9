#pragma once
// The window needs a platform; a benchmark needs none of its dialogs or screens.
#include <string>

#include "app/paint_window.h"
#include "platform/platform.h"

namespace pimbly {

class QuietPlatform : public Platform {
 public:
  MsgAnswer MessageBox(const std::string&, MsgStyle, const std::string&) override {
    return MsgAnswer::Cancel;
  }
  ScreenMetrics Screen() override { return {2560, 1440, 1400}; }
  int32_t FrameExtraHeight() override { return 300; }
  std::string ProgramFolder() override { return PIMBLY_ASSETS; }
  // Changes at every call, as the clock does between airbrush bursts.
  uint32_t ClockSeed() override { return ++seed_; }

 private:
  uint32_t seed_ = 1;
};

}  // namespace pimbly
