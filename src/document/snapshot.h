#pragma once
// An immutable copy of a picture kept as tiles shared with the snapshot it was taken after:
// a stroke that changes a few tiles costs only those tiles, so ten undo steps of a large
// picture stay far below ten copies of it.
#include <cstdint>
#include <memory>
#include <vector>

#include "document/spill_file.h"
#include "surface/surface.h"

namespace pimbly {

// One tile's pixels, immutable once made and shared by every snapshot it is the same in. It
// lives in memory until the history, over its budget, writes it to its spill file.
class Tile {
 public:
  Tile(size_t count, uint32_t fill) : count_(count), first_(fill), pixels_(count, fill) {}
  ~Tile();
  Tile(const Tile&) = delete;
  Tile& operator=(const Tile&) = delete;

  size_t size() const { return count_; }
  uint32_t front() const { return first_; }
  // Only while the tile is being made.
  uint32_t* Writable() { return pixels_.data(); }
  // The pixels: the tile's own while it is in memory, else read back into `scratch`.
  const uint32_t* Pixels(std::vector<uint32_t>& scratch) const;
  bool InMemory() const { return !pixels_.empty(); }
  // Moves the pixels to `file`; they stay in memory when it cannot take them.
  void Spill(const std::shared_ptr<SpillFile>& file) const;

 private:
  size_t count_;
  uint32_t first_;
  // What is shared is the tile, not where its pixels are kept: spilling changes only that.
  mutable std::vector<uint32_t> pixels_;
  mutable std::shared_ptr<SpillFile> file_;
  mutable int64_t offset_ = -1;
};

class Snapshot {
 public:
  static constexpr int32_t kTile = 64;

  // Copies `picture`, sharing every tile that is identical in `previous` (same size only).
  static Snapshot Capture(const Surface& picture, const Snapshot* previous);
  // Replaces `target`'s image and size with this snapshot (pen state is kept). When `shown`
  // is the snapshot the target holds right now, only the tiles that differ are copied.
  void RestoreTo(Surface& target, const Snapshot* shown = nullptr) const;

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Empty() const { return tiles_.empty(); }
  // Tiles are shared between snapshots; these let the history report what it really holds.
  using Tile = pimbly::Tile;
  const std::vector<std::shared_ptr<const Tile>>& Tiles() const { return tiles_; }

 private:
  int32_t width_ = 0, height_ = 0;
  std::vector<std::shared_ptr<const Tile>> tiles_;  // row-major over the tile grid
};

}  // namespace pimbly
