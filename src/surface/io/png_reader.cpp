// PNG through libpng. Qt's reader mistakes the transparent colour (tRNS) of a 16-bit picture,
// which came out white with stripes; libpng compares it on all 16 bits and turns it into alpha
// while it expands and narrows each row. 16-bit samples are brought to 8 bits a row at a time
// (rounded, v / 257), so no 16-bit copy of the picture is ever made. No gamma is applied: the
// file's numbers are the colours, as they were with Qt's reader.
//
// libpng reports errors by longjmp: the two functions that call into it hold nothing with a
// destructor, and every allocation of ours happens between them.
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "surface/io/picture_io_qt.h"

namespace pimbly::picture_io {
namespace {

// Side chunks that decompress (text, colour profiles) may not grow past this.
constexpr png_alloc_size_t kMaxChunkBytes = 8 * 1024 * 1024;

struct Source {
  const unsigned char* data;
  size_t size, at;
};

struct Decoder {
  explicit Decoder(Source from) : source(from) {}
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  Source source;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::string why;
  ~Decoder() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

void ReadSource(png_structp png, png_bytep out, size_t wanted) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (source->size - source->at < wanted) png_error(png, "the file ends early");
  std::memcpy(out, source->data + source->at, wanted);
  source->at += wanted;
}

void OnError(png_structp png, png_const_charp message) {
  static_cast<Decoder*>(png_get_error_ptr(png))->why = message ? message : "unknown error";
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

struct Header {
  png_uint_32 width = 0, height = 0;
  bool alpha = false;
  int passes = 1;  // seven for an interlaced picture
};

// Reads up to the pixels and sets up the conversion to 8-bit R, G, B and alpha or filler.
bool ReadHeader(Decoder& d, Header& header) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  png_set_read_fn(d.png, &d.source, ReadSource);
  png_set_user_limits(d.png, kMaxPictureSide, kMaxPictureSide);
  png_set_chunk_cache_max(d.png, static_cast<png_uint_32>(kMaxPngOtherChunks));
  png_set_chunk_malloc_max(d.png, kMaxChunkBytes);
  png_read_info(d.png, d.info);
  header.width = png_get_image_width(d.png, d.info);
  header.height = png_get_image_height(d.png, d.info);
  const int type = png_get_color_type(d.png, d.info);
  header.alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(d.png, d.info, PNG_INFO_tRNS);
  png_set_expand(d.png);  // palettes, greys under 8 bits, and tRNS as alpha
  png_set_scale_16(d.png);
  png_set_gray_to_rgb(d.png);
  if (!header.alpha) png_set_filler(d.png, 0xFF, PNG_FILLER_AFTER);
  header.passes = png_set_interlace_handling(d.png);
  png_read_update_info(d.png, d.info);
  if (png_get_rowbytes(d.png, d.info) != size_t{header.width} * 4)
    png_error(d.png, "unexpected row layout");
  return true;
}

// Decodes into rows of `stride` bytes at `bits`; interlaced pictures fill them in passes.
bool ReadRows(Decoder& d, const Header& header, unsigned char* bits, size_t stride) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  for (int pass = 0; pass < header.passes; ++pass)
    for (png_uint_32 y = 0; y < header.height; ++y) png_read_row(d.png, bits + y * stride, nullptr);
  png_read_end(d.png, nullptr);
  return true;
}

// The same, one row at a time into `row`, each handed to the sink before the next is decoded.
// The sink only computes (it allocates nothing): libpng may longjmp out of this loop.
bool ReadRowsInto(Decoder& d, const Header& header, unsigned char* row, PngRowSink& sink) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  for (png_uint_32 y = 0; y < header.height; ++y) {
    png_read_row(d.png, row, nullptr);
    sink.Row(y, row);
  }
  png_read_end(d.png, nullptr);
  return true;
}

uint32_t ReadU32Big(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}

}  // namespace

bool DecodePng(const unsigned char* data, size_t size, QImage& out, std::string* error) {
  // The header's size is judged before libpng sees the file (IHDR is the first chunk).
  if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0)
    return SetError(error, "the PNG file is damaged (no header)");
  const uint32_t claimedWidth = ReadU32Big(data + 16), claimedHeight = ReadU32Big(data + 20);
  if (!FitsPictureLimits(claimedWidth, claimedHeight))
    return SetError(error, TooLargeMessage(claimedWidth, claimedHeight));

  Decoder d(Source{data, size, 0});
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, OnError, OnWarning);
  if (d.png) d.info = png_create_info_struct(d.png);
  if (!d.png || !d.info) return SetError(error, "not enough memory for the picture");
  Header header;
  if (!ReadHeader(d, header)) return SetError(error, "the PNG file is damaged (" + d.why + ")");
  if (header.width == 0 || header.height == 0 || header.width != claimedWidth ||
      header.height != claimedHeight)
    return SetError(error, "the PNG file is damaged (its size)");

  QImage picture =
      PictureImage(QSize(static_cast<int>(header.width), static_cast<int>(header.height)),
                   header.alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
  if (picture.isNull()) return SetError(error, "not enough memory for the picture");
  if (!ReadRows(d, header, picture.bits(), static_cast<size_t>(picture.bytesPerLine())))
    return SetError(error, "the PNG file is damaged (" + d.why + ")");
  out = std::move(picture);
  return true;
}

PngRows DecodePngRows(const unsigned char* data, size_t size, PngRowSink& sink,
                      std::string* error) {
  if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) {
    SetError(error, "the PNG file is damaged (no header)");
    return PngRows::Failed;
  }
  const uint32_t claimedWidth = ReadU32Big(data + 16), claimedHeight = ReadU32Big(data + 20);
  if (!FitsPictureLimits(claimedWidth, claimedHeight)) {
    SetError(error, TooLargeMessage(claimedWidth, claimedHeight));
    return PngRows::Failed;
  }
  Decoder d(Source{data, size, 0});
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, OnError, OnWarning);
  if (d.png) d.info = png_create_info_struct(d.png);
  if (!d.png || !d.info) {
    SetError(error, "not enough memory for the picture");
    return PngRows::Failed;
  }
  Header header;
  if (!ReadHeader(d, header)) {
    SetError(error, "the PNG file is damaged (" + d.why + ")");
    return PngRows::Failed;
  }
  if (header.width == 0 || header.height == 0 || header.width != claimedWidth ||
      header.height != claimedHeight) {
    SetError(error, "the PNG file is damaged (its size)");
    return PngRows::Failed;
  }
  // An interlaced picture's rows are only whole after the last pass.
  if (header.passes != 1 || !sink.Begin(header.width, header.height, header.alpha))
    return PngRows::Declined;
  std::vector<unsigned char> row(size_t{header.width} * 4);
  if (!ReadRowsInto(d, header, row.data(), sink)) {
    SetError(error, "the PNG file is damaged (" + d.why + ")");
    return PngRows::Failed;
  }
  return PngRows::Read;
}

}  // namespace pimbly::picture_io
