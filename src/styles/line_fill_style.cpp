// Line style, fill style and draw width.
#include "app/frm_paint.h"

namespace pimbly {

void frmPaint::DrawPendingShape() {}

void frmPaint::mnuBS_Click(int32_t Index) {
  Guarded([&] {
    for (auto& m : mnuBS) m->Checked = false;
    intBorderStyle = static_cast<int16_t>(Index);
    mnuBS[Index]->Checked = true;
    lngShapeFill = intFillStyle == kFillTransparent ? 0 : (intBorderStyle == kInvisible ? 2 : 1);
  });
}

void frmPaint::mnuFS_Click(int32_t Index) {
  Guarded([&] {
    for (auto& m : mnuFS) m->Checked = false;
    intFillStyle = static_cast<int16_t>(Index);
    mnuFS[Index]->Checked = true;
    lngShapeFill = intFillStyle == kFillTransparent ? 0 : (intBorderStyle == kInvisible ? 2 : 1);
  });
}

void frmPaint::Slider1_Change() {}

}  // namespace pimbly
