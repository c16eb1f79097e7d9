/*
 * Resamples, turns, mirrors and inverts whole surfaces, working directly on rows of pixels packed
 * without padding. Resampling and quarter turns read one surface and fill another, which the
 * caller must have sized beforehand; the flips and the inversion work in place. Spans gives
 * ResamplePicture the source range for each target column and row, so the two axes are scaled
 * independently. Once the pixels are written, the whole surface is marked dirty.
 */
#include "effects/transform.h"

#include <algorithm>
#include <vector>

namespace pimbly {

namespace {

// The source span [first, last) a target index covers along one axis.
struct Span {
  int32_t first, last;
};

// Growing from 2 to 5 picks source pixels 0, 0, 1, 1, 1. Shrinking from 5 to 2 gives [0, 2) and
// [2, 5), which meet without gap or overlap, so each source pixel counts once. The products are
// 64-bit because index times size can pass 32 bits.
std::vector<Span> Spans(int32_t source, int32_t target) {
  std::vector<Span> spans(static_cast<size_t>(target));
  for (int32_t j = 0; j < target; ++j) {
    if (target > source) {
      // Growing: the source pixel under the target pixel's centre.
      const auto s =
          static_cast<int32_t>((2 * static_cast<int64_t>(j) + 1) * source / (2 * target));
      spans[static_cast<size_t>(j)] = {s, s + 1};
    } else {
      const auto a = static_cast<int32_t>(static_cast<int64_t>(j) * source / target);
      const auto b = static_cast<int32_t>(static_cast<int64_t>(j + 1) * source / target);
      // A span holds at least one pixel, which keeps the divisor in ResamplePicture above zero.
      spans[static_cast<size_t>(j)] = {a, std::max(b, a + 1)};
    }
  }
  return spans;
}

}  // namespace

// Averages the source pixels under each target pixel on an axis that shrinks and repeats pixels on
// one that grows; equal sizes give a plain copy.
void ResamplePicture(const Surface& src, Surface& dst) {
  if (src.IsEmpty() || dst.IsEmpty()) return;
  const std::vector<Span> cols = Spans(src.Width(), dst.Width());
  const std::vector<Span> rows = Spans(src.Height(), dst.Height());
  const int32_t sw = src.Width(), dw = dst.Width();
  const uint32_t* in = src.Bits();
  uint32_t* out = dst.Bits();
  // Channel sums of one target row, accumulated over the source rows it covers.
  std::vector<uint64_t> sums(static_cast<size_t>(dw) * 3);
  for (int32_t y = 0; y < dst.Height(); ++y) {
    const Span rs = rows[static_cast<size_t>(y)];
    std::fill(sums.begin(), sums.end(), 0);
    for (int32_t sy = rs.first; sy < rs.last; ++sy) {
      const uint32_t* line = in + static_cast<size_t>(sy) * sw;
      for (int32_t x = 0; x < dw; ++x) {
        const Span cs = cols[static_cast<size_t>(x)];
        uint64_t r = 0, g = 0, b = 0;
        for (int32_t sx = cs.first; sx < cs.last; ++sx) {
          const uint32_t c = line[sx];
          r += c & 0xFF;
          g += c >> 8 & 0xFF;
          b += c >> 16 & 0xFF;
        }
        uint64_t* s = &sums[static_cast<size_t>(x) * 3];
        s[0] += r;
        s[1] += g;
        s[2] += b;
      }
    }
    uint32_t* line = out + static_cast<size_t>(y) * dw;
    for (int32_t x = 0; x < dw; ++x) {
      const Span cs = cols[static_cast<size_t>(x)];
      // The number of source pixels summed. Spans of 2 by 3 give n = 6, so a sum of 1000 becomes
      // (1000 + 3) / 6 = 167.
      const uint64_t n = static_cast<uint64_t>(cs.last - cs.first) * (rs.last - rs.first);
      const uint64_t* s = &sums[static_cast<size_t>(x) * 3];
      // Rounded to the nearest: a flat area keeps its exact colour.
      line[x] = static_cast<uint32_t>((s[0] + n / 2) / n | (s[1] + n / 2) / n << 8 |
                                      (s[2] + n / 2) / n << 16);
    }
  }
  dst.MarkAllDirty();
}

// Does nothing unless `dst` already has the swapped size. Clockwise, the source's bottom left
// pixel lands at the top left; anti-clockwise, its top right pixel does.
void QuarterTurn(const Surface& src, Surface& dst, bool clockwise) {
  const int32_t w = src.Width(), h = src.Height();
  if (src.IsEmpty() || dst.Width() != h || dst.Height() != w) return;
  const uint32_t* in = src.Bits();
  uint32_t* out = dst.Bits();
  // In tiles, so that the source's columns are read while they are still in the cache.
  constexpr int32_t kTile = 32;
  for (int32_t ty = 0; ty < w; ty += kTile) {
    for (int32_t tx = 0; tx < h; tx += kTile) {
      const int32_t yEnd = std::min(w, ty + kTile), xEnd = std::min(h, tx + kTile);
      for (int32_t y = ty; y < yEnd; ++y) {
        // The stride is h because the target is as wide as the source is high.
        uint32_t* line = out + static_cast<size_t>(y) * h;
        const int32_t sx = clockwise ? y : w - 1 - y;
        for (int32_t x = tx; x < xEnd; ++x) {
          const int32_t sy = clockwise ? h - 1 - x : x;
          line[x] = in[static_cast<size_t>(sy) * w + sx];
        }
      }
    }
  }
  dst.MarkAllDirty();
}

void FlipHorizontal(Surface& s) {
  const int32_t w = s.Width();
  for (int32_t y = 0; y < s.Height(); ++y) {
    uint32_t* line = s.Bits() + static_cast<size_t>(y) * w;
    std::reverse(line, line + w);
  }
  s.MarkAllDirty();
}

void FlipVertical(Surface& s) {
  const int32_t w = s.Width(), h = s.Height();
  // Stops at half the height, since going on would swap the rows back. With 5 rows, 0 and 4 then 1
  // and 3 change places, and row 2 stays.
  for (int32_t y = 0; y < h / 2; ++y)
    std::swap_ranges(s.Bits() + static_cast<size_t>(y) * w,
                     s.Bits() + static_cast<size_t>(y + 1) * w,
                     s.Bits() + static_cast<size_t>(h - 1 - y) * w);
  s.MarkAllDirty();
}

// XOR with the background turns background pixels to 0 and black ones to the background colour, so
// a second call restores the colours. On white, 0x0000FF becomes 0xFFFF00. The top byte is masked
// off both values and ends up zero.
void InvertOverBackground(Surface& s) {
  const uint32_t back = static_cast<uint32_t>(s.BackColor) & 0xFFFFFFu;
  uint32_t* p = s.Bits();
  const size_t n = static_cast<size_t>(s.Width()) * s.Height();
  for (size_t i = 0; i < n; ++i) p[i] = (p[i] & 0xFFFFFFu) ^ back;
  s.MarkAllDirty();
}

}  // namespace pimbly
