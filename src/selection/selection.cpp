// The floating selection.
#include "app/frm_paint.h"

namespace pimbly {

void frmPaint::CommitSelection() {}

}  // namespace pimbly
