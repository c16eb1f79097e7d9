// The fill tool and the colour picker, pressed on small pictures drawn as text:
// '.' white, '#' black, 'r' red, 'b' blue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/frm_paint.h"
#include "support/fake_platform.h"
#include "support/started_form.h"

namespace pimbly {
namespace {

using testing::FakePlatform;
using Art = std::vector<std::string>;

constexpr int32_t kPickerTool = 1, kFillTool = 10;
constexpr Color kRed = 0x0000FF, kBlue = 0xFF0000;

Color ColourOf(char c) {
  switch (c) {
    case '#': return kBlack;
    case 'r': return kRed;
    case 'b': return kBlue;
    default: return kWhite;
  }
}

char CharOf(Color c) {
  switch (c) {
    case kBlack: return '#';
    case kRed: return 'r';
    case kBlue: return 'b';
    case kWhite: return '.';
    default: return '?';
  }
}

Surface FromArt(const Art& art) {
  Surface s(static_cast<int32_t>(art[0].size()), static_cast<int32_t>(art.size()));
  for (size_t y = 0; y < art.size(); ++y)
    for (size_t x = 0; x < art[y].size(); ++x)
      s.SetPixel(static_cast<int32_t>(x), static_cast<int32_t>(y), ColourOf(art[y][x]));
  return s;
}

Art ToArt(const Surface& s) {
  Art art(s.Height(), std::string(s.Width(), '.'));
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x) art[y][x] = CharOf(s.Point(x, y));
  return art;
}

// A started window whose canvas shows `art`, red foreground and blue fill colour.
struct Started : testing::StartedForm {
  explicit Started(const Art& art) {
    form->picPaint.AssignPicture(FromArt(art));
    form->lblForeColor.BackColor = kRed;
    form->lblFillColor.BackColor = kBlue;
  }
  Art art() const { return ToArt(form->picPaint.Image); }
};

void Press(frmPaint& f, int32_t tool, int32_t button, float x, float y) {
  f.SelectTool(tool);
  f.picPaint_MouseDown(button, 0, x, y);
  f.picPaint_MouseUp(button, 0, x, y);
}

const Art kRing = {
    "..........",
    ".######...",
    ".#....#...",
    ".#.##.#...",
    ".#....#...",
    ".######...",
    "..........",
};

TEST(Fill, PaintsTheConnectedAreaOfThePressedColour) {
  struct Case {
    const char* what;
    Art picture;
    int32_t x, y, button, fillStyle;
    Art expected;
  } cases[] = {
      {"inside an outline, left button: the foreground colour", kRing, 2, 2, kLeftButton,
       kFillSolid,
       {"..........",
        ".######...",
        ".#rrrr#...",
        ".#r##r#...",
        ".#rrrr#...",
        ".######...",
        ".........."}},
      {"right button: the fill colour", kRing, 2, 2, kRightButton, kFillSolid,
       {"..........",
        ".######...",
        ".#bbbb#...",
        ".#b##b#...",
        ".#bbbb#...",
        ".######...",
        ".........."}},
      {"from the outermost pixel", kRing, 0, 0, kLeftButton, kFillSolid,
       {"rrrrrrrrrr",
        "r######rrr",
        "r#....#rrr",
        "r#.##.#rrr",
        "r#....#rrr",
        "r######rrr",
        "rrrrrrrrrr"}},
      {"a one-pixel area", {"#####", "#.#.#", "#####"}, 1, 1, kLeftButton, kFillSolid,
       {"#####", "#r#.#", "#####"}},
      {"pixels touching only at a corner are apart", {"#.#", ".#.", "#.#"}, 1, 0, kLeftButton,
       kFillSolid, {"#r#", ".#.", "#.#"}},
      {"the transparent style paints nothing", kRing, 2, 2, kLeftButton, kFillTransparent, kRing},
      {"an area already of that colour", {"rr.", "rr.", "..."}, 0, 0, kLeftButton, kFillSolid,
       {"rr.", "rr.", "..."}},
      {"the outline itself", kRing, 1, 1, kLeftButton, kFillSolid,
       {"..........",
        ".rrrrrr...",
        ".r....r...",
        ".r.##.r...",
        ".r....r...",
        ".rrrrrr...",
        ".........."}},
  };
  for (const Case& c : cases) {
    Started s(c.picture);
    s.f().mnuFS_Click(c.fillStyle);
    Press(s.f(), kFillTool, c.button, static_cast<float>(c.x), static_cast<float>(c.y));
    EXPECT_EQ(s.art(), c.expected) << c.what;
  }
}

TEST(Fill, AHatchPaintsOnlyItsLinesAndASecondFillChangesNothing) {
  const Art big = {
      "################",
      "#..............#",
      "#..............#",
      "#..............#",
      "#..............#",
      "#..............#",
      "#..............#",
      "#..............#",
      "#..............#",
      "################",
  };
  Started s(big);
  s.f().mnuFS_Click(kFillCross);
  Press(s.f(), kFillTool, kLeftButton, 3, 3);
  const Art once = s.art();
  int red = 0, white = 0;
  for (size_t y = 1; y + 1 < once.size(); ++y) {
    for (size_t x = 1; x + 1 < once[y].size(); ++x) {
      const char c = once[y][x];
      EXPECT_TRUE(c == 'r' || c == '.') << x << "," << y;
      red += c == 'r';
      white += c == '.';
    }
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(white, 0);
  EXPECT_EQ(once[0], big[0]);  // the outline is not part of the area
  Press(s.f(), kFillTool, kLeftButton, 3, 3);
  EXPECT_EQ(s.art(), once);
}

TEST(Fill, IgnoresTheLineStyleAndWidth) {
  Started wide(kRing), thin(kRing);
  wide.f().Slider1.Value = 10;
  wide.f().Slider1_Change();
  wide.f().mnuBS_Click(kDot);
  Press(wide.f(), kFillTool, kLeftButton, 2, 2);
  Press(thin.f(), kFillTool, kLeftButton, 2, 2);
  EXPECT_EQ(wide.art(), thin.art());
}

TEST(Picker, TakesThePixelsColourIntoOneLabelOnly) {
  struct Case {
    int32_t button;
    Color fore, fill;
  } cases[] = {
      {kLeftButton, kBlue, kWhite},
      {kRightButton, kBlack, kBlue},
      {kMiddleButton, kBlack, kWhite},
  };
  for (const Case& c : cases) {
    Started s({"...", ".b.", "..."});
    frmPaint& f = s.f();
    f.lblForeColor.BackColor = kBlack;
    f.lblFillColor.BackColor = kWhite;
    const Surface pen = f.picPaint.Image;  // the pen state before the press
    const Color eraser = f.Picture8.BackColor, sample = f.Shape1[0]->FillColor;
    Press(f, kPickerTool, c.button, 1, 1);
    EXPECT_EQ(f.lblForeColor.BackColor, c.fore) << c.button;
    EXPECT_EQ(f.lblFillColor.BackColor, c.fill) << c.button;
    EXPECT_EQ(s.art(), (Art{"...", ".b.", "..."})) << c.button;
    // Nothing derived from the colours follows the picker.
    EXPECT_EQ(f.picPaint.Image.ForeColor, pen.ForeColor) << c.button;
    EXPECT_EQ(f.picPaint.Image.FillColor, pen.FillColor) << c.button;
    EXPECT_EQ(f.picPaint.Image.DrawMode, pen.DrawMode) << c.button;
    EXPECT_EQ(f.Picture8.BackColor, eraser) << c.button;
    EXPECT_EQ(f.Shape1[0]->FillColor, sample) << c.button;
  }
}

}  // namespace
}  // namespace pimbly
