#pragma once
// Pixel work of the effects, free of the window: resampling and rotation over surfaces.
#include <array>
#include <cstdint>

#include "surface/surface.h"

namespace pimbly {

// The Effect menu's choices: Resize by these percentages, Rotate by multiples of the step.
constexpr std::array<int32_t, 7> kResizePercents = {25, 50, 75, 125, 150, 175, 200};
constexpr int32_t kRotateStepDegrees = 45, kRotateSteps = 7;

// Fills the whole of `dst` (already sized) with `src` scaled to it. Each axis that shrinks
// averages the source pixels a target pixel covers, so thin lines fade instead of vanishing;
// each axis that grows repeats pixels (nearest neighbour), so a child's drawing stays crisp.
void ResamplePicture(const Surface& src, Surface& dst);

// A quarter turn into `dst`, which must already have the swapped size, moving every pixel
// exactly: clockwise, target (x, y) takes source (y, H - 1 - x); anti-clockwise, target (x, y)
// takes source (W - 1 - y, x), W x H being the source size.
void QuarterTurn(const Surface& src, Surface& dst, bool clockwise);

// In place, with the same result as clearing the picture and painting a mirrored copy over it:
// pixel (x, y) goes to (W - 1 - x, y), or to (x, H - 1 - y).
void FlipHorizontal(Surface& s);
void FlipVertical(Surface& s);
// In place: every pixel becomes its colour exclusive-or the background colour, as a copy
// painted with the exclusive-or operation over the cleared picture would.
void InvertOverBackground(Surface& s);

// The turn by `radians` of the square of half-side `reach` around the target's shifted centre:
// each offset (i, g) and its three quarter turns take the source pixels found by turning the
// offset with a whole-pixel radius. `afterColumn` runs after each value of i (progress).
template <class AfterColumn>
void RotateSquare(const Surface& src, Surface& dst, float radians, int32_t reach, int32_t cx,
                  int32_t cy, AfterColumn afterColumn);

}  // namespace pimbly

#include "effects/transform_impl.h"
