// Pointer files (.cur, and .ico used as a pointer): the largest image with its transparency,
// and the hot spot, which Qt's icon reader does not report.
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>

#include "surface/io/picture_io_qt.h"

namespace pimbly {
namespace {

using picture_io::ReadU16;

// Checked both as the limit for reading the file and again on the bytes in memory, so callers that
// bring their own buffer meet the same bound.
constexpr int64_t kMaxCursorFileBytes = 4 * 1024 * 1024;
constexpr size_t kDirectoryAt = 6, kEntryBytes = 16;

}  // namespace

bool LoadCursorFile(const std::string& path, CursorImage& out) {
  std::vector<unsigned char> bytes;
  return picture_io::ReadFileBytes(path, kMaxCursorFileBytes, bytes, nullptr) &&
         LoadCursorFromMemory(bytes.data(), bytes.size(), out);
}

bool LoadCursorFromMemory(const unsigned char* bytes, size_t size, CursorImage& out) {
  if (!bytes || size < kDirectoryAt + kEntryBytes ||
      size > static_cast<size_t>(kMaxCursorFileBytes))
    return false;
  const uint16_t type = ReadU16(bytes + 2);
  if (ReadU16(bytes) != 0 || (type != 1 && type != 2) || ReadU16(bytes + 4) == 0) return false;

  const picture_io::PictureKind kind =
      type == 2 ? picture_io::PictureKind::kCur : picture_io::PictureKind::kIco;
  // Kept for its index alone, which later finds the hot spot in the original bytes; the pixels
  // come from the separate image built in alone.
  const picture_io::IconChoice chosen = picture_io::ChooseLargestIcon(bytes, size);
  std::vector<unsigned char> alone;
  if (!picture_io::ChosenIconImage(bytes, size, kind, alone, nullptr)) return false;
  // The array borrows the bytes of alone without copying, so alone must stay unchanged and outlive
  // the buffer and the reader.
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(alone.data()),
                                            static_cast<qsizetype>(alone.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, type == 2 ? "cur" : "ico");
  reader.setAutoDetectImageFormat(false);
  QImageReader::setAllocationLimit(picture_io::kImageAllocationLimitMb);  // for the whole process
  QImage image = reader.read();
  if (image.isNull() || !picture_io::FitsPictureLimits(image.width(), image.height())) return false;
  image.convertTo(QImage::Format_ARGB32);  // 0xAARRGGBB, not premultiplied
  // The conversion needs memory of its own and leaves a null image when it cannot get it.
  if (image.isNull()) return false;

  CursorImage cursor;
  cursor.width = image.width();
  cursor.height = image.height();
  cursor.argb.resize(static_cast<size_t>(cursor.width) * cursor.height);
  for (int y = 0; y < cursor.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    std::copy(row, row + cursor.width,
              cursor.argb.begin() + static_cast<ptrdiff_t>(y) * cursor.width);
  }
  // A cursor's directory entry keeps the hot spot where an icon keeps planes and depth.
  const size_t entry = kDirectoryAt + kEntryBytes * static_cast<size_t>(chosen.index);
  // Only cursors carry a hot spot; an icon keeps the defaults of CursorImage. Clamping keeps the
  // spot on the image: 40 in a 32-pixel-wide cursor becomes 31.
  if (type == 2 && entry + kEntryBytes <= size) {
    cursor.hotX = std::clamp<int32_t>(ReadU16(bytes + entry + 4), 0, cursor.width - 1);
    cursor.hotY = std::clamp<int32_t>(ReadU16(bytes + entry + 6), 0, cursor.height - 1);
  }
  // Assigned only here, so a failed load leaves the caller's cursor as it was.
  out = std::move(cursor);
  return true;
}

}  // namespace pimbly
