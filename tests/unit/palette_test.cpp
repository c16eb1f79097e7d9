// The palette, the two colour labels, the colour dialogs and everything that follows a colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "app/paint_window.h"
#include "support/fake_platform.h"
#include "support/pixels.h"
#include "surface/numbers.h"

namespace pimbly {
namespace {

using testing::FakePlatform;

// Presses swatches, opens colour dialogs and hovers over the colour controls of a loaded window,
// then checks which colours followed and which stayed. A palette press reaches more dependents
// than a dialog choice does, and the tests pin down that difference by comparing snapshots taken
// before and after. Dialog answers are queued on the fake platform before the handler runs, and
// the platform also records the colour at which each dialog opened.
constexpr Color kOrange = 0x0080FF;
// Indexed by swatch number. Red is in the lowest byte and blue in the highest, so 0xFF0000 at
// index 9 is blue and 0x0000FF at index 12 is red.
constexpr Color kNominal[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The platform is declared before the window built on it, so it is destroyed after the window. The
// folder is set before construction and loading, so that both already see it.
struct Started {
  FakePlatform platform;
  std::unique_ptr<PaintWindow> form;
  explicit Started(const std::string& programFolder = PIMBLY_ASSETS) {
    platform.programFolder = programFolder;
    form = std::make_unique<PaintWindow>(platform);
    form->OnLoad();
  }
  PaintWindow& f() { return *form; }
};

// Everything a colour change may touch, to compare before and after.
struct ColourState {
  Color fore, fill, eraser, widthSample, fillSample, firstStyleSample, penColour;
  int32_t penMode;
  // The defaulted comparison covers every field, so a field added here is compared without further
  // work, provided StateOf fills it.
  bool operator==(const ColourState&) const = default;
};

// The values must stand in the order of the fields. The first seven share one type, so two swapped
// entries would compile and compare the wrong things.
ColourState StateOf(const PaintWindow& f) {
  return {f.style.foreground,          f.style.fill,
          f.eraserSquare.BackColor,    f.widthSample.BorderColor,
          f.fillStyleSample.FillColor, f.fillStyleCellSamples[0]->FillColor,
          f.canvas.Image.ForeColor,    f.canvas.Image.DrawMode};
}

// Exactly, not the smoothed centre pixel of the swatch picture: erasing with white must leave
// white that a fill with white joins.
TEST(Palette, EachSwatchGivesThePaletteColourExactly) {
  // One window serves all sixteen swatches, so each press must also replace the colour left by the
  // one before.
  Started s;
  for (int i = 0; i < 16; ++i) {
    s.f().OnSwatchPress(i, kLeftButton, 0, 10, 10);
    EXPECT_EQ(s.f().style.foreground, kNominal[i])
        << i << ": " << std::hex << s.f().style.foreground;
    s.f().OnSwatchPress(i, kRightButton, 0, 10, 10);
    EXPECT_EQ(s.f().style.fill, kNominal[i]) << i;
  }
}

TEST(Palette, AnUnreadableSwatchStillGivesItsColour) {
  Started s("/nonexistent-folder");
  // With no folder to read from, the colours cannot depend on the swatch pictures.
  for (int i : {0, 9, 12, 15}) EXPECT_EQ(s.f().SwatchColor(i), kNominal[i]) << i;
}

TEST(Palette, ALeftPressSetsTheForegroundAndItsDependents) {
  Started s;
  PaintWindow& f = s.f();
  const Color colour = f.SwatchColor(9);  // blue
  f.OnSwatchPress(9, kLeftButton, 0, 0, 0);
  EXPECT_EQ(f.style.foreground, colour);
  EXPECT_EQ(f.canvas.Image.DrawMode, kXorPen);
  // The pen holds the colour combined with the background, so that exclusive-or drawing over the
  // background shows the colour itself. On white, blue gives 0xFFFFFF ^ 0xFF0000 = 0x00FFFF, and
  // drawing that over white gives 0xFF0000 again.
  EXPECT_EQ(f.canvas.Image.ForeColor, f.canvas.BackColor ^ colour);
  EXPECT_EQ(f.widthSample.BorderColor, colour);
  // The album shows every brush in the new colour.
  for (int j = 0; j < 8; ++j) {
    EXPECT_TRUE(testing::ShapeIn(f.brushImages[j]->Image, f.storedBrushes[j]->Image, colour)) << j;
    // Also requires some ink, so that a blank brush picture does not pass.
    EXPECT_GT(testing::InkCount(f.brushImages[j]->Image), 0) << j;
  }
  // The fill side is untouched.
  EXPECT_EQ(f.style.fill, kWhite);
  EXPECT_EQ(f.fillStyleCellSamples[0]->FillColor, kOrange);
}

TEST(Palette, ARightPressSetsTheFillAndItsDependents) {
  Started s;
  PaintWindow& f = s.f();
  // The cells start out orange, not in the fill colour, so the change checked below is a real one.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.fillStyleCellSamples[i]->FillColor, kOrange) << i;
  const ColourState before = StateOf(f);
  const Color colour = f.SwatchColor(12);
  f.OnSwatchPress(12, kRightButton, 0, 0, 0);
  EXPECT_EQ(f.style.fill, colour);
  EXPECT_EQ(f.eraserSquare.BackColor, colour);
  EXPECT_EQ(f.fillStyleSample.FillColor, colour);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.fillStyleCellSamples[i]->FillColor, colour) << i;
  EXPECT_EQ(f.style.foreground, before.fore);
  EXPECT_EQ(f.canvas.Image.ForeColor, before.penColour);
  EXPECT_EQ(f.widthSample.BorderColor, before.widthSample);
}

TEST(Palette, OtherButtonsChangeNothing) {
  // The last value has both button bits set. A handler that tested single bits instead of the
  // whole value would take it for a left or a right press.
  for (int32_t button : {int32_t{kMiddleButton}, 0, kLeftButton | kRightButton}) {
    Started s;
    const ColourState before = StateOf(s.f());
    s.f().OnSwatchPress(12, button, 0, 0, 0);
    EXPECT_EQ(StateOf(s.f()), before) << button;
  }
}

TEST(ColourDialogs, CancelChangesNothingAndAChoiceSetsOnlyItsPart) {
  constexpr Color kChosen = 0x3366CC;
  struct Case {
    const char* what;
    std::function<void(PaintWindow&)> open;
    std::optional<int32_t> answer;
    // Takes the state by value and returns the altered copy, so a row names only the fields that
    // should differ and the rest must stay equal.
    std::function<ColourState(ColourState)> expected;  // from the state before
  } cases[] = {
      {"foreground, cancelled", [](PaintWindow& f) { f.OnForegroundBoxDoubleClick(); },
       std::nullopt, [](ColourState s) { return s; }},
      {"fill, cancelled", [](PaintWindow& f) { f.OnFillBoxDoubleClick(); }, std::nullopt,
       [](ColourState s) { return s; }},
      {"menu foreground, cancelled", [](PaintWindow& f) { f.OnForegroundColourEntry(); },
       std::nullopt, [](ColourState s) { return s; }},
      {"menu fill, cancelled", [](PaintWindow& f) { f.OnFillColourEntry(); }, std::nullopt,
       [](ColourState s) { return s; }},
      // The width sample keeps the last palette colour.
      {"foreground chosen", [](PaintWindow& f) { f.OnForegroundColourEntry(); }, kChosen,
       [](ColourState s) {
         s.fore = kChosen;
         // For this choice the pen becomes 0xFFFFFF ^ 0x3366CC = 0xCC9933.
         s.penColour = kWhite ^ kChosen;
         s.penMode = kXorPen;
         return s;
       }},
      // The eraser and the panel's fill sample keep the last palette colour.
      {"fill chosen", [](PaintWindow& f) { f.OnFillBoxDoubleClick(); }, kChosen,
       [](ColourState s) {
         s.fill = kChosen;
         // Of the fill samples only the style cells follow a dialog choice; the snapshot holds the
         // first cell for them.
         s.firstStyleSample = kChosen;
         return s;
       }},
  };
  for (const Case& c : cases) {
    Started s;
    // Starts from the copy pen so that a switch to the exclusive-or pen is visible. Cancelling, or
    // choosing a fill, must leave the copy pen in place.
    s.f().canvas.Image.DrawMode = kCopyPen;
    s.platform.colors = {c.answer};
    const ColourState before = StateOf(s.f());
    c.open(s.f());
    EXPECT_EQ(StateOf(s.f()), c.expected(before)) << c.what;
    // A used-up answer proves that the dialog was really shown; otherwise a handler that did
    // nothing would pass as a cancel.
    EXPECT_TRUE(s.platform.colors.empty()) << c.what;
    EXPECT_TRUE(s.platform.messages.empty()) << c.what;
  }
}

// Each dialog opens at the colour it changes, whatever the last dialog chose.
TEST(ColourDialogs, OpenAtTheColourBeingChanged) {
  Started s;
  PaintWindow& f = s.f();
  // Foreground and fill get different colours, so a dialog that opened at the wrong one of the two
  // would be noticed.
  f.OnSwatchPress(12, kLeftButton, 0, 0, 0);
  f.OnSwatchPress(10, kRightButton, 0, 0, 0);
  s.platform.colors = {std::nullopt, std::nullopt, kOrange, std::nullopt};
  f.OnForegroundBoxDoubleClick();
  f.OnFillColourEntry();
  f.OnFillBoxDoubleClick();     // chooses orange
  f.OnForegroundColourEntry();  // still opens at the foreground
  // The third dialog is offered the old fill because orange is chosen only afterwards, and the
  // fourth is offered the foreground, not that orange.
  EXPECT_EQ(s.platform.offeredColours,
            (std::vector<Color>{kNominal[12], kNominal[10], kNominal[10], kNominal[12]}));
}

// The hover hints replace the position and the dragged size, which mean nothing there.
TEST(ColourLabels, HoveringShowsTheirHintsAndEmptiesTheOtherPanels) {
  struct Case {
    const char* what;
    std::function<void(PaintWindow&)> hover;
    const char* hint;
  } cases[] = {
      {"a swatch", [](PaintWindow& f) { f.OnSwatchHover(3); },
       "Click to set the foreground color; Right-click to set the background color"},
      {"the foreground box", [](PaintWindow& f) { f.OnForegroundBoxHover(); },
       "Double-click to set the foreground color with custom color"},
      {"the fill box", [](PaintWindow& f) { f.OnFillBoxHover(); },
       "Double-click to set the background color with custom color"},
  };
  for (const Case& c : cases) {
    Started s;
    // Fills the position and size panels first, so that empty text afterwards shows they were
    // cleared.
    s.f().UpdateStatusBar(StatusHint::Tool, 15, 200);
    s.f().statusBar.Panels[2].Text = "stale";
    c.hover(s.f());
    EXPECT_EQ(s.f().statusBar.Panels[0].Text, c.hint) << c.what;
    EXPECT_EQ(s.f().statusBar.Panels[1].Text, "") << c.what;
    EXPECT_EQ(s.f().statusBar.Panels[2].Text, "") << c.what;
  }
}

}  // namespace
}  // namespace pimbly
