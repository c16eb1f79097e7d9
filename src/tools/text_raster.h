#pragma once
// Text in a font, measured and printed onto a surface. The one place of the core that needs
// a font rasteriser; callers see neither Qt nor its types.
#include <cstdint>
#include <string>

#include "controls/controls.h"
#include "surface/surface.h"

namespace pimbly {

struct TextExtent {
  int32_t Width = 0, Height = 0;  // pixels: the advance of the text and the font's line height
};

// The size a label takes that sizes itself to `text` (UTF-8) in `font`.
TextExtent MeasureText(const FontInfo& font, const std::string& text);

// Prints `text` with its top-left corner at (x, y) in `colour`, without a background box.
// Edges are smoothed in grey levels only (never coloured fringes); what falls outside the
// surface is left out. Returns the area changed.
RectL PrintText(Surface& target, int32_t x, int32_t y, const FontInfo& font, Color colour,
                const std::string& text);

}  // namespace pimbly
