#include "document/tile_digests.h"

#include <algorithm>

namespace pimbly {

namespace {

// Mixes a row of pixels into the digest: a multiply-rotate hash, quick enough to run over a
// whole picture between two strokes, not meant to resist anyone. Two lanes halve the chain of
// multiplications each pixel waits on.
uint64_t MixRow(uint64_t digest, const uint32_t* row, int32_t count) {
  constexpr uint64_t kOdd = 0x9E3779B97F4A7C15ull;
  uint64_t a = digest, b = digest ^ kOdd;
  int32_t x = 0;
  for (; x + 1 < count; x += 2) {
    a = (a ^ row[x]) * kOdd;
    b = (b ^ row[x + 1]) * kOdd;
    a = a << 29 | a >> 35;
    b = b << 31 | b >> 33;
  }
  if (x < count) a = (a ^ row[x]) * kOdd;
  return (a ^ (b * 0xC2B2AE3D27D4EB4Full)) + static_cast<uint64_t>(count);
}

}  // namespace

TileDigests TileDigests::Of(const Surface& picture) {
  TileDigests d;
  d.width_ = picture.Width();
  d.height_ = picture.Height();
  if (picture.IsEmpty()) return d;
  const int32_t cols = (d.width_ + kTile - 1) / kTile, rows = (d.height_ + kTile - 1) / kTile;
  d.digests_.assign(static_cast<size_t>(cols) * rows, 0);
  // A blank picture has no pixels yet; its rows are all of one colour.
  Color blankColour = kWhite;
  const bool blank = picture.IsBlank(&blankColour);
  const std::vector<uint32_t> flat(blank ? kTile : 0, static_cast<uint32_t>(blankColour));
  const uint32_t* bits = blank ? nullptr : picture.Bits();
  for (int32_t y = 0; y < d.height_; ++y) {
    uint64_t* band = &d.digests_[static_cast<size_t>(y / kTile) * cols];
    for (int32_t tx = 0; tx < cols; ++tx) {
      const int32_t x0 = tx * kTile, width = std::min(kTile, d.width_ - x0);
      const uint32_t* row = blank ? flat.data() : bits + static_cast<size_t>(y) * d.width_ + x0;
      band[tx] = MixRow(band[tx], row, width);
    }
  }
  return d;
}

std::vector<RectL> TileDigests::ChangedAreas(const TileDigests& now) const {
  if (now.width_ != width_ || now.height_ != height_ || now.digests_.size() != digests_.size())
    return {{0, 0, now.width_, now.height_}};
  std::vector<RectL> areas;
  const int32_t cols = (width_ + kTile - 1) / kTile;
  for (size_t i = 0; i < digests_.size();) {
    if (digests_[i] == now.digests_[i]) {
      ++i;
      continue;
    }
    const auto band = static_cast<int32_t>(i / cols), first = static_cast<int32_t>(i % cols);
    int32_t last = first;
    while (last + 1 < cols && digests_[i + 1] != now.digests_[i + 1]) {
      ++last;
      ++i;
    }
    ++i;
    areas.push_back({first * kTile, band * kTile, std::min(width_, (last + 1) * kTile),
                     std::min(height_, (band + 1) * kTile)});
  }
  return areas;
}

}  // namespace pimbly
