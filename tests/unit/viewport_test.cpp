// The canvas viewport: the resize handles' drag and the scroll bars that follow the canvas.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/frm_paint.h"
#include "support/pixels.h"
#include "support/started_form.h"
#include "surface/io/picture_io.h"
#include "surface/numbers.h"

namespace pimbly {
namespace {

namespace fs = std::filesystem;

enum Handle { kRight = 0, kBottom = 1, kCorner = 2 };

struct Viewport : testing::StartedForm {
  frmPaint& F() { return f(); }
  int32_t HomeLeft() { return f().fraTools.Width; }
  int32_t HomeTop() { return f().fraStandardToolBar.Height; }
  // A drag of handle i by whole pixels in steps: the handle follows the pointer, so each move
  // reports the pointer's place inside the handle, as far from the grab point as it moved.
  void Drag(int i, int32_t dxPx, int32_t dyPx, int steps = 3) {
    const float grab = 30;
    f().picPaintResize_MouseDown(i, kLeftButton, 0, grab, grab);
    int32_t doneX = 0, doneY = 0;
    for (int k = 1; k <= steps; ++k) {
      const int32_t x = dxPx * k / steps, y = dyPx * k / steps;
      f().picPaintResize_MouseMove(i, kLeftButton, 0, grab + 15.0f * (x - doneX),
                                   grab + 15.0f * (y - doneY));
      doneX = x;
      doneY = y;
    }
    f().picPaintResize_MouseUp(i, kLeftButton, 0, grab, grab);
  }
};

TEST(ResizeHandles, ADragChangesTheSizeItsHandleOwnsAndRecordsOneStep) {
  struct Case {
    Handle handle;
    int32_t dx, dy;
    int32_t dw, dh;  // twips
  } cases[] = {
      {kRight, 30, 17, 450, 0},
      {kBottom, -12, 20, 0, 300},
      {kCorner, 30, -20, 450, -300},
      {kRight, -40, 0, -600, 0},
  };
  for (const Case& c : cases) {
    Viewport s;
    frmPaint& f = s.F();
    const int32_t w = f.picPaint.Width, h = f.picPaint.Height;
    s.Drag(c.handle, c.dx, c.dy);
    EXPECT_EQ(f.picPaint.Width, w + c.dw) << c.handle;
    EXPECT_EQ(f.picPaint.Height, h + c.dh) << c.handle;
    EXPECT_EQ(f.picPaint.Image.Width(), CLng((w + c.dw) / 15.0));
    EXPECT_EQ(f.picPaint.Image.Height(), CLng((h + c.dh) / 15.0));
    EXPECT_EQ(f.intBufferIndex, 1) << "one snapshot for the whole drag";
    EXPECT_TRUE(f.mnuUndo.Enabled);
    EXPECT_TRUE(f.blnModified);
    // The handles sit just outside the new right and bottom edges.
    EXPECT_EQ(f.picPaintResize[kRight]->Left, f.picPaint.Left + f.picPaint.Width);
    EXPECT_EQ(f.picPaintResize[kBottom]->Top, f.picPaint.Top + f.picPaint.Height);
    EXPECT_EQ(f.picPaintResize[kCorner]->Left, f.picPaintResize[kRight]->Left);
    f.mnuUndo_Click();
    EXPECT_EQ(f.picPaint.Width, w);
    EXPECT_EQ(f.picPaint.Height, h);
  }
}

TEST(ResizeHandles, PressAndReleaseWithoutMovingRecordsNothing) {
  Viewport s;
  frmPaint& f = s.F();
  f.picPaintResize_MouseDown(kCorner, kLeftButton, 0, 30, 30);
  f.picPaintResize_MouseMove(kCorner, kLeftButton, 0, 30, 30);
  f.picPaintResize_MouseUp(kCorner, kLeftButton, 0, 30, 30);
  EXPECT_EQ(f.intBufferIndex, 0);
  EXPECT_FALSE(f.mnuUndo.Enabled);
  EXPECT_FALSE(f.blnModified);
  // A move without a press changes nothing either.
  const int32_t w = f.picPaint.Width;
  f.picPaintResize_MouseMove(kRight, 0, 0, 300, 30);
  EXPECT_EQ(f.picPaint.Width, w);
}

TEST(ResizeHandles, GrowthIsWhiteAndShrinkingCutsThePicture) {
  Viewport s;
  frmPaint& f = s.F();
  f.picPaint.Image.Resize(20, 10);
  f.picPaint.Width = 20 * 15;
  f.picPaint.Height = 10 * 15;
  testing::Flood(f.picPaint.Image, kBlack);
  s.Drag(kCorner, 5, 2, 1);
  Surface want(25, 12);
  testing::FillRect(want, {0, 0, 20, 10}, kBlack);
  EXPECT_EQ(testing::ToArt(f.picPaint.Image), testing::ToArt(want));
  s.Drag(kCorner, -15, -8, 1);
  EXPECT_EQ(f.picPaint.Image.Width(), 10);
  EXPECT_EQ(f.picPaint.Image.Height(), 4);
  EXPECT_EQ(testing::InkCount(f.picPaint.Image, kBlack), 0) << "what is left is the old picture";
}

TEST(ResizeHandles, TheSizeStaysBetweenOnePixelAndThePictureLimit) {
  Viewport s;
  frmPaint& f = s.F();
  s.Drag(kRight, -5000, 0);  // far past the left edge
  EXPECT_GE(f.picPaint.Image.Width(), 1);
  EXPECT_GT(f.picPaint.Width, 0);
  s.Drag(kCorner, 40000, 40000, 2);  // far past the screen
  EXPECT_EQ(f.picPaint.Image.Width(), kMaxPictureSide);
  EXPECT_EQ(f.picPaint.Image.Height(), kMaxPictureSide);
  // The bars reach the far end: a 32-bit value, beyond what a 16-bit one could hold.
  EXPECT_EQ(f.hscPaint.Max, CLng((f.picPaint.Width - f.StandardDrawingAreawidth) / 15.0));
  f.hscPaint.Value = f.hscPaint.Max;
  f.hscPaint_Change();
  EXPECT_EQ(f.picPaint.Left, s.HomeLeft() - 15 * f.hscPaint.Max);
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(ScrollBars, FollowTheCanvasWiderThanTheDrawingArea) {
  Viewport s;
  frmPaint& f = s.F();
  EXPECT_FALSE(f.hscPaint.Enabled);
  EXPECT_FALSE(f.vscPaint.Enabled);
  // 600 twips wider than the drawing area: 40 units of 15 twips to scroll.
  s.Drag(kRight, (f.StandardDrawingAreawidth + 600 - f.picPaint.Width) / 15, 0);
  ASSERT_EQ(f.picPaint.Width, f.StandardDrawingAreawidth + 600);
  EXPECT_TRUE(f.hscPaint.Enabled);
  EXPECT_EQ(f.hscPaint.Max, 40);
  EXPECT_FALSE(f.vscPaint.Enabled);
  f.hscPaint.Value = 40;
  f.hscPaint_Change();
  EXPECT_EQ(f.picPaint.Left, s.HomeLeft() - 600);
  EXPECT_EQ(f.picPaintResize[kRight]->Left, f.picPaint.Left + f.picPaint.Width);
  // Shrinking back: no bar, and the canvas at home.
  s.Drag(kRight, -40, 0);
  EXPECT_FALSE(f.hscPaint.Enabled);
  EXPECT_EQ(f.picPaint.Left, s.HomeLeft());
  // The vertical bar the same way, from the top.
  s.Drag(kBottom, 0, 20);
  EXPECT_TRUE(f.vscPaint.Enabled);
  EXPECT_EQ(f.vscPaint.Max, CLng((f.picPaint.Height - f.StandardDrawingAreaHeight) / 15.0));
  f.vscPaint.Value = 10;
  f.vscPaint_Change();
  EXPECT_EQ(f.picPaint.Top, s.HomeTop() - 150);
  // Undo gives the old size back, and the bar follows it.
  f.mnuUndo_Click();
  EXPECT_FALSE(f.vscPaint.Enabled);
  EXPECT_EQ(f.picPaint.Top, s.HomeTop());
}

TEST(ScrollBars, FollowAPictureOpenedLargerThanTheDrawingArea) {
  Viewport s;
  frmPaint& f = s.F();
  const fs::path file =
      fs::temp_directory_path() / ("pimbly-viewport-" + std::to_string(::getpid()) + ".bmp");
  ASSERT_TRUE(SavePicture(Surface(3000, 2000), file.string()));
  s.platform.openNames.push_back(file.string());
  f.mnuOpen_Click();
  fs::remove(file);
  ASSERT_EQ(f.picPaint.Image.Width(), 3000);
  EXPECT_TRUE(f.hscPaint.Enabled);
  EXPECT_TRUE(f.vscPaint.Enabled);
  EXPECT_EQ(f.hscPaint.Max, CLng((45000 - f.StandardDrawingAreawidth) / 15.0));
  EXPECT_EQ(f.vscPaint.Max, CLng((30000 - f.StandardDrawingAreaHeight) / 15.0));
  // A value past a smaller picture's end is brought back to it.
  f.hscPaint.Value = f.hscPaint.Max;
  f.hscPaint_Change();
  s.Drag(kRight, -1000, 0, 1);
  EXPECT_EQ(f.hscPaint.Value, f.hscPaint.Max);
  EXPECT_EQ(f.picPaint.Left, s.HomeLeft() - 15 * f.hscPaint.Value);
}

}  // namespace
}  // namespace pimbly
