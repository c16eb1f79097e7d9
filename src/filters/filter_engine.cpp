#include "filters/filter_engine.h"

#include <algorithm>

namespace pimbly {

namespace {

// Columns are worked in groups, row after row inside a group, so that the pixel buffer is read
// along its rows; the progress after each column of a group follows the group. A group is
// about 512K pixels: rows long enough for the memory to stream, and still less work than a
// screen refresh.
int32_t ColumnGroup(int32_t y1, int32_t Y2) {
  const int64_t rows = std::max<int64_t>(1, static_cast<int64_t>(Y2) - y1 + 1);
  return static_cast<int32_t>(std::clamp<int64_t>(524288 / rows, 8, 8192));
}

int16_t Percentage(int32_t column, int32_t X2) {
  if (X2 == 0) return 0;
  return static_cast<int16_t>(static_cast<int64_t>(column) * 100 / X2);
}

}  // namespace

void ReadColours(const Surface& picture, ColorArray& colors, const FilterRect& rect, bool whole,
                 FilterProgress* progress) {
  colors.Dimension(rect, whole);
  const int32_t group = ColumnGroup(rect.y1, rect.Y2);
  for (int32_t xa = rect.x1; xa <= rect.X2;) {
    const int32_t xb = std::min(rect.X2, xa + (group - 1));
    colors.ReadColumns(picture, xa, xb);
    for (int32_t x = xa; x <= xb && progress; ++x) progress->ReadingColours(Percentage(x, rect.X2));
    if (xb == rect.X2) break;
    xa = xb + 1;
  }
  colors.filled = true;
}

void RunFilterPass(const FilterPass& pass, Surface& picture, const FilterRect& rect,
                   const FilterInputs& inputs, FilterProgress& progress) {
  const bool small =
      static_cast<int64_t>(rect.X2 - rect.x1) * (rect.Y2 - rect.y1) < kSmallFilterArea;
  ColorArray colors;
  if (pass.colors != ColorsNeeded::None)
    ReadColours(picture, colors, rect, pass.colors == ColorsNeeded::Whole,
                small ? nullptr : &progress);
  const PassInput in{picture,      rect, small, &colors, inputs.replaced, inputs.replaceWith,
                     inputs.random};
  const int32_t first = rect.x1 + pass.firstOffset, last = rect.X2 - pass.lastOffset;
  const int32_t group = ColumnGroup(rect.y1, rect.Y2);
  for (int32_t xa = first; xa <= last;) {
    const int32_t xb = std::min(last, xa + (group - 1));
    pass.run(in, xa, xb);
    for (int32_t x = xa; x <= xb && !small; ++x)
      progress.Filtering(Percentage(x + pass.progressOffset, rect.X2));
    if (xb == last) break;
    xa = xb + 1;
  }
}

}  // namespace pimbly
