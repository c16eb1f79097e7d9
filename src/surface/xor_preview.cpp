#include "surface/xor_preview.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "surface/surface_raster.h"

namespace pimbly {

namespace {

using raster::XorRecording;
using raster::XorRun;

// Where a run of writes starts or stops along its row. Exclusive-or makes both the same
// event: the colour goes in at the start and out again at the end.
struct Edge {
  int32_t x;
  uint32_t color;
  uint32_t mask;  // columns (x & 7) the colour applies to; 0xFF for all
};

// One figure's writes, row by row, each row's edges in order along it. Neighbouring rows
// with the same edges (the sides of a box, most of its fill) are kept once, as a band.
class Frame {
 public:
  struct Band {
    int32_t top, bottom;          // rows [top, bottom)
    uint32_t firstEdge, endEdge;  // its edges, one row's worth
  };

  void Build(const XorRecording& recording, int32_t width, int32_t height) {
    width_ = width;
    height_ = height;
    bands_.clear();
    top_ = bottom_ = 0;
    if (recording.runs.empty()) return;
    top_ = INT32_MAX;
    bottom_ = INT32_MIN;
    for (const XorRun& r : recording.runs) {
      top_ = std::min(top_, r.y);
      bottom_ = std::max(bottom_, r.y + 1);
    }
    // Bucket by row: linear, where sorting the runs of a tall figure was not.
    starts_.assign(static_cast<size_t>(bottom_ - top_) + 1, 0);
    for (const XorRun& r : recording.runs) starts_[static_cast<size_t>(r.y - top_) + 1] += 2;
    for (size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
    edges_.resize(starts_.back());
    fill_.assign(starts_.begin(), starts_.end() - 1);
    for (const XorRun& r : recording.runs) {
      uint32_t& at = fill_[static_cast<size_t>(r.y - top_)];
      edges_[at++] = {r.x0, r.color, r.mask};
      edges_[at++] = {r.x1, r.color, r.mask};
    }
    // Each row in order, then kept only when it differs from the band above it; the edges
    // move down over those of the rows dropped.
    uint32_t kept = 0;
    for (size_t row = 0; row + 1 < starts_.size(); ++row) {
      Edge* first = edges_.data() + starts_[row];
      Edge* last = edges_.data() + starts_[row + 1];
      SortRow(first, last);
      const auto count = static_cast<uint32_t>(last - first);
      const auto y = static_cast<int32_t>(top_ + row);
      if (!bands_.empty()) {
        Band& above = bands_.back();
        if (above.endEdge - above.firstEdge == count &&
            (count == 0 ||
             std::memcmp(edges_.data() + above.firstEdge, first, sizeof(Edge) * count) == 0)) {
          above.bottom = y + 1;
          continue;
        }
      }
      if (count > 0) std::memmove(edges_.data() + kept, first, sizeof(Edge) * count);
      bands_.push_back({y, y + 1, kept, kept + count});
      kept += count;
    }
  }

  void Clear() {
    edges_.clear();
    bands_.clear();
    top_ = bottom_ = 0;
  }
  bool Fits(const Surface& s) const { return s.Width() == width_ && s.Height() == height_; }
  int32_t Top() const { return top_; }
  int32_t Bottom() const { return bottom_; }
  bool Empty() const { return bands_.empty(); }

  // Walks the rows from the top: the edges of row y and the first row after y where they may
  // change. Rows are asked for in increasing order.
  class Cursor {
   public:
    explicit Cursor(const Frame& frame) : frame_(frame) {}
    int32_t At(int32_t y, const Edge*& begin, const Edge*& end) {
      const std::vector<Band>& bands = frame_.bands_;
      while (next_ < bands.size() && bands[next_].bottom <= y) ++next_;
      begin = end = nullptr;
      if (next_ == bands.size()) return INT32_MAX;
      const Band& b = bands[next_];
      if (y < b.top) return b.top;
      begin = frame_.edges_.data() + b.firstEdge;
      end = frame_.edges_.data() + b.endEdge;
      return b.bottom;
    }

   private:
    const Frame& frame_;
    size_t next_ = 0;
  };

 private:
  static void SortRow(Edge* first, Edge* last) {
    // A row holds a few edges (an outline's two sides, the fill between), nearly in order.
    if (last - first > 32) {
      std::sort(first, last, [](const Edge& a, const Edge& b) { return a.x < b.x; });
      return;
    }
    for (Edge* i = first + 1; i < last; ++i) {
      const Edge e = *i;
      Edge* j = i;
      for (; j > first && (j - 1)->x > e.x; --j) *j = *(j - 1);
      *j = e;
    }
  }

  int32_t width_ = 0, height_ = 0;
  int32_t top_ = 0, bottom_ = 0;
  std::vector<uint32_t> starts_, fill_;
  std::vector<Edge> edges_;
  std::vector<Band> bands_;
};

// Gathers the changed areas into a few rectangles for the view: an area joins a rectangle
// that reaches down to it when that wastes little, so the straight strips of a box become
// one rectangle each and the curved ones of an ellipse a stack of short ones.
class StripCollector {
 public:
  explicit StripCollector(Surface& target) : target_(target) {}
  StripCollector(const StripCollector&) = delete;
  StripCollector& operator=(const StripCollector&) = delete;
  ~StripCollector() {
    Flush();
    for (int32_t k = 0; k < count_; ++k) target_.MarkDirty(open_[k].rect);
  }

  // Areas come band by band from the top, left to right within a band.
  void Add(const RectL& r) {
    if (pending_ && r.top == run_.top && r.bottom == run_.bottom && r.left <= run_.right + kGap) {
      run_.right = std::max(run_.right, r.right);
      return;
    }
    Flush();
    pending_ = true;
    run_ = r;
  }

 private:
  static constexpr int32_t kGap = 16;
  static constexpr int32_t kOpen = 8;
  struct Open {
    RectL rect;
    int64_t covered;
  };

  static int64_t Area(const RectL& r) { return int64_t{r.right - r.left} * (r.bottom - r.top); }

  void Flush() {
    if (!pending_) return;
    pending_ = false;
    const int64_t area = Area(run_);
    for (int32_t k = 0; k < count_; ++k) {
      Open& o = open_[k];
      if (o.rect.bottom < run_.top || run_.right < o.rect.left - kGap ||
          run_.left > o.rect.right + kGap)
        continue;
      RectL u = o.rect;
      u.Unite(run_);
      if (Area(u) <= 2 * (o.covered + area) + 1024) {
        o.rect = u;
        o.covered += area;
        return;
      }
    }
    // Rectangles that stopped short of this area can grow no more.
    int32_t kept = 0;
    for (int32_t k = 0; k < count_; ++k) {
      if (open_[k].rect.bottom < run_.top)
        target_.MarkDirty(open_[k].rect);
      else
        open_[kept++] = open_[k];
    }
    count_ = kept;
    if (count_ == kOpen) {
      auto oldest = std::min_element(open_, open_ + count_, [](const Open& a, const Open& b) {
        return a.rect.bottom < b.rect.bottom;
      });
      target_.MarkDirty(oldest->rect);
      *oldest = open_[--count_];
    }
    open_[count_++] = {run_, area};
  }

  Surface& target_;
  Open open_[kOpen];
  int32_t count_ = 0;
  bool pending_ = false;
  RectL run_;
};

// What one edge puts in or takes out: a colour on every column, or on some of the eight.
class RunningXor {
 public:
  void Toggle(const Edge& e) {
    if (e.mask == 0xFF) {
      solid_ ^= e.color;
    } else {
      for (int32_t b = 0; b < 8; ++b)
        if (e.mask & (1u << b)) pattern_[b] ^= e.color;
      patterned_ = false;
      for (uint32_t p : pattern_) patterned_ = patterned_ || p != 0;
    }
    live_ = solid_ != 0 || patterned_;
  }
  bool Live() const { return live_; }
  void Apply(uint32_t* row, int32_t x0, int32_t x1) const {
    // Local copies: the row could alias this object as far as the compiler knows, and would
    // make it reload the colours for every pixel.
    if (!patterned_) {
      const uint32_t solid = solid_;
      for (int32_t x = x0; x < x1; ++x) row[x] ^= solid;
      return;
    }
    uint32_t column[8];
    for (int32_t b = 0; b < 8; ++b) column[b] = solid_ ^ pattern_[b];
    for (int32_t x = x0; x < x1; ++x) row[x] ^= column[x & 7];
  }

 private:
  uint32_t solid_ = 0;
  uint32_t pattern_[8] = {};
  bool patterned_ = false, live_ = false;
};

// A stretch of one row that changes, and by what.
struct Change {
  int32_t x0, x1;
  RunningXor value;
};

// Gives `target` what drawing `from` and then `to` with the exclusive-or pen would give it.
// Rows are taken a band at a time: where neither figure changes from one row to the next,
// the row's changes are worked out once.
void Exchange(Surface& target, const Frame& from, const Frame& to) {
  if (from.Empty() && to.Empty()) return;
  thread_local std::vector<Change> changes;
  uint32_t* bits = target.Bits();
  const int32_t width = target.Width();
  StripCollector strips(target);
  Frame::Cursor fromRows(from), toRows(to);
  int32_t y = from.Empty() ? to.Top() : to.Empty() ? from.Top() : std::min(from.Top(), to.Top());
  const int32_t bottom =
      std::max(from.Empty() ? INT32_MIN : from.Bottom(), to.Empty() ? INT32_MIN : to.Bottom());
  while (y < bottom) {
    const Edge *a, *aEnd, *b, *bEnd;
    const int32_t next = std::min({fromRows.At(y, a, aEnd), toRows.At(y, b, bEnd), bottom});
    // Rows the two figures share change nothing: most of a box that moved by a pixel.
    if (aEnd - a == bEnd - b &&
        (a == aEnd || std::memcmp(a, b, sizeof(Edge) * static_cast<size_t>(aEnd - a)) == 0)) {
      y = next;
      continue;
    }
    changes.clear();
    RunningXor value;
    int32_t at = 0;
    while (a != aEnd || b != bEnd) {
      const Edge& e = (b == bEnd || (a != aEnd && a->x <= b->x)) ? *a++ : *b++;
      if (e.x > at && value.Live()) changes.push_back({at, e.x, value});
      at = e.x;
      value.Toggle(e);
    }
    for (int32_t row = y; row < next; ++row) {
      uint32_t* line = bits + static_cast<size_t>(row) * width;
      for (const Change& c : changes) c.value.Apply(line, c.x0, c.x1);
    }
    for (const Change& c : changes) strips.Add({c.x0, y, c.x1, next});
    y = next;
  }
}

}  // namespace

struct XorPreview::Figures {
  XorRecording recording;
  Frame shown, next;
};

XorPreview::XorPreview() : figures_(std::make_unique<Figures>()) {}
XorPreview::~XorPreview() = default;

void XorPreview::Begin(Surface& canvas) {
  figures_->recording.runs.clear();
  canvas.recording_.to = &figures_->recording;
}

void XorPreview::End(Surface& canvas) {
  canvas.recording_.to = nullptr;
  Figures& f = *figures_;
  // A preview shown on another picture, or on this one at another size, cannot be taken off
  // here: its writes would land elsewhere.
  if (shownOn_ != &canvas || !f.shown.Fits(canvas)) f.shown.Clear();
  f.next.Build(f.recording, canvas.Width(), canvas.Height());
  Exchange(canvas, f.shown, f.next);
  std::swap(f.shown, f.next);
  shownOn_ = &canvas;
}

void XorPreview::Erase(Surface& canvas) {
  Figures& f = *figures_;
  if (shownOn_ == &canvas && f.shown.Fits(canvas)) {
    f.next.Clear();
    Exchange(canvas, f.shown, f.next);
  }
  Forget();
}

void XorPreview::Forget() {
  figures_->shown.Clear();
  shownOn_ = nullptr;
}

}  // namespace pimbly
