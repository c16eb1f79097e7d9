// The help panel's topics.
#include "app/frm_paint.h"

namespace pimbly {

void frmPaint::LoadHelpTopics() {}

}  // namespace pimbly
