// File > Print: the whole picture on one page, placed by the page's orientation.
#include <stdexcept>

#include "app/paint_window.h"
#include "output/output.h"

namespace pimbly {

void Platform::PrintPage(const PrintJob&) {
  throw std::runtime_error("There is no printer to print on.");
}

namespace output {

PrintJob PlaceOnPage(int32_t orientation, int32_t pictureWidth, int32_t pictureHeight,
                     double pageBottom) {
  PrintJob job;
  job.orientation = orientation;
  if (orientation == 2) {
    job.left = job.top = 1.0;
    job.width = 9.69;
  } else if (orientation == 1) {
    job.left = job.top = 0.5;
    job.width = 7.27;
  } else {
    return job;
  }
  if (pictureWidth <= 0 || pictureHeight <= 0) return job;
  job.height = job.width * pictureHeight / pictureWidth;
  const double room = pageBottom - job.top;
  if (room > 0 && job.height > room) {
    job.width = job.width * room / job.height;
    job.height = room;
  }
  return job;
}

}  // namespace output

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
