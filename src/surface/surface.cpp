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
  // The rectangle the last change went into is kept at the end. Pixel by pixel changes
  // mostly fall inside it or continue it, along its row or its column.
  if (count_ > 0 && Holds(rects_[count_ - 1], r)) return;
  bounds_.Unite(r);
  if (count_ > 0) {
    // A change next to the last one joins it when that adds little area besides: a brush
    // recoloured pixel by pixel grows one rectangle instead of filling the list.
    constexpr int64_t kSlack = 256;
    RectL& last = rects_[count_ - 1];
    const RectL joined = United(last, r);
    if (Area(joined) <= Area(last) + Area(r) + kSlack) {
      last = joined;
      return;
    }
  }
  for (int32_t i = 0; i < count_; ++i) {
    if (Holds(rects_[i], r)) {
      std::swap(rects_[i], rects_[count_ - 1]);
      return;
    }
  }
  if (count_ < kCapacity) {
    rects_[count_++] = r;
    return;
  }
  // Full: the new rectangle joins the one it enlarges least. Scattered single pixels (a
  // brush recoloured pixel by pixel) then soon fall inside one and stop here cheaply.
  int32_t best = 0;
  int64_t bestGrowth = INT64_MAX;
  for (int32_t i = 0; i < kCapacity; ++i) {
    const int64_t growth = Area(United(rects_[i], r)) - Area(rects_[i]);
    if (growth < bestGrowth) {
      bestGrowth = growth;
      best = i;
    }
  }
  rects_[best].Unite(r);
  std::swap(rects_[best], rects_[kCapacity - 1]);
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

void Surface::MakePixels() const {
  pixels_.assign(static_cast<size_t>(width_) * height_, blankPixel_);
  blank_ = false;
}

void Surface::BecomeBlank(int32_t width, int32_t height, uint32_t pixel) {
  decltype(pixels_)().swap(pixels_);
  blank_ = true;
  blankPixel_ = pixel;
  width_ = width;
  height_ = height;
  MarkResized();
}

void Surface::Resize(int32_t width, int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  const auto back = static_cast<uint32_t>(BackColor);
  // Nothing to keep but the new area's colour: the picture stays blank.
  if (IsEmpty() || (blank_ && blankPixel_ == back)) return BecomeBlank(width, height, back);
  if (blank_) MakePixels();
  decltype(pixels_) next(static_cast<size_t>(width) * height, static_cast<uint32_t>(BackColor));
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
  if (picture.blank_) return BecomeBlank(picture.width_, picture.height_, picture.blankPixel_);
  width_ = picture.width_;
  height_ = picture.height_;
  blank_ = false;
  // A copy into the old buffer keeps its capacity: after a huge picture, a small one would go
  // on holding hundreds of megabytes. A buffer more than twice the size needed is let go.
  if (pixels_.capacity() / 2 > picture.pixels_.size()) {
    decltype(pixels_) fitted(picture.pixels_);
    pixels_.swap(fitted);
  } else {
    pixels_ = picture.pixels_;
  }
  MarkResized();
}

void Surface::TakePicture(Surface&& picture) {
  if (&picture == this) return;
  pixels_.swap(picture.pixels_);
  decltype(pixels_)().swap(picture.pixels_);
  blank_ = picture.blank_;
  blankPixel_ = picture.blankPixel_;
  width_ = picture.width_;
  height_ = picture.height_;
  picture.width_ = picture.height_ = 0;
  picture.blank_ = false;
  picture.MarkResized();
  MarkResized();
}

bool Surface::AdoptPixels(int32_t width, int32_t height, void* mapping) {
  const size_t count = static_cast<size_t>(std::max(width, 0)) * std::max(height, 0);
  if (count == 0) {
    ReleaseOfferedPixelMemory(mapping, 0);
    return false;
  }
  decltype(pixels_) taken;
  taken.resize(count);  // allocated from the offered mapping, its pixels left as they are
  if (taken.data() != mapping) {
    ReleaseOfferedPixelMemory(mapping, count * sizeof(uint32_t));
    return false;
  }
  pixels_.swap(taken);
  blank_ = false;
  width_ = width;
  height_ = height;
  MarkResized();
  return true;
}

void Surface::Cls() {
  if (blank_)
    blankPixel_ = static_cast<uint32_t>(BackColor);
  else
    std::fill(pixels_.begin(), pixels_.end(), static_cast<uint32_t>(BackColor));
  MarkAllDirty();
}

Color Surface::Point(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kInvalidColor;
  if (blank_) return static_cast<Color>(blankPixel_ & 0xFFFFFF);
  return static_cast<Color>(pixels_[static_cast<size_t>(y) * width_ + x] & 0xFFFFFF);
}

void Surface::SetPixel(int32_t x, int32_t y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (blank_) MakePixels();
  pixels_[static_cast<size_t>(y) * width_ + x] = static_cast<uint32_t>(color) & 0xFFFFFF;
  MarkDirty({x, y, x + 1, y + 1});
}

}  // namespace pimbly
