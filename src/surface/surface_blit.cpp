// Stretch copies from one surface to another, nearest neighbour.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "surface/surface.h"

namespace pimbly {

namespace {

// One axis of a stretch: the destination pixels [first, first + source.size()) that land on
// both surfaces, and for each the source index it takes.
struct AxisMap {
  int32_t first = 0;
  std::vector<int32_t> source;
};

// Destination pixel j (counted from the low edge) samples the source at the centre of its own
// share: index (2j + 1) * slen / (2 dlen), so a 1:1 copy maps j to j and a 2x enlargement
// doubles every pixel.
bool MapAxis(int64_t dpos, int64_t dsize, int64_t spos, int64_t ssize, int32_t dlimit,
             int32_t slimit, AxisMap& map) {
  map.source.clear();
  if (dsize == 0 || ssize == 0) return false;
  const bool mirror = (dsize < 0) != (ssize < 0);
  const int64_t dlen = std::llabs(dsize), slen = std::llabs(ssize);
  const int64_t dstart = dsize < 0 ? dpos + dsize : dpos;
  const int64_t sstart = ssize < 0 ? spos + ssize : spos;
  int64_t lo = std::max<int64_t>(dstart, 0), hi = std::min<int64_t>(dstart + dlen, dlimit);
  auto sample = [&](int64_t d) {
    int64_t j = d - dstart;
    if (mirror) j = dlen - 1 - j;
    return sstart + static_cast<int64_t>((static_cast<__int128>(2 * j + 1) * slen) / (2 * dlen));
  };
  auto inSource = [&](int64_t d) {
    const int64_t s = sample(d);
    return s >= 0 && s < slimit;
  };
  // The samples are monotonic, so those inside the source form one unbroken stretch.
  while (lo < hi && !inSource(lo)) ++lo;
  while (hi > lo && !inSource(hi - 1)) --hi;
  if (lo >= hi) return false;
  map.first = static_cast<int32_t>(lo);
  map.source.resize(static_cast<size_t>(hi - lo));
  for (int64_t d = lo; d < hi; ++d)
    map.source[static_cast<size_t>(d - lo)] = static_cast<int32_t>(sample(d));
  return true;
}

// Both axes for a copy; false when nothing lands.
bool MapBoth(const Surface& dst, const Surface& src, int64_t dx, int64_t dy, int64_t dw, int64_t dh,
             int64_t sx, int64_t sy, int64_t sw, int64_t sh, AxisMap& cols, AxisMap& rows) {
  if (dst.IsEmpty() || src.IsEmpty()) return false;
  return MapAxis(dx, dw, sx, sw, dst.Width(), src.Width(), cols) &&
         MapAxis(dy, dh, sy, sh, dst.Height(), src.Height(), rows);
}

RectL Covered(const AxisMap& cols, const AxisMap& rows) {
  return {cols.first, rows.first, cols.first + static_cast<int32_t>(cols.source.size()),
          rows.first + static_cast<int32_t>(rows.source.size())};
}

template <typename Op>
void Blit(Surface& dst, const Surface& src, const AxisMap& cols, const AxisMap& rows, Op op) {
  const size_t count = cols.source.size();
  const int32_t* map = cols.source.data();
  // A straight 1:1 run reads the source contiguously, which the compiler turns into vector
  // code; the general case goes through the column map.
  const bool straight = map[count - 1] - map[0] == static_cast<int32_t>(count) - 1;
  for (size_t r = 0; r < rows.source.size(); ++r) {
    uint32_t* out = dst.Bits() + static_cast<size_t>(rows.first + r) * dst.Width() + cols.first;
    const uint32_t* in = src.Bits() + static_cast<size_t>(rows.source[r]) * src.Width();
    if (straight) {
      in += map[0];
      for (size_t c = 0; c < count; ++c) out[c] = op(out[c], in[c] & 0xFFFFFFu);
    } else {
      for (size_t c = 0; c < count; ++c) out[c] = op(out[c], in[map[c]] & 0xFFFFFFu);
    }
  }
}

}  // namespace

// Unknown raster operations draw nothing rather than guess.
void Surface::PaintPicture(const Surface& src, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                           int32_t sx, int32_t sy, int32_t sw, int32_t sh, uint32_t rop) {
  if (rop != kSrcCopy && rop != kSrcAnd && rop != kSrcPaint && rop != kSrcInvert) return;
  if (&src == this) {
    // Source and destination may overlap: read from a still copy.
    const Surface still(*this);
    PaintPicture(still, dx, dy, dw, dh, sx, sy, sw, sh, rop);
    return;
  }
  thread_local AxisMap cols, rows;
  if (!MapBoth(*this, src, dx, dy, dw, dh, sx, sy, sw, sh, cols, rows)) return;
  switch (rop) {
    case kSrcAnd: Blit(*this, src, cols, rows, [](uint32_t d, uint32_t s) { return d & s; }); break;
    case kSrcPaint:
      Blit(*this, src, cols, rows, [](uint32_t d, uint32_t s) { return d | s; });
      break;
    case kSrcInvert:
      Blit(*this, src, cols, rows, [](uint32_t d, uint32_t s) { return d ^ s; });
      break;
    default: Blit(*this, src, cols, rows, [](uint32_t, uint32_t s) { return s; }); break;
  }
  MarkDirty(Covered(cols, rows));
}

// Negative sizes draw nothing: a transparent copy never mirrors.
void Surface::TransparentBlt(int32_t dx, int32_t dy, int32_t dw, int32_t dh, const Surface& src,
                             int32_t sx, int32_t sy, int32_t sw, int32_t sh, Color key) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  if (&src == this) {
    const Surface still(*this);
    TransparentBlt(dx, dy, dw, dh, still, sx, sy, sw, sh, key);
    return;
  }
  thread_local AxisMap cols, rows;
  if (!MapBoth(*this, src, dx, dy, dw, dh, sx, sy, sw, sh, cols, rows)) return;
  const auto k = static_cast<uint32_t>(key) & 0xFFFFFFu;
  Blit(*this, src, cols, rows, [k](uint32_t d, uint32_t s) { return s == k ? d : s; });
  MarkDirty(Covered(cols, rows));
}

}  // namespace pimbly
