#pragma once
// What a control's widget needs from the window around it: a way to raise the control's
// events (the window runs the handler and brings the screen up to date) and the pictures.
#include <QPixmap>
#include <QSize>
#include <string>

#include "controls/controls.h"

namespace pimbly::ui {

enum class ControlEvent {
  MouseDown,
  MouseMove,
  MouseUp,
  Click,
  DblClick,
  KeyDown,
  KeyUp,
  KeyPress,
  Change,
  Scroll,
  GotFocus,
  LostFocus,
  Timer,
  MouseLeave,
  Count
};

// Arguments as the handlers take them: buttons 1 left, 2 right, 4 middle (a sum while moving),
// shift 1 Shift + 2 Ctrl + 4 Alt, the position in the control's own scale (pixels for a box
// that places its children in pixels, twips otherwise), a key or character code.
struct EventArgs {
  int32_t button = 0;
  int32_t shift = 0;
  float x = 0, y = 0;
  int32_t key = 0;
};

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
