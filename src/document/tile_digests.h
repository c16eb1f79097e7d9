#pragma once
// A digest of each tile of a picture, so that a copy of it kept elsewhere (the recovery copy on
// disk) can be brought up to date by the tiles that changed rather than written whole.
#include <cstdint>
#include <vector>

#include "surface/surface.h"

namespace pimbly {

class TileDigests {
 public:
  static constexpr int32_t kTile = 64;

  static TileDigests Of(const Surface& picture);

  bool Empty() const { return digests_.empty(); }
  size_t Count() const { return digests_.size(); }
  // The areas where `now` differs from this: the changed tiles of each band of tiles, runs of
  // neighbours joined. Everything when the sizes differ.
  std::vector<RectL> ChangedAreas(const TileDigests& now) const;

 private:
  int32_t width_ = 0, height_ = 0;
  std::vector<uint64_t> digests_;  // row-major over the tile grid
};

}  // namespace pimbly
