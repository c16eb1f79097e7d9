#pragma once
// Numbers drawn without shaping. The pointer's position and the size of a shape being dragged
// change on every pointer move, and shaping a new text through the text layout was a third of
// a pencil step's time. Digits and their separators have no kerning or ligatures, so their
// glyphs are looked up and placed by their advances, as the layout would place them.
#include <QFont>
#include <QRawFont>

class QPainter;
class QRect;
class QString;

namespace pimbly::ui {

class FigureText {
 public:
  // Draws `text` as QPainter::drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text) would, and
  // returns true; returns false, drawing nothing, when the text holds anything but figures and
  // their separators or is wider or taller than `box`.
  bool Draw(QPainter& painter, const QFont& font, const QRect& box, const QString& text);

 private:
  // What the font gives, looked up once per font rather than on every pointer move.
  QFont font_;
  QRawFont raw_;
  qreal ascent_ = 0, lineHeight_ = 0;
  bool ready_ = false;
};

}  // namespace pimbly::ui
