// Saving as PNG through libpng: 8-bit RGB, every colour kept exactly, at zlib's default level
// (6), which compresses nearly as well as its highest at a fraction of the time. The surface's
// rows go to libpng as they are (bytes R, G, B and an unused fourth that libpng drops), so
// nothing of picture size is copied. Errors come back by longjmp: the function that calls
// libpng holds nothing with a destructor.
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>

#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {
namespace {

constexpr int kCompressionLevel = 6;
// Compressed data reaches the file in pieces of this size (each one IDAT chunk).
constexpr size_t kChunkBytes = 256 * 1024;
constexpr png_uint_32 kPixelsPerMetre = 3780;  // 96 dots per inch, as bitmaps are saved

struct Output {
  int fd;
  int error = 0;  // errno of a failed write
};

void WriteOut(png_structp png, png_bytep bytes, size_t n) {
  auto* out = static_cast<Output*>(png_get_io_ptr(png));
  size_t done = 0;
  while (done < n) {
    const ssize_t wrote = ::write(out->fd, bytes + done, n - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      out->error = wrote == 0 ? EIO : errno;
      png_error(png, "write failed");
    }
    done += static_cast<size_t>(wrote);
  }
}

void Flush(png_structp) {}
void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

bool Write(png_structp png, png_infop info, Output& out, const Surface& picture) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, WriteOut, Flush);
  png_set_compression_level(png, kCompressionLevel);
  png_set_compression_buffer_size(png, kChunkBytes);
  const auto width = static_cast<png_uint_32>(picture.Width());
  const auto height = static_cast<png_uint_32>(picture.Height());
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(png, info, kPixelsPerMetre, kPixelsPerMetre, PNG_RESOLUTION_METER);
  png_write_info(png, info);
  png_set_filler(png, 0, PNG_FILLER_AFTER);  // the fourth byte of each pixel is not written
  const uint32_t* bits = picture.Bits();
  for (png_uint_32 y = 0; y < height; ++y)
    png_write_row(png, reinterpret_cast<png_const_bytep>(bits + size_t{y} * width));
  png_write_end(png, info);
  return true;
}

}  // namespace

bool WritePng(int fd, const Surface& picture) {
  Output out{fd};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool written = info && Write(png, info, out, picture);
  png_destroy_write_struct(&png, &info);
  if (!written) errno = out.error ? out.error : ENOMEM;
  return written;
}

}  // namespace pimbly::picture_io
