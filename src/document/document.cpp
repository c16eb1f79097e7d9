// The document: the canvas's picture, where it came from and whether it has unsaved changes.
#include "app/frm_paint.h"
#include "surface/numbers.h"

namespace pimbly {

void frmPaint::UpdateCaption() {
  Guarded([this] {
    Caption = strCurrentFile.empty() ? std::string("Untitled - ") + kAppTitle
                                     : strCurrentFile + " - " + kAppTitle;
  });
}

// A fresh canvas fills the free work area, less room for the scroll bars and 50 twips to spare.
void frmPaint::ComputeDefaultPaintSize() {
  conDefaultPaintWidth = colorBox.Left - fraTools.Width - vscPaint.Width - 50;
  conDefaultPaintHeight = sta.Top - hscPaint.Height - fraStandardToolBar.Height - 50;
}

}  // namespace pimbly
