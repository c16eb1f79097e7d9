#pragma once
// The toolbox's buttons by name. The values are the buttons' indexes in `toolButtons`, which is
// also what `toolIndex` holds.
#include <cstdint>

namespace pimbly {

enum class ToolId : int32_t {
  Select = 0,
  ColorPicker = 1,
  Pencil = 2,
  Airbrush = 3,
  Line = 4,
  Rectangle = 5,
  Ellipse = 6,
  Text = 7,
  Brush = 8,
  Magnifier = 9,
  Fill = 10,
  Eraser = 11,
  Stamp = 12,
  Arrow = 13,
  RoundedRectangle = 14,
  Polygon = 15,
  Curve = 16,
  Unused = 17,  // a hidden button in the toolbox's grid; it is no tool
  Background = 18,
};

constexpr int32_t kToolCount = 19;

constexpr int32_t ToolIndex(ToolId id) { return static_cast<int32_t>(id); }

}  // namespace pimbly
