#pragma once
// What a control's widget needs from the window around it: a way to raise the control's
// events (the window runs the handler and brings the screen up to date) and the pictures.
#include <QPixmap>
#include <QSize>
#include <string>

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
  // A picture file of the program folder at `size` (cached); null when it cannot be read.
  virtual QPixmap Picture(const std::string& file, QSize size) = 0;
};

}  // namespace pimbly::ui
