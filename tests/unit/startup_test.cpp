// Start-up, the size clamp, the close prompt, failure messages and the status bar, driven
// through the window's own handlers with a scripted platform.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/frm_paint.h"
#include "support/fake_platform.h"
#include "support/started_form.h"

namespace pimbly {
namespace {

using testing::FakePlatform;

using Started = testing::StartedForm;

TEST(Startup, FitsTheWindowAboveTheBottomPanel) {
  Started s({1024, 768, 738});  // a 30-pixel panel along the bottom
  EXPECT_EQ(s.f().Left, 0);
  EXPECT_EQ(s.f().Top, 0);
  EXPECT_EQ(s.f().Width, 15360);
  EXPECT_EQ(s.f().Height, 11520 - 450);
  EXPECT_EQ(s.f().lngMaxWidth, 15360);
  EXPECT_EQ(s.f().varMaxHeight, 11070);
  EXPECT_EQ(s.f().GetTaskBarSize(), 450);
}

TEST(Startup, WithNoPanelTheWindowFillsTheScreen) {
  Started s;
  EXPECT_EQ(s.f().GetTaskBarSize(), 0);
  EXPECT_EQ(s.f().Width, 1280 * 15);
  EXPECT_EQ(s.f().Height, 800 * 15);
}

TEST(Startup, LeavesTheDocumentedStartState) {
  Started s;
  frmPaint& f = s.f();
  EXPECT_TRUE(s.platform.messages.empty());
  EXPECT_EQ(f.Caption, "Untitled - Pimbly Paint");
  EXPECT_FALSE(f.blnModified);
  EXPECT_EQ(f.intTool, ToolIndex(ToolId::Pencil));
  EXPECT_EQ(f.lngBrush, 0);
  EXPECT_EQ(f.intFillStyle, 0);
  EXPECT_EQ(f.lngShapeFill, 1);
  EXPECT_EQ(f.dblZoomStep, 0.2);
  EXPECT_EQ(f.Frame1.Caption, "Draw Width (1)");
  EXPECT_EQ(f.Slider1.Value, 3);
  EXPECT_EQ(f.picPaint.BorderStyle, 1);
  EXPECT_TRUE(f.mnuFS[0]->Checked);
  for (int i = 1; i < 8; ++i) EXPECT_FALSE(f.mnuFS[i]->Checked);
  for (const auto& frame : f.Shape2) EXPECT_FALSE(frame->Visible);
  EXPECT_TRUE(f.hscPaint.Visible);
  EXPECT_FALSE(f.hscPaint.Enabled);
  EXPECT_FALSE(f.vscPaint.Enabled);
  // Commands that need a history, a selection or a copy start disabled, menu and button alike.
  EXPECT_FALSE(f.mnuUndo.Enabled);
  EXPECT_FALSE(f.mnuRedo.Enabled);
  EXPECT_FALSE(f.mnuCut.Enabled);
  EXPECT_FALSE(f.mnuPaste.Enabled);
  for (int i : {3, 4, 5, 6, 7}) EXPECT_FALSE(f.Picture13[i]->Enabled) << i;
  for (int i : {0, 1, 2}) EXPECT_TRUE(f.Picture13[i]->Enabled) << i;
}

TEST(Startup, CreatesEightHiddenBrushSurfaces) {
  Started s;
  for (int i = 0; i < 8; ++i) {
    ASSERT_NE(s.f().picBrushes[i], nullptr);
    EXPECT_EQ(s.f().picBrushes[i]->Name, "pic_" + std::to_string(i));
    EXPECT_FALSE(s.f().picBrushes[i]->Visible);
    EXPECT_EQ(s.f().picBrushes[i]->Image.Width(), 32);
  }
}

TEST(Startup, TheDefaultCanvasFillsTheWorkArea) {
  Started s;
  frmPaint& f = s.f();
  EXPECT_EQ(f.conDefaultPaintWidth + f.fraTools.Width + f.vscPaint.Width + 50, f.colorBox.Left);
  EXPECT_EQ(f.conDefaultPaintHeight + f.fraStandardToolBar.Height + f.hscPaint.Height + 50,
            f.sta.Top);
  EXPECT_EQ(f.StandardDrawingAreawidth, f.conDefaultPaintWidth);
  EXPECT_EQ(f.StandardDrawingAreaHeight, f.conDefaultPaintHeight);
  EXPECT_EQ(f.picPaint.Left, f.fraTools.Width);
  EXPECT_EQ(f.picPaint.Top, f.fraStandardToolBar.Height);
  EXPECT_EQ(f.picPaint.Width, f.conDefaultPaintWidth);
  EXPECT_EQ(f.picPaint.Image.Point(0, 0), kWhite);
  EXPECT_EQ(f.picPaint.Image.Point(f.picPaint.Image.Width() - 1, f.picPaint.Image.Height() - 1),
            kWhite);
}

TEST(Startup, LaysThePanelsAroundTheWorkArea) {
  Started s;
  frmPaint& f = s.f();
  EXPECT_EQ(f.sta.Width, f.ScaleWidth());
  EXPECT_EQ(f.sta.Top + f.sta.Height, f.ScaleHeight());
  EXPECT_EQ(f.Picture5.Height, f.sta.Top);
  EXPECT_EQ(f.fraTools.Top, f.fraStandardToolBar.Height);
  EXPECT_EQ(f.fraTools.Height, f.sta.Top - f.fraStandardToolBar.Height);
  EXPECT_EQ(f.colorBox.Left + f.colorBox.Width, f.sta.Width);
  EXPECT_EQ(f.vscPaint.Left + f.vscPaint.Width, f.colorBox.Left);
  EXPECT_EQ(f.hscPaint.Top + f.hscPaint.Height, f.sta.Top);
  EXPECT_EQ(f.sta.Panels[0].Width, f.sta.Width / 4);
  // The pop-ups sit left of the colour panel, bottoms level with the frames that open them.
  EXPECT_EQ(f.Picture3.Left + f.Picture3.Width, f.colorBox.Left);
  EXPECT_EQ(f.Picture3.Top + f.Picture3.Height,
            f.fraStandardToolBar.Height + f.Frame2.Top + f.Frame2.Height);
  EXPECT_EQ(f.fraStyle.Top + f.fraStyle.Height,
            f.fraStandardToolBar.Height + f.Frame5.Top + f.Frame5.Height);
  // Every panel of the colour column fits inside it.
  EXPECT_LE(f.Frame5.Top + f.Frame5.Height, f.colorBox.Height);
  // Resize handles lie just outside the canvas's right and bottom edges.
  EXPECT_EQ(f.picPaintResize[0]->Left, f.picPaint.Left + f.picPaint.Width);
  EXPECT_EQ(f.picPaintResize[1]->Top, f.picPaint.Top + f.picPaint.Height);
}

// A small laptop screen leaves the colour column too short for its last frames: the column
// grows by a scroll bar that brings the Fill Style frame and its pop-up into reach.
TEST(Startup, OnAShortScreenTheColourPanelScrollsToItsLastFrame) {
  struct Case {
    ScreenMetrics screen;
    bool scrolls;
  } cases[] = {{{1280, 800, 800}, false}, {{1024, 600, 600}, true}, {{1024, 600, 560}, true}};
  for (const Case& c : cases) {
    Started s(c.screen);
    frmPaint& f = s.f();
    const std::string what = std::to_string(c.screen.workAreaHeightPx);
    EXPECT_EQ(f.vscColorBox.Visible, c.scrolls) << what;
    EXPECT_EQ(f.colorBox.Width, f.Picture16.Width + (c.scrolls ? f.vscColorBox.Width : 0)) << what;
    EXPECT_EQ(f.colorBox.Left + f.colorBox.Width, f.sta.Width) << what;
    EXPECT_EQ(f.vscPaint.Left + f.vscPaint.Width, f.colorBox.Left) << what;
    if (!c.scrolls) continue;
    EXPECT_GT(f.Frame5.Top + f.Frame5.Height, f.colorBox.Height) << what;
    f.vscColorBox.Value = f.vscColorBox.Max;
    f.vscColorBox_Change();
    EXPECT_LE(f.Frame5.Top + f.Frame5.Height, f.colorBox.Height) << what;
    // The brush album reaches lowest: the bar stops where it ends.
    EXPECT_LE(f.PicAlbum.Top + f.PicAlbum.Height, f.colorBox.Height) << what;
    EXPECT_GE(f.PicAlbum.Top + f.PicAlbum.Height + 2 * kTwipsPerPixel, f.colorBox.Height - 120)
        << what;
    EXPECT_EQ(f.fraStyle.Top + f.fraStyle.Height,
              f.fraStandardToolBar.Height + f.Frame5.Top + f.Frame5.Height)
        << what;
    f.vscColorBox.Value = 0;
    f.vscColorBox_Change();
    EXPECT_EQ(f.Picture16.Top, 0) << what;
  }
}

TEST(Startup, AFailingStepIsReportedAndSkipsTheRest) {
  FakePlatform platform;
  platform.onScreen = [] { throw std::runtime_error("The screen cannot be read"); };
  frmPaint f(platform);
  f.Form_Load();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "The screen cannot be read");
  EXPECT_EQ(platform.messages[0].style, MsgStyle::OkError);
  EXPECT_EQ(platform.messages[0].title, "Pimbly Paint");
  EXPECT_FALSE(f.blnFormSizing);
  EXPECT_NE(f.Caption, "Untitled - Pimbly Paint");  // New never ran
  EXPECT_NE(f.intTool, ToolIndex(ToolId::Pencil));
}

TEST(SizeClamp, MaximisingRestoresTheStartUpSize) {
  Started s;
  frmPaint& f = s.f();
  f.WindowState = kMaximized;
  f.Width = f.lngMaxWidth + 600;
  f.Height = static_cast<int32_t>(f.varMaxHeight) + 600;
  f.Left = -8;
  f.Top = -8;
  f.Form_Resize();
  EXPECT_EQ(f.WindowState, kNormal);
  EXPECT_EQ(f.Width, f.lngMaxWidth);
  EXPECT_EQ(f.Height, f.varMaxHeight);
  // Wider than the limit: narrowed, but the edge the user did not drag stays.
  EXPECT_EQ(f.Left, -8);
  EXPECT_EQ(f.Top, -8);
}

TEST(SizeClamp, ExactlyTheLimitMovesToTheScreenEdge) {
  Started s;
  frmPaint& f = s.f();
  f.Left = 300;
  f.Top = 200;
  f.Width = f.lngMaxWidth;
  f.Height = 6000;
  f.Form_Resize();
  EXPECT_EQ(f.Left, 0);
  EXPECT_EQ(f.Top, 200);
  EXPECT_EQ(f.Height, 6000);  // smaller is allowed
}

TEST(SizeClamp, MinimisedOrFittingIsLeftAlone) {
  Started s;
  frmPaint& f = s.f();
  f.WindowState = kMinimized;
  f.Width = f.lngMaxWidth + 900;
  f.Form_Resize();
  EXPECT_EQ(f.Width, f.lngMaxWidth + 900);
  f.WindowState = kNormal;
  f.blnFormSizing = true;
  f.Form_Resize();
  EXPECT_EQ(f.Width, f.lngMaxWidth + 900);
}

TEST(ClosePrompt, AnUnchangedPictureClosesWithoutAQuestion) {
  Started s;
  bool cancel = false;
  s.f().Form_Unload(cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(ClosePrompt, TheThreeAnswers) {
  struct Case {
    MsgAnswer answer;
    bool cancelled;
    bool stillModified;
  } cases[] = {
      {MsgAnswer::No, false, false},
      {MsgAnswer::Cancel, true, true},
      {MsgAnswer::Yes, true, true},  // Yes, then the Save As dialog is cancelled
  };
  for (const Case& c : cases) {
    Started s;
    s.f().blnModified = true;
    s.platform.answers = {c.answer};
    s.platform.saveNames = {std::nullopt};
    bool cancel = false;
    s.f().Form_Unload(cancel);
    ASSERT_EQ(s.platform.messages.size(), 1u);
    EXPECT_EQ(s.platform.messages[0].text, "Do you want to save the changes?");
    EXPECT_EQ(s.platform.messages[0].style, MsgStyle::YesNoCancelWarning);
    EXPECT_EQ(cancel, c.cancelled) << static_cast<int>(c.answer);
    EXPECT_EQ(s.f().blnModified, c.stillModified) << static_cast<int>(c.answer);
  }
}

TEST(Errors, EachCodeShowsItsMessage) {
  struct Case {
    int32_t code;
    const char* expected;  // nullptr: nothing is shown
  } cases[] = {
      {0, "disk on fire"},
      {1, "Cannot write to the disk.\r\n\r\nMake sure the disk is not full or write-protected."},
      {2, "Cannot print the file.\r\n\r\nMake sure the print is ready."},
      {3, "Cannot open the file.\r\n\r\nThe file may be corrupt or not a valid picture file."},
      {4, "Cannot drawing using the selected tool.\r\n\r\nThe needed file may be missing."},
      {5, nullptr},
      {-1, nullptr},
  };
  for (const Case& c : cases) {
    FakePlatform platform;
    frmPaint f(platform);
    f.ShowErrMessage(c.code, "disk on fire");
    if (!c.expected) {
      EXPECT_TRUE(platform.messages.empty()) << c.code;
      continue;
    }
    ASSERT_EQ(platform.messages.size(), 1u) << c.code;
    EXPECT_EQ(platform.messages[0].text, c.expected);
    EXPECT_EQ(platform.messages[0].style, MsgStyle::OkError);
    EXPECT_EQ(platform.messages[0].title, "Pimbly Paint");
  }
}

TEST(Errors, CodeZeroWithEmptyTextStillShowsABox) {
  FakePlatform platform;
  frmPaint f(platform);
  f.ShowErrMessage(0, "");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "");
}

TEST(StatusBar, ShowsThePencilHintAndOriginAfterStartUp) {
  Started s;
  EXPECT_EQ(s.f().sta.Panels[0].Text, "Draws using a pencil with the selected dot size");
  EXPECT_EQ(s.f().sta.Panels[1].Text, "0,0");
  EXPECT_EQ(s.f().sta.Panels[2].Text, "");
}

// Codes 1 to 3, the colour panel's hover hints, are checked with the palette.
TEST(StatusBar, HintsByCode) {
  struct Case {
    int32_t info;
    int16_t percent;
    const char* hint;
  } cases[] = {
      {4, 40, "Filtering... (40% complete)"},
      {5, 7, "Retrieving color information... (7% complete)"},
      {7, 0, ""},
  };
  for (const Case& c : cases) {
    Started s;
    s.f().UpdateStatusBar(0, 15, 200, 0, false);
    s.f().sta.Panels[2].Text = "stale";
    s.f().UpdateStatusBar(c.info, 0, 0, c.percent, false);
    EXPECT_EQ(s.f().sta.Panels[0].Text, c.hint);
    EXPECT_EQ(s.f().sta.Panels[1].Text, "") << c.info;
    EXPECT_EQ(s.f().sta.Panels[2].Text, "") << c.info;
  }
}

TEST(StatusBar, ADraggedShapeShowsItsSizeAndKeepsThePosition) {
  Started s;
  frmPaint& f = s.f();
  f.intTool = ToolIndex(ToolId::Rectangle);
  f.UpdateStatusBar(0, 10, 10, 0, false);
  f.blnDrawing = true;
  f.lngX1 = 10;
  f.lngY1 = 10;
  f.lngX2 = 50;
  f.lngY2 = 30;
  f.UpdateStatusBar(0, 50, 30, 0, false);
  EXPECT_EQ(f.sta.Panels[2].Text, "40x20");
  EXPECT_EQ(f.sta.Panels[1].Text, "10,10");
  f.lngX2 = -110;
  f.lngY2 = -25;
  f.UpdateStatusBar(0, -110, -25, 0, false);
  EXPECT_EQ(f.sta.Panels[2].Text, "-120x-35");
  // The pencil shows the position, fractions with their decimals.
  f.intTool = ToolIndex(ToolId::Pencil);
  f.UpdateStatusBar(0, 12.5f, 200, 0, false);
  EXPECT_EQ(f.sta.Panels[1].Text, "12.5,200");
  EXPECT_EQ(f.sta.Panels[2].Text, "");
}

TEST(StatusBar, MenuTitlesEmptyEveryPanel) {
  Started s;
  frmPaint& f = s.f();
  f.mnuFile_Click();
  for (const auto& p : f.sta.Panels) EXPECT_EQ(p.Text, "");
  f.UpdateStatusBar(0, 3, 4, 0, false);
  EXPECT_EQ(f.sta.Panels[0].Text, "Draws using a pencil with the selected dot size");
  EXPECT_EQ(f.sta.Panels[1].Text, "3,4");
}

}  // namespace
}  // namespace pimbly
