// Bitmaps, GIF, JPEG, PNG, icons and cursors through QtGui's image readers. The reader is told
// the format the content showed (never guessing from a name, never trying other formats), and
// the size the header claims is checked before anything is decoded.
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>

#include "surface/io/picture_io_qt.h"

namespace pimbly::picture_io {
namespace {

const char* QtFormat(PictureKind kind) {
  switch (kind) {
    case PictureKind::kBmp:
    case PictureKind::kBmpArray: return "bmp";
    case PictureKind::kPackedDib: return "dib";
    case PictureKind::kGif: return "gif";
    case PictureKind::kJpeg: return "jpeg";
    case PictureKind::kPng: return "png";
    case PictureKind::kIco: return "ico";
    case PictureKind::kCur: return "cur";
    default: return nullptr;
  }
}

}  // namespace

bool DecodeRaster(const unsigned char* data, size_t size, PictureKind kind, Surface& out,
                  std::string* error) {
  std::vector<unsigned char> unwrapped;
  if (kind == PictureKind::kBmpArray) {
    unwrapped = FirstBitmapOfArray(data, size);
    if (unwrapped.empty()) return SetError(error, "the OS/2 bitmap array holds no bitmap this program reads");
    data = unwrapped.data();
    size = unwrapped.size();
  }
  const char* format = QtFormat(kind);
  if (!format) return SetError(error, std::string("no reader for ") + PictureKindName(kind) + " files");

  BmpInfo bmp;
  bool haveBmp = false;
  if (kind == PictureKind::kBmp || kind == PictureKind::kBmpArray)
    haveBmp = size > 14 && ParseBmpInfo(data + 14, size - 14, bmp);
  else if (kind == PictureKind::kPackedDib)
    haveBmp = ParseBmpInfo(data, size, bmp);
  if (haveBmp && !FitsPictureLimits(bmp.width, bmp.height))
    return SetError(error, TooLargeMessage(bmp.width, bmp.height));

  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  reader.setAllocationLimit(kImageAllocationLimitMb);
  // Photos from phones store their turn in EXIF; shown upright, as a child expects to see them.
  reader.setAutoTransform(true);

  if (kind == PictureKind::kIco || kind == PictureKind::kCur) {
    const IconChoice icon = ChooseLargestIcon(data, size);
    if (icon.index < 0 || !reader.jumpToImage(icon.index))
      return SetError(error, std::string("the ") + PictureKindName(kind) + " file holds no readable image");
    if (!FitsPictureLimits(icon.width, icon.height)) return SetError(error, TooLargeMessage(icon.width, icon.height));
  }

  // Top-down bitmaps report a negative height; (-1, -1) means the handler cannot tell.
  const QSize claimed = reader.size();
  if (claimed != QSize(-1, -1)) {
    const int64_t w = std::abs(int64_t{claimed.width()}), h = std::abs(int64_t{claimed.height()});
    if (w == 0 || h == 0) return SetError(error, "the picture has no pixels");
    if (!FitsPictureLimits(w, h)) return SetError(error, TooLargeMessage(w, h));
  }

  QImage image;
  if (!reader.read(&image))
    return SetError(error, std::string("the ") + PictureKindName(kind) + " file is damaged or not readable (" +
                               reader.errorString().toStdString() + ")");
  return ImageToSurface(std::move(image), haveBmp ? bmp.channelBits : nullptr, out, error);
}

}  // namespace pimbly::picture_io
