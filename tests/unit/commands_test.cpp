// The command tables: every menu entry that is offered can run, and every toolbar button runs
// exactly its entry's action and is enabled exactly when its entry is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/frm_paint.h"
#include "support/started_form.h"

namespace pimbly {
namespace {

using Started = testing::StartedForm;

void ForEachEntry(const std::vector<MenuItem*>& items, const std::function<void(MenuItem&)>& fn) {
  for (MenuItem* item : items) {
    if (item->Separator()) continue;
    fn(*item);
    ForEachEntry(item->Items, fn);
  }
}

// Nothing offered on screen may silently do nothing.
void ExpectEveryEnabledEntryRuns(frmPaint& f, const char* when) {
  ForEachEntry(f.menuBar, [&](MenuItem& m) {
    if (!m.Items.empty()) return;
    if (m.Enabled) {
      EXPECT_TRUE(m.Action) << m.Name << " " << m.Index << " " << when;
    }
  });
  for (size_t i = 0; i < f.toolbar.size(); ++i) {
    EXPECT_EQ(f.Picture13[i]->Enabled, f.toolbar[i].entry->Enabled) << i << " " << when;
    if (f.Picture13[i]->Enabled) {
      EXPECT_TRUE(f.toolbar[i].entry->Action) << i << " " << when;
    }
  }
}

TEST(Commands, EveryEnabledEntryAndButtonHasAnAction) {
  Started s;
  frmPaint& f = s.f();
  ExpectEveryEnabledEntryRuns(f, "after start-up");
  f.picPaint_MouseDown(kLeftButton, 0, 10, 10);
  f.picPaint_MouseUp(kLeftButton, 0, 20, 20);
  ExpectEveryEnabledEntryRuns(f, "after a stroke");
  f.Picture13_Click(6);
  ExpectEveryEnabledEntryRuns(f, "after Undo");
  f.SetSelectionCommandsEnabled(true);
  f.SetPasteEnabled(true);
  ExpectEveryEnabledEntryRuns(f, "after the selection rules ran");
}

// Index, tooltip and the entry each toolbar button stands for, as the window is designed.
struct ButtonCase {
  int index;
  const char* tooltip;
  const char* entry;
};
constexpr ButtonCase kButtons[] = {
    {0, "New", "mnuNew"},
    {1, "Open", "mnuOpen"},
    {2, "Save", "mnuSave"},
    {3, "Copy", "mnuCopy"},
    {4, "Cut", "mnuCut"},
    {5, "Paste", "mnuPaste"},
    {6, "Undo", "mnuUndo"},
    {7, "Redo", "mnuRedo"},
    {8, "Print", "mnuPrint"},
    {9, "Set Desktop", "Command1"},
    {10, "Clear Screen", "mnuClear"},
    {11, "Emboss", "mnuEmboss"},
    {12, "Gray Scale", "mnuGrayscale"},
    {13, "Invert", "mnuInvertColors"},
    {14, "Wave", "mnuWave"},
    {15, "Flip Horizontal", "mnuFlipHorizontal"},
    {16, "Flip Vertical", "mnuFlipVertical"},
    {17, "Help", "mnuAbout"},
};

TEST(Commands, EachButtonRunsExactlyItsEntrysAction) {
  Started s;
  frmPaint& f = s.f();
  ASSERT_EQ(f.toolbar.size(), std::size(kButtons));
  for (const ButtonCase& c : kButtons) {
    Control& entry = *f.toolbar[c.index].entry;
    EXPECT_EQ(entry.Name, c.entry) << c.index;
    EXPECT_EQ(f.Picture13[c.index]->ToolTipText, c.tooltip) << c.index;
    if (!entry.Action) {
      EXPECT_FALSE(f.Picture13[c.index]->Enabled) << c.entry << " cannot run yet";
      continue;
    }
    // Every action is swapped for a counter, so the click shows which one ran.
    std::vector<int> runs(std::size(kButtons), 0);
    std::vector<std::function<void()>> saved;
    for (const ButtonCase& other : kButtons) {
      Control& e = *f.toolbar[other.index].entry;
      saved.push_back(e.Action);
      if (e.Action) e.Action = [&runs, i = other.index] { ++runs[i]; };
    }
    f.SetCommandEnabled(entry, true);
    f.Picture13_Click(c.index);
    for (const ButtonCase& other : kButtons)
      EXPECT_EQ(runs[other.index], other.index == c.index ? 1 : 0)
          << c.index << " ran " << other.index;
    f.SetCommandEnabled(entry, false);
    f.Picture13_Click(c.index);
    EXPECT_EQ(runs[c.index], 1) << "a disabled button ignores clicks";
    for (size_t i = 0; i < saved.size(); ++i) f.toolbar[kButtons[i].index].entry->Action = saved[i];
  }
  f.Picture13_Click(-1);
  f.Picture13_Click(18);
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(Commands, AnEntryAndItsButtonSwitchTogetherAndNeverWithoutAnAction) {
  Started s;
  frmPaint& f = s.f();
  f.SetCommandEnabled(f.mnuUndo, true);
  EXPECT_TRUE(f.mnuUndo.Enabled);
  EXPECT_TRUE(f.Picture13[6]->Enabled);
  f.SetCommandEnabled(f.mnuUndo, false);
  EXPECT_FALSE(f.Picture13[6]->Enabled);

  f.mnuCopy.Action = nullptr;
  f.SetCommandEnabled(f.mnuCopy, true);
  EXPECT_FALSE(f.mnuCopy.Enabled);
  EXPECT_FALSE(f.Picture13[3]->Enabled);
  f.mnuCopy.Action = [] {};
  f.SetCommandEnabled(f.mnuCopy, true);
  EXPECT_TRUE(f.mnuCopy.Enabled);
  EXPECT_TRUE(f.Picture13[3]->Enabled);
}

}  // namespace
}  // namespace pimbly
