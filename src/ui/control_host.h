#pragma once
// What a control's widget needs from the window around it: a way to raise the control's
// events (the window runs the handler and brings the screen up to date) and the pictures.
#include <QPixmap>
#include <QSize>
#include <string>

class QKeyEvent;
class QWidget;

#include "controls/control_events.h"
#include "controls/controls.h"

namespace pimbly::ui {

using pimbly::ControlEvent;
using pimbly::EventArgs;

class ControlView;

class ControlHost {
 public:
  virtual ~ControlHost() = default;
  // Runs the control's handler for `event`, if it has one, then shows the result.
  virtual void Raise(Control& control, ControlEvent event, const EventArgs& args = {}) = 0;
  virtual bool Handles(const Control& control, ControlEvent event) const = 0;
  // A key on a control's widget that moves the focus or stands in for the mouse
  // (ui/keyboard_navigation.h): true when it was used so, and the control does not see it.
  virtual bool NavigationKey(Control& control, QWidget* widget, const QKeyEvent* event,
                             bool pressed) = 0;
  // The keyboard moved the focus last: the focused control shows a plain mark.
  virtual bool FocusMarksShown() const = 0;
  virtual void MouseUsed() = 0;
  // A picture file of the program folder at `size` (cached); null when it cannot be read.
  virtual QPixmap Picture(const std::string& file, QSize size) = 0;
};

}  // namespace pimbly::ui
