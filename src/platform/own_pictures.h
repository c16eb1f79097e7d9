#pragma once
// The pictures the program comes with, read through the platform (built in, or from the
// program folder) and decoded as the format their bytes show.
#include <memory>
#include <string>

#include "platform/platform.h"
#include "surface/surface.h"

namespace pimbly {

struct PointerIcon;

// `name` is the picture's place below the program folder ("palette/swatch03.bmp").
bool LoadOwnPicture(Platform& platform, const std::string& name, Surface& out);
// A pointer file ("Cursors/pencil.cur"), or nullptr when it is missing or unreadable.
std::shared_ptr<const PointerIcon> LoadOwnPointer(Platform& platform, const std::string& name);

}  // namespace pimbly
