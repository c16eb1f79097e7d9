// The magnified view: levels 1 to 5 show the canvas 1.2 to 2.0 times as large over the
// drawing area, and every pointer action on the view reaches the canvas.
#include <algorithm>
#include <cstddef>

#include "app/paint_window.h"
#include "app/window_routes.h"
#include "surface/numbers.h"
#include "tools/stamp.h"

namespace pimbly {

namespace {

constexpr int32_t kMaxZoomLevel = 5;

// One axis of the view's stretch: view pixel j shows canvas pixel (2j + 1) * source / (2 *
// view), the centre of its share, exactly as the whole-picture stretch copy samples.
struct Stretch {
  int64_t view, source;
  int32_t Sample(int64_t j) const {
    return static_cast<int32_t>((2 * j + 1) * source / (2 * view));
  }
  // The first view pixel whose sample is `s` or beyond; the view's width when none is. An area
  // changed before the canvas shrank (Undo) may reach past the canvas's edge.
  int32_t FirstShowing(int32_t s) const {
    int64_t j = std::clamp<int64_t>(s * view / source - 1, 0, view);
    while (j < view && Sample(j) < s) ++j;
    return static_cast<int32_t>(std::min(j, view));
  }
};

}  // namespace

void PaintWindow::ZoomIn() {
  if (zoomLevel >= kMaxZoomLevel) return;
  ++zoomLevel;
  ShowZoomedView();
  // The bars fit the view by the same rule as a handle drag.
  PlaceResizeHandles();
}

void PaintWindow::ZoomOut() {
  if (zoomLevel <= 0) return;
  --zoomLevel;
  if (zoomLevel == 0) {
    zoomView.Visible = false;
    ShowTextBoxInZoom();
    canvas.Visible = true;
    for (auto& handle : resizeHandles) handle->Visible = true;
  } else {
    ShowZoomedView();
  }
  // Back at level 0 the bars fit the canvas again, by the same rule as a handle drag.
  PlaceResizeHandles();
}

void PaintWindow::ShowZoomedView() {
  for (auto& handle : resizeHandles) handle->Visible = false;
  const double n = zoomLevel;
  zoomView.SetSize(CLng(canvas.Width * zoomStep * n + canvas.Width),
                   CLng(canvas.Height * zoomStep * n + canvas.Height));
  zoomView.Left = toolbox.Width;
  zoomView.Top = toolbarStrip.Height;
  zoomView.Visible = true;
  zoomSourceWidth = zoomSourceHeight = -1;  // the next redraw copies the whole canvas
  AdjustScrollBars();
  RedrawZoom();
  ShowTextBoxInZoom();
}

// Stretching the whole canvas on every pointer move would cost a full-screen copy per move;
// only the area the canvas changed since the last redraw is stretched again, with the same
// sampling as the whole-picture copy, so the view is the same as a whole redraw.
void PaintWindow::RedrawZoom() {
  if (!zoomView.Visible) return;
  Surface& view = zoomView.Image;
  Surface& canvasPixels = canvas.Image;
  if (canvasPixels.Width() != zoomSourceWidth || canvasPixels.Height() != zoomSourceHeight) {
    const bool fresh = zoomSourceWidth < 0;
    zoomSourceWidth = canvasPixels.Width();
    zoomSourceHeight = canvasPixels.Height();
    // A canvas of a new size (Undo, Open, an effect) gets a view of its own size.
    if (!fresh) return ShowZoomedView();
    canvasPixels.TakeCopyDirty();
    view.PaintPicture(canvasPixels, 0, 0, view.Width(), view.Height(), 0, 0, canvasPixels.Width(),
                      canvasPixels.Height());
    return;
  }
  const RectL d = canvasPixels.TakeCopyDirty();
  if (d.Empty() || view.IsEmpty() || canvasPixels.IsEmpty()) return;
  const Stretch across{view.Width(), canvasPixels.Width()},
      down{view.Height(), canvasPixels.Height()};
  const RectL v{across.FirstShowing(d.left), down.FirstShowing(d.top), across.FirstShowing(d.right),
                down.FirstShowing(d.bottom)};
  if (v.Empty()) return;
  const uint32_t* in = canvasPixels.Bits();
  for (int32_t y = v.top; y < v.bottom; ++y) {
    const uint32_t* row = in + static_cast<size_t>(down.Sample(y)) * canvasPixels.Width();
    uint32_t* out = view.Bits() + static_cast<size_t>(y) * view.Width();
    for (int32_t x = v.left; x < v.right; ++x) out[x] = row[across.Sample(x)] & 0xFFFFFFu;
  }
  view.MarkDirty(v);
}

// Both sizes are the outer sizes in twips, as the view and the canvas are placed.
PointF PaintWindow::ZoomToCanvas(float X, float Y) const {
  if (zoomView.Width <= 0 || zoomView.Height <= 0) return {X, Y};
  return {X / static_cast<float>(zoomView.Width) * static_cast<float>(canvas.Width),
          Y / static_cast<float>(zoomView.Height) * static_cast<float>(canvas.Height)};
}

PointF PaintWindow::CanvasToZoom(float X, float Y) const {
  if (canvas.Width <= 0 || canvas.Height <= 0) return {X, Y};
  return {X / static_cast<float>(canvas.Width) * static_cast<float>(zoomView.Width),
          Y / static_cast<float>(canvas.Height) * static_cast<float>(zoomView.Height)};
}

void PaintWindow::OnZoomPress(int32_t Button, int32_t Shift, float X, float Y) {
  const PointF p = ZoomToCanvas(X, Y);
  OnCanvasPress(Button, Shift, p.X, p.Y);
}

void PaintWindow::OnZoomMove(int32_t Button, int32_t Shift, float X, float Y) {
  const PointF p = ZoomToCanvas(X, Y);
  OnCanvasMove(Button, Shift, p.X, p.Y);
  if (Button == 0 && CurrentTool() == ToolId::Stamp) MoveZoomStampShadow(Tools(), X, Y);
}

void PaintWindow::OnZoomRelease(int32_t Button, int32_t Shift, float X, float Y) {
  const PointF p = ZoomToCanvas(X, Y);
  OnCanvasRelease(Button, Shift, p.X, p.Y);
}

void PaintWindow::OnZoomClick() { OnCanvasClick(); }
void PaintWindow::OnZoomDoubleClick() { OnCanvasDoubleClick(); }

void RouteZoomView(PaintWindow& f, EventRoutes& r) {
  using E = ControlEvent;
  r.On(f.zoomView, E::MouseDown,
       [&f](const EventArgs& a) { f.OnZoomPress(a.button, a.shift, a.x, a.y); });
  r.On(f.zoomView, E::MouseMove,
       [&f](const EventArgs& a) { f.OnZoomMove(a.button, a.shift, a.x, a.y); });
  r.On(f.zoomView, E::MouseUp,
       [&f](const EventArgs& a) { f.OnZoomRelease(a.button, a.shift, a.x, a.y); });
  r.On(f.zoomView, E::Click, Plain([&f] { f.OnZoomClick(); }));
  r.On(f.zoomView, E::DblClick, Plain([&f] { f.OnZoomDoubleClick(); }));
}

}  // namespace pimbly
