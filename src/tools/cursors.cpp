/*
 * Builds shared, read-only pointer icons, either by decoding a pointer file's bytes or by
 * converting a surface's pixels to ARGB with one colour cut out.
 */
#include "tools/cursors.h"

namespace pimbly {

std::shared_ptr<const PointerIcon> PointerIconFromBytes(const unsigned char* data, size_t size) {
  auto icon = std::make_shared<PointerIcon>();
  if (!LoadCursorFromMemory(data, size, icon->image) || icon->image.width <= 0 ||
      icon->image.height <= 0)
    return nullptr;
  return icon;
}

std::shared_ptr<const PointerIcon> PointerIconFromSurface(const Surface& picture,
                                                          Color transparent) {
  auto icon = std::make_shared<PointerIcon>();
  CursorImage& c = icon->image;
  c.width = picture.Width();
  c.height = picture.Height();
  // Halves round down, so a 5 by 4 picture gets its hot spot at (2, 2).
  c.hotX = c.width / 2;
  c.hotY = c.height / 2;
  c.argb.resize(static_cast<size_t>(c.width) * c.height);
  const uint32_t* bits = picture.Bits();
  for (size_t i = 0; i < c.argb.size(); ++i) {
    const Color bgr = static_cast<Color>(bits[i] & 0xFFFFFF);
    // Surfaces keep 0x00BBGGRR; a pointer wants 0xAARRGGBB.
    const uint32_t rgb = (static_cast<uint32_t>(bgr & 0xFF) << 16) | (bgr & 0xFF00) |
                         ((static_cast<uint32_t>(bgr) >> 16) & 0xFF);
    // `transparent` is matched in the surface's own byte order, before the swap; every other pixel
    // becomes opaque, so red 0x000000FF gives 0xFFFF0000.
    c.argb[i] = bgr == transparent ? 0u : 0xFF000000u | rgb;
  }
  return icon;
}

}  // namespace pimbly
