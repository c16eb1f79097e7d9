// The toolbar as the child uses it: which buttons start usable, the Paste button waking with
// the first Copy, and each button doing to the picture what its menu entry does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/paint_window.h"
#include "support/started_form.h"
#include "support/temp_folder.h"
#include "tools/tool_id.h"

namespace pimbly {
namespace {

using Started = testing::StartedForm;

void Band(PaintWindow& f, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  f.OnToolChosen(ToolIndex(ToolId::Select));
  f.OnCanvasPress(kLeftButton, 0, static_cast<float>(x1), static_cast<float>(y1));
  f.OnCanvasMove(kLeftButton, 0, static_cast<float>(x2), static_cast<float>(y2));
  f.OnCanvasRelease(kLeftButton, 0, static_cast<float>(x2), static_cast<float>(y2));
}

TEST(Toolbar, StartsWithTheEditButtonsOffAndPasteWakesWithTheFirstCopy) {
  Started s;
  PaintWindow& f = s.f();
  for (int i = 0; i < static_cast<int>(PaintWindow::kToolbarButtonCount); ++i) {
    const bool editButton = i >= 3 && i <= 7;
    if (editButton) {
      EXPECT_FALSE(f.toolbarButtons[i]->Enabled) << i;
    } else if (f.toolbarCommands[i].entry->Action) {
      EXPECT_TRUE(f.toolbarButtons[i]->Enabled) << i;
    }
  }
  // A stroke wakes Undo only.
  f.OnCanvasPress(kLeftButton, 0, 5, 5);
  f.OnCanvasRelease(kLeftButton, 0, 9, 9);
  EXPECT_TRUE(f.toolbarButtons[6]->Enabled);
  EXPECT_FALSE(f.toolbarButtons[5]->Enabled);

  Band(f, 10, 10, 40, 30);
  EXPECT_TRUE(f.toolbarButtons[3]->Enabled);
  EXPECT_TRUE(f.toolbarButtons[4]->Enabled);
  EXPECT_FALSE(f.toolbarButtons[5]->Enabled) << "nothing copied yet";
  f.OnToolbarButton(3);
  EXPECT_TRUE(f.toolbarButtons[5]->Enabled);
  EXPECT_TRUE(f.pasteEntry.Enabled);
  // Putting the selection down switches Copy and Cut off; Paste stays.
  f.CommitSelection();
  f.SetSelectionCommandsEnabled(false);
  EXPECT_FALSE(f.toolbarButtons[3]->Enabled);
  EXPECT_TRUE(f.toolbarButtons[5]->Enabled);
  f.OnNew();
  EXPECT_TRUE(f.toolbarButtons[5]->Enabled) << "Paste is never switched off again";
}

// What a command leaves behind that the child could notice.
struct Outcome {
  std::vector<uint32_t> pixels;
  int32_t width = 0, height = 0;
  bool modified = false, undo = false, redo = false, paste = false, selection = false, help = false;
  size_t messages = 0, printed = 0, wallpapers = 0;
  bool operator==(const Outcome&) const = default;
};

Outcome Observe(Started& s) {
  PaintWindow& f = s.f();
  const Surface shown = f.PictureAsShown();
  Outcome o;
  o.pixels.assign(shown.Bits(), shown.Bits() + shown.Width() * shown.Height());
  o.width = shown.Width();
  o.height = shown.Height();
  o.modified = f.document.modified;
  o.undo = f.undoEntry.Enabled;
  o.redo = f.redoEntry.Enabled;
  o.paste = f.pasteEntry.Enabled;
  o.selection = f.floatingSelection.Visible;
  o.help = f.helpPanel.Visible;
  o.messages = s.platform.messages.size();
  o.printed = s.platform.printed.size();
  o.wallpapers = s.platform.wallpapers.size();
  return o;
}

// The same picture, with a stroke, a selection and something copied, so that every button
// has something to work on; the dialogs the commands open are answered alike.
void Prepare(Started& s, const testing::TempFolder& folder) {
  PaintWindow& f = s.f();
  folder.LinkAssets();
  s.platform.programFolder = folder.str();
  s.platform.printers = {testing::FakePlatform::PrinterChoice{1, 2}};
  f.OnCanvasPress(kLeftButton, 0, 5, 5);
  f.OnCanvasMove(kLeftButton, 0, 60, 30);
  f.OnCanvasRelease(kLeftButton, 0, 60, 30);
  Band(f, 10, 10, 50, 40);
  f.OnCopy();
}

TEST(Toolbar, EveryButtonDoesWhatItsMenuEntryDoes) {
  for (int i = 0; i < static_cast<int>(PaintWindow::kToolbarButtonCount); ++i) {
    Started byButton, byMenu;
    testing::TempFolder folderA, folderB;
    Prepare(byButton, folderA);
    Prepare(byMenu, folderB);
    Control& entry = *byMenu.f().toolbarCommands[i].entry;
    if (!entry.Action) {
      EXPECT_FALSE(byButton.f().toolbarButtons[i]->Enabled) << i;
      continue;
    }
    // A disabled entry cannot be chosen; its button ignores the click.
    EXPECT_EQ(byButton.f().toolbarButtons[i]->Enabled, entry.Enabled) << i;
    byButton.f().OnToolbarButton(i);
    if (entry.Enabled) entry.Action();
    EXPECT_TRUE(Observe(byButton) == Observe(byMenu))
        << "button " << i << " " << byButton.f().toolbarCommands[i].tooltip;
  }
}

}  // namespace
}  // namespace pimbly
