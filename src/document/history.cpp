// Undo and redo: a ring of eleven snapshots of the canvas. Every completed change pushes one.
#include <unordered_set>

#include "app/paint_window.h"

namespace pimbly {

namespace {
int16_t Next(int16_t s) { return s >= 10 ? 0 : s + 1; }
int16_t Previous(int16_t s) { return s <= 0 ? 10 : s - 1; }
}  // namespace

void PaintWindow::StoreCanvasInSlot(int32_t slot, const Snapshot* previous) {
  UndoSlot& s = *undoSlots[slot];
  s.Picture = Snapshot::Capture(canvas.Image, previous);
  s.CanvasWidth = canvas.Width;
  s.CanvasHeight = canvas.Height;
  s.HasPicture = true;
  shownSlot = static_cast<int16_t>(slot);
  shownSlotChanges = canvas.Image.ChangeCount();
}

void PaintWindow::ShowCurrentSlot() {
  const UndoSlot& slot = *undoSlots[currentSlot];
  const bool canvasIsShownSlot = shownSlot >= 0 &&
                                 shownSlot < static_cast<int16_t>(undoSlots.size()) &&
                                 shownSlotChanges == canvas.Image.ChangeCount();
  slot.Picture.RestoreTo(canvas.Image,
                         canvasIsShownSlot ? &undoSlots[shownSlot]->Picture : nullptr);
  shownSlot = currentSlot;
  shownSlotChanges = canvas.Image.ChangeCount();
  // The slot keeps the size as two numbers, so any canvas height comes back exactly.
  canvas.Width = slot.CanvasWidth;
  canvas.Height = slot.CanvasHeight;
}

void PaintWindow::RecordUndoStep() {
  Guarded([&] {
    currentSlot = Next(currentSlot);
    while (static_cast<int32_t>(undoSlots.size()) <= currentSlot) {
      auto slot = std::make_unique<UndoSlot>();
      slot->Name = "undoSlots";
      slot->Index = static_cast<int32_t>(undoSlots.size());
      slot->Visible = false;
      slot->AutoSize = true;
      undoSlots.push_back(std::move(slot));
    }
    // The new snapshot shares its unchanged tiles with the picture it follows.
    StoreCanvasInSlot(currentSlot, &undoSlots[Previous(currentSlot)]->Picture);
    lastSlot = currentSlot;
    if (currentSlot == firstSlot) firstSlot = Next(firstSlot);
    modified = true;
    SetUndoEnabled(true);
    SetRedoEnabled(false);
  });
}

void PaintWindow::ResetHistory() {
  Guarded([&] {
    currentSlot = firstSlot = lastSlot = 0;
    undoSlots.resize(1);
    StoreCanvasInSlot(0, nullptr);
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
    currentSlot = Previous(currentSlot);
    ShowCurrentSlot();
    if (currentSlot == firstSlot) SetUndoEnabled(false);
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
    currentSlot = Next(currentSlot);
    ShowCurrentSlot();
    SetUndoEnabled(true);
    if (currentSlot == lastSlot) SetRedoEnabled(false);
    OnCanvasDoubleClick();
    PlaceResizeHandles();
    OnResize();
    RedrawZoom();
  });
}

size_t PaintWindow::HistoryPixelCount() const {
  std::unordered_set<const Snapshot::Tile*> seen;
  size_t pixels = 0;
  for (const auto& slot : undoSlots)
    for (const auto& tile : slot->Picture.Tiles())
      if (seen.insert(tile.get()).second) pixels += tile->size();
  return pixels;
}

}  // namespace pimbly
