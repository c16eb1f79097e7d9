// The stamp tool: the chosen sticker's shadow follows the pointer over the canvas, a press
// stamps it, "+" and "-" change its size.
#include "tools/stamp.h"

#include <algorithm>

#include "app/paint_window.h"
#include "surface/numbers.h"
#include "tools/tool.h"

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

bool HasSticker(const PaintWindow& f) {
  return f.stickerAtOwnSize.HasPicture && !f.StickerPicture.Image.IsEmpty();
}

// The sticker at the stamp's size, stretched once per size rather than on every move.
const MaskedPicture& StampPicture(PaintWindow& f) {
  const int32_t w = f.stampShadow.Width, h = f.stampShadow.Height;
  if (f.StampAtSize.Image.Width() != w || f.StampAtSize.Image.Height() != h) {
    const Surface& natural = f.StickerPicture.Image;
    f.StampAtSize = (natural.Width() == w && natural.Height() == h)
                        ? f.StickerPicture
                        : StretchSmooth(f.StickerPicture, w, h);
  }
  return f.StampAtSize;
}

// Centres a w x h shadow on (X, Y) over `under` and copies what lies there one to one;
// outside `under` the shadow stays white. The sticker goes on top of that.
Surface& CopyUnderShadow(PictureBox& shadow, const Surface& under, int32_t w, int32_t h, float X,
                         float Y) {
  shadow.Left = CLng(X - w / 2.0);
  shadow.Top = CLng(Y - h / 2.0);
  Surface& image = shadow.Image;
  if (image.Width() != w || image.Height() != h) image.Resize(w, h);
  image.BackColor = kWhite;
  image.Cls();
  image.PaintPicture(under, 0, 0, w, h, shadow.Left, shadow.Top, w, h);
  shadow.HasPicture = true;
  if (!shadow.Visible) shadow.Visible = true;
  return image;
}

// Centres the shadow on (X, Y) and shows there what a press would leave on the picture.
void MoveShadow(PaintWindow& f, float X, float Y) {
  PictureBox& shadow = f.stampShadow;
  Surface& image = CopyUnderShadow(shadow, f.canvas.Image, shadow.Width, shadow.Height, X, Y);
  if (HasSticker(f)) ComposeSticker(image, 0, 0, StampPicture(f));
}

}  // namespace

void MoveZoomStampShadow(PaintWindow& f, float X, float Y) {
  const Surface& view = f.zoomView.Image;
  const Surface& canvas = f.canvas.Image;
  if (!f.zoomView.Visible || view.IsEmpty() || canvas.IsEmpty()) return;
  PictureBox& shadow = f.zoomStampShadow;
  // It follows the stamp's size, also after "+" and "-".
  const int32_t w = CLng(f.stampShadow.Width * static_cast<double>(view.Width()) / canvas.Width());
  const int32_t h =
      CLng(f.stampShadow.Height * static_cast<double>(view.Height()) / canvas.Height());
  if (w <= 0 || h <= 0) return;
  shadow.Width = w;
  shadow.Height = h;
  Surface& image = CopyUnderShadow(shadow, view, w, h, X, Y);
  if (HasSticker(f)) {
    if (f.ZoomStampAtSize.Image.Width() != w || f.ZoomStampAtSize.Image.Height() != h)
      f.ZoomStampAtSize = StretchSmooth(f.StickerPicture, w, h);
    ComposeSticker(image, 0, 0, f.ZoomStampAtSize);
  }
}

namespace {

// "+" and "-": the longer side changes by 2 pixels, the shorter follows in proportion.
void ResizeStamp(PaintWindow& f, int32_t KeyAscii) {
  const double width = f.StickerPicture.Image.Width(), height = f.StickerPicture.Image.Height();
  const bool grow = KeyAscii == '+';
  f.stampGrowth += grow ? 2 : -2;
  const bool byWidth = grow ? width > height : width >= height;
  const double side = (byWidth ? width : height) + f.stampGrowth;
  if (grow ? side >= 500 : side <= 30) {
    f.stampGrowth -= grow ? 2 : -2;  // refused: the shadow keeps its size
    return;
  }
  if (byWidth) {
    f.stampWidth = width + f.stampGrowth;
    f.stampHeight = CLng(height + height * f.stampGrowth / width);
  } else {
    f.stampHeight = CLng(height + f.stampGrowth);
    f.stampWidth = width + width * f.stampGrowth / height;
  }
  PictureBox& shadow = f.stampShadow;
  const double cx = shadow.Left + shadow.Width / 2.0, cy = shadow.Top + shadow.Height / 2.0;
  shadow.Width = CLng(f.stampWidth);
  shadow.Height = f.stampHeight;
  if (shadow.Visible) MoveShadow(f, static_cast<float>(cx), static_cast<float>(cy));
}

class StampTool : public ToolSteps {
 public:
  void Hover(PaintWindow& f, int32_t Button, int32_t, float X, float Y) override {
    if (Button == 0) MoveShadow(f, X, Y);
  }
  void Press(PaintWindow& f, int32_t, int32_t, float X, float Y) override {
    // Without a sticker the press changes nothing; its release still records a step.
    if (!HasSticker(f)) return;
    const PictureBox& shadow = f.stampShadow;
    ComposeSticker(f.canvas.Image, CLng(X - shadow.Width / 2.0), CLng(Y - shadow.Height / 2.0),
                   StampPicture(f));
  }
  void KeyPress(PaintWindow& f, int32_t KeyAscii) override {
    // With no sticker there is no size to change (and nothing to divide by).
    if ((KeyAscii == '+' || KeyAscii == '-') && HasSticker(f)) ResizeStamp(f, KeyAscii);
  }
  void PointerLeft(PaintWindow& f) override {
    f.stampShadow.Visible = false;
    f.zoomStampShadow.Visible = false;
  }
};

}  // namespace

ToolSteps& StampSteps() {
  static StampTool steps;
  return steps;
}

}  // namespace pimbly
