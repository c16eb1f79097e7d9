// The floating selection: a small surface lying over the canvas at the place its pixels came
// from. Its dotted frame is drawn on the canvas with an exclusive-or pen, so drawing it again
// takes it off exactly; it is never part of the picture or of the selection.
#include <algorithm>

#include "app/paint_window.h"
#include "surface/numbers.h"

namespace pimbly {

namespace {

// The frame: one pixel outside the selection on every side, dotted, exclusive-or, width 1.
void DrawFrame(PaintWindow& f) {
  Surface& canvasPixels = f.canvas.Image;
  const int32_t mode = canvasPixels.DrawMode, width = canvasPixels.DrawWidth,
                style = canvasPixels.DrawStyle;
  canvasPixels.DrawStyle = kDot;
  canvasPixels.DrawMode = kXorPen;
  canvasPixels.DrawWidth = 1;
  const PictureBox& s = f.floatingSelection;
  const int32_t fill = canvasPixels.FillStyle;
  canvasPixels.FillStyle = kFillTransparent;
  canvasPixels.Box(s.Left - 1, s.Top - 1, s.Left + s.Width, s.Top + s.Height, f.canvas.BackColor);
  canvasPixels.FillStyle = fill;
  canvasPixels.DrawStyle = style;
  canvasPixels.DrawMode = mode;
  canvasPixels.DrawWidth = width;
}

}  // namespace

void PaintWindow::ToggleSelectionFrame() {
  if (floatingSelection.Visible) DrawFrame(*this);
}

void PaintWindow::DrawSelectionRect() {
  Guarded([this] {
    if (!floatingSelection.Visible) return;
    selectionInPlace = false;
    DrawFrame(*this);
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

void PaintWindow::DropSelection() {
  floatingSelection.Visible = false;
  SetSelectionCommandsEnabled(false);
  selectionInPlace = false;
  if (zoomView.Visible) zoomSelection.Visible = false;
}

void PaintWindow::LiftSelection(int32_t left, int32_t top, int32_t width, int32_t height) {
  Surface taken(width, height, floatingSelection.Image.BackColor);
  taken.PaintPicture(canvas.Image, 0, 0, width, height, left, top, width, height);
  SetSelectionPicture(taken);
  floatingSelection.Left = left;
  floatingSelection.Top = top;
  floatingSelection.Visible = true;
  ToggleSelectionFrame();
  SetSelectionCommandsEnabled(true);
  selectionInPlace = true;
  if (zoomView.Visible) ShowSelectionProxy();
}

void PaintWindow::CommitSelection() {
  Guarded([this] {
    if (!floatingSelection.Visible) return;
    floatingSelection.Visible = false;
    const Surface& image = floatingSelection.Image;
    canvas.Image.PaintPicture(image, floatingSelection.Left, floatingSelection.Top, image.Width(),
                              image.Height(), 0, 0, image.Width(), image.Height());
    DrawFrame(*this);
    // A selection that never changed leaves the picture as it was: nothing to record.
    if (!selectionInPlace) RecordUndoStep();
    SetSelectionCommandsEnabled(false);
  });
}

Surface PaintWindow::PictureAsShown() const {
  Surface shown;
  shown.SetPicture(canvas.Image);
  if (!floatingSelection.Visible) return shown;
  // The frame is drawn once more on the copy to take it off, and the selection is put where
  // it floats, as the child sees it.
  Surface& pen = shown;
  pen.DrawStyle = kDot;
  pen.DrawMode = kXorPen;
  pen.DrawWidth = 1;
  pen.FillStyle = kFillTransparent;
  if (!movingSelection)
    pen.Box(floatingSelection.Left - 1, floatingSelection.Top - 1,
            floatingSelection.Left + floatingSelection.Width,
            floatingSelection.Top + floatingSelection.Height, canvas.BackColor);
  const Surface& image = floatingSelection.Image;
  pen.DrawMode = kCopyPen;
  pen.PaintPicture(image, floatingSelection.Left, floatingSelection.Top, image.Width(),
                   image.Height(), 0, 0, image.Width(), image.Height());
  return shown;
}

// A selection still in place is a copy of the canvas under it. Once it moves or changes, the
// place it came from is left empty (the canvas's colour), or both would show when it is put
// down.
void PaintWindow::CutSelectionHole() {
  if (!floatingSelection.Visible || !selectionInPlace) return;
  Surface& canvasPixels = canvas.Image;
  const int32_t mode = canvasPixels.DrawMode, style = canvasPixels.DrawStyle;
  canvasPixels.DrawMode = kCopyPen;
  canvasPixels.DrawStyle = kInvisible;
  canvasPixels.FilledBox(floatingSelection.Left, floatingSelection.Top,
                         floatingSelection.Left + floatingSelection.Width,
                         floatingSelection.Top + floatingSelection.Height, canvas.BackColor);
  canvasPixels.DrawMode = mode;
  canvasPixels.DrawStyle = style;
  selectionInPlace = false;
}

// ---- Dragging the selection ----

void PaintWindow::OnSelectionPress(int32_t Button, int32_t Shift, float X, float Y) {
  Guarded([&] {
    if (Button == kLeftButton) {
      movingSelection = true;
      canvas.Image.DrawWidth = 1;
      // The first drag cuts the hole it leaves, unless Ctrl alone asks for a copy.
      if (Shift != kCtrlMask) CutSelectionHole();
      DrawFrame(*this);
      gesture.startX = CLng(X);
      gesture.startY = CLng(Y);
    }
    UpdateStatusBar(StatusHint::Tool);
  });
}

void PaintWindow::OnSelectionMove(int32_t Button, int32_t, float X, float Y) {
  Guarded([&] {
    if (Button != kLeftButton || !movingSelection) return;
    if (zoomView.Visible) {
      // The proxy in the magnified view leads; the selection follows at canvas scale.
      floatingSelection.Left =
          CLng(static_cast<double>(zoomSelection.Left) / zoomView.Width * canvas.Width);
      floatingSelection.Top =
          CLng(static_cast<double>(zoomSelection.Top) / zoomView.Height * canvas.Height);
    } else {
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
    if (Button != kLeftButton || !movingSelection) return;
    DrawFrame(*this);
    selectionInPlace = false;
    movingSelection = false;
    RedrawZoom();
  });
}

// ---- The proxy in the magnified view ----

void PaintWindow::ShowSelectionProxy() {
  const double w = canvas.Width, h = canvas.Height;
  if (w <= 0 || h <= 0) return;
  zoomSelection.Left = CLng(floatingSelection.Left / w * zoomView.Width);
  zoomSelection.Top = CLng(floatingSelection.Top / h * zoomView.Height);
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
  return static_cast<float>(Int(static_cast<double>(v) / proxySize * selectionSize));
}
}  // namespace

void PaintWindow::OnZoomSelectionPress(int32_t Button, int32_t Shift, float X, float Y) {
  if (Button != kLeftButton) return;
  proxyGrabX = X;
  proxyGrabY = Y;
  OnSelectionPress(Button, Shift, ProxyToSelection(X, zoomSelection.Width, floatingSelection.Width),
                   ProxyToSelection(Y, zoomSelection.Height, floatingSelection.Height));
}

void PaintWindow::OnZoomSelectionMove(int32_t Button, int32_t Shift, float X, float Y) {
  if (Button != kLeftButton) return;
  zoomSelection.Left = CLng(zoomSelection.Left + (X - static_cast<double>(proxyGrabX)));
  zoomSelection.Top = CLng(zoomSelection.Top + (Y - static_cast<double>(proxyGrabY)));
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
