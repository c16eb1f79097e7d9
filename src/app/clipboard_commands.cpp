// Cut, Copy, Paste, Delete and Crop on the floating selection. The clipboard is the selection
// model's own picture; the desktop's clipboard is not used.
#include "app/paint_window.h"

namespace pimbly {

void PaintWindow::OnCopy() {
  Guarded([this] {
    selection.Copy(floatingSelection.Image);
    SetPasteEnabled(true);
  });
}

void PaintWindow::OnDelete() {
  Guarded([this] {
    // The frame goes with the selection.
    ToggleSelectionFrame();
    floatingSelection.Visible = false;
    Surface& canvasPixels = canvas.Image;
    canvasPixels.DrawMode = kCopyPen;
    canvasPixels.DrawStyle = style.lineStyle;
    // A selection still in place leaves white where it was taken from; a dragged one cut its
    // hole when it was lifted, and a pasted or transformed one has none.
    if (selection.inPlace)
      FloatingSelection::FillHole(canvasPixels, SelectionPlace(), canvas.BackColor);
    platform_.SetFocus(canvas);
    SetSelectionCommandsEnabled(false);
    RecordUndoStep();
    if (zoomView.Visible) {
      RedrawZoom();
      zoomSelection.Visible = false;
    }
  });
}

void PaintWindow::OnCut() {
  OnDelete();
  OnCopy();
}

void PaintWindow::OnPaste() {
  Guarded([this] {
    OnCanvasDoubleClick();
    if (floatingSelection.Visible && !selection.inPlace) CommitSelection();
    const Surface& copied = selection.Clipboard();
    SetSelectionPicture(copied);
    canvas.Image.DrawStyle = kDot;
    selection.inPlace = false;
    canvas.Image.DrawMode = kXorPen;
    canvas.Image.DrawWidth = 1;
    floatingSelection.Left = 0;
    floatingSelection.Top = 0;
    floatingSelection.Visible = true;
    ToggleSelectionFrame();
    // The toolbox shows the Select tool as chosen, with its hint and pointer, since only it
    // can move what was pasted.
    if (CurrentTool() != ToolId::Select) {
      SelectTool(ToolIndex(ToolId::Select));
      platform_.SetFocus(*toolButtons[ToolIndex(ToolId::Select)]);
    }
    ShowToolHint();
    SetSelectionCommandsEnabled(true);
    if (zoomView.Visible) {
      ShowSelectionProxy();
      zoomSelection.Image.PaintPicture(copied, 0, 0, zoomSelection.Image.Width(),
                                       zoomSelection.Image.Height(), 0, 0, copied.Width(),
                                       copied.Height());
      RedrawZoom();
    }
  });
}

void PaintWindow::OnCrop() {
  Guarded([this] {
    floatingSelection.Visible = false;
    canvas.AssignPicture(floatingSelection.Image);
    OnCanvasResized();
    RecordUndoStep();
    OnResize();
    PlaceResizeHandles();
    SetSelectionCommandsEnabled(false);
  });
}

}  // namespace pimbly
