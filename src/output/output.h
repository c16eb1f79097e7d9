#pragma once
// Where a printed picture goes on the page.
#include <cstdint>

#include "platform/platform.h"

namespace pimbly::output {

// The picture's rectangle in inches for the page's orientation (1 portrait, 2 landscape): a
// fixed top-left corner and width, the height by the picture's proportions. A picture that
// would run off the paper's lower edge `pageBottom` is made smaller, keeping its proportions
// and its corner, so nothing of it is lost. With any other orientation the job has no picture.
PrintJob PlaceOnPage(int32_t orientation, int32_t pictureWidth, int32_t pictureHeight,
                     double pageBottom);

}  // namespace pimbly::output
