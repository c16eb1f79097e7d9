// The canvas pointer engine: one state machine shared by every tool.
#include "app/frm_paint.h"

namespace pimbly {

void frmPaint::picPaint_MouseDown(int32_t, int32_t, float, float) {}
void frmPaint::picPaint_MouseMove(int32_t, int32_t, float, float) {}
void frmPaint::picPaint_MouseUp(int32_t, int32_t, float, float) {}
void frmPaint::picPaint_Click() {}
void frmPaint::picPaint_DblClick() {}
void frmPaint::picPaint_KeyUp(int32_t, int32_t) {}
void frmPaint::picPaint_KeyPress(int32_t) {}
void frmPaint::ConstrainEndPoint(float, float, int32_t, bool) {}

}  // namespace pimbly
