// Line style, fill style and draw width: the setters, their pop-ups and panel samples, and the
// shape painting mode derived from the two styles.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/paint_window.h"
#include "support/fake_platform.h"
#include "support/pixels.h"
#include "support/started_form.h"

namespace pimbly {
namespace {

using testing::FakePlatform;

using Started = testing::StartedForm;

// How closed shapes are painted for each line style (rows) and fill style (columns):
// 0 outline only, 1 outline and fill, 2 outline and fill both in the fill colour.
// clang-format off
constexpr int32_t kShapeFill[6][8] = {
    //                   solid  transparent  horizontal  vertical  down  up  cross  diagonal
    /* solid        */ {   1,        0,          1,          1,      1,   1,    1,      1    },
    /* dash         */ {   1,        0,          1,          1,      1,   1,    1,      1    },
    /* dot          */ {   1,        0,          1,          1,      1,   1,    1,      1    },
    /* dash-dot     */ {   1,        0,          1,          1,      1,   1,    1,      1    },
    /* dash-dot-dot */ {   1,        0,          1,          1,      1,   1,    1,      1    },
    /* transparent  */ {   2,        0,          2,          2,      2,   2,    2,      2    },
};
// clang-format on

TEST(Styles, TheShapeFillModeFollowsBothStylesInEitherOrder) {
  // One window goes through all 6 * 8 = 48 pairs, so each result must depend on the current two
  // styles and not on what was chosen before.
  Started s;
  PaintWindow& f = s.f();
  for (int32_t border = 0; border < 6; ++border) {
    for (int32_t fill = 0; fill < 8; ++fill) {
      // Start each pair from the other corner of the table, so every setter changes something.
      f.OnLineStyleChosen(border == 5 ? 0 : 5);
      f.OnFillStyleChosen(fill == 1 ? 0 : 1);
      f.OnLineStyleChosen(border);
      f.OnFillStyleChosen(fill);
      EXPECT_EQ(f.style.shapeFill, kShapeFill[border][fill]) << border << "," << fill;
      // The second round chooses the fill before the line. A setter that worked out the mode from
      // its own style alone would pass one order and fail the other.
      f.OnFillStyleChosen(fill == 1 ? 0 : 1);
      f.OnLineStyleChosen(border == 5 ? 0 : 5);
      f.OnFillStyleChosen(fill);
      f.OnLineStyleChosen(border);
      EXPECT_EQ(f.style.shapeFill, kShapeFill[border][fill]) << fill << "," << border;
    }
  }
  // The pairs are all within range, so a message here would mean that a setter rejected a valid
  // index.
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(Styles, StartUpLeavesSolidStylesMarked) {
  Started s;
  PaintWindow& f = s.f();
  EXPECT_EQ(f.style.lineStyle, 0);
  EXPECT_EQ(f.style.fillStyle, 0);
  EXPECT_EQ(f.style.shapeFill, 1);
  // The mark starts 20 units left of and above its cell, so that it frames the cell instead of
  // covering it. The line style mark uses 15 units.
  EXPECT_EQ(f.fillStyleMark.Left, f.fillStyleCells[0]->Left - 20);
  EXPECT_EQ(f.fillStyleMark.Top, f.fillStyleCells[0]->Top - 20);
  EXPECT_EQ(f.fillStyleSample.FillStyle, kFillSolid);
  EXPECT_EQ(f.fillStyleSample.FillColor, f.style.fill);
  EXPECT_EQ(f.lineStyleMark.Left, f.lineStyleRows[0]->Left - 15);
}

TEST(Styles, TheLineStyleSetterMarksMenuRowAndSample) {
  // Each index gets a fresh window, so it is always chosen from the start state. Index 0 is
  // already chosen there and shows that choosing it again does no harm.
  for (int32_t i = 0; i < 6; ++i) {
    Started s;
    PaintWindow& f = s.f();
    f.OnLineStyleChosen(i);
    EXPECT_EQ(f.style.lineStyle, i);
    // The entries act as one group: the loop checks that the chosen one is ticked and that the
    // other five are not.
    for (int32_t m = 0; m < 6; ++m) EXPECT_EQ(f.lineStyleEntries[m]->Checked, m == i) << i;
    const PictureBox& row = *f.lineStyleRows[i];
    EXPECT_EQ(f.lineStyleMark.Left, row.Left - 15) << i;
    EXPECT_EQ(f.lineStyleMark.Top, row.Top - 15) << i;
    // The mark begins 15 units before the row and is 45 wider, so it ends 45 - 15 = 30 units past
    // the right edge. The height works the same way.
    EXPECT_EQ(f.lineStyleMark.Width, row.Width + 45) << i;
    EXPECT_EQ(f.lineStyleMark.Height, row.Height + 45) << i;
    EXPECT_EQ(f.lineStyleSample.LineStyle, i);
  }
}

TEST(Styles, TheFillStyleSetterMarksMenuCellAndSample) {
  for (int32_t i = 0; i < 8; ++i) {
    Started s;
    PaintWindow& f = s.f();
    // The colour is set directly, without its setter, so the sample below can show it only if
    // choosing a fill style refreshes the sample's colour as well as its pattern.
    f.style.fill = 0x00FF00;
    // The fill mark moves from cell to cell but keeps its width, unlike the line mark, which is
    // checked against its row's size.
    const int32_t markerWidth = f.fillStyleMark.Width;
    f.OnFillStyleChosen(i);
    EXPECT_EQ(f.style.fillStyle, i);
    for (int32_t m = 0; m < 8; ++m) EXPECT_EQ(f.fillStyleEntries[m]->Checked, m == i) << i;
    EXPECT_EQ(f.fillStyleMark.Left, f.fillStyleCells[i]->Left - 20) << i;
    EXPECT_EQ(f.fillStyleMark.Top, f.fillStyleCells[i]->Top - 20) << i;
    EXPECT_EQ(f.fillStyleMark.Width, markerWidth) << i;
    EXPECT_EQ(f.fillStyleSample.FillStyle, i);
    EXPECT_EQ(f.fillStyleSample.FillColor, 0x00FF00);
  }
}

TEST(Styles, AnIndexOutsideTheMenuIsReportedAndChangesNothing) {
  Started s;
  PaintWindow& f = s.f();
  // Styles other than 0 are chosen first, so that an ignored index can be told apart from one that
  // resets the style to its default.
  f.OnLineStyleChosen(2);
  f.OnFillStyleChosen(3);
  // Line styles run from 0 to 5, so 6 is the first index past the end, and -1 is the one just
  // before the start. Each call must report once and leave the style and its tick as they were.
  f.OnLineStyleChosen(6);
  f.OnFillStyleChosen(-1);
  ASSERT_EQ(s.platform.messages.size(), 2u);
  EXPECT_EQ(s.platform.messages[0].style, MsgStyle::OkError);
  EXPECT_EQ(f.style.lineStyle, 2);
  EXPECT_EQ(f.style.fillStyle, 3);
  EXPECT_TRUE(f.lineStyleEntries[2]->Checked);
  EXPECT_TRUE(f.fillStyleEntries[3]->Checked);
}

TEST(StylePopups, ButtonsOpenThemWithTheLeftButtonOnly) {
  struct Case {
    std::function<void(PaintWindow&, int32_t)> press;
    // The pop-up is returned by reference, so Visible is read from the window itself after each
    // press and not from a copy.
    std::function<PictureBox&(PaintWindow&)> popup;
  } cases[] = {
      {[](PaintWindow& f, int32_t b) { f.OnLineStyleButtonPress(b, 0, 5, 5); },
       [](PaintWindow& f) -> PictureBox& { return f.lineStylePopup; }},
      {[](PaintWindow& f, int32_t b) { f.OnFillStyleButtonPress(b, 0, 5, 5); },
       [](PaintWindow& f) -> PictureBox& { return f.fillStylePopup; }},
  };
  for (const Case& c : cases) {
    Started s;
    // The right button is tried first, while the pop-up is still closed; after the left press an
    // ignored button would look the same as one that opened it.
    c.press(s.f(), kRightButton);
    EXPECT_FALSE(c.popup(s.f()).Visible);
    c.press(s.f(), kLeftButton);
    EXPECT_TRUE(c.popup(s.f()).Visible);
    ASSERT_FALSE(s.platform.focused.empty());
    // Opening must also give the pop-up the focus. It closes when it loses the focus, so without
    // this a click elsewhere would leave it open.
    EXPECT_EQ(s.platform.focused.back(), c.popup(s.f()).Name);
  }
}

TEST(StylePopups, ALineStyleRowIsChosenWithTheLeftButton) {
  Started s;
  PaintWindow& f = s.f();
  f.OnLineStyleButtonPress(kLeftButton, 0, 0, 0);
  f.OnLineStyleRowPress(3, kRightButton, 0, 0, 0);
  EXPECT_EQ(f.style.lineStyle, 0);
  f.OnLineStyleRowPress(3, kLeftButton, 0, 0, 0);
  EXPECT_EQ(f.style.lineStyle, 3);
  EXPECT_TRUE(f.lineStyleEntries[3]->Checked);
  EXPECT_EQ(f.lineStyleMark.Top, f.lineStyleRows[3]->Top - 15);
  EXPECT_TRUE(f.lineStylePopup.Visible);  // until the click that follows the press
  // Choosing and closing are two events for a line style row: the press sets the style and the
  // click hides the pop-up. A fill cell does both on the press, as the next test shows.
  f.OnLineStyleRowClick(3);
  EXPECT_FALSE(f.lineStylePopup.Visible);
}

TEST(StylePopups, AnyButtonOnAFillCellChoosesItAndCloses) {
  for (int32_t button : {kLeftButton, kRightButton, kMiddleButton}) {
    Started s;
    PaintWindow& f = s.f();
    f.OnFillStyleButtonPress(kLeftButton, 0, 0, 0);
    // Here the right and middle buttons choose as well, unlike on the line style rows, where only
    // the left one counts.
    f.OnFillStyleCellPress(5, button, 0, 0, 0);
    EXPECT_EQ(f.style.fillStyle, 5) << button;
    EXPECT_TRUE(f.fillStyleEntries[5]->Checked) << button;
    EXPECT_FALSE(f.fillStylePopup.Visible) << button;
  }
}

TEST(StylePopups, ClickingElsewhereClosesThemWithoutAChange) {
  struct Case {
    const char* what;
    std::function<void(PaintWindow&)> elsewhere;
    bool lineOpen, fillOpen;  // afterwards
  } cases[] = {
      {"line pop-up loses the focus", [](PaintWindow& f) { f.OnLineStylePopupLostFocus(); }, false,
       true},
      {"fill pop-up loses the focus", [](PaintWindow& f) { f.OnFillStylePopupLostFocus(); }, true,
       false},
      {"click on the Line Style frame", [](PaintWindow& f) { f.OnLineStyleFrameClick(); }, false,
       true},
      {"click on the fill pop-up", [](PaintWindow& f) { f.OnFillStylePopupClick(); }, false, true},
      // A click on the canvas closes only the line pop-up; the fill pop-up goes with its focus.
      {"click on the canvas", [](PaintWindow& f) { f.OnCanvasClick(); }, false, true},
  };
  for (const Case& c : cases) {
    Started s;
    PaintWindow& f = s.f();
    // Both pop-ups are opened directly, which the buttons might not allow, so that each case shows
    // which one it closes and which one it leaves open.
    f.lineStylePopup.Visible = f.fillStylePopup.Visible = true;
    c.elsewhere(f);
    EXPECT_EQ(f.lineStylePopup.Visible, c.lineOpen) << c.what;
    EXPECT_EQ(f.fillStylePopup.Visible, c.fillOpen) << c.what;
    EXPECT_EQ(f.style.lineStyle, 0) << c.what;
    EXPECT_EQ(f.style.fillStyle, 0) << c.what;
  }
}

// Which of the button pictures styleButtonPictures(0, 1, 4, 5) a control shows; -1 for none of
// them.
int32_t Showing(PaintWindow& f, const PictureBox& target) {
  for (int32_t i : {0, 1, 4, 5}) {
    const Surface& pic = f.styleButtonPictures[i]->Image;
    // An empty picture is skipped, because it would match an empty control and pass for a button
    // that was really drawn.
    if (pic.IsEmpty() || pic.Width() != target.Image.Width() ||
        pic.Height() != target.Image.Height())
      continue;
    if (testing::Pixels(pic) == testing::Pixels(target.Image)) return i;
  }
  return -1;
}

TEST(HoverPictures, ButtonsLightUpUnderThePointer) {
  Started s;
  PaintWindow& f = s.f();
  f.LoadButtonPictures();
  EXPECT_EQ(Showing(f, f.lineStyleButton), 0);
  EXPECT_EQ(Showing(f, f.fillStyleButton), 4);
  for (auto& row : f.lineStyleRows) EXPECT_EQ(Showing(f, *row), 0);
  EXPECT_EQ(f.styleButtonPictures[0]->Image.Width(), 107);
  EXPECT_EQ(f.styleButtonPictures[5]->Image.Height(), 57);
  // The plain and lit pictures have to differ somewhere. If they were equal, Showing would return
  // 0 for both and the checks for a lit button could not succeed.
  EXPECT_NE(f.styleButtonPictures[0]->Image.Point(50, 11),
            f.styleButtonPictures[1]->Image.Point(50, 11));

  f.OnLineStyleButtonHover();
  EXPECT_EQ(Showing(f, f.lineStyleButton), 1);
  f.OnLineStyleFrameHover();
  EXPECT_EQ(Showing(f, f.lineStyleButton), 0);
  f.OnFillStyleButtonHover();
  EXPECT_EQ(Showing(f, f.fillStyleButton), 5);
  f.OnFillStyleFrameHover();
  EXPECT_EQ(Showing(f, f.fillStyleButton), 4);
  // Both buttons are lit at once, so that a single hover over the colour panel has to put out the
  // two together.
  f.OnLineStyleButtonHover();
  f.OnFillStyleButtonHover();
  f.OnColourPanelHover();
  EXPECT_EQ(Showing(f, f.lineStyleButton), 0);
  EXPECT_EQ(Showing(f, f.fillStyleButton), 4);

  // While its pop-up is open a button stays lit.
  f.OnLineStyleButtonHover();
  // Only the line style pop-up is marked open, so neither the colour panel nor the other pop-up
  // may put out this button when the pointer passes over them.
  f.lineStylePopup.Visible = true;
  f.OnColourPanelHover();
  f.OnFillStylePopupHover();
  EXPECT_EQ(Showing(f, f.lineStyleButton), 1);
}

TEST(HoverPictures, PopUpRowsLightOneAtATime) {
  Started s;
  PaintWindow& f = s.f();
  f.LoadButtonPictures();
  f.OnLineStyleRowHover(2);
  // The pop-up's Tag is "0" while a row may be lit and becomes "1" once the rows have been made
  // plain, as the end of this test shows.
  EXPECT_EQ(f.lineStylePopup.Tag, "0");
  // The pointer goes straight from row 2 to row 4 without touching the pop-up between them, so
  // lighting a row must itself put out the previous one.
  f.OnLineStyleRowHover(4);
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(Showing(f, *f.lineStyleRows[i]), i == 4 ? 1 : 0) << i;
  f.OnLineStylePopupHover();
  EXPECT_EQ(f.lineStylePopup.Tag, "1");
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(Showing(f, *f.lineStyleRows[i]), 0) << i;
}

TEST(HoverPictures, APictureAlreadyShownIsNotAssignedAgain) {
  Started s;
  PaintWindow& f = s.f();
  f.LoadButtonPictures();
  f.OnLineStyleButtonHover();
  f.OnLineStyleRowHover(1);
  // The dirty area records drawing on an image. It is cleared once button and row are lit, so
  // anything found in it later comes from the repeated hovers.
  f.lineStyleButton.Image.ClearDirty();
  for (auto& row : f.lineStyleRows) row->Image.ClearDirty();
  f.OnLineStyleButtonHover();
  f.OnLineStyleRowHover(1);
  f.OnLineStylePopupHover();
  f.OnLineStylePopupHover();  // the rows are plain already
  EXPECT_TRUE(f.lineStyleButton.Image.Dirty().Empty());
  // Row 1 was lit and had to turn plain, so it alone is dirty. The other five were plain
  // throughout and must not have been drawn again.
  for (int32_t i = 0; i < 6; ++i)
    EXPECT_EQ(f.lineStyleRows[i]->Image.Dirty().Empty(), i != 1) << i;  // row 1 went plain once
}

// The eraser's side is three times the draw width plus 10: width 1 gives 13, 3 gives 19 and 10
// gives 40.
TEST(DrawWidth, TheSliderSetsPenCaptionSampleAndEraser) {
  struct Case {
    int32_t value;
    const char* caption;
    int32_t eraserSide;
  } cases[] = {{1, "Draw Width (1)", 13}, {3, "Draw Width (3)", 19}, {10, "Draw Width (10)", 40}};
  for (const Case& c : cases) {
    Started s;
    PaintWindow& f = s.f();
    f.widthSlider.Value = c.value;
    // Moving the slider's value does not notify the window by itself in this test, so the handler
    // is called to pass the width on to the caption, the canvas, the sample and the eraser.
    f.OnWidthChanged();
    EXPECT_EQ(f.widthFrame.Caption, c.caption);
    EXPECT_EQ(f.canvas.Image.DrawWidth, c.value);
    EXPECT_EQ(f.widthSample.BorderWidth, c.value);
    EXPECT_EQ(f.eraserSquare.Width, c.eraserSide);
    EXPECT_EQ(f.eraserSquare.Height, c.eraserSide);
  }
}

}  // namespace
}  // namespace pimbly
