// The canvas's own events and the curve's handles: the pointer engine does the tool's part;
// the window keeps the magnified view, the status bar and the style pop-up in step.
#include "app/paint_window.h"
#include "app/window_routes.h"
#include "tools/polygon_curve.h"

namespace pimbly {

// Passes mouse and key events on the canvas to the pointer engine, together with the row of the
// tool that is current when each event arrives. Press, move and release redraw the magnified view
// only when the engine's call returns true. The curve's handles bypass the engine and work on the
// state from Tools() in the order press, move, release. RouteCanvas connects these handlers, and
// those of the floating and magnified selections, to their controls.
void PaintWindow::OnCanvasPress(int32_t Button, int32_t Shift, float X, float Y) {
  if (pointerEngine.Press(CurrentToolRow(), Button, Shift, X, Y)) RedrawZoom();
}

void PaintWindow::OnCanvasMove(int32_t Button, int32_t Shift, float X, float Y) {
  // Leaving the line style pop-up's rows can leave its button highlighted; the canvas puts
  // the plain picture back (only when it differs, so a move costs nothing here).
  if (!lineStylePopup.Visible) ShowButtonPicture(lineStyleButton, 0);
  if (pointerEngine.Move(CurrentToolRow(), Button, Shift, X, Y)) RedrawZoom();
  UpdateStatusBar(StatusHint::Tool, X, Y);
}

// The status bar gets the tool's hint without a position here, whereas a move passes X and Y along
// with it.
void PaintWindow::OnCanvasRelease(int32_t Button, int32_t Shift, float X, float Y) {
  if (pointerEngine.Release(CurrentToolRow(), Button, Shift, X, Y)) RedrawZoom();
  UpdateStatusBar(StatusHint::Tool);
}

void PaintWindow::OnCanvasLeave() { pointerEngine.Leave(CurrentToolRow()); }

void PaintWindow::OnCanvasClick() {
  if (lineStylePopup.Visible) lineStylePopup.Visible = false;
}

// Also runs for the Enter key and at the start of OnPaste, so a shape still being drawn is
// finished with its own tool before paste switches to Select.
void PaintWindow::OnCanvasDoubleClick() {
  pointerEngine.Finish(CurrentToolRow());
  ShowToolHint();
}

// Enter, key code 13, ends a shape just as a double click does; other keys do nothing on release.
void PaintWindow::OnCanvasKeyUp(int32_t KeyCode, int32_t) {
  constexpr int32_t kEnterKey = 13;
  if (KeyCode == kEnterKey) OnCanvasDoubleClick();
}

void PaintWindow::OnCanvasKeyPress(int32_t KeyAscii) {
  pointerEngine.KeyPress(CurrentToolRow(), KeyAscii);
}

// The index is dropped here: the grab records only where the pointer is, and each move names the
// handle it drags.
void PaintWindow::OnCurveHandlePress(int32_t, int32_t, int32_t, float X, float Y) {
  GrabCurveHandle(Tools(), X, Y);
}

void PaintWindow::OnCurveHandleMove(int32_t Index, int32_t, int32_t, float X, float Y) {
  DragCurveHandle(Tools(), Index, X, Y);
}

// No position is passed on, so a handle's last place has to come from the moves before the
// release.
void PaintWindow::OnCurveHandleRelease(int32_t, int32_t, int32_t, float, float) {
  ReleaseCurveHandle(Tools());
}

void RouteCanvas(PaintWindow& f, EventRoutes& r) {
  using E = ControlEvent;
  r.On(f.canvas, E::MouseDown,
       [&f](const EventArgs& a) { f.OnCanvasPress(a.button, a.shift, a.x, a.y); });
  r.On(f.canvas, E::MouseMove,
       [&f](const EventArgs& a) { f.OnCanvasMove(a.button, a.shift, a.x, a.y); });
  r.On(f.canvas, E::MouseUp,
       [&f](const EventArgs& a) { f.OnCanvasRelease(a.button, a.shift, a.x, a.y); });
  r.On(f.canvas, E::MouseLeave, Plain([&f] { f.OnCanvasLeave(); }));
  r.On(f.canvas, E::Click, Plain([&f] { f.OnCanvasClick(); }));
  r.On(f.canvas, E::DblClick, Plain([&f] { f.OnCanvasDoubleClick(); }));
  r.On(f.canvas, E::KeyUp, [&f](const EventArgs& a) { f.OnCanvasKeyUp(a.key, a.shift); });
  r.On(f.canvas, E::KeyPress, [&f](const EventArgs& a) { f.OnCanvasKeyPress(a.key); });
  r.On(f.floatingSelection, E::MouseDown,
       [&f](const EventArgs& a) { f.OnSelectionPress(a.button, a.shift, a.x, a.y); });
  r.On(f.floatingSelection, E::MouseMove,
       [&f](const EventArgs& a) { f.OnSelectionMove(a.button, a.shift, a.x, a.y); });
  r.On(f.floatingSelection, E::MouseUp,
       [&f](const EventArgs& a) { f.OnSelectionRelease(a.button, a.shift, a.x, a.y); });
  r.On(f.zoomSelection, E::MouseDown,
       [&f](const EventArgs& a) { f.OnZoomSelectionPress(a.button, a.shift, a.x, a.y); });
  r.On(f.zoomSelection, E::MouseMove,
       [&f](const EventArgs& a) { f.OnZoomSelectionMove(a.button, a.shift, a.x, a.y); });
  r.On(f.zoomSelection, E::MouseUp,
       [&f](const EventArgs& a) { f.OnZoomSelectionRelease(a.button, a.shift, a.x, a.y); });
  // Each handler copies i, because it runs long after the loop has ended, but holds f by
  // reference, so the window must outlive its routes.
  for (int i = 0; i < static_cast<int>(f.curveHandles.size()); ++i) {
    r.On(*f.curveHandles[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.OnCurveHandlePress(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.curveHandles[i], E::MouseMove,
         [&f, i](const EventArgs& a) { f.OnCurveHandleMove(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.curveHandles[i], E::MouseUp,
         [&f, i](const EventArgs& a) { f.OnCurveHandleRelease(i, a.button, a.shift, a.x, a.y); });
  }
}

}  // namespace pimbly
