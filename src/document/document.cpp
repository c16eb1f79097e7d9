// The document: the canvas's picture, where it came from and whether it has unsaved changes.
#include "app/paint_window.h"
#include "surface/numbers.h"

namespace pimbly {

void PaintWindow::UpdateCaption() {
  Guarded([this] {
    Caption = currentFile.empty() ? std::string("Untitled - ") + kAppTitle
                                  : currentFile + " - " + kAppTitle;
  });
}

}  // namespace pimbly
