/*
 * Keeps the magnified view's level and size, converts points and changed areas between canvas and
 * view, and draws the view by picking one source pixel for each view pixel. A level change only
 * takes effect in the sizes once Fit runs, and Fit must run again when the source changes size,
 * since ShowingArea relies on the size recorded there. Drawing and change tracking share the same
 * sampling rule.
 */
#include "tools/zoom_model.h"

#include <algorithm>
#include <vector>

#include "controls/controls.h"
#include "surface/numbers.h"

namespace pimbly {

int32_t StretchAxis::FirstShowing(int32_t s) const {
  // Starts one below the estimate because the walk only goes up: for s = 2, view 10 and source 4
  // it begins at 4. `source` must not be zero.
  int64_t j = std::clamp<int64_t>(s * view / source - 1, 0, view);
  while (j < view && Sample(j) < s) ++j;
  return static_cast<int32_t>(std::min(j, view));
}

bool ZoomModel::ZoomIn() {
  if (level_ >= kMaxLevel) return false;
  ++level_;
  return true;
}

bool ZoomModel::ZoomOut() {
  if (level_ <= 0) return false;
  --level_;
  return true;
}

void ZoomModel::Fit(int32_t width, int32_t height, const Surface& source) {
  // Growth is linear, not compounded: with a step of 0.25, level 2 turns 400 into 600.
  const double n = level_;
  width_ = CLng(width * step * n + width);
  height_ = CLng(height * step * n + height);
  // As a picture box of that size would hold them.
  pixelWidth_ = std::max(0, CLng(width_ / static_cast<double>(kTwipsPerPixel)));
  pixelHeight_ = std::max(0, CLng(height_ / static_cast<double>(kTwipsPerPixel)));
  sourceWidth_ = source.Width();
  sourceHeight_ = source.Height();
}

// Scales by proportion: X = 300 in a view 600 wide is 200 on a canvas 400 wide.
PointF ZoomModel::ToCanvas(float X, float Y, int32_t canvasWidth, int32_t canvasHeight) const {
  if (width_ <= 0 || height_ <= 0) return {X, Y};
  return {X / static_cast<float>(width_) * static_cast<float>(canvasWidth),
          Y / static_cast<float>(height_) * static_cast<float>(canvasHeight)};
}

PointF ZoomModel::FromCanvas(float X, float Y, int32_t canvasWidth, int32_t canvasHeight) const {
  if (canvasWidth <= 0 || canvasHeight <= 0) return {X, Y};
  return {X / static_cast<float>(canvasWidth) * static_cast<float>(width_),
          Y / static_cast<float>(canvasHeight) * static_cast<float>(height_)};
}

RectL ZoomModel::ShowingArea(const RectL& changed) const {
  if (changed.Empty() || pixelWidth_ <= 0 || pixelHeight_ <= 0 || sourceWidth_ <= 0 ||
      sourceHeight_ <= 0)
    return {};
  const StretchAxis across{pixelWidth_, sourceWidth_}, down{pixelHeight_, sourceHeight_};
  // Right and bottom are exclusive, so they map to the first view pixel past the change.
  const RectL v{across.FirstShowing(changed.left), down.FirstShowing(changed.top),
                across.FirstShowing(changed.right), down.FirstShowing(changed.bottom)};
  return v.Empty() ? RectL{} : v;
}

void ZoomModel::Render(const Surface& source, const RectL& part, uint32_t* out,
                       ptrdiff_t stride) const {
  const RectL p{std::max(part.left, 0), std::max(part.top, 0), std::min(part.right, pixelWidth_),
                std::min(part.bottom, pixelHeight_)};
  if (p.Empty() || source.IsEmpty()) return;
  const StretchAxis across = Across(source), down = Down(source);
  // The columns once per part, not once per row.
  thread_local std::vector<int32_t> columns;
  columns.resize(static_cast<size_t>(p.right - p.left));
  for (int32_t x = p.left; x < p.right; ++x) columns[x - p.left] = across.Sample(x);
  const uint32_t* in = source.Bits();
  // `out` stands for the part's own corner, so a part starting at (-3, -2) is written from two
  // rows down and three pixels in.
  uint32_t* row = out + (p.top - part.top) * stride + (p.left - part.left);
  for (int32_t y = p.top; y < p.bottom; ++y, row += stride) {
    const uint32_t* from = in + static_cast<size_t>(down.Sample(y)) * source.Width();
    for (size_t i = 0; i < columns.size(); ++i) row[i] = from[columns[i]] & 0xFFFFFFu;
  }
}

void ZoomModel::RenderOnto(const Surface& source, Surface& target, int32_t left,
                           int32_t top) const {
  const RectL part{left, top, left + target.Width(), top + target.Height()};
  // Repeats Render's clipping so that only pixels really written are marked, shifted into the
  // target's coordinates.
  const RectL shown{std::max(part.left, 0), std::max(part.top, 0),
                    std::min(part.right, pixelWidth_), std::min(part.bottom, pixelHeight_)};
  if (shown.Empty() || source.IsEmpty()) return;
  Render(source, part, target.Bits(), target.Width());
  target.MarkDirty({shown.left - left, shown.top - top, shown.right - left, shown.bottom - top});
}

}  // namespace pimbly
