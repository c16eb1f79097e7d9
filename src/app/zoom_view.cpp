// The magnified view: levels 1 to 5 show the canvas 1.2 to 2.0 times as large over the
// drawing area, and every pointer action on the view reaches the canvas.
#include <cstddef>

#include "app/paint_window.h"
#include "app/window_routes.h"
#include "tools/stamp.h"

namespace pimbly {

void PaintWindow::ZoomIn() {
  if (!zoom.ZoomIn()) return;
  ShowZoomedView();
  // The bars fit the view by the same rule as a handle drag.
  PlaceResizeHandles();
}

void PaintWindow::ZoomOut() {
  if (!zoom.ZoomOut()) return;
  if (zoom.Level() == 0) {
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
  zoom.Fit(canvas.Width, canvas.Height, canvas.Image);
  zoomView.Width = zoom.Width();
  zoomView.Height = zoom.Height();
  // The view keeps no pixels: the screen asks the model for the part it shows.
  PictureOnDemand& shown = zoomView.OnDemand;
  shown.width = zoom.PixelWidth();
  shown.height = zoom.PixelHeight();
  if (!shown.draw)
    shown.draw = [this](const RectL& part, uint32_t* out, ptrdiff_t stride) {
      zoom.Render(canvas.Image, part, out, stride);
    };
  zoomView.Left = toolbox.Width;
  zoomView.Top = toolbarStrip.Height;
  zoomView.Visible = true;
  // Everything is shown afresh; what changed before is in it.
  canvas.Image.TakeCopyDirty();
  shown.MarkChanged({0, 0, shown.width, shown.height});
  AdjustScrollBars();
  ShowTextBoxInZoom();
}

// Only the view's pixels that show what the canvas changed since the last redraw are painted
// again; a canvas of a new size (Undo, Open, an effect) gets a view of its own size.
void PaintWindow::RedrawZoom() {
  if (!zoomView.Visible) return;
  if (!zoom.Fits(canvas.Image)) return ShowZoomedView();
  const RectL v = zoom.ShowingArea(canvas.Image.TakeCopyDirty());
  if (!v.Empty()) zoomView.OnDemand.MarkChanged(v);
}

PointF PaintWindow::ZoomToCanvas(float X, float Y) const {
  return zoom.ToCanvas(X, Y, canvas.Width, canvas.Height);
}

PointF PaintWindow::CanvasToZoom(float X, float Y) const {
  return zoom.FromCanvas(X, Y, canvas.Width, canvas.Height);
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
