#pragma once
// An immutable copy of a picture kept as tiles shared with the snapshot it was taken after:
// a stroke that changes a few tiles costs only those tiles, so ten undo steps of a large
// picture stay far below ten copies of it.
#include <cstdint>
#include <memory>
#include <vector>

#include "surface/surface.h"

namespace pimbly {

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
  using Tile = std::vector<uint32_t>;
  const std::vector<std::shared_ptr<const Tile>>& Tiles() const { return tiles_; }

 private:
  int32_t width_ = 0, height_ = 0;
  std::vector<std::shared_ptr<const Tile>> tiles_;  // row-major over the tile grid
};

}  // namespace pimbly
