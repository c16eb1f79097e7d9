// The canvas viewport: the resize handles' drag and the scroll bars that follow the canvas.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/paint_window.h"
#include "support/pixels.h"
#include "support/started_form.h"
#include "surface/io/picture_io.h"
#include "surface/numbers.h"

namespace pimbly {
namespace {

namespace fs = std::filesystem;

enum Handle { kRight = 0, kBottom = 1, kCorner = 2 };

struct Viewport : testing::StartedForm {
  PaintWindow& F() { return f(); }
  int32_t HomeLeft() { return f().toolbox.Width; }
  int32_t HomeTop() { return f().toolbarStrip.Height; }
  // A drag of handle i by whole pixels in steps: the handle follows the pointer, so each move
  // reports the pointer's place inside the handle, as far from the grab point as it moved.
  void Drag(int i, int32_t dxPx, int32_t dyPx, int steps = 3) {
    const float grab = 30;
    f().OnResizeHandlePress(i, kLeftButton, 0, grab, grab);
    int32_t doneX = 0, doneY = 0;
    for (int k = 1; k <= steps; ++k) {
      const int32_t x = dxPx * k / steps, y = dyPx * k / steps;
      f().OnResizeHandleMove(i, kLeftButton, 0, grab + 15.0f * (x - doneX),
                             grab + 15.0f * (y - doneY));
      doneX = x;
      doneY = y;
    }
    f().OnResizeHandleRelease(i, kLeftButton, 0, grab, grab);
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
    PaintWindow& f = s.F();
    const int32_t w = f.canvas.Width, h = f.canvas.Height;
    s.Drag(c.handle, c.dx, c.dy);
    EXPECT_EQ(f.canvas.Width, w + c.dw) << c.handle;
    EXPECT_EQ(f.canvas.Height, h + c.dh) << c.handle;
    EXPECT_EQ(f.canvas.Image.Width(), CLng((w + c.dw) / 15.0));
    EXPECT_EQ(f.canvas.Image.Height(), CLng((h + c.dh) / 15.0));
    EXPECT_EQ(f.document.history.Current(), 1) << "one snapshot for the whole drag";
    EXPECT_TRUE(f.undoEntry.Enabled);
    EXPECT_TRUE(f.document.modified);
    // The handles sit just outside the new right and bottom edges.
    EXPECT_EQ(f.resizeHandles[kRight]->Left, f.canvas.Left + f.canvas.Width);
    EXPECT_EQ(f.resizeHandles[kBottom]->Top, f.canvas.Top + f.canvas.Height);
    EXPECT_EQ(f.resizeHandles[kCorner]->Left, f.resizeHandles[kRight]->Left);
    f.OnUndo();
    EXPECT_EQ(f.canvas.Width, w);
    EXPECT_EQ(f.canvas.Height, h);
  }
}

TEST(ResizeHandles, PressAndReleaseWithoutMovingRecordsNothing) {
  Viewport s;
  PaintWindow& f = s.F();
  f.OnResizeHandlePress(kCorner, kLeftButton, 0, 30, 30);
  f.OnResizeHandleMove(kCorner, kLeftButton, 0, 30, 30);
  f.OnResizeHandleRelease(kCorner, kLeftButton, 0, 30, 30);
  EXPECT_EQ(f.document.history.Current(), 0);
  EXPECT_FALSE(f.undoEntry.Enabled);
  EXPECT_FALSE(f.document.modified);
  // A move without a press changes nothing either.
  const int32_t w = f.canvas.Width;
  f.OnResizeHandleMove(kRight, 0, 0, 300, 30);
  EXPECT_EQ(f.canvas.Width, w);
}

TEST(ResizeHandles, GrowthIsWhiteAndShrinkingCutsThePicture) {
  Viewport s;
  PaintWindow& f = s.F();
  f.canvas.Image.Resize(20, 10);
  f.canvas.Width = 20 * 15;
  f.canvas.Height = 10 * 15;
  testing::Flood(f.canvas.Image, kBlack);
  s.Drag(kCorner, 5, 2, 1);
  Surface want(25, 12);
  testing::FillRect(want, {0, 0, 20, 10}, kBlack);
  EXPECT_EQ(testing::ToArt(f.canvas.Image), testing::ToArt(want));
  s.Drag(kCorner, -15, -8, 1);
  EXPECT_EQ(f.canvas.Image.Width(), 10);
  EXPECT_EQ(f.canvas.Image.Height(), 4);
  EXPECT_EQ(testing::InkCount(f.canvas.Image, kBlack), 0) << "what is left is the old picture";
}

TEST(ResizeHandles, TheSizeStaysBetweenOnePixelAndThePictureLimit) {
  Viewport s;
  PaintWindow& f = s.F();
  s.Drag(kRight, -5000, 0);  // far past the left edge
  EXPECT_GE(f.canvas.Image.Width(), 1);
  EXPECT_GT(f.canvas.Width, 0);
  s.Drag(kCorner, 40000, 40000, 2);  // far past the screen
  EXPECT_EQ(f.canvas.Image.Width(), kMaxPictureSide);
  EXPECT_EQ(f.canvas.Image.Height(), kMaxPictureSide);
  // The bars reach the far end: a 32-bit value, beyond what a 16-bit one could hold.
  EXPECT_EQ(f.canvasHScroll.Max, CLng((f.canvas.Width - f.drawingAreaWidth) / 15.0));
  f.canvasHScroll.Value = f.canvasHScroll.Max;
  f.OnCanvasHScroll();
  EXPECT_EQ(f.canvas.Left, s.HomeLeft() - 15 * f.canvasHScroll.Max);
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(ScrollBars, FollowTheCanvasWiderThanTheDrawingArea) {
  Viewport s;
  PaintWindow& f = s.F();
  EXPECT_FALSE(f.canvasHScroll.Enabled);
  EXPECT_FALSE(f.canvasVScroll.Enabled);
  // 600 twips wider than the drawing area: 40 units of 15 twips to scroll.
  s.Drag(kRight, (f.drawingAreaWidth + 600 - f.canvas.Width) / 15, 0);
  ASSERT_EQ(f.canvas.Width, f.drawingAreaWidth + 600);
  EXPECT_TRUE(f.canvasHScroll.Enabled);
  EXPECT_EQ(f.canvasHScroll.Max, 40);
  EXPECT_FALSE(f.canvasVScroll.Enabled);
  f.canvasHScroll.Value = 40;
  f.OnCanvasHScroll();
  EXPECT_EQ(f.canvas.Left, s.HomeLeft() - 600);
  EXPECT_EQ(f.resizeHandles[kRight]->Left, f.canvas.Left + f.canvas.Width);
  // Shrinking back: no bar, and the canvas at home.
  s.Drag(kRight, -40, 0);
  EXPECT_FALSE(f.canvasHScroll.Enabled);
  EXPECT_EQ(f.canvas.Left, s.HomeLeft());
  // The vertical bar the same way, from the top.
  s.Drag(kBottom, 0, 20);
  EXPECT_TRUE(f.canvasVScroll.Enabled);
  EXPECT_EQ(f.canvasVScroll.Max, CLng((f.canvas.Height - f.drawingAreaHeight) / 15.0));
  f.canvasVScroll.Value = 10;
  f.OnCanvasVScroll();
  EXPECT_EQ(f.canvas.Top, s.HomeTop() - 150);
  // Undo gives the old size back, and the bar follows it.
  f.OnUndo();
  EXPECT_FALSE(f.canvasVScroll.Enabled);
  EXPECT_EQ(f.canvas.Top, s.HomeTop());
}

TEST(ScrollBars, FollowAPictureOpenedLargerThanTheDrawingArea) {
  Viewport s;
  PaintWindow& f = s.F();
  const fs::path file =
      fs::temp_directory_path() / ("pimbly-viewport-" + std::to_string(::getpid()) + ".bmp");
  ASSERT_TRUE(SavePicture(Surface(3000, 2000), file.string()));
  s.platform.openNames.push_back(file.string());
  f.OnOpen();
  fs::remove(file);
  ASSERT_EQ(f.canvas.Image.Width(), 3000);
  EXPECT_TRUE(f.canvasHScroll.Enabled);
  EXPECT_TRUE(f.canvasVScroll.Enabled);
  EXPECT_EQ(f.canvasHScroll.Max, CLng((45000 - f.drawingAreaWidth) / 15.0));
  EXPECT_EQ(f.canvasVScroll.Max, CLng((30000 - f.drawingAreaHeight) / 15.0));
  // A value past a smaller picture's end is brought back to it.
  f.canvasHScroll.Value = f.canvasHScroll.Max;
  f.OnCanvasHScroll();
  s.Drag(kRight, -1000, 0, 1);
  EXPECT_EQ(f.canvasHScroll.Value, f.canvasHScroll.Max);
  EXPECT_EQ(f.canvas.Left, s.HomeLeft() - 15 * f.canvasHScroll.Value);
}

}  // namespace
}  // namespace pimbly
