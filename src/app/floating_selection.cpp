// The floating selection: a small surface lying over the canvas at the place its pixels came
// from; its state and rules are in selection/floating_selection.h.
#include <algorithm>

#include "app/paint_window.h"
#include "surface/numbers.h"

namespace pimbly {

// Lifts a piece of the canvas onto a surface of its own, lets it be dragged, and puts it down
// again. The frame is toggled in the canvas's own pixels, so the toggle that takes it off must get
// the same rectangle as the one that put it on: a press toggles at the old place, a release at the
// new one. LiftSelection sets selection.inPlace, dragging clears it, and CommitSelection records
// an undo step only when it is clear. While the magnified view is shown, the proxy leads the drag
// and its position is scaled back to canvas pixels.
RectL PaintWindow::SelectionPlace() const {
  const PictureBox& s = floatingSelection;
  return {s.Left, s.Top, s.Left + s.Width, s.Top + s.Height};
}

void PaintWindow::ToggleSelectionFrame() {
  if (floatingSelection.Visible)
    FloatingSelection::ToggleFrame(canvas.Image, SelectionPlace(), canvas.BackColor);
}

void PaintWindow::DrawSelectionRect() {
  Guarded([this] {
    if (!floatingSelection.Visible) return;
    // With this cleared, CommitSelection will record an undo step.
    selection.inPlace = false;
    ToggleSelectionFrame();
    canvas.Image.DrawStyle = kSolid;
  });
}

void PaintWindow::SetSelectionPicture(const Surface& picture) {
  floatingSelection.Image.SetPicture(picture);
  floatingSelection.HasPicture = true;
  // The selection lies on the canvas, whose children are placed in canvas pixels.
  floatingSelection.Width = picture.Width();
  floatingSelection.Height = picture.Height();
}

// Changes state only: the canvas pixels, a drawn frame included, stay as they are.
void PaintWindow::DropSelection() {
  floatingSelection.Visible = false;
  SetSelectionCommandsEnabled(false);
  selection.inPlace = false;
  if (zoomView.Visible) zoomSelection.Visible = false;
}

void PaintWindow::LiftSelection(int32_t left, int32_t top, int32_t width, int32_t height) {
  // The pixels are taken before the frame is toggled on, so the frame does not end up in the
  // selection's picture.
  SetSelectionPicture(FloatingSelection::Lift(canvas.Image, {left, top, left + width, top + height},
                                              floatingSelection.Image.BackColor));
  floatingSelection.Left = left;
  floatingSelection.Top = top;
  // ToggleSelectionFrame does nothing while the selection is hidden and reads its place, so
  // position, size and Visible must all be set before it.
  floatingSelection.Visible = true;
  ToggleSelectionFrame();
  SetSelectionCommandsEnabled(true);
  selection.inPlace = true;
  if (zoomView.Visible) ShowSelectionProxy();
}

void PaintWindow::CommitSelection() {
  Guarded([this] {
    if (!floatingSelection.Visible) return;
    floatingSelection.Visible = false;
    // SelectionPlace does not depend on Visible, but ToggleSelectionFrame does, so the frame is
    // toggled directly below.
    const RectL place = SelectionPlace();
    FloatingSelection::PutDown(canvas.Image, floatingSelection.Image, place);
    FloatingSelection::ToggleFrame(canvas.Image, place, canvas.BackColor);
    // A selection that never changed leaves the picture as it was: nothing to record.
    if (!selection.inPlace) RecordUndoStep();
    SetSelectionCommandsEnabled(false);
  });
}

Surface PaintWindow::PictureAsShown() const {
  if (!floatingSelection.Visible) {
    Surface shown;
    shown.SetPicture(canvas.Image);
    return shown;
  }
  return selection.AsShown(canvas.Image, floatingSelection.Image, SelectionPlace(),
                           canvas.BackColor);
}

void PaintWindow::CutSelectionHole() {
  if (floatingSelection.Visible)
    selection.CutHole(canvas.Image, SelectionPlace(), canvas.BackColor);
}

// ---- Dragging the selection ----

void PaintWindow::OnSelectionPress(int32_t Button, int32_t Shift, float X, float Y) {
  Guarded([&] {
    if (Button == kLeftButton) {
      selection.moving = true;
      canvas.Image.DrawWidth = 1;
      // The first drag cuts the hole it leaves, unless Ctrl alone asks for a copy.
      if (Shift != kCtrlMask) CutSelectionHole();
      // Takes the frame off while the selection still has its old place; OnSelectionRelease puts
      // it back at the new one.
      FloatingSelection::ToggleFrame(canvas.Image, SelectionPlace(), canvas.BackColor);
      gesture.startX = CLng(X);
      gesture.startY = CLng(Y);
    }
    UpdateStatusBar(StatusHint::Tool);
  });
}

void PaintWindow::OnSelectionMove(int32_t Button, int32_t, float X, float Y) {
  Guarded([&] {
    if (Button != kLeftButton || !selection.moving) return;
    if (zoomView.Visible) {
      // The proxy in the magnified view leads; the selection follows at canvas scale.
      floatingSelection.Left =
          CLng(static_cast<double>(zoomSelection.Left) / zoomView.Width * canvas.Width);
      floatingSelection.Top =
          CLng(static_cast<double>(zoomSelection.Top) / zoomView.Height * canvas.Height);
    } else {
      // X and Y are measured from the selection itself, which moves along, so the start point
      // stays fixed. Pressed at 10 and now at 15, Left grows by 5; the resting pointer then reads
      // 10 again and adds 0.
      gesture.endX = CLng(X);
      gesture.endY = CLng(Y);
      floatingSelection.Left += gesture.endX - gesture.startX;
      floatingSelection.Top += gesture.endY - gesture.startY;
    }
    RedrawZoom();
  });
}

void PaintWindow::OnSelectionRelease(int32_t Button, int32_t, float, float) {
  Guarded([&] {
    if (Button != kLeftButton || !selection.moving) return;
    FloatingSelection::ToggleFrame(canvas.Image, SelectionPlace(), canvas.BackColor);
    selection.inPlace = false;
    selection.moving = false;
    RedrawZoom();
  });
}

// ---- The proxy in the magnified view ----

void PaintWindow::ShowSelectionProxy() {
  const double w = canvas.Width, h = canvas.Height;
  // Both sizes are divisors below.
  if (w <= 0 || h <= 0) return;
  zoomSelection.Left = CLng(floatingSelection.Left / w * zoomView.Width);
  zoomSelection.Top = CLng(floatingSelection.Top / h * zoomView.Height);
  // A small selection can round to nothing: 1 pixel of an 800 pixel canvas in a 200 pixel view is
  // 0.25, which becomes 0 and is raised to 1.
  zoomSelection.Width = std::max(1, CLng(floatingSelection.Width / w * zoomView.Width));
  zoomSelection.Height = std::max(1, CLng(floatingSelection.Height / h * zoomView.Height));
  Surface& proxy = zoomSelection.Image;
  proxy.BackColor = 0xC0FFFF;
  proxy.Resize(zoomSelection.Width, zoomSelection.Height);
  proxy.Cls();
  zoom.RenderOnto(canvas.Image, proxy, zoomSelection.Left, zoomSelection.Top);
  zoomSelection.HasPicture = true;
  zoomSelection.Visible = true;
}

namespace {
// A position in the proxy, as the same place in the selection.
float ProxyToSelection(float v, int32_t proxySize, int32_t selectionSize) {
  if (proxySize <= 0) return 0;
  // At 51 in a proxy 200 wide, a selection 100 wide gives 25.5, cut to 25.
  return static_cast<float>(Int(static_cast<double>(v) / proxySize * selectionSize));
}
}  // namespace

void PaintWindow::OnZoomSelectionPress(int32_t Button, int32_t Shift, float X, float Y) {
  if (Button != kLeftButton) return;
  // Kept in proxy pixels, unlike the converted position passed on.
  selection.grabX = X;
  selection.grabY = Y;
  OnSelectionPress(Button, Shift, ProxyToSelection(X, zoomSelection.Width, floatingSelection.Width),
                   ProxyToSelection(Y, zoomSelection.Height, floatingSelection.Height));
}

void PaintWindow::OnZoomSelectionMove(int32_t Button, int32_t Shift, float X, float Y) {
  if (Button != kLeftButton) return;
  // The proxy must move first, because OnSelectionMove derives the selection's place from it.
  zoomSelection.Left = CLng(zoomSelection.Left + (X - static_cast<double>(selection.grabX)));
  zoomSelection.Top = CLng(zoomSelection.Top + (Y - static_cast<double>(selection.grabY)));
  OnSelectionMove(Button, Shift, ProxyToSelection(X, zoomSelection.Width, floatingSelection.Width),
                  ProxyToSelection(Y, zoomSelection.Height, floatingSelection.Height));
}

void PaintWindow::OnZoomSelectionRelease(int32_t Button, int32_t Shift, float X, float Y) {
  if (Button != kLeftButton) return;
  OnSelectionRelease(Button, Shift,
                     ProxyToSelection(X, zoomSelection.Width, floatingSelection.Width),
                     ProxyToSelection(Y, zoomSelection.Height, floatingSelection.Height));
}

}  // namespace pimbly
