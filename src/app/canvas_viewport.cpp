// The canvas's place in the work area: its resize handles and its scroll bars.
#include <algorithm>

#include <string>

#include "app/paint_window.h"
#include "app/window_routes.h"
#include "platform/translate.h"
#include "surface/io/picture_io.h"
#include "surface/numbers.h"

namespace pimbly {

namespace {

// The largest canvas a drag makes: the same limit as a picture that Open reads.
constexpr int32_t kMaxSideTwips = kMaxPictureSide * kTwipsPerPixel;

// A bar is needed while the picture is larger than the area; its value never points past the
// end, and without a bar the picture is at its home position.
void FitScrollBar(ScrollBar& bar, int32_t size, int32_t area) {
  if (size > area) {
    bar.Enabled = true;
    bar.Max = CLng((size - area) / static_cast<double>(kTwipsPerPixel));
    bar.Value = std::clamp(bar.Value, bar.Min, std::max(bar.Min, bar.Max));
  } else {
    bar.Enabled = false;
    bar.Value = 0;
  }
}

// A new size by a drag of `delta` twips: never below one pixel, never above the limit.
int32_t DraggedSize(int32_t size, int32_t delta) {
  const int64_t wanted = static_cast<int64_t>(size) + delta;
  if (wanted < kTwipsPerPixel) return size;
  return static_cast<int32_t>(std::min<int64_t>(wanted, kMaxSideTwips));
}

}  // namespace

// Every change of the canvas's size comes through here (start-up, New, Open, Undo, Redo,
// crop, the effects and each drag step), so the scroll bars follow the canvas from here too:
// a picture opened larger than the drawing area can be scrolled to its end at once.
void PaintWindow::PlaceResizeHandles() {
  AdjustScrollBars();
  const int32_t l = canvas.Left, t = canvas.Top, w = canvas.Width, h = canvas.Height;
  resizeHandles[0]->Left = l + w;
  resizeHandles[0]->Top = CLng(t + h / 2.0);
  resizeHandles[1]->Left = CLng(l + w / 2.0);
  resizeHandles[1]->Top = t + h;
  resizeHandles[2]->Left = resizeHandles[0]->Left;
  resizeHandles[2]->Top = resizeHandles[1]->Top;
}

void PaintWindow::AdjustScrollBars() {
  // Before start-up knows the drawing area there is nothing to fit.
  if (drawingAreaWidth <= 0 || drawingAreaHeight <= 0) return;
  Control& shown = zoomView.Visible ? static_cast<Control&>(zoomView) : canvas;
  FitScrollBar(canvasHScroll, shown.Width, drawingAreaWidth);
  FitScrollBar(canvasVScroll, shown.Height, drawingAreaHeight);
  shown.Left = toolbox.Width - kTwipsPerPixel * canvasHScroll.Value;
  shown.Top = toolbarStrip.Height - kTwipsPerPixel * canvasVScroll.Value;
}

void PaintWindow::OnCanvasResized() {
  canvasResized = true;
  NameCanvas();
}

// A screen reader names the picture by its size, which is all it can say of it.
void PaintWindow::NameCanvas() {
  canvas.AccessibleName =
      Fill(Tr("Window", "Picture, %1 by %2 pixels"),
           {std::to_string(canvas.Image.Width()), std::to_string(canvas.Image.Height())});
}

// Scroll values are 32-bit: a canvas up to the picture size limit scrolls to its end.
void PaintWindow::OnCanvasHScroll() {
  Guarded([this] {
    const int32_t left = toolbox.Width - kTwipsPerPixel * canvasHScroll.Value;
    if (zoomView.Visible) {
      zoomView.Left = left;
    } else {
      canvas.Left = left;
      PlaceResizeHandles();
    }
  });
}

void PaintWindow::OnCanvasVScroll() {
  Guarded([this] {
    const int32_t top = toolbarStrip.Height - kTwipsPerPixel * canvasVScroll.Value;
    if (zoomView.Visible) {
      zoomView.Top = top;
    } else {
      canvas.Top = top;
      PlaceResizeHandles();
    }
  });
}

void PaintWindow::OnResizeHandlePress(int32_t, int32_t, int32_t, float X, float Y) {
  Guarded([&] {
    gesture.handleGrabX = CLng(X);
    gesture.handleGrabY = CLng(Y);
    gesture.draggingHandle = true;
    canvasResized = false;
  });
}

// The handle moves with the pointer, so the position inside it is the movement since the
// last move.
void PaintWindow::OnResizeHandleMove(int32_t Index, int32_t, int32_t, float X, float Y) {
  Guarded([&] {
    if (!gesture.draggingHandle) return;
    const int32_t dx = CLng(X) - gesture.handleGrabX, dy = CLng(Y) - gesture.handleGrabY;
    int32_t width = canvas.Width, height = canvas.Height;
    if (Index == 0 || Index == 2) width = DraggedSize(width, dx);
    if (Index == 1 || Index == 2) height = DraggedSize(height, dy);
    if (width != canvas.Width || height != canvas.Height) {
      // Growth is white; shrinking cuts the picture off at the right and bottom.
      canvas.SetSize(width, height);
      OnCanvasResized();
    }
    PlaceResizeHandles();
    OnResize();
  });
}

void PaintWindow::OnResizeHandleRelease(int32_t, int32_t, int32_t, float, float) {
  Guarded([&] {
    gesture.draggingHandle = false;
    if (canvasResized) RecordUndoStep();
    canvasResized = false;
  });
}

void RouteViewport(PaintWindow& f, EventRoutes& r) {
  using E = ControlEvent;
  // The picture follows the thumb while it is dragged, not only where it is let go.
  r.On(f.canvasHScroll, E::Change, Plain([&f] { f.OnCanvasHScroll(); }));
  r.On(f.canvasHScroll, E::Scroll, Plain([&f] { f.OnCanvasHScroll(); }));
  r.On(f.canvasVScroll, E::Change, Plain([&f] { f.OnCanvasVScroll(); }));
  r.On(f.canvasVScroll, E::Scroll, Plain([&f] { f.OnCanvasVScroll(); }));
  for (int i = 0; i < static_cast<int>(f.resizeHandles.size()); ++i) {
    r.On(*f.resizeHandles[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.OnResizeHandlePress(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.resizeHandles[i], E::MouseMove,
         [&f, i](const EventArgs& a) { f.OnResizeHandleMove(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.resizeHandles[i], E::MouseUp,
         [&f, i](const EventArgs& a) { f.OnResizeHandleRelease(i, a.button, a.shift, a.x, a.y); });
  }
}

}  // namespace pimbly
