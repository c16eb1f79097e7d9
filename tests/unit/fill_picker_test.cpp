// The fill tool and the colour picker, pressed on small pictures drawn as text:
// '.' white, '#' black, 'r' red, 'b' blue (the surface tests' art).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/paint_window.h"
#include "support/fake_platform.h"
#include "support/pixels.h"
#include "support/started_form.h"

namespace pimbly {
namespace {

using testing::FakePlatform;
using Art = std::vector<std::string>;

// These are the art helper's own colours, so a pixel painted with them reads back as 'r' or 'b' in
// the expected pictures.
constexpr Color kRed = art::kRed, kBlue = art::kBlue;

// A started window whose canvas shows `picture`, red foreground and blue fill colour.
struct Started : testing::StartedForm {
  // The colours go straight into style, with no colour handler called, and a test may overwrite
  // them before its press.
  explicit Started(const Art& picture) {
    form->canvas.AssignPicture(art::FromArt(picture));
    form->style.foreground = kRed;
    form->style.fill = kBlue;
  }
  Surface& canvas() { return form->canvas.Image; }
  // Reading back the whole canvas lets one comparison also catch pixels that should have stayed as
  // they were.
  std::string art() const { return art::ToArt(form->canvas.Image); }
};

// A click with no move in between: press and release get the same button and point, and the tool
// is selected anew on each call.
void Press(PaintWindow& f, ToolId tool, int32_t button, float x, float y) {
  f.SelectTool(ToolIndex(tool));
  f.OnCanvasPress(button, 0, x, y);
  f.OnCanvasRelease(button, 0, x, y);
}

// The outline spans columns 1 to 6 and rows 1 to 5, around a separate two-pixel island at (3, 3)
// and (4, 3). The island has the outline's colour but does not touch it, so filling the outline
// from (1, 1) must leave it black.
const Art kRing = {
    "..........", ".######...", ".#....#...", ".#.##.#...",
    ".#....#...", ".######...", "..........",
};

TEST(Fill, PaintsTheConnectedAreaOfThePressedColour) {
  struct Case {
    const char* what;
    Art picture;
    // x is the column and y the row, both from 0: (2, 2) in kRing is the first white pixel inside
    // the outline.
    int32_t x, y, button, fillStyle;
    Art expected;
  } cases[] = {
      {"inside an outline, left button: the foreground colour",
       kRing,
       2,
       2,
       kLeftButton,
       kFillSolid,
       {"..........", ".######...", ".#rrrr#...", ".#r##r#...", ".#rrrr#...", ".######...",
        ".........."}},
      {"right button: the fill colour",
       kRing,
       2,
       2,
       kRightButton,
       kFillSolid,
       {"..........", ".######...", ".#bbbb#...", ".#b##b#...", ".#bbbb#...", ".######...",
        ".........."}},
      {"from the outermost pixel",
       kRing,
       0,
       0,
       kLeftButton,
       kFillSolid,
       {"rrrrrrrrrr", "r######rrr", "r#....#rrr", "r#.##.#rrr", "r#....#rrr", "r######rrr",
        "rrrrrrrrrr"}},
      {"a one-pixel area",
       {"#####", "#.#.#", "#####"},
       1,
       1,
       kLeftButton,
       kFillSolid,
       {"#####", "#r#.#", "#####"}},
      {"pixels touching only at a corner are apart",
       {"#.#", ".#.", "#.#"},
       1,
       0,
       kLeftButton,
       kFillSolid,
       {"#r#", ".#.", "#.#"}},
      {"the transparent style paints nothing", kRing, 2, 2, kLeftButton, kFillTransparent, kRing},
      {"an area already of that colour",
       {"rr.", "rr.", "..."},
       0,
       0,
       kLeftButton,
       kFillSolid,
       {"rr.", "rr.", "..."}},
      {"the outline itself",
       kRing,
       1,
       1,
       kLeftButton,
       kFillSolid,
       {"..........", ".rrrrrr...", ".r....r...", ".r.##.r...", ".r....r...", ".rrrrrr...",
        ".........."}},
  };
  for (const Case& c : cases) {
    // Each case gets a new window, so no picture or fill style carries over from the one before.
    Started s(c.picture);
    s.f().OnFillStyleChosen(c.fillStyle);
    Press(s.f(), ToolId::Fill, c.button, static_cast<float>(c.x), static_cast<float>(c.y));
    EXPECT_EQ(s.art(), art::Art(c.expected)) << c.what;
  }
}

TEST(Fill, AHatchPaintsOnlyItsLinesAndASecondFillChangesNothing) {
  // 16 by 10 with a one-pixel outline, which leaves 14 by 8 = 112 pixels to fill.
  const Art big = {
      "################", "#..............#", "#..............#", "#..............#",
      "#..............#", "#..............#", "#..............#", "#..............#",
      "#..............#", "################",
  };
  Started s(big);
  s.f().OnFillStyleChosen(kFillCross);
  Press(s.f(), ToolId::Fill, kLeftButton, 3, 3);
  const std::string once = s.art();
  // Inside the outline every pixel is either a hatch line or left white, and there are both.
  const auto red = testing::PixelsOf(s.canvas(), kRed);
  const auto white = testing::PixelsOf(s.canvas(), kWhite);
  EXPECT_FALSE(red.empty());
  EXPECT_FALSE(white.empty());
  // Red and white together make up all 112 inner pixels, so the hatch brought in no third colour.
  EXPECT_EQ(red.size() + white.size(), 14u * 8u);
  // The outline is not part of the area.
  EXPECT_EQ(testing::PixelsOf(s.canvas(), kBlack), testing::PixelsOf(art::FromArt(big), kBlack));
  // The pressed pixel may now be a line or a gap; either way the second fill has to land on the
  // same pattern.
  Press(s.f(), ToolId::Fill, kLeftButton, 3, 3);
  EXPECT_EQ(s.art(), once);
}

TEST(Fill, IgnoresTheLineStyleAndWidth) {
  // Two separate windows: thin keeps the width and line style it started with and serves as the
  // reference for wide.
  Started wide(kRing), thin(kRing);
  wide.f().widthSlider.Value = 10;
  wide.f().OnWidthChanged();
  wide.f().OnLineStyleChosen(kDot);
  Press(wide.f(), ToolId::Fill, kLeftButton, 2, 2);
  Press(thin.f(), ToolId::Fill, kLeftButton, 2, 2);
  EXPECT_EQ(wide.art(), thin.art());
}

TEST(Picker, TakesThePixelsColourIntoOneLabelOnly) {
  struct Case {
    int32_t button;
    // The colours expected after the press. Both start as black and white, so blue shows which one
    // took the pixel, and the middle button changes neither.
    Color fore, fill;
  } cases[] = {
      {kLeftButton, kBlue, kWhite},
      {kRightButton, kBlack, kBlue},
      {kMiddleButton, kBlack, kWhite},
  };
  for (const Case& c : cases) {
    Started s({"...", ".b.", "..."});
    PaintWindow& f = s.f();
    // Started leaves the fill colour blue, the same as the picked pixel, which would hide whether
    // the right button did anything.
    f.style.foreground = kBlack;
    f.style.fill = kWhite;
    // A copy rather than a reference, or the checks below would compare the canvas with itself.
    const Surface pen = f.canvas.Image;  // the pen state before the press
    // Recorded after the style is overwritten and just before the press, so only a change made by
    // the click can fail the checks.
    const Color eraser = f.eraserSquare.BackColor, sample = f.fillStyleCellSamples[0]->FillColor;
    Press(f, ToolId::ColorPicker, c.button, 1, 1);
    EXPECT_EQ(f.style.foreground, c.fore) << c.button;
    EXPECT_EQ(f.style.fill, c.fill) << c.button;
    EXPECT_EQ(s.art(), art::Art({"...", ".b.", "..."})) << c.button;
    // Nothing derived from the colours follows the picker.
    EXPECT_EQ(f.canvas.Image.ForeColor, pen.ForeColor) << c.button;
    EXPECT_EQ(f.canvas.Image.FillColor, pen.FillColor) << c.button;
    EXPECT_EQ(f.canvas.Image.DrawMode, pen.DrawMode) << c.button;
    EXPECT_EQ(f.eraserSquare.BackColor, eraser) << c.button;
    EXPECT_EQ(f.fillStyleCellSamples[0]->FillColor, sample) << c.button;
  }
}

}  // namespace
}  // namespace pimbly
