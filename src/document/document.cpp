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

}  // namespace pimbly
