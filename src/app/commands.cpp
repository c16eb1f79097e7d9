// The toolbar: each button runs exactly the action of its menu entry (or of the hidden
// "Set as Background" button), and is enabled exactly when that entry is.
#include "app/paint_window.h"
#include "app/window_routes.h"
#include "filters/filter_table.h"
#include "platform/translate.h"

namespace pimbly {

void PaintWindow::BuildToolbar() {
  toolbarCommands = {{
      // The tooltips are translated where the buttons are made.
      {"new", TR_NOOP("Toolbar", "New"), &newEntry},
      {"open", TR_NOOP("Toolbar", "Open"), &openEntry},
      {"save", TR_NOOP("Toolbar", "Save"), &saveEntry},
      {"copy", TR_NOOP("Toolbar", "Copy"), &copyEntry},
      {"cut", TR_NOOP("Toolbar", "Cut"), &cutEntry},
      {"paste", TR_NOOP("Toolbar", "Paste"), &pasteEntry},
      {"undo", TR_NOOP("Toolbar", "Undo"), &undoEntry},
      {"redo", TR_NOOP("Toolbar", "Redo"), &redoEntry},
      {"print", TR_NOOP("Toolbar", "Print"), &printEntry},
      {"wallpaper", TR_NOOP("Toolbar", "Set Desktop"), &setBackgroundButton},
      {"clear", TR_NOOP("Toolbar", "Clear Screen"), &clearEntry},
      {},  // 11 to 14: the filter buttons, from the filter table below
      {},
      {},
      {},
      {"flip_horizontal", TR_NOOP("Toolbar", "Flip Horizontal"), &flipHorizontalEntry},
      {"flip_vertical", TR_NOOP("Toolbar", "Flip Vertical"), &flipVerticalEntry},
      {"help", TR_NOOP("Toolbar", "Help"), &aboutEntry},
  }};
  for (const FilterRow& row : FilterTable())
    if (row.toolbarButton >= 0)
      toolbarCommands[row.toolbarButton] = {row.picture, row.tooltip, &filterEntries[row.number]};
}

void PaintWindow::OnToolbarButton(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(toolbarCommands.size())) return;
  if (!toolbarButtons[Index]->Enabled) return;
  if (const auto& action = toolbarCommands[Index].entry->Action) action();
}

// A command that cannot run yet is never offered: it stays disabled whatever its rule says.
void PaintWindow::SetCommandEnabled(Control& entry, bool on) {
  entry.Enabled = on && static_cast<bool>(entry.Action);
  for (size_t i = 0; i < toolbarCommands.size(); ++i)
    if (toolbarCommands[i].entry == &entry) toolbarButtons[i]->Enabled = entry.Enabled;
}

void PaintWindow::DisableCommandsWithoutAction() {
  const auto walk = [this](const auto& self, MenuItem& menu) -> bool {
    bool any = false;
    for (MenuItem* item : menu.Items) {
      if (item->Separator()) continue;
      if (item->Items.empty()) {
        SetCommandEnabled(*item, item->Enabled);
        any = any || static_cast<bool>(item->Action);
      } else {
        // A submenu with nothing that can run is not offered either.
        const bool inside = self(self, *item);
        item->Enabled = item->Enabled && inside;
        any = any || inside;
      }
    }
    return any;
  };
  for (MenuItem* menu : menuBar) walk(walk, *menu);
  SetCommandEnabled(setBackgroundButton, setBackgroundButton.Enabled);
}

void PaintWindow::SetUndoEnabled(bool on) { SetCommandEnabled(undoEntry, on); }
void PaintWindow::SetRedoEnabled(bool on) { SetCommandEnabled(redoEntry, on); }
void PaintWindow::SetPasteEnabled(bool on) { SetCommandEnabled(pasteEntry, on); }

void PaintWindow::SetSelectionCommandsEnabled(bool on) {
  SetCommandEnabled(cutEntry, on);
  SetCommandEnabled(copyEntry, on);
  SetCommandEnabled(deleteEntry, on);
  SetCommandEnabled(cropEntry, on);
}

// A menu opened over the picture leaves no stale hint behind it.
void PaintWindow::OnFileMenuOpened() { ClearStatusBar(); }
void PaintWindow::OnEditMenuOpened() { ClearStatusBar(); }
void PaintWindow::OnEffectMenuOpened() { ClearStatusBar(); }
void PaintWindow::OnFilterMenuOpened() { ClearStatusBar(); }
void PaintWindow::OnHelpMenuOpened() { ClearStatusBar(); }

void RouteToolbar(PaintWindow& f, EventRoutes& r) {
  using E = ControlEvent;
  for (int i = 0; i < static_cast<int>(f.toolbarButtons.size()); ++i)
    r.On(*f.toolbarButtons[i], E::Click, Plain([&f, i] { f.OnToolbarButton(i); }));
  r.On(f.toolbarStrip, E::Click, Plain([&f] { f.OnToolbarClick(); }));
  r.On(f.toolbarStrip, E::MouseMove, Plain([&f] { f.OnToolbarHover(); }));
  r.On(f.statusBar, E::MouseMove, Plain([&f] { f.OnStatusBarHover(); }));
}

}  // namespace pimbly
