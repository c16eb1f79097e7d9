#include "ui/drawn_views.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "ui/pointer_cursor.h"
#include "ui/units.h"

namespace pimbly::ui {

namespace {

const QColor kEtchDark(128, 128, 128);
const QColor kEtchLight(255, 255, 255);

// The dash patterns of one-pixel pens, in pixels on and off; wider pens draw solid.
void SetLineStyle(QPen& pen, int32_t style, int32_t width) {
  if (width > 1 || style == kSolid) return;
  switch (style) {
    case kDash: pen.setDashPattern({18, 6}); break;
    case kDot: pen.setDashPattern({3, 3}); break;
    case kDashDot: pen.setDashPattern({9, 6, 3, 6}); break;
    case kDashDotDot: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
    default: pen.setStyle(Qt::NoPen); break;
  }
}

Qt::BrushStyle FillBrushStyle(int32_t fillStyle) {
  switch (fillStyle) {
    case kFillSolid: return Qt::SolidPattern;
    case kFillHorizontal: return Qt::HorPattern;
    case kFillVertical: return Qt::VerPattern;
    case kFillDownwardDiagonal: return Qt::FDiagPattern;  // upper left to lower right
    case kFillUpwardDiagonal: return Qt::BDiagPattern;    // lower left to upper right
    case kFillCross: return Qt::CrossPattern;
    case kFillDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

// A panel without its sunken edge.
QRect PanelInside(const QRect& panel) { return panel.adjusted(1, 1, -1, -1); }

void Sunken(QPainter& p, const QRect& r) {
  p.setPen(kEtchDark);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(kEtchLight);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

// ---- Picture boxes and images ----

PictureView::PictureView(PictureBox& box, ControlHost& host, ControlView* parent,
                         QWidget* parentWidget)
    : DrawnView(box, host, parent, parentWidget), box_(box) {
  // An image control is see-through where it has no picture.
  if (box.Kind == ControlKind::Image) setAttribute(Qt::WA_OpaquePaintEvent, false);
  setFocusPolicy(Qt::ClickFocus);
}

bool PictureView::ShowsSurface() const {
  if (box_.OnDemand.draw) return box_.PictureFile.empty();
  if (!box_.PictureFile.empty() || box_.Image.IsEmpty()) return false;
  return box_.HasPicture || ScalesInPixels() || (parentView() && parentView()->ScalesInPixels());
}

QSize PictureView::PictureSize() const {
  if (box_.OnDemand.draw) return {box_.OnDemand.width, box_.OnDemand.height};
  return {box_.Image.Width(), box_.Image.Height()};
}

void PictureView::ClearChanged() {
  if (box_.OnDemand.draw)
    box_.OnDemand.changed.Clear();
  else
    box_.Image.ClearDirty();
}

QPoint PictureView::ClientOrigin() const { return box_.BorderStyle == 1 ? QPoint(1, 1) : QPoint(); }

// A border lies outside the picture, so the picture's own pixels stay where the model puts
// them; an auto-sized box is exactly as large as its picture.
QRect PictureView::ModelGeometry() const {
  QRect r = ControlView::ModelGeometry();
  if (box_.AutoSize && ShowsSurface()) r.setSize(PictureSize());
  if (box_.BorderStyle == 1) r.adjust(-1, -1, 1, 1);
  return r;
}

bool PictureView::LookChanged() const {
  return !painted_ || look_.back != box_.BackColor || look_.border != box_.BorderStyle ||
         look_.surface != ShowsSurface() || look_.width != PictureSize().width() ||
         look_.height != PictureSize().height() || look_.file != box_.PictureFile;
}

void PictureView::SyncKind() {
  if (LookChanged()) {
    const QSize size = PictureSize();
    look_ = {box_.BackColor, box_.PictureFile, box_.BorderStyle,
             ShowsSurface(), size.width(),     size.height()};
    painted_ = true;
    update();
    pending_ = rect();
    if (look_.surface) ClearChanged();
  } else if (look_.surface) {
    // Each changed rectangle on its own: the strips of a rubber band along two far edges
    // repaint without everything between them.
    const DirtyRects& changed =
        box_.OnDemand.draw ? box_.OnDemand.changed : box_.Image.DirtyAreas();
    for (const RectL& d : changed) {
      const QRect r = ToQRect(d).translated(ClientOrigin()) & rect();
      update(r);
      pending_ |= r;
    }
    ClearChanged();
  }
  if (box_.MousePointer != pointer_ || box_.MouseIcon.get() != icon_) ApplyPointer();
}

void PictureView::ApplyPointer() {
  pointer_ = box_.MousePointer;
  icon_ = box_.MouseIcon.get();
  if (auto cursor = PointerFor(box_))
    setCursor(*cursor);
  else
    unsetCursor();
}

void PictureView::RepaintNow() {
  if (!pending_.isEmpty()) repaint(pending_);
}

void PictureView::paintEvent(QPaintEvent* event) {
  exposedRegion_ = event->region();
  DrawnView::paintEvent(event);
  exposedRegion_ = QRegion();
}

void PictureView::Paint(QPainter& p, const QRect& exposed) {
  pending_ = QRegion();
  const QPoint o = ClientOrigin();
  const QRect inner = rect().adjusted(o.x(), o.y(), -o.x(), -o.y());
  const bool lightweight = box_.Kind == ControlKind::Image;
  const QColor back = ToQColor(box_.BackColor);
  const bool border = box_.BorderStyle == 1;
  if (ShowsSurface()) {
    const QRect target(o, PictureSize());
    if (!lightweight && !target.contains(inner)) p.fillRect(inner & exposed, back);
    Color flat;
    if (box_.OnDemand.draw) {
      // Only what the screen shows is drawn, however large the picture: the exposed parts are
      // clipped to the window.
      const QRegion parts = exposedRegion_.isEmpty() ? QRegion(exposed) : exposedRegion_;
      for (const QRect& part : parts) {
        const QRect source = (part & target).translated(-o);
        if (source.isEmpty()) continue;
        QImage image(source.size(), QImage::Format_RGBX8888);
        box_.OnDemand.draw({source.left(), source.top(), source.right() + 1, source.bottom() + 1},
                           reinterpret_cast<uint32_t*>(image.bits()), image.bytesPerLine() / 4);
        p.drawImage(source.topLeft() + o, image);
      }
    } else if (box_.Image.IsBlank(&flat)) {
      // Painted as the one colour it is, a blank picture need not make its pixels.
      p.fillRect(target & exposed, ToQColor(flat));
    } else {
      const QImage image = WrapSurface(box_.Image);
      // Rectangle by rectangle: their bounds may hold far more than they do.
      const QRegion parts = exposedRegion_.isEmpty() ? QRegion(exposed) : exposedRegion_;
      for (const QRect& part : parts) {
        const QRect source = (part & target).translated(-o);
        if (!source.isEmpty()) p.drawImage(source.topLeft() + o, image, source);
      }
    }
  } else if (!box_.PictureFile.empty()) {
    if (!lightweight) p.fillRect(inner & exposed, back);
    const QPixmap pm = host_.Picture(box_.PictureFile, inner.size());
    if (!pm.isNull()) p.drawPixmap(o, pm);
  } else if (!lightweight || border) {
    p.fillRect(inner & exposed, back);
  }
  // The outline is stroked in full whatever the clip, which costs more than a pencil step's
  // repaint itself: it is drawn only when the repaint reaches the edge it lies on.
  if (border && !inner.contains(exposed)) {
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// ---- Labels ----

LabelView::LabelView(Control& label, ControlHost& host, ControlView* parent, QWidget* parentWidget)
    : DrawnView(label, host, parent, parentWidget) {}

void LabelView::SyncKind() {
  if (c_.Caption == caption_ && c_.BackColor == back_ && c_.ForeColor == fore_ &&
      c_.BorderStyle == border_ && FontKey(c_.Font) == FontKey(font_))
    return;
  caption_ = c_.Caption;
  back_ = c_.BackColor;
  fore_ = c_.ForeColor;
  border_ = c_.BorderStyle;
  font_ = c_.Font;
  setFont(ToQFont(font_));
  update();
}

void LabelView::Paint(QPainter& p, const QRect&) {
  p.fillRect(rect(), ToQColor(back_));
  if (!caption_.empty()) {
    p.setPen(ToQColor(fore_));
    p.drawText(
        rect().adjusted(border_ == 1 ? 2 : 0, border_ == 1 ? 1 : 0, 0, 0),
        (c_.CentredCaption ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextWordWrap,
        QString::fromStdString(caption_));
  }
  if (border_ == 1) {
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// ---- Frames ----

FrameView::FrameView(Control& frame, ControlHost& host, ControlView* parent, QWidget* parentWidget)
    : DrawnView(frame, host, parent, parentWidget) {}

void FrameView::SyncKind() {
  if (c_.Caption == caption_ && c_.BackColor == back_ && c_.ForeColor == fore_ &&
      FontKey(c_.Font) == FontKey(font_))
    return;
  caption_ = c_.Caption;
  back_ = c_.BackColor;
  fore_ = c_.ForeColor;
  font_ = c_.Font;
  setFont(ToQFont(font_));
  update();
}

// An etched rectangle with the caption set into its top edge.
void FrameView::Paint(QPainter& p, const QRect&) {
  p.fillRect(rect(), ToQColor(back_));
  const QFontMetrics fm(font());
  const QString caption =
      QString::fromStdString(caption_).replace(QStringLiteral("&&"), QStringLiteral("&"));
  const int top = caption.isEmpty() ? 0 : fm.height() / 2;
  const QRect box(0, top, width() - 2, height() - top - 2);
  p.setBrush(Qt::NoBrush);
  p.setPen(kEtchDark);
  p.drawRect(box);
  p.setPen(kEtchLight);
  p.drawRect(box.translated(1, 1));
  if (caption.isEmpty()) return;
  const QRect text(8, 0, std::min(fm.horizontalAdvance(caption) + 4, width() - 10), fm.height());
  p.fillRect(text, ToQColor(back_));
  p.setPen(ToQColor(fore_));
  p.drawText(text.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
             fm.elidedText(caption, Qt::ElideRight, text.width() - 2));
}

// ---- Shapes ----

ShapeView::ShapeView(Shape& shape, ControlHost& host, ControlView* parent, QWidget* parentWidget)
    : DrawnView(shape, host, parent, parentWidget), shape_(shape) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setMouseTracking(false);
}

void ShapeView::SyncKind() {
  const std::array<int32_t, 4> now{shape_.BorderColor, shape_.BorderWidth, shape_.FillColor,
                                   shape_.FillStyle};
  if (now == look_) return;
  look_ = now;
  update();
}

// The border lies inside the shape's rectangle, so a thick frame stays whole on screen.
// A hatched sample is drawn on a ground it stands out from (white, or dark grey under a light
// colour): on the pale panels behind it a yellow or white hatch would vanish.
void ShapeView::Paint(QPainter& p, const QRect&) {
  const Qt::BrushStyle fill = FillBrushStyle(shape_.FillStyle);
  const QColor colour = ToQColor(shape_.FillColor);
  if (fill != Qt::NoBrush && fill != Qt::SolidPattern) {
    const double light = 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue();
    p.fillRect(rect(), light > 160 ? QColor(64, 64, 64) : QColor(Qt::white));
  }
  if (fill != Qt::NoBrush) p.fillRect(rect(), QBrush(colour, fill));
  const int w = std::max(0, shape_.BorderWidth);
  if (w == 0) return;
  p.setBrush(Qt::NoBrush);
  p.setPen(Qt::NoPen);
  const QColor c = ToQColor(shape_.BorderColor);
  const QRect r = rect();
  p.fillRect(QRect(r.left(), r.top(), r.width(), w), c);
  p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), c);
  p.fillRect(QRect(r.left(), r.top(), w, r.height()), c);
  p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), c);
}

// ---- Lines ----

LineView::LineView(LineControl& line, ControlHost& host, ControlView* parent, QWidget* parentWidget)
    : DrawnView(line, host, parent, parentWidget), line_(line) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setMouseTracking(false);
}

QLine LineView::Ends() const {
  const bool pixels = parentView() && parentView()->ScalesInPixels();
  auto conv = [pixels](int32_t v) { return pixels ? v : Px(v); };
  const QPoint o = parentView() ? parentView()->ClientOrigin() : QPoint();
  return QLine(conv(line_.X1) + o.x(), conv(line_.Y1) + o.y(), conv(line_.X2) + o.x(),
               conv(line_.Y2) + o.y());
}

QRect LineView::ModelGeometry() const {
  const QLine l = Ends();
  const int m = std::max(1, line_.BorderWidth);
  return QRect(QPoint(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2())),
               QPoint(std::max(l.x1(), l.x2()), std::max(l.y1(), l.y2())))
      .adjusted(-m, -m, m, m);
}

void LineView::SyncKind() {
  const std::array<int32_t, 7> now{line_.X1,          line_.Y1,          line_.X2,       line_.Y2,
                                   line_.BorderColor, line_.BorderWidth, line_.LineStyle};
  if (synced_ && now == look_) return;
  synced_ = true;
  look_ = now;
  update();
}

void LineView::Paint(QPainter& p, const QRect&) {
  const int w = std::max(1, line_.BorderWidth);
  QPen pen(ToQColor(line_.BorderColor), w, Qt::SolidLine, Qt::FlatCap);
  SetLineStyle(pen, line_.LineStyle, w);
  if (pen.style() == Qt::NoPen) return;
  p.setPen(pen);
  const QLine l = Ends().translated(-geometry().topLeft());
  // A pen of odd width is centred on the pixel row, as the line's own pixels are.
  const QPointF half(w % 2 ? 0.5 : 0.0, w % 2 ? 0.5 : 0.0);
  p.drawLine(QPointF(l.p1()) + half, QPointF(l.p2()) + half);
}

// ---- Status bar ----

StatusBarView::StatusBarView(StatusBar& bar, ControlHost& host, ControlView* parent,
                             QWidget* parentWidget)
    : DrawnView(bar, host, parent, parentWidget), bar_(bar) {}

std::array<QRect, 3> StatusBarView::PanelRects() const {
  constexpr int kGap = 2;
  std::array<QRect, 3> r;
  int x = kGap;
  const int h = std::max(0, height() - 2 * kGap);
  for (int i = 0; i < 3; ++i) {
    const int w = i < 2 ? Px(bar_.Panels[i].Width) : std::max(0, width() - kGap - x);
    r[i] = QRect(x, kGap, std::max(0, w), h);
    x += w + kGap;
  }
  return r;
}

void StatusBarView::SyncKind() {
  bool widths = !synced_;
  for (int i = 0; i < 3; ++i) widths = widths || bar_.Panels[i].Width != shown_[i].Width;
  if (widths) {
    synced_ = true;
    shown_ = bar_.Panels;
    elidedFor_.fill(-1);
    update();
    return;
  }
  const auto rects = PanelRects();
  for (int i = 0; i < 3; ++i) {
    if (bar_.Panels[i].Text == shown_[i].Text) continue;
    shown_[i].Text = bar_.Panels[i].Text;
    elidedFor_[i] = -1;
    update(PanelInside(rects[i]));
  }
}

// Lines are stroked in full whatever the clip, so each is drawn only when the repaint reaches
// it: a new text repaints the inside of its panel alone.
void StatusBarView::Paint(QPainter& p, const QRect& exposed) {
  p.fillRect(exposed, ToQColor(c_.BackColor));
  if (exposed.top() == 0) {
    p.setPen(kEtchLight);
    p.drawLine(0, 0, width(), 0);
  }
  const auto rects = PanelRects();
  for (int i = 0; i < 3; ++i) {
    if (!rects[i].intersects(exposed)) continue;
    if (!PanelInside(rects[i]).contains(exposed)) Sunken(p, rects[i]);
    const QRect text = rects[i].adjusted(4, 1, -4, -1);
    p.setPen(ToQColor(c_.ForeColor));
    if (figures_.Draw(p, font(), text, QString::fromStdString(shown_[i].Text))) continue;
    if (elidedFor_[i] != text.width()) {
      elided_[i] = QFontMetrics(font()).elidedText(QString::fromStdString(shown_[i].Text),
                                                   Qt::ElideRight, text.width());
      elidedFor_[i] = text.width();
    }
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, elided_[i]);
  }
}

}  // namespace pimbly::ui
