#pragma once
// One widget class per kind of control.
#include "ui/control_view.h"

namespace pimbly::ui {

// The view of `control`, a child of `parentWidget`; nullptr for kinds with nothing to show
// (menus, dialogs).
ControlView* CreateView(Control& control, ControlHost& host, ControlView* parent,
                        QWidget* parentWidget);

}  // namespace pimbly::ui
