// Flood fill of a connected area of one colour.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "surface/surface.h"
#include "surface/surface_raster.h"

namespace pimbly {

namespace {

// One bit per pixel: 6 MB for the largest canvas, where a byte each would take 48.
class PixelSet {
 public:
  void Reset(size_t count) { words_.assign((count + 63) / 64, 0); }
  bool Has(size_t i) const { return (words_[i >> 6] >> (i & 63)) & 1u; }
  void AddRange(size_t from, size_t to) {  // [from, to), not empty
    const size_t first = from >> 6, last = (to - 1) >> 6;
    const uint64_t head = ~uint64_t{0} << (from & 63);
    const uint64_t tail = ~uint64_t{0} >> (63 - ((to - 1) & 63));
    if (first == last) {
      words_[first] |= head & tail;
      return;
    }
    words_[first] |= head;
    for (size_t w = first + 1; w < last; ++w) words_[w] = ~uint64_t{0};
    words_[last] |= tail;
  }

 private:
  std::vector<uint64_t> words_;
};

struct Seed {
  int32_t x, y;
};

}  // namespace

// The area is found first and painted afterwards, so a hatch leaves the rest of the area in
// its old colour (and a second fill reaches the same area) and a fill colour equal to the
// area's own is harmless. Spreads to the four side neighbours only: a one-pixel diagonal
// line holds the paint. Always paints as the copy pen: a flood replaces a colour, and an
// inverted flood would be meaningless where the fill leaves gaps.
void Surface::ExtFloodFill(int32_t x, int32_t y, Color areaColor) {
  if (!raster::FillPaints(FillStyle) || areaColor < 0) return;
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const auto area = static_cast<uint32_t>(areaColor) & 0xFFFFFFu;
  const uint32_t* px = Bits();
  const auto w = static_cast<size_t>(width_);
  auto matches = [&](size_t i) { return (px[i] & 0xFFFFFFu) == area; };
  if (!matches(static_cast<size_t>(y) * w + x)) return;

  thread_local PixelSet seen;
  thread_local std::vector<Seed> pending;
  seen.Reset(w * static_cast<size_t>(height_));
  pending.clear();
  raster::Coverage& coverage = raster::ScratchCoverage(*this);

  // Scanline fill with an explicit stack: each seed grows into the whole run of its row, and
  // the rows above and below get one seed per run of the colour touching it.
  pending.push_back({x, y});
  while (!pending.empty()) {
    const Seed s = pending.back();
    pending.pop_back();
    const size_t rowStart = static_cast<size_t>(s.y) * w;
    if (seen.Has(rowStart + s.x) || !matches(rowStart + s.x)) continue;
    int32_t left = s.x, right = s.x;
    while (left > 0 && matches(rowStart + left - 1)) --left;
    while (right + 1 < width_ && matches(rowStart + right + 1)) ++right;
    seen.AddRange(rowStart + left, rowStart + right + 1);
    coverage.fill.AddRun(s.y, left, right);
    for (const int32_t ny : {s.y - 1, s.y + 1}) {
      if (ny < 0 || ny >= height_) continue;
      const size_t nrow = static_cast<size_t>(ny) * w;
      // A run is taken whole, so one look at the set per run of the colour is enough.
      for (int32_t nx = left; nx <= right;) {
        if (!matches(nrow + nx)) {
          ++nx;
          continue;
        }
        if (!seen.Has(nrow + nx)) pending.push_back({nx, ny});
        while (nx <= right && matches(nrow + nx)) ++nx;
      }
    }
  }
  raster::Paint(*this, coverage, {FillColor, FillColor, FillStyle, false});
}

}  // namespace pimbly
