#pragma once
// The controls of the main window that the view shows, containers before what they contain
// and, among controls in the same container, from the bottom of the stack to the top.
#include <vector>

namespace pimbly {
class frmPaint;
struct Control;
}  // namespace pimbly

namespace pimbly::ui {

// Fills `out` (cleared first), so the list can be rebuilt after every event without allocating.
void ViewControls(frmPaint& form, std::vector<Control*>& out);

}  // namespace pimbly::ui
