#include "styles/shape_fill.h"

namespace pimbly {

// Without a fill there is only an outline, and without an outline the whole shape takes the
// fill colour so that it still shows.
int32_t ShapeFillFor(int32_t borderStyle, int32_t fillStyle) {
  if (fillStyle == kFillTransparent) return 0;
  if (borderStyle == kInvisible) return 2;
  return 1;
}

void ApplyShapeFill(Surface& pen, int32_t shapeFill, int32_t fillStyle, Color fore, Color fill) {
  switch (shapeFill) {
    case 0:
      pen.FillStyle = kFillTransparent;
      pen.ForeColor = fore;
      break;
    case 1:
      pen.FillStyle = fillStyle;
      pen.ForeColor = fore;
      pen.FillColor = fill;
      break;
    case 2:
      pen.FillStyle = fillStyle;
      pen.ForeColor = pen.FillColor = fill;
      break;
    default: break;
  }
}

}  // namespace pimbly
