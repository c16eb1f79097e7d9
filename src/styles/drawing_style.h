#pragma once
// The drawing style every line and shape tool reads: the foreground and fill colours, the
// line and fill styles and the draw width. The colour panel, the style pop-ups and the width
// slider only show it.
#include <cstdint>

#include "styles/shape_fill.h"
#include "surface/surface.h"

namespace pimbly {

constexpr int32_t kMinDrawWidth = 1, kMaxDrawWidth = 10;

struct DrawingStyle {
  Color foreground = kBlack;
  Color fill = kWhite;
  int16_t lineStyle = kSolid;
  int16_t fillStyle = 0;
  // How closed shapes are painted; follows from the two styles (styles/shape_fill.h).
  int32_t shapeFill = 1;
  int32_t width = 3;

  void SetLineStyle(int16_t style) {
    lineStyle = style;
    shapeFill = ShapeFillFor(lineStyle, fillStyle);
  }
  void SetFillStyle(int16_t style) {
    fillStyle = style;
    shapeFill = ShapeFillFor(lineStyle, fillStyle);
  }
};

}  // namespace pimbly
