// Custom colours through the colour dialog, and the pending polygon or curve that has to follow
// every change of the canvas pen.
#include "app/paint_window.h"
#include "platform/translate.h"
#include "tools/tool.h"

namespace pimbly {

void PaintWindow::SetForegroundColour(Color colour) {
  style.foreground = colour;
  foregroundColourBox.BackColor = colour;
  foregroundColourBox.AccessibleName =
      Fill(Tr("Window", "Foreground colour: %1"), {ColourName(colour)});
}

void PaintWindow::SetFillColour(Color colour) {
  style.fill = colour;
  fillColourBox.BackColor = colour;
  fillColourBox.AccessibleName = Fill(Tr("Window", "Fill colour: %1"), {ColourName(colour)});
}

void PaintWindow::OnForegroundBoxDoubleClick() {
  Guarded([this] {
    // The dialog opens at the colour being changed, so a small change is a small step.
    colourDialog.ColorValue = style.foreground;
    if (!platform_.ShowColor(colourDialog)) return;
    DrawPendingShape();
    const Color colour = colourDialog.ColorValue & 0xFFFFFF;
    SetForegroundColour(colour);
    canvas.Image.DrawMode = kXorPen;
    canvas.Image.ForeColor = canvas.BackColor ^ colour;
    DrawPendingShape();
    // The width sample and the brush album keep their colour until a palette press: the
    // brush stamp picks the new colour up at the next brush choice.
  });
}

void PaintWindow::OnFillBoxDoubleClick() {
  Guarded([this] {
    colourDialog.ColorValue = style.fill;
    if (!platform_.ShowColor(colourDialog)) return;
    const Color colour = colourDialog.ColorValue & 0xFFFFFF;
    SetFillColour(colour);
    for (auto& sample : fillStyleCellSamples) sample->FillColor = colour;
    // fillStyleSample and the eraser keep the colour of the last palette press.
  });
}

void PaintWindow::OnForegroundColourEntry() { OnForegroundBoxDoubleClick(); }
void PaintWindow::OnFillColourEntry() { OnFillBoxDoubleClick(); }

// Drawing the pending outline once more with the exclusive-or pen removes it; callers do it
// before and after they change the pen.
void PaintWindow::DrawPendingShape() { pointerEngine.RedrawPending(CurrentToolRow()); }

}  // namespace pimbly
