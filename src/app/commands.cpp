// The toolbar: each button runs exactly the action of its menu entry (or of the hidden
// "Set as Background" button), and is enabled exactly when that entry is.
#include "app/paint_window.h"
#include "app/window_routes.h"
#include "filters/filter_table.h"

namespace pimbly {

void PaintWindow::BuildToolbar() {
  toolbarCommands = {{
      {"new", "New", &newEntry},
      {"open", "Open", &openEntry},
      {"save", "Save", &saveEntry},
      {"copy", "Copy", &copyEntry},
      {"cut", "Cut", &cutEntry},
      {"paste", "Paste", &pasteEntry},
      {"undo", "Undo", &undoEntry},
      {"redo", "Redo", &redoEntry},
      {"print", "Print", &printEntry},
      {"wallpaper", "Set Desktop", &setBackgroundButton},
      {"clear", "Clear Screen", &clearEntry},
      {},  // 11 to 14: the filter buttons, from the filter table below
      {},
      {},
      {},
      {"flip_horizontal", "Flip Horizontal", &flipHorizontalEntry},
      {"flip_vertical", "Flip Vertical", &flipVerticalEntry},
      {"help", "Help", &aboutEntry},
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
