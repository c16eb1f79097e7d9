// The toolbar: each button runs exactly the action of its menu entry (or of the hidden
// "Set as Background" button), and is enabled exactly when that entry is.
#include "app/frm_paint.h"
#include "filters/filter_table.h"

namespace pimbly {

void frmPaint::BuildToolbar() {
  toolbar = {{
      {"new", "New", &mnuNew},
      {"open", "Open", &mnuOpen},
      {"save", "Save", &mnuSave},
      {"copy", "Copy", &mnuCopy},
      {"cut", "Cut", &mnuCut},
      {"paste", "Paste", &mnuPaste},
      {"undo", "Undo", &mnuUndo},
      {"redo", "Redo", &mnuRedo},
      {"print", "Print", &mnuPrint},
      {"wallpaper", "Set Desktop", &Command1},
      {"clear", "Clear Screen", &mnuClear},
      {},  // 11 to 14: the filter buttons, from the filter table below
      {},
      {},
      {},
      {"flip_horizontal", "Flip Horizontal", &mnuFlipHorizontal},
      {"flip_vertical", "Flip Vertical", &mnuFlipVertical},
      {"help", "Help", &mnuAbout},
  }};
  for (const FilterRow& row : FilterTable())
    if (row.toolbarButton >= 0)
      toolbar[row.toolbarButton] = {row.picture, row.tooltip, &(this->*row.entry)};
}

void frmPaint::Picture13_Click(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(toolbar.size())) return;
  if (!Picture13[Index]->Enabled) return;
  if (const auto& action = toolbar[Index].entry->Action) action();
}

// A command that cannot run yet is never offered: it stays disabled whatever its rule says.
void frmPaint::SetCommandEnabled(Control& entry, bool on) {
  entry.Enabled = on && static_cast<bool>(entry.Action);
  for (size_t i = 0; i < toolbar.size(); ++i)
    if (toolbar[i].entry == &entry) Picture13[i]->Enabled = entry.Enabled;
}

void frmPaint::DisableCommandsWithoutAction() {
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
  SetCommandEnabled(Command1, Command1.Enabled);
}

void frmPaint::SetUndoEnabled(bool on) { SetCommandEnabled(mnuUndo, on); }
void frmPaint::SetRedoEnabled(bool on) { SetCommandEnabled(mnuRedo, on); }
void frmPaint::SetPasteEnabled(bool on) { SetCommandEnabled(mnuPaste, on); }

void frmPaint::SetSelectionCommandsEnabled(bool on) {
  SetCommandEnabled(mnuCut, on);
  SetCommandEnabled(mnuCopy, on);
  SetCommandEnabled(mnuDelete, on);
  SetCommandEnabled(mnuCrop, on);
}

// A menu opened over the picture leaves no stale hint behind it.
void frmPaint::mnuFile_Click() { UpdateStatusBar(0, 0, 0, 0, true); }
void frmPaint::mnuEdit_Click() { UpdateStatusBar(0, 0, 0, 0, true); }
void frmPaint::mnuEffect_Click() { UpdateStatusBar(0, 0, 0, 0, true); }
void frmPaint::mnuFilter_Click() { UpdateStatusBar(0, 0, 0, 0, true); }
void frmPaint::mnuHelp_Click() { UpdateStatusBar(0, 0, 0, 0, true); }

}  // namespace pimbly
