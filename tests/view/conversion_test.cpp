// The small conversions between Qt and the window model.
#include <gtest/gtest.h>

#include <QPainter>

#include "ui/input_codes.h"
#include "ui/pointer_cursor.h"
#include "ui/qt_platform.h"
#include "ui/units.h"

namespace pimbly::ui {
namespace {

// The input alternates labels and pattern lists, split at bars. A pattern list already in a
// label's brackets is dropped before the real one goes in, so "Bitmaps (*.bmp;*.dib)" becomes
// "Bitmaps (*.bmp *.BMP *.dib *.DIB)". The pattern "*.*" turns into "*", because as a plain
// wildcard it would miss names without a dot. An empty filter gives an empty list, not a list
// holding one empty entry.
TEST(NameFilters, BecomeQtFiltersMatchingEitherCase) {
  struct Case {
    const char* filter;
    QStringList want;
  };
  const Case cases[] = {
      {"Bitmap Files (*.bmp) |*.bmp", {"Bitmap Files (*.bmp *.BMP)"}},
      {"Bitmaps (*.bmp;*.dib)|*.bmp;*.dib|All Files (*.*)|*.*",
       {"Bitmaps (*.bmp *.BMP *.dib *.DIB)", "All Files (*)"}},
      {"All Picture Files|*.gif;*.jpg", {"All Picture Files (*.gif *.GIF *.jpg *.JPG)"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(NameFilters(c.filter), c.want) << c.filter;
}

// A CR LF pair must become one line feed, so the double break in the sample leaves one blank line
// and not three.
TEST(MessageText, ShowsWindowsLineBreaksAsLines) {
  EXPECT_EQ(MessageText("Cannot open the file.\r\n\r\nThe file may be corrupt."),
            "Cannot open the file.\n\nThe file may be corrupt.");
  EXPECT_EQ(MessageText(""), "");
}

// The codes are bits that add up: left 1, right 2 and middle 4 make 7 together, and a button
// without a code counts as 0. In the shift state Control and Alt make 2 + 4 = 6, and Meta adds
// nothing to the 7 of the other three.
TEST(InputCodes, ButtonsAndShiftStateAsHandlersNumberThem) {
  EXPECT_EQ(ButtonCode(Qt::LeftButton), 1);
  EXPECT_EQ(ButtonCode(Qt::RightButton), 2);
  EXPECT_EQ(ButtonCode(Qt::MiddleButton), 4);
  EXPECT_EQ(ButtonCode(Qt::BackButton), 0);
  EXPECT_EQ(ButtonsCode(Qt::LeftButton | Qt::RightButton), 3);
  EXPECT_EQ(ButtonsCode(Qt::LeftButton | Qt::MiddleButton | Qt::RightButton), 7);
  EXPECT_EQ(ButtonsCode(Qt::NoButton), 0);
  EXPECT_EQ(ShiftCode(Qt::ShiftModifier), 1);
  EXPECT_EQ(ShiftCode(Qt::ControlModifier | Qt::AltModifier), 6);
  EXPECT_EQ(ShiftCode(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier),
            7);
}

// Return and the keypad's Enter share code 13, and a key without a code, such as Key_Eacute, gives
// 0.
TEST(InputCodes, KeysAsVirtualKeyCodes) {
  const std::pair<int, int32_t> keys[] = {
      {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},  {Qt::Key_Escape, 27}, {Qt::Key_Left, 37},
      {Qt::Key_Down, 40},   {Qt::Key_Delete, 46}, {Qt::Key_A, 65},      {Qt::Key_Z, 90},
      {Qt::Key_0, 48},      {Qt::Key_F1, 112},    {Qt::Key_Space, 32},  {Qt::Key_Eacute, 0}};
  for (const auto& [key, code] : keys) EXPECT_EQ(VirtualKey(key), code) << key;
}

TEST(Units, TwipRectanglesKeepNeighboursTouching) {
  // Two panels that meet in twips meet on screen, whatever the rounding of each size.
  const QRect a = PxRect(0, 0, 1695, 100), b = PxRect(1695, 0, 8265, 100);
  // QRect::right() is the last column inside the rectangle, hence the + 1. Here 1695 / 15 = 113,
  // so the first panel ends at column 112 and the second starts at 113.
  EXPECT_EQ(a.right() + 1, b.left());
  EXPECT_EQ(PxRect(120, 120, 735, 735), QRect(8, 8, 49, 49));
  EXPECT_EQ(Px(22), 1);  // 1.47 pixels
  EXPECT_EQ(Px(-15), -1);
}

TEST(Units, PixelsAreTheNearestWholeNumberOfTwipsOver15) {
  // Twips over 15 can't fall exactly halfway between two pixels, since 15 is odd, so the rule for
  // rounding halves does not matter here.
  for (int32_t twips = -4000; twips <= 4000; ++twips)
    ASSERT_EQ(Px(twips), CLng(twips / 15.0)) << twips;
}

TEST(Units, ColoursKeepRedInTheLowByte) {
  EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
  // Red 1 sits in the low byte, green 2 in the next and blue 3 above them, which gives 0x030201.
  EXPECT_EQ(FromQColor(QColor(1, 2, 3)), 0x030201);
}

// The canvas is shown straight from its own buffer: a surface's pixels read back as the
// colours they stand for, and paint opaque although their fourth byte is 0.
TEST(Units, WrappedSurfaceShowsItsColoursOpaque) {
  Surface s(3, 1);
  s.SetPixel(0, 0, 0x0000FF);
  s.SetPixel(1, 0, 0x00FF00);
  s.SetPixel(2, 0, 0xFF0000);
  const QImage wrapped = WrapSurface(s);
  ASSERT_EQ(wrapped.constBits(), reinterpret_cast<const uchar*>(s.Bits()));  // no copy
  QImage target(3, 1, QImage::Format_RGB32);
  // On a black ground a pixel taken as see-through would stay black and fail the comparisons
  // below.
  target.fill(Qt::black);
  {
    // The inner block ends the painter before the target's pixels are read.
    QPainter p(&target);
    p.drawImage(0, 0, wrapped);
  }
  EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(1, 0), qRgb(0, 255, 0));
  EXPECT_EQ(target.pixel(2, 0), qRgb(0, 0, 255));
}

TEST(Pointers, PointerPictureKeepsItsPixelsAndHotSpot) {
  CursorImage image;
  image.width = 2;
  image.height = 1;
  image.argb = {0xFFFF0000u, 0x00000000u};  // opaque red, then see-through
  image.hotX = 1;
  image.hotY = 0;
  const QCursor cursor = CursorFromImage(image);
  EXPECT_EQ(cursor.hotSpot(), QPoint(1, 0));
  const QImage shown = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(shown.pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(qAlpha(shown.pixel(1, 0)), 0);
  // One pixel is left for a claimed size of 2 by 1, and the result falls back to the arrow.
  image.argb.pop_back();  // fewer pixels than its size claims: no picture
  EXPECT_EQ(CursorFromImage(image).shape(), Qt::ArrowCursor);
}

TEST(Pointers, SystemShapesByPointerCode) {
  PictureBox box;
  const std::pair<int32_t, std::optional<Qt::CursorShape>> codes[] = {
      {kPointerDefault, std::nullopt}, {kPointerArrow, Qt::ArrowCursor},
      {7, Qt::SizeVerCursor},          {8, Qt::SizeFDiagCursor},
      {9, Qt::SizeHorCursor},          {kPointerCustom, Qt::ArrowCursor}};  // no icon yet
  for (const auto& [code, shape] : codes) {
    box.MousePointer = code;
    const auto cursor = PointerFor(box);
    // An assertion, because the shape is dereferenced below and must be there whenever a cursor
    // is.
    ASSERT_EQ(cursor.has_value(), shape.has_value()) << code;
    if (cursor) {
      EXPECT_EQ(cursor->shape(), *shape) << code;
    }
  }
}

}  // namespace
}  // namespace pimbly::ui
