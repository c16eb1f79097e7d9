#pragma once
// The stamp's sticker and size: the sticker chosen in the strip, at its own size and stretched
// to the stamp's size (made once per size, not on every move), and how much "+" and "-" have
// grown it.
#include <cstdint>
#include <utility>

#include "surface/io/masked_picture.h"

namespace pimbly {

struct StampModel {
  MaskedPicture sticker;       // with what its file leaves transparent
  bool chosen = false;         // a sticker was chosen since start-up
  MaskedPicture atSize;        // the sticker at the shadow's size
  MaskedPicture zoomedAtSize;  // the sticker at the magnified shadow's size
  double growth = 0, width = 0;
  int32_t height = 0;

  bool HasSticker() const { return chosen && !sticker.Image.IsEmpty(); }
  void Choose(MaskedPicture picture) {
    sticker = std::move(picture);
    chosen = true;
    atSize = MaskedPicture{};
    zoomedAtSize = MaskedPicture{};
    growth = 0;
    width = sticker.Image.Width();
    height = sticker.Image.Height();
  }
};

}  // namespace pimbly
