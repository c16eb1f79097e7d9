// A long random session: pointer, key, toolbox, palette, menu and toolbar events in a seeded
// stream, with the rules that must hold after every event checked each time. It runs in the
// sanitizer build too, where any read or write outside a buffer stops it. A failure prints the
// seed and the event number; PIMBLY_SOAK_SEED and PIMBLY_SOAK_EVENTS replay or lengthen it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/paint_window.h"
#include "support/started_form.h"
#include "support/temp_folder.h"

namespace pimbly {
namespace {

uint64_t EnvNumber(const char* name, uint64_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

void Leaves(const std::vector<MenuItem*>& items, std::vector<MenuItem*>& out) {
  for (MenuItem* m : items) {
    if (m->Separator()) continue;
    if (m->Items.empty()) {
      out.push_back(m);
    } else {
      Leaves(m->Items, out);
    }
  }
}

// The rules of the window that no sequence of events may break; empty when all hold.
std::string BrokenRule(PaintWindow& f) {
  auto inRing = [](int v) { return v >= 0 && v <= 10; };
  const History& history = f.document.history;
  if (!inRing(history.Current()) || !inRing(history.First()) || !inRing(history.Last()))
    return "history index out of the ring";
  if (history.SlotCount() > 11) return "more than eleven undo slots";
  if (static_cast<size_t>(history.Current()) >= history.SlotCount()) return "undo slot missing";
  if (f.undoEntry.Enabled != (history.Current() != history.First())) return "Undo enabled wrongly";
  if (f.redoEntry.Enabled != (history.Current() != history.Last())) return "Redo enabled wrongly";
  for (size_t i = 0; i < f.toolbarCommands.size(); ++i)
    if (f.toolbarButtons[i]->Enabled != f.toolbarCommands[i].entry->Enabled)
      return "toolbar button " + std::to_string(i) + " differs from its entry";
  const bool sel = f.floatingSelection.Visible;
  for (MenuItem* m : {&f.cutEntry, &f.copyEntry, &f.deleteEntry, &f.cropEntry})
    if (m->Enabled != sel) return m->Name + " does not match the selection";
  if (sel && (f.floatingSelection.Width != f.floatingSelection.Image.Width() ||
              f.floatingSelection.Height != f.floatingSelection.Image.Height() ||
              f.floatingSelection.Image.IsEmpty()))
    return "selection size differs from its picture";
  const Surface& c = f.canvas.Image;
  if (c.IsEmpty() || c.Width() > 16384 || c.Height() > 16384) return "canvas size out of limits";
  if (f.canvas.Width != c.Width() * kTwipsPerPixel ||
      f.canvas.Height != c.Height() * kTwipsPerPixel)
    return "canvas size in twips differs from its picture";
  if (f.toolIndex < 0 || f.toolIndex >= kToolCount) return "no such tool";
  return {};
}

TEST(Soak, ARandomSessionKeepsEveryRule) {
  const uint64_t seed = EnvNumber("PIMBLY_SOAK_SEED", 20261215);
  const uint64_t events = EnvNumber("PIMBLY_SOAK_EVENTS", 20000);
  std::printf("soak: seed %llu, %llu events\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(events));
  testing::StartedForm s;
  PaintWindow& f = s.f();
  // The desktop button writes its picture into the program's folder: not the source tree.
  testing::TempFolder programFolder;
  programFolder.LinkAssets();
  s.platform.programFolder = programFolder.str();
  // A small picture keeps tens of thousands of events, effects included, within minutes.
  f.SetPictureSize(f.canvas, 120, 90);
  f.ResetHistory();
  std::vector<MenuItem*> entries;
  Leaves(f.menuBar, entries);

  uint64_t withSelection = 0, commands = 0, undoable = 0;
  std::mt19937_64 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); };
  auto coord = [&](int32_t size) { return static_cast<float>(pick(size + 40) - 20); };
  auto button = [&] {
    static const int32_t kButtons[] = {kLeftButton, kLeftButton, kRightButton, kMiddleButton};
    return kButtons[pick(4)];
  };
  auto shift = [&] { return pick(4) == 0 ? pick(8) : 0; };

  for (uint64_t e = 0; e < events; ++e) {
    const Surface& c = f.canvas.Image;
    const int kind = pick(100);
    if (kind < 45) {
      // A drag on the canvas, sometimes starting or ending off it.
      const int32_t b = button(), sh = shift();
      f.OnCanvasPress(b, sh, coord(c.Width()), coord(c.Height()));
      for (int m = pick(5); m >= 0; --m) f.OnCanvasMove(b, sh, coord(c.Width()), coord(c.Height()));
      f.OnCanvasRelease(b, sh, coord(c.Width()), coord(c.Height()));
    } else if (kind < 52) {
      f.OnCanvasMove(0, 0, coord(c.Width()), coord(c.Height()));
      if (pick(3) == 0) f.OnCanvasLeave();
    } else if (kind < 60) {
      if (f.floatingSelection.Visible) {
        const int32_t sh = pick(3) == 0 ? kCtrlMask : 0;
        f.OnSelectionPress(kLeftButton, sh, 1, 1);
        f.OnSelectionMove(kLeftButton, sh, coord(60), coord(60));
        f.OnSelectionRelease(kLeftButton, sh, 0, 0);
      }
    } else if (kind < 70) {
      f.OnToolChosen(pick(kToolCount));
    } else if (kind < 72) {
      f.OnCanvasDoubleClick();
    } else if (kind < 74) {
      f.OnCanvasKeyUp(pick(2) ? 13 : 65, 0);
      f.OnCanvasKeyPress(pick(2) ? '+' : '-');
    } else if (kind < 78) {
      f.OnSwatchPress(pick(16), button(), 0, 1, 1);
    } else if (kind < 80) {
      f.widthSlider.Value = 1 + pick(10);
      f.OnWidthChanged();
    } else if (kind < 94) {
      MenuItem* m = entries[static_cast<size_t>(pick(static_cast<int>(entries.size())))];
      // Growing the picture again and again would only make the session slow.
      const bool grows =
          m->Name == "resizeByEntries" && m->Index >= 3 && c.Width() * c.Height() > 40000;
      if (m->Enabled && m->Action && !grows) {
        m->Action();
        ++commands;
      }
    } else {
      f.OnToolbarButton(pick(19) - 1);
    }
    const std::string broken = BrokenRule(f);
    ASSERT_TRUE(broken.empty()) << broken << " after event " << e << " (seed " << seed << ")";
    for (const auto& msg : s.platform.messages)
      ASSERT_NE(msg.style, MsgStyle::OkError)
          << "failure \"" << msg.text << "\" after event " << e << " (seed " << seed << ")";
    s.platform.messages.clear();
    s.platform.focused.clear();
    withSelection += f.floatingSelection.Visible;
    undoable += f.undoEntry.Enabled;
  }
  // The session must have reached the states worth checking, or it proves nothing.
  std::printf(
      "soak: a selection floated after %llu events, Undo was offered after %llu, %llu "
      "menu commands ran\n",
      static_cast<unsigned long long>(withSelection), static_cast<unsigned long long>(undoable),
      static_cast<unsigned long long>(commands));
  EXPECT_GT(withSelection, events / 100);
  EXPECT_GT(undoable, events / 10);
  EXPECT_GT(commands, events / 20);
}

}  // namespace
}  // namespace pimbly
