// Bitmaps, JPEG, icons and cursors through QtGui's image readers; GIF and PNG through their own
// libraries (gif_reader.cpp, png_reader.cpp). The reader is told the format the content showed
// (never guessing from a name, never trying other formats), and the size the header claims is
// checked before anything is decoded.
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "surface/io/picture_io_qt.h"
#include "surface/io/plain_file.h"
#include "surface/pixel_memory.h"

namespace pimbly::picture_io {
namespace {

const char* QtFormat(PictureKind kind) {
  switch (kind) {
    case PictureKind::kBmp:
    case PictureKind::kBmpArray: return "bmp";
    case PictureKind::kPackedDib: return "dib";
    case PictureKind::kJpeg: return "jpeg";
    case PictureKind::kIco: return "ico";
    case PictureKind::kCur: return "cur";
    default: return nullptr;
  }
}

// Bytes for Qt's reader. Over a mapped file, the pages the reader has passed are let go as it
// goes: an uncompressed bitmap is as large as its picture, and would otherwise be held whole
// beside it.
class PassingBuffer : public QBuffer {
 public:
  PassingBuffer(QByteArray* bytes, bool mapped) : QBuffer(bytes), mapped_(mapped) {}

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    const qint64 n = QBuffer::readData(data, maxSize);
    // Where this read began, plus what it took.
    const qint64 reached = pos() + std::max<qint64>(n, 0);
    constexpr qint64 kKeep = 1 << 20;  // what a reader may look back on cheaply
    if (mapped_ && reached - kKeep > forgotten_ + kKeep) {
      const char* base = buffer().constData();
      ForgetMappedPages(base + forgotten_, static_cast<size_t>(reached - kKeep - forgotten_));
      forgotten_ = reached - kKeep;
    }
    return n;
  }

 private:
  bool mapped_;
  qint64 forgotten_ = 0;
};

// A reader over bytes in memory, for exactly one format.
struct Reader {
  Reader(const unsigned char* data, size_t size, const char* format)
      : bytes(QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                      static_cast<qsizetype>(size))),
        buffer(&bytes, IsMappedFile(data, size)) {
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    // Qt keeps this limit for the whole process; the default (128 MiB) is below our largest
    // picture.
    QImageReader::setAllocationLimit(kImageAllocationLimitMb);
    // Photos from phones store their turn in EXIF; shown upright, as a child expects them.
    reader.setAutoTransform(true);
  }
  QByteArray bytes;
  PassingBuffer buffer;
  QImageReader reader;
};

// Qt's bitmap decoder leaves what a damaged file does not cover (rows cut off, pixels
// an RLE bitmap skips) as they found it, and in fresh memory that is whatever the heap held
// before. Given an image of the right size and format they draw onto it instead; this one is
// white (palette entry 0 for indexed pictures).
enum class ReadResult { kFailed, kTooLarge, kOntoBlank, kOwnImage };

// Pixel memory of the surfaces' kind behind an image, freed with the image's last copy.
struct PixelBlock {
  void* data;
  size_t bytes;
};

// The blocks behind images alive, by their pixels' address, so that a decoded image's memory
// can become the picture's (TakePictureMemory).
std::mutex blocksMutex;
std::unordered_map<const void*, PixelBlock*>& Blocks() {
  static auto* blocks = new std::unordered_map<const void*, PixelBlock*>;
  return *blocks;
}

void FreePixelBlock(void* info) {
  const auto* block = static_cast<PixelBlock*>(info);
  if (block->data) {
    {
      const std::lock_guard<std::mutex> hold(blocksMutex);
      Blocks().erase(block->data);
    }
    FreePixelMemory(block->data, block->bytes);
  }
  delete block;
}

ReadResult ReadOntoBlank(QImageReader& reader, QSize size, QImage::Format format, QImage& image) {
  if (format == QImage::Format_Invalid) format = QImage::Format_RGB32;
  // The limit is on pixels, whatever their depth: a 16-bit PNG within it (8 bytes a pixel
  // while decoding) opens like any other picture of its size.
  if (!FitsPictureLimits(size.width(), size.height())) return ReadResult::kTooLarge;
  image = PictureImage(size, format);
  if (image.isNull()) return ReadResult::kFailed;
  if (image.depth() <= 8) {
    image.fill(0u);
  } else {
    image.fill(Qt::white);
  }
  const uchar* blank = image.constBits();
  if (!reader.read(&image)) return ReadResult::kFailed;
  return image.constBits() == blank ? ReadResult::kOntoBlank : ReadResult::kOwnImage;
}

// Reads onto a blank image of the format the reader announces; a reader that picks another
// format after all gets a second read, onto a blank image of that one. (A picture turned by its
// orientation is a new image each time; the first read then stands.)
template <typename Open>
ReadResult ReadWithoutGaps(Reader& first, const Open& open, QSize size, QImage& image) {
  const ReadResult result = ReadOntoBlank(first.reader, size, first.reader.imageFormat(), image);
  if (result != ReadResult::kOwnImage) return result;
  std::unique_ptr<Reader> again = open();
  QImage second;
  if (again && ReadOntoBlank(again->reader, size, image.format(), second) == ReadResult::kOntoBlank)
    image = std::move(second);
  return result;
}

}  // namespace

bool DecodeOwnLibrary(const unsigned char* data, size_t size, PictureKind kind, QImage& out,
                      std::string* error) {
  if (kind == PictureKind::kPng)
    return PngComplete(data, size, error) && DecodePng(data, size, out, error);
  // Only the first frame of a GIF is shown, so only it is handed to the decoder, ended with a
  // trailer: a frame cut short is found before decoding, and the rest of an animation is
  // never walked.
  size_t end = 0;
  if (!GifFirstImageEnd(data, size, end, error)) return false;
  std::vector<unsigned char> firstFrame(data, data + end);
  firstFrame.push_back(0x3B);
  return DecodeGif(firstFrame.data(), firstFrame.size(), out, error);
}

bool ChosenIconImage(const unsigned char* data, size_t size, PictureKind kind,
                     std::vector<unsigned char>& image, std::string* error) {
  const std::string what = PictureKindName(kind);
  const IconChoice icon = ChooseLargestIcon(data, size);
  if (icon.index < 0) return SetError(error, "the " + what + " file holds no images");
  if (!FitsPictureLimits(icon.width, icon.height))
    return SetError(error, TooLargeMessage(icon.width, icon.height));
  if (!IconImageComplete(data, size, icon.index, error)) return false;
  image = IconImageAlone(data, size, icon.index);
  if (image.empty()) return SetError(error, "the " + what + " file ends before its picture does");
  return true;
}

// Large pictures get huge pages: a fresh 64-megapixel image otherwise costs seconds before a
// pixel is decoded.
QImage PictureImage(QSize size, QImage::Format format) {
  const qsizetype depth = QImage::toPixelFormat(format).bitsPerPixel();
  if (depth == 0) return QImage(size, format);
  const qsizetype line = (size.width() * depth + 31) / 32 * 4;
  const auto bytes = static_cast<size_t>(line) * static_cast<size_t>(size.height());
  auto* block = new PixelBlock{AllocatePixelMemory(bytes), bytes};
  {
    const std::lock_guard<std::mutex> hold(blocksMutex);
    Blocks()[block->data] = block;
  }
  return QImage(static_cast<uchar*>(block->data), size.width(), size.height(), line, format,
                FreePixelBlock, block);
}

void* TakePictureMemory(QImage& image, size_t& bytes) {
  if (image.isNull() || !image.isDetached()) return nullptr;
  const std::lock_guard<std::mutex> hold(blocksMutex);
  auto it = Blocks().find(image.constBits());
  if (it == Blocks().end()) return nullptr;
  PixelBlock* block = it->second;
  Blocks().erase(it);
  void* data = block->data;
  bytes = block->bytes;
  block->data = nullptr;  // the image, when it goes, leaves the memory alone
  return data;
}

bool DecodeRaster(const unsigned char* data, size_t size, PictureKind kind, Surface& out,
                  std::string* error) {
  std::vector<unsigned char> unwrapped;
  if (kind == PictureKind::kBmpArray) {
    unwrapped = FirstBitmapOfArray(data, size);
    if (unwrapped.empty())
      return SetError(error, "the OS/2 bitmap array holds no bitmap this program reads");
    data = unwrapped.data();
    size = unwrapped.size();
  }
  if (kind == PictureKind::kGif || kind == PictureKind::kPng) {
    QImage image;
    if (!DecodeOwnLibrary(data, size, kind, image, error)) return false;
    return ImageToSurface(std::move(image), nullptr, out, error);
  }
  const char* format = QtFormat(kind);
  if (!format)
    return SetError(error, std::string("no reader for ") + PictureKindName(kind) + " files");

  BmpInfo bmp;
  bool haveBmp = false;
  if (kind == PictureKind::kBmp || kind == PictureKind::kBmpArray)
    haveBmp = size > 14 && ParseBmpInfo(data + 14, size - 14, bmp);
  else if (kind == PictureKind::kPackedDib)
    haveBmp = ParseBmpInfo(data, size, bmp);
  if (haveBmp && !FitsPictureLimits(bmp.width, bmp.height))
    return SetError(error, TooLargeMessage(bmp.width, bmp.height));
  if (haveBmp && !BmpComplete(data, size, kind != PictureKind::kPackedDib, error)) return false;

  std::vector<unsigned char> icon;
  if (kind == PictureKind::kIco || kind == PictureKind::kCur) {
    if (!ChosenIconImage(data, size, kind, icon, error)) return false;
    data = icon.data();
    size = icon.size();
  }
  std::vector<unsigned char> lean;
  if (kind == PictureKind::kJpeg && JpegWithoutBulkyMetadata(data, size, lean)) {
    data = lean.data();
    size = lean.size();
  }
  auto open = [&]() { return std::make_unique<Reader>(data, size, format); };
  std::unique_ptr<Reader> first = open();

  // Top-down bitmaps report a negative height; (-1, -1) means the handler cannot tell.
  const QSize claimed = first->reader.size();
  const QSize pixels(std::abs(claimed.width()), std::abs(claimed.height()));
  if (claimed != QSize(-1, -1)) {
    if (pixels.isEmpty()) return SetError(error, "the picture has no pixels");
    if (!FitsPictureLimits(pixels.width(), pixels.height()))
      return SetError(error, TooLargeMessage(pixels.width(), pixels.height()));
  }
  if (kind == PictureKind::kJpeg &&
      !JpegComplete(data, size, int64_t{pixels.width()} * pixels.height(), error))
    return false;

  QImage image;
  bool read;
  if (haveBmp && claimed != QSize(-1, -1)) {
    const ReadResult result = ReadWithoutGaps(*first, open, pixels, image);
    if (result == ReadResult::kTooLarge)
      return SetError(error, TooLargeMessage(pixels.width(), pixels.height()));
    read = result != ReadResult::kFailed;
  } else {
    // Decoders draw onto an image of the size and format they would make themselves.
    const QImage::Format announced = first->reader.imageFormat();
    if (claimed != QSize(-1, -1) && announced != QImage::Format_Invalid)
      image = PictureImage(pixels, announced);
    read = first->reader.read(&image);
  }
  if (!read)
    return SetError(error, std::string("the ") + PictureKindName(kind) +
                               " file is damaged or not readable (" +
                               first->reader.errorString().toStdString() + ")");
  return ImageToSurface(std::move(image), haveBmp ? bmp.channelBits : nullptr, out, error);
}

}  // namespace pimbly::picture_io
