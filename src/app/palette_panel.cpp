// The sixteen-colour palette. Each swatch gives the colour at the centre of its picture, and
// a press makes it the foreground (left) or the fill colour (right) with everything that shows
// that colour.
#include "app/paint_window.h"
#include "platform/own_pictures.h"
#include "surface/numbers.h"

namespace pimbly {

namespace {

// What the swatch pictures show. Used only when a picture cannot be read, so that a damaged
// installation still has a working palette.
constexpr Color kSwatchNominal[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                      0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                      0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

bool IsSwatch(int32_t Index) { return Index >= 0 && Index < 16; }

}  // namespace

// The pictures are decoded one at a time, when first pressed: start-up does not wait for
// sixteen decodes, and the view shows the swatches from their own copies.
Color PaintWindow::SwatchColor(int32_t Index) {
  if (!IsSwatch(Index)) return kInvalidColor;
  PictureBox& swatch = *swatches[Index];
  if (!swatch.HasPicture) {
    Surface picture;
    if (LoadOwnPicture(platform_, swatch.PictureFile, picture)) {
      swatch.AssignPicture(picture);
    } else {
      swatch.Image.BackColor = kSwatchNominal[Index];
      swatch.Image.Resize(1, 1);
      swatch.Image.Cls();
      swatch.HasPicture = true;
    }
  }
  const Surface& image = swatch.Image;
  return image.Point(CLng(image.Width() / 2.0), CLng(image.Height() / 2.0));
}

void PaintWindow::OnSwatchPress(int32_t Index, int32_t Button, int32_t, float, float) {
  if (!IsSwatch(Index)) return;
  if (Button == kLeftButton) {
    const Color colour = SwatchColor(Index);
    // The pending polygon or curve is taken off with the old pen and drawn again with the new.
    DrawPendingShape();
    SetForegroundColour(colour);
    canvas.Image.DrawMode = kXorPen;
    canvas.Image.ForeColor = canvas.BackColor ^ colour;
    DrawPendingShape();
    widthSample.BorderColor = colour;
    RecolourBrushAlbum(colour);  // with the brush tool in hand its stamp follows as well
  } else if (Button == kRightButton) {
    const Color colour = SwatchColor(Index);
    SetFillColour(colour);
    eraserSquare.BackColor = colour;  // the eraser paints the fill colour
    for (auto& sample : fillStyleCellSamples) sample->FillColor = colour;
    fillStyleSample.FillColor = colour;
    // Previews show outlines only, so nothing pending needs drawing again.
  }
}

void PaintWindow::OnSwatchHover(int32_t) { UpdateStatusBar(StatusHint::Swatch); }
void PaintWindow::OnForegroundBoxHover() { UpdateStatusBar(StatusHint::ForegroundBox); }
void PaintWindow::OnFillBoxHover() { UpdateStatusBar(StatusHint::FillBox); }

}  // namespace pimbly
