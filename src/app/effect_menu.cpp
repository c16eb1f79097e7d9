// The Effect menu: resize, flip, rotate and clear, and Invert Colors of the Filter menu. Each
// works on the floating selection when one is shown and on the whole canvas otherwise; on the
// canvas it records one undo step, on the selection none until the selection is put down.
#include <algorithm>

#include "app/paint_window.h"
#include "effects/transform.h"
#include "surface/numbers.h"

namespace pimbly {

namespace {

constexpr int32_t kFlipHorizontal = 0, kFlipVertical = 1, kResize = 2, kRotate = 3, kInvert = 4;
// A picture may not grow past this many twips on a side (3333 pixels at 15 twips a pixel).
constexpr double kLargestSideTwips = 50000;

}  // namespace

// The canvas keeps its size in twips like every window control; the selection lies on the
// canvas, in canvas pixels.
void PaintWindow::SetPictureSize(PictureBox& target, int32_t width, int32_t height) {
  target.Image.Resize(width, height);
  const int32_t unit = &target == &canvas ? kTwipsPerPixel : 1;
  target.Width = width * unit;
  target.Height = height * unit;
  if (&target == &canvas) OnCanvasResized();
}

PictureBox& PaintWindow::EffectTarget() {
  if (floatingSelection.Visible) {
    CutSelectionHole();  // changed, it no longer stands for what lies under it
    return floatingSelection;
  }
  OnCanvasDoubleClick();  // closes an open polygon or curve first
  return canvas;
}

void PaintWindow::FinishEffect() {
  if (floatingSelection.Visible) {
    // The selection keeps its frame and is no longer an untouched copy of the canvas.
    DrawSelectionRect();
    DrawSelectionRect();
  } else {
    RecordUndoStep();
  }
}

void PaintWindow::DoEffect(int32_t effect, float amount, float angle) {
  WorkOnTarget([&](PictureBox& target) {
    if (effect == kResize) {
      resizeWidth = resizeHeightEntry.Checked ? 1.0f : amount;
      resizeHeight = resizeWidthEntry.Checked ? 1.0f : amount;
    }
    if (effect == kRotate) rotateClockwise = rotateClockwiseEntry.Checked;
    // Too large a result is refused without a word; the undo step is recorded all the same.
    const bool tooLarge =
        effect == kResize &&
        (target.Image.Width() * static_cast<double>(kTwipsPerPixel) * amount > kLargestSideTwips ||
         target.Image.Height() * static_cast<double>(kTwipsPerPixel) * amount > kLargestSideTwips);
    if (!tooLarge) {
      effectAngle = CLng(angle);
      ApplyEffect(effect, target, effectScratch);
    }
  });
}

void PaintWindow::ApplyEffect(int32_t effect, PictureBox& pic, PictureBox& scratch) {
  Guarded([&] {
    // Flips and inversion need no scratch copy: done in place they give the same pixels as
    // clearing the target and painting the copy back over it.
    switch (effect) {
      case kFlipHorizontal: FlipHorizontal(pic.Image); return;
      case kFlipVertical: FlipVertical(pic.Image); return;
      case kInvert: InvertOverBackground(pic.Image); return;
      default: break;
    }
    const bool autoSize = scratch.AutoSize;
    scratch.AutoSize = true;
    scratch.AssignPicture(pic.Image);
    const Surface& copy = scratch.Image;
    pic.Image.Cls();
    const int32_t w = copy.Width(), h = copy.Height();
    switch (effect) {
      case kResize: {
        DrawSelectionRect();
        pic.Visible = false;
        // A side never shrinks below one pixel.
        const int32_t nw = std::max(1, CLng(w * static_cast<double>(resizeWidth)));
        const int32_t nh = std::max(1, CLng(h * static_cast<double>(resizeHeight)));
        SetPictureSize(pic, nw, nh);
        ResamplePicture(copy, pic.Image);
        pic.Visible = true;
        DrawSelectionRect();
        PlaceResizeHandles();
        OnResize();
        break;
      }
      case kRotate:
        rotateAngle = static_cast<float>(effectAngle);
        RotatePicture(scratch, pic, rotateAngle, rotateClockwise);
        break;
      default: break;
    }
    scratch.AutoSize = autoSize;
    // The scratch copy is not kept: on a large picture it would hold a whole canvas for nothing.
    Surface empty;
    empty.BackColor = scratch.Image.BackColor;
    scratch.Image = std::move(empty);
  });
}

void PaintWindow::RotatePicture(PictureBox& source, PictureBox& target, float& angle,
                                bool clockwise) {
  // The turn below is anti-clockwise on screen; clockwise by a is anti-clockwise by 360 - a.
  if (clockwise) angle = 360 - angle;
  const Surface& sourcePixels = source.Image;
  if (angle == 90 || angle == 270) {
    // A quarter turn moves every pixel into the swapped size and loses none.
    DrawSelectionRect();
    SetPictureSize(target, sourcePixels.Height(), sourcePixels.Width());
    QuarterTurn(sourcePixels, target.Image, angle == 270);
    DrawSelectionRect();
    PlaceResizeHandles();
    OnResize();
    platform_.Refresh(target);
    return;
  }
  const float reach = static_cast<float>(std::max(target.Image.Width(), target.Image.Height())) / 2;
  angle = static_cast<float>(kPi / 180 * angle);
  target.Image.DrawMode = kCopyPen;
  RotateSquare(sourcePixels, target.Image, angle, CLng(reach), 0, 0,
               [&] { platform_.Refresh(target); });
  platform_.Refresh(target);
}

// ---- The menus ----

void PaintWindow::OnResizeBy(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(kResizePercents.size())) return;
  // Every factor is exact in single precision: a quarter, a half and their sums.
  DoEffect(kResize, static_cast<float>(kResizePercents[Index]) / 100.0f, 0);
}

void PaintWindow::OnResizeMode(MenuItem& chosen) {
  for (MenuItem* m : {&resizeBothEntry, &resizeWidthEntry, &resizeHeightEntry})
    m->Checked = m == &chosen;
}

void PaintWindow::OnFlipHorizontal() { DoEffect(kFlipHorizontal, 0, 0); }
void PaintWindow::OnFlipVertical() { DoEffect(kFlipVertical, 0, 0); }

void PaintWindow::OnRotateBy(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(rotateByEntries.size())) return;
  const int32_t angle = kRotateStepDegrees * (Index + 1);
  if (angle == 180) {
    // Half a turn is both flips: two effects, two undo steps.
    DoEffect(kFlipHorizontal, 0, 0);
    DoEffect(kFlipVertical, 0, 0);
    return;
  }
  DoEffect(kRotate, 0, static_cast<float>(angle));
}

void PaintWindow::OnRotateDirection(bool clockwise) {
  rotateClockwiseEntry.Checked = clockwise;
  rotateAntiClockwiseEntry.Checked = !clockwise;
}

void PaintWindow::OnClear() {
  Guarded([this] {
    OnCanvasDoubleClick();
    canvas.Image.Cls();
    RecordUndoStep();
    RedrawZoom();
  });
}

void PaintWindow::OnInvertColours() {
  DoEffect(kInvert, 0, 0);
  RedrawZoom();
}

}  // namespace pimbly
