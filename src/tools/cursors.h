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

// The pointer in a pointer file's bytes, or nullptr when they are unreadable.
std::shared_ptr<const PointerIcon> PointerIconFromBytes(const unsigned char* data, size_t size);

// A pointer showing `picture` with every `transparent` pixel left out, hot spot at its centre.
std::shared_ptr<const PointerIcon> PointerIconFromSurface(const Surface& picture,
                                                          Color transparent = kWhite);

}  // namespace pimbly
