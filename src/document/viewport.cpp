// The canvas's place in the work area: its resize handles and its scroll bars.
#include <algorithm>

#include "app/frm_paint.h"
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
void frmPaint::AdjustPaintResizeBox() {
  AdjustScrollBars();
  const int32_t l = picPaint.Left, t = picPaint.Top, w = picPaint.Width, h = picPaint.Height;
  picPaintResize[0]->Left = l + w;
  picPaintResize[0]->Top = CLng(t + h / 2.0);
  picPaintResize[1]->Left = CLng(l + w / 2.0);
  picPaintResize[1]->Top = t + h;
  picPaintResize[2]->Left = picPaintResize[0]->Left;
  picPaintResize[2]->Top = picPaintResize[1]->Top;
}

void frmPaint::AdjustScrollBars() {
  // Before start-up knows the drawing area there is nothing to fit.
  if (StandardDrawingAreawidth <= 0 || StandardDrawingAreaHeight <= 0) return;
  Control& shown = ZoomPic.Visible ? static_cast<Control&>(ZoomPic) : picPaint;
  FitScrollBar(hscPaint, shown.Width, StandardDrawingAreawidth);
  FitScrollBar(vscPaint, shown.Height, StandardDrawingAreaHeight);
  shown.Left = fraTools.Width - kTwipsPerPixel * hscPaint.Value;
  shown.Top = fraStandardToolBar.Height - kTwipsPerPixel * vscPaint.Value;
}

void frmPaint::picPaint_Resize() { blnPaintResized = true; }

// Scroll values are 32-bit: a canvas up to the picture size limit scrolls to its end.
void frmPaint::hscPaint_Change() {
  Guarded([this] {
    const int32_t left = fraTools.Width - kTwipsPerPixel * hscPaint.Value;
    if (ZoomPic.Visible) {
      ZoomPic.Left = left;
    } else {
      picPaint.Left = left;
      AdjustPaintResizeBox();
    }
  });
}

void frmPaint::vscPaint_Change() {
  Guarded([this] {
    const int32_t top = fraStandardToolBar.Height - kTwipsPerPixel * vscPaint.Value;
    if (ZoomPic.Visible) {
      ZoomPic.Top = top;
    } else {
      picPaint.Top = top;
      AdjustPaintResizeBox();
    }
  });
}

void frmPaint::picPaintResize_MouseDown(int32_t, int32_t, int32_t, float X, float Y) {
  Guarded([&] {
    lngStartX = CLng(X);
    lngStartY = CLng(Y);
    blnMouseDown = true;
    blnPaintResized = false;
  });
}

// The handle moves with the pointer, so the position inside it is the movement since the
// last move.
void frmPaint::picPaintResize_MouseMove(int32_t Index, int32_t, int32_t, float X, float Y) {
  Guarded([&] {
    if (!blnMouseDown) return;
    const int32_t dx = CLng(X) - lngStartX, dy = CLng(Y) - lngStartY;
    int32_t width = picPaint.Width, height = picPaint.Height;
    if (Index == 0 || Index == 2) width = DraggedSize(width, dx);
    if (Index == 1 || Index == 2) height = DraggedSize(height, dy);
    if (width != picPaint.Width || height != picPaint.Height) {
      // Growth is white; shrinking cuts the picture off at the right and bottom.
      picPaint.SetSize(width, height);
      picPaint_Resize();
    }
    AdjustPaintResizeBox();
    Form_Resize();
  });
}

void frmPaint::picPaintResize_MouseUp(int32_t, int32_t, int32_t, float, float) {
  Guarded([&] {
    blnMouseDown = false;
    if (blnPaintResized) SetImageBuffer();
    blnPaintResized = false;
  });
}

}  // namespace pimbly
