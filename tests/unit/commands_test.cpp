// The command tables: every menu entry that is offered can run, and every toolbar button runs
// exactly its entry's action and is enabled exactly when its entry is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/paint_window.h"
#include "support/started_form.h"

namespace pimbly {
namespace {

using Started = testing::StartedForm;

// Walks the menu tree depth first, handing each entry to fn before its children. Entries that open
// a submenu are passed too, so a caller that wants only leaves must filter them out.
void ForEachEntry(const std::vector<MenuItem*>& items, const std::function<void(MenuItem&)>& fn) {
  for (MenuItem* item : items) {
    if (item->Separator()) continue;
    fn(*item);
    ForEachEntry(item->Items, fn);
  }
}

// Nothing offered on screen may silently do nothing.
void ExpectEveryEnabledEntryRuns(PaintWindow& f, const char* when) {
  ForEachEntry(f.menuBar, [&](MenuItem& m) {
    // An entry with children only opens its submenu, so it needs no action of its own.
    if (!m.Items.empty()) return;
    if (m.Enabled) {
      EXPECT_TRUE(m.Action) << m.Name << " " << m.Index << " " << when;
    }
  });
  // Buttons and commands are parallel lists: position i in both is the same button.
  for (size_t i = 0; i < f.toolbarCommands.size(); ++i) {
    EXPECT_EQ(f.toolbarButtons[i]->Enabled, f.toolbarCommands[i].entry->Enabled)
        << i << " " << when;
    if (f.toolbarButtons[i]->Enabled) {
      EXPECT_TRUE(f.toolbarCommands[i].entry->Action) << i << " " << when;
    }
  }
}

TEST(Commands, EveryEnabledEntryAndButtonHasAnAction) {
  Started s;
  PaintWindow& f = s.f();
  ExpectEveryEnabledEntryRuns(f, "after start-up");
  f.OnCanvasPress(kLeftButton, 0, 10, 10);
  f.OnCanvasRelease(kLeftButton, 0, 20, 20);
  ExpectEveryEnabledEntryRuns(f, "after a stroke");
  f.OnToolbarButton(6);
  ExpectEveryEnabledEntryRuns(f, "after Undo");
  // Both rules are switched on by hand, with no selection made and nothing copied, so their
  // entries are checked while enabled.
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
// Each index subscripts the window's lists and the run counters, which have one slot per row, so
// indexes must stay unique and within 0 to 17.
constexpr ButtonCase kButtons[] = {
    {0, "New", "newEntry"},
    {1, "Open", "openEntry"},
    {2, "Save", "saveEntry"},
    {3, "Copy", "copyEntry"},
    {4, "Cut", "cutEntry"},
    {5, "Paste", "pasteEntry"},
    {6, "Undo", "undoEntry"},
    {7, "Redo", "redoEntry"},
    {8, "Print", "printEntry"},
    {9, "Set Desktop", "setBackgroundButton"},
    {10, "Clear Screen", "clearEntry"},
    {11, "Emboss", "embossEntry"},
    {12, "Gray Scale", "greyscaleEntry"},
    {13, "Invert", "invertColoursEntry"},
    {14, "Wave", "waveEntry"},
    {15, "Flip Horizontal", "flipHorizontalEntry"},
    {16, "Flip Vertical", "flipVerticalEntry"},
    {17, "Help", "aboutEntry"},
};

TEST(Commands, EachButtonRunsExactlyItsEntrysAction) {
  Started s;
  PaintWindow& f = s.f();
  ASSERT_EQ(f.toolbarCommands.size(), std::size(kButtons));
  for (const ButtonCase& c : kButtons) {
    Control& entry = *f.toolbarCommands[c.index].entry;
    EXPECT_EQ(entry.Name, c.entry) << c.index;
    EXPECT_EQ(f.toolbarButtons[c.index]->ToolTipText, c.tooltip) << c.index;
    // With no action there is nothing to count, so the button only has to be disabled.
    if (!entry.Action) {
      EXPECT_FALSE(f.toolbarButtons[c.index]->Enabled) << c.entry << " cannot run yet";
      continue;
    }
    // Every action is swapped for a counter, so the click shows which one ran.
    std::vector<int> runs(std::size(kButtons), 0);
    // Empty actions are saved as well, which keeps saved[i] paired with row i for the restore.
    std::vector<std::function<void()>> saved;
    for (const ButtonCase& other : kButtons) {
      Control& e = *f.toolbarCommands[other.index].entry;
      saved.push_back(e.Action);
      // The index is captured by value because it changes each pass; runs is captured by reference
      // and must outlive the swapped actions.
      if (e.Action) e.Action = [&runs, i = other.index] { ++runs[i]; };
    }
    // Start-up may have left the entry disabled, and then the click would count nothing.
    f.SetCommandEnabled(entry, true);
    f.OnToolbarButton(c.index);
    for (const ButtonCase& other : kButtons)
      EXPECT_EQ(runs[other.index], other.index == c.index ? 1 : 0)
          << c.index << " ran " << other.index;
    // The count must stay at 1 from the first click; a 2 would mean the disabled button still ran
    // its action.
    f.SetCommandEnabled(entry, false);
    f.OnToolbarButton(c.index);
    EXPECT_EQ(runs[c.index], 1) << "a disabled button ignores clicks";
    // The real actions go back before runs goes out of scope, or the entries would keep counters
    // that refer to a dead vector.
    for (size_t i = 0; i < saved.size(); ++i)
      f.toolbarCommands[kButtons[i].index].entry->Action = saved[i];
  }
  // One below and one past the valid range: both must be ignored without a message.
  f.OnToolbarButton(-1);
  f.OnToolbarButton(18);
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(Commands, AnEntryAndItsButtonSwitchTogetherAndNeverWithoutAnAction) {
  Started s;
  PaintWindow& f = s.f();
  f.SetCommandEnabled(f.undoEntry, true);
  EXPECT_TRUE(f.undoEntry.Enabled);
  EXPECT_TRUE(f.toolbarButtons[6]->Enabled);
  f.SetCommandEnabled(f.undoEntry, false);
  EXPECT_FALSE(f.toolbarButtons[6]->Enabled);

  // Without an action the request to enable is refused, for the entry and for button 3 alike.
  f.copyEntry.Action = nullptr;
  f.SetCommandEnabled(f.copyEntry, true);
  EXPECT_FALSE(f.copyEntry.Enabled);
  EXPECT_FALSE(f.toolbarButtons[3]->Enabled);
  // An empty lambda still makes the std::function non-empty, so the same request now succeeds.
  f.copyEntry.Action = [] {};
  f.SetCommandEnabled(f.copyEntry, true);
  EXPECT_TRUE(f.copyEntry.Enabled);
  EXPECT_TRUE(f.toolbarButtons[3]->Enabled);
}

}  // namespace
}  // namespace pimbly
