// The canvas's place in the work area: its resize handles.
#include "app/frm_paint.h"
#include "surface/numbers.h"

namespace pimbly {

void frmPaint::AdjustPaintResizeBox() {
  const int32_t l = picPaint.Left, t = picPaint.Top, w = picPaint.Width, h = picPaint.Height;
  picPaintResize[0]->Left = l + w;
  picPaintResize[0]->Top = CLng(t + h / 2.0);
  picPaintResize[1]->Left = CLng(l + w / 2.0);
  picPaintResize[1]->Top = t + h;
  picPaintResize[2]->Left = picPaintResize[0]->Left;
  picPaintResize[2]->Top = picPaintResize[1]->Top;
}

void frmPaint::picPaint_Resize() { blnPaintResized = true; }

}  // namespace pimbly
