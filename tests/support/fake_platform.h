#pragma once
// A scripted Platform for scenario tests: answers dialogs from queues, records messages.
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "controls/controls.h"
#include "platform/platform.h"
#include "surface/surface.h"

namespace pimbly::testing {

struct Message {
  std::string text;
  MsgStyle style;
  std::string title;
};

class FakePlatform : public Platform {
 public:
  ScreenMetrics screen{1280, 800, 800};
  int32_t frameExtraWidth = 0, frameExtraHeight = 300;  // a 20-pixel menu bar
  std::string programFolder = PIMBLY_ASSETS;
  std::vector<Message> messages;
  std::deque<MsgAnswer> answers;                     // for questions; Cancel when empty
  std::deque<std::optional<std::string>> openNames;  // nullopt: the user cancels
  std::deque<std::optional<std::string>> saveNames;
  std::vector<std::string> offeredSaveNames;  // the name each Save dialog opened with
  std::vector<std::string> offeredOpenNames;  // the name each Open dialog opened with
  std::deque<std::optional<int32_t>> colors;
  // Font dialog answers: a font and a colour, or nullopt for Cancel (also when empty).
  struct FontChoice {
    FontInfo font;
    Color colour;
  };
  std::deque<std::optional<FontChoice>> fonts;
  std::vector<FontChoice> offeredFonts;  // what each Font dialog opened with
  std::vector<Color> offeredColours;     // what each colour dialog opened with
  bool saveDenied = false;               // the Save dialog reports a permission failure
  int closeRequests = 0;
  std::vector<std::string> focused;
  std::function<void()> onScreen;  // lets a test make a start-up step fail

  MsgAnswer MessageBox(const std::string& text, MsgStyle style, const std::string& title) override {
    messages.push_back({text, style, title});
    if (style != MsgStyle::YesNoCancelWarning) return MsgAnswer::Ok;
    if (answers.empty()) return MsgAnswer::Cancel;
    MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  ScreenMetrics Screen() override {
    if (onScreen) onScreen();
    return screen;
  }
  int32_t FrameExtraWidth() override { return frameExtraWidth; }
  int32_t FrameExtraHeight() override { return frameExtraHeight; }
  std::string ProgramFolder() override { return programFolder; }
  bool ShowOpen(CommonDialog& dlg) override {
    offeredOpenNames.push_back(dlg.FileName);
    return Take(openNames, dlg.FileName);
  }
  SaveChoice ShowSave(CommonDialog& dlg) override {
    offeredSaveNames.push_back(dlg.FileName);
    if (saveDenied) return SaveChoice::Denied;
    return Take(saveNames, dlg.FileName) ? SaveChoice::Chosen : SaveChoice::Cancelled;
  }
  bool ShowColor(CommonDialog& dlg) override {
    offeredColours.push_back(dlg.ColorValue);
    if (colors.empty() || !colors.front()) {
      if (!colors.empty()) colors.pop_front();
      return false;
    }
    dlg.ColorValue = *colors.front();
    colors.pop_front();
    return true;
  }
  bool ShowFont(CommonDialog& dlg) override {
    offeredFonts.push_back({dlg.Font, dlg.ColorValue});
    const bool chosen = !fonts.empty() && fonts.front();
    if (chosen) {
      dlg.Font = fonts.front()->font;
      dlg.ColorValue = fonts.front()->colour;
    }
    if (!fonts.empty()) fonts.pop_front();
    return chosen;
  }
  // ---- Output ----
  // Printer dialog answers: copies and orientation chosen, or nullopt for Cancel (also when
  // empty); the paper's height in inches.
  struct PrinterChoice {
    int32_t copies = 1;
    int32_t orientation = 1;
  };
  std::deque<std::optional<PrinterChoice>> printers;
  double pageBottom = 11.0;
  std::vector<PrintJob> printed;  // every page sent, with the picture's size at the time
  std::vector<std::pair<int32_t, int32_t>> printedSizes;
  std::string printFailure;  // when set, PrintPage throws this
  std::string userDataFolder;
  std::vector<std::string> wallpapers;  // every file handed to SetWallpaper
  bool wallpaperTaken = true;

  bool ShowPrinter(CommonDialog& dlg, double& bottom) override {
    const bool chosen = !printers.empty() && printers.front();
    if (chosen) {
      dlg.Copies = printers.front()->copies;
      dlg.Orientation = printers.front()->orientation;
      bottom = pageBottom;
    }
    if (!printers.empty()) printers.pop_front();
    return chosen;
  }
  void PrintPage(const PrintJob& job) override {
    if (!printFailure.empty()) throw std::runtime_error(printFailure);
    printed.push_back(job);
    printed.back().picture = nullptr;  // the picture lives only during the call
    printedSizes.emplace_back(job.picture ? job.picture->Width() : 0,
                              job.picture ? job.picture->Height() : 0);
  }
  std::string UserDataFolder() override { return userDataFolder; }
  bool SetWallpaper(const std::string& path) override {
    wallpapers.push_back(path);
    return wallpaperTaken;
  }

  void Refresh(const Control&) override {}
  void SetFocus(const Control& c) override { focused.push_back(c.Name); }
  void CloseWindow() override { ++closeRequests; }
  uint32_t ClockSeed() override { return 12345; }
  std::vector<std::string> libraryBases;  // none: no library, whatever the machine has
  std::vector<std::string> LibraryBases() override { return libraryBases; }

 private:
  static bool Take(std::deque<std::optional<std::string>>& q, std::string& out) {
    if (q.empty() || !q.front()) {
      if (!q.empty()) q.pop_front();
      return false;
    }
    out = *q.front();
    q.pop_front();
    return true;
  }
};

}  // namespace pimbly::testing
