// The stamp tool: the chosen sticker's shadow follows the pointer over the canvas, a press
// stamps it, "+" and "-" change its size.
#include "tools/stamp.h"

#include <algorithm>

#include "surface/numbers.h"
#include "tools/tool.h"
#include "tools/tool_context.h"

namespace pimbly {

void ComposeSticker(Surface& target, int32_t dx, int32_t dy, const MaskedPicture& sticker) {
  const Surface& src = sticker.Image;
  const int32_t x0 = std::max(0, dx), y0 = std::max(0, dy);
  const int32_t x1 = std::min(target.Width(), dx + src.Width());
  const int32_t y1 = std::min(target.Height(), dy + src.Height());
  if (x0 >= x1 || y0 >= y1) return;
  for (int32_t y = y0; y < y1; ++y) {
    const size_t from = static_cast<size_t>(y - dy) * src.Width() + (x0 - dx);
    const uint32_t* in = src.Bits() + from;
    uint32_t* out = target.Bits() + static_cast<size_t>(y) * target.Width() + x0;
    if (sticker.Opaque.empty()) {
      std::copy(in, in + (x1 - x0), out);
      continue;
    }
    const uint8_t* covers = sticker.Opaque.data() + from;
    for (int32_t x = 0; x < x1 - x0; ++x)
      if (covers[x]) out[x] = in[x];
  }
  target.MarkDirty({x0, y0, x1, y1});
}

namespace {

// The sticker at the stamp's size, stretched once per size rather than on every move.
const MaskedPicture& StampPicture(ToolContext& context) {
  StampModel& stamp = context.Stamp();
  const int32_t w = context.StampShadow().Width, h = context.StampShadow().Height;
  if (stamp.atSize.Image.Width() != w || stamp.atSize.Image.Height() != h) {
    const Surface& natural = stamp.sticker.Image;
    stamp.atSize = (natural.Width() == w && natural.Height() == h)
                       ? stamp.sticker
                       : StretchSmooth(stamp.sticker, w, h);
  }
  return stamp.atSize;
}

// Centres a w x h shadow on (X, Y), white; what lies under it goes on next, then the sticker.
Surface& PlaceShadow(PictureBox& shadow, int32_t w, int32_t h, float X, float Y) {
  shadow.Left = CLng(X - w / 2.0);
  shadow.Top = CLng(Y - h / 2.0);
  Surface& image = shadow.Image;
  if (image.Width() != w || image.Height() != h) image.Resize(w, h);
  image.BackColor = kWhite;
  image.Cls();
  shadow.HasPicture = true;
  if (!shadow.Visible) shadow.Visible = true;
  return image;
}

// Centres the shadow on (X, Y) and shows there what a press would leave on the picture; outside
// the picture the shadow stays white.
void MoveShadow(ToolContext& context, float X, float Y) {
  PictureBox& shadow = context.StampShadow();
  const int32_t w = shadow.Width, h = shadow.Height;
  Surface& image = PlaceShadow(shadow, w, h, X, Y);
  image.PaintPicture(context.Picture(), 0, 0, w, h, shadow.Left, shadow.Top, w, h);
  if (context.Stamp().HasSticker()) ComposeSticker(image, 0, 0, StampPicture(context));
}

}  // namespace

void MoveZoomStampShadow(ToolContext& context, float X, float Y) {
  const ZoomModel* zoom = context.ShownZoom();
  const Surface& canvas = context.Picture();
  if (!zoom || zoom->PixelWidth() <= 0 || zoom->PixelHeight() <= 0 || canvas.IsEmpty()) return;
  PictureBox& shadow = context.ZoomStampShadow();
  // It follows the stamp's size, also after "+" and "-".
  const int32_t w =
      CLng(context.StampShadow().Width * static_cast<double>(zoom->PixelWidth()) / canvas.Width());
  const int32_t h = CLng(context.StampShadow().Height * static_cast<double>(zoom->PixelHeight()) /
                         canvas.Height());
  if (w <= 0 || h <= 0) return;
  shadow.Width = w;
  shadow.Height = h;
  // What the view shows under it, as the view shows it.
  Surface& image = PlaceShadow(shadow, w, h, X, Y);
  zoom->RenderOnto(canvas, image, shadow.Left, shadow.Top);
  StampModel& stamp = context.Stamp();
  if (stamp.HasSticker()) {
    if (stamp.zoomedAtSize.Image.Width() != w || stamp.zoomedAtSize.Image.Height() != h)
      stamp.zoomedAtSize = StretchSmooth(stamp.sticker, w, h);
    ComposeSticker(image, 0, 0, stamp.zoomedAtSize);
  }
}

namespace {

// "+" and "-": the longer side changes by 2 pixels, the shorter follows in proportion.
void ResizeStamp(ToolContext& context, int32_t KeyAscii) {
  StampModel& stamp = context.Stamp();
  const double width = stamp.sticker.Image.Width(), height = stamp.sticker.Image.Height();
  const bool grow = KeyAscii == '+';
  stamp.growth += grow ? 2 : -2;
  const bool byWidth = grow ? width > height : width >= height;
  const double side = (byWidth ? width : height) + stamp.growth;
  if (grow ? side >= 500 : side <= 30) {
    stamp.growth -= grow ? 2 : -2;  // refused: the shadow keeps its size
    return;
  }
  if (byWidth) {
    stamp.width = width + stamp.growth;
    stamp.height = CLng(height + height * stamp.growth / width);
  } else {
    stamp.height = CLng(height + stamp.growth);
    stamp.width = width + width * stamp.growth / height;
  }
  PictureBox& shadow = context.StampShadow();
  const double cx = shadow.Left + shadow.Width / 2.0, cy = shadow.Top + shadow.Height / 2.0;
  shadow.Width = CLng(stamp.width);
  shadow.Height = stamp.height;
  if (shadow.Visible) MoveShadow(context, static_cast<float>(cx), static_cast<float>(cy));
}

class StampTool : public ToolSteps {
 public:
  void Hover(ToolContext& context, int32_t Button, int32_t, float X, float Y) override {
    if (Button == 0) MoveShadow(context, X, Y);
  }
  void Press(ToolContext& context, int32_t, int32_t, float X, float Y) override {
    // Without a sticker the press changes nothing; its release still records a step.
    if (!context.Stamp().HasSticker()) return;
    const PictureBox& shadow = context.StampShadow();
    ComposeSticker(context.Picture(), CLng(X - shadow.Width / 2.0), CLng(Y - shadow.Height / 2.0),
                   StampPicture(context));
  }
  void KeyPress(ToolContext& context, int32_t KeyAscii) override {
    // "=" is the "+" key without Shift, which a child rarely thinks of holding.
    if (KeyAscii == '=') KeyAscii = '+';
    // With no sticker there is no size to change (and nothing to divide by).
    if ((KeyAscii == '+' || KeyAscii == '-') && context.Stamp().HasSticker())
      ResizeStamp(context, KeyAscii);
  }
  void PointerLeft(ToolContext& context) override {
    context.StampShadow().Visible = false;
    context.ZoomStampShadow().Visible = false;
  }
};

}  // namespace

ToolSteps& StampSteps() {
  static StampTool steps;
  return steps;
}

}  // namespace pimbly
