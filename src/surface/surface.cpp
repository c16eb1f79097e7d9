#include "surface/surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pimbly {

void RectL::Unite(const RectL& r) {
  if (r.Empty()) return;
  if (Empty()) {
    *this = r;
    return;
  }
  left = std::min(left, r.left);
  top = std::min(top, r.top);
  right = std::max(right, r.right);
  bottom = std::max(bottom, r.bottom);
}

namespace {

int64_t Area(const RectL& r) {
  return r.Empty() ? 0 : int64_t{r.right - r.left} * (r.bottom - r.top);
}

RectL United(RectL a, const RectL& b) {
  a.Unite(b);
  return a;
}

bool Holds(const RectL& outer, const RectL& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

}  // namespace

void DirtyRects::Add(const RectL& r) {
  if (r.Empty()) return;
  bounds_.Unite(r);
  for (int32_t i = 0; i < count_; ++i)
    if (Holds(rects_[i], r)) return;
  if (count_ < kCapacity) {
    rects_[count_++] = r;
    return;
  }
  // Full: of the rectangles held and the new one, the pair whose union adds the least area
  // not in either becomes one. Index kCapacity stands for the new rectangle.
  auto at = [&](int32_t i) -> const RectL& { return i == kCapacity ? r : rects_[i]; };
  int32_t bestI = 0, bestJ = 1;
  int64_t bestWaste = INT64_MAX;
  for (int32_t i = 0; i < kCapacity; ++i) {
    for (int32_t j = i + 1; j <= kCapacity; ++j) {
      const int64_t waste = Area(United(at(i), at(j))) - Area(at(i)) - Area(at(j));
      if (waste < bestWaste) {
        bestWaste = waste;
        bestI = i;
        bestJ = j;
      }
    }
  }
  const RectL merged = United(at(bestI), at(bestJ));
  if (bestJ == kCapacity) {
    rects_[bestI] = merged;
  } else {
    rects_[bestI] = merged;
    rects_[bestJ] = r;
  }
}

Surface::Surface(int32_t width, int32_t height, Color back) : BackColor(back) {
  Resize(width, height);
}

void Surface::MarkDirty(const RectL& r) {
  ++changes_;
  RectL c{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width_),
          std::min(r.bottom, height_)};
  if (c.Empty()) return;
  dirty_.Add(c);
  copyDirty_.Unite(c);
}

void Surface::Resize(int32_t width, int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  std::vector<uint32_t> next(static_cast<size_t>(width) * height, static_cast<uint32_t>(BackColor));
  const int32_t keepW = std::min(width, width_), keepH = std::min(height, height_);
  for (int32_t y = 0; y < keepH; ++y)
    std::memcpy(&next[static_cast<size_t>(y) * width], &pixels_[static_cast<size_t>(y) * width_],
                sizeof(uint32_t) * keepW);
  pixels_.swap(next);
  width_ = width;
  height_ = height;
  MarkResized();
}

void Surface::SetPicture(const Surface& picture) {
  if (&picture == this) return;
  width_ = picture.width_;
  height_ = picture.height_;
  // A copy into the old buffer keeps its capacity: after a huge picture, a small one would go
  // on holding hundreds of megabytes. A buffer more than twice the size needed is let go.
  if (pixels_.capacity() / 2 > picture.pixels_.size()) {
    std::vector<uint32_t> fitted(picture.pixels_);
    pixels_.swap(fitted);
  } else {
    pixels_ = picture.pixels_;
  }
  MarkResized();
}

void Surface::Cls() {
  std::fill(pixels_.begin(), pixels_.end(), static_cast<uint32_t>(BackColor));
  MarkAllDirty();
}

Color Surface::Point(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kInvalidColor;
  return static_cast<Color>(pixels_[static_cast<size_t>(y) * width_ + x] & 0xFFFFFF);
}

void Surface::SetPixel(int32_t x, int32_t y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = static_cast<uint32_t>(color) & 0xFFFFFF;
  MarkDirty({x, y, x + 1, y + 1});
}

}  // namespace pimbly
