// The magnifier and the magnified view.
#include "app/frm_paint.h"

namespace pimbly {

// Only a shown view is redrawn: stretching the whole canvas into a hidden view on every move
// would cost more than the stroke itself.
void frmPaint::RedrawZoom() {
  if (!ZoomPic.Visible) return;
  Surface& view = ZoomPic.Image;
  view.PaintPicture(picPaint.Image, 0, 0, view.Width(), view.Height(), 0, 0,
                    picPaint.Image.Width(), picPaint.Image.Height());
}

}  // namespace pimbly
