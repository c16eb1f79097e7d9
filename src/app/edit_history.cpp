// Undo and Redo on the window: the history keeps the steps; here the canvas, its handles,
// the magnified view and the commands' states follow it.
#include "app/paint_window.h"

namespace pimbly {

void PaintWindow::ShowCurrentStep() {
  const OuterSize size = document.history.RestoreCurrent(canvas.Image);
  canvas.Width = size.width;
  canvas.Height = size.height;
}

// Older steps of a large picture go to the disk past a budget that follows the picture's size.
void PaintWindow::BudgetHistory() {
  const size_t pixels = static_cast<size_t>(canvas.Image.Width()) * canvas.Image.Height();
  document.history.SpillPast(History::BudgetFor(pixels),
                             [this] { return platform_.CacheFolder(); });
}

void PaintWindow::RecordUndoStep() {
  Guarded([&] {
    BudgetHistory();
    document.history.Record(canvas.Image, {canvas.Width, canvas.Height});
    document.modified = true;
    SetUndoEnabled(true);
    SetRedoEnabled(false);
  });
}

void PaintWindow::ResetHistory() {
  Guarded([&] {
    BudgetHistory();
    document.history.Reset(canvas.Image, {canvas.Width, canvas.Height});
    SetUndoEnabled(false);
    SetRedoEnabled(false);
  });
}

void PaintWindow::OnUndo() {
  Guarded([&] {
    if (floatingSelection.Visible) {
      CommitSelection();
      platform_.SetFocus(canvas);
    } else {
      OnCanvasDoubleClick();
    }
    document.history.StepBack();
    ShowCurrentStep();
    if (!document.history.CanUndo()) SetUndoEnabled(false);
    SetRedoEnabled(true);
    PlaceResizeHandles();
    OnResize();
    RedrawZoom();
  });
}

void PaintWindow::OnRedo() {
  Guarded([&] {
    if (floatingSelection.Visible) {
      floatingSelection.Visible = false;
      SetSelectionCommandsEnabled(false);
    }
    document.history.StepForward();
    ShowCurrentStep();
    SetUndoEnabled(true);
    if (!document.history.CanRedo()) SetRedoEnabled(false);
    OnCanvasDoubleClick();
    PlaceResizeHandles();
    OnResize();
    RedrawZoom();
  });
}

}  // namespace pimbly
