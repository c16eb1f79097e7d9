// Cut, Copy, Paste, Delete and Crop on the floating selection. The clipboard is the program's
// own picture `clipboard`; the desktop's clipboard is not used.
#include "app/paint_window.h"

namespace pimbly {

void PaintWindow::OnCopy() {
  Guarded([this] {
    clipboard.AssignPicture(floatingSelection.Image);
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
    if (selectionInPlace) {
      const int32_t style = canvasPixels.DrawStyle;
      canvasPixels.DrawStyle = kInvisible;
      canvasPixels.FilledBox(floatingSelection.Left, floatingSelection.Top,
                             floatingSelection.Left + floatingSelection.Width,
                             floatingSelection.Top + floatingSelection.Height, canvas.BackColor);
      canvasPixels.DrawStyle = style;
    }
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
    if (floatingSelection.Visible && !selectionInPlace) CommitSelection();
    SetSelectionPicture(clipboard.Image);
    canvas.Image.DrawStyle = kDot;
    selectionInPlace = false;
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
      zoomSelection.Image.PaintPicture(clipboard.Image, 0, 0, zoomSelection.Image.Width(),
                                       zoomSelection.Image.Height(), 0, 0, clipboard.Image.Width(),
                                       clipboard.Image.Height());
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
