#pragma once
// Composing a sticker onto a picture: what the sticker's file marks as transparent leaves the
// picture as it is; every other pixel, white ones included, replaces it.
#include <cstdint>

#include "surface/io/masked_picture.h"

namespace pimbly {

class ToolContext;
class ToolSteps;

// The stamp tool's steps, for its row in the tool table.
ToolSteps& StampSteps();

// `sticker` at its own size, with its top-left corner at (dx, dy) of `target`; what falls
// outside the target is clipped.
void ComposeSticker(Surface& target, int32_t dx, int32_t dy, const MaskedPicture& sticker);

// The stamp's second shadow, in the magnified view: centred on (X, Y) of the view, as large as
// the stamp magnified, showing the sticker on the view's pixels.
void MoveZoomStampShadow(ToolContext& context, float X, float Y);

}  // namespace pimbly
