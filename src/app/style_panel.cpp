// The line style, fill style and width controls: each choice goes into the drawing style.
#include <stdexcept>
#include <string>

#include "app/paint_window.h"
#include "app/window_routes.h"
#include "platform/translate.h"

namespace pimbly {

namespace {

// A style index arrives from menus, pop-ups and start-up; anything else is a caller's mistake,
// refused before any setting changes so the styles never hold a code the canvas cannot draw.
void CheckIndex(int32_t Index, size_t count) {
  if (Index < 0 || static_cast<size_t>(Index) >= count)
    throw std::out_of_range(TR_NOOP("Messages", "Subscript out of range"));
}

}  // namespace

void PaintWindow::OnLineStyleChosen(int32_t Index) {
  Guarded([&] {
    CheckIndex(Index, lineStyleEntries.size());
    for (auto& m : lineStyleEntries) m->Checked = false;
    style.SetLineStyle(static_cast<int16_t>(Index));
    lineStyleFrame.AccessibleName = lineStyleButton.AccessibleName =
        Fill(Tr("Window", "Line style: %1"), {Tr("Line styles", kLineStyleNames[Index].tooltip)});
    lineStyleEntries[Index]->Checked = true;

    const PictureBox& row = *lineStyleRows[Index];
    lineStyleMark.Left = row.Left - 15;
    lineStyleMark.Top = row.Top - 15;
    lineStyleMark.Width = row.Width + 45;
    lineStyleMark.Height = row.Height + 45;

    lineStyleSample.LineStyle = lineStyleRowSamples[Index]->LineStyle;
  });
}

void PaintWindow::OnFillStyleChosen(int32_t Index) {
  Guarded([&] {
    CheckIndex(Index, fillStyleEntries.size());
    for (auto& m : fillStyleEntries) m->Checked = false;
    style.SetFillStyle(static_cast<int16_t>(Index));
    fillStyleFrame.AccessibleName = fillStyleButton.AccessibleName =
        Fill(Tr("Window", "Fill style: %1"),
             {PlainCaption(Tr("Fill styles", kFillStyleCaptions[Index]))});
    fillStyleEntries[Index]->Checked = true;

    fillStyleSample.FillStyle = fillStyleCellSamples[Index]->FillStyle;
    fillStyleSample.FillColor = style.fill;

    const PictureBox& cell = *fillStyleCells[Index];
    fillStyleMark.Left = cell.Left - 20;
    fillStyleMark.Top = cell.Top - 20;
  });
}

void PaintWindow::OnWidthChanged() {
  const int32_t v = widthSlider.Value;
  // A polygon or curve in progress is taken off with the old pen and put back with the new.
  DrawPendingShape();
  style.width = v;
  canvas.Image.DrawWidth = v;
  ShowDrawWidth();
  widthSample.BorderWidth = v;
  // The eraser's square grows with the width; it lives on the canvas, so in canvas pixels.
  eraserSquare.Width = eraserSquare.Height = 3 * v + 10;
  DrawPendingShape();
}

// The caption names the width the tools draw with, from the first paint on.
void PaintWindow::ShowDrawWidth() {
  widthFrame.Caption = Fill(Tr("Window", "Draw Width (%1)"), {std::to_string(style.width)});
  widthFrame.AccessibleName = widthSlider.AccessibleName = widthFrame.Caption;
}

void RouteWidthSlider(PaintWindow& f, EventRoutes& r) {
  using E = ControlEvent;
  r.On(f.widthSlider, E::Change, Plain([&f] { f.OnWidthChanged(); }));
}

}  // namespace pimbly
