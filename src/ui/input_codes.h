#pragma once
// Qt's mouse buttons, modifiers and keys as the window's handlers number them.
#include <Qt>
#include <cstdint>

namespace pimbly::ui {

// 1 left, 2 right, 4 middle; 0 for any other button.
int32_t ButtonCode(Qt::MouseButton button);
// The sum of the codes of the buttons held.
int32_t ButtonsCode(Qt::MouseButtons buttons);
// 1 Shift + 2 Ctrl + 4 Alt.
int32_t ShiftCode(Qt::KeyboardModifiers modifiers);
// The virtual-key code the handlers compare against (Enter 13, Escape 27, A..Z 65..90, ...);
// 0 for keys without one.
int32_t VirtualKey(int qtKey);

}  // namespace pimbly::ui
