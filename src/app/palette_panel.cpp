// The sixteen-colour palette. Each swatch gives its colour from the palette table, and a press
// makes it the foreground (left) or the fill colour (right) with everything that shows that
// colour.
#include "app/paint_window.h"
#include "app/window_routes.h"
#include "styles/drawing_style.h"

namespace pimbly {

namespace {

bool IsSwatch(int32_t Index) { return Index >= 0 && Index < kPaletteSize; }

}  // namespace

Color PaintWindow::SwatchColor(int32_t Index) {
  return IsSwatch(Index) ? kPaletteColours[Index] : kInvalidColor;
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

void RouteColourPanel(PaintWindow& f, EventRoutes& r) {
  using E = ControlEvent;
  r.On(f.colourPanel, E::MouseMove, Plain([&f] { f.OnColourPanelHover(); }));
  r.On(f.colourPanelScroll, E::Change, Plain([&f] { f.OnColourPanelScroll(); }));
  r.On(f.colourPanelScroll, E::Scroll, Plain([&f] { f.OnColourPanelScroll(); }));
  for (int i = 0; i < static_cast<int>(f.swatches.size()); ++i) {
    r.On(*f.swatches[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.OnSwatchPress(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.swatches[i], E::MouseMove, Plain([&f, i] { f.OnSwatchHover(i); }));
  }
  r.On(f.foregroundColourBox, E::MouseMove, Plain([&f] { f.OnForegroundBoxHover(); }));
  r.On(f.fillColourBox, E::MouseMove, Plain([&f] { f.OnFillBoxHover(); }));
  r.On(f.foregroundColourBox, E::DblClick, Plain([&f] { f.OnForegroundBoxDoubleClick(); }));
  r.On(f.fillColourBox, E::DblClick, Plain([&f] { f.OnFillBoxDoubleClick(); }));

  r.On(f.lineStyleFrame, E::Click, Plain([&f] { f.OnLineStyleFrameClick(); }));
  r.On(f.lineStyleFrame, E::MouseMove, Plain([&f] { f.OnLineStyleFrameHover(); }));
  r.On(f.fillStyleFrame, E::MouseMove, Plain([&f] { f.OnFillStyleFrameHover(); }));
  r.On(f.lineStyleButton, E::MouseDown,
       [&f](const EventArgs& a) { f.OnLineStyleButtonPress(a.button, a.shift, a.x, a.y); });
  r.On(f.lineStyleButton, E::MouseMove, Plain([&f] { f.OnLineStyleButtonHover(); }));
  r.On(f.fillStyleButton, E::MouseDown,
       [&f](const EventArgs& a) { f.OnFillStyleButtonPress(a.button, a.shift, a.x, a.y); });
  r.On(f.fillStyleButton, E::MouseMove, Plain([&f] { f.OnFillStyleButtonHover(); }));
}

}  // namespace pimbly
