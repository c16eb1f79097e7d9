// The window's layout, computed once at start-up from the size the window was fitted to.
// Later size changes never move a panel.
#include <algorithm>
#include <cmath>

#include "app/frm_paint.h"
#include "surface/numbers.h"

namespace pimbly {

int32_t frmPaint::ScaleWidth() const { return Width - platform_.FrameExtraWidth(); }
int32_t frmPaint::ScaleHeight() const { return Height - platform_.FrameExtraHeight(); }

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

void frmPaint::ApplyLayout() {
  // The status bar is docked to the bottom edge.
  sta.Left = 0;
  sta.Width = ScaleWidth();
  sta.Top = ScaleHeight() - sta.Height;

  Move(Picture5, 0, 0, sta.Width, sta.Top);
  Move(fraStandardToolBar, 0, 0, Picture5.Width, fraStandardToolBar.Height);
  Move(fraTools, 0, fraStandardToolBar.Height, fraTools.Width, sta.Top - fraStandardToolBar.Height);
  // The album covers the width and style frames, never the palette: a child painting with
  // the brush still picks colours.
  Move(PicAlbum, 0, Frame1.Top, PicAlbum.Width, PicAlbum.Height);
  FitColorBox();
  Move(fraStyle, colorBox.Left - fraStyle.Width,
       fraStandardToolBar.Height + Frame5.Top + Frame5.Height - fraStyle.Height);
  const PictureBox& cell1 = *Picture4[1];
  Move(Shape4, cell1.Left - 20, cell1.Top - 20, cell1.Width + 40, cell1.Height + 40);
  for (auto& s : Shape2) Move(*s, 15, 15, optTools[0]->Width - 15, optTools[0]->Height - 15);
  for (int i = 0; i < 8; ++i)
    Move(*Shape1[i], -60, -60, Picture4[i]->Width + 120, Picture4[i]->Height + 120);
  // Halves stay exact in the rules; whole twips are what the controls can hold.
  Move(Picture9, CLng(Frame2.Width / 2.0 - Picture9.Width / 2.0),
       CLng(Frame2.Height / 2.0 - Picture9.Height / 2.0 + 80));
  Line2.X1 = 0;
  Line2.X2 = Picture9.Width;
  Line2.Y1 = Line2.Y2 = CLng(Picture9.Height / 2.0);
  Move(Picture3, colorBox.Left - Picture3.Width,
       fraStandardToolBar.Height + Frame2.Top + Frame2.Height - Picture3.Height);
  Move(Frame7, CLng(PicAlbum.Width / 2.0 - Frame7.Width / 2.0),
       CLng(PicAlbum.Height / 2.0 - Frame7.Height / 2.0));
  const int32_t cellW = Picture24[0]->Width;
  Move(*Picture24[0], CLng((Frame7.Width - (2 * cellW + 120)) / 2.0), 360);
  for (int i = 1; i <= 3; ++i)
    Move(*Picture24[i], Picture24[0]->Left, Picture24[i - 1]->Top + Picture24[i - 1]->Height + 120);
  Move(*Picture24[4], Picture24[0]->Left + cellW + 120, Picture24[0]->Top);
  for (int i = 5; i <= 7; ++i) Move(*Picture24[i], Picture24[4]->Left, Picture24[i - 4]->Top);
  for (auto& img : Image5)
    Move(*img, CLng(cellW / 2.0 - img->Width / 2.0),
         CLng(Picture24[0]->Height / 2.0 - img->Height / 2.0));
  Move(fraStamp, colorBox.Left, colorBox.Top, colorBox.Width, colorBox.Height);
  Move(Frame4, CLng(fraStamp.Width / 2.0 - Frame4.Width / 2.0), 120);
  Move(Frame6, CLng(fraStamp.Width / 2.0 - Frame6.Width / 2.0), Frame4.Top + Frame4.Height + 240);
  // On a short screen the strip ends above the panel's bottom, so its scroll arrows show.
  Frame6.Height = std::min(Frame6.Height, std::max(1500, fraStamp.Height - Frame6.Top - 120));
  Move(Picture14, 120, 240, Frame6.Width - VScroll1.Width - 360, Frame6.Height - 360);
  Move(Picture15, 0, 0, Picture14.Width, Picture15.Height);
  Move(*Picture11[0], 0, 100, Picture15.Width, CLng((Picture14.Height - 700) / 6.0));
  Move(VScroll1, Picture14.Left + Picture14.Width + 120, Picture14.Top, VScroll1.Width,
       Picture14.Height);
  for (size_t i = 1; i < Picture11.size(); ++i)
    Move(*Picture11[i], Picture11[0]->Left, Picture11[i - 1]->Top + Picture11[i - 1]->Height + 60);
  for (size_t i = 0; i < Image2.size() && i < Picture11.size(); ++i)
    Move(*Image2[i], 0, 0, Picture11[i]->Width, Picture11[i]->Height);
}

// The panel keeps its designed width where its contents fit the height the window leaves it;
// otherwise it grows by a scroll bar on its right edge, so nothing is cut off at the bottom
// and every panel to its left is laid out from its new edge.
void frmPaint::FitColorBox() {
  constexpr int32_t kMargin = 120;
  const int32_t height = fraTools.Height;
  const int32_t contents = std::max(Frame5.Top + Frame5.Height, PicAlbum.Top + PicAlbum.Height) +
                           lngColorBoxScroll + kMargin;
  const bool scrolls = contents > height;
  const int32_t width = Picture16.Width + (scrolls ? vscColorBox.Width : 0);
  Move(colorBox, sta.Width - width, fraTools.Top, width, height);
  vscColorBox.Visible = scrolls;
  Move(vscColorBox, width - vscColorBox.Width, 0, vscColorBox.Width, height);
  vscColorBox.Max = scrolls ? (contents - height + kTwipsPerPixel - 1) / kTwipsPerPixel : 0;
  vscColorBox.Value = std::min(vscColorBox.Value, vscColorBox.Max);
  vscColorBox_Change();
}

void frmPaint::vscColorBox_Change() {
  const int32_t want = vscColorBox.Value * kTwipsPerPixel;
  const int32_t delta = want - lngColorBoxScroll;
  if (delta == 0) return;
  for (Control* c : controls)
    if (c->Container == &colorBox && c != &vscColorBox) c->Top -= delta;
  // The style pop-ups open level with the frames they belong to.
  Picture3.Top -= delta;
  fraStyle.Top -= delta;
  lngColorBoxScroll = want;
}

void frmPaint::PlaceLineStyleSamples() {
  const PictureBox& row0 = *Picture6[0];
  Move(Shape5, row0.Left - 15, row0.Top - 15, row0.Width + 45, row0.Height + 45);
  const int32_t d = Line3[0]->X2 - Line3[0]->X1;
  for (int i = 0; i < 6; ++i) {
    LineControl& l = *Line3[i];
    l.X1 = CLng(Picture6[i]->Width / 2.0 - d / 2.0);
    l.X2 = l.X1 + d;
    l.Y1 = l.Y2 = CLng(Picture6[i]->Height / 2.0);
  }
}

void frmPaint::PlaceScrollBarsAndHelp() {
  Move(vscPaint, colorBox.Left - vscPaint.Width, colorBox.Top, vscPaint.Width,
       colorBox.Height - hscPaint.Height);
  Move(hscPaint, fraTools.Width, sta.Top - hscPaint.Height,
       colorBox.Left - fraTools.Width - vscPaint.Width, hscPaint.Height);
  Move(Picture18, CLng(picPaint.Left + picPaint.Width / 2.0 - Picture18.Width / 2.0),
       CLng(picPaint.Top + picPaint.Height / 2.0 - Picture18.Height / 2.0));
  Move(Picture20, 0, 0, Picture18.Width, 500);
  Move(Shape7, 15, 0, Picture18.Width - 15, Picture18.Height - 15);
  Move(Label1, 120, CLng(Picture20.Height / 2.0 - Label1.Height / 2.0));
  Move(Picture21, Picture20.Width - 120 - Picture21.Width,
       CLng(Picture20.Height / 2.0 - Picture21.Height / 2.0));
  Move(Label2, CLng(Picture21.Width / 2.0 - Label2.Width / 2.0),
       CLng(Picture21.Height / 2.0 - Label2.Height / 2.0));
}

// A fresh canvas fills the free work area, less room for the scroll bars and 50 twips to spare.
void frmPaint::ComputeDefaultPaintSize() {
  conDefaultPaintWidth = colorBox.Left - fraTools.Width - vscPaint.Width - 50;
  conDefaultPaintHeight = sta.Top - hscPaint.Height - fraStandardToolBar.Height - 50;
}

}  // namespace pimbly
