#pragma once
// A raster with a persistent image and a pen: the canvas and every hidden companion picture
// (undo snapshots, the selection, brushes, stickers) are Surfaces. Pure C++, no Qt.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "surface/pixel_memory.h"

namespace pimbly {

using Color = int32_t;  // 0x00BBGGRR; -1 is "no colour" (a read outside the surface)
constexpr Color kInvalidColor = -1;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;

enum DrawModeCode : int { kCopyPen = 13, kXorPen = 7 };
enum DrawStyleCode : int {
  kSolid = 0,
  kDash = 1,
  kDot = 2,
  kDashDot = 3,
  kDashDotDot = 4,
  kInvisible = 5
};
enum FillStyleCode : int {
  kFillSolid = 0,
  kFillTransparent = 1,
  kFillHorizontal = 2,
  kFillVertical = 3,
  kFillDownwardDiagonal = 4,
  kFillUpwardDiagonal = 5,
  kFillCross = 6,
  kFillDiagonalCross = 7
};
enum RasterOp : uint32_t {
  kSrcCopy = 0xCC0020,
  kSrcAnd = 0x8800C6,
  kSrcPaint = 0xEE0086,
  kSrcInvert = 0x660046
};

struct PointL {
  int32_t x = 0, y = 0;
  bool operator==(const PointL&) const = default;
};

// Half-open: right and bottom are one past the last pixel. Empty when right <= left.
struct RectL {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
  void Unite(const RectL& r);
};

// The changed area as a few rectangles, so that a thin change along two far edges (a rubber
// band growing by a pixel) does not repaint everything between them. Fixed size: a change
// that adds little area to the last rectangle joins it; when full, a new rectangle joins the
// one it enlarges least.
class DirtyRects {
 public:
  static constexpr int32_t kCapacity = 8;
  void Add(const RectL& r);
  void Clear() {
    count_ = 0;
    bounds_ = {};
  }
  const RectL& Bounds() const { return bounds_; }
  const RectL* begin() const { return rects_; }
  const RectL* end() const { return rects_ + count_; }
  int32_t Count() const { return count_; }

 private:
  RectL rects_[kCapacity];
  int32_t count_ = 0;
  RectL bounds_;
};

class Surface;
namespace raster {
struct Coverage;
struct Ink;
struct XorRecording;
void Paint(Surface& target, Coverage& coverage, const Ink& ink);
}  // namespace raster

class Surface {
 public:
  Surface() = default;
  Surface(int32_t width, int32_t height, Color back = kWhite);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }
  // Row-major pixels, stride = Width(). The view wraps this buffer without copying.
  uint32_t* Bits() {
    if (blank_) MakePixels();
    return pixels_.data();
  }
  const uint32_t* Bits() const {
    if (blank_) MakePixels();
    return pixels_.data();
  }
  // Pixels the buffer has room for, which may be more than the picture holds.
  std::size_t BufferPixels() const { return pixels_.capacity(); }
  // A new picture is one colour, and is held as that colour alone until something reads or
  // draws its pixels: a blank canvas takes no memory, and no time to fill, until it is drawn
  // on. True (with the colour) while it is so.
  bool IsBlank(Color* color = nullptr) const {
    if (blank_ && color) *color = static_cast<Color>(blankPixel_ & 0xFFFFFF);
    return blank_;
  }

  // Pen and fill state, persistent from one call to the next.
  Color BackColor = kWhite;
  Color ForeColor = kBlack;
  Color FillColor = kBlack;
  int32_t DrawWidth = 1;       // pen width in pixels (>= 1)
  int32_t DrawStyle = kSolid;  // patterns only at width 1; wider pens draw solid
  int32_t FillStyle = kFillTransparent;
  int32_t DrawMode = kCopyPen;

  // Changes the size; what stays inside keeps its place, new area is BackColor.
  void Resize(int32_t width, int32_t height);
  // Replaces the whole image and size with a copy of `picture` (pen state is kept).
  void SetPicture(const Surface& picture);
  // The same, taking over `picture`'s pixels instead of copying them (it is left empty).
  void TakePicture(Surface&& picture);
  // Replaces the whole image and size with the pixels in `mapping`, which becomes the
  // surface's own buffer without a copy: memory offered for width x height pixels by
  // MapSharedPixelMemory or OfferPixelMemory (pixel_memory.h). False (the surface unchanged,
  // the memory let go) when the sizes do not agree.
  bool AdoptPixels(int32_t width, int32_t height, void* mapping);
  // Clears the image to BackColor.
  void Cls();

  // Straight line with the pen (both end points drawn). The colour overload sets nothing.
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color color);
  // Rectangle outline with the pen in `color`, interior with FillColor/FillStyle.
  void Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color color);
  // Rectangle filled with `color`. With a visible pen it covers both corners and the pen's
  // width around them; with the invisible pen it covers [min, max) on both axes.
  void FilledBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color color);
  // Ellipse by centre and radius (the longer semi-axis); aspect = vertical / horizontal.
  void Circle(double cx, double cy, double radius, Color color, double aspect = 1.0);
  // A dot of the pen's width in the draw mode (one pixel at width 1).
  void PSet(int32_t x, int32_t y, Color color);
  Color Point(int32_t x, int32_t y) const;  // kInvalidColor outside
  Color GetPixel(int32_t x, int32_t y) const { return Point(x, y); }
  void SetPixel(int32_t x, int32_t y, Color color);  // exact write, no pen, no mode

  // Stretch copy (nearest neighbour). A negative destination width or height mirrors.
  void PaintPicture(const Surface& src, int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t sx,
                    int32_t sy, int32_t sw, int32_t sh, uint32_t rop = kSrcCopy);
  // Copies (stretching) every source pixel except those equal to `key`.
  void TransparentBlt(int32_t dx, int32_t dy, int32_t dw, int32_t dh, const Surface& src,
                      int32_t sx, int32_t sy, int32_t sw, int32_t sh, Color key = kWhite);

  // Surface-mode flood fill: the 4-connected area of `areaColor` containing (x, y) takes
  // FillColor in FillStyle (hatches leave the rest of the area as it was). Iterative.
  void ExtFloodFill(int32_t x, int32_t y, Color areaColor);
  // Closed polygon, alternate fill rule: outline with the pen, inside with the fill.
  void Polygon(const PointL* points, int32_t count);
  // Cubic Bezier from points[0] to points[3] with the pen.
  void PolyBezier(const PointL points[4]);
  // Rounded rectangle with pen and fill; corner ellipse cw x ch.
  void RoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cw = 10, int32_t ch = 10);

  // The area changed since the last ClearDirty (for repainting only what changed): its bounds,
  // and the few rectangles that hold it.
  const RectL& Dirty() const { return dirty_.Bounds(); }
  const DirtyRects& DirtyAreas() const { return dirty_; }
  void ClearDirty() { dirty_.Clear(); }
  void MarkDirty(const RectL& r);
  void MarkAllDirty() { MarkDirty({0, 0, width_, height_}); }
  // After a change of size the old records may reach past the new edges; both readers then
  // take the whole picture, and nothing outside it.
  void MarkResized() {
    ++changes_;
    dirty_.Clear();
    dirty_.Add({0, 0, width_, height_});
    copyDirty_ = {0, 0, width_, height_};
  }
  // Counts every change of the image: equal counts mean the same pixels, whatever the view
  // has repainted in between.
  uint64_t ChangeCount() const { return changes_; }
  // The same record for a second reader that keeps a copy of the picture of its own (the
  // magnified view): it takes the area when it catches up, whatever the screen has taken.
  RectL TakeCopyDirty() {
    const RectL r = copyDirty_;
    copyDirty_ = {};
    return r;
  }

 private:
  // A rubber band collects what its preview's exclusive-or drawing would write, rather than
  // writing it (surface/xor_preview.h).
  friend class XorPreview;
  friend void raster::Paint(Surface&, raster::Coverage&, const raster::Ink&);
  struct RecordingSlot {  // belongs to this surface alone: a copy does not record
    raster::XorRecording* to = nullptr;
    RecordingSlot() = default;
    RecordingSlot(const RecordingSlot&) {}
    RecordingSlot& operator=(const RecordingSlot&) { return *this; }
  };
  RecordingSlot recording_;

  void MakePixels() const;
  // Lets the pixels go: the picture is `pixel` all over, at the new size.
  void BecomeBlank(int32_t width, int32_t height, uint32_t pixel);

  int32_t width_ = 0, height_ = 0;
  // Empty while blank_: the pixels are all blankPixel_, made on first use (which a const
  // reader may be, so both are mutable; a surface is used by one thread at a time).
  mutable std::vector<uint32_t, PixelAllocator<uint32_t>> pixels_;
  mutable bool blank_ = false;
  uint32_t blankPixel_ = 0;
  DirtyRects dirty_;
  RectL copyDirty_;
  uint64_t changes_ = 0;
};

}  // namespace pimbly
