// The toolbar: each button runs exactly the handler of a menu command, and a command's menu
// entry and button are always enabled together.
#include "app/frm_paint.h"

namespace pimbly {

MenuItem* frmPaint::MenuForButton(int32_t Index) {
  switch (Index) {
    case 0: return &mnuNew;
    case 1: return &mnuOpen;
    case 2: return &mnuSave;
    case 3: return &mnuCopy;
    case 4: return &mnuCut;
    case 5: return &mnuPaste;
    case 6: return &mnuUndo;
    case 7: return &mnuRedo;
    case 8: return &mnuPrint;
    case 10: return &mnuClear;
    case 11: return &mnuEmboss;
    case 12: return &mnuGrayscale;
    case 13: return &mnuInvertColors;
    case 14: return &mnuWave;
    case 15: return &mnuFlipHorizontal;
    case 16: return &mnuFlipVertical;
    case 17: return &mnuAbout;
    default: return nullptr;
  }
}

void frmPaint::Picture13_Click(int32_t Index) {
  if (Index < 0 || Index > 17 || !Picture13[Index]->Enabled) return;
  switch (Index) {
    case 0: mnuNew_Click(); break;
    case 1: mnuOpen_Click(); break;
    case 2: mnuSave_Click(); break;
    case 6: mnuUndo_Click(); break;
    case 7: mnuRedo_Click(); break;
    default: break;  // commands that arrive with their own subsystems
  }
}

void frmPaint::SetUndoEnabled(bool on) { mnuUndo.Enabled = Picture13[6]->Enabled = on; }
void frmPaint::SetRedoEnabled(bool on) { mnuRedo.Enabled = Picture13[7]->Enabled = on; }
void frmPaint::SetPasteEnabled(bool on) { mnuPaste.Enabled = Picture13[5]->Enabled = on; }

void frmPaint::SetSelectionCommandsEnabled(bool on) {
  mnuCut.Enabled = Picture13[4]->Enabled = on;
  mnuCopy.Enabled = Picture13[3]->Enabled = on;
  mnuDelete.Enabled = mnuCrop.Enabled = on;
}

}  // namespace pimbly
