#pragma once
// Internal to the surface. Every primitive first describes the pixels it covers as runs per
// row, then paints them in one pass. Building the whole coverage before touching a pixel is
// what lets a rubber band be erased by drawing it again with the XOR pen: overlapping dabs of
// a wide pen, a closing edge that meets the first one, or an outline over its own fill all
// collapse into one write per pixel.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "surface/surface.h"

namespace pimbly::raster {

// Half-open run [x0, x1) on row y.
struct Span {
  int32_t y, x0, x1;
};

class SpanList {
 public:
  void Reset(int32_t width, int32_t height);
  // Inclusive pixel range on one row. Coordinates may lie anywhere: what falls outside the
  // surface is dropped here, so geometry code never has to clip.
  void AddRun(int64_t y, int64_t first, int64_t last);
  void AddPixel(int64_t x, int64_t y) { AddRun(y, x, x); }
  // Sorts by row, then column, and merges runs that overlap or touch.
  void Normalize();
  void Clear() { spans_.clear(); }

  const std::vector<Span>& Spans() const { return spans_; }
  bool Empty() const { return spans_.empty(); }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // Appends every run of `other` (same surface) without normalising.
  void Append(const SpanList& other);

 private:
  void SortByRow();

  int32_t width_ = 0, height_ = 0;
  std::vector<Span> spans_;
};

// Line pattern of the 1-pixel pen, indexed by a pixel's step count along the path. The
// lengths follow the classic cosmetic pens, so dashes read the same at every zoom.
class Dash {
 public:
  // nullptr for the solid and the invisible style.
  static const Dash* ForStyle(int32_t style);
  bool On(int64_t step) const {
    int64_t i = step % period_;
    if (i < 0) i += period_;
    return on_[static_cast<size_t>(i)];
  }

  Dash(std::initializer_list<int> runs);

 private:
  std::array<bool, 32> on_{};
  int64_t period_ = 1;
};

// What one primitive covers. A pixel may be listed several times inside one list and in
// both pen and gaps; painting resolves it to one write.
struct Coverage {
  SpanList pen;       // takes the pen colour
  SpanList gaps;      // under the outline but in a gap of its pattern: left as it is
  SpanList fill;      // takes the fill wherever it is not under the outline
  SpanList blockers;  // scratch: pen and gaps together, to cut them out of the fill
  void Reset(int32_t width, int32_t height);
};

// One coverage per thread, kept between calls so that drawing allocates nothing once warm.
Coverage& ScratchCoverage(const Surface& target);

struct Ink {
  Color pen = kBlack;
  Color fill = kBlack;
  int32_t fillStyle = kFillTransparent;
  bool xorMode = false;
};

// Exclusive-or writes a rubber band collects instead of painting them (surface/xor_preview.h):
// every pixel of [x0, x1) on row y whose column bit (x & 7) is set in `mask` takes `color`.
struct XorRun {
  int32_t y, x0, x1;
  uint32_t color;
  uint32_t mask;
};
struct XorRecording {
  std::vector<XorRun> runs;
};

// Writes the coverage into the target, each pixel at most once, and marks what changed. While
// the target records, exclusive-or writes go to its recording instead.
void Paint(Surface& target, Coverage& coverage, const Ink& ink);

// Which pixels of row y a fill style paints: bit (x & 7) set means pixel x is painted.
// Patterns are anchored at the surface origin, so neighbouring fills line up.
uint8_t FillMask(int32_t fillStyle, int64_t y);
inline bool FillPaints(int32_t fillStyle) {
  return fillStyle == kFillSolid ||
         (fillStyle >= kFillHorizontal && fillStyle <= kFillDiagonalCross);
}

}  // namespace pimbly::raster
