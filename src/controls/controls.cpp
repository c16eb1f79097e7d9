#include "controls/controls.h"

#include <utility>

#include "surface/numbers.h"

namespace pimbly {

void PictureBox::SetSize(int32_t wTwips, int32_t hTwips) {
  Width = wTwips;
  Height = hTwips;
  // Most boxes only show a colour or a picture file, which the view paints by itself: they
  // get pixels only once something is drawn into them or they hold a picture.
  if (!ScalePixels && !HasPicture && Image.IsEmpty()) return;
  Image.Resize(CLng(wTwips / static_cast<double>(kTwipsPerPixel)),
               CLng(hTwips / static_cast<double>(kTwipsPerPixel)));
}

void PictureBox::AssignPicture(Surface&& picture) {
  if (!AutoSize) return AssignPicture(static_cast<const Surface&>(picture));
  HasPicture = true;
  PictureSource = nullptr;
  Image.TakePicture(std::move(picture));
  Width = Image.Width() * kTwipsPerPixel;
  Height = Image.Height() * kTwipsPerPixel;
}

void PictureBox::AssignPicture(const Surface& picture) {
  HasPicture = true;
  PictureSource = &picture;
  if (AutoSize) {
    Image.SetPicture(picture);
    Width = picture.Width() * kTwipsPerPixel;
    Height = picture.Height() * kTwipsPerPixel;
    return;
  }
  // A box that keeps its size shows the picture from its top-left corner, clipped.
  if (Image.IsEmpty())
    Image.Resize(CLng(Width / static_cast<double>(kTwipsPerPixel)),
                 CLng(Height / static_cast<double>(kTwipsPerPixel)));
  Image.Cls();
  Image.PaintPicture(picture, 0, 0, picture.Width(), picture.Height(), 0, 0, picture.Width(),
                     picture.Height());
}

}  // namespace pimbly
