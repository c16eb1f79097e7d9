// The window's layout, computed once at start-up from the size the window was fitted to.
// Later size changes never move a panel.
#include <algorithm>
#include <cmath>

#include "app/paint_window.h"
#include "surface/numbers.h"

namespace pimbly {

int32_t PaintWindow::ScaleWidth() const { return Width - platform_.FrameExtraWidth(); }
int32_t PaintWindow::ScaleHeight() const { return Height - platform_.FrameExtraHeight(); }

namespace {
void Move(Control& c, int32_t l, int32_t t) {
  c.Left = l;
  c.Top = t;
}
void Move(Control& c, int32_t l, int32_t t, int32_t w, int32_t h) {
  c.Left = l;
  c.Top = t;
  c.Width = w;
  c.Height = h;
}
void Move(PictureBox& p, int32_t l, int32_t t, int32_t w, int32_t h) {
  p.Left = l;
  p.Top = t;
  p.SetSize(w, h);
}
}  // namespace

void PaintWindow::ApplyLayout() {
  // The status bar is docked to the bottom edge.
  statusBar.Left = 0;
  statusBar.Width = ScaleWidth();
  statusBar.Top = ScaleHeight() - statusBar.Height;
  // The hint is a sentence a child has to read whole; the position and the dragged size are a
  // few figures. So those two keep a fixed width and the hint takes what they leave (less the
  // two-pixel gaps around the panels).
  constexpr int32_t kFigurePanelTwips = 1440, kPanelGapsTwips = 4 * 2 * kTwipsPerPixel;
  statusBar.Panels[1].Width = statusBar.Panels[2].Width = kFigurePanelTwips;
  statusBar.Panels[0].Width = std::max<int32_t>(
      kFigurePanelTwips, statusBar.Width - 2 * kFigurePanelTwips - kPanelGapsTwips);

  Move(workArea, 0, 0, statusBar.Width, statusBar.Top);
  Move(toolbarStrip, 0, 0, workArea.Width, toolbarStrip.Height);
  Move(toolbox, 0, toolbarStrip.Height, toolbox.Width, statusBar.Top - toolbarStrip.Height);
  // The album covers the width and style frames, never the palette: a child painting with
  // the brush still picks colours.
  Move(brushAlbum, 0, widthFrame.Top, brushAlbum.Width, brushAlbum.Height);
  FitColorBox();
  Move(fillStylePopup, colourPanel.Left - fillStylePopup.Width,
       toolbarStrip.Height + fillStyleFrame.Top + fillStyleFrame.Height - fillStylePopup.Height);
  const PictureBox& cell1 = *fillStyleCells[1];
  Move(fillStyleMark, cell1.Left - 20, cell1.Top - 20, cell1.Width + 40, cell1.Height + 40);
  for (auto& s : toolFrames)
    Move(*s, 15, 15, toolButtons[0]->Width - 15, toolButtons[0]->Height - 15);
  for (int i = 0; i < 8; ++i)
    Move(*fillStyleCellSamples[i], -60, -60, fillStyleCells[i]->Width + 120,
         fillStyleCells[i]->Height + 120);
  // Halves stay exact in the rules; whole twips are what the controls can hold.
  Move(lineStyleButton, CLng(lineStyleFrame.Width / 2.0 - lineStyleButton.Width / 2.0),
       CLng(lineStyleFrame.Height / 2.0 - lineStyleButton.Height / 2.0 + 80));
  lineStyleSample.X1 = 0;
  lineStyleSample.X2 = lineStyleButton.Width;
  lineStyleSample.Y1 = lineStyleSample.Y2 = CLng(lineStyleButton.Height / 2.0);
  Move(lineStylePopup, colourPanel.Left - lineStylePopup.Width,
       toolbarStrip.Height + lineStyleFrame.Top + lineStyleFrame.Height - lineStylePopup.Height);
  Move(brushAlbumFrame, CLng(brushAlbum.Width / 2.0 - brushAlbumFrame.Width / 2.0),
       CLng(brushAlbum.Height / 2.0 - brushAlbumFrame.Height / 2.0));
  const int32_t cellW = brushCells[0]->Width;
  Move(*brushCells[0], CLng((brushAlbumFrame.Width - (2 * cellW + 120)) / 2.0), 360);
  for (int i = 1; i <= 3; ++i)
    Move(*brushCells[i], brushCells[0]->Left,
         brushCells[i - 1]->Top + brushCells[i - 1]->Height + 120);
  Move(*brushCells[4], brushCells[0]->Left + cellW + 120, brushCells[0]->Top);
  for (int i = 5; i <= 7; ++i) Move(*brushCells[i], brushCells[4]->Left, brushCells[i - 4]->Top);
  for (auto& img : brushImages)
    Move(*img, CLng(cellW / 2.0 - img->Width / 2.0),
         CLng(brushCells[0]->Height / 2.0 - img->Height / 2.0));
  Move(stickerStrip, colourPanel.Left, colourPanel.Top, colourPanel.Width, colourPanel.Height);
  Move(stickerCategoryFrame, CLng(stickerStrip.Width / 2.0 - stickerCategoryFrame.Width / 2.0),
       120);
  Move(stickerListFrame, CLng(stickerStrip.Width / 2.0 - stickerListFrame.Width / 2.0),
       stickerCategoryFrame.Top + stickerCategoryFrame.Height + 240);
  // On a short screen the strip ends above the panel's bottom, so its scroll arrows show.
  stickerListFrame.Height = std::min(
      stickerListFrame.Height, std::max(1500, stickerStrip.Height - stickerListFrame.Top - 120));
  Move(stickerWindow, 120, 240, stickerListFrame.Width - stickerScroll.Width - 360,
       stickerListFrame.Height - 360);
  Move(stickerContents, 0, 0, stickerWindow.Width, stickerContents.Height);
  Move(*stickerCells[0], 0, 100, stickerContents.Width, CLng((stickerWindow.Height - 700) / 6.0));
  Move(stickerScroll, stickerWindow.Left + stickerWindow.Width + 120, stickerWindow.Top,
       stickerScroll.Width, stickerWindow.Height);
  for (size_t i = 1; i < stickerCells.size(); ++i)
    Move(*stickerCells[i], stickerCells[0]->Left, stickerCells[i]->Top, stickerCells[0]->Width,
         stickerCells[0]->Height);
  for (size_t i = 0; i < stickerImages.size() && i < stickerCells.size(); ++i)
    Move(*stickerImages[i], 0, 0, stickerCells[i]->Width, stickerCells[i]->Height);
  // The cells' height sets the strip's length and how many cells fill its window.
  RecomputeStripLength();
}

// The panel keeps its designed width where its contents fit the height the window leaves it;
// otherwise it grows by a scroll bar on its right edge, so nothing is cut off at the bottom
// and every panel to its left is laid out from its new edge.
void PaintWindow::FitColorBox() {
  constexpr int32_t kMargin = 120;
  const int32_t height = toolbox.Height;
  const int32_t contents =
      std::max(fillStyleFrame.Top + fillStyleFrame.Height, brushAlbum.Top + brushAlbum.Height) +
      colourPanelOffset + kMargin;
  const bool scrolls = contents > height;
  const int32_t width = palettePanel.Width + (scrolls ? colourPanelScroll.Width : 0);
  Move(colourPanel, statusBar.Width - width, toolbox.Top, width, height);
  colourPanelScroll.Visible = scrolls;
  Move(colourPanelScroll, width - colourPanelScroll.Width, 0, colourPanelScroll.Width, height);
  colourPanelScroll.Max = scrolls ? (contents - height + kTwipsPerPixel - 1) / kTwipsPerPixel : 0;
  colourPanelScroll.Value = std::min(colourPanelScroll.Value, colourPanelScroll.Max);
  OnColourPanelScroll();
}

void PaintWindow::OnColourPanelScroll() {
  const int32_t want = colourPanelScroll.Value * kTwipsPerPixel;
  const int32_t delta = want - colourPanelOffset;
  if (delta == 0) return;
  for (Control* c : controls)
    if (c->Container == &colourPanel && c != &colourPanelScroll) c->Top -= delta;
  // The style pop-ups open level with the frames they belong to.
  lineStylePopup.Top -= delta;
  fillStylePopup.Top -= delta;
  colourPanelOffset = want;
}

void PaintWindow::PlaceLineStyleSamples() {
  const PictureBox& row0 = *lineStyleRows[0];
  Move(lineStyleMark, row0.Left - 15, row0.Top - 15, row0.Width + 45, row0.Height + 45);
  const int32_t d = lineStyleRowSamples[0]->X2 - lineStyleRowSamples[0]->X1;
  for (int i = 0; i < 6; ++i) {
    LineControl& l = *lineStyleRowSamples[i];
    l.X1 = CLng(lineStyleRows[i]->Width / 2.0 - d / 2.0);
    l.X2 = l.X1 + d;
    l.Y1 = l.Y2 = CLng(lineStyleRows[i]->Height / 2.0);
  }
}

void PaintWindow::PlaceScrollBarsAndHelp() {
  Move(canvasVScroll, colourPanel.Left - canvasVScroll.Width, colourPanel.Top, canvasVScroll.Width,
       colourPanel.Height - canvasHScroll.Height);
  Move(canvasHScroll, toolbox.Width, statusBar.Top - canvasHScroll.Height,
       colourPanel.Left - toolbox.Width - canvasVScroll.Width, canvasHScroll.Height);
  Move(helpPanel, CLng(canvas.Left + canvas.Width / 2.0 - helpPanel.Width / 2.0),
       CLng(canvas.Top + canvas.Height / 2.0 - helpPanel.Height / 2.0));
  Move(helpTitleBar, 0, 0, helpPanel.Width, 500);
  Move(helpFrame, 15, 0, helpPanel.Width - 15, helpPanel.Height - 15);
  Move(helpTitle, 120, CLng(helpTitleBar.Height / 2.0 - helpTitle.Height / 2.0));
  Move(helpCloseBox, helpTitleBar.Width - 120 - helpCloseBox.Width,
       CLng(helpTitleBar.Height / 2.0 - helpCloseBox.Height / 2.0));
  Move(helpCloseMark, CLng(helpCloseBox.Width / 2.0 - helpCloseMark.Width / 2.0),
       CLng(helpCloseBox.Height / 2.0 - helpCloseMark.Height / 2.0));
}

// A fresh canvas fills the free work area, less room for the scroll bars and 50 twips to spare.
void PaintWindow::ComputeDefaultPaintSize() {
  defaultCanvasWidth = colourPanel.Left - toolbox.Width - canvasVScroll.Width - 50;
  defaultCanvasHeight = statusBar.Top - canvasHScroll.Height - toolbarStrip.Height - 50;
}

}  // namespace pimbly
