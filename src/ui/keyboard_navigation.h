#pragma once
// The keyboard in place of the mouse. Tab and Shift+Tab go from one part of the window to the
// next in the order the window gives (PaintWindow::FocusStops); the arrow keys move within a
// group of buttons by where they sit on screen; Space or Enter press the focused button, and
// Shift+Enter presses it with the right button, as a right click does. On the picture the keys
// drive a pointer of their own (KeyboardPointer). The focus is marked plainly once the
// keyboard has moved it, and the mark goes when the mouse is used again.
#include <QPointer>
#include <unordered_map>

#include "ui/keyboard_pointer.h"

class QKeyEvent;
class QWidget;

namespace pimbly {
class PaintWindow;
struct Control;
struct FocusStop;
}  // namespace pimbly

namespace pimbly::ui {

class MainWindow;

class KeyboardNavigation {
 public:
  KeyboardNavigation(PaintWindow& form, MainWindow& window, QWidget* overlayParent);

  // Tab (forward) or Shift+Tab; false when no part of the window can take the focus.
  bool NextStop(bool forward);
  // A key on `control`'s widget; true when it moved the focus or stood in for the mouse.
  bool KeyPressed(Control& control, QWidget* widget, const QKeyEvent* event);
  bool KeyReleased(Control& control, QWidget* widget, const QKeyEvent* event);
  void FocusChanged(QWidget* old, QWidget* now);
  // A real mouse button went down somewhere in the window.
  void MouseUsed();
  bool MarksShown() const { return marks_; }
  bool Sending() const { return sending_ || pointer_.Sending(); }

 private:
  struct Found {
    int stop = -1;
    Control* member = nullptr;
  };
  std::vector<FocusStop> AvailableStops() const;
  Found Locate(const std::vector<FocusStop>& stops, const QWidget* widget) const;
  bool IsSurface(const Control& control) const;
  bool MoveWithin(const FocusStop& stop, Control& from, int key);
  void Focus(Control& control, Qt::FocusReason reason);
  void Click(QWidget* widget, Qt::MouseButton button);
  void ShowMarks(bool on);

  PaintWindow& form_;
  MainWindow& window_;
  KeyboardPointer pointer_;
  // The member last focused in each group, by the group's first member: Tab comes back to it.
  std::unordered_map<const Control*, Control*> lastInGroup_;
  int armedKey_ = 0;  // Space or Enter went down on a button: its release presses it
  bool marks_ = false;
  bool sending_ = false;
};

}  // namespace pimbly::ui
