#pragma once
// Pointer pictures shown over the canvas: loaded from the pointer files of the tools, or made
// from a brush stamp. The view turns a PointerIcon into its own cursor (ARGB pixels, hot spot).
#include <memory>
#include <string>

#include "surface/io/picture_io.h"
#include "surface/surface.h"

namespace pimbly {

struct PointerIcon {
  CursorImage image;
};

// The pointer file at `path`, or nullptr when it is missing or unreadable.
std::shared_ptr<const PointerIcon> LoadPointerIcon(const std::string& path);
// The same from a pointer file's bytes.
std::shared_ptr<const PointerIcon> PointerIconFromBytes(const unsigned char* data, size_t size);

// A pointer showing `picture` with every `transparent` pixel left out, hot spot at its centre.
std::shared_ptr<const PointerIcon> PointerIconFromSurface(const Surface& picture,
                                                          Color transparent = kWhite);

}  // namespace pimbly
