#pragma once
// The Qt half of the picture readers (never include this beside libwmf).
#include <QImage>

#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {

// Decoded images may need this much memory (Qt's limit is in MiB): a picture at the pixel
// limit in 64-bit pixels, as 16-bit PNGs decode. The pixel limit itself is checked before.
constexpr int kImageAllocationLimitMb = static_cast<int>(kMaxPicturePixels * 8 / (1024 * 1024));

// Copies `image` into `out` as 0x00BBGGRR, composited over white where it is transparent.
// `channelBits` (red, green, blue, alpha; may be null) names channels Qt widened from fewer
// than 8 bits by shifting; they are widened again by repeating their bits, so that full
// intensity is 255. `out` keeps its pen state and is only touched once nothing can fail but
// memory.
bool ImageToSurface(QImage image, const int* channelBits, Surface& out, std::string* error);

}  // namespace pimbly::picture_io
