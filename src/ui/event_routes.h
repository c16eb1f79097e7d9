#pragma once
// Which handler of the window each control's event runs. The view looks events up here, so
// a handler that lands in the core becomes reachable by one line in event_routes.cpp.
#include <array>
#include <functional>
#include <string>
#include <unordered_map>

#include "ui/control_host.h"

namespace pimbly {
class PaintWindow;
}

namespace pimbly::ui {

using Handler = std::function<void(const EventArgs&)>;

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

// The handlers of the main window (menu entries are controls too: their Click is the command,
// or for a menu title the opening of the menu).
EventRoutes FormRoutes(PaintWindow& form);

}  // namespace pimbly::ui
