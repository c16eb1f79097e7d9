#pragma once
// Undo and redo: a ring of eleven snapshots of the canvas, so ten steps can be undone. Every
// completed change records one; the oldest is dropped when the ring is full.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/snapshot.h"
#include "surface/surface.h"

namespace pimbly {

// The canvas's outer size in twips. It is kept as two numbers beside the picture, so any
// size comes back exactly, whatever the picture's size in pixels rounds to.
struct OuterSize {
  int32_t width = 0, height = 0;
};

class History {
 public:
  static constexpr int32_t kSlots = 11;

  History();

  // A completed change: the next slot takes the picture, sharing the tiles it has in common
  // with the step before. Anything that could be redone is gone.
  void Record(const Surface& picture, OuterSize size);
  // The history holds `picture` alone: nothing to undo or redo.
  void Reset(const Surface& picture, OuterSize size);
  // Moves to the step before or after; false (and no move) when there is none.
  bool StepBack();
  bool StepForward();
  bool CanUndo() const { return current_ != first_; }
  bool CanRedo() const { return current_ != last_; }
  // `picture` takes the image and size of the current step; the outer size it had comes back.
  // `picture` must be the surface the history records.
  OuterSize RestoreCurrent(Surface& picture);

  // Past `budgetBytes` in memory, the tiles of the steps furthest from the current one go to a
  // file in the folder `folder` names (asked for at the first such step); the current step
  // always stays in memory, so the next change and the next undo compare against it there.
  void SpillPast(size_t budgetBytes, std::function<std::string()> folder);
  // The budget for a picture of `pixels`: a fixed floor, or the current step with room for a
  // few strokes of the steps before it.
  static size_t BudgetFor(size_t pixels);

  // Pixels the history really holds, each shared tile once; and those of them in memory.
  size_t PixelCount() const;
  size_t PixelsInMemory() const;
  // Where the ring stands: the slots in use, the current step, the oldest and the newest.
  size_t SlotCount() const { return slots_.size(); }
  int32_t Current() const { return current_; }
  int32_t First() const { return first_; }
  int32_t Last() const { return last_; }

 private:
  struct Slot {
    Snapshot picture;
    OuterSize size;
  };
  void Store(int32_t slot, const Surface& picture, OuterSize size, const Snapshot* previous);
  void KeepWithinBudget();

  std::vector<Slot> slots_;  // grows to kSlots, one slot at a time
  int32_t current_ = 0, first_ = 0, last_ = 0;
  // The slot whose picture the recorded surface holds, valid while the surface's change count
  // is still the one noted: a step back or forth then copies only the tiles that differ.
  int32_t shown_ = -1;
  uint64_t shownChanges_ = 0;
  size_t budgetBytes_ = 0;  // 0: everything stays in memory
  std::function<std::string()> spillFolder_;
  std::shared_ptr<SpillFile> spill_;
};

}  // namespace pimbly
