// Custom colours through the colour dialog, and the pending polygon or curve that has to follow
// every change of the canvas pen.
#include "app/frm_paint.h"
#include "tools/tool.h"

namespace pimbly {

void frmPaint::lblForeColor_DblClick() {
  Guarded([this] {
    if (!platform_.ShowColor(cdlColor)) return;
    DrawPendingShape();
    const Color colour = cdlColor.ColorValue & 0xFFFFFF;
    lblForeColor.BackColor = colour;
    picPaint.Image.DrawMode = kXorPen;
    picPaint.Image.ForeColor = picPaint.BackColor ^ colour;
    DrawPendingShape();
    // The width sample and the brush album keep their colour until a palette press: the
    // brush stamp picks the new colour up at the next brush choice.
  });
}

void frmPaint::lblFillColor_DblClick() {
  Guarded([this] {
    if (!platform_.ShowColor(cdlColor)) return;
    const Color colour = cdlColor.ColorValue & 0xFFFFFF;
    lblFillColor.BackColor = colour;
    for (auto& sample : Shape1) sample->FillColor = colour;
    // Shape6 and the eraser keep the colour of the last palette press.
  });
}

void frmPaint::mnuForegroundColor_Click() { lblForeColor_DblClick(); }
void frmPaint::mnuFillColor_Click() { lblFillColor_DblClick(); }

// Drawing the pending outline once more with the exclusive-or pen removes it; callers do it
// before and after they change the pen.
void frmPaint::DrawPendingShape() {
  Guarded([this] { CurrentToolRow().steps().RedrawPending(*this); });
}

}  // namespace pimbly
