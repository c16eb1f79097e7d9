#pragma once
// A pointer driven by keys, for drawing without a mouse. On the picture (or the magnified
// view standing in for it) the arrow keys move it one pixel, ten with Shift, and Space puts
// the button down and, pressed again, lifts it. It sends the same mouse events a real pointer
// would, to the control under it (the floating selection, a curve handle, the picture), and
// keeps sending them to the one it pressed on until it lifts, as a real press does. A cross
// shows where it is.
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QKeyEvent;

namespace pimbly::ui {

class KeyboardPointer {
 public:
  // The cross is drawn on `overlayParent`, above everything the pointer can reach.
  explicit KeyboardPointer(QWidget* overlayParent);

  // A key pressed on the drawing surface; true when it was the pointer's.
  bool KeyPressed(QWidget* surface, const QKeyEvent* event);
  // The surface gained or lost the keyboard: the cross shows only while it has it. A button
  // still down is lifted where the pointer is, as a real button's release always arrives.
  void SurfaceFocused(QWidget* surface, bool shown);
  void SurfaceUnfocused();
  // True while events the pointer sends are being delivered (a real pointer is not in use).
  bool Sending() const { return sending_; }

 private:
  void Place(QWidget* surface);
  void MoveBy(int dx, int dy, Qt::KeyboardModifiers modifiers);
  void Press(Qt::KeyboardModifiers modifiers);
  void Release(Qt::KeyboardModifiers modifiers);
  void Send(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
            Qt::KeyboardModifiers modifiers);
  QWidget* TargetAt() const;
  void ShowCross();

  QWidget* overlayParent_;
  QWidget* cross_;
  QPointer<QWidget> surface_;
  QPointer<QWidget> pressed_;  // the control the button went down on
  QPoint pos_;                 // in the surface's own coordinates
  bool placed_ = false;
  bool sending_ = false;
};

}  // namespace pimbly::ui
