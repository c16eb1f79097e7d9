// Line style, fill style and draw width: the setters, their pop-ups and panel samples, and the
// shape painting mode derived from the two styles.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/frm_paint.h"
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
  Started s;
  frmPaint& f = s.f();
  for (int32_t border = 0; border < 6; ++border) {
    for (int32_t fill = 0; fill < 8; ++fill) {
      // Start each pair from the other corner of the table, so every setter changes something.
      f.mnuBS_Click(border == 5 ? 0 : 5);
      f.mnuFS_Click(fill == 1 ? 0 : 1);
      f.mnuBS_Click(border);
      f.mnuFS_Click(fill);
      EXPECT_EQ(f.lngShapeFill, kShapeFill[border][fill]) << border << "," << fill;
      f.mnuFS_Click(fill == 1 ? 0 : 1);
      f.mnuBS_Click(border == 5 ? 0 : 5);
      f.mnuFS_Click(fill);
      f.mnuBS_Click(border);
      EXPECT_EQ(f.lngShapeFill, kShapeFill[border][fill]) << fill << "," << border;
    }
  }
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(Styles, StartUpLeavesSolidStylesMarked) {
  Started s;
  frmPaint& f = s.f();
  EXPECT_EQ(f.intBorderStyle, 0);
  EXPECT_EQ(f.intFillStyle, 0);
  EXPECT_EQ(f.lngShapeFill, 1);
  EXPECT_EQ(f.Shape4.Left, f.Picture4[0]->Left - 20);
  EXPECT_EQ(f.Shape4.Top, f.Picture4[0]->Top - 20);
  EXPECT_EQ(f.Shape6.FillStyle, kFillSolid);
  EXPECT_EQ(f.Shape6.FillColor, f.lblFillColor.BackColor);
  EXPECT_EQ(f.Shape5.Left, f.Picture6[0]->Left - 15);
}

TEST(Styles, TheLineStyleSetterMarksMenuRowAndSample) {
  for (int32_t i = 0; i < 6; ++i) {
    Started s;
    frmPaint& f = s.f();
    f.mnuBS_Click(i);
    EXPECT_EQ(f.intBorderStyle, i);
    for (int32_t m = 0; m < 6; ++m) EXPECT_EQ(f.mnuBS[m]->Checked, m == i) << i;
    const PictureBox& row = *f.Picture6[i];
    EXPECT_EQ(f.Shape5.Left, row.Left - 15) << i;
    EXPECT_EQ(f.Shape5.Top, row.Top - 15) << i;
    EXPECT_EQ(f.Shape5.Width, row.Width + 45) << i;
    EXPECT_EQ(f.Shape5.Height, row.Height + 45) << i;
    EXPECT_EQ(f.Line2.LineStyle, i);
  }
}

TEST(Styles, TheFillStyleSetterMarksMenuCellAndSample) {
  for (int32_t i = 0; i < 8; ++i) {
    Started s;
    frmPaint& f = s.f();
    f.lblFillColor.BackColor = 0x00FF00;
    const int32_t markerWidth = f.Shape4.Width;
    f.mnuFS_Click(i);
    EXPECT_EQ(f.intFillStyle, i);
    for (int32_t m = 0; m < 8; ++m) EXPECT_EQ(f.mnuFS[m]->Checked, m == i) << i;
    EXPECT_EQ(f.Shape4.Left, f.Picture4[i]->Left - 20) << i;
    EXPECT_EQ(f.Shape4.Top, f.Picture4[i]->Top - 20) << i;
    EXPECT_EQ(f.Shape4.Width, markerWidth) << i;
    EXPECT_EQ(f.Shape6.FillStyle, i);
    EXPECT_EQ(f.Shape6.FillColor, 0x00FF00);
  }
}

TEST(Styles, AnIndexOutsideTheMenuIsReportedAndChangesNothing) {
  Started s;
  frmPaint& f = s.f();
  f.mnuBS_Click(2);
  f.mnuFS_Click(3);
  f.mnuBS_Click(6);
  f.mnuFS_Click(-1);
  ASSERT_EQ(s.platform.messages.size(), 2u);
  EXPECT_EQ(s.platform.messages[0].style, MsgStyle::OkError);
  EXPECT_EQ(f.intBorderStyle, 2);
  EXPECT_EQ(f.intFillStyle, 3);
  EXPECT_TRUE(f.mnuBS[2]->Checked);
  EXPECT_TRUE(f.mnuFS[3]->Checked);
}

TEST(StylePopups, ButtonsOpenThemWithTheLeftButtonOnly) {
  struct Case {
    std::function<void(frmPaint&, int32_t)> press;
    std::function<PictureBox&(frmPaint&)> popup;
  } cases[] = {
      {[](frmPaint& f, int32_t b) { f.Picture9_MouseDown(b, 0, 5, 5); },
       [](frmPaint& f) -> PictureBox& { return f.Picture3; }},
      {[](frmPaint& f, int32_t b) { f.Picture12_MouseDown(b, 0, 5, 5); },
       [](frmPaint& f) -> PictureBox& { return f.fraStyle; }},
  };
  for (const Case& c : cases) {
    Started s;
    c.press(s.f(), kRightButton);
    EXPECT_FALSE(c.popup(s.f()).Visible);
    c.press(s.f(), kLeftButton);
    EXPECT_TRUE(c.popup(s.f()).Visible);
    ASSERT_FALSE(s.platform.focused.empty());
    EXPECT_EQ(s.platform.focused.back(), c.popup(s.f()).Name);
  }
}

TEST(StylePopups, ALineStyleRowIsChosenWithTheLeftButton) {
  Started s;
  frmPaint& f = s.f();
  f.Picture9_MouseDown(kLeftButton, 0, 0, 0);
  f.Picture6_MouseDown(3, kRightButton, 0, 0, 0);
  EXPECT_EQ(f.intBorderStyle, 0);
  f.Picture6_MouseDown(3, kLeftButton, 0, 0, 0);
  EXPECT_EQ(f.intBorderStyle, 3);
  EXPECT_TRUE(f.mnuBS[3]->Checked);
  EXPECT_EQ(f.Shape5.Top, f.Picture6[3]->Top - 15);
  EXPECT_TRUE(f.Picture3.Visible);  // until the click that follows the press
  f.Picture6_Click(3);
  EXPECT_FALSE(f.Picture3.Visible);
}

TEST(StylePopups, AnyButtonOnAFillCellChoosesItAndCloses) {
  for (int32_t button : {kLeftButton, kRightButton, kMiddleButton}) {
    Started s;
    frmPaint& f = s.f();
    f.Picture12_MouseDown(kLeftButton, 0, 0, 0);
    f.Picture4_MouseDown(5, button, 0, 0, 0);
    EXPECT_EQ(f.intFillStyle, 5) << button;
    EXPECT_TRUE(f.mnuFS[5]->Checked) << button;
    EXPECT_FALSE(f.fraStyle.Visible) << button;
  }
}

TEST(StylePopups, ClickingElsewhereClosesThemWithoutAChange) {
  struct Case {
    const char* what;
    std::function<void(frmPaint&)> elsewhere;
    bool lineOpen, fillOpen;  // afterwards
  } cases[] = {
      {"line pop-up loses the focus", [](frmPaint& f) { f.Picture3_LostFocus(); }, false, true},
      {"fill pop-up loses the focus", [](frmPaint& f) { f.fraStyle_LostFocus(); }, true, false},
      {"click on the Line Style frame", [](frmPaint& f) { f.Frame2_Click(); }, false, true},
      {"click on the fill pop-up", [](frmPaint& f) { f.fraStyle_Click(); }, false, true},
      // A click on the canvas closes only the line pop-up; the fill pop-up goes with its focus.
      {"click on the canvas", [](frmPaint& f) { f.picPaint_Click(); }, false, true},
  };
  for (const Case& c : cases) {
    Started s;
    frmPaint& f = s.f();
    f.Picture3.Visible = f.fraStyle.Visible = true;
    c.elsewhere(f);
    EXPECT_EQ(f.Picture3.Visible, c.lineOpen) << c.what;
    EXPECT_EQ(f.fraStyle.Visible, c.fillOpen) << c.what;
    EXPECT_EQ(f.intBorderStyle, 0) << c.what;
    EXPECT_EQ(f.intFillStyle, 0) << c.what;
  }
}

// Which of the button pictures Image1(0, 1, 4, 5) a control shows; -1 for none of them.
int32_t Showing(frmPaint& f, const PictureBox& target) {
  for (int32_t i : {0, 1, 4, 5}) {
    const Surface& pic = f.Image1[i]->Image;
    if (pic.IsEmpty() || pic.Width() != target.Image.Width() ||
        pic.Height() != target.Image.Height())
      continue;
    if (testing::Pixels(pic) == testing::Pixels(target.Image)) return i;
  }
  return -1;
}

TEST(HoverPictures, ButtonsLightUpUnderThePointer) {
  Started s;
  frmPaint& f = s.f();
  f.LoadButtonPictures();
  EXPECT_EQ(Showing(f, f.Picture9), 0);
  EXPECT_EQ(Showing(f, f.Picture12), 4);
  for (auto& row : f.Picture6) EXPECT_EQ(Showing(f, *row), 0);
  EXPECT_EQ(f.Image1[0]->Image.Width(), 107);
  EXPECT_EQ(f.Image1[5]->Image.Height(), 57);
  EXPECT_NE(f.Image1[0]->Image.Point(50, 11), f.Image1[1]->Image.Point(50, 11));

  f.Picture9_MouseMove();
  EXPECT_EQ(Showing(f, f.Picture9), 1);
  f.Frame2_MouseMove();
  EXPECT_EQ(Showing(f, f.Picture9), 0);
  f.Picture12_MouseMove();
  EXPECT_EQ(Showing(f, f.Picture12), 5);
  f.Frame5_MouseMove();
  EXPECT_EQ(Showing(f, f.Picture12), 4);
  f.Picture9_MouseMove();
  f.Picture12_MouseMove();
  f.colorBox_MouseMove();
  EXPECT_EQ(Showing(f, f.Picture9), 0);
  EXPECT_EQ(Showing(f, f.Picture12), 4);

  // While its pop-up is open a button stays lit.
  f.Picture9_MouseMove();
  f.Picture3.Visible = true;
  f.colorBox_MouseMove();
  f.fraStyle_MouseMove();
  EXPECT_EQ(Showing(f, f.Picture9), 1);
}

TEST(HoverPictures, PopUpRowsLightOneAtATime) {
  Started s;
  frmPaint& f = s.f();
  f.LoadButtonPictures();
  f.Picture6_MouseMove(2);
  EXPECT_EQ(f.Picture3.Tag, "0");
  f.Picture6_MouseMove(4);
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(Showing(f, *f.Picture6[i]), i == 4 ? 1 : 0) << i;
  f.Picture3_MouseMove();
  EXPECT_EQ(f.Picture3.Tag, "1");
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(Showing(f, *f.Picture6[i]), 0) << i;
}

TEST(HoverPictures, APictureAlreadyShownIsNotAssignedAgain) {
  Started s;
  frmPaint& f = s.f();
  f.LoadButtonPictures();
  f.Picture9_MouseMove();
  f.Picture6_MouseMove(1);
  f.Picture9.Image.ClearDirty();
  for (auto& row : f.Picture6) row->Image.ClearDirty();
  f.Picture9_MouseMove();
  f.Picture6_MouseMove(1);
  f.Picture3_MouseMove();
  f.Picture3_MouseMove();  // the rows are plain already
  EXPECT_TRUE(f.Picture9.Image.Dirty().Empty());
  for (int32_t i = 0; i < 6; ++i)
    EXPECT_EQ(f.Picture6[i]->Image.Dirty().Empty(), i != 1) << i;  // row 1 went plain once
}

TEST(DrawWidth, TheSliderSetsPenCaptionSampleAndEraser) {
  struct Case {
    int32_t value;
    const char* caption;
    int32_t eraserSide;
  } cases[] = {{1, "Draw Width (1)", 13}, {3, "Draw Width (3)", 19}, {10, "Draw Width (10)", 40}};
  for (const Case& c : cases) {
    Started s;
    frmPaint& f = s.f();
    f.Slider1.Value = c.value;
    f.Slider1_Change();
    EXPECT_EQ(f.Frame1.Caption, c.caption);
    EXPECT_EQ(f.picPaint.Image.DrawWidth, c.value);
    EXPECT_EQ(f.Line1.BorderWidth, c.value);
    EXPECT_EQ(f.Picture8.Width, c.eraserSide);
    EXPECT_EQ(f.Picture8.Height, c.eraserSide);
  }
}

}  // namespace
}  // namespace pimbly
