/*
 * Turns a picture box's MousePointer and MouseIcon into a Qt cursor. PointerFor picks no cursor, a
 * system shape or the box's picture, and only the picture is enlarged, by the factor derived from
 * XCURSOR_SIZE.
 */
#include "ui/pointer_cursor.h"

#include <QImage>
#include <QPixmap>
#include <QtGlobal>
#include <algorithm>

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
    // Codes without a case of their own show the plain arrow.
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

int PointerScaleFor(int desktopSize) {
  constexpr int kUsualSize = 24;
  if (desktopSize <= 0) return 1;
  // Adding half the usual size rounds to the nearest multiple: 35 gives 1, 36 gives 2.
  return std::clamp((desktopSize + kUsualSize / 2) / kUsualSize, 1, 8);
}

int DesktopPointerScale() {
  // Read once per run; an unset or non-numeric variable reads as 0, which gives scale 1.
  static const int scale = PointerScaleFor(qEnvironmentVariableIntValue("XCURSOR_SIZE"));
  return scale;
}

// Scaled by whole pixels, so the picture's hard edges stay hard.
QCursor CursorFromImage(const CursorImage& image, int scale) {
  // QImage takes a bare pointer, so too short a buffer would be read past its end.
  if (image.width <= 0 || image.height <= 0 ||
      image.argb.size() < static_cast<size_t>(image.width) * image.height)
    return QCursor(Qt::ArrowCursor);
  // Borrows the pixels of image.argb; copy() or scaled() below detaches them.
  QImage img(reinterpret_cast<const uchar*>(image.argb.data()), image.width, image.height,
             image.width * 4, QImage::Format_ARGB32);
  if (scale <= 1) return QCursor(QPixmap::fromImage(img.copy()), image.hotX, image.hotY);
  const QImage large = img.scaled(image.width * scale, image.height * scale, Qt::IgnoreAspectRatio,
                                  Qt::FastTransformation);
  // Aims at the middle of the enlarged pixel: 5 at scale 3 becomes 16, within 15 to 17.
  return QCursor(QPixmap::fromImage(large), image.hotX * scale + scale / 2,
                 image.hotY * scale + scale / 2);
}

std::optional<QCursor> PointerFor(const PictureBox& box) {
  if (box.MousePointer == kPointerDefault) return std::nullopt;
  if (box.MousePointer != kPointerCustom) return QCursor(SystemShape(box.MousePointer));
  return box.MouseIcon ? CursorFromImage(box.MouseIcon->image, DesktopPointerScale())
                       : QCursor(Qt::ArrowCursor);
}

}  // namespace pimbly::ui
