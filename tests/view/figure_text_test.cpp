// Figures drawn from looked-up glyphs land pixel for pixel where the text layout puts them,
// and anything else is left to the layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "ui/figure_text.h"

namespace pimbly::ui::testing {
namespace {

QImage Drawn(const QFont& font, const QRect& box, const QString& text, bool fast,
             bool* took = nullptr) {
  QImage image(box.right() + 8, box.bottom() + 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(Qt::black);
  FigureText figures;
  const bool drawn = fast && figures.Draw(p, font, box, text);
  if (took) *took = drawn;
  if (!drawn) p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
  return image;
}

TEST(FigureText, DrawsFiguresAsTheLayoutDoes) {
  const QFont font = QApplication::font();
  QFont big = font;
  big.setPointSize(15);
  for (const QFont& f : {font, big}) {
    for (const QRect& box : {QRect(4, 3, 120, 17), QRect(10, 2, 200, 26), QRect(0, 0, 90, 14)}) {
      for (const char* text : {"123,456", "0,0", "-12.5,3", "640x480", "98x-7", "1e+07,2"}) {
        SCOPED_TRACE(std::string(text) + " at " + std::to_string(f.pointSize()) + " pt in " +
                     std::to_string(box.height()) + " px");
        bool took = false;
        const QImage fast = Drawn(f, box, QString::fromLatin1(text), true, &took);
        const QFontMetricsF metrics(f);
        if (QString::fromLatin1(text).contains(u'e') ||
            metrics.ascent() + metrics.descent() > box.height()) {
          // A letter that may kern, or a line taller than the box: the layout draws it.
          EXPECT_FALSE(took);
        } else {
          EXPECT_TRUE(took);
        }
        EXPECT_EQ(fast, Drawn(f, box, QString::fromLatin1(text), false));
      }
    }
  }
}

TEST(FigureText, LeavesWhatDoesNotFitToTheLayout) {
  QImage image(40, 20, QImage::Format_RGB32);
  QPainter p(&image);
  FigureText figures;
  EXPECT_FALSE(figures.Draw(p, QApplication::font(), QRect(0, 0, 12, 16), "123456,789"));
  EXPECT_FALSE(figures.Draw(p, QApplication::font(), QRect(0, 0, 200, 16), ""));
}

}  // namespace
}  // namespace pimbly::ui::testing
