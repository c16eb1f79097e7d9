#pragma once
// The pixel work of the Filter menu, free of the window: the colour snapshot and one pass per
// filter, straight over a surface's pixel buffer. A pass runs a range of columns at a time so
// that the frame can show progress between them; no pass's result depends on how its columns
// are grouped, since every pixel is read once (live, or from the snapshot) and written once.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/random.h"
#include "surface/surface.h"

namespace pimbly {

// The channels of a colour, with truncating division and a remainder signed like the colour:
// a normal colour gives its three bytes, the colour read outside a picture (-1) gives red -1,
// green 0 and blue 0, and these values go into the sums of the passes that look past the edge.
void SplitColor(int32_t colour, int32_t& red, int32_t& green, int32_t& blue);

// A working rectangle, both ends included. For a whole picture X2 and Y2 are its width and
// height: one column and one row beyond the picture.
struct FilterRect {
  int32_t x1 = 0, y1 = 0, X2 = -1, Y2 = -1;
};

// The colours of a rectangle, taken before a pass that looks at neighbours, -1 outside the
// picture. Held as whole 32-bit colours or as three 16-bit channels, the smallest forms that
// keep every value a pass reads (a 4-channel array of 32-bit numbers would be four canvases).
struct ColorArray {
  FilterRect r;
  int32_t stride = 0;  // X2 - x1 + 1
  bool wholeColor = false;
  // Left uninitialised when made: every element is written once, by ReadColumns.
  std::unique_ptr<int32_t[]> whole;
  std::unique_ptr<int16_t[]> red, green, blue;
  bool filled = false;  // every column was read: a pass may rely on the array

  // Sized for `rect`; nothing is read yet.
  void Dimension(const FilterRect& rect, bool wholeColour);
  // Reads columns xa..xb (inside the rectangle) of `s` on every row of the rectangle; outside
  // the picture -1 (red -1, green 0, blue 0).
  void ReadColumns(const Surface& s, int32_t xa, int32_t xb);
  size_t At(int32_t x, int32_t y) const {
    return static_cast<size_t>(y - r.y1) * static_cast<size_t>(stride) +
           static_cast<size_t>(x - r.x1);
  }
};

// What a pass works with. `colors` is set for the passes that read a snapshot.
struct PassInput {
  Surface& target;
  FilterRect r;
  bool small = false;  // under 256 pixels: Brightness and Darkness step by 2, not 32
  const ColorArray* colors = nullptr;
  Color replaced = 0, replaceWith = 0;
  Random* rng = nullptr;
};

enum class ColorsNeeded { None, Channels, Whole };

// One pass: the columns it walks (x1 + firstOffset to X2 - lastOffset), the column its
// progress names (x + progressOffset), the snapshot it reads, and the work on columns xa..xb.
struct FilterPass {
  void (*run)(const PassInput&, int32_t xa, int32_t xb) = nullptr;
  int32_t firstOffset = 0, lastOffset = 0, progressOffset = 0;
  ColorsNeeded colors = ColorsNeeded::None;
};

void BlackAndWhitePass(const PassInput& in, int32_t xa, int32_t xb);
void BlurPass(const PassInput& in, int32_t xa, int32_t xb);
void BrightnessPass(const PassInput& in, int32_t xa, int32_t xb);
void CreasePass(const PassInput& in, int32_t xa, int32_t xb);
void DarknessPass(const PassInput& in, int32_t xa, int32_t xb);
void DiffusePass(const PassInput& in, int32_t xa, int32_t xb);
void EmbossPass(const PassInput& in, int32_t xa, int32_t xb);
void GrayBlackAndWhitePass(const PassInput& in, int32_t xa, int32_t xb);
void GrayscalePass(const PassInput& in, int32_t xa, int32_t xb);
void ReplaceColorsPass(const PassInput& in, int32_t xa, int32_t xb);
void SharpenPass(const PassInput& in, int32_t xa, int32_t xb);
void SnowPass(const PassInput& in, int32_t xa, int32_t xb);
void WavePass(const PassInput& in, int32_t xa, int32_t xb);

// Round to nearest, halves to even, without a library call: exact for |v| < 2^51, which
// every value a pass rounds is. The passes round once per pixel, where a call would cost more
// than the rest of the arithmetic.
inline int64_t RoundEvenQuick(double v) {
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52: adding it leaves no fraction
  return static_cast<int64_t>((v + kShift) - kShift);
}

}  // namespace pimbly
