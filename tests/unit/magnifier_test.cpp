// The magnifier: zoom levels and the view's size and place, coordinates between view and
// canvas, drawing through the view, and a redraw that copies only what changed.
#include <gtest/gtest.h>

#include <random>

#include "app/frm_paint.h"
#include "support/pixels.h"
#include "support/started_form.h"
#include "surface/numbers.h"

namespace pimbly {
namespace {

using testing::Ink;

struct Zoomed : testing::StartedForm {
  explicit Zoomed(int32_t w = 400, int32_t h = 300) {
    f().picPaint.SetSize(w * kTwipsPerPixel, h * kTwipsPerPixel);
    f().ResetImageBuffer();
    f().AdjustPaintResizeBox();
    f().SelectTool(ToolIndex(ToolId::Magnifier));
  }
  // A click of the magnifier on the canvas; any shift state zooms out.
  void Click(int32_t shift = 0) {
    f().picPaint_MouseDown(kLeftButton, shift, 5, 5);
    f().picPaint_MouseUp(kLeftButton, shift, 5, 5);
  }
  Surface& view() { return f().ZoomPic.Image; }
};

TEST(Magnifier, EachLevelIsAFifthLargerUpToTwice) {
  Zoomed s;
  frmPaint& f = s.f();
  struct Level {
    int32_t level, w, h;
  } levels[] = {{1, 480, 360}, {2, 560, 420}, {3, 640, 480},
                {4, 720, 540}, {5, 800, 600}, {5, 800, 600}};  // a sixth click changes nothing
  for (const Level& l : levels) {
    s.Click();
    EXPECT_EQ(f.intZoomLevel, l.level);
    EXPECT_TRUE(f.ZoomPic.Visible);
    EXPECT_EQ(s.view().Width(), l.w) << l.level;
    EXPECT_EQ(s.view().Height(), l.h) << l.level;
    EXPECT_EQ(f.ZoomPic.Left, f.fraTools.Width);
    EXPECT_EQ(f.ZoomPic.Top, f.fraStandardToolBar.Height);
    for (auto& handle : f.picPaintResize) EXPECT_FALSE(handle->Visible);
  }
  EXPECT_FALSE(f.mnuUndo.Enabled) << "zooming changes no picture";
}

TEST(Magnifier, AnyModifierZoomsOutAndLevelZeroShowsTheCanvasAgain) {
  for (int32_t shift : {int32_t{kShiftMask}, int32_t{kCtrlMask}, int32_t{kAltMask}}) {
    Zoomed s;
    frmPaint& f = s.f();
    s.Click(shift);  // at level 0: nothing
    EXPECT_EQ(f.intZoomLevel, 0);
    EXPECT_FALSE(f.ZoomPic.Visible);
    s.Click();
    s.Click();
    s.Click(shift);
    EXPECT_EQ(f.intZoomLevel, 1) << shift;
    EXPECT_EQ(s.view().Width(), 480);
    s.Click(shift);
    EXPECT_EQ(f.intZoomLevel, 0);
    EXPECT_FALSE(f.ZoomPic.Visible);
    EXPECT_TRUE(f.picPaint.Visible);
    for (auto& handle : f.picPaintResize) EXPECT_TRUE(handle->Visible);
  }
}

TEST(Magnifier, TheBarsFitTheViewAndTheCanvasAgainAtLevelZero) {
  // A canvas just narrower than the drawing area: level 5 needs both bars.
  Zoomed s(600, 400);
  frmPaint& f = s.f();
  ASSERT_LT(f.picPaint.Width, f.StandardDrawingAreawidth);
  ASSERT_LT(f.picPaint.Height, f.StandardDrawingAreaHeight);
  for (int i = 0; i < 5; ++i) s.Click();
  ASSERT_GT(f.ZoomPic.Width, f.StandardDrawingAreawidth);
  EXPECT_TRUE(f.hscPaint.Enabled);
  EXPECT_TRUE(f.vscPaint.Enabled);
  EXPECT_EQ(f.hscPaint.Max, CLng((f.ZoomPic.Width - f.StandardDrawingAreawidth) / 15.0));
  EXPECT_EQ(f.vscPaint.Max, CLng((f.ZoomPic.Height - f.StandardDrawingAreaHeight) / 15.0));
  f.hscPaint.Value = 7;
  f.hscPaint_Change();
  EXPECT_EQ(f.ZoomPic.Left, f.fraTools.Width - 105) << "the bar moves the view";
  EXPECT_EQ(f.picPaint.Left, f.fraTools.Width) << "not the canvas";
  for (int i = 0; i < 5; ++i) s.Click(kCtrlMask);
  EXPECT_FALSE(f.hscPaint.Enabled);
  EXPECT_FALSE(f.vscPaint.Enabled);
  EXPECT_EQ(f.picPaint.Left, f.fraTools.Width);
}

TEST(Magnifier, ANarrowViewSitsAtTheDrawingAreasEdgeWithoutBars) {
  Zoomed s(100, 80);
  s.Click();
  EXPECT_FALSE(s.f().hscPaint.Enabled);
  EXPECT_FALSE(s.f().vscPaint.Enabled);
  EXPECT_EQ(s.f().ZoomPic.Left, s.f().fraTools.Width);
  EXPECT_EQ(s.f().ZoomPic.Top, s.f().fraStandardToolBar.Height);
}

TEST(Magnifier, ViewAndCanvasPositionsConvertBothWays) {
  struct Case {
    int32_t level;
    float vx, vy, cx, cy;
  } cases[] = {
      {5, 200, 100, 100, 50},  {5, 0, 0, 0, 0},   {5, 799, 599, 399.5f, 299.5f},
      {2, 560, 420, 400, 300}, {2, 14, 7, 10, 5}, {1, 6, 3.6f, 5, 3},
  };
  for (const Case& c : cases) {
    Zoomed s;
    for (int i = 0; i < c.level; ++i) s.Click();
    const PointF p = s.f().ZoomToCanvas(c.vx, c.vy);
    EXPECT_FLOAT_EQ(p.X, c.cx) << c.level << " " << c.vx;
    EXPECT_FLOAT_EQ(p.Y, c.cy) << c.level << " " << c.vy;
    const PointF back = s.f().CanvasToZoom(p.X, p.Y);
    EXPECT_NEAR(back.X, c.vx, 1e-3) << c.level;
    EXPECT_NEAR(back.Y, c.vy, 1e-3) << c.level;
  }
}

TEST(Magnifier, APencilStrokeInTheViewLandsAtTheMappedCanvasPixels) {
  Zoomed s;
  frmPaint& f = s.f();
  for (int i = 0; i < 5; ++i) s.Click();
  f.SelectTool(ToolIndex(ToolId::Pencil));
  f.Slider1.Value = 1;
  f.ZoomPic_MouseDown(kLeftButton, 0, 100, 80);
  f.ZoomPic_MouseMove(kLeftButton, 0, 300, 80);
  f.ZoomPic_MouseUp(kLeftButton, 0, 300, 80);
  const RectL ink = Ink(f.picPaint.Image);
  EXPECT_EQ(ink.left, 50);
  EXPECT_EQ(ink.right, 151);
  EXPECT_EQ(ink.top, 40);
  EXPECT_EQ(ink.bottom, 41);
  EXPECT_EQ(f.intBufferIndex, 1);
  EXPECT_EQ(f.sta.Panels[1].Text, "0,0");
  // The view shows the stroke twice as large.
  const RectL shown = Ink(s.view());
  EXPECT_EQ(shown.left, 100);
  EXPECT_EQ(shown.right, 302);
  EXPECT_EQ(shown.top, 80);
  EXPECT_EQ(shown.bottom, 82);
}

// The view is the same as a stretch of the whole canvas after any drawing, at every level
// and for sizes that do not divide evenly.
TEST(Magnifier, RedrawingWhatChangedEqualsRedrawingEverything) {
  std::mt19937 rng(7);
  for (int32_t level = 1; level <= 5; ++level) {
    Zoomed s(97 + level * 13, 61 + level * 7);
    frmPaint& f = s.f();
    for (int i = 0; i < level; ++i) s.Click();
    f.SelectTool(ToolIndex(ToolId::Pencil));
    Surface& canvas = f.picPaint.Image;
    for (int stroke = 0; stroke < 20; ++stroke) {
      f.Slider1.Value = 1 + static_cast<int32_t>(rng() % 5);
      f.lblForeColor.BackColor = static_cast<Color>(rng() & 0xFFFFFF);
      auto vx = [&] { return static_cast<float>(rng() % (s.view().Width() + 20)) - 10; };
      auto vy = [&] { return static_cast<float>(rng() % (s.view().Height() + 20)) - 10; };
      f.ZoomPic_MouseDown(kLeftButton, 0, vx(), vy());
      for (int m = 0; m < 4; ++m) f.ZoomPic_MouseMove(kLeftButton, 0, vx(), vy());
      f.ZoomPic_MouseUp(kLeftButton, 0, vx(), vy());
      Surface whole(s.view().Width(), s.view().Height());
      whole.PaintPicture(canvas, 0, 0, whole.Width(), whole.Height(), 0, 0, canvas.Width(),
                         canvas.Height());
      ASSERT_EQ(art::CountDifferent(s.view(), whole), 0)
          << "level " << level << " stroke " << stroke;
    }
    // Undo changes the picture without a pointer: the view follows it too.
    f.mnuUndo_Click();
    Surface whole(s.view().Width(), s.view().Height());
    whole.PaintPicture(canvas, 0, 0, whole.Width(), whole.Height(), 0, 0, canvas.Width(),
                       canvas.Height());
    EXPECT_EQ(art::CountDifferent(s.view(), whole), 0) << level;
  }
}

TEST(Magnifier, AViewFollowsACanvasThatChangesSize) {
  Zoomed s;
  frmPaint& f = s.f();
  s.Click();
  s.Click();
  f.picPaint.SetSize(200 * 15, 100 * 15);  // as Undo, Open or an effect would
  f.RedrawZoom();
  EXPECT_EQ(s.view().Width(), 280);
  EXPECT_EQ(s.view().Height(), 140);
}

// Grown and drawn on, then shrunk back (an effect then Undo) before the view catches up: the
// view sees its old size again and must redraw from the small picture alone.
TEST(Magnifier, ACanvasThatGrowsAndShrinksBackBetweenRedrawsIsReadInsideItsEdges) {
  Zoomed s(3, 4);
  frmPaint& f = s.f();
  s.Click();
  Surface& canvas = f.picPaint.Image;
  canvas.Resize(6, 8);
  canvas.PSet(5, 7, kBlack);
  canvas.Resize(3, 4);
  f.RedrawZoom();
  Surface whole(s.view().Width(), s.view().Height());
  whole.PaintPicture(canvas, 0, 0, whole.Width(), whole.Height(), 0, 0, 3, 4);
  EXPECT_EQ(art::CountDifferent(s.view(), whole), 0);
}

TEST(Magnifier, AHiddenViewIsNotRedrawn) {
  Zoomed s;
  frmPaint& f = s.f();
  f.SelectTool(ToolIndex(ToolId::Pencil));
  const uint64_t before = s.view().ChangeCount();
  f.picPaint_MouseDown(kLeftButton, 0, 10, 10);
  f.picPaint_MouseMove(kLeftButton, 0, 30, 10);
  f.picPaint_MouseUp(kLeftButton, 0, 30, 10);
  EXPECT_EQ(s.view().ChangeCount(), before);
}

TEST(Magnifier, TheToolbarBackgroundHidesTheViewAndKeepsTheLevel) {
  Zoomed s;
  s.Click();
  s.Click();
  s.f().fraStandardToolBar_Click();
  EXPECT_FALSE(s.f().ZoomPic.Visible);
  EXPECT_EQ(s.f().intZoomLevel, 2);
}

}  // namespace
}  // namespace pimbly
