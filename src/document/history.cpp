#include "document/history.h"

#include <malloc.h>

#include <algorithm>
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
  KeepWithinBudget();
}

void History::Reset(const Surface& picture, OuterSize size) {
  current_ = first_ = last_ = 0;
  slots_.resize(1);
  Store(0, picture, size, nullptr);
  // A new picture starts a new file: the old one's steps are all gone.
  spill_.reset();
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

void History::SpillPast(size_t budgetBytes, std::function<std::string()> folder) {
  budgetBytes_ = budgetBytes;
  spillFolder_ = std::move(folder);
}

size_t History::BudgetFor(size_t pixels) {
  constexpr size_t kFloor = size_t{64} << 20, kStrokes = size_t{16} << 20;
  return std::max(kFloor, pixels * sizeof(uint32_t) + kStrokes);
}

// Ten changes of every pixel of a large photo would keep ten copies of it; the steps furthest
// from the current one are the least likely to be wanted soon, so they go to the disk first.
void History::KeepWithinBudget() {
  if (budgetBytes_ == 0) return;
  std::unordered_set<const Tile*> seen;
  size_t inMemory = 0;
  for (const Slot& slot : slots_)
    for (const auto& tile : slot.picture.Tiles())
      if (tile->InMemory() && seen.insert(tile.get()).second)
        inMemory += tile->size() * sizeof(uint32_t);
  if (inMemory <= budgetBytes_) return;
  if (!spill_) spill_ = std::make_shared<SpillFile>(spillFolder_);
  std::unordered_set<const Tile*> keep;
  for (const auto& tile : slots_[current_].picture.Tiles()) keep.insert(tile.get());
  // Slots in order of their distance from the current one, furthest first.
  std::vector<int32_t> order;
  for (int32_t s = 0; s < static_cast<int32_t>(slots_.size()); ++s)
    if (s != current_) order.push_back(s);
  auto distance = [this](int32_t s) {
    const int32_t n = static_cast<int32_t>(slots_.size());
    const int32_t back = (current_ - s + n) % n, ahead = (s - current_ + n) % n;
    return std::min(back, ahead);
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](int32_t a, int32_t b) { return distance(a) > distance(b); });
  bool spilled = false;
  for (int32_t s : order) {
    for (const auto& tile : slots_[s].picture.Tiles()) {
      if (inMemory <= budgetBytes_) break;
      if (!tile->InMemory() || keep.count(tile.get())) continue;
      tile->Spill(spill_);
      if (tile->InMemory()) return;  // the disk takes no more: the rest stays in memory
      inMemory -= tile->size() * sizeof(uint32_t);
      spilled = true;
    }
  }
  // The tiles' small blocks go back to the system, not only to the allocator.
  if (spilled) malloc_trim(0);
}

size_t History::PixelsInMemory() const {
  std::unordered_set<const Snapshot::Tile*> seen;
  size_t pixels = 0;
  for (const Slot& slot : slots_)
    for (const auto& tile : slot.picture.Tiles())
      if (tile->InMemory() && seen.insert(tile.get()).second) pixels += tile->size();
  return pixels;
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
