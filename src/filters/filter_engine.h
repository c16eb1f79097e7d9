#pragma once
// Running one filter over a rectangle of a picture, free of the window: the colour snapshot
// the pass needs, then the pass column group by column group, with the progress reported
// after every column so the frame can show it.
#include <cstdint>

#include "filters/filter_passes.h"
#include "platform/random.h"
#include "surface/surface.h"

namespace pimbly {

class FilterProgress {
 public:
  virtual ~FilterProgress() = default;
  virtual void ReadingColours(int16_t percent) = 0;  // after each column of the snapshot
  virtual void Filtering(int16_t percent) = 0;       // after each column of the pass
};

// What a pass reads besides the picture.
struct FilterInputs {
  Color replaced = 0, replaceWith = 0;  // Replace Colors
  Random* random = nullptr;             // Diffuse
};

// Areas under this many pixels are filtered without progress, and Brightness and Darkness
// step by 2 there instead of 32.
constexpr int64_t kSmallFilterArea = 256;

// Reads the colours of `rect` into `colors`; a failure (no memory for the snapshot) throws
// and leaves `colors` unfilled.
void ReadColours(const Surface& picture, ColorArray& colors, const FilterRect& rect, bool whole,
                 FilterProgress* progress);

// Runs `pass` over `rect` of `picture` with the picture's pen as it stands.
void RunFilterPass(const FilterPass& pass, Surface& picture, const FilterRect& rect,
                   const FilterInputs& inputs, FilterProgress& progress);

}  // namespace pimbly
