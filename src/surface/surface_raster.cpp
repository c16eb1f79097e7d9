/*
 * Collects the pixels of one primitive as clipped runs and turns them into writes on the surface.
 * A caller takes the thread's coverage from ScratchCoverage, adds runs to its lists and hands it
 * to Paint with an ink. Paint normalises the lists, writes the outline, then writes the fill with
 * the outline cut out of it. Sorted, disjoint runs are what both the single write per pixel and
 * the one-pass cutting rest on.
 */
#include "surface/surface_raster.h"

#include <algorithm>
#include <cstdint>

namespace pimbly::raster {

// A list has size 0 by 0 until this is called, and AddRun then drops whatever it is given.
void SpanList::Reset(int32_t width, int32_t height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  spans_.clear();
}

void SpanList::AddRun(int64_t y, int64_t first, int64_t last) {
  if (y < 0 || y >= height_) return;
  // Clipping is done in 64 bits, so the narrowing below cannot lose anything. At width 10, the
  // inclusive range -3 to 12 becomes 0 to 9 and is stored as [0, 10).
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, int64_t{width_} - 1);
  if (first > last) return;
  spans_.push_back(
      {static_cast<int32_t>(y), static_cast<int32_t>(first), static_cast<int32_t>(last + 1)});
}

void SpanList::Append(const SpanList& other) {
  spans_.insert(spans_.end(), other.spans_.begin(), other.spans_.end());
}

void SpanList::Normalize() {
  auto before = [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; };
  // Most producers already emit row by row, left to right; checking is cheaper than sorting.
  if (!std::is_sorted(spans_.begin(), spans_.end(), before)) {
    // The row sort walks a table as long as the surface is high, however few runs there are, so
    // short lists take the comparison sort.
    if (spans_.size() < 64) {
      std::sort(spans_.begin(), spans_.end(), before);
    } else {
      SortByRow();
    }
  }
  // Merges in place: out never passes i, so no unread run is overwritten. [2, 5) and [5, 8) on one
  // row become [2, 8).
  size_t out = 0;
  for (size_t i = 0; i < spans_.size(); ++i) {
    const Span& s = spans_[i];
    if (out > 0 && spans_[out - 1].y == s.y && s.x0 <= spans_[out - 1].x1) {
      spans_[out - 1].x1 = std::max(spans_[out - 1].x1, s.x1);
    } else {
      spans_[out++] = s;
    }
  }
  spans_.resize(out);
}

void SpanList::SortByRow() {
  // Rows are bounded by the surface, so bucketing by row is linear; a comparison sort of the
  // one-pixel runs of a steep outline cost more than painting a whole polygon.
  thread_local std::vector<uint32_t> starts;
  thread_local std::vector<Span> sorted;
  starts.assign(static_cast<size_t>(height_) + 1, 0);
  // Counting one slot up makes the running sum leave in starts[y] the index of row y's first run.
  // With height 3, two runs on row 0 and one on row 2, the counts 0, 2, 0, 1 become 0, 2, 2, 3.
  // The index stays in range because AddRun lets no row outside the surface in.
  for (const Span& s : spans_) ++starts[static_cast<size_t>(s.y) + 1];
  for (size_t y = 1; y < starts.size(); ++y) starts[y] += starts[y - 1];
  sorted.resize(spans_.size());
  for (const Span& s : spans_) sorted[starts[static_cast<size_t>(s.y)]++] = s;
  spans_.swap(sorted);
  // Within a row the runs are few; order them where needed.
  auto byColumn = [](const Span& a, const Span& b) { return a.x0 < b.x0; };
  for (auto row = spans_.begin(); row != spans_.end();) {
    auto end = std::find_if(row, spans_.end(), [y = row->y](const Span& s) { return s.y != y; });
    if (!std::is_sorted(row, end, byColumn)) std::sort(row, end, byColumn);
    row = end;
  }
}

// Lengths alternate on and off, starting with on. {9, 6, 3, 6} sets steps 0 to 8 and 15 to 17 and
// gives a period of 24. Steps beyond the array's size are cut off.
Dash::Dash(std::initializer_list<int> runs) {
  size_t at = 0;
  bool on = true;
  for (int run : runs) {
    for (int i = 0; i < run && at < on_.size(); ++i) on_[at++] = on;
    on = !on;
  }
  // At least 1, since On divides by the period.
  period_ = std::max<int64_t>(static_cast<int64_t>(at), 1);
}

const Dash* Dash::ForStyle(int32_t style) {
  static const Dash dash{18, 6};
  static const Dash dot{3, 3};
  static const Dash dashDot{9, 6, 3, 6};
  static const Dash dashDotDot{9, 3, 3, 3, 3, 3};
  switch (style) {
    case kDash: return &dash;
    case kDot: return &dot;
    case kDashDot: return &dashDot;
    case kDashDotDot: return &dashDotDot;
    default: return nullptr;
  }
}

void Coverage::Reset(int32_t width, int32_t height) {
  pen.Reset(width, height);
  gaps.Reset(width, height);
  fill.Reset(width, height);
  blockers.Reset(width, height);
}

// The same object comes back on each call within a thread, emptied, so one primitive must be
// painted before the next is begun.
Coverage& ScratchCoverage(const Surface& target) {
  thread_local Coverage coverage;
  coverage.Reset(target.Width(), target.Height());
  return coverage;
}

// On row 3 the downward diagonal sets bit 3 and the upward one bit 5, as 5 + 3 = 8. On row 0 both
// set bit 0, the outer & 7 turning 8 into 0.
uint8_t FillMask(int32_t fillStyle, int64_t y) {
  const auto row = static_cast<unsigned>(y & 7);
  const auto down = static_cast<uint8_t>(1u << row);            // x - y = 0 (mod 8): "\"
  const auto up = static_cast<uint8_t>(1u << ((8 - row) & 7));  // x + y = 0 (mod 8): "/"
  const uint8_t horizontal = row == 0 ? 0xFF : 0x00;
  switch (fillStyle) {
    case kFillSolid: return 0xFF;
    case kFillHorizontal: return horizontal;
    case kFillVertical: return 0x01;
    case kFillDownwardDiagonal: return down;
    case kFillUpwardDiagonal: return up;
    case kFillCross: return horizontal | 0x01;
    case kFillDiagonalCross: return down | up;
    default: return 0x00;
  }
}

namespace {

// Writes pixels [x0, x1) of one row whose column bit is set in `mask`.
void PaintRun(uint32_t* row, int32_t x0, int32_t x1, uint32_t color, uint8_t mask, bool xorMode) {
  if (mask == 0xFF) {
    if (xorMode) {
      for (int32_t x = x0; x < x1; ++x) row[x] ^= color;
    } else {
      std::fill(row + x0, row + x1, color);
    }
    return;
  }
  for (int32_t bit = 0; bit < 8; ++bit) {
    if (!(mask & (1u << bit))) continue;
    // Starts at the first column at or after x0 whose low three bits equal bit: for x0 = 13 and
    // bit 2 the step is 5, giving x = 18.
    for (int32_t x = x0 + ((bit - x0) & 7); x < x1; x += 8) {
      if (xorMode)
        row[x] ^= color;
      else
        row[x] = color;
    }
  }
}

// Smallest half-open box round the runs added. The bounds start inside out, so the first run sets
// them and Rect can tell that nothing was added.
class ChangeBounds {
 public:
  void Add(int32_t y, int32_t x0, int32_t x1) {
    left_ = std::min(left_, x0);
    right_ = std::max(right_, x1);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y + 1);
  }
  RectL Rect() const { return left_ < right_ ? RectL{left_, top_, right_, bottom_} : RectL{}; }

 private:
  int32_t left_ = INT32_MAX, top_ = INT32_MAX, right_ = INT32_MIN, bottom_ = INT32_MIN;
};

}  // namespace

void Paint(Surface& target, Coverage& coverage, const Ink& ink) {
  if (target.IsEmpty()) return;
  uint32_t* bits = target.Bits();
  const int32_t width = target.Width();
  const auto penColor = static_cast<uint32_t>(ink.pen) & 0xFFFFFFu;
  const auto fillColor = static_cast<uint32_t>(ink.fill) & 0xFFFFFFu;
  ChangeBounds changed;
  // Set only for exclusive-or ink. While it is set, the pixels stay untouched and the changed box
  // stays empty.
  XorRecording* recording = ink.xorMode ? target.recording_.to : nullptr;
  auto write = [&](int32_t y, int32_t x0, int32_t x1, uint32_t color, uint8_t mask) {
    if (recording) {
      recording->runs.push_back({y, x0, x1, color, mask});
      return;
    }
    PaintRun(bits + static_cast<size_t>(y) * width, x0, x1, color, mask, ink.xorMode);
    changed.Add(y, x0, x1);
  };

  coverage.pen.Normalize();
  for (const Span& s : coverage.pen.Spans()) write(s.y, s.x0, s.x1, penColor, 0xFF);

  if (!coverage.fill.Empty() && FillPaints(ink.fillStyle)) {
    coverage.fill.Normalize();
    // The fill goes only where the outline is not, gaps of a pattern included.
    const SpanList* blockers = &coverage.pen;
    // Gaps block the fill but are never written themselves. A pixel in both pen and gaps has
    // already taken the pen colour.
    if (!coverage.gaps.Empty()) {
      coverage.blockers.Clear();
      coverage.blockers.Append(coverage.pen);
      coverage.blockers.Append(coverage.gaps);
      coverage.blockers.Normalize();
      blockers = &coverage.blockers;
    }
    const std::vector<Span>& cut = blockers->Spans();
    // Both lists are sorted, so c only moves forward past cuts that end before the current fill
    // run. The inner loop uses its own k because one cut may reach into the next fill run too.
    size_t c = 0;
    int32_t maskRow = -1;
    uint8_t mask = 0;
    for (const Span& f : coverage.fill.Spans()) {
      if (f.y != maskRow) {
        maskRow = f.y;
        mask = FillMask(ink.fillStyle, f.y);
      }
      if (mask == 0) continue;
      while (c < cut.size() && (cut[c].y < f.y || (cut[c].y == f.y && cut[c].x1 <= f.x0))) ++c;
      int32_t from = f.x0;
      // Writes the pieces between cuts. Fill [2, 20) with cuts [0, 4) and [10, 12) gives [4, 10)
      // here and [12, 20) after the loop.
      for (size_t k = c; k < cut.size() && cut[k].y == f.y && cut[k].x0 < f.x1; ++k) {
        if (cut[k].x0 > from) write(f.y, from, cut[k].x0, fillColor, mask);
        from = std::max(from, cut[k].x1);
      }
      if (from < f.x1) write(f.y, from, f.x1, fillColor, mask);
    }
  }
  target.MarkDirty(changed.Rect());
}

}  // namespace pimbly::raster
