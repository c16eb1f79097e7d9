#pragma once
// The Qt half of the picture readers.
#include <QImage>

#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {

// Decoded images may need this much memory (Qt's limit is in MiB): a picture at the pixel
// limit in 64-bit pixels, as 16-bit PNGs decode. The pixel limit itself is checked before.
constexpr int kImageAllocationLimitMb = static_cast<int>(kMaxPicturePixels * 8 / (1024 * 1024));

// A channel of a pixel at alpha `a`, composed over white, rounded.
inline uint32_t OverWhite(uint32_t c, uint32_t a) { return (c * a + 255 * (255 - a) + 127) / 255; }

// Copies `image` into `out` as 0x00BBGGRR, composited over white where it is transparent.
// `channelBits` (red, green, blue, alpha; may be null) names channels Qt widened from fewer
// than 8 bits by shifting; they are widened again by repeating their bits, so that full
// intensity is 255. `out` keeps its pen state and is only touched once nothing can fail but
// memory.
bool ImageToSurface(QImage image, const int* channelBits, Surface& out, std::string* error);

// A fresh image in the memory surfaces use (huge pages for large pictures, see pixel_memory.h),
// its contents undefined. Null when there is no memory for it.
QImage PictureImage(QSize size, QImage::Format format);
// The memory behind an image PictureImage made, taken from it (its size in `bytes`): the image
// must be its only holder, and is to be let go without touching its pixels again. nullptr for
// any other image.
void* TakePictureMemory(QImage& image, size_t& bytes);

// The first image of a GIF and a PNG file, read by the formats' own libraries (giflib and
// libpng), where Qt's readers go wrong: Qt paints a GIF's screen outside the first image with
// the background entry, and mistakes a 16-bit PNG's transparent colour. Each gives bytes R, G,
// B, A (Format_RGBA8888, not premultiplied; RGBX8888 for a PNG without transparency). The size
// is checked against the limits before anything is allocated; a file whose pixels end early
// or do not decode is refused.
bool DecodeGif(const unsigned char* data, size_t size, QImage& out, std::string* error);
bool DecodePng(const unsigned char* data, size_t size, QImage& out, std::string* error);

// Takes a PNG's rows as they are decoded, as bytes R, G, B, A (A 255 where the picture has no
// alpha), so a reduced copy can be made without the whole picture in memory.
class PngRowSink {
 public:
  virtual ~PngRowSink() = default;
  // Before the first row; false declines the picture. `alpha`: the file has transparency.
  virtual bool Begin(uint32_t width, uint32_t height, bool alpha) = 0;
  // Must not throw: it runs inside libpng's error handling.
  virtual void Row(uint32_t y, const unsigned char* rgba) = 0;
};
enum class PngRows { Read, Declined, Failed };
// Declined also for interlaced pictures, whose rows are whole only after the last pass.
PngRows DecodePngRows(const unsigned char* data, size_t size, PngRowSink& sink, std::string* error);
// GIF and PNG (`kind`) as above, after the checks of picture_integrity.cpp.
bool DecodeOwnLibrary(const unsigned char* data, size_t size, PictureKind kind, QImage& out,
                      std::string* error);
// The image of an icon or cursor file to show, checked against the limits and for being all
// there, as a file of its own for Qt's reader (IconImageAlone).
bool ChosenIconImage(const unsigned char* data, size_t size, PictureKind kind,
                     std::vector<unsigned char>& image, std::string* error);

}  // namespace pimbly::picture_io
