#pragma once
// How closed shapes are painted: `shapeFill` 0 outline only, 1 outline and fill, 2 the whole
// shape in the fill colour (for shapes without an outline, so that they still show).
#include <cstdint>

#include "surface/surface.h"

namespace pimbly {

// The shape-fill code that follows from the line and fill styles.
int32_t ShapeFillFor(int32_t borderStyle, int32_t fillStyle);

// Sets the pen's outline colour, fill colour and fill style for `shapeFill`. A preview passes
// the colours already combined with the background for its exclusive-or pen.
void ApplyShapeFill(Surface& pen, int32_t shapeFill, int32_t fillStyle, Color fore, Color fill);

}  // namespace pimbly
