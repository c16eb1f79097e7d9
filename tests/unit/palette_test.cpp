// The palette, the two colour labels, the colour dialogs and everything that follows a colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "app/frm_paint.h"
#include "support/fake_platform.h"
#include "support/pixels.h"
#include "surface/numbers.h"

namespace pimbly {
namespace {

using testing::FakePlatform;

constexpr Color kOrange = 0x0080FF;
constexpr Color kNominal[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

struct Started {
  FakePlatform platform;
  std::unique_ptr<frmPaint> form;
  explicit Started(const std::string& programFolder = PIMBLY_ASSETS) {
    platform.programFolder = programFolder;
    form = std::make_unique<frmPaint>(platform);
    form->Form_Load();
  }
  frmPaint& f() { return *form; }
};

// Everything a colour change may touch, to compare before and after.
struct ColourState {
  Color fore, fill, eraser, widthSample, fillSample, firstStyleSample, penColour;
  int32_t penMode;
  bool operator==(const ColourState&) const = default;
};

ColourState StateOf(const frmPaint& f) {
  return {f.lblForeColor.BackColor,   f.lblFillColor.BackColor, f.Picture8.BackColor,
          f.Line1.BorderColor,        f.Shape6.FillColor,       f.Shape1[0]->FillColor,
          f.picPaint.Image.ForeColor, f.picPaint.Image.DrawMode};
}

bool Near(Color a, Color b, int32_t tolerance) {
  return std::abs(Red(a) - Red(b)) <= tolerance && std::abs(Green(a) - Green(b)) <= tolerance &&
         std::abs(Blue(a) - Blue(b)) <= tolerance;
}

TEST(Palette, EachSwatchGivesTheColourItShows) {
  Started s;
  for (int i = 0; i < 16; ++i) {
    s.f().lblColor_MouseDown(i, kLeftButton, 0, 10, 10);
    const Color fore = s.f().lblForeColor.BackColor;
    EXPECT_TRUE(Near(fore, kNominal[i], 6)) << i << ": " << std::hex << fore;
    s.f().lblColor_MouseDown(i, kRightButton, 0, 10, 10);
    EXPECT_EQ(s.f().lblFillColor.BackColor, s.f().SwatchColor(i)) << i;
  }
}

TEST(Palette, AnUnreadableSwatchStillGivesItsColour) {
  Started s("/nonexistent-folder");
  for (int i : {0, 9, 12, 15}) EXPECT_EQ(s.f().SwatchColor(i), kNominal[i]) << i;
}

TEST(Palette, ALeftPressSetsTheForegroundAndItsDependents) {
  Started s;
  frmPaint& f = s.f();
  const Color colour = f.SwatchColor(9);  // blue
  f.lblColor_MouseDown(9, kLeftButton, 0, 0, 0);
  EXPECT_EQ(f.lblForeColor.BackColor, colour);
  EXPECT_EQ(f.picPaint.Image.DrawMode, kXorPen);
  EXPECT_EQ(f.picPaint.Image.ForeColor, f.picPaint.BackColor ^ colour);
  EXPECT_EQ(f.Line1.BorderColor, colour);
  // The album shows every brush in the new colour.
  for (int j = 0; j < 8; ++j) {
    EXPECT_TRUE(testing::ShapeIn(f.Image5[j]->Image, f.picBrushes[j]->Image, colour)) << j;
    EXPECT_GT(testing::InkCount(f.Image5[j]->Image), 0) << j;
  }
  // The fill side is untouched.
  EXPECT_EQ(f.lblFillColor.BackColor, kWhite);
  EXPECT_EQ(f.Shape1[0]->FillColor, kOrange);
}

TEST(Palette, ARightPressSetsTheFillAndItsDependents) {
  Started s;
  frmPaint& f = s.f();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.Shape1[i]->FillColor, kOrange) << i;
  const ColourState before = StateOf(f);
  const Color colour = f.SwatchColor(12);
  f.lblColor_MouseDown(12, kRightButton, 0, 0, 0);
  EXPECT_EQ(f.lblFillColor.BackColor, colour);
  EXPECT_EQ(f.Picture8.BackColor, colour);
  EXPECT_EQ(f.Shape6.FillColor, colour);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.Shape1[i]->FillColor, colour) << i;
  EXPECT_EQ(f.lblForeColor.BackColor, before.fore);
  EXPECT_EQ(f.picPaint.Image.ForeColor, before.penColour);
  EXPECT_EQ(f.Line1.BorderColor, before.widthSample);
}

TEST(Palette, OtherButtonsChangeNothing) {
  for (int32_t button : {int32_t{kMiddleButton}, 0, kLeftButton | kRightButton}) {
    Started s;
    const ColourState before = StateOf(s.f());
    s.f().lblColor_MouseDown(12, button, 0, 0, 0);
    EXPECT_EQ(StateOf(s.f()), before) << button;
  }
}

TEST(ColourDialogs, CancelChangesNothingAndAChoiceSetsOnlyItsPart) {
  constexpr Color kChosen = 0x3366CC;
  struct Case {
    const char* what;
    std::function<void(frmPaint&)> open;
    std::optional<int32_t> answer;
    std::function<ColourState(ColourState)> expected;  // from the state before
  } cases[] = {
      {"foreground, cancelled", [](frmPaint& f) { f.lblForeColor_DblClick(); }, std::nullopt,
       [](ColourState s) { return s; }},
      {"fill, cancelled", [](frmPaint& f) { f.lblFillColor_DblClick(); }, std::nullopt,
       [](ColourState s) { return s; }},
      {"menu foreground, cancelled", [](frmPaint& f) { f.mnuForegroundColor_Click(); },
       std::nullopt, [](ColourState s) { return s; }},
      {"menu fill, cancelled", [](frmPaint& f) { f.mnuFillColor_Click(); }, std::nullopt,
       [](ColourState s) { return s; }},
      // The width sample keeps the last palette colour.
      {"foreground chosen", [](frmPaint& f) { f.mnuForegroundColor_Click(); }, kChosen,
       [](ColourState s) {
         s.fore = kChosen;
         s.penColour = kWhite ^ kChosen;
         s.penMode = kXorPen;
         return s;
       }},
      // The eraser and the panel's fill sample keep the last palette colour.
      {"fill chosen", [](frmPaint& f) { f.lblFillColor_DblClick(); }, kChosen,
       [](ColourState s) {
         s.fill = kChosen;
         s.firstStyleSample = kChosen;
         return s;
       }},
  };
  for (const Case& c : cases) {
    Started s;
    s.f().picPaint.Image.DrawMode = kCopyPen;
    s.platform.colors = {c.answer};
    const ColourState before = StateOf(s.f());
    c.open(s.f());
    EXPECT_EQ(StateOf(s.f()), c.expected(before)) << c.what;
    EXPECT_TRUE(s.platform.colors.empty()) << c.what;
    EXPECT_TRUE(s.platform.messages.empty()) << c.what;
  }
}

// The hover hints replace the position and the dragged size, which mean nothing there.
TEST(ColourLabels, HoveringShowsTheirHintsAndEmptiesTheOtherPanels) {
  struct Case {
    const char* what;
    std::function<void(frmPaint&)> hover;
    const char* hint;
  } cases[] = {
      {"a swatch", [](frmPaint& f) { f.lblColor_MouseMove(3); },
       "Click to set the foreground color; Right-click to set the background color"},
      {"the foreground box", [](frmPaint& f) { f.lblForeColor_MouseMove(); },
       "Double-click to set the foreground color with custom color"},
      {"the fill box", [](frmPaint& f) { f.lblFillColor_MouseMove(); },
       "Double-click to set the background color with custom color"},
  };
  for (const Case& c : cases) {
    Started s;
    s.f().UpdateStatusBar(0, 15, 200, 0, false);
    s.f().sta.Panels[2].Text = "stale";
    c.hover(s.f());
    EXPECT_EQ(s.f().sta.Panels[0].Text, c.hint) << c.what;
    EXPECT_EQ(s.f().sta.Panels[1].Text, "") << c.what;
    EXPECT_EQ(s.f().sta.Panels[2].Text, "") << c.what;
  }
}

}  // namespace
}  // namespace pimbly
