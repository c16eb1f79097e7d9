// The magnifier: zoom levels and the view's size and place, coordinates between view and
// canvas, drawing through the view, and a redraw that repaints only what changed.
#include <gtest/gtest.h>

#include <random>

#include "app/paint_window.h"
#include "support/pixels.h"
#include "support/started_form.h"
#include "surface/numbers.h"

namespace pimbly {
namespace {

using testing::Ink;

struct Zoomed : testing::StartedForm {
  explicit Zoomed(int32_t w = 400, int32_t h = 300) {
    f().canvas.SetSize(w * kTwipsPerPixel, h * kTwipsPerPixel);
    f().ResetHistory();
    f().PlaceResizeHandles();
    f().SelectTool(ToolIndex(ToolId::Magnifier));
  }
  // A click of the magnifier on the canvas; any shift state zooms out.
  void Click(int32_t shift = 0) {
    f().OnCanvasPress(kLeftButton, shift, 5, 5);
    f().OnCanvasRelease(kLeftButton, shift, 5, 5);
  }
  // The view as the screen shows it: the parts the view says changed are drawn again over
  // what was drawn before, as the window's view paints them; a view of a new size is drawn
  // whole. A change the view failed to report stays wrong here.
  const Surface& view() {
    PictureOnDemand& shown = f().zoomView.OnDemand;
    if (screen_.Width() != shown.width || screen_.Height() != shown.height) {
      screen_ = Surface(shown.width, shown.height);
      shown.changed.Clear();
      shown.MarkChanged({0, 0, shown.width, shown.height});
    }
    for (const RectL& d : shown.changed)
      shown.draw(d, screen_.Bits() + static_cast<ptrdiff_t>(d.top) * screen_.Width() + d.left,
                 screen_.Width());
    shown.changed.Clear();
    return screen_;
  }

 private:
  Surface screen_;
};

TEST(Magnifier, EachLevelIsAFifthLargerUpToTwice) {
  Zoomed s;
  PaintWindow& f = s.f();
  struct Level {
    int32_t level, w, h;
  } levels[] = {{1, 480, 360}, {2, 560, 420}, {3, 640, 480},
                {4, 720, 540}, {5, 800, 600}, {5, 800, 600}};  // a sixth click changes nothing
  for (const Level& l : levels) {
    s.Click();
    EXPECT_EQ(f.zoom.Level(), l.level);
    EXPECT_TRUE(f.zoomView.Visible);
    EXPECT_EQ(s.view().Width(), l.w) << l.level;
    EXPECT_EQ(s.view().Height(), l.h) << l.level;
    EXPECT_EQ(f.zoomView.Left, f.toolbox.Width);
    EXPECT_EQ(f.zoomView.Top, f.toolbarStrip.Height);
    for (auto& handle : f.resizeHandles) EXPECT_FALSE(handle->Visible);
  }
  EXPECT_FALSE(f.undoEntry.Enabled) << "zooming changes no picture";
}

TEST(Magnifier, AnyModifierZoomsOutAndLevelZeroShowsTheCanvasAgain) {
  for (int32_t shift : {int32_t{kShiftMask}, int32_t{kCtrlMask}, int32_t{kAltMask}}) {
    Zoomed s;
    PaintWindow& f = s.f();
    s.Click(shift);  // at level 0: nothing
    EXPECT_EQ(f.zoom.Level(), 0);
    EXPECT_FALSE(f.zoomView.Visible);
    s.Click();
    s.Click();
    s.Click(shift);
    EXPECT_EQ(f.zoom.Level(), 1) << shift;
    EXPECT_EQ(s.view().Width(), 480);
    s.Click(shift);
    EXPECT_EQ(f.zoom.Level(), 0);
    EXPECT_FALSE(f.zoomView.Visible);
    EXPECT_TRUE(f.canvas.Visible);
    for (auto& handle : f.resizeHandles) EXPECT_TRUE(handle->Visible);
  }
}

TEST(Magnifier, TheBarsFitTheViewAndTheCanvasAgainAtLevelZero) {
  // A canvas just narrower than the drawing area: level 5 needs both bars.
  Zoomed s(600, 400);
  PaintWindow& f = s.f();
  ASSERT_LT(f.canvas.Width, f.drawingAreaWidth);
  ASSERT_LT(f.canvas.Height, f.drawingAreaHeight);
  for (int i = 0; i < 5; ++i) s.Click();
  ASSERT_GT(f.zoomView.Width, f.drawingAreaWidth);
  EXPECT_TRUE(f.canvasHScroll.Enabled);
  EXPECT_TRUE(f.canvasVScroll.Enabled);
  EXPECT_EQ(f.canvasHScroll.Max, CLng((f.zoomView.Width - f.drawingAreaWidth) / 15.0));
  EXPECT_EQ(f.canvasVScroll.Max, CLng((f.zoomView.Height - f.drawingAreaHeight) / 15.0));
  f.canvasHScroll.Value = 7;
  f.OnCanvasHScroll();
  EXPECT_EQ(f.zoomView.Left, f.toolbox.Width - 105) << "the bar moves the view";
  EXPECT_EQ(f.canvas.Left, f.toolbox.Width) << "not the canvas";
  for (int i = 0; i < 5; ++i) s.Click(kCtrlMask);
  EXPECT_FALSE(f.canvasHScroll.Enabled);
  EXPECT_FALSE(f.canvasVScroll.Enabled);
  EXPECT_EQ(f.canvas.Left, f.toolbox.Width);
}

TEST(Magnifier, ANarrowViewSitsAtTheDrawingAreasEdgeWithoutBars) {
  Zoomed s(100, 80);
  s.Click();
  EXPECT_FALSE(s.f().canvasHScroll.Enabled);
  EXPECT_FALSE(s.f().canvasVScroll.Enabled);
  EXPECT_EQ(s.f().zoomView.Left, s.f().toolbox.Width);
  EXPECT_EQ(s.f().zoomView.Top, s.f().toolbarStrip.Height);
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
  PaintWindow& f = s.f();
  for (int i = 0; i < 5; ++i) s.Click();
  f.SelectTool(ToolIndex(ToolId::Pencil));
  f.style.width = 1;
  f.OnZoomPress(kLeftButton, 0, 100, 80);
  f.OnZoomMove(kLeftButton, 0, 300, 80);
  f.OnZoomRelease(kLeftButton, 0, 300, 80);
  const RectL ink = Ink(f.canvas.Image);
  EXPECT_EQ(ink.left, 50);
  EXPECT_EQ(ink.right, 151);
  EXPECT_EQ(ink.top, 40);
  EXPECT_EQ(ink.bottom, 41);
  EXPECT_EQ(f.document.history.Current(), 1);
  EXPECT_EQ(f.statusBar.Panels[1].Text, "0,0");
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
    PaintWindow& f = s.f();
    for (int i = 0; i < level; ++i) s.Click();
    f.SelectTool(ToolIndex(ToolId::Pencil));
    Surface& canvas = f.canvas.Image;
    for (int stroke = 0; stroke < 20; ++stroke) {
      f.style.width = 1 + static_cast<int32_t>(rng() % 5);
      f.style.foreground = static_cast<Color>(rng() & 0xFFFFFF);
      auto vx = [&] { return static_cast<float>(rng() % (s.view().Width() + 20)) - 10; };
      auto vy = [&] { return static_cast<float>(rng() % (s.view().Height() + 20)) - 10; };
      f.OnZoomPress(kLeftButton, 0, vx(), vy());
      for (int m = 0; m < 4; ++m) f.OnZoomMove(kLeftButton, 0, vx(), vy());
      f.OnZoomRelease(kLeftButton, 0, vx(), vy());
      Surface whole(s.view().Width(), s.view().Height());
      whole.PaintPicture(canvas, 0, 0, whole.Width(), whole.Height(), 0, 0, canvas.Width(),
                         canvas.Height());
      ASSERT_EQ(art::CountDifferent(s.view(), whole), 0)
          << "level " << level << " stroke " << stroke;
    }
    // Undo changes the picture without a pointer: the view follows it too.
    f.OnUndo();
    Surface whole(s.view().Width(), s.view().Height());
    whole.PaintPicture(canvas, 0, 0, whole.Width(), whole.Height(), 0, 0, canvas.Width(),
                       canvas.Height());
    EXPECT_EQ(art::CountDifferent(s.view(), whole), 0) << level;
  }
}

TEST(Magnifier, AViewFollowsACanvasThatChangesSize) {
  Zoomed s;
  PaintWindow& f = s.f();
  s.Click();
  s.Click();
  f.canvas.SetSize(200 * 15, 100 * 15);  // as Undo, Open or an effect would
  f.RedrawZoom();
  EXPECT_EQ(s.view().Width(), 280);
  EXPECT_EQ(s.view().Height(), 140);
}

// Grown and drawn on, then shrunk back (an effect then Undo) before the view catches up: the
// view sees its old size again and must redraw from the small picture alone.
TEST(Magnifier, ACanvasThatGrowsAndShrinksBackBetweenRedrawsIsReadInsideItsEdges) {
  Zoomed s(3, 4);
  PaintWindow& f = s.f();
  s.Click();
  Surface& canvas = f.canvas.Image;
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
  PaintWindow& f = s.f();
  f.SelectTool(ToolIndex(ToolId::Pencil));
  f.OnCanvasPress(kLeftButton, 0, 10, 10);
  f.OnCanvasMove(kLeftButton, 0, 30, 10);
  f.OnCanvasRelease(kLeftButton, 0, 30, 10);
  EXPECT_EQ(f.zoomView.OnDemand.changed.Count(), 0);
}

TEST(Magnifier, TheToolbarBackgroundHidesTheViewAndKeepsTheLevel) {
  Zoomed s;
  s.Click();
  s.Click();
  s.f().OnToolbarClick();
  EXPECT_FALSE(s.f().zoomView.Visible);
  EXPECT_EQ(s.f().zoom.Level(), 2);
}

}  // namespace
}  // namespace pimbly
