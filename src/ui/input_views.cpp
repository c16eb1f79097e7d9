#include "ui/input_views.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <algorithm>

#include "ui/input_codes.h"
#include "ui/units.h"

namespace pimbly::ui {

namespace {
QStringList ToQStringList(const std::vector<std::string>& items) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(items.size()));
  for (const auto& s : items) out.push_back(QString::fromStdString(s));
  return out;
}
}  // namespace

// ---- Scroll bars and the slider ----

template <class Base>
void RangeView<Base>::Wire() {
  QObject::connect(this, &QAbstractSlider::valueChanged, this, [this](int v) {
    if (applying_) return;
    Store(v);
    if (this->isSliderDown()) return;
    reported_ = v;
    host_.Raise(c_, ControlEvent::Change);
  });
  QObject::connect(this, &QAbstractSlider::sliderMoved, this, [this](int v) {
    if (applying_) return;
    Store(v);
    host_.Raise(c_, ControlEvent::Scroll);
  });
  QObject::connect(this, &QAbstractSlider::sliderReleased, this, [this] {
    if (applying_ || this->value() == reported_) return;
    reported_ = this->value();
    Store(reported_);
    host_.Raise(c_, ControlEvent::Change);
  });
}

// Keys reach the control's handler first; the bar still moves by them as usual.
template <class Base>
void RangeView<Base>::keyPressEvent(QKeyEvent* event) {
  host_.Raise(c_, ControlEvent::KeyDown,
              {0, ShiftCode(event->modifiers()), 0, 0, VirtualKey(event->key())});
  Base::keyPressEvent(event);
}

template <class Base>
void RangeView<Base>::ApplyRange(int32_t min, int32_t max, int32_t value, int32_t small,
                                 int32_t large) {
  const int lo = std::min(min, max), hi = std::max(min, max);
  if (this->minimum() == lo && this->maximum() == hi && this->value() == value &&
      this->singleStep() == small && this->pageStep() == large)
    return;
  applying_ = true;
  this->setRange(lo, hi);
  this->setValue(value);
  this->setSingleStep(small);
  this->setPageStep(large);
  reported_ = value;
  applying_ = false;
}

template class RangeView<QScrollBar>;
template class RangeView<QSlider>;

ScrollBarView::ScrollBarView(ScrollBar& bar, ControlHost& host, ControlView* parent,
                             QWidget* parentWidget)
    : RangeView<QScrollBar>(bar, host, parent, parentWidget), bar_(bar) {
  setOrientation(bar.Kind == ControlKind::VScrollBar ? Qt::Vertical : Qt::Horizontal);
  Wire();
}

void ScrollBarView::paintEvent(QPaintEvent* event) {
  // Qt's raster engine hands any fill of a hundred spans or more (rows of a shape, pixels of a
  // line) to its thread pool and waits for it: the canvas's long scroll bars, painted in one
  // go, wake those threads a few hundred times (4 ms of the first frame here). Drawn band by
  // band into a small picture, no fill gets that long. A live bar is left to Qt, which alone
  // knows the part under the pointer.
  constexpr int kBand = 32;
  const bool vertical = orientation() == Qt::Vertical;
  const int length = vertical ? height() : width();
  if (isEnabled() || length <= 3 * kBand) {
    QScrollBar::paintEvent(event);
    if (isEnabled()) MarkThumb();
    return;
  }
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_All;
  const qreal ratio = devicePixelRatioF();
  QImage band((vertical ? QSize(width(), kBand) : QSize(kBand, height())) * ratio,
              QImage::Format_ARGB32_Premultiplied);
  band.setDevicePixelRatio(ratio);
  QPainter out(this);
  for (int at = 0; at < length; at += kBand) {
    const QRect part = vertical ? QRect(0, at, width(), kBand) : QRect(at, 0, kBand, height());
    if (!event->region().intersects(part)) continue;
    band.fill(Qt::transparent);
    QPainter p(&band);
    p.translate(-part.topLeft());
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &p, this);
    p.end();
    out.drawImage(part.topLeft(), band);
  }
}

// The style draws a near-white thumb on a pale groove, which a child hardly sees: a mid grey
// one shows there is more to scroll to.
void ScrollBarView::MarkThumb() {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect thumb =
      style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  if (thumb.width() <= 4 || thumb.height() <= 4) return;
  QPainter p(this);
  p.fillRect(thumb.adjusted(2, 2, -2, -2), QColor(0x90, 0x90, 0x90));
}

void ScrollBarView::SyncKind() {
  // A disabled bar keeps the range of an earlier, larger picture in the model (it comes back
  // when the picture grows again); on screen it shows nothing to scroll, never a thumb that
  // looks draggable and does nothing.
  if (!bar_.Enabled) return ApplyRange(0, 0, 0, bar_.SmallChange, bar_.LargeChange);
  ApplyRange(bar_.Min, bar_.Max, bar_.Value, bar_.SmallChange, bar_.LargeChange);
}

SliderView::SliderView(Slider& slider, ControlHost& host, ControlView* parent,
                       QWidget* parentWidget)
    : RangeView<QSlider>(slider, host, parent, parentWidget), slider_(slider) {
  setOrientation(Qt::Horizontal);
  setTickPosition(QSlider::TicksBelow);
  setTickInterval(1);
  Wire();
}

void SliderView::SyncKind() { ApplyRange(slider_.Min, slider_.Max, slider_.Value, 1, 5); }

// ---- List and combo boxes ----

ListBoxView::ListBoxView(ListControl& list, ControlHost& host, ControlView* parent,
                         QWidget* parentWidget)
    : QListWidget(parentWidget), ControlView(list, host, parent), list_(list) {
  setFont(ToQFont(list.Font));
  // A name too long for one line goes on to the next at a space: a translated topic often
  // begins with a long menu name ("Bearbeiten - Rückgängig"), and cut after it every entry of
  // that menu would read the same. A single word too long still ends in "..." and shows whole
  // in its tooltip (and, once chosen, in the topic's title).
  setWordWrap(true);
  setTextElideMode(Qt::ElideRight);
  // Entries of two lines: every other one shaded, so each reads as one.
  setAlternatingRowColors(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setResizeMode(QListView::Adjust);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (applying_) return;
    list_.ListIndex = row;
    list_.Text = row >= 0 && row < static_cast<int>(list_.List.size()) ? list_.List[row] : "";
    host_.Raise(c_, ControlEvent::Click);
  });
}

void ListBoxView::SyncKind() {
  applying_ = true;
  if (list_.List != items_) {
    items_ = list_.List;
    clear();
    addItems(ToQStringList(items_));
    for (int i = 0; i < count(); ++i) item(i)->setToolTip(item(i)->text());
  }
  if (currentRow() != list_.ListIndex) setCurrentRow(list_.ListIndex);
  applying_ = false;
}

ComboBoxView::ComboBoxView(ListControl& combo, ControlHost& host, ControlView* parent,
                           QWidget* parentWidget)
    : QComboBox(parentWidget), ControlView(combo, host, parent), combo_(combo) {
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (applying_) return;
    combo_.ListIndex = index;
    combo_.Text = itemText(index).toStdString();
    FitChosenName();
    host_.Raise(c_, ControlEvent::Click);
  });
}

void ComboBoxView::SyncKind() {
  applying_ = true;
  if (combo_.List != items_) {
    items_ = combo_.List;
    clear();
    addItems(ToQStringList(items_));
  }
  if (currentIndex() != combo_.ListIndex) setCurrentIndex(combo_.ListIndex);
  FitChosenName();
  applying_ = false;
}

// A long name ("Sea-Life-Background") in a narrow box is shown a little smaller rather than cut
// off; the list that drops down keeps the full size, and the tooltip names it whole.
void ComboBoxView::FitChosenName() {
  const QString name = currentText();
  setToolTip(name);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const int room =
      style()
          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
          .width() -
      2;
  QFont font = ToQFont(c_.Font);
  const double full = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
  for (double size = full; size >= 6.0; size -= 0.5) {
    font.setPointSizeF(size);
    if (QFontMetrics(font).horizontalAdvance(name) <= room) break;
  }
  if (font != this->font()) setFont(font);
  if (view()) view()->setFont(ToQFont(c_.Font));
}

// ---- Text boxes ----

TextBoxView::TextBoxView(TextBox& box, ControlHost& host, ControlView* parent,
                         QWidget* parentWidget)
    : QLineEdit(parentWidget), ControlView(box, host, parent), box_(box) {
  setFrame(false);
  // The text starts at the box's left edge, where the text tool prints it when committed;
  // a line edit keeps two pixels of room there otherwise.
  setTextMargins(-2, 0, 0, 0);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    text_ = box_.Text = text.toStdString();
    host_.Raise(c_, ControlEvent::Change);
  });
}

void TextBoxView::SyncKind() {
  if (!synced_ || box_.Text != text_) {
    text_ = box_.Text;
    setText(QString::fromStdString(text_));
  }
  if (!synced_ || FontKey(box_.Font) != FontKey(font_)) {
    font_ = box_.Font;
    setFont(ToQFont(font_));
  }
  if (box_.BackColor != back_ || box_.ForeColor != fore_) {
    back_ = box_.BackColor;
    fore_ = box_.ForeColor;
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(back_));
    p.setColor(QPalette::Text, ToQColor(fore_));
    setPalette(p);
  }
  synced_ = true;
}

void TextBoxView::keyPressEvent(QKeyEvent* event) {
  const int32_t shift = ShiftCode(event->modifiers());
  host_.Raise(c_, ControlEvent::KeyDown, {0, shift, 0, 0, VirtualKey(event->key())});
  const QString text = event->text();
  if (!text.isEmpty() && text.at(0).unicode() != 0)
    host_.Raise(c_, ControlEvent::KeyPress, {0, shift, 0, 0, text.at(0).unicode()});
  if (isVisible()) QLineEdit::keyPressEvent(event);
}

void TextBoxView::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if (event->isAutoRepeat()) return;
  host_.Raise(c_, ControlEvent::KeyUp,
              {0, ShiftCode(event->modifiers()), 0, 0, VirtualKey(event->key())});
}

void TextBoxView::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    host_.Raise(c_, ControlEvent::GotFocus);
}

void TextBoxView::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    host_.Raise(c_, ControlEvent::LostFocus);
}

void TextBoxView::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  host_.Raise(c_, ControlEvent::DblClick);
}

TextAreaView::TextAreaView(TextBox& box, ControlHost& host, ControlView* parent,
                           QWidget* parentWidget)
    : QPlainTextEdit(parentWidget), ControlView(box, host, parent), box_(box) {
  setReadOnly(true);
  setFont(ToQFont(box.Font));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A page to read: Tab leaves it for the next part of the window.
  setTabChangesFocus(true);
}

void TextAreaView::SyncKind() {
  if (synced_ && box_.Text == text_) return;
  synced_ = true;
  text_ = box_.Text;
  setPlainText(QString::fromStdString(text_));
}

// ---- Command button ----

ButtonView::ButtonView(Control& button, ControlHost& host, ControlView* parent,
                       QWidget* parentWidget)
    : QPushButton(parentWidget), ControlView(button, host, parent) {
  connect(this, &QPushButton::clicked, this, [this] { host_.Raise(c_, ControlEvent::Click); });
}

void ButtonView::SyncKind() {
  if (!caption_.empty() && c_.Caption == caption_) return;
  caption_ = c_.Caption;
  setText(QString::fromStdString(caption_));
}

// ---- Timer ----

TimerView::TimerView(Timer& timer, ControlHost& host, ControlView* parent, QWidget* parentWidget)
    : QWidget(parentWidget), ControlView(timer, host, parent), timer_(timer) {
  hide();  // it shows nothing, and a screen reader has nothing to read in it
  connect(&ticker_, &QTimer::timeout, this, [this] { host_.Raise(timer_, ControlEvent::Timer); });
}

void TimerView::SyncKind() {
  const bool run =
      timer_.Enabled && timer_.Interval > 0 && host_.Handles(timer_, ControlEvent::Timer);
  if (!run) {
    if (ticker_.isActive()) ticker_.stop();
    return;
  }
  if (!ticker_.isActive() || ticker_.interval() != timer_.Interval) ticker_.start(timer_.Interval);
}

}  // namespace pimbly::ui
