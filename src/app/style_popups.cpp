// The two style buttons on the colour panel, their pop-ups and the hover pictures that make
// the buttons and rows light up under the pointer.
#include <algorithm>

#include "app/paint_window.h"
#include "app/window_routes.h"
#include "surface/numbers.h"

namespace pimbly {

namespace {

constexpr Color kPlainFace = kSystemFace;
constexpr Color kHighlightBlue = 0xFF9966;  // a soft blue, so the sample line stays readable

struct ButtonPictureKind {
  int32_t width = 0, height = 0;
  bool highlighted = false;
};

// styleButtonPictures: 0 and 1 fit the line style button and the pop-up rows, 4 and 5 the fill
// style button; odd indices are the highlighted ones. 2 and 3 are not used.
constexpr ButtonPictureKind kButtonPictures[6] = {{107, 22, false}, {107, 22, true}, {}, {},
                                                  {113, 57, false}, {113, 57, true}};

Surface MakeButtonPicture(const ButtonPictureKind& kind) {
  Surface pic(kind.width, kind.height, kPlainFace);
  if (!kind.highlighted) return pic;
  // White at the top fading to blue at the bottom.
  const int32_t span = std::max(kind.height - 1, 1);
  for (int32_t y = 0; y < kind.height; ++y) {
    const double t = static_cast<double>(y) / span;
    const Color c = RGBColor(CLng(255 + (Red(kHighlightBlue) - 255) * t),
                             CLng(255 + (Green(kHighlightBlue) - 255) * t),
                             CLng(255 + (Blue(kHighlightBlue) - 255) * t));
    for (int32_t x = 0; x < kind.width; ++x) pic.SetPixel(x, y, c);
  }
  return pic;
}

// styleButtonPictures(Index), drawn rather than read from a file the first time it is wanted;
// nullptr for an index that has no picture.
const Surface* ButtonPicture(PaintWindow& f, int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(f.styleButtonPictures.size())) return nullptr;
  PictureBox& source = *f.styleButtonPictures[Index];
  if (source.Image.IsEmpty()) {
    const ButtonPictureKind& kind = kButtonPictures[Index];
    if (kind.width == 0) return nullptr;
    source.Image.SetPicture(MakeButtonPicture(kind));
    source.Width = kind.width * kTwipsPerPixel;
    source.Height = kind.height * kTwipsPerPixel;
    source.HasPicture = true;
  }
  return &source.Image;
}

bool Shows(const PictureBox& target, const Surface& picture) {
  return target.HasPicture && target.PictureSource == &picture;
}

}  // namespace

// Assigning only on a change keeps pointer moves from repainting the buttons.
void PaintWindow::ShowButtonPicture(PictureBox& target, int32_t Index) {
  const Surface* picture = ButtonPicture(*this, Index);
  if (picture && !Shows(target, *picture)) target.AssignPicture(*picture);
}

void PaintWindow::LoadButtonPictures() {
  for (int32_t i : {0, 1, 4, 5}) ButtonPicture(*this, i);
  ShowButtonPicture(lineStyleButton, 0);
  ShowButtonPicture(fillStyleButton, 4);
  for (auto& row : lineStyleRows) ShowButtonPicture(*row, 0);
}

// ---- The line style pop-up ----

void PaintWindow::OnLineStyleButtonPress(int32_t Button, int32_t, float, float) {
  if (Button != kLeftButton) return;
  lineStylePopup.Visible = true;
  platform().SetFocus(lineStylePopup);
}

void PaintWindow::OnLineStyleRowPress(int32_t Index, int32_t Button, int32_t, float, float) {
  if (Button != kLeftButton) return;
  OnLineStyleChosen(Index);  // also moves the marker lineStyleMark onto the row
}

void PaintWindow::OnLineStyleRowClick(int32_t) { lineStylePopup.Visible = false; }

void PaintWindow::OnLineStylePopupLostFocus() {
  if (lineStylePopup.Visible) lineStylePopup.Visible = false;
}

void PaintWindow::OnLineStyleFrameClick() {
  if (lineStylePopup.Visible) lineStylePopup.Visible = false;
}

// ---- The fill style pop-up ----

void PaintWindow::OnFillStyleButtonPress(int32_t Button, int32_t, float, float) {
  if (Button != kLeftButton) return;
  fillStylePopup.Visible = true;
  platform().SetFocus(fillStylePopup);
}

void PaintWindow::OnFillStyleCellPress(int32_t Index, int32_t, int32_t, float, float) {
  OnFillStyleChosen(Index);  // also moves the marker fillStyleMark onto the cell
  fillStylePopup.Visible = false;
}

void PaintWindow::OnFillStylePopupLostFocus() { fillStylePopup.Visible = false; }

void PaintWindow::OnFillStylePopupClick() {
  if (lineStylePopup.Visible) lineStylePopup.Visible = false;
}

// ---- Hover pictures ----
// A button keeps its highlight while its pop-up is open, so the child sees what opened it.

void PaintWindow::OnLineStyleButtonHover() { ShowButtonPicture(lineStyleButton, 1); }

void PaintWindow::OnLineStyleFrameHover() {
  if (!lineStylePopup.Visible) ShowButtonPicture(lineStyleButton, 0);
}

void PaintWindow::OnFillStyleButtonHover() { ShowButtonPicture(fillStyleButton, 5); }

void PaintWindow::OnFillStyleFrameHover() {
  if (!fillStylePopup.Visible) ShowButtonPicture(fillStyleButton, 4);
}

void PaintWindow::OnFillStylePopupHover() {
  if (!lineStylePopup.Visible) ShowButtonPicture(lineStyleButton, 0);
  OnToolboxHover();  // leaving the canvas this way hides its tool shadows too
}

void PaintWindow::OnColourPanelHover() {
  if (!lineStylePopup.Visible) ShowButtonPicture(lineStyleButton, 0);
  if (!fillStylePopup.Visible) ShowButtonPicture(fillStyleButton, 4);
  OnToolboxHover();
}

// Tag "0": a row is lit; "1": every row is plain, so moves between rows cost nothing.
void PaintWindow::OnLineStyleRowHover(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(lineStyleRows.size())) return;
  if (Shows(*lineStyleRows[Index], *ButtonPicture(*this, 1))) return;
  for (auto& row : lineStyleRows) ShowButtonPicture(*row, 0);
  ShowButtonPicture(*lineStyleRows[Index], 1);
  lineStylePopup.Tag = "0";
}

void PaintWindow::OnLineStylePopupHover() {
  if (lineStylePopup.Tag == "1") return;
  for (auto& row : lineStyleRows) ShowButtonPicture(*row, 0);
  lineStylePopup.Tag = "1";
}

void RouteStylePopups(PaintWindow& f, EventRoutes& r) {
  using E = ControlEvent;
  r.On(f.lineStylePopup, E::MouseMove, Plain([&f] { f.OnLineStylePopupHover(); }));
  r.On(f.lineStylePopup, E::LostFocus, Plain([&f] { f.OnLineStylePopupLostFocus(); }));
  for (int i = 0; i < static_cast<int>(f.lineStyleRows.size()); ++i) {
    r.On(*f.lineStyleRows[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.OnLineStyleRowPress(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.lineStyleRows[i], E::Click, Plain([&f, i] { f.OnLineStyleRowClick(i); }));
    r.On(*f.lineStyleRows[i], E::MouseMove, Plain([&f, i] { f.OnLineStyleRowHover(i); }));
  }
  r.On(f.fillStylePopup, E::Click, Plain([&f] { f.OnFillStylePopupClick(); }));
  r.On(f.fillStylePopup, E::MouseMove, Plain([&f] { f.OnFillStylePopupHover(); }));
  r.On(f.fillStylePopup, E::LostFocus, Plain([&f] { f.OnFillStylePopupLostFocus(); }));
  for (int i = 0; i < static_cast<int>(f.fillStyleCells.size()); ++i)
    r.On(*f.fillStyleCells[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.OnFillStyleCellPress(i, a.button, a.shift, a.x, a.y); });
}

}  // namespace pimbly
