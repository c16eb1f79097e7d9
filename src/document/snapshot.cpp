/*
 * Cuts a picture into a row-major grid of tiles and later writes such a grid back into a surface.
 * For each tile, Capture tries the previous snapshot's tile first, then a flat tile made earlier
 * in the same pass, and allocates a new one last. RestoreTo builds on that sharing: an equal
 * pointer means equal pixels, so the tile can be skipped. Both read through Pixels, which throws
 * when a spilled tile cannot be read back.
 */
#include "document/snapshot.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace pimbly {

Tile::~Tile() {
  // The file is set only after a successful spill, so a tile that stayed in memory has nothing to
  // give back.
  if (file_) file_->Release(offset_, count_ * sizeof(uint32_t));
}

// The result is good only until `scratch` is used for another tile or this tile is spilled.
const uint32_t* Tile::Pixels(std::vector<uint32_t>& scratch) const {
  if (!pixels_.empty()) return pixels_.data();
  scratch.resize(count_);
  if (!file_->Read(offset_, scratch.data(), count_ * sizeof(uint32_t)))
    throw std::runtime_error("The undo steps could not be read back from the disk.");
  return scratch.data();
}

void Tile::Spill(const std::shared_ptr<SpillFile>& file) const {
  if (pixels_.empty() || !file) return;
  const int64_t at = file->Write(pixels_.data(), count_ * sizeof(uint32_t));
  // The memory copy is dropped only after the whole write succeeded, so the pixels always exist in
  // one place.
  if (at < 0) return;
  file_ = file;
  offset_ = at;
  // Swapping with an empty vector frees the memory, where clear() would keep the capacity. The
  // empty vector also marks the tile as spilled.
  std::vector<uint32_t>().swap(pixels_);
}

Snapshot Snapshot::Capture(const Surface& picture, const Snapshot* previous) {
  Snapshot s;
  s.width_ = picture.Width();
  s.height_ = picture.Height();
  if (s.width_ <= 0 || s.height_ <= 0) return s;
  // Tiles are matched by index, which works only when both grids have the same size.
  const bool comparable = previous && previous->width_ == s.width_ &&
                          previous->height_ == s.height_ && !previous->tiles_.empty();
  // Rounded up, so a part tile gets its own column: a width of 130 gives (130 + 63) / 64 = 3
  // columns, the last 2 pixels wide.
  const int32_t cols = (s.width_ + kTile - 1) / kTile;
  const int32_t rows = (s.height_ + kTile - 1) / kTile;
  s.tiles_.reserve(static_cast<size_t>(cols) * rows);
  // A blank picture is one flat colour, known without making its pixels.
  Color blankColor = kWhite;
  const bool blank = picture.IsBlank(&blankColor);
  const uint32_t* bits = blank ? nullptr : picture.Bits();
  // Tiles of one flat colour share one copy for each size the edges leave (full, cut short at
  // the right, at the bottom, or both).
  std::shared_ptr<const Tile> flatTiles[2][2];
  std::vector<uint32_t> scratch;
  for (int32_t ty = 0; ty < rows; ++ty) {
    const int32_t y0 = ty * kTile, th = std::min(kTile, s.height_ - y0);
    for (int32_t tx = 0; tx < cols; ++tx) {
      const int32_t x0 = tx * kTile, tw = std::min(kTile, s.width_ - x0);
      const size_t rowBytes = sizeof(uint32_t) * tw;
      if (comparable && !blank) {
        // Each pass adds exactly one tile, so the count so far is the index of the tile at hand.
        const auto& old = previous->tiles_[s.tiles_.size()];
        const uint32_t* oldPixels = old->Pixels(scratch);
        bool same = true;
        for (int32_t y = 0; y < th && same; ++y)
          same = std::memcmp(oldPixels + static_cast<size_t>(y) * tw,
                             bits + static_cast<size_t>(y0 + y) * s.width_ + x0, rowBytes) == 0;
        if (same) {
          s.tiles_.push_back(old);
          continue;
        }
      }
      const uint32_t first =
          blank ? static_cast<uint32_t>(blankColor) : bits[static_cast<size_t>(y0) * s.width_ + x0];
      bool flat = true;
      for (int32_t y = 0; y < th && flat && !blank; ++y) {
        const uint32_t* row = bits + static_cast<size_t>(y0 + y) * s.width_ + x0;
        flat = std::all_of(row, row + tw, [first](uint32_t p) { return p == first; });
      }
      // Only flat tiles are kept here, so comparing the first pixel compares them whole. Another
      // flat colour of the same tile size replaces the entry.
      std::shared_ptr<const Tile>& shared = flatTiles[tw < kTile][th < kTile];
      if (flat && shared && shared->front() == first) {
        s.tiles_.push_back(shared);
        continue;
      }
      // The tile starts filled with its first pixel, so a flat one needs no copying.
      auto tile = std::make_shared<Tile>(static_cast<size_t>(tw) * th, first);
      if (!flat)
        for (int32_t y = 0; y < th; ++y)
          std::memcpy(tile->Writable() + static_cast<size_t>(y) * tw,
                      bits + static_cast<size_t>(y0 + y) * s.width_ + x0, rowBytes);
      if (flat) shared = tile;
      s.tiles_.push_back(std::move(tile));
    }
  }
  return s;
}

void Snapshot::RestoreTo(Surface& target, const Snapshot* shown) const {
  // `shown` must match the target's present pixels, or the tiles skipped below would keep a wrong
  // image.
  const bool incremental = shown && shown->width_ == width_ && shown->height_ == height_ &&
                           shown->tiles_.size() == tiles_.size() && target.Width() == width_ &&
                           target.Height() == height_;
  if (target.Width() != width_ || target.Height() != height_) {
    // Resizing first keeps the target's pen state; every pixel is overwritten below.
    target.Resize(width_, height_);
  }
  const int32_t cols = (width_ + kTile - 1) / kTile;
  uint32_t* bits = target.Bits();
  RectL changed;
  std::vector<uint32_t> scratch;
  for (size_t i = 0; i < tiles_.size(); ++i) {
    // Different pointers may still hold equal pixels; copying those costs time but changes
    // nothing.
    if (incremental && shown->tiles_[i] == tiles_[i]) continue;
    const int32_t x0 = static_cast<int32_t>(i % cols) * kTile;
    const int32_t y0 = static_cast<int32_t>(i / cols) * kTile;
    const int32_t tw = std::min(kTile, width_ - x0), th = std::min(kTile, height_ - y0);
    const uint32_t* pixels = tiles_[i]->Pixels(scratch);
    for (int32_t y = 0; y < th; ++y)
      std::memcpy(bits + static_cast<size_t>(y0 + y) * width_ + x0,
                  pixels + static_cast<size_t>(y) * tw, sizeof(uint32_t) * tw);
    changed.Unite({x0, y0, x0 + tw, y0 + th});
  }
  if (incremental) {
    target.MarkDirty(changed);
  } else {
    target.MarkAllDirty();
  }
}

}  // namespace pimbly
