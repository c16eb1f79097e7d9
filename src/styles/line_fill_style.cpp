// Line style, fill style and draw width: the three settings every line and shape tool reads.
#include <stdexcept>
#include <string>

#include "app/frm_paint.h"
#include "styles/shape_fill.h"

namespace pimbly {

namespace {

// A style index arrives from menus, pop-ups and start-up; anything else is a caller's mistake,
// refused before any setting changes so the styles never hold a code the canvas cannot draw.
void CheckIndex(int32_t Index, size_t count) {
  if (Index < 0 || static_cast<size_t>(Index) >= count)
    throw std::out_of_range("Subscript out of range");
}

}  // namespace

// Without a fill there is only an outline, and without an outline the whole shape takes the
// fill colour so that it still shows.
int32_t ShapeFillFor(int32_t borderStyle, int32_t fillStyle) {
  if (fillStyle == kFillTransparent) return 0;
  if (borderStyle == kInvisible) return 2;
  return 1;
}

void ApplyShapeFill(Surface& pen, int32_t shapeFill, int32_t fillStyle, Color fore, Color fill) {
  switch (shapeFill) {
    case 0:
      pen.FillStyle = kFillTransparent;
      pen.ForeColor = fore;
      break;
    case 1:
      pen.FillStyle = fillStyle;
      pen.ForeColor = fore;
      pen.FillColor = fill;
      break;
    case 2:
      pen.FillStyle = fillStyle;
      pen.ForeColor = pen.FillColor = fill;
      break;
    default: break;
  }
}

void frmPaint::mnuBS_Click(int32_t Index) {
  Guarded([&] {
    CheckIndex(Index, mnuBS.size());
    for (auto& m : mnuBS) m->Checked = false;
    intBorderStyle = static_cast<int16_t>(Index);
    mnuBS[Index]->Checked = true;

    const PictureBox& row = *Picture6[Index];
    Shape5.Left = row.Left - 15;
    Shape5.Top = row.Top - 15;
    Shape5.Width = row.Width + 45;
    Shape5.Height = row.Height + 45;

    Line2.LineStyle = Line3[Index]->LineStyle;
    lngShapeFill = ShapeFillFor(intBorderStyle, intFillStyle);
  });
}

void frmPaint::mnuFS_Click(int32_t Index) {
  Guarded([&] {
    CheckIndex(Index, mnuFS.size());
    for (auto& m : mnuFS) m->Checked = false;
    intFillStyle = static_cast<int16_t>(Index);
    mnuFS[Index]->Checked = true;

    Shape6.FillStyle = Shape1[Index]->FillStyle;
    Shape6.FillColor = lblFillColor.BackColor;

    const PictureBox& cell = *Picture4[Index];
    Shape4.Left = cell.Left - 20;
    Shape4.Top = cell.Top - 20;

    lngShapeFill = ShapeFillFor(intBorderStyle, intFillStyle);
  });
}

void frmPaint::Slider1_Change() {
  const int32_t v = Slider1.Value;
  // A polygon or curve in progress is taken off with the old pen and put back with the new.
  DrawPendingShape();
  picPaint.Image.DrawWidth = v;
  Frame1.Caption = "Draw Width (" + std::to_string(v) + ")";
  Line1.BorderWidth = v;
  // The eraser's square grows with the width; it lives on the canvas, so in canvas pixels.
  Picture8.Width = Picture8.Height = 3 * v + 10;
  DrawPendingShape();
}

}  // namespace pimbly
