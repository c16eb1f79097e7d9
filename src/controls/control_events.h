#pragma once
// The events a control raises and which handler each runs. The window registers its handlers
// here, one concern at a time; the view looks events up and knows no handler itself.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "controls/controls.h"

namespace pimbly {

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

using Handler = std::function<void(const EventArgs&)>;

// A handler that needs none of the event's arguments.
template <class F>
Handler Plain(F f) {
  return [f](const EventArgs&) { f(); };
}

class EventRoutes {
 public:
  void On(const Control& control, ControlEvent event, Handler handler);
  const Handler* Find(const Control& control, ControlEvent event) const;
  // Control arrays that grow at run time: their members are routed by name, with their index.
  using ArrayHandler = std::function<void(int32_t index, const EventArgs&)>;
  void OnEach(const std::string& arrayName, ControlEvent event, ArrayHandler handler);
  // The control's own handler, else its array's bound to its index; empty when it has none.
  Handler Bound(const Control& control, ControlEvent event) const;

 private:
  std::unordered_map<std::string,
                     std::array<ArrayHandler, static_cast<size_t>(ControlEvent::Count)>>
      arrays_;
  std::unordered_map<const Control*, std::array<Handler, static_cast<size_t>(ControlEvent::Count)>>
      routes_;
};

}  // namespace pimbly
