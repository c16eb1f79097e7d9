// The sticker strip: choosing a sticker for the stamp tool or a scene for the background tool,
// and scrolling the strip.
#include <algorithm>

#include "app/frm_paint.h"
#include "surface/io/masked_picture.h"
#include "surface/numbers.h"

namespace pimbly {

void frmPaint::Image2_Click(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(Image2.size())) return;
  for (auto& cell : Picture11) cell->BorderStyle = 0;
  Picture11[Index]->BorderStyle = 1;

  // The strip holds thumbnails; the picture itself is read now, at its own size. An empty
  // cell, or a file gone since the strip was filled, chooses nothing.
  const std::string& path = Image2[Index]->Tag;
  const ToolId tool = CurrentTool();
  if (!path.empty() && (tool == ToolId::Stamp || tool == ToolId::Background)) {
    MaskedPicture picture;
    std::string error;
    if (!LoadMaskedPicture(path, picture, 0, 0, &error)) {
      LogFailure(path + ": " + error);
    } else if (tool == ToolId::Stamp) {
      StickerPicture = std::move(picture);
      StampAtSize = MaskedPicture{};
      ZoomStampAtSize = MaskedPicture{};
      Picture2.AssignPicture(StickerPicture.Image);
      // The shadow lives on the canvas, in canvas pixels.
      Picture1.Width = StickerPicture.Image.Width();
      Picture1.Height = StickerPicture.Image.Height();
      varStampGrow = 0;
      varStampWidth = Picture1.Width;
      lngStampHeight = Picture1.Height;
    } else {
      Picture25.AssignPicture(picture.Image);
      // Copied over the whole canvas, stretched: the scene is the new picture, not a layer.
      Surface& canvas = picPaint.Image;
      const MaskedPicture scene =
          StretchSmooth(MaskedPicture{picture.Image, {}}, canvas.Width(), canvas.Height());
      canvas.PaintPicture(scene.Image, 0, 0, canvas.Width(), canvas.Height(), 0, 0,
                          scene.Image.Width(), scene.Image.Height());
      platform_.Refresh(picPaint);
      SetImageBuffer();
      RedrawZoom();
    }
  }
  platform_.SetFocus(picPaint);
}

void frmPaint::VScroll1_Change() {
  // The longest strip needs more than 32767 twips: the product is formed wide.
  const int64_t top = -int64_t{50} * VScroll1.Value;
  Picture15.Top = static_cast<int32_t>(std::clamp<int64_t>(top, INT32_MIN, INT32_MAX));
}

void frmPaint::fraStamp_Click() { platform_.SetFocus(picPaint); }

void frmPaint::fraStamp_MouseMove() {
  // The pointer has left the canvas for the strip: the shadow that follows it there goes.
  if (CurrentTool() != ToolId::Stamp) return;
  Picture1.Visible = false;
  zoomStamp.Visible = false;
}

}  // namespace pimbly
