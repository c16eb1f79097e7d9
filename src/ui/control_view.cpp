#include "ui/control_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <array>

#include "app/paint_window.h"
#include "surface/pixel_memory.h"
#include "ui/input_codes.h"
#include "ui/units.h"

namespace pimbly::ui {

ControlView::ControlView(Control& control, ControlHost& host, ControlView* parent)
    : host_(host),
      c_(control),
      parent_(parent),
      kind_(control.Kind),
      box_(dynamic_cast<const PictureBox*>(&control)) {}

bool ControlView::ScalesInPixels() const { return box_ && box_->ScalePixels; }

QRect ControlView::ModelGeometry() const {
  const bool pixels = parent_ && parent_->ScalesInPixels();
  const QRect r = pixels ? QRect(c_.Left, c_.Top, c_.Width, c_.Height)
                         : PxRect(c_.Left, c_.Top, c_.Width, c_.Height);
  return parent_ ? r.translated(parent_->ClientOrigin()) : r;
}

// A picture box measures in its own scale; the other kinds have none and measure in their
// container's (an image on the canvas reports canvas pixels).
QPointF ControlView::ModelPoint(const QPointF& pos) const {
  const QPointF p = pos - QPointF(ClientOrigin());
  const bool pixels =
      c_.Kind == ControlKind::PictureBox ? ScalesInPixels() : parent_ && parent_->ScalesInPixels();
  return pixels ? p : p * kTwipsPerPixel;
}

// The window syncs every control after every event, and most of them are hidden (pop-ups, the
// help panel, shadows, the contents of hidden containers). One that stays hidden shows nothing,
// so it is brought up to date only when it is shown (one made inside a hidden container is
// only hidden until then: its fonts, texts and pictures wait); a timer ticks unseen and always
// syncs.
void ControlView::Sync() {
  showing_ = c_.Visible && (!parent_ || parent_->showing_);
  if (!showing_ && kind_ != ControlKind::Timer) {
    if (c_.Visible != visible_) {
      visible_ = c_.Visible;
      widget()->setVisible(c_.Visible);
    }
    return;
  }
  QWidget* w = widget();
  const QRect g = ModelGeometry();
  if (!synced_ || g != geometry_) {
    w->setGeometry(g);
    geometry_ = g;
  }
  if (c_.Enabled != enabled_) {
    enabled_ = c_.Enabled;
    ApplyEnabled(c_.Enabled);
  }
  SyncPointer();
  if (!synced_ || c_.ToolTipText != toolTip_) {
    toolTip_ = c_.ToolTipText;
    w->setToolTip(QString::fromStdString(toolTip_));
  }
  // The bridge is told of each change, so a screen reader hears a new colour or a new picture
  // size as it happens (this Qt does not tell it by itself).
  if (!synced_ || c_.AccessibleName != accessibleName_) {
    accessibleName_ = c_.AccessibleName;
    w->setAccessibleName(QString::fromStdString(accessibleName_));
    if (synced_ && QAccessible::isActive()) {
      QAccessibleEvent changed(w, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&changed);
    }
  }
  SyncKind();
  if (c_.Visible != visible_ && kind_ != ControlKind::Timer) {
    visible_ = c_.Visible;
    w->setVisible(c_.Visible);
  }
  synced_ = true;
}

std::string AccessibleNameOf(const Control& control) {
  if (!control.AccessibleName.empty()) return control.AccessibleName;
  if (control.Kind == ControlKind::Label || control.Kind == ControlKind::Frame)
    return control.Caption;
  return {};
}

QAccessible::Role DrawnView::AccessibleRole() const {
  if (ScalesInPixels()) return QAccessible::Canvas;  // the picture and the magnified view
  // A region holding named controls (the toolbar, the palette) is a group, though a click on
  // its ground does something too.
  for (const QObject* child : children()) {
    const auto* view = dynamic_cast<const ControlView*>(child);
    if (child->isWidgetType() && (!view || !AccessibleNameOf(view->control()).empty()))
      return QAccessible::Grouping;
  }
  if (c_.Kind == ControlKind::StatusBar) return QAccessible::StatusBar;
  for (ControlEvent e : {ControlEvent::Click, ControlEvent::MouseDown, ControlEvent::DblClick})
    if (host_.Handles(c_, e)) return QAccessible::Button;
  if (c_.Kind == ControlKind::Label) return QAccessible::StaticText;
  return c_.Kind == ControlKind::Frame ? QAccessible::Grouping : QAccessible::Graphic;
}

DrawnView::DrawnView(Control& control, ControlHost& host, ControlView* parent,
                     QWidget* parentWidget)
    : QWidget(parentWidget), ControlView(control, host, parent) {
  setMouseTracking(true);  // hover moves reach the handlers too
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// A disabled control passes the pointer on to its container, as a disabled window does. So
// does a box on the canvas with no pointer handlers of its own (the eraser square, the stamp
// shadow): it only shows where the tool acts, and the canvas must get the press beneath it.
void DrawnView::SyncPointer() {
  bool passes = !c_.Enabled;
  if (!passes && parentView() && parentView()->ScalesInPixels()) {
    passes = true;
    for (ControlEvent e : {ControlEvent::MouseDown, ControlEvent::MouseMove, ControlEvent::MouseUp,
                           ControlEvent::Click, ControlEvent::DblClick})
      passes = passes && !host_.Handles(c_, e);
  }
  if (passes == passes_) return;
  passes_ = passes;
  setAttribute(Qt::WA_TransparentForMouseEvents, passes);
}

namespace {

// The window's buffer (four megabytes for a full-screen window) is first written by the views
// that paint its first frame, a page fault for each of its thousand pages: 10 of the frame's
// 25 ms here. Asked for in one request they cost a fraction of that, and again after a resize
// has given the window a new buffer. Some window systems take turns between two or three
// buffers: each is remembered, so that no later frame asks again.
void TakeWindowBufferPages(QPainter& painter) {
  struct Taken {
    const uchar* bits = nullptr;
    qsizetype bytes = 0;
  };
  static std::array<Taken, 4> taken;
  static size_t next = 0;
  const QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return;
  auto* buffer = static_cast<QImage*>(device);
  const Taken now{buffer->constBits(), buffer->sizeInBytes()};
  if (now.bytes < qsizetype{1} << 20) return;
  for (const Taken& t : taken)
    if (t.bits == now.bits && t.bytes == now.bytes) return;
  taken[next] = now;
  next = (next + 1) % taken.size();
  PopulateForWriting(const_cast<uchar*>(now.bits), static_cast<std::size_t>(now.bytes));
}

}  // namespace

void DrawnView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  TakeWindowBufferPages(painter);
  Paint(painter, event->rect());
  if (hasFocus() && host_.FocusMarksShown()) PaintFocusMark(painter);
}

// A frame a child can see on any colour and apart from the chosen tool's dark frame: a thick
// yellow band edged in black.
void DrawnView::PaintFocusMark(QPainter& painter) {
  const QRect r = rect();
  painter.setClipping(false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::NoBrush);
  auto band = [&painter](const QRect& box, int width, const QColor& colour) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), width), colour);
    painter.fillRect(QRect(box.left(), box.bottom() - width + 1, box.width(), width), colour);
    painter.fillRect(QRect(box.left(), box.top(), width, box.height()), colour);
    painter.fillRect(QRect(box.right() - width + 1, box.top(), width, box.height()), colour);
  };
  band(r, 4, Qt::black);
  band(r.adjusted(1, 1, -1, -1), 2, QColor(255, 215, 0));
}

void DrawnView::RaiseMouse(ControlEvent e, int32_t button, const QMouseEvent* event) {
  const QPointF p = ModelPoint(event->position());
  host_.Raise(c_, e,
              {button, ShiftCode(event->modifiers()), static_cast<float>(p.x()),
               static_cast<float>(p.y()), 0});
}

void DrawnView::mousePressEvent(QMouseEvent* event) {
  host_.MouseUsed();
  if (passes_) return event->ignore();  // the container takes it
  const int32_t b = ButtonCode(event->button());
  if (!b) return;
  if (b == kLeftButton) {
    clickArmed_ = true;
    afterDouble_ = false;
  }
  RaiseMouse(ControlEvent::MouseDown, b, event);
}

void DrawnView::mouseMoveEvent(QMouseEvent* event) {
  if (passes_) return event->ignore();
  RaiseMouse(ControlEvent::MouseMove, ButtonsCode(event->buttons()), event);
}

void DrawnView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (!passes_ && host_.Handles(c_, ControlEvent::MouseLeave))
    host_.Raise(c_, ControlEvent::MouseLeave);
}

void DrawnView::mouseReleaseEvent(QMouseEvent* event) {
  if (passes_) return event->ignore();
  const int32_t b = ButtonCode(event->button());
  if (!b) return;
  RaiseMouse(ControlEvent::MouseUp, b, event);
  if (b != kLeftButton) return;
  const bool click = clickArmed_ && !afterDouble_ && rect().contains(event->position().toPoint());
  clickArmed_ = afterDouble_ = false;
  if (click) host_.Raise(c_, ControlEvent::Click);
}

void DrawnView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (passes_) return event->ignore();
  if (event->button() != Qt::LeftButton) {
    mousePressEvent(event);
    return;
  }
  // The second press of a double-click is reported as the double-click alone.
  clickArmed_ = false;
  afterDouble_ = true;
  host_.Raise(c_, ControlEvent::DblClick);
}

void DrawnView::keyPressEvent(QKeyEvent* event) {
  if (host_.NavigationKey(c_, this, event, true)) return;
  const int32_t shift = ShiftCode(event->modifiers());
  host_.Raise(c_, ControlEvent::KeyDown, {0, shift, 0, 0, VirtualKey(event->key())});
  const QString text = event->text();
  if (!text.isEmpty() && text.at(0).unicode() != 0)
    host_.Raise(c_, ControlEvent::KeyPress, {0, shift, 0, 0, text.at(0).unicode()});
}

void DrawnView::keyReleaseEvent(QKeyEvent* event) {
  if (host_.NavigationKey(c_, this, event, false)) return;
  if (event->isAutoRepeat()) return;  // a held key is released once
  host_.Raise(c_, ControlEvent::KeyUp,
              {0, ShiftCode(event->modifiers()), 0, 0, VirtualKey(event->key())});
}

namespace {
// The window losing activation to a dialog or a menu moves no focus between controls.
bool WindowLevel(const QFocusEvent* event) {
  return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}
}  // namespace

void DrawnView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (!WindowLevel(event)) host_.Raise(c_, ControlEvent::GotFocus);
}

void DrawnView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (WindowLevel(event)) return;
  // Focus moving to one of its own children (a row of a pop-up) does not leave the control.
  const QWidget* now = QApplication::focusWidget();
  if (now && isAncestorOf(now)) return;
  host_.Raise(c_, ControlEvent::LostFocus);
}

}  // namespace pimbly::ui
