// The stamp tool: the chosen sticker's shadow follows the pointer over the canvas, a press
// stamps it, "+" and "-" change its size.
#include "tools/stamp.h"

#include <algorithm>

#include "app/frm_paint.h"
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

bool HasSticker(const frmPaint& f) {
  return f.Picture2.HasPicture && !f.StickerPicture.Image.IsEmpty();
}

// The sticker at the stamp's size, stretched once per size rather than on every move.
const MaskedPicture& StampPicture(frmPaint& f) {
  const int32_t w = f.Picture1.Width, h = f.Picture1.Height;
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
void MoveShadow(frmPaint& f, float X, float Y) {
  PictureBox& shadow = f.Picture1;
  Surface& image = CopyUnderShadow(shadow, f.picPaint.Image, shadow.Width, shadow.Height, X, Y);
  if (HasSticker(f)) ComposeSticker(image, 0, 0, StampPicture(f));
}

}  // namespace

void MoveZoomStampShadow(frmPaint& f, float X, float Y) {
  const Surface& view = f.ZoomPic.Image;
  const Surface& canvas = f.picPaint.Image;
  if (!f.ZoomPic.Visible || view.IsEmpty() || canvas.IsEmpty()) return;
  PictureBox& shadow = f.zoomStamp;
  // It follows the stamp's size, also after "+" and "-".
  const int32_t w = CLng(f.Picture1.Width * static_cast<double>(view.Width()) / canvas.Width());
  const int32_t h = CLng(f.Picture1.Height * static_cast<double>(view.Height()) / canvas.Height());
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
void ResizeStamp(frmPaint& f, int32_t KeyAscii) {
  const double width = f.StickerPicture.Image.Width(), height = f.StickerPicture.Image.Height();
  const bool grow = KeyAscii == '+';
  f.varStampGrow += grow ? 2 : -2;
  const bool byWidth = grow ? width > height : width >= height;
  const double side = (byWidth ? width : height) + f.varStampGrow;
  if (grow ? side >= 500 : side <= 30) {
    f.varStampGrow -= grow ? 2 : -2;  // refused: the shadow keeps its size
    return;
  }
  if (byWidth) {
    f.varStampWidth = width + f.varStampGrow;
    f.lngStampHeight = CLng(height + height * f.varStampGrow / width);
  } else {
    f.lngStampHeight = CLng(height + f.varStampGrow);
    f.varStampWidth = width + width * f.varStampGrow / height;
  }
  PictureBox& shadow = f.Picture1;
  const double cx = shadow.Left + shadow.Width / 2.0, cy = shadow.Top + shadow.Height / 2.0;
  shadow.Width = CLng(f.varStampWidth);
  shadow.Height = f.lngStampHeight;
  if (shadow.Visible) MoveShadow(f, static_cast<float>(cx), static_cast<float>(cy));
}

class StampTool : public ToolSteps {
 public:
  void Hover(frmPaint& f, int32_t Button, int32_t, float X, float Y) override {
    if (Button == 0) MoveShadow(f, X, Y);
  }
  void Press(frmPaint& f, int32_t, int32_t, float X, float Y) override {
    // Without a sticker the press changes nothing; its release still records a step.
    if (!HasSticker(f)) return;
    const PictureBox& shadow = f.Picture1;
    ComposeSticker(f.picPaint.Image, CLng(X - shadow.Width / 2.0), CLng(Y - shadow.Height / 2.0),
                   StampPicture(f));
  }
  void KeyPress(frmPaint& f, int32_t KeyAscii) override {
    // With no sticker there is no size to change (and nothing to divide by).
    if ((KeyAscii == '+' || KeyAscii == '-') && HasSticker(f)) ResizeStamp(f, KeyAscii);
  }
  void PointerLeft(frmPaint& f) override {
    f.Picture1.Visible = false;
    f.zoomStamp.Visible = false;
  }
};

}  // namespace

ToolSteps& StampSteps() {
  static StampTool steps;
  return steps;
}

}  // namespace pimbly
