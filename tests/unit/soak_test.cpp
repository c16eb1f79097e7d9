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

#include "app/frm_paint.h"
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
std::string BrokenRule(frmPaint& f) {
  auto inRing = [](int v) { return v >= 0 && v <= 10; };
  if (!inRing(f.intBufferIndex) || !inRing(f.intBufferFirst) || !inRing(f.intBufferLast))
    return "history index out of the ring";
  if (f.picBuffer.size() > 11) return "more than eleven undo slots";
  if (static_cast<size_t>(f.intBufferIndex) >= f.picBuffer.size()) return "undo slot missing";
  if (f.mnuUndo.Enabled != (f.intBufferIndex != f.intBufferFirst)) return "Undo enabled wrongly";
  if (f.mnuRedo.Enabled != (f.intBufferIndex != f.intBufferLast)) return "Redo enabled wrongly";
  for (size_t i = 0; i < f.toolbar.size(); ++i)
    if (f.Picture13[i]->Enabled != f.toolbar[i].entry->Enabled)
      return "toolbar button " + std::to_string(i) + " differs from its entry";
  const bool sel = f.picSelect.Visible;
  for (MenuItem* m : {&f.mnuCut, &f.mnuCopy, &f.mnuDelete, &f.mnuCrop})
    if (m->Enabled != sel) return m->Name + " does not match the selection";
  if (sel && (f.picSelect.Width != f.picSelect.Image.Width() ||
              f.picSelect.Height != f.picSelect.Image.Height() || f.picSelect.Image.IsEmpty()))
    return "selection size differs from its picture";
  const Surface& c = f.picPaint.Image;
  if (c.IsEmpty() || c.Width() > 16384 || c.Height() > 16384) return "canvas size out of limits";
  if (f.picPaint.Width != c.Width() * kTwipsPerPixel ||
      f.picPaint.Height != c.Height() * kTwipsPerPixel)
    return "canvas size in twips differs from its picture";
  if (f.intTool < 0 || f.intTool >= kToolCount) return "no such tool";
  return {};
}

TEST(Soak, ARandomSessionKeepsEveryRule) {
  const uint64_t seed = EnvNumber("PIMBLY_SOAK_SEED", 20261215);
  const uint64_t events = EnvNumber("PIMBLY_SOAK_EVENTS", 20000);
  std::printf("soak: seed %llu, %llu events\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(events));
  testing::StartedForm s;
  frmPaint& f = s.f();
  // The desktop button writes its picture into the program's folder: not the source tree.
  testing::TempFolder programFolder;
  programFolder.LinkAssets();
  s.platform.programFolder = programFolder.str();
  // A small picture keeps tens of thousands of events, effects included, within minutes.
  f.SetPictureSize(f.picPaint, 120, 90);
  f.ResetImageBuffer();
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
    const Surface& c = f.picPaint.Image;
    const int kind = pick(100);
    if (kind < 45) {
      // A drag on the canvas, sometimes starting or ending off it.
      const int32_t b = button(), sh = shift();
      f.picPaint_MouseDown(b, sh, coord(c.Width()), coord(c.Height()));
      for (int m = pick(5); m >= 0; --m)
        f.picPaint_MouseMove(b, sh, coord(c.Width()), coord(c.Height()));
      f.picPaint_MouseUp(b, sh, coord(c.Width()), coord(c.Height()));
    } else if (kind < 52) {
      f.picPaint_MouseMove(0, 0, coord(c.Width()), coord(c.Height()));
      if (pick(3) == 0) f.picPaint_MouseLeave();
    } else if (kind < 60) {
      if (f.picSelect.Visible) {
        const int32_t sh = pick(3) == 0 ? kCtrlMask : 0;
        f.picSelect_MouseDown(kLeftButton, sh, 1, 1);
        f.picSelect_MouseMove(kLeftButton, sh, coord(60), coord(60));
        f.picSelect_MouseUp(kLeftButton, sh, 0, 0);
      }
    } else if (kind < 70) {
      f.optTools_Click(pick(kToolCount));
    } else if (kind < 72) {
      f.picPaint_DblClick();
    } else if (kind < 74) {
      f.picPaint_KeyUp(pick(2) ? 13 : 65, 0);
      f.picPaint_KeyPress(pick(2) ? '+' : '-');
    } else if (kind < 78) {
      f.lblColor_MouseDown(pick(16), button(), 0, 1, 1);
    } else if (kind < 80) {
      f.Slider1.Value = 1 + pick(10);
      f.Slider1_Change();
    } else if (kind < 94) {
      MenuItem* m = entries[static_cast<size_t>(pick(static_cast<int>(entries.size())))];
      // Growing the picture again and again would only make the session slow.
      const bool grows =
          m->Name == "mnuResizeBy" && m->Index >= 3 && c.Width() * c.Height() > 40000;
      if (m->Enabled && m->Action && !grows) {
        m->Action();
        ++commands;
      }
    } else {
      f.Picture13_Click(pick(19) - 1);
    }
    const std::string broken = BrokenRule(f);
    ASSERT_TRUE(broken.empty()) << broken << " after event " << e << " (seed " << seed << ")";
    for (const auto& msg : s.platform.messages)
      ASSERT_NE(msg.style, MsgStyle::OkError)
          << "failure \"" << msg.text << "\" after event " << e << " (seed " << seed << ")";
    s.platform.messages.clear();
    s.platform.focused.clear();
    withSelection += f.picSelect.Visible;
    undoable += f.mnuUndo.Enabled;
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
