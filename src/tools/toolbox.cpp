// The toolbox: choosing the current tool and the pointer shown over the canvas.
#include "app/frm_paint.h"

namespace pimbly {

void frmPaint::optTools_Click(int32_t Index) { intTool = Index; }
void frmPaint::optTools_MouseDown(int32_t) {}
void frmPaint::SetToolCursor() {}
void frmPaint::fraTools_Click() {}
void frmPaint::fraTools_MouseMove() {}

}  // namespace pimbly
