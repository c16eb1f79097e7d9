// File > Print: the picture on one page, placed by the page's orientation.
#include <stdexcept>

#include "app/paint_window.h"
#include "output/output.h"

namespace pimbly {

void PaintWindow::OnPrint() {
  Guarded(
      [this] {
        double pageBottom = 0;
        if (!platform_.ShowPrinter(printDialog, pageBottom)) return;
        const Surface picture = PictureAsShown();
        PrintJob job = output::PlaceOnPage(printDialog.Orientation, picture.Width(),
                                           picture.Height(), pageBottom);
        job.copies = printDialog.Copies;
        if (job.width > 0 && job.height > 0) job.picture = &picture;
        platform_.PrintPage(job);
      },
      2);
}

}  // namespace pimbly
