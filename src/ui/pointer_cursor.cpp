#include "ui/pointer_cursor.h"

#include <QImage>
#include <QPixmap>

#include "tools/cursors.h"

namespace pimbly::ui {

namespace {

Qt::CursorShape SystemShape(int32_t code) {
  switch (code) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5:
    case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

QCursor CursorFromImage(const CursorImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.argb.size() < static_cast<size_t>(image.width) * image.height)
    return QCursor(Qt::ArrowCursor);
  QImage img(reinterpret_cast<const uchar*>(image.argb.data()), image.width, image.height,
             image.width * 4, QImage::Format_ARGB32);
  return QCursor(QPixmap::fromImage(img.copy()), image.hotX, image.hotY);
}

std::optional<QCursor> PointerFor(const PictureBox& box) {
  if (box.MousePointer == kPointerDefault) return std::nullopt;
  if (box.MousePointer != kPointerCustom) return QCursor(SystemShape(box.MousePointer));
  return box.MouseIcon ? CursorFromImage(box.MouseIcon->image) : QCursor(Qt::ArrowCursor);
}

}  // namespace pimbly::ui
