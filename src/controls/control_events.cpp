/*
 * Keeps handlers in two tables, one keyed by control address and one by array name, with a slot
 * per event.
 */
#include "controls/control_events.h"

namespace pimbly {

void EventRoutes::On(const Control& control, ControlEvent event, Handler handler) {
  routes_[&control][static_cast<size_t>(event)] = std::move(handler);
}

const Handler* EventRoutes::Find(const Control& control, ControlEvent event) const {
  const auto it = routes_.find(&control);
  if (it == routes_.end()) return nullptr;
  const Handler& h = it->second[static_cast<size_t>(event)];
  // A control routed only for Click still has an empty MouseUp slot, which counts as no route.
  return h ? &h : nullptr;
}

void EventRoutes::OnEach(const std::string& arrayName, ControlEvent event, ArrayHandler handler) {
  arrays_[arrayName][static_cast<size_t>(event)] = std::move(handler);
}

Handler EventRoutes::Bound(const Control& control, ControlEvent event) const {
  if (const Handler* own = Find(control, event)) return *own;
  if (control.Index < 0) return {};
  const auto it = arrays_.find(control.Name);
  if (it == arrays_.end()) return {};
  const ArrayHandler& h = it->second[static_cast<size_t>(event)];
  if (!h) return {};
  const int32_t index = control.Index;
  // Handler and index are captured by copy, so the result stays valid if the table changes later.
  return [h, index](const EventArgs& a) { h(index, a); };
}

}  // namespace pimbly
