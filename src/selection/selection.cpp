// The floating selection: a small surface lying over the canvas at the place its pixels came
// from. Its dotted frame is drawn on the canvas with an exclusive-or pen, so drawing it again
// takes it off exactly; it is never part of the picture or of the selection.
#include <algorithm>

#include "app/frm_paint.h"
#include "surface/numbers.h"

namespace pimbly {

namespace {

// The frame: one pixel outside the selection on every side, dotted, exclusive-or, width 1.
void DrawFrame(frmPaint& f) {
  Surface& canvas = f.picPaint.Image;
  const int32_t mode = canvas.DrawMode, width = canvas.DrawWidth, style = canvas.DrawStyle;
  canvas.DrawStyle = kDot;
  canvas.DrawMode = kXorPen;
  canvas.DrawWidth = 1;
  const PictureBox& s = f.picSelect;
  const int32_t fill = canvas.FillStyle;
  canvas.FillStyle = kFillTransparent;
  canvas.Box(s.Left - 1, s.Top - 1, s.Left + s.Width, s.Top + s.Height, f.picPaint.BackColor);
  canvas.FillStyle = fill;
  canvas.DrawStyle = style;
  canvas.DrawMode = mode;
  canvas.DrawWidth = width;
}

}  // namespace

void frmPaint::ToggleSelectionFrame() {
  if (picSelect.Visible) DrawFrame(*this);
}

void frmPaint::DrawSelectionRect() {
  Guarded([this] {
    if (!picSelect.Visible) return;
    blnSelectionInPlace = false;
    DrawFrame(*this);
    picPaint.Image.DrawStyle = kSolid;
  });
}

void frmPaint::SetSelectionPicture(const Surface& picture) {
  picSelect.Image.SetPicture(picture);
  picSelect.HasPicture = true;
  // The selection lies on the canvas, whose children are placed in canvas pixels.
  picSelect.Width = picture.Width();
  picSelect.Height = picture.Height();
}

void frmPaint::CommitSelection() {
  Guarded([this] {
    if (!picSelect.Visible) return;
    picSelect.Visible = false;
    const Surface& image = picSelect.Image;
    picPaint.Image.PaintPicture(image, picSelect.Left, picSelect.Top, image.Width(), image.Height(),
                                0, 0, image.Width(), image.Height());
    DrawFrame(*this);
    // A selection that never changed leaves the picture as it was: nothing to record.
    if (!blnSelectionInPlace) SetImageBuffer();
    SetSelectionCommandsEnabled(false);
  });
}

Surface frmPaint::PictureAsShown() const {
  Surface shown;
  shown.SetPicture(picPaint.Image);
  if (!picSelect.Visible) return shown;
  // The frame is drawn once more on the copy to take it off, and the selection is put where
  // it floats, as the child sees it.
  Surface& pen = shown;
  pen.DrawStyle = kDot;
  pen.DrawMode = kXorPen;
  pen.DrawWidth = 1;
  pen.FillStyle = kFillTransparent;
  if (!blnMovingSelection)
    pen.Box(picSelect.Left - 1, picSelect.Top - 1, picSelect.Left + picSelect.Width,
            picSelect.Top + picSelect.Height, picPaint.BackColor);
  const Surface& image = picSelect.Image;
  pen.DrawMode = kCopyPen;
  pen.PaintPicture(image, picSelect.Left, picSelect.Top, image.Width(), image.Height(), 0, 0,
                   image.Width(), image.Height());
  return shown;
}

// ---- Dragging the selection ----

void frmPaint::picSelect_MouseDown(int32_t Button, int32_t Shift, float X, float Y) {
  Guarded([&] {
    if (Button == kLeftButton) {
      blnMovingSelection = true;
      picPaint.Image.DrawWidth = 1;
      // The first drag cuts the hole it leaves, unless Ctrl alone asks for a copy.
      if (blnSelectionInPlace && Shift != kCtrlMask) {
        Surface& canvas = picPaint.Image;
        const int32_t mode = canvas.DrawMode, style = canvas.DrawStyle;
        canvas.DrawMode = kCopyPen;
        canvas.DrawStyle = kInvisible;
        canvas.FilledBox(picSelect.Left, picSelect.Top, picSelect.Left + picSelect.Width,
                         picSelect.Top + picSelect.Height, picPaint.BackColor);
        canvas.DrawMode = mode;
        canvas.DrawStyle = style;
        blnSelectionInPlace = false;
      }
      DrawFrame(*this);
      lngX1 = CLng(X);
      lngY1 = CLng(Y);
    }
    UpdateStatusBar(0, 0, 0, 0, false);
  });
}

void frmPaint::picSelect_MouseMove(int32_t Button, int32_t, float X, float Y) {
  Guarded([&] {
    if (Button != kLeftButton || !blnMovingSelection) return;
    if (ZoomPic.Visible) {
      // The proxy in the magnified view leads; the selection follows at canvas scale.
      picSelect.Left = CLng(static_cast<double>(Picture33.Left) / ZoomPic.Width * picPaint.Width);
      picSelect.Top = CLng(static_cast<double>(Picture33.Top) / ZoomPic.Height * picPaint.Height);
    } else {
      lngX2 = CLng(X);
      lngY2 = CLng(Y);
      picSelect.Left += lngX2 - lngX1;
      picSelect.Top += lngY2 - lngY1;
    }
    RedrawZoom();
  });
}

void frmPaint::picSelect_MouseUp(int32_t Button, int32_t, float, float) {
  Guarded([&] {
    if (Button != kLeftButton || !blnMovingSelection) return;
    DrawFrame(*this);
    blnSelectionInPlace = false;
    blnMovingSelection = false;
    RedrawZoom();
  });
}

// ---- The proxy in the magnified view ----

void frmPaint::ShowSelectionProxy() {
  const double w = picPaint.Width, h = picPaint.Height;
  if (w <= 0 || h <= 0) return;
  Picture33.Left = CLng(picSelect.Left / w * ZoomPic.Width);
  Picture33.Top = CLng(picSelect.Top / h * ZoomPic.Height);
  Picture33.Width = std::max(1, CLng(picSelect.Width / w * ZoomPic.Width));
  Picture33.Height = std::max(1, CLng(picSelect.Height / h * ZoomPic.Height));
  Surface& proxy = Picture33.Image;
  proxy.BackColor = 0xC0FFFF;
  proxy.Resize(Picture33.Width, Picture33.Height);
  proxy.Cls();
  proxy.PaintPicture(ZoomPic.Image, 0, 0, Picture33.Width, Picture33.Height, Picture33.Left,
                     Picture33.Top, Picture33.Width, Picture33.Height);
  Picture33.HasPicture = true;
  Picture33.Visible = true;
}

namespace {
// A position in the proxy, as the same place in the selection.
float ProxyToSelection(float v, int32_t proxySize, int32_t selectionSize) {
  if (proxySize <= 0) return 0;
  return static_cast<float>(Int(static_cast<double>(v) / proxySize * selectionSize));
}
}  // namespace

void frmPaint::Picture33_MouseDown(int32_t Button, int32_t Shift, float X, float Y) {
  if (Button != kLeftButton) return;
  sngProxyGrabX = X;
  sngProxyGrabY = Y;
  picSelect_MouseDown(Button, Shift, ProxyToSelection(X, Picture33.Width, picSelect.Width),
                      ProxyToSelection(Y, Picture33.Height, picSelect.Height));
}

void frmPaint::Picture33_MouseMove(int32_t Button, int32_t Shift, float X, float Y) {
  if (Button != kLeftButton) return;
  Picture33.Left = CLng(Picture33.Left + (X - static_cast<double>(sngProxyGrabX)));
  Picture33.Top = CLng(Picture33.Top + (Y - static_cast<double>(sngProxyGrabY)));
  picSelect_MouseMove(Button, Shift, ProxyToSelection(X, Picture33.Width, picSelect.Width),
                      ProxyToSelection(Y, Picture33.Height, picSelect.Height));
}

void frmPaint::Picture33_MouseUp(int32_t Button, int32_t Shift, float X, float Y) {
  if (Button != kLeftButton) return;
  picSelect_MouseUp(Button, Shift, ProxyToSelection(X, Picture33.Width, picSelect.Width),
                    ProxyToSelection(Y, Picture33.Height, picSelect.Height));
}

}  // namespace pimbly
