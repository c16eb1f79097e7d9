// The Effect menu: resize, flip, rotate and clear, and Invert Colors of the Filter menu. Each
// works on the floating selection when one is shown and on the whole canvas otherwise; on the
// canvas it records one undo step, on the selection none until the selection is put down.
#include <algorithm>

#include "app/frm_paint.h"
#include "effects/transform.h"
#include "surface/numbers.h"

namespace pimbly {

namespace {

constexpr int32_t kFlipHorizontal = 0, kFlipVertical = 1, kResize = 2, kRotate = 3, kInvert = 4;
// A picture may not grow past this many twips on a side (3333 pixels at 15 twips a pixel).
constexpr double kLargestSideTwips = 50000;
constexpr float kResizeFactors[7] = {0.25f, 0.5f, 0.75f, 1.25f, 1.5f, 1.75f, 2.0f};
constexpr double kPi = 3.14159265358979;

}  // namespace

// The canvas keeps its size in twips like every window control; the selection lies on the
// canvas, in canvas pixels.
void frmPaint::SetPictureSize(PictureBox& target, int32_t width, int32_t height) {
  target.Image.Resize(width, height);
  const int32_t unit = &target == &picPaint ? kTwipsPerPixel : 1;
  target.Width = width * unit;
  target.Height = height * unit;
  if (&target == &picPaint) picPaint_Resize();
}

PictureBox& frmPaint::EffectTarget() {
  if (picSelect.Visible) return picSelect;
  picPaint_DblClick();  // closes an open polygon or curve first
  return picPaint;
}

void frmPaint::FinishEffect() {
  if (picSelect.Visible) {
    // The selection keeps its frame and is no longer an untouched copy of the canvas.
    DrawSelectionRect();
    DrawSelectionRect();
  } else {
    SetImageBuffer();
  }
}

void frmPaint::DoEffect(int32_t intEffect, float sngAmount, float sngAngle) {
  Guarded([&] {
    PictureBox* target = &EffectTarget();
    if (intEffect == kResize) {
      sngResizeWidth = mnuResizeHeight.Checked ? 1.0f : sngAmount;
      sngResizeHeight = mnuResizeWidth.Checked ? 1.0f : sngAmount;
    }
    if (intEffect == kRotate) blnRotateClockWise = mnuRotateClockwise.Checked;
    // Too large a result is refused without a word; the undo step is recorded all the same.
    const bool tooLarge =
        intEffect == kResize &&
        (target->Image.Width() * static_cast<double>(kTwipsPerPixel) * sngAmount >
             kLargestSideTwips ||
         target->Image.Height() * static_cast<double>(kTwipsPerPixel) * sngAmount >
             kLargestSideTwips);
    if (!tooLarge) {
      lngEffectAngle = CLng(sngAngle);
      ApplyEffect(intEffect, *target, picImageEffect);
    }
    FinishEffect();
  });
}

void frmPaint::ApplyEffect(int32_t intEffect, PictureBox& pic, PictureBox& picTemp) {
  Guarded([&] {
    // Flips and inversion need no scratch copy: done in place they give the same pixels as
    // clearing the target and painting the copy back over it.
    switch (intEffect) {
      case kFlipHorizontal: FlipHorizontal(pic.Image); return;
      case kFlipVertical: FlipVertical(pic.Image); return;
      case kInvert: InvertOverBackground(pic.Image); return;
      default: break;
    }
    const bool autoSize = picTemp.AutoSize;
    picTemp.AutoSize = true;
    picTemp.AssignPicture(pic.Image);
    const Surface& copy = picTemp.Image;
    pic.Image.Cls();
    const int32_t w = copy.Width(), h = copy.Height();
    switch (intEffect) {
      case kResize: {
        DrawSelectionRect();
        pic.Visible = false;
        // A side never shrinks below one pixel.
        const int32_t nw = std::max(1, CLng(w * static_cast<double>(sngResizeWidth)));
        const int32_t nh = std::max(1, CLng(h * static_cast<double>(sngResizeHeight)));
        SetPictureSize(pic, nw, nh);
        ResamplePicture(copy, pic.Image);
        pic.Visible = true;
        DrawSelectionRect();
        AdjustPaintResizeBox();
        Form_Resize();
        break;
      }
      case kRotate:
        sngRotateAngle = static_cast<float>(lngEffectAngle);
        RotatePicture(picTemp, pic, sngRotateAngle, blnRotateClockWise);
        break;
      default: break;
    }
    picTemp.AutoSize = autoSize;
    // The scratch copy is not kept: on a large picture it would hold a whole canvas for nothing.
    Surface empty;
    empty.BackColor = picTemp.Image.BackColor;
    picTemp.Image = std::move(empty);
  });
}

void frmPaint::RotatePicture(PictureBox& picSource, PictureBox& picTarget, float& sngAngle,
                             bool blnClockwise) {
  // The turn below is anti-clockwise on screen; clockwise by a is anti-clockwise by 360 - a.
  if (blnClockwise) sngAngle = 360 - sngAngle;
  const Surface& source = picSource.Image;
  if (sngAngle == 90 || sngAngle == 270) {
    // A quarter turn moves every pixel into the swapped size and loses none.
    DrawSelectionRect();
    SetPictureSize(picTarget, source.Height(), source.Width());
    QuarterTurn(source, picTarget.Image, sngAngle == 270);
    DrawSelectionRect();
    AdjustPaintResizeBox();
    Form_Resize();
    platform_.Refresh(picTarget);
    return;
  }
  const float reach =
      static_cast<float>(std::max(picTarget.Image.Width(), picTarget.Image.Height())) / 2;
  sngAngle = static_cast<float>(kPi / 180 * sngAngle);
  picTarget.Image.DrawMode = kCopyPen;
  RotateSquare(source, picTarget.Image, sngAngle, CLng(reach), 0, 0,
               [&] { platform_.Refresh(picTarget); });
  platform_.Refresh(picTarget);
}

// ---- The menus ----

void frmPaint::mnuResizeBy_Click(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(std::size(kResizeFactors))) return;
  DoEffect(kResize, kResizeFactors[Index], 0);
}

void frmPaint::mnuResizeMode_Click(MenuItem& chosen) {
  for (MenuItem* m : {&mnuResizeBoth, &mnuResizeWidth, &mnuResizeHeight}) m->Checked = m == &chosen;
}

void frmPaint::mnuFlipHorizontal_Click() { DoEffect(kFlipHorizontal, 0, 0); }
void frmPaint::mnuFlipVertical_Click() { DoEffect(kFlipVertical, 0, 0); }

void frmPaint::mnuRotateBy_Click(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(mnuRotateBy.size())) return;
  const int32_t angle = 45 * (Index + 1);
  if (angle == 180) {
    // Half a turn is both flips: two effects, two undo steps.
    DoEffect(kFlipHorizontal, 0, 0);
    DoEffect(kFlipVertical, 0, 0);
    return;
  }
  DoEffect(kRotate, 0, static_cast<float>(angle));
}

void frmPaint::mnuRotateDirection_Click(bool clockwise) {
  mnuRotateClockwise.Checked = clockwise;
  mnuRotateAntiClockwise.Checked = !clockwise;
}

void frmPaint::mnuClear_Click() {
  Guarded([this] {
    picPaint_DblClick();
    picPaint.Image.Cls();
    SetImageBuffer();
    RedrawZoom();
  });
}

void frmPaint::mnuInvertColors_Click() {
  DoEffect(kInvert, 0, 0);
  RedrawZoom();
}

}  // namespace pimbly
