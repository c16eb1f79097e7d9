#include "document/history.h"

#include <unordered_set>

namespace pimbly {

namespace {
int32_t Next(int32_t s) { return s >= History::kSlots - 1 ? 0 : s + 1; }
int32_t Previous(int32_t s) { return s <= 0 ? History::kSlots - 1 : s - 1; }
}  // namespace

History::History() : slots_(1) {}

void History::Store(int32_t slot, const Surface& picture, OuterSize size,
                    const Snapshot* previous) {
  Slot& s = slots_[slot];
  s.picture = Snapshot::Capture(picture, previous);
  s.size = size;
  shown_ = slot;
  shownChanges_ = picture.ChangeCount();
}

void History::Record(const Surface& picture, OuterSize size) {
  current_ = Next(current_);
  while (static_cast<int32_t>(slots_.size()) <= current_) slots_.emplace_back();
  // The new snapshot shares its unchanged tiles with the picture it follows.
  Store(current_, picture, size, &slots_[Previous(current_)].picture);
  last_ = current_;
  if (current_ == first_) first_ = Next(first_);
}

void History::Reset(const Surface& picture, OuterSize size) {
  current_ = first_ = last_ = 0;
  slots_.resize(1);
  Store(0, picture, size, nullptr);
}

bool History::StepBack() {
  if (!CanUndo()) return false;
  current_ = Previous(current_);
  return true;
}

bool History::StepForward() {
  if (!CanRedo()) return false;
  current_ = Next(current_);
  return true;
}

OuterSize History::RestoreCurrent(Surface& picture) {
  const Slot& slot = slots_[current_];
  const bool pictureIsShownSlot = shown_ >= 0 && shown_ < static_cast<int32_t>(slots_.size()) &&
                                  shownChanges_ == picture.ChangeCount();
  slot.picture.RestoreTo(picture, pictureIsShownSlot ? &slots_[shown_].picture : nullptr);
  shown_ = current_;
  shownChanges_ = picture.ChangeCount();
  return slot.size;
}

size_t History::PixelCount() const {
  std::unordered_set<const Snapshot::Tile*> seen;
  size_t pixels = 0;
  for (const Slot& slot : slots_)
    for (const auto& tile : slot.picture.Tiles())
      if (seen.insert(tile.get()).second) pixels += tile->size();
  return pixels;
}

}  // namespace pimbly
