/*
 * Turns key presses into synthetic mouse events and draws a cross where they land. KeyPressed
 * first settles which surface the pointer is on, then either moves the position or toggles the
 * button, and the resulting event goes through Send. The position is kept in the surface's
 * coordinates and mapped from there for the target and the overlay. The control that took the
 * press is remembered until Release, so moves in between go to it and not to whatever lies under
 * the cross.
 */
#include "ui/keyboard_pointer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace pimbly::ui {

namespace {

constexpr int kCrossRadius = 10;

// Where the keyboard's pointer is: black on white, so it shows on any picture, with a ring
// while its button is down.
class Cross : public QWidget {
 public:
  explicit Cross(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // An odd size, 21 by 21, gives the cross a true middle pixel at 10,10.
    resize(2 * kCrossRadius + 1, 2 * kCrossRadius + 1);
    hide();
  }
  void SetDown(bool down) {
    if (down == down_) return;
    down_ = down;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int c = kCrossRadius;
    // White covers columns 9 to 11 and black then covers column 10, leaving a white edge on both
    // sides.
    p.fillRect(c - 1, 0, 3, 2 * c + 1, Qt::white);
    p.fillRect(0, c - 1, 2 * c + 1, 3, Qt::white);
    p.fillRect(c, 0, 1, 2 * c + 1, Qt::black);
    p.fillRect(0, c, 2 * c + 1, 1, Qt::black);
    if (down_) {
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(Qt::red, 2));
      p.drawEllipse(QPointF(c + 0.5, c + 0.5), c - 3, c - 3);
    }
  }

 private:
  bool down_ = false;
};

}  // namespace

KeyboardPointer::KeyboardPointer(QWidget* overlayParent)
    : overlayParent_(overlayParent), cross_(new Cross(overlayParent)) {}

bool KeyboardPointer::KeyPressed(QWidget* surface, const QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const int step = shift ? 10 : 1;
  // Shift is the step here, not the tools' constraint (a square, a straight line).
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::ShiftModifier;
  // surface_ turns null when its widget is destroyed, so a new surface is placed afresh.
  if (surface != surface_ || !placed_) Place(surface);
  ShowCross();
  switch (event->key()) {
    case Qt::Key_Left: MoveBy(-step, 0, modifiers); return true;
    case Qt::Key_Right: MoveBy(step, 0, modifiers); return true;
    case Qt::Key_Up: MoveBy(0, -step, modifiers); return true;
    case Qt::Key_Down: MoveBy(0, step, modifiers); return true;
    case Qt::Key_Space:
      // Held down, Space repeats; without this the button would go down and up over and over.
      if (event->isAutoRepeat()) return true;
      if (pressed_)
        Release(modifiers);
      else
        Press(modifiers);
      return true;
    default: return false;
  }
}

// The pointer starts in the middle of what is seen of the surface.
void KeyboardPointer::Place(QWidget* surface) {
  // The release must go out before surface_ and pos_ change, because Send works out its
  // coordinates from both.
  if (pressed_) Release(Qt::NoModifier);
  surface_ = surface;
  const QRect seen = surface->visibleRegion().boundingRect();
  pos_ = seen.isEmpty() ? surface->rect().center() : seen.center();
  placed_ = true;
}

void KeyboardPointer::SurfaceFocused(QWidget* surface, bool shown) {
  if (surface != surface_ || !placed_) Place(surface);
  if (shown)
    ShowCross();
  else
    cross_->hide();
}

void KeyboardPointer::SurfaceUnfocused() {
  if (pressed_) Release(Qt::NoModifier);
  cross_->hide();
}

void KeyboardPointer::MoveBy(int dx, int dy, Qt::KeyboardModifiers modifiers) {
  if (!surface_) return;
  // It stays on the part of the surface that is seen, so the cross never leaves the screen.
  QRect bounds = surface_->visibleRegion().boundingRect();
  if (bounds.isEmpty()) bounds = surface_->rect();
  // QRect's right and bottom are the last pixels inside: with columns 0 to 199 seen, a step of 10
  // from 195 stops at 199.
  pos_.setX(std::clamp(pos_.x() + dx, bounds.left(), bounds.right()));
  pos_.setY(std::clamp(pos_.y() + dy, bounds.top(), bounds.bottom()));
  ShowCross();
  if (pressed_)
    Send(pressed_, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, modifiers);
  else if (QWidget* target = TargetAt())
    Send(target, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, modifiers);
}

void KeyboardPointer::Press(Qt::KeyboardModifiers modifiers) {
  QWidget* target = TargetAt();
  if (!target) return;
  pressed_ = target;
  static_cast<Cross*>(cross_)->SetDown(true);
  Send(target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, modifiers);
}

void KeyboardPointer::Release(Qt::KeyboardModifiers modifiers) {
  // pressed_ is cleared before sending, so a handler that moves the focus away cannot cause a
  // second release. If the control has been destroyed meanwhile, only the ring goes.
  QPointer<QWidget> target = pressed_;
  pressed_ = nullptr;
  static_cast<Cross*>(cross_)->SetDown(false);
  if (target) Send(target, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, modifiers);
}

// The deepest control under the pointer that takes the pointer, as a real pointer finds it.
QWidget* KeyboardPointer::TargetAt() const {
  if (!surface_) return nullptr;
  QWidget* under = surface_->childAt(pos_);
  return under ? under : surface_.data();
}

void KeyboardPointer::Send(QWidget* target, QEvent::Type type, Qt::MouseButton button,
                           Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  if (!surface_) return;
  const QPoint global = surface_->mapToGlobal(pos_);
  // The target may be a child of the surface, so its own coordinates are reached by way of the
  // screen's.
  const QPointF local = target->mapFromGlobal(QPointF(global));
  const QPointF scene = target->window()->mapFromGlobal(QPointF(global));
  QMouseEvent event(type, local, scene, QPointF(global), button, buttons, modifiers);
  sending_ = true;
  QApplication::sendEvent(target, &event);
  sending_ = false;
}

void KeyboardPointer::ShowCross() {
  if (!surface_) return;
  // mapTo needs overlayParent_ to be an ancestor of the surface. A pointer at 100,50 there puts
  // the cross's corner at 90,40.
  const QPoint at = surface_->mapTo(overlayParent_, pos_);
  cross_->move(at - QPoint(kCrossRadius, kCrossRadius));
  cross_->raise();
  cross_->show();
}

}  // namespace pimbly::ui
