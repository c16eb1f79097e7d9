// The font rasteriser behind the text tool: Qt lays out and draws the glyphs into a coverage
// mask, and the mask is blended into the surface here, so the surface's own pixel format and
// its change record stay ours.
#include "tools/text_raster.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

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

  QImage mask(area.right - area.left, area.bottom - area.top, QImage::Format_Alpha8);
  mask.fill(0);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(q);
    p.setPen(Qt::black);
    p.drawText(QPointF(x - area.left, y - area.top + m.ascent()), s);
  }

  const uint32_t r = Red(colour), g = Green(colour), b = Blue(colour);
  RectL inked;
  for (int32_t row = 0; row < mask.height(); ++row) {
    const uchar* cover = mask.constScanLine(row);
    uint32_t* out =
        target.Bits() + static_cast<size_t>(area.top + row) * target.Width() + area.left;
    for (int32_t col = 0; col < mask.width(); ++col) {
      const uint32_t a = cover[col];
      if (!a) continue;
      const uint32_t d = out[col];
      auto mix = [a](uint32_t under, uint32_t over) {
        return (under * (255 - a) + over * a + 127) / 255;
      };
      out[col] = mix(d & 0xFF, r) | mix((d >> 8) & 0xFF, g) << 8 | mix((d >> 16) & 0xFF, b) << 16;
      inked.Unite({area.left + col, area.top + row, area.left + col + 1, area.top + row + 1});
    }
  }
  if (!inked.Empty()) target.MarkDirty(inked);
  return inked;
}

}  // namespace pimbly
