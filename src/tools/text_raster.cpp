// The font rasteriser behind the text tool: Qt lays out and draws the glyphs into a coverage
// mask (and a colour drawing for colour glyphs), and they are blended into the surface here, so
// the surface's own pixel format and its change record stay ours.
#include "tools/text_raster.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "surface/numbers.h"

namespace pimbly {

namespace {

// The design's "MS Sans Serif" is the desktop's plain sans-serif face.
QFont ToFont(const FontInfo& f) {
  QFont q;
  if (f.Name == "MS Sans Serif") {
    q.setFamily(QStringLiteral("Sans Serif"));
    q.setStyleHint(QFont::SansSerif);
  } else {
    q.setFamily(QString::fromStdString(f.Name));
  }
  q.setPointSizeF(f.Size > 0 ? f.Size : 8.0);
  q.setBold(f.Bold);
  q.setItalic(f.Italic);
  q.setUnderline(f.Underline);
  q.setStrikeOut(f.Strikethrough);
  // Grey-level smoothing only: coloured sub-pixel fringes would stay in the picture for good.
  q.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  return q;
}

// Whether a premultiplied pixel of the colour drawing is the pen's colour at some coverage
// (within the rounding of premultiplying), rather than a colour glyph's own colour.
bool InPenColour(QRgb c, uint32_t r, uint32_t g, uint32_t b) {
  const uint32_t a = static_cast<uint32_t>(qAlpha(c));
  auto near = [a](int drawn, uint32_t pen) {
    return std::abs(drawn - static_cast<int>((pen * a + 127) / 255)) <= 2;
  };
  return near(qRed(c), r) && near(qGreen(c), g) && near(qBlue(c), b);
}

// Room for what leans or hangs past the advance (italics, some accents).
int32_t Overhang(const QFontMetricsF& m) { return static_cast<int32_t>(std::ceil(m.height() / 3)); }

}  // namespace

TextExtent MeasureText(const FontInfo& font, const std::string& text) {
  const QFontMetricsF m(ToFont(font));
  return {static_cast<int32_t>(std::ceil(m.horizontalAdvance(QString::fromStdString(text)))),
          static_cast<int32_t>(std::ceil(m.height()))};
}

RectL PrintText(Surface& target, int32_t x, int32_t y, const FontInfo& font, Color colour,
                const std::string& text) {
  const QFont q = ToFont(font);
  const QFontMetricsF m(q);
  const QString s = QString::fromStdString(text);
  const int64_t width = static_cast<int64_t>(std::ceil(m.horizontalAdvance(s))) + Overhang(m);
  const int64_t height = static_cast<int64_t>(std::ceil(m.height())) + 1;
  // Only the part that lands on the surface is drawn: a very long line costs no more.
  const RectL area{std::max(x, 0), std::max(y, 0),
                   static_cast<int32_t>(std::min<int64_t>(x + width, target.Width())),
                   static_cast<int32_t>(std::min<int64_t>(y + height, target.Height()))};
  if (area.Empty() || s.isEmpty()) return {};

  // Drawn twice: once as a coverage mask, and once in colour, where colour glyphs (emoji) keep
  // their own colours. A pixel the colour drawing shows in the pen's colour is blended from the
  // mask, exactly as plain text always was; any other is a colour glyph's, put on as drawn.
  const QSize size(area.right - area.left, area.bottom - area.top);
  const QPointF origin(x - area.left, y - area.top + m.ascent());
  QImage mask(size, QImage::Format_Alpha8);
  mask.fill(0);
  QImage colours(size, QImage::Format_ARGB32_Premultiplied);
  colours.fill(Qt::transparent);
  const uint32_t r = Red(colour), g = Green(colour), b = Blue(colour);
  for (QImage* image : {&mask, &colours}) {
    QPainter p(image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(q);
    p.setPen(image == &mask
                 ? QColor(Qt::black)
                 : QColor(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)));
    p.drawText(origin, s);
  }

  RectL inked;
  for (int32_t row = 0; row < mask.height(); ++row) {
    const uchar* cover = mask.constScanLine(row);
    const QRgb* drawn = reinterpret_cast<const QRgb*>(colours.constScanLine(row));
    uint32_t* out =
        target.Bits() + static_cast<size_t>(area.top + row) * target.Width() + area.left;
    for (int32_t col = 0; col < mask.width(); ++col) {
      const QRgb c = drawn[col];
      const uint32_t a = cover[col];
      const uint32_t ca = static_cast<uint32_t>(qAlpha(c));
      if (!a && !ca) continue;
      const uint32_t d = out[col];
      if (ca && !InPenColour(c, r, g, b)) {
        // Premultiplied: the glyph's colour plus what shows through it.
        auto over = [ca](uint32_t under, uint32_t src) {
          return src + (under * (255 - ca) + 127) / 255;
        };
        out[col] = over(d & 0xFF, static_cast<uint32_t>(qRed(c))) |
                   over((d >> 8) & 0xFF, static_cast<uint32_t>(qGreen(c))) << 8 |
                   over((d >> 16) & 0xFF, static_cast<uint32_t>(qBlue(c))) << 16;
      } else {
        auto mix = [a](uint32_t under, uint32_t pen) {
          return (under * (255 - a) + pen * a + 127) / 255;
        };
        out[col] = mix(d & 0xFF, r) | mix((d >> 8) & 0xFF, g) << 8 | mix((d >> 16) & 0xFF, b) << 16;
      }
      inked.Unite({area.left + col, area.top + row, area.left + col + 1, area.top + row + 1});
    }
  }
  if (!inked.Empty()) target.MarkDirty(inked);
  return inked;
}

}  // namespace pimbly
