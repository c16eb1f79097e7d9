#pragma once
// The widget side of one control. ControlView keeps what was last put on screen and, on each
// Sync, applies only what the model changed since: geometry, visibility, enabling, tooltip,
// then whatever the control's kind shows. DrawnView is the base of the kinds we paint
// ourselves; it turns Qt's mouse, key and focus events into the control's events.
#include <QAccessible>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <string>

#include "ui/control_host.h"

class QPainter;

namespace pimbly::ui {

class ControlView {
 public:
  ControlView(Control& control, ControlHost& host, ControlView* parent);
  virtual ~ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  Control& control() const { return c_; }
  ControlKind kind() const { return kind_; }  // of the control this view was made for
  ControlView* parentView() const { return parent_; }
  virtual QWidget* widget() = 0;

  void Sync();
  // Paints what changed at once (long loops show their progress this way).
  virtual void RepaintNow() { widget()->repaint(); }

  // Where the children of this control are placed from, inside any border.
  virtual QPoint ClientOrigin() const { return {}; }
  // True when children and pointer positions are in pixels rather than twips.
  bool ScalesInPixels() const;

 protected:
  // The control's rectangle in its parent widget, in pixels.
  virtual QRect ModelGeometry() const;
  virtual void SyncKind() {}
  virtual void ApplyEnabled(bool /*on*/) {}
  // Decides whether the pointer reaches this control or passes through to its container.
  virtual void SyncPointer() {}
  // A position inside the widget in the control's own scale.
  QPointF ModelPoint(const QPointF& widgetPos) const;

  ControlHost& host_;
  Control& c_;

 private:
  ControlView* parent_;
  ControlKind kind_;
  const PictureBox* box_;  // the control as a picture box, when it is one
  QRect geometry_;
  int visible_ = -1, enabled_ = -1;
  std::string toolTip_, accessibleName_;
  bool synced_ = false;
  bool showing_ = false;  // it and every container it sits in are visible
};

// What a screen reader calls a control: its accessible name, else the caption of a label or
// frame; empty for decoration.
std::string AccessibleNameOf(const Control& control);

class DrawnView : public QWidget, public ControlView {
  Q_OBJECT
 public:
  DrawnView(Control& control, ControlHost& host, ControlView* parent, QWidget* parentWidget);
  QWidget* widget() override { return this; }
  QAccessible::Role AccessibleRole() const;

 protected:
  virtual void Paint(QPainter& painter, const QRect& exposed) = 0;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void SyncPointer() override;

 private:
  void PaintFocusMark(QPainter& painter);
  void RaiseMouse(ControlEvent e, int32_t button, const QMouseEvent* event);
  bool passes_ = false;       // the pointer goes through to the container
  bool clickArmed_ = false;   // the left button went down here
  bool afterDouble_ = false;  // the release that ends a double-click is no click
};

}  // namespace pimbly::ui
