#pragma once
// The magnified view's model: its level (0 shows the canvas itself, 1 to 5 show it 1.2 to 2.0
// times as large), the view's size for the canvas's, positions between the two, and the
// view's pixels for any part of it, sampled from the canvas's when they are shown. No
// stretched copy of the whole canvas is kept: at the top level a photo's copy would take four
// times the photo's memory, while the screen only ever shows a window's worth of it.
#include <cstddef>
#include <cstdint>

#include "surface/surface.h"

namespace pimbly {

// A pointer position in single precision.
struct PointF {
  float X = 0, Y = 0;
};

// One axis of the view's stretch: view pixel j shows source pixel (2j + 1) * source / (2 *
// view), the centre of its share, as a whole-picture stretch copy samples.
struct StretchAxis {
  int64_t view, source;
  int32_t Sample(int64_t j) const {
    return static_cast<int32_t>((2 * j + 1) * source / (2 * view));
  }
  // The first view pixel whose sample is `s` or beyond; the view's size when none is. An area
  // changed before the canvas shrank (Undo) may reach past the canvas's edge.
  int32_t FirstShowing(int32_t s) const;
};

// The scroll bars as they were when the magnifier was chosen, for the way back.
struct SavedScrollBars {
  double vValue = 0, vMax = 0, hValue = 0;
  int32_t hMax = 0;
  bool vEnabled = false, hEnabled = false;
};

class ZoomModel {
 public:
  static constexpr int32_t kMaxLevel = 5;

  double step = 0;  // what each level adds to the canvas's size, as a share of it
  SavedScrollBars savedBars;

  int32_t Level() const { return level_; }
  bool ZoomIn();   // one level up; false, and nothing changes, at the top level
  bool ZoomOut();  // one level down; false at level 0

  // Sizes the view for a canvas of `width` x `height` twips at this level; the view then
  // samples `source`, the canvas's pixels, at their present size.
  void Fit(int32_t width, int32_t height, const Surface& source);
  // False once the canvas's pixels have another size than the view was fitted to.
  bool Fits(const Surface& source) const {
    return source.Width() == sourceWidth_ && source.Height() == sourceHeight_;
  }
  int32_t Width() const { return width_; }  // the view's outer size in twips
  int32_t Height() const { return height_; }
  int32_t PixelWidth() const { return pixelWidth_; }  // the view's size in its pixels
  int32_t PixelHeight() const { return pixelHeight_; }

  // Positions between the view and a canvas of `canvasWidth` x `canvasHeight` twips, in
  // single precision; both sides take what they get (no rounding). Before the view has a
  // size, positions are taken as they are.
  PointF ToCanvas(float X, float Y, int32_t canvasWidth, int32_t canvasHeight) const;
  PointF FromCanvas(float X, float Y, int32_t canvasWidth, int32_t canvasHeight) const;

  // The view's pixels that show the canvas's pixels in `changed` (empty when none do).
  RectL ShowingArea(const RectL& changed) const;
  // Writes the view's pixels in `part` (inside the view), sampled from `source`, to `out`,
  // `stride` pixels a row.
  void Render(const Surface& source, const RectL& part, uint32_t* out, ptrdiff_t stride) const;
  // Puts what the view shows at (left, top) of the view onto `target` from its corner, one to
  // one, as far as the view reaches; the rest of `target` stays as it is.
  void RenderOnto(const Surface& source, Surface& target, int32_t left, int32_t top) const;

 private:
  StretchAxis Across(const Surface& source) const { return {pixelWidth_, source.Width()}; }
  StretchAxis Down(const Surface& source) const { return {pixelHeight_, source.Height()}; }

  int32_t level_ = 0;
  int32_t width_ = 0, height_ = 0;
  int32_t pixelWidth_ = 0, pixelHeight_ = 0;
  int32_t sourceWidth_ = 0, sourceHeight_ = 0;
};

}  // namespace pimbly
