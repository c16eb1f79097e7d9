// The magnifier and the magnified view: levels 1 to 5 show the canvas 1.2 to 2.0 times as
// large over the drawing area, and every pointer action on the view reaches the canvas.
#include <algorithm>
#include <cstddef>

#include "app/frm_paint.h"
#include "surface/numbers.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

constexpr int32_t kMaxZoomLevel = 5;

class MagnifierTool : public ToolSteps {
 public:
  // Any modifier zooms out; a plain release zooms in.
  void Release(frmPaint& f, int32_t, int32_t Shift) override {
    if (Shift != 0) {
      if (f.intZoomLevel <= 0) return;
      --f.intZoomLevel;
      if (f.intZoomLevel == 0) {
        f.ZoomPic.Visible = false;
        f.picPaint.Visible = true;
        for (auto& handle : f.picPaintResize) handle->Visible = true;
      } else {
        f.ShowZoomedView();
      }
    } else {
      if (f.intZoomLevel >= kMaxZoomLevel) return;
      ++f.intZoomLevel;
      f.ShowZoomedView();
    }
    // Back at level 0 the bars fit the canvas again, by the same rule as a handle drag.
    f.AdjustPaintResizeBox();
  }
};

// One axis of the view's stretch: view pixel j shows canvas pixel (2j + 1) * source / (2 *
// view), the centre of its share, exactly as the whole-picture stretch copy samples.
struct Stretch {
  int64_t view, source;
  int32_t Sample(int64_t j) const {
    return static_cast<int32_t>((2 * j + 1) * source / (2 * view));
  }
  // The first view pixel whose sample is `s` or beyond; the view's width when none is (the
  // changed area may reach past a canvas that shrank since it was marked).
  int32_t FirstShowing(int32_t s) const {
    int64_t j = std::clamp<int64_t>(s * view / source - 1, 0, view);
    while (j < view && Sample(j) < s) ++j;
    return static_cast<int32_t>(j);
  }
};

}  // namespace

ToolSteps& MagnifierSteps() {
  static MagnifierTool steps;
  return steps;
}

void frmPaint::ShowZoomedView() {
  for (auto& handle : picPaintResize) handle->Visible = false;
  const double n = intZoomLevel;
  ZoomPic.SetSize(CLng(picPaint.Width * dblZoomStep * n + picPaint.Width),
                  CLng(picPaint.Height * dblZoomStep * n + picPaint.Height));
  ZoomPic.Left = fraTools.Width;
  ZoomPic.Top = fraStandardToolBar.Height;
  ZoomPic.Visible = true;
  lngZoomSourceWidth = lngZoomSourceHeight = -1;  // the next redraw copies the whole canvas
  AdjustScrollBars();
  RedrawZoom();
}

// Stretching the whole canvas on every pointer move would cost a full-screen copy per move;
// only the area the canvas changed since the last redraw is stretched again, with the same
// sampling as the whole-picture copy, so the view is the same as a whole redraw.
void frmPaint::RedrawZoom() {
  if (!ZoomPic.Visible) return;
  Surface& view = ZoomPic.Image;
  Surface& canvas = picPaint.Image;
  if (canvas.Width() != lngZoomSourceWidth || canvas.Height() != lngZoomSourceHeight) {
    const bool fresh = lngZoomSourceWidth < 0;
    lngZoomSourceWidth = canvas.Width();
    lngZoomSourceHeight = canvas.Height();
    // A canvas of a new size (Undo, Open, an effect) gets a view of its own size.
    if (!fresh) return ShowZoomedView();
    canvas.TakeCopyDirty();
    view.PaintPicture(canvas, 0, 0, view.Width(), view.Height(), 0, 0, canvas.Width(),
                      canvas.Height());
    return;
  }
  const RectL d = canvas.TakeCopyDirty();
  if (d.Empty() || view.IsEmpty() || canvas.IsEmpty()) return;
  const Stretch across{view.Width(), canvas.Width()}, down{view.Height(), canvas.Height()};
  const RectL v{across.FirstShowing(d.left), down.FirstShowing(d.top),
                across.FirstShowing(d.right), down.FirstShowing(d.bottom)};
  if (v.Empty()) return;
  const uint32_t* in = canvas.Bits();
  for (int32_t y = v.top; y < v.bottom; ++y) {
    const uint32_t* row = in + static_cast<size_t>(down.Sample(y)) * canvas.Width();
    uint32_t* out = view.Bits() + static_cast<size_t>(y) * view.Width();
    for (int32_t x = v.left; x < v.right; ++x) out[x] = row[across.Sample(x)] & 0xFFFFFFu;
  }
  view.MarkDirty(v);
}

// Both sizes are the outer sizes in twips, as the view and the canvas are placed.
PointF frmPaint::ZoomToCanvas(float X, float Y) const {
  if (ZoomPic.Width <= 0 || ZoomPic.Height <= 0) return {X, Y};
  return {X / static_cast<float>(ZoomPic.Width) * static_cast<float>(picPaint.Width),
          Y / static_cast<float>(ZoomPic.Height) * static_cast<float>(picPaint.Height)};
}

PointF frmPaint::CanvasToZoom(float X, float Y) const {
  if (picPaint.Width <= 0 || picPaint.Height <= 0) return {X, Y};
  return {X / static_cast<float>(picPaint.Width) * static_cast<float>(ZoomPic.Width),
          Y / static_cast<float>(picPaint.Height) * static_cast<float>(ZoomPic.Height)};
}

void frmPaint::ZoomPic_MouseDown(int32_t Button, int32_t Shift, float X, float Y) {
  const PointF p = ZoomToCanvas(X, Y);
  picPaint_MouseDown(Button, Shift, p.X, p.Y);
}

void frmPaint::ZoomPic_MouseMove(int32_t Button, int32_t Shift, float X, float Y) {
  const PointF p = ZoomToCanvas(X, Y);
  picPaint_MouseMove(Button, Shift, p.X, p.Y);
}

void frmPaint::ZoomPic_MouseUp(int32_t Button, int32_t Shift, float X, float Y) {
  const PointF p = ZoomToCanvas(X, Y);
  picPaint_MouseUp(Button, Shift, p.X, p.Y);
}

void frmPaint::ZoomPic_Click() { picPaint_Click(); }
void frmPaint::ZoomPic_DblClick() { picPaint_DblClick(); }

}  // namespace pimbly
