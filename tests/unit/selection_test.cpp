// The floating selection, the clipboard commands and the effects: what the child sees on the
// canvas, what floats, and what the undo history records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/paint_window.h"
#include "support/pixels.h"
#include "support/started_form.h"

namespace pimbly {
namespace {

using testing::FillRect;
using testing::Pixels;

// A canvas whose every pixel tells where it is, so a pixel that moves can be traced.
Color Marked(int32_t x, int32_t y) { return (x & 0xFF) | (y & 0xFF) << 8 | 0x40 << 16; }

// The fixture the tests below start from: a marked picture of 240 x 160 unless told otherwise, the
// Select tool in hand and a baseline of undo steps. The tests drive the window's own handlers, so
// a selection exists only after Band, and NewSteps counts from the end of the constructor.
struct Scene : testing::StartedForm {
  explicit Scene(int32_t width = 240, int32_t height = 160) {
    f().SetPictureSize(f().canvas, width, height);
    Surface& c = f().canvas.Image;
    for (int32_t y = 0; y < c.Height(); ++y)
      for (int32_t x = 0; x < c.Width(); ++x) c.SetPixel(x, y, Marked(x, y));
    // The marked picture goes into the history before the baseline is read at the end. Taken the
    // other way round, this step would show up in NewSteps and every count in the tests would be
    // one too high.
    f().RecordUndoStep();
    f().OnToolChosen(ToolIndex(ToolId::Select));
    undoSteps = Steps();
  }
  Surface& canvas() { return f().canvas.Image; }
  PictureBox& sel() { return f().floatingSelection; }
  // The band dragged with the Select tool; releases where the last move went.
  void Band(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t shift = 0,
            int32_t button = kLeftButton) {
    // The band's lines run through the press and release pixels, and the selection is what lies
    // strictly between them: from 20 to 61 it starts at 21 and is 61 - 20 - 1 = 40 wide. The stop
    // halfway makes the band redraw at least once, so remains of an earlier position would be
    // noticed.
    f().OnCanvasPress(button, shift, static_cast<float>(x1), static_cast<float>(y1));
    f().OnCanvasMove(button, shift, static_cast<float>((x1 + x2) / 2),
                     static_cast<float>((y1 + y2) / 2));
    f().OnCanvasMove(button, shift, static_cast<float>(x2), static_cast<float>(y2));
    f().OnCanvasRelease(button, shift, static_cast<float>(x2), static_cast<float>(y2));
  }
  // Drags the floating selection by (dx, dy) from a point inside it.
  void DragSelection(int32_t dx, int32_t dy, int32_t shift = 0) {
    // Press and release are given relative to the selection, not to the canvas, so only the
    // difference between them moves it: dragged by (100, 0), a selection at (21, 21) ends at (121,
    // 21).
    f().OnSelectionPress(kLeftButton, shift, 1, 1);
    f().OnSelectionMove(kLeftButton, shift, static_cast<float>(1 + dx), static_cast<float>(1 + dy));
    f().OnSelectionRelease(kLeftButton, shift, static_cast<float>(1 + dx),
                           static_cast<float>(1 + dy));
  }
  // Undo steps recorded since the scene was set up.
  int Steps() const {
    // The history is a ring of eleven indexes, so Last may be smaller than First. With First at 9
    // and Last at 1 this gives (1 - 9 + 11) % 11 = 3. The result is never above 10, so it suits
    // only scenes that record a few steps.
    return (form->document.history.Last() - form->document.history.First() + 11) % 11;
  }
  // Can be read repeatedly in one test, since the baseline stays as the constructor left it; each
  // reading is a total, not the steps since the previous reading.
  int NewSteps() const { return Steps() - undoSteps; }
  int undoSteps = 0;
};

// Each side of the selection is the dragged extent less one. Dragging 20 to 60 gives 39, a plain
// Shift cuts both extents to the smaller, 30, and so gives 29 x 29, and an extent of one leaves
// nothing inside, so no selection is made.
TEST(Selection, TheBandMakesTheInsideTheSelection) {
  struct Case {
    const char* what;
    int32_t x1, y1, x2, y2, shift, button;
    bool made;
    int32_t left, top, width, height;
  } cases[] = {
      {"thin drag", 10, 10, 12, 30, 0, kLeftButton, true, 11, 11, 1, 19},
      {"reverse drag", 12, 30, 10, 10, 0, kLeftButton, true, 11, 11, 1, 19},
      {"plain", 20, 20, 60, 50, 0, kLeftButton, true, 21, 21, 39, 29},
      {"right button", 20, 20, 60, 50, 0, kRightButton, true, 21, 21, 39, 29},
      {"Shift squares", 20, 20, 60, 50, kShiftMask, kLeftButton, true, 21, 21, 29, 29},
      {"Shift+Ctrl does not", 20, 20, 60, 50, kShiftMask | kCtrlMask, kLeftButton, true, 21, 21, 39,
       29},
      {"click", 30, 30, 30, 30, 0, kLeftButton, false, 0, 0, 0, 0},
      {"one pixel wide", 30, 30, 31, 60, 0, kLeftButton, false, 0, 0, 0, 0},
      {"one pixel high", 30, 30, 60, 31, 0, kLeftButton, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A fresh scene for each case, because committing or leaving a selection would otherwise carry
    // over into the next band.
    Scene s;
    const auto before = Pixels(s.canvas());
    s.Band(c.x1, c.y1, c.x2, c.y2, c.shift, c.button);
    EXPECT_EQ(s.sel().Visible, c.made) << c.what;
    EXPECT_EQ(s.f().cutEntry.Enabled, c.made) << c.what;
    EXPECT_EQ(s.f().copyEntry.Enabled, c.made) << c.what;
    EXPECT_EQ(s.f().deleteEntry.Enabled, c.made) << c.what;
    EXPECT_EQ(s.f().cropEntry.Enabled, c.made) << c.what;
    EXPECT_EQ(s.f().toolbarButtons[3]->Enabled, c.made) << c.what;
    // Without a selection there is no image or frame to look at, so the case ends once the picture
    // is shown to be restored.
    if (!c.made) {
      EXPECT_EQ(Pixels(s.canvas()), before) << c.what << ": the band must be gone";
      continue;
    }
    EXPECT_EQ(s.sel().Left, c.left) << c.what;
    EXPECT_EQ(s.sel().Top, c.top) << c.what;
    EXPECT_EQ(s.sel().Image.Width(), c.width) << c.what;
    EXPECT_EQ(s.sel().Image.Height(), c.height) << c.what;
    EXPECT_TRUE(s.f().selection.inPlace) << c.what;
    for (int32_t y = 0; y < c.height; ++y)
      for (int32_t x = 0; x < c.width; ++x)
        ASSERT_EQ(s.sel().Image.Point(x, y), Marked(c.left + x, c.top + y)) << c.what;
    // Only the frame, one pixel outside, differs from the picture.
    const RectL inside{c.left, c.top, c.left + c.width, c.top + c.height};
    // Counted because the loop below only rejects changes in the wrong place; with no frame drawn
    // at all it would pass without noticing.
    int64_t changed = 0;
    for (int32_t y = 0; y < s.canvas().Height(); ++y)
      for (int32_t x = 0; x < s.canvas().Width(); ++x) {
        if (s.canvas().Point(x, y) == Marked(x, y)) continue;
        ++changed;
        // The right and bottom of the rectangle are exclusive, so they already name the frame's
        // own column and row, while left and top need one subtracted. For the plain case the
        // inside is columns 21 to 59, and the frame stands on 20 and 60.
        const bool onFrame = x >= inside.left - 1 && x <= inside.right && y >= inside.top - 1 &&
                             y <= inside.bottom &&
                             (x == inside.left - 1 || x == inside.right || y == inside.top - 1 ||
                              y == inside.bottom);
        ASSERT_TRUE(onFrame) << c.what << " " << x << "," << y;
      }
    EXPECT_GT(changed, 0) << c.what << ": the frame shows";
    // An untouched selection put down gives the picture back exactly, with no undo step.
    s.f().CommitSelection();
    EXPECT_EQ(Pixels(s.canvas()), before) << c.what;
    EXPECT_EQ(s.NewSteps(), 0) << c.what;
    EXPECT_FALSE(s.f().cutEntry.Enabled) << c.what;
  }
}

// Only the first drag decides between cutting and copying, from the keys held during it. The
// selection goes from (21, 21) to (121, 21) and then to (121, 71), and the old places are looked
// at after each drag.
TEST(Selection, TheFirstDragCutsAHoleUnlessCtrlAloneIsHeld) {
  struct Case {
    const char* what;
    int32_t firstShift, secondShift;
    bool holeAfterFirst;
  } cases[] = {
      {"plain drag", 0, 0, true},
      {"Ctrl alone copies", kCtrlMask, 0, false},
      {"Ctrl+Shift cuts", kCtrlMask | kShiftMask, 0, true},
      {"Ctrl copy, then a plain second drag", kCtrlMask, 0, false},
      {"a second drag with Ctrl", 0, kCtrlMask, true},
  };
  for (const Case& c : cases) {
    Scene s;
    s.Band(20, 20, 61, 51);  // 40 x 30 at (21, 21)
    s.DragSelection(100, 0, c.firstShift);
    EXPECT_FALSE(s.f().selection.inPlace) << c.what;
    EXPECT_EQ(s.canvas().Point(30, 30), c.holeAfterFirst ? kWhite : Marked(30, 30)) << c.what;
    s.DragSelection(0, 50, c.secondShift);
    // A second drag never cuts: the place the selection left after the first one is as it
    // was then (the picture, or what it showed under the frame).
    EXPECT_EQ(s.canvas().Point(125, 30), Marked(125, 30)) << c.what;
    EXPECT_EQ(s.canvas().Point(30, 30), c.holeAfterFirst ? kWhite : Marked(30, 30)) << c.what;
    s.f().CommitSelection();
    EXPECT_EQ(s.NewSteps(), 1) << c.what << ": a moved selection records its step";
    // The first and last pixels of the 40 x 30 selection are followed to the new place: (21, 21)
    // plus (100, 50) is (121, 71), and (60, 50) becomes (160, 100).
    EXPECT_EQ(s.canvas().Point(121, 71), Marked(21, 21)) << c.what;
    EXPECT_EQ(s.canvas().Point(160, 100), Marked(60, 50)) << c.what;
  }
}

TEST(Selection, PartsDraggedOffTheCanvasAreLostOnCommit) {
  Scene s;
  s.Band(20, 20, 61, 51);
  const int32_t w = s.canvas().Width();
  // With a width of 240 the shift is 199, which puts the left edge at 220. Columns 220 to 239 stay
  // on the canvas and 20 more hang over; the last visible one holds source column 21 + 19 = 40.
  s.DragSelection(w - 41, 0);  // half of it past the right edge
  s.f().CommitSelection();
  EXPECT_EQ(s.canvas().Width(), w);
  EXPECT_EQ(s.canvas().Point(w - 1, 30), Marked(40, 30));
}

TEST(Clipboard, PasteIsOfferedOnlyAfterTheFirstCopyOrCut) {
  Scene s;
  EXPECT_FALSE(s.f().pasteEntry.Enabled);
  EXPECT_FALSE(s.f().toolbarButtons[5]->Enabled);
  s.Band(20, 20, 61, 51);
  s.f().OnCopy();
  EXPECT_TRUE(s.f().pasteEntry.Enabled);
  EXPECT_TRUE(s.f().toolbarButtons[5]->Enabled);
  s.f().OnDelete();
  EXPECT_TRUE(s.f().pasteEntry.Enabled) << "never disabled again";
}

TEST(Clipboard, CopyThenPasteFloatsACopyAtTheTopLeft) {
  Scene s;
  s.Band(20, 20, 61, 51);
  s.f().OnCopy();
  s.f().OnPaste();
  EXPECT_EQ(s.NewSteps(), 0) << "the fresh selection was put down unchanged";
  EXPECT_TRUE(s.sel().Visible);
  EXPECT_EQ(s.sel().Left, 0);
  EXPECT_EQ(s.sel().Top, 0);
  // A pasted selection did not come from the canvas beneath it, so it is not in place, and putting
  // it down has to record a step even if it was never dragged.
  EXPECT_FALSE(s.f().selection.inPlace);
  EXPECT_EQ(s.sel().Image.Point(0, 0), Marked(21, 21));
  EXPECT_EQ(s.canvas().Point(30, 30), Marked(30, 30)) << "the source stays";

  // A second Paste puts the first down at (0, 0), with its step, and floats another.
  s.f().OnPaste();
  EXPECT_EQ(s.NewSteps(), 1);
  EXPECT_EQ(s.canvas().Point(0, 0), Marked(21, 21));
  EXPECT_TRUE(s.sel().Visible);
  s.f().CommitSelection();
  // The second copy lands on pixels identical to its own, and a step is still expected: recording
  // does not depend on whether the picture ends up different.
  EXPECT_EQ(s.NewSteps(), 2);
}

TEST(Clipboard, CutLeavesWhiteAndPasteBringsThePixelsBack) {
  Scene s;
  s.Band(20, 20, 61, 51);
  s.f().OnCut();
  EXPECT_FALSE(s.sel().Visible);
  EXPECT_EQ(s.NewSteps(), 1);
  // The two white pixels are the first and last of the inside, (21, 21) and (60, 50). The two
  // checked after them are opposite corners of the frame, which must have their picture colours
  // back.
  EXPECT_EQ(s.canvas().Point(21, 21), kWhite);
  EXPECT_EQ(s.canvas().Point(60, 50), kWhite);
  EXPECT_EQ(s.canvas().Point(20, 20), Marked(20, 20)) << "only the inside, frame erased";
  EXPECT_EQ(s.canvas().Point(61, 51), Marked(61, 51));
  s.f().OnPaste();
  s.f().CommitSelection();
  EXPECT_EQ(s.canvas().Point(0, 0), Marked(21, 21));
  EXPECT_EQ(s.canvas().Point(39, 29), Marked(60, 50));
}

TEST(Clipboard, DeleteFillsAFreshSelectionsPlaceOnly) {
  for (const bool dragged : {false, true}) {
    Scene s;
    s.Band(20, 20, 61, 51);
    if (dragged) s.DragSelection(100, 0);
    // Read after the drag, so the check below measures the delete alone, whatever the drag may
    // have recorded.
    const int stepsBefore = s.NewSteps();
    s.f().OnDelete();
    EXPECT_EQ(s.NewSteps(), stepsBefore + 1) << dragged;
    // The place it came from is white either way: filled now, or cut when it was lifted.
    for (int32_t y = 21; y < 51; ++y)
      for (int32_t x = 21; x < 61; ++x) ASSERT_EQ(s.canvas().Point(x, y), kWhite) << x << "," << y;
    // Rows 20 and 51 carried the frame's top and bottom edges. The run from 19 to 62 takes in its
    // corners at 20 and 61 and one pixel beyond each, so any remains of the frame are found.
    for (int32_t x = 19; x <= 62; ++x) {
      EXPECT_EQ(s.canvas().Point(x, 20), Marked(x, 20)) << dragged;
      EXPECT_EQ(s.canvas().Point(x, 51), Marked(x, 51)) << dragged;
    }
    // Where a dragged selection floated, the picture is as it was under it.
    EXPECT_EQ(s.canvas().Point(130, 30), Marked(130, 30)) << dragged;
    EXPECT_FALSE(s.f().copyEntry.Enabled);
  }
}

TEST(Clipboard, CropMakesTheSelectionThePicture) {
  Scene s;
  s.Band(20, 20, 61, 51);
  s.f().OnCrop();
  EXPECT_EQ(s.canvas().Width(), 40);
  EXPECT_EQ(s.canvas().Height(), 30);
  // The control's size is in twips, 15 to a pixel, while the surface counts pixels; both must
  // follow the crop, here 600 for 40.
  EXPECT_EQ(s.f().canvas.Width, 40 * 15);
  EXPECT_EQ(s.canvas().Point(0, 0), Marked(21, 21));
  EXPECT_EQ(s.NewSteps(), 1);
  for (MenuItem* m : {&s.f().cutEntry, &s.f().copyEntry, &s.f().deleteEntry, &s.f().cropEntry})
    EXPECT_FALSE(m->Enabled) << m->Name;
}

TEST(Clipboard, PasteChoosesTheSelectTool) {
  Scene s;
  s.Band(20, 20, 61, 51);
  s.f().OnCopy();
  // Put down before the tool changes, so that the paste starts with nothing floating and the
  // Pencil in hand.
  s.f().CommitSelection();
  s.f().OnToolChosen(ToolIndex(ToolId::Pencil));
  s.f().OnPaste();
  EXPECT_EQ(s.f().CurrentTool(), ToolId::Select);
  EXPECT_TRUE(s.f().toolFrames[ToolIndex(ToolId::Select)]->Visible);
}

TEST(Clipboard, APasteLargerThanTheCanvasKeepsOnlyTheInside) {
  Scene s;
  Surface big(2000, 1500);
  testing::Flood(big, 0x123456);
  s.f().selection.Copy(big);
  // The surface went to the clipboard directly, not through OnCopy, so Paste has to be enabled by
  // hand here.
  s.f().SetPasteEnabled(true);
  s.f().OnPaste();
  s.f().CommitSelection();
  EXPECT_EQ(testing::PixelsOf(s.canvas(), 0x123456).size(),
            static_cast<size_t>(s.canvas().Width()) * s.canvas().Height());
}

// ---- Effects ----

TEST(Effects, ResizeOfASelectionFollowsTheMode) {
  struct Case {
    MenuItem PaintWindow::*mode;
    int32_t width, height;
  } cases[] = {{&PaintWindow::resizeBothEntry, 100, 50},
               {&PaintWindow::resizeWidthEntry, 100, 100},
               {&PaintWindow::resizeHeightEntry, 200, 50}};
  for (const Case& c : cases) {
    Scene s;
    s.Band(20, 20, 221, 121);  // 200 x 100 at (21, 21)
    // The mode must be chosen before the percentage, since OnResizeBy applies whichever mode is
    // current: 50% of 200 x 100 is 100 x 50 for both, 100 x 100 for width and 200 x 50 for height.
    s.f().OnResizeMode(s.f().*c.mode);
    s.f().OnResizeBy(1);  // 50%
    EXPECT_EQ(s.sel().Image.Width(), c.width);
    EXPECT_EQ(s.sel().Image.Height(), c.height);
    EXPECT_EQ(s.sel().Left, 21);
    EXPECT_EQ(s.sel().Top, 21);
    EXPECT_EQ(s.NewSteps(), 0) << "nothing recorded while it floats";
    EXPECT_FALSE(s.f().selection.inPlace);
  }
}

TEST(Effects, ResizePastTheLimitIsRefusedButStillRecorded) {
  testing::StartedForm s;
  PaintWindow& f = s.f();
  f.SetPictureSize(f.canvas, 2000, 300);
  // Starting the history afresh means that Undo, when found enabled below, was enabled by the
  // refused resize and not by the setup.
  f.ResetHistory();
  f.OnResizeBy(6);  // 200%: 2000 x 15 x 2 = 60000 twips
  EXPECT_EQ(f.canvas.Image.Width(), 2000);
  EXPECT_TRUE(f.undoEntry.Enabled);
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(Effects, ShrinkingAveragesAndGrowingRepeatsPixels) {
  testing::StartedForm s;
  PaintWindow& f = s.f();
  f.SetPictureSize(f.canvas, 4, 2);
  Surface& c = f.canvas.Image;
  c.SetPixel(0, 0, 0x000000);
  c.SetPixel(1, 0, 0x0000FF);
  c.SetPixel(0, 1, 0x0000FF);
  c.SetPixel(1, 1, 0x0000FF);
  testing::FillRect(c, {2, 0, 4, 2}, 0x00FF00);
  f.OnResizeBy(1);  // 50%: 2 x 1
  ASSERT_EQ(c.Width(), 2);
  ASSERT_EQ(c.Height(), 1);
  // The left 2 x 2 block holds one black pixel and three of 255, so the mean is 191.25, which
  // becomes 191, or 0xBF.
  EXPECT_EQ(c.Point(0, 0), 0x0000BF);  // (0 + 255 * 3) / 4, rounded
  EXPECT_EQ(c.Point(1, 0), 0x00FF00);
  f.OnResizeBy(6);  // 200%: 4 x 2, each pixel doubled
  ASSERT_EQ(c.Width(), 4);
  EXPECT_EQ(c.Point(1, 1), 0x0000BF);
  EXPECT_EQ(c.Point(2, 0), 0x00FF00);
  // A quarter of so small a size is less than a pixel. The size has to stop at 1 x 1, since
  // reaching zero would leave no picture.
  for (int i = 0; i < 20; ++i) f.OnResizeBy(0);  // 25% again and again
  EXPECT_EQ(c.Width(), 1);
  EXPECT_EQ(c.Height(), 1);
}

// Quarter turns move every pixel; flips and inversions undo themselves.
TEST(Effects, FlipsTurnsAndInversionComeBackExactly) {
  struct Case {
    const char* what;
    void (*apply)(PaintWindow&);
    int times;
  } cases[] = {
      {"flip horizontal twice", [](PaintWindow& f) { f.OnFlipHorizontal(); }, 2},
      {"flip vertical twice", [](PaintWindow& f) { f.OnFlipVertical(); }, 2},
      {"invert twice", [](PaintWindow& f) { f.OnInvertColours(); }, 2},
      {"four clockwise quarter turns", [](PaintWindow& f) { f.OnRotateBy(1); }, 4},
      {"clockwise then anti-clockwise",
       [](PaintWindow& f) {
         f.OnRotateBy(1);
         f.OnRotateDirection(false);
         f.OnRotateBy(1);
         f.OnRotateDirection(true);
       },
       1},
  };
  for (const Case& c : cases) {
    // The sides differ so that a turn which failed to swap them, or to swap them back, shows in
    // the width.
    Scene s(500, 400);
    const auto before = Pixels(s.canvas());
    for (int i = 0; i < c.times; ++i) c.apply(s.f());
    EXPECT_EQ(s.canvas().Width(), 500) << c.what;
    EXPECT_EQ(Pixels(s.canvas()), before) << c.what;
  }
}

TEST(Effects, AQuarterTurnMovesEveryPixelIntoTheSwappedSize) {
  Scene s(500, 400);
  s.f().OnRotateBy(1);  // 90 degrees clockwise
  ASSERT_EQ(s.canvas().Width(), 400);
  ASSERT_EQ(s.canvas().Height(), 500);
  EXPECT_EQ(s.f().canvas.Width, 400 * 15);
  // A clockwise turn brings the old left column to the top row, read from the bottom up: new (0,
  // 0) is old (0, 399) and new (123, 321) is old (321, 276). Four corners and an inner point are
  // tried.
  for (auto [x, y] : {std::pair{0, 0}, {399, 0}, {0, 499}, {399, 499}, {123, 321}})
    EXPECT_EQ(s.canvas().Point(x, y), Marked(y, 399 - x)) << x << "," << y;
  s.f().OnRotateDirection(false);
  s.f().OnRotateBy(5);  // 270 anti-clockwise is 90 clockwise
  ASSERT_EQ(s.canvas().Width(), 500);
  EXPECT_EQ(s.canvas().Point(0, 0), Marked(499, 399)) << "two quarter turns are half a turn";
}

TEST(Effects, HalfATurnIsTwoFlipsAndTwoSteps) {
  Scene s(50, 40);
  s.f().OnRotateBy(3);
  // Two steps mean that a single Undo takes back only one of the flips.
  EXPECT_EQ(s.NewSteps(), 2);
  EXPECT_EQ(s.canvas().Point(0, 0), Marked(49, 39));
}

TEST(Effects, AnEighthTurnKeepsTheSizeWithWhiteCorners) {
  Scene s(200, 100);
  testing::Flood(s.canvas(), 0x336699);
  s.f().OnRotateBy(0);
  EXPECT_EQ(s.canvas().Width(), 200);
  EXPECT_EQ(s.canvas().Height(), 100);
  // Turned back by 45 degrees about the centre, a corner lies about 106 pixels away along one axis
  // and 35 along the other. That is outside the 200 x 100 picture whichever way it turns, so
  // nothing but white can be there.
  EXPECT_EQ(s.canvas().Point(0, 0), kWhite);
  EXPECT_EQ(s.canvas().Point(199, 99), kWhite);
  EXPECT_EQ(s.canvas().Point(100, 50), 0x336699);
  EXPECT_EQ(s.NewSteps(), 1);
}

TEST(Effects, OnAFloatingSelectionNothingIsRecordedUntilItIsPutDown) {
  Scene s;
  s.Band(20, 20, 61, 51);
  for (void (PaintWindow::*effect)() :
       {&PaintWindow::OnFlipHorizontal, &PaintWindow::OnFlipVertical,
        &PaintWindow::OnInvertColours})
    (s.f().*effect)();
  s.f().OnRotateBy(1);
  EXPECT_EQ(s.NewSteps(), 0);
  // The quarter turn swaps 40 x 30 to 30 x 40. The three effects before it leave the size alone.
  EXPECT_EQ(s.sel().Image.Width(), 30) << "turned on its side";
  s.f().CommitSelection();
  EXPECT_EQ(s.NewSteps(), 1);
}

// A selection changed before it was ever dragged is lifted as a drag lifts it: put down, it
// shows alone, without the unchanged original around it.
TEST(Effects, AnEffectLiftsASelectionStillInPlace) {
  Scene s;
  s.Band(20, 20, 61, 51);  // 40 x 30 at (21, 21)
  s.f().OnRotateBy(1);     // 30 x 40 now
  s.f().CommitSelection();
  // The turned image keeps its top left at (21, 21) and covers columns 21 to 50 and rows 21 to 60.
  // Column 55 is outside it but inside the original, so it shows the hole.
  EXPECT_EQ(s.canvas().Point(55, 25), kWhite) << "the original's corner is left behind";
  // Row 55 is below the original's last row, 50, so only the turned image can have painted it;
  // (30, 55) less (21, 21) is (9, 34) in the selection's own image, which is still readable after
  // the commit.
  EXPECT_EQ(s.canvas().Point(30, 55), s.sel().Image.Point(9, 34)) << "the turned bar";
  EXPECT_EQ(s.canvas().Point(70, 70), Marked(70, 70)) << "the rest is untouched";
}

TEST(Effects, ClearKeepsTheSizeAndRecordsOneStep) {
  Scene s;
  const int32_t w = s.canvas().Width(), h = s.canvas().Height();
  s.f().OnClear();
  EXPECT_EQ(s.canvas().Width(), w);
  EXPECT_EQ(s.canvas().Height(), h);
  EXPECT_EQ(testing::InkCount(s.canvas()), 0);
  EXPECT_EQ(s.NewSteps(), 1);
}

TEST(Effects, SaveWritesWhatTheChildSees) {
  Scene s;
  s.Band(20, 20, 61, 51);
  s.DragSelection(100, 0);
  // Taken while the selection still floats, so the result has to combine canvas and selection and
  // leave out the frame, whose corner would be at (120, 20).
  const Surface shown = s.f().PictureAsShown();
  EXPECT_EQ(shown.Point(121, 21), Marked(21, 21)) << "the floating selection is in it";
  EXPECT_EQ(shown.Point(21, 21), kWhite) << "the hole is in it";
  EXPECT_EQ(shown.Point(120, 20), Marked(120, 20)) << "the frame is not";
}

// When a paste, a finished polygon or a filter changes what the tool does next, the hint
// follows at once: a stale "Press and hold down CTRL..." or "Filtering... (100% complete)"
// would stay until the pointer moved.
TEST(StatusBar, AfterTheWorkTheToolsOwnHintShows) {
  struct Case {
    const char* what;
    void (*work)(Scene&);
    const char* hint;
  } cases[] = {
      {"paste with the Select tool in hand",
       [](Scene& s) {
         s.Band(20, 20, 61, 51);
         s.f().OnCopy();
         s.f().OnPaste();
       },
       "Selects a rectangular part of the picture to move or delete"},
      {"a polygon finished with Enter",
       [](Scene& s) {
         s.f().SelectTool(ToolIndex(ToolId::Polygon));
         // The corners are (20, 20), (80, 50) and (50, 35), all on one line. The shape does not
         // matter here, only the hint after Enter.
         for (float x : {20.0f, 80.0f, 50.0f}) {
           s.f().OnCanvasPress(kLeftButton, 0, x, x / 2 + 10);
           s.f().OnCanvasRelease(kLeftButton, 0, x, x / 2 + 10);
         }
         s.f().OnCanvasKeyUp(13, 0);
       },
       "Draws a polygon with the selected outline width and fill area"},
      {"a filter on the picture", [](Scene& s) { s.f().DoFilter(0); },
       "Selects a rectangular part of the picture to move or delete"},
  };
  for (const Case& c : cases) {
    Scene s;
    // A stale hint is planted first, so a case cannot pass merely because the right text was there
    // from the start.
    s.f().UpdateStatusBar(StatusHint::Filtering, 0, 0, 100);
    c.work(s);
    EXPECT_EQ(s.f().statusBar.Panels[0].Text, c.hint) << c.what;
  }
}

}  // namespace
}  // namespace pimbly
