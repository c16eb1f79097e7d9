// Where a printed picture goes on the page, and the platform's refusal when it has no printer.
#include <stdexcept>

#include "output/output.h"
#include "platform/translate.h"

namespace pimbly {

void Platform::PrintPage(const PrintJob&) {
  throw std::runtime_error(TR_NOOP("Messages", "There is no printer to print on."));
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
  // The margin kept at the top is kept at the bottom too: a tall picture must not run to the
  // paper's edge, where most printers cannot print.
  const double room = pageBottom - 2 * job.top;
  if (room > 0 && job.height > room) {
    job.width = job.width * room / job.height;
    job.height = room;
  }
  return job;
}

}  // namespace output

}  // namespace pimbly
