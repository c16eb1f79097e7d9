// The two style buttons on the colour panel, their pop-ups and the hover pictures that make
// the buttons and rows light up under the pointer.
#include <algorithm>

#include "app/frm_paint.h"
#include "surface/numbers.h"

namespace pimbly {

namespace {

constexpr Color kPlainFace = kSystemFace;
constexpr Color kHighlightBlue = 0xFF9966;  // a soft blue, so the sample line stays readable

struct ButtonPictureKind {
  int32_t width = 0, height = 0;
  bool highlighted = false;
};

// Image1: 0 and 1 fit the line style button and the pop-up rows, 4 and 5 the fill style
// button; odd indices are the highlighted ones. 2 and 3 are not used.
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

// Image1(Index), drawn rather than read from a file the first time it is wanted; nullptr for
// an index that has no picture.
const Surface* ButtonPicture(frmPaint& f, int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(f.Image1.size())) return nullptr;
  PictureBox& source = *f.Image1[Index];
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
void frmPaint::ShowButtonPicture(PictureBox& target, int32_t Index) {
  const Surface* picture = ButtonPicture(*this, Index);
  if (picture && !Shows(target, *picture)) target.AssignPicture(*picture);
}

void frmPaint::LoadButtonPictures() {
  for (int32_t i : {0, 1, 4, 5}) ButtonPicture(*this, i);
  ShowButtonPicture(Picture9, 0);
  ShowButtonPicture(Picture12, 4);
  for (auto& row : Picture6) ShowButtonPicture(*row, 0);
}

// ---- The line style pop-up ----

void frmPaint::Picture9_MouseDown(int32_t Button, int32_t, float, float) {
  if (Button != kLeftButton) return;
  Picture3.Visible = true;
  platform().SetFocus(Picture3);
}

void frmPaint::Picture6_MouseDown(int32_t Index, int32_t Button, int32_t, float, float) {
  if (Button != kLeftButton) return;
  mnuBS_Click(Index);  // also moves the marker Shape5 onto the row
}

void frmPaint::Picture6_Click(int32_t) { Picture3.Visible = false; }

void frmPaint::Picture3_LostFocus() {
  if (Picture3.Visible) Picture3.Visible = false;
}

void frmPaint::Frame2_Click() {
  if (Picture3.Visible) Picture3.Visible = false;
}

// ---- The fill style pop-up ----

void frmPaint::Picture12_MouseDown(int32_t Button, int32_t, float, float) {
  if (Button != kLeftButton) return;
  fraStyle.Visible = true;
  platform().SetFocus(fraStyle);
}

void frmPaint::Picture4_MouseDown(int32_t Index, int32_t, int32_t, float, float) {
  mnuFS_Click(Index);  // also moves the marker Shape4 onto the cell
  fraStyle.Visible = false;
}

void frmPaint::fraStyle_LostFocus() { fraStyle.Visible = false; }

void frmPaint::fraStyle_Click() {
  if (Picture3.Visible) Picture3.Visible = false;
}

// ---- Hover pictures ----
// A button keeps its highlight while its pop-up is open, so the child sees what opened it.

void frmPaint::Picture9_MouseMove() { ShowButtonPicture(Picture9, 1); }

void frmPaint::Frame2_MouseMove() {
  if (!Picture3.Visible) ShowButtonPicture(Picture9, 0);
}

void frmPaint::Picture12_MouseMove() { ShowButtonPicture(Picture12, 5); }

void frmPaint::Frame5_MouseMove() {
  if (!fraStyle.Visible) ShowButtonPicture(Picture12, 4);
}

void frmPaint::fraStyle_MouseMove() {
  if (!Picture3.Visible) ShowButtonPicture(Picture9, 0);
  fraTools_MouseMove();  // leaving the canvas this way hides its tool shadows too
}

void frmPaint::colorBox_MouseMove() {
  if (!Picture3.Visible) ShowButtonPicture(Picture9, 0);
  if (!fraStyle.Visible) ShowButtonPicture(Picture12, 4);
  fraTools_MouseMove();
}

// Tag "0": a row is lit; "1": every row is plain, so moves between rows cost nothing.
void frmPaint::Picture6_MouseMove(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(Picture6.size())) return;
  if (Shows(*Picture6[Index], *ButtonPicture(*this, 1))) return;
  for (auto& row : Picture6) ShowButtonPicture(*row, 0);
  ShowButtonPicture(*Picture6[Index], 1);
  Picture3.Tag = "0";
}

void frmPaint::Picture3_MouseMove() {
  if (Picture3.Tag == "1") return;
  for (auto& row : Picture6) ShowButtonPicture(*row, 0);
  Picture3.Tag = "1";
}

}  // namespace pimbly
