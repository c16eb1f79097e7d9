#pragma once
// Waiting for a picture's reader process while the window stays alive.
#include "platform/platform.h"

class QWidget;

namespace pimbly {
class PictureReader;
}

namespace pimbly::ui {

// Runs the window's event loop until `reader` has finished. Meanwhile the window repaints and
// answers at once, but input reaches only the busy indicator: a click or a key on the window
// is taken and dropped, Escape (or closing the window) ends the read, and from a second on a
// small window shows that the picture is being opened, for how long, with a Cancel button.
// Cancelled when the read was ended so; otherwise Read, whatever the reader answered.
ReadOutcome WaitForReader(PictureReader& reader, QWidget* window);

}  // namespace pimbly::ui
