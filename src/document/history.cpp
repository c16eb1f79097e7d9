// Undo and redo: a ring of eleven snapshots of the canvas. Every completed change pushes one.
#include <unordered_set>

#include "app/frm_paint.h"

namespace pimbly {

namespace {
int16_t Next(int16_t s) { return s >= 10 ? 0 : s + 1; }
int16_t Previous(int16_t s) { return s <= 0 ? 10 : s - 1; }
}  // namespace

void frmPaint::StoreCanvasInSlot(int32_t slot, const Snapshot* previous) {
  BufferSlot& s = *picBuffer[slot];
  s.Picture = Snapshot::Capture(picPaint.Image, previous);
  s.CanvasWidth = picPaint.Width;
  s.CanvasHeight = picPaint.Height;
  s.HasPicture = true;
  intShownSlot = static_cast<int16_t>(slot);
  lngShownChanges = picPaint.Image.ChangeCount();
}

void frmPaint::ShowBufferSlot() {
  const BufferSlot& slot = *picBuffer[intBufferIndex];
  const bool canvasIsShownSlot = intShownSlot >= 0 &&
                                 intShownSlot < static_cast<int16_t>(picBuffer.size()) &&
                                 lngShownChanges == picPaint.Image.ChangeCount();
  slot.Picture.RestoreTo(picPaint.Image,
                         canvasIsShownSlot ? &picBuffer[intShownSlot]->Picture : nullptr);
  intShownSlot = intBufferIndex;
  lngShownChanges = picPaint.Image.ChangeCount();
  // The slot keeps the size as two numbers, so any canvas height comes back exactly.
  picPaint.Width = slot.CanvasWidth;
  picPaint.Height = slot.CanvasHeight;
}

void frmPaint::SetImageBuffer() {
  Guarded([&] {
    intBufferIndex = Next(intBufferIndex);
    while (static_cast<int32_t>(picBuffer.size()) <= intBufferIndex) {
      auto slot = std::make_unique<BufferSlot>();
      slot->Name = "picBuffer";
      slot->Index = static_cast<int32_t>(picBuffer.size());
      slot->Visible = false;
      slot->AutoSize = true;
      picBuffer.push_back(std::move(slot));
    }
    // The new snapshot shares its unchanged tiles with the picture it follows.
    StoreCanvasInSlot(intBufferIndex, &picBuffer[Previous(intBufferIndex)]->Picture);
    intBufferLast = intBufferIndex;
    if (intBufferIndex == intBufferFirst) intBufferFirst = Next(intBufferFirst);
    blnModified = true;
    SetUndoEnabled(true);
    SetRedoEnabled(false);
  });
}

void frmPaint::ResetImageBuffer() {
  Guarded([&] {
    intBufferIndex = intBufferFirst = intBufferLast = 0;
    picBuffer.resize(1);
    StoreCanvasInSlot(0, nullptr);
    SetUndoEnabled(false);
    SetRedoEnabled(false);
  });
}

void frmPaint::mnuUndo_Click() {
  Guarded([&] {
    if (picSelect.Visible) {
      CommitSelection();
      platform_.SetFocus(picPaint);
    } else {
      picPaint_DblClick();
    }
    intBufferIndex = Previous(intBufferIndex);
    ShowBufferSlot();
    if (intBufferIndex == intBufferFirst) SetUndoEnabled(false);
    SetRedoEnabled(true);
    AdjustPaintResizeBox();
    Form_Resize();
    RedrawZoom();
  });
}

void frmPaint::mnuRedo_Click() {
  Guarded([&] {
    if (picSelect.Visible) {
      picSelect.Visible = false;
      SetSelectionCommandsEnabled(false);
    }
    intBufferIndex = Next(intBufferIndex);
    ShowBufferSlot();
    SetUndoEnabled(true);
    if (intBufferIndex == intBufferLast) SetRedoEnabled(false);
    picPaint_DblClick();
    AdjustPaintResizeBox();
    Form_Resize();
    RedrawZoom();
  });
}

size_t frmPaint::HistoryPixelCount() const {
  std::unordered_set<const Snapshot::Tile*> seen;
  size_t pixels = 0;
  for (const auto& slot : picBuffer)
    for (const auto& tile : slot->Picture.Tiles())
      if (seen.insert(tile.get()).second) pixels += tile->size();
  return pixels;
}

}  // namespace pimbly
