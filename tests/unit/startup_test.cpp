// Start-up, the size clamp, the close prompt, failure messages and the status bar, driven
// through the window's own handlers with a scripted platform.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/paint_window.h"
#include "support/fake_platform.h"
#include "support/started_form.h"

namespace pimbly {
namespace {

using testing::FakePlatform;

using Started = testing::StartedForm;

// The screen is given in pixels and the window is measured in units of 15 to the pixel: 1024 * 15
// = 15360 and 768 * 15 = 11520. The panel takes 768 - 738 = 30 pixels, or 450 units, which leaves
// a height of 11070.
TEST(Startup, FitsTheWindowAboveTheBottomPanel) {
  Started s({1024, 768, 738});  // a 30-pixel panel along the bottom
  EXPECT_EQ(s.f().Left, 0);
  EXPECT_EQ(s.f().Top, 0);
  EXPECT_EQ(s.f().Width, 15360);
  EXPECT_EQ(s.f().Height, 11520 - 450);
  EXPECT_EQ(s.f().maxWindowWidth, 15360);
  EXPECT_EQ(s.f().maxWindowHeight, 11070);
  EXPECT_EQ(s.f().GetTaskBarSize(), 450);
}

// The default fake screen is 1280 by 800 with no panel, so nothing is taken off and the limits
// equal the full screen in window units.
TEST(Startup, WithNoPanelTheWindowFillsTheScreen) {
  Started s;
  EXPECT_EQ(s.f().GetTaskBarSize(), 0);
  EXPECT_EQ(s.f().Width, 1280 * 15);
  EXPECT_EQ(s.f().Height, 800 * 15);
}

TEST(Startup, LeavesTheDocumentedStartState) {
  Started s;
  PaintWindow& f = s.f();
  // An empty message list shows that no start-up step failed, since a failing step reports itself
  // in a box.
  EXPECT_TRUE(s.platform.messages.empty());
  EXPECT_EQ(f.Caption, "Untitled - Pimbly Paint");
  EXPECT_FALSE(f.document.modified);
  EXPECT_EQ(f.toolIndex, ToolIndex(ToolId::Pencil));
  EXPECT_EQ(f.brushIndex, 0);
  EXPECT_EQ(f.style.fillStyle, 0);
  EXPECT_EQ(f.style.shapeFill, 1);
  EXPECT_EQ(f.zoom.step, 0.2);
  // The caption gives the width the tools draw with.
  EXPECT_EQ(f.widthFrame.Caption, "Draw Width (3)");
  EXPECT_EQ(f.widthSlider.Value, 3);
  EXPECT_EQ(f.style.width, 3);
  EXPECT_EQ(f.canvas.BorderStyle, 1);
  EXPECT_TRUE(f.fillStyleEntries[0]->Checked);
  for (int i = 1; i < 8; ++i) EXPECT_FALSE(f.fillStyleEntries[i]->Checked);
  for (const auto& frame : f.toolFrames) EXPECT_FALSE(frame->Visible);
  // The scroll bar is shown but disabled, because at the default size the whole canvas fits its
  // area.
  EXPECT_TRUE(f.canvasHScroll.Visible);
  EXPECT_FALSE(f.canvasHScroll.Enabled);
  EXPECT_FALSE(f.canvasVScroll.Enabled);
  // Commands that need a history, a selection or a copy start disabled, menu and button alike.
  EXPECT_FALSE(f.undoEntry.Enabled);
  EXPECT_FALSE(f.redoEntry.Enabled);
  EXPECT_FALSE(f.cutEntry.Enabled);
  EXPECT_FALSE(f.pasteEntry.Enabled);
  // Buttons 3 to 7 must agree with the disabled menu entries above; the first three need no
  // history, selection or copy.
  for (int i : {3, 4, 5, 6, 7}) EXPECT_FALSE(f.toolbarButtons[i]->Enabled) << i;
  for (int i : {0, 1, 2}) EXPECT_TRUE(f.toolbarButtons[i]->Enabled) << i;
}

TEST(Startup, CreatesEightHiddenBrushSurfaces) {
  Started s;
  for (int i = 0; i < 8; ++i) {
    // This is an assertion, not an expectation, because the lines after it dereference the
    // pointer.
    ASSERT_NE(s.f().storedBrushes[i], nullptr);
    EXPECT_EQ(s.f().storedBrushes[i]->Name, "pic_" + std::to_string(i));
    EXPECT_FALSE(s.f().storedBrushes[i]->Visible);
    EXPECT_EQ(s.f().storedBrushes[i]->Image.Width(), 32);
  }
}

TEST(Startup, TheDefaultCanvasFillsTheWorkArea) {
  Started s;
  PaintWindow& f = s.f();
  // Across the window, toolbox, canvas, vertical scroll bar and a gap of 50 units must add up to
  // the left edge of the colour panel. The same sum is checked downwards with the toolbar, the
  // horizontal bar and the status bar.
  EXPECT_EQ(f.defaultCanvasWidth + f.toolbox.Width + f.canvasVScroll.Width + 50,
            f.colourPanel.Left);
  EXPECT_EQ(f.defaultCanvasHeight + f.toolbarStrip.Height + f.canvasHScroll.Height + 50,
            f.statusBar.Top);
  EXPECT_EQ(f.drawingAreaWidth, f.defaultCanvasWidth);
  EXPECT_EQ(f.drawingAreaHeight, f.defaultCanvasHeight);
  EXPECT_EQ(f.canvas.Left, f.toolbox.Width);
  EXPECT_EQ(f.canvas.Top, f.toolbarStrip.Height);
  EXPECT_EQ(f.canvas.Width, f.defaultCanvasWidth);
  EXPECT_EQ(f.canvas.Image.Point(0, 0), kWhite);
  // The far corner is checked as well as the origin, so a surface cleared only in part, or at an
  // old size, is noticed.
  EXPECT_EQ(f.canvas.Image.Point(f.canvas.Image.Width() - 1, f.canvas.Image.Height() - 1), kWhite);
}

TEST(Startup, LaysThePanelsAroundTheWorkArea) {
  Started s;
  PaintWindow& f = s.f();
  EXPECT_EQ(f.statusBar.Width, f.ScaleWidth());
  // The next checks follow shared edges: where one panel ends the next must begin, so a change to
  // one panel's size has to move its neighbours.
  EXPECT_EQ(f.statusBar.Top + f.statusBar.Height, f.ScaleHeight());
  EXPECT_EQ(f.workArea.Height, f.statusBar.Top);
  EXPECT_EQ(f.toolbox.Top, f.toolbarStrip.Height);
  EXPECT_EQ(f.toolbox.Height, f.statusBar.Top - f.toolbarStrip.Height);
  EXPECT_EQ(f.colourPanel.Left + f.colourPanel.Width, f.statusBar.Width);
  EXPECT_EQ(f.canvasVScroll.Left + f.canvasVScroll.Width, f.colourPanel.Left);
  EXPECT_EQ(f.canvasHScroll.Top + f.canvasHScroll.Height, f.statusBar.Top);
  // The hint takes the width the position and the size leave.
  const auto& panels = f.statusBar.Panels;
  // The three panels together stay eight pixels narrower than the bar. When the position or the
  // size panel changes width, the hint panel has to make up the difference.
  EXPECT_EQ(panels[0].Width + panels[1].Width + panels[2].Width + 8 * kTwipsPerPixel,
            f.statusBar.Width);
  EXPECT_GT(panels[0].Width, f.statusBar.Width / 2);
  // The pop-ups sit left of the colour panel, bottoms level with the frames that open them.
  EXPECT_EQ(f.lineStylePopup.Left + f.lineStylePopup.Width, f.colourPanel.Left);
  // The frame's Top counts from the top of the colour panel, which starts below the toolbar. The
  // toolbar's height is added to compare it with the pop-up, which is placed in the window.
  EXPECT_EQ(f.lineStylePopup.Top + f.lineStylePopup.Height,
            f.toolbarStrip.Height + f.lineStyleFrame.Top + f.lineStyleFrame.Height);
  EXPECT_EQ(f.fillStylePopup.Top + f.fillStylePopup.Height,
            f.toolbarStrip.Height + f.fillStyleFrame.Top + f.fillStyleFrame.Height);
  // Every panel of the colour column fits inside it.
  EXPECT_LE(f.fillStyleFrame.Top + f.fillStyleFrame.Height, f.colourPanel.Height);
  // Resize handles lie just outside the canvas's right and bottom edges.
  EXPECT_EQ(f.resizeHandles[0]->Left, f.canvas.Left + f.canvas.Width);
  EXPECT_EQ(f.resizeHandles[1]->Top, f.canvas.Top + f.canvas.Height);
}

// A small laptop screen leaves the colour column too short for its last frames: the column
// grows by a scroll bar that brings the Fill Style frame and its pop-up into reach.
TEST(Startup, OnAShortScreenTheColourPanelScrollsToItsLastFrame) {
  // The third number is the usable height. The last case has the same 600-pixel screen as the
  // second but loses 40 pixels to a panel, so the column is shorter still.
  struct Case {
    ScreenMetrics screen;
    bool scrolls;
  } cases[] = {{{1280, 800, 800}, false}, {{1024, 600, 600}, true}, {{1024, 600, 560}, true}};
  for (const Case& c : cases) {
    Started s(c.screen);
    PaintWindow& f = s.f();
    // Usable heights differ between the cases, so this label tells which one failed.
    const std::string what = std::to_string(c.screen.workAreaHeightPx);
    EXPECT_EQ(f.colourPanelScroll.Visible, c.scrolls) << what;
    // The scroll bar widens the column rather than covering its frames, so the canvas has to give
    // up that width.
    EXPECT_EQ(f.colourPanel.Width,
              f.palettePanel.Width + (c.scrolls ? f.colourPanelScroll.Width : 0))
        << what;
    EXPECT_EQ(f.colourPanel.Left + f.colourPanel.Width, f.statusBar.Width) << what;
    EXPECT_EQ(f.canvasVScroll.Left + f.canvasVScroll.Width, f.colourPanel.Left) << what;
    if (!c.scrolls) continue;
    // Before any scrolling the last frame must reach below the panel; otherwise the checks after
    // the scroll would prove nothing.
    EXPECT_GT(f.fillStyleFrame.Top + f.fillStyleFrame.Height, f.colourPanel.Height) << what;
    // Assigning Value only sets the number. The frames move when the handler runs, so the test
    // calls it after each change.
    f.colourPanelScroll.Value = f.colourPanelScroll.Max;
    f.OnColourPanelScroll();
    EXPECT_LE(f.fillStyleFrame.Top + f.fillStyleFrame.Height, f.colourPanel.Height) << what;
    // The brush album reaches lowest: the bar stops where it ends.
    EXPECT_LE(f.brushAlbum.Top + f.brushAlbum.Height, f.colourPanel.Height) << what;
    // Together with the check above, this limits the empty space under the album at the end of the
    // scroll to 120 units plus two pixels.
    EXPECT_GE(f.brushAlbum.Top + f.brushAlbum.Height + 2 * kTwipsPerPixel,
              f.colourPanel.Height - 120)
        << what;
    // The pop-up must follow the scrolled frame, or it would open away from the button it belongs
    // to.
    EXPECT_EQ(f.fillStylePopup.Top + f.fillStylePopup.Height,
              f.toolbarStrip.Height + f.fillStyleFrame.Top + f.fillStyleFrame.Height)
        << what;
    f.colourPanelScroll.Value = 0;
    f.OnColourPanelScroll();
    EXPECT_EQ(f.palettePanel.Top, 0) << what;
  }
}

TEST(Startup, AFailingStepIsReportedAndSkipsTheRest) {
  FakePlatform platform;
  // The hook is set before the window is built, so any reading of the screen during loading
  // throws.
  platform.onScreen = [] { throw std::runtime_error("The screen cannot be read"); };
  PaintWindow f(platform);
  f.OnLoad();
  // Exactly one message shows that the error ended the loading: later steps neither ran nor
  // reported errors of their own.
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "The screen cannot be read");
  EXPECT_EQ(platform.messages[0].style, MsgStyle::OkError);
  EXPECT_EQ(platform.messages[0].title, "Pimbly Paint");
  // The flag must be cleared even when loading fails. While it is set, OnResize leaves the window
  // alone and the size limit would not be applied.
  EXPECT_FALSE(f.sizingAtStartup);
  EXPECT_NE(f.Caption, "Untitled - Pimbly Paint");  // New never ran
  EXPECT_NE(f.toolIndex, ToolIndex(ToolId::Pencil));
}

TEST(SizeClamp, MaximisingRestoresTheStartUpSize) {
  Started s;
  PaintWindow& f = s.f();
  // Assigning these fields does not run the handler here; OnResize is called once the whole state
  // is set, as if the system had just maximised the window.
  f.WindowState = kMaximized;
  f.Width = f.maxWindowWidth + 600;
  f.Height = static_cast<int32_t>(f.maxWindowHeight) + 600;
  f.Left = -8;
  f.Top = -8;
  f.OnResize();
  EXPECT_EQ(f.WindowState, kNormal);
  EXPECT_EQ(f.Width, f.maxWindowWidth);
  EXPECT_EQ(f.Height, f.maxWindowHeight);
  // Wider than the limit: narrowed, but the edge the user did not drag stays.
  EXPECT_EQ(f.Left, -8);
  EXPECT_EQ(f.Top, -8);
}

TEST(SizeClamp, ExactlyTheLimitMovesToTheScreenEdge) {
  Started s;
  PaintWindow& f = s.f();
  f.Left = 300;
  f.Top = 200;
  f.Width = f.maxWindowWidth;
  // Only the width equals its limit. The height is below its own, so Left moves to 0 while Top
  // keeps its 200, which shows that the two directions are treated separately.
  f.Height = 6000;
  f.OnResize();
  EXPECT_EQ(f.Left, 0);
  EXPECT_EQ(f.Top, 200);
  EXPECT_EQ(f.Height, 6000);  // smaller is allowed
}

TEST(SizeClamp, MinimisedOrFittingIsLeftAlone) {
  Started s;
  PaintWindow& f = s.f();
  f.WindowState = kMinimized;
  // The width is 900 units over the limit, so leaving it unchanged can only come from the
  // minimised state, and in the second half from the start-up flag.
  f.Width = f.maxWindowWidth + 900;
  f.OnResize();
  EXPECT_EQ(f.Width, f.maxWindowWidth + 900);
  f.WindowState = kNormal;
  f.sizingAtStartup = true;
  f.OnResize();
  EXPECT_EQ(f.Width, f.maxWindowWidth + 900);
}

TEST(ClosePrompt, AnUnchangedPictureClosesWithoutAQuestion) {
  Started s;
  bool cancel = false;
  s.f().OnClose(cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(s.platform.messages.empty());
}

// No closes and drops the changes, and it also clears the modified flag. Cancel keeps both the
// window and the flag. Yes leads to the save dialog, and giving up there must count as Cancel, or
// the picture would be lost.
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
    s.f().document.modified = true;
    s.platform.answers = {c.answer};
    // An empty name stands for a cancelled dialog. It is queued for each case, though only the Yes
    // answer gets as far as asking for a name.
    s.platform.saveNames = {std::nullopt};
    bool cancel = false;
    s.f().OnClose(cancel);
    ASSERT_EQ(s.platform.messages.size(), 1u);
    EXPECT_EQ(s.platform.messages[0].text, "Do you want to save the changes?");
    EXPECT_EQ(s.platform.messages[0].style, MsgStyle::YesNoCancelWarning);
    EXPECT_EQ(cancel, c.cancelled) << static_cast<int>(c.answer);
    EXPECT_EQ(s.f().document.modified, c.stillModified) << static_cast<int>(c.answer);
  }
}

// Code 0 shows the text passed in, codes 1 to 4 show fixed texts and ignore it, and other codes
// show nothing. The texts are compared whole, line breaks included.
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
    // The window is not loaded here, so the message list holds only what ShowErrorMessage adds.
    PaintWindow f(platform);
    f.ShowErrorMessage(c.code, "disk on fire");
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
  PaintWindow f(platform);
  // An empty text is not the same as an unknown code: the box still appears, with nothing in it.
  f.ShowErrorMessage(0, "");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "");
}

TEST(StatusBar, ShowsThePencilHintAndOriginAfterStartUp) {
  Started s;
  EXPECT_EQ(s.f().statusBar.Panels[0].Text, "Draws using a pencil with the selected dot size");
  EXPECT_EQ(s.f().statusBar.Panels[1].Text, "0,0");
  EXPECT_EQ(s.f().statusBar.Panels[2].Text, "");
}

// The colour panel's hover hints are checked with the palette.
TEST(StatusBar, HintsByCode) {
  struct Case {
    StatusHint info;
    int16_t percent;
    const char* hint;
  } cases[] = {
      {StatusHint::Filtering, 40, "Filtering... (40% complete)"},
      {StatusHint::ReadingColours, 7, "Retrieving color information... (7% complete)"},
      {static_cast<StatusHint>(7), 0, ""},  // an unknown hint shows nothing
  };
  for (const Case& c : cases) {
    Started s;
    // The position and size panels are filled first. Without old text in them, the checks for
    // empty panels would pass even if nothing were cleared.
    s.f().UpdateStatusBar(StatusHint::Tool, 15, 200);
    s.f().statusBar.Panels[2].Text = "stale";
    s.f().UpdateStatusBar(c.info, 0, 0, c.percent);
    EXPECT_EQ(s.f().statusBar.Panels[0].Text, c.hint);
    EXPECT_EQ(s.f().statusBar.Panels[1].Text, "") << static_cast<int>(c.info);
    EXPECT_EQ(s.f().statusBar.Panels[2].Text, "") << static_cast<int>(c.info);
  }
}

TEST(StatusBar, ADraggedShapeShowsItsSizeAndKeepsThePosition) {
  Started s;
  PaintWindow& f = s.f();
  f.toolIndex = ToolIndex(ToolId::Rectangle);
  // This puts 10,10 in the position panel before the drag starts, so the later check can tell a
  // kept position from one that followed the pointer to 50,30.
  f.UpdateStatusBar(StatusHint::Tool, 10, 10);
  f.gesture.drawing = true;
  f.gesture.startX = 10;
  f.gesture.startY = 10;
  f.gesture.endX = 50;
  f.gesture.endY = 30;
  f.UpdateStatusBar(StatusHint::Tool, 50, 30);
  EXPECT_EQ(f.statusBar.Panels[2].Text, "40x20");
  EXPECT_EQ(f.statusBar.Panels[1].Text, "10,10");
  // The size is end minus start with its sign kept: -110 - 10 = -120 and -25 - 10 = -35. Dragging
  // up or left therefore shows negative numbers.
  f.gesture.endX = -110;
  f.gesture.endY = -25;
  f.UpdateStatusBar(StatusHint::Tool, -110, -25);
  EXPECT_EQ(f.statusBar.Panels[2].Text, "-120x-35");
  // The pencil shows the position, fractions with their decimals.
  f.toolIndex = ToolIndex(ToolId::Pencil);
  // The gesture is still marked as drawing, yet the size panel empties and the position updates,
  // so the result depends on the tool as well as on the drag.
  f.UpdateStatusBar(StatusHint::Tool, 12.5f, 200);
  EXPECT_EQ(f.statusBar.Panels[1].Text, "12.5,200");
  EXPECT_EQ(f.statusBar.Panels[2].Text, "");
}

TEST(StatusBar, MenuTitlesEmptyEveryPanel) {
  Started s;
  PaintWindow& f = s.f();
  // Opening a menu empties the panels only for the moment: the next tool update below fills in
  // hint and position again.
  f.OnFileMenuOpened();
  for (const auto& p : f.statusBar.Panels) EXPECT_EQ(p.Text, "");
  f.UpdateStatusBar(StatusHint::Tool, 3, 4);
  EXPECT_EQ(f.statusBar.Panels[0].Text, "Draws using a pencil with the selected dot size");
  EXPECT_EQ(f.statusBar.Panels[1].Text, "3,4");
}

}  // namespace
}  // namespace pimbly
