// The first image of a GIF, through giflib. Qt's reader paints the part of the logical screen
// the first image leaves uncovered with the background colour entry; that entry is what a
// viewer may clear to between frames, and the format's own test files and other decoders leave
// those pixels transparent (shown on white). Decoding row by row here, the uncovered screen
// stays transparent and nothing is drawn but what the file holds.
//
// giflib rather than fixing up Qt's result: Qt chooses the background colour, the clipping of an
// image reaching past the screen and the colour of indices beyond the table itself, and loses
// the colour of transparent pixels; reading the codes ourselves leaves nothing to guess.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "surface/io/picture_io_qt.h"

namespace pimbly::picture_io {
namespace {

struct Source {
  const unsigned char* data;
  size_t size, at;
};

int ReadSource(GifFileType* gif, GifByteType* out, int wanted) {
  auto* source = static_cast<Source*>(gif->UserData);
  const size_t n = std::min(static_cast<size_t>(std::max(wanted, 0)), source->size - source->at);
  std::memcpy(out, source->data + source->at, n);
  source->at += n;
  return static_cast<int>(n);
}

struct CloseGif {
  void operator()(GifFileType* gif) const {
    int ignored = 0;
    DGifCloseFile(gif, &ignored);
  }
};

std::string Damaged(int code) {
  const char* why = GifErrorString(code);
  return std::string("the GIF file is damaged (") + (why ? why : "unknown error") + ")";
}

// Interlaced images store every eighth row from 0, then from 4, every fourth from 2, every
// second from 1.
constexpr int kPassStart[4] = {0, 4, 2, 1}, kPassStep[4] = {8, 8, 4, 2};

}  // namespace

bool DecodeGif(const unsigned char* data, size_t size, QImage& out, std::string* error) {
  Source source{data, size, 0};
  int code = 0;
  std::unique_ptr<GifFileType, CloseGif> gif(DGifOpen(&source, ReadSource, &code));
  if (!gif) return SetError(error, Damaged(code));

  int transparent = -1;
  GifRecordType record = UNDEFINED_RECORD_TYPE;
  do {
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR)
      return SetError(error, Damaged(gif->Error));
    if (record == EXTENSION_RECORD_TYPE) {
      int label = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &label, &block) == GIF_ERROR)
        return SetError(error, Damaged(gif->Error));
      GraphicsControlBlock control;
      if (label == GRAPHICS_EXT_FUNC_CODE && block &&
          DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
        transparent = control.TransparentColor;
      while (block) {
        if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR)
          return SetError(error, Damaged(gif->Error));
      }
    } else if (record == TERMINATE_RECORD_TYPE) {
      return SetError(error, "the GIF file holds no picture");
    }
  } while (record != IMAGE_DESC_RECORD_TYPE);
  if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return SetError(error, Damaged(gif->Error));

  const GifImageDesc& image = gif->Image;
  if (image.Left < 0 || image.Top < 0 || image.Width <= 0 || image.Height <= 0)
    return SetError(error, "the GIF file's picture has no pixels");
  // The screen is the picture; an image reaching past it widens it rather than lose pixels.
  const int64_t width = std::max<int64_t>(gif->SWidth, int64_t{image.Left} + image.Width);
  const int64_t height = std::max<int64_t>(gif->SHeight, int64_t{image.Top} + image.Height);
  if (!FitsPictureLimits(width, height)) return SetError(error, TooLargeMessage(width, height));

  // The image's colours: its own table, else the screen's. An index past the table's end
  // paints nothing, as if transparent.
  uint32_t colours[256] = {};  // bytes R, G, B, A; zero is transparent
  const ColorMapObject* map = image.ColorMap ? image.ColorMap : gif->SColorMap;
  const int count = map ? std::min(map->ColorCount, 256) : 0;
  for (int i = 0; i < count; ++i) {
    const GifColorType& c = map->Colors[i];
    colours[i] = uint32_t{c.Red} | uint32_t{c.Green} << 8 | uint32_t{c.Blue} << 16 | 0xFF000000u;
  }
  if (transparent >= 0 && transparent < 256) colours[transparent] = 0;

  QImage picture = PictureImage(QSize(static_cast<int>(width), static_cast<int>(height)),
                                QImage::Format_RGBA8888);
  if (picture.isNull()) return SetError(error, "not enough memory for the picture");
  picture.fill(Qt::transparent);
  std::vector<GifPixelType> row(static_cast<size_t>(image.Width));
  auto draw = [&](int y) {
    if (DGifGetLine(gif.get(), row.data(), image.Width) == GIF_ERROR) return false;
    auto* dst = reinterpret_cast<uint32_t*>(picture.scanLine(image.Top + y)) + image.Left;
    for (int x = 0; x < image.Width; ++x) dst[x] = colours[row[x]];
    return true;
  };
  for (int pass = 0; pass < (image.Interlace ? 4 : 1); ++pass) {
    const int start = image.Interlace ? kPassStart[pass] : 0;
    const int step = image.Interlace ? kPassStep[pass] : 1;
    for (int y = start; y < image.Height; y += step)
      if (!draw(y)) return SetError(error, Damaged(gif->Error));
  }
  out = std::move(picture);
  return true;
}

}  // namespace pimbly::picture_io
