#pragma once
// The control kinds that are Qt's own input widgets: scroll bars, the slider, list and combo
// boxes, text boxes and the command button, plus the timer. Each copies the model's values in
// on Sync (without reporting them back as the user's changes) and reports the user's changes
// out as the control's events.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <string>
#include <vector>

#include "ui/control_view.h"

namespace pimbly::ui {

// Reports the value of a scroll bar or slider: Scroll while the thumb is dragged, Change
// once the value settles.
template <class Base>
class RangeView : public Base, public ControlView {
 public:
  RangeView(Control& c, ControlHost& host, ControlView* parent, QWidget* parentWidget)
      : Base(parentWidget), ControlView(c, host, parent) {}
  QWidget* widget() override { return this; }

 protected:
  void ApplyEnabled(bool on) override { this->setEnabled(on); }
  void keyPressEvent(QKeyEvent* event) override;
  void ApplyRange(int32_t min, int32_t max, int32_t value, int32_t small, int32_t large);
  // Called with the user's value; stores it in the model.
  virtual void Store(int32_t value) = 0;
  void Wire();

 private:
  bool applying_ = false;
  int reported_ = 0;
};

class ScrollBarView : public RangeView<QScrollBar> {
 public:
  ScrollBarView(ScrollBar& bar, ControlHost& host, ControlView* parent, QWidget* parentWidget);

 protected:
  void SyncKind() override;
  void Store(int32_t value) override { bar_.Value = value; }
  void paintEvent(QPaintEvent* event) override;

 private:
  void MarkThumb();
  ScrollBar& bar_;
};

class SliderView : public RangeView<QSlider> {
 public:
  SliderView(Slider& slider, ControlHost& host, ControlView* parent, QWidget* parentWidget);

 protected:
  void SyncKind() override;
  void Store(int32_t value) override { slider_.Value = value; }

 private:
  Slider& slider_;
};

class ListBoxView : public QListWidget, public ControlView {
  Q_OBJECT
 public:
  ListBoxView(ListControl& list, ControlHost& host, ControlView* parent, QWidget* parentWidget);
  QWidget* widget() override { return this; }

 protected:
  void ApplyEnabled(bool on) override { setEnabled(on); }
  void SyncKind() override;

 private:
  ListControl& list_;
  std::vector<std::string> items_;
  bool applying_ = false;
};

class ComboBoxView : public QComboBox, public ControlView {
  Q_OBJECT
 public:
  ComboBoxView(ListControl& combo, ControlHost& host, ControlView* parent, QWidget* parentWidget);
  QWidget* widget() override { return this; }

 protected:
  void ApplyEnabled(bool on) override { setEnabled(on); }
  void SyncKind() override;

 private:
  void FitChosenName();
  ListControl& combo_;
  std::vector<std::string> items_;
  bool applying_ = false;
};

class TextBoxView : public QLineEdit, public ControlView {
  Q_OBJECT
 public:
  TextBoxView(TextBox& box, ControlHost& host, ControlView* parent, QWidget* parentWidget);
  QWidget* widget() override { return this; }

 protected:
  void ApplyEnabled(bool on) override { setEnabled(on); }
  void SyncKind() override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TextBox& box_;
  std::string text_;
  FontInfo font_;
  Color back_ = -2, fore_ = -2;
  bool synced_ = false;
};

// A text box tall enough for several lines: the help text.
class TextAreaView : public QPlainTextEdit, public ControlView {
  Q_OBJECT
 public:
  TextAreaView(TextBox& box, ControlHost& host, ControlView* parent, QWidget* parentWidget);
  QWidget* widget() override { return this; }

 protected:
  void ApplyEnabled(bool on) override { setEnabled(on); }
  void SyncKind() override;

 private:
  TextBox& box_;
  std::string text_;
  bool synced_ = false;
};

class ButtonView : public QPushButton, public ControlView {
  Q_OBJECT
 public:
  ButtonView(Control& button, ControlHost& host, ControlView* parent, QWidget* parentWidget);
  QWidget* widget() override { return this; }

 protected:
  void ApplyEnabled(bool on) override { setEnabled(on); }
  void SyncKind() override;

 private:
  std::string caption_;
};

// A timer has nothing to show; it ticks every Interval milliseconds while it is enabled.
class TimerView : public QWidget, public ControlView {
  Q_OBJECT
 public:
  TimerView(Timer& timer, ControlHost& host, ControlView* parent, QWidget* parentWidget);
  QWidget* widget() override { return this; }
  bool Running() const { return ticker_.isActive(); }

 protected:
  QRect ModelGeometry() const override { return {}; }
  void ApplyEnabled(bool) override {}
  void SyncKind() override;

 private:
  Timer& timer_;
  QTimer ticker_;
};

}  // namespace pimbly::ui
