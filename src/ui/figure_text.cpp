#include "ui/figure_text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRect>
#include <QString>
#include <array>

namespace pimbly::ui {
namespace {

constexpr int kLongest = 32;  // a position or a size is far shorter

bool Figures(const QString& text) {
  if (text.isEmpty() || text.size() > kLongest) return false;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (!((u >= u'0' && u <= u'9') || u == u',' || u == u'.' || u == u'-' || u == u'x' ||
          u == u' '))
      return false;
  }
  return true;
}

}  // namespace

bool FigureText::Draw(QPainter& painter, const QFont& font, const QRect& box, const QString& text) {
  if (!Figures(text)) return false;
  if (!ready_ || font != font_) {
    font_ = font;
    raw_ = QRawFont::fromFont(font);
    const QFontMetricsF metrics(font);
    ascent_ = metrics.ascent();
    lineHeight_ = metrics.ascent() + metrics.descent();
    ready_ = true;
  }
  if (!raw_.isValid()) return false;
  std::array<quint32, kLongest> glyphs{};
  int count = kLongest;
  if (!raw_.glyphIndexesForChars(text.constData(), static_cast<int>(text.size()), glyphs.data(),
                                 &count) ||
      count != text.size())
    return false;
  std::array<QPointF, kLongest> advances{};
  if (!raw_.advancesForGlyphIndexes(glyphs.data(), advances.data(), count,
                                    QRawFont::UseDesignMetrics))
    return false;
  QList<QPointF> positions(count);
  qreal x = 0;
  for (int i = 0; i < count; ++i) {
    if (glyphs[static_cast<size_t>(i)] == 0) return false;  // not in this font: let Qt choose
    positions[i] = QPointF(x, 0);
    x += advances[static_cast<size_t>(i)].x();
  }
  // A line taller than the box is placed by rules of the layout's own; it is left to it.
  if (x > box.width() || lineHeight_ > box.height()) return false;
  // Where the text layout puts a single line centred in the box.
  const qreal top = box.top() + (box.height() - lineHeight_) / 2;
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(QList<quint32>(glyphs.begin(), glyphs.begin() + count));
  run.setPositions(positions);
  painter.drawGlyphRun(QPointF(box.left(), top + ascent_), run);
  return true;
}

}  // namespace pimbly::ui
