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

// One figure's writes, row by row, each row's edges in order along it.
class Frame {
 public:
  void Build(const XorRecording& recording, int32_t width, int32_t height) {
    width_ = width;
    height_ = height;
    edges_.clear();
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
    // A row holds a few edges (an outline's two sides, the fill between), nearly in order.
    auto byX = [](const Edge& a, const Edge& b) { return a.x < b.x; };
    for (size_t row = 0; row + 1 < starts_.size(); ++row) {
      Edge* first = edges_.data() + starts_[row];
      Edge* last = edges_.data() + starts_[row + 1];
      if (last - first > 32) {
        std::sort(first, last, byX);
        continue;
      }
      for (Edge* i = first + 1; i < last; ++i) {
        const Edge e = *i;
        Edge* j = i;
        for (; j > first && (j - 1)->x > e.x; --j) *j = *(j - 1);
        *j = e;
      }
    }
  }

  void Clear() {
    edges_.clear();
    top_ = bottom_ = 0;
  }
  bool Fits(const Surface& s) const { return s.Width() == width_ && s.Height() == height_; }
  int32_t Top() const { return top_; }
  int32_t Bottom() const { return bottom_; }
  bool Empty() const { return edges_.empty(); }
  // The edges of row y (none outside the figure).
  const Edge* RowBegin(int32_t y) const { return Row(y, 0); }
  const Edge* RowEnd(int32_t y) const { return Row(y, 1); }

 private:
  const Edge* Row(int32_t y, int32_t end) const {
    if (y < top_ || y >= bottom_) return nullptr;
    return edges_.data() + starts_[static_cast<size_t>(y - top_ + end)];
  }

  int32_t width_ = 0, height_ = 0;
  int32_t top_ = 0, bottom_ = 0;
  std::vector<uint32_t> starts_, fill_;
  std::vector<Edge> edges_;
};

// Gathers the changed runs into a few rectangles for the view: a run joins a rectangle that
// reaches the row above it (or its own row) when that wastes little, so the straight strips
// of a box become one rectangle each and the curved ones of an ellipse a stack of short ones.
class StripCollector {
 public:
  explicit StripCollector(Surface& target) : target_(target) {}
  StripCollector(const StripCollector&) = delete;
  StripCollector& operator=(const StripCollector&) = delete;
  ~StripCollector() {
    Flush();
    for (int32_t k = 0; k < count_; ++k) target_.MarkDirty(open_[k].rect);
  }

  void Add(int32_t y, int32_t x0, int32_t x1) {
    if (pending_ && y == y_ && x0 <= x1_ + kGap) {
      x1_ = std::max(x1_, x1);
      return;
    }
    Flush();
    pending_ = true;
    y_ = y;
    x0_ = x0;
    x1_ = x1;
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
    const RectL run{x0_, y_, x1_, y_ + 1};
    const int64_t length = x1_ - x0_;
    for (int32_t k = 0; k < count_; ++k) {
      Open& o = open_[k];
      if (o.rect.bottom < y_ || x1_ < o.rect.left - kGap || x0_ > o.rect.right + kGap) continue;
      RectL u = o.rect;
      u.Unite(run);
      if (Area(u) <= 2 * (o.covered + length) + 1024) {
        o.rect = u;
        o.covered += length;
        return;
      }
    }
    // Rectangles that stopped short of this row can grow no more.
    int32_t kept = 0;
    for (int32_t k = 0; k < count_; ++k) {
      if (open_[k].rect.bottom < y_)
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
    open_[count_++] = {run, length};
  }

  Surface& target_;
  Open open_[kOpen];
  int32_t count_ = 0;
  bool pending_ = false;
  int32_t y_ = 0, x0_ = 0, x1_ = 0;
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
    if (!patterned_) {
      for (int32_t x = x0; x < x1; ++x) row[x] ^= solid_;
      return;
    }
    for (int32_t x = x0; x < x1; ++x) row[x] ^= solid_ ^ pattern_[x & 7];
  }

 private:
  uint32_t solid_ = 0;
  uint32_t pattern_[8] = {};
  bool patterned_ = false, live_ = false;
};

// Gives `target` what drawing `from` and then `to` with the exclusive-or pen would give it.
void Exchange(Surface& target, const Frame& from, const Frame& to) {
  if (from.Empty() && to.Empty()) return;
  uint32_t* bits = target.Bits();
  const int32_t width = target.Width();
  StripCollector strips(target);
  const int32_t top = from.Empty() ? to.Top()
                      : to.Empty() ? from.Top()
                                   : std::min(from.Top(), to.Top());
  const int32_t bottom = from.Empty() ? to.Bottom()
                         : to.Empty() ? from.Bottom()
                                      : std::max(from.Bottom(), to.Bottom());
  for (int32_t y = top; y < bottom; ++y) {
    const Edge *a = from.RowBegin(y), *aEnd = from.RowEnd(y);
    const Edge *b = to.RowBegin(y), *bEnd = to.RowEnd(y);
    // A row the two figures share changes nothing: most of a box that moved by a pixel.
    if (aEnd - a == bEnd - b &&
        (a == aEnd || std::memcmp(a, b, sizeof(Edge) * static_cast<size_t>(aEnd - a)) == 0))
      continue;
    uint32_t* row = bits + static_cast<size_t>(y) * width;
    RunningXor value;
    int32_t at = 0;
    while (a != aEnd || b != bEnd) {
      const Edge& e = (b == bEnd || (a != aEnd && a->x <= b->x)) ? *a++ : *b++;
      if (e.x > at && value.Live()) {
        value.Apply(row, at, e.x);
        strips.Add(y, at, e.x);
      }
      at = e.x;
      value.Toggle(e);
    }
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
