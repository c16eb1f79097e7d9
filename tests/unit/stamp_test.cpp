// The stamp tool and the background tool: choosing a sticker or a scene from the strip, the
// shadow, stamping with transparency, the size keys and undo.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/paint_window.h"
#include "support/fake_platform.h"
#include "support/temp_library.h"
#include "tools/stamp.h"

namespace pimbly {
namespace {

using testing::FakePlatform;
using testing::TempLibrary;

// Color keeps red in the low byte and blue in the high one, so 0xFF0000 is blue here. The uint32_t
// constants that follow are sticker file pixels with alpha on top, then red, green and blue. The
// same digits therefore mean different colours in the two notations.
constexpr Color kBlue = 0xFF0000, kRed = 0x0000FF;
constexpr uint32_t kClear = 0x00FF0000;  // fully transparent (its red must not show)
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr uint32_t kOpaqueGreen = 0xFF00FF00;

// The window started with one sticker folder in a library; `Pick(i)` chooses its picture i
// with the stamp tool.
struct StampFixture : ::testing::Test {
  TempLibrary lib;
  FakePlatform platform;
  std::unique_ptr<PaintWindow> form;
  PaintWindow& f() { return *form; }
  // Stickers must be written before this runs, because the category is read here. The library base
  // is set before the window is built, then the window loads, the stamp tool is chosen and the
  // category is opened. Calling OnCategoryTimer by hand replaces waiting for a real timer.
  void Start() {
    platform.libraryBases = {lib.Base()};
    form = std::make_unique<PaintWindow>(platform);
    form->OnLoad();
    f().OnToolChosen(ToolIndex(ToolId::Stamp));
    // The library's folder is taken to be the last entry of the category list. Index and text are
    // both set, so the control is consistent before its handler runs.
    f().stickerCategories.ListIndex = static_cast<int32_t>(f().stickerCategories.List.size()) - 1;
    f().stickerCategories.Text = f().stickerCategories.List.back();
    f().OnCategoryChosen();
    f().OnCategoryTimer();
  }
  void Png(const std::string& name, int w, int h) {
    lib.Png("Zorvane/Source/Stickers/Test/" + name, w, h);
  }
  // `paint` receives each pixel's x and y and returns its alpha-red-green-blue value.
  template <class Paint>
  void Png(const std::string& name, int w, int h, Paint paint) {
    lib.Png("Zorvane/Source/Stickers/Test/" + name, w, h, paint);
  }
  void Pick(int32_t i) { f().OnStickerChosen(i); }
  void Key(char c) { f().OnCanvasKeyPress(c); }
  // The size is read from the shadow, so the size tests check what the user sees and not just the
  // stored growth.
  std::pair<int32_t, int32_t> Size() { return {f().stampShadow.Width, f().stampShadow.Height}; }
  // This paints straight onto the surface and records nothing. A test that wants undo to return to
  // the fill must call RecordUndoStep afterwards.
  void Fill(Color c) {
    Surface& canvas = f().canvas.Image;
    canvas.FilledBox(0, 0, canvas.Width(), canvas.Height(), c);
  }
  // The move comes first, as with a real pointer, so the shadow is already in place when the
  // button goes down.
  void Stamp(float x, float y) {
    f().OnCanvasMove(0, 0, x, y);
    f().OnCanvasPress(kLeftButton, 0, x, y);
    f().OnCanvasRelease(kLeftButton, 0, x, y);
  }
};

TEST_F(StampFixture, SizeKeysChangeTheLongerSideByTwoWithinTheLimits) {
  Png("a_wide.png", 100, 50);
  Png("b_square.png", 40, 40);
  Png("c_huge.png", 600, 300);
  Start();
  using Size2 = std::pair<int32_t, int32_t>;

  Pick(0);
  EXPECT_EQ(Size(), (Size2{100, 50}));
  // Three keys add 3 * 2 = 6 to the longer side, 100 to 106, and the shorter side follows in
  // proportion: 106 * 50 / 100 = 53.
  for (int i = 0; i < 3; ++i) Key('+');
  EXPECT_EQ(Size(), (Size2{106, 53}));
  Key('-');
  EXPECT_EQ(Size(), (Size2{104, 52}));

  Pick(1);  // a new sticker starts at its own size
  EXPECT_EQ(Size(), (Size2{40, 40}));
  // Four keys take 40 down to 32, the lower limit, which leaves growth at -8.
  for (int i = 0; i < 4; ++i) Key('-');
  EXPECT_EQ(Size(), (Size2{32, 32}));
  // At the limit the key must leave growth alone too. If it went on to -10, the next "+" would
  // only make up for the lost step and the size would stay at 32 instead of becoming 34.
  Key('-');
  EXPECT_EQ(Size(), (Size2{32, 32}));
  EXPECT_EQ(f().stamp.growth, -8);
  Key('+');
  EXPECT_EQ(Size(), (Size2{34, 34}));

  // A sticker 600 wide cannot grow, and the refused "+" is not stored either, so a single "-"
  // shows at once as 598 by 299.
  Pick(2);
  Key('+');
  EXPECT_EQ(Size(), (Size2{600, 300}));
  Key('-');
  EXPECT_EQ(Size(), (Size2{598, 299}));
}

TEST_F(StampFixture, TransparentPixelsKeepThePictureAndWhiteOnesCoverIt) {
  // Left half transparent, right half opaque white, one green pixel in the middle row.
  Png("a.png", 10, 4, [](int x, int y) {
    if (x < 5) return kClear;
    return x == 7 && y == 2 ? kOpaqueGreen : kOpaqueWhite;
  });
  Start();
  Pick(0);
  Fill(kBlue);
  // The blue fill becomes a step of its own, so that the undo at the end returns to blue and not
  // to the picture before it.
  f().RecordUndoStep();
  const int64_t before = f().document.history.Current();
  // The sticker is centred on the pointer: left is 50 - 10 / 2 = 45 and top is 50 - 4 / 2 = 48.
  // Its green pixel (7, 2) therefore lands on (52, 50).
  Stamp(50, 50);  // covers x 45..54, y 48..51
  const Surface& canvas = f().canvas.Image;
  for (int y = 48; y < 52; ++y) {
    for (int x = 45; x < 50; ++x) EXPECT_EQ(canvas.Point(x, y), kBlue) << x << "," << y;
    for (int x = 50; x < 55; ++x)
      EXPECT_EQ(canvas.Point(x, y), x == 52 && y == 50 ? 0x00FF00 : kWhite) << x << "," << y;
  }
  // These two points lie one pixel beyond the right and the top edge, so a stamp drawn too large
  // or shifted by one would show here.
  EXPECT_EQ(canvas.Point(55, 50), kBlue);
  EXPECT_EQ(canvas.Point(50, 47), kBlue);
  EXPECT_NE(f().document.history.Current(), before);
  EXPECT_TRUE(f().document.modified);
  f().OnUndo();
  EXPECT_EQ(f().canvas.Image.Point(52, 50), kBlue);
}

TEST_F(StampFixture, TheShadowShowsTheStickerOnThePictureAndLeavesWithThePointer) {
  Png("a.png", 10, 4, [](int x, int) { return x < 5 ? kClear : kOpaqueWhite; });
  Start();
  Pick(0);
  Fill(kRed);
  f().OnCanvasMove(0, 0, 100, 60);
  const PictureBox& shadow = f().stampShadow;
  EXPECT_TRUE(shadow.Visible);
  // The 10 by 4 shadow is centred like the stamp: 100 - 5 = 95 and 60 - 2 = 58.
  EXPECT_EQ(shadow.Left, 95);
  EXPECT_EQ(shadow.Top, 58);
  EXPECT_EQ(shadow.Image.Point(0, 0), kRed);        // the picture through the sticker
  EXPECT_EQ(shadow.Image.Point(9, 3), kWhite);      // the sticker's white
  EXPECT_EQ(f().canvas.Image.Point(99, 59), kRed);  // the picture itself is untouched
  f().OnStickerStripHover();
  EXPECT_FALSE(shadow.Visible);
  // The pointer goes back to the canvas first, so that hovering the toolbox is tested apart from
  // hovering the strip.
  f().OnCanvasMove(0, 0, 10, 10);
  f().OnToolboxHover();
  EXPECT_FALSE(shadow.Visible);
}

TEST_F(StampFixture, TheMagnifiedViewShowsASecondShadowAsLargeAsTheStampThere) {
  Png("a.png", 10, 4, [](int x, int) { return x < 5 ? kClear : kOpaqueWhite; });
  Start();
  Pick(0);
  f().SetPictureSize(f().canvas, 400, 300);
  // The history restarts at the new size, and the red fill is then recorded as a step on top of
  // it.
  f().ResetHistory();
  Fill(kRed);
  f().RecordUndoStep();
  f().OnToolChosen(ToolIndex(ToolId::Magnifier));
  f().OnCanvasPress(kLeftButton, 0, 10, 10);
  f().OnCanvasRelease(kLeftButton, 0, 10, 10);
  // With the click above this makes five, which bring the view to twice the picture's size. The
  // assertions after the loop stop the test if that scale is not reached, since the numbers below
  // depend on it.
  for (int i = 1; i < 5; ++i) {
    f().OnCanvasPress(kLeftButton, 0, 10, 10);
    f().OnCanvasRelease(kLeftButton, 0, 10, 10);
  }
  ASSERT_TRUE(f().zoomView.Visible);
  ASSERT_EQ(f().zoom.PixelWidth(), 2 * f().canvas.Image.Width());
  f().OnToolChosen(ToolIndex(ToolId::Stamp));
  // The position is in magnified pixels. At scale 2 the 10 by 4 sticker measures 20 by 8, so its
  // left edge is 200 - 20 / 2 = 190.
  f().OnZoomMove(0, 0, 200, 100);
  const PictureBox& shadow = f().zoomStampShadow;
  EXPECT_TRUE(shadow.Visible);
  EXPECT_EQ(shadow.Width, 20);
  EXPECT_EQ(shadow.Height, 8);
  EXPECT_EQ(shadow.Left, 190);
  EXPECT_EQ(shadow.Image.Point(0, 0), kRed);
  EXPECT_EQ(shadow.Image.Point(19, 7), kWhite);
  f().OnToolboxHover();
  EXPECT_FALSE(shadow.Visible);
}

TEST_F(StampFixture, StickersStretchSmoothlyAndClipAtTheCanvasEdges) {
  Png("a.png", 20, 20, [](int, int) { return kOpaqueGreen; });
  Png("b.png", 4000, 2, [](int, int) { return kOpaqueGreen; });  // wider than the canvas
  Start();
  Pick(0);
  // Five keys make the sticker 20 + 5 * 2 = 30 pixels square. Centred on the origin it covers -15
  // to 14 both ways, so (14, 14) is its last pixel and (15, 15) is outside.
  for (int i = 0; i < 5; ++i) Key('+');
  Fill(kWhite);
  Stamp(0, 0);  // three quarters of it fall outside
  const Surface& canvas = f().canvas.Image;
  EXPECT_EQ(canvas.Point(0, 0), 0x00FF00);
  EXPECT_EQ(canvas.Point(14, 14), 0x00FF00);
  EXPECT_EQ(canvas.Point(15, 15), kWhite);

  Pick(1);
  // Centred on the canvas, the strip runs past both side edges, so both end columns must be
  // covered. It is two pixels high and fills rows 99 and 100.
  Stamp(static_cast<float>(canvas.Width() / 2), 100);
  EXPECT_EQ(canvas.Point(0, 100), 0x00FF00);
  EXPECT_EQ(canvas.Point(canvas.Width() - 1, 100), 0x00FF00);
}

TEST_F(StampFixture, ANewCategoryHandsTheStampItsFirstSticker) {
  Png("a_wide.png", 100, 50);
  Png("b_square.png", 40, 40);
  Start();
  // No sticker has been picked at this point: loading the category alone marks the first cell and
  // gives the stamp its picture.
  EXPECT_TRUE(f().stamp.HasSticker());
  EXPECT_EQ(f().stickerCells[0]->BorderStyle, 1);
  EXPECT_EQ(Size(), (std::pair<int32_t, int32_t>{100, 50}));
  Fill(kBlue);
  Stamp(200, 200);
  EXPECT_NE(f().canvas.Image.Point(200, 200), kBlue);
  Key('=');  // "+" without Shift
  EXPECT_EQ(Size(), (std::pair<int32_t, int32_t>{102, 51}));
}

// A category whose files are no pictures leaves the stamp without a sticker.
TEST_F(StampFixture, WithoutAStickerThePressChangesNothingButStillRecords) {
  lib.File("Zorvane/Source/Stickers/Test/a.png");
  Start();
  ASSERT_FALSE(f().stamp.HasSticker());
  Fill(kBlue);
  const int32_t before = f().document.history.Current();
  // The press still adds a history step although no pixel changes, which is why Undo becomes
  // available.
  Stamp(20, 20);
  EXPECT_EQ(f().canvas.Image.Point(20, 20), kBlue);
  EXPECT_NE(f().document.history.Current(), before);
  EXPECT_TRUE(f().undoEntry.Enabled);
  Key('+');  // no size to change
  EXPECT_EQ(f().stamp.growth, 0);
}

TEST(StampBuiltIn, AGifStickerKeepsThePictureAroundItsFigure) {
  FakePlatform platform;
  PaintWindow f(platform);
  f.OnLoad();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  f.OnCategoryTimer();  // Animals, the first entry
  f.OnStickerChosen(0);
  ASSERT_TRUE(f.stamp.chosen);
  // Opaque is the sticker's transparency mask. If it were empty, the whole box would be stamped
  // and the corner checks below would fail.
  ASSERT_FALSE(f.stamp.sticker.Opaque.empty()) << "the GIF's transparent colour was lost";
  Surface& canvas = f.canvas.Image;
  canvas.FilledBox(0, 0, canvas.Width(), canvas.Height(), kBlue);
  const int32_t x = 300, y = 250, w = f.stampShadow.Width, h = f.stampShadow.Height;
  f.OnCanvasMove(0, 0, x, y);
  f.OnCanvasPress(kLeftButton, 0, x, y);
  f.OnCanvasRelease(kLeftButton, 0, x, y);
  // The corners of the sticker's box are transparent in the file; its middle is the figure.
  const int32_t left = x - w / 2, top = y - h / 2;
  EXPECT_EQ(canvas.Point(left, top), kBlue);
  EXPECT_EQ(canvas.Point(left + w - 1, top + h - 1), kBlue);
  EXPECT_NE(canvas.Point(x, y), kBlue);
}

TEST(BackgroundTool, AChosenSceneBecomesThePictureInOneUndoStep) {
  FakePlatform platform;
  PaintWindow f(platform);
  f.OnLoad();
  f.OnToolChosen(ToolIndex(ToolId::Background));
  f.OnCategoryTimer();  // Scenery
  ASSERT_EQ(f.stickerShelf.Count(), 15u);
  const Surface& canvas = f.canvas.Image;
  const int32_t before = f.document.history.Current();
  // No press on the canvas is needed: with this tool the choice itself replaces the picture.
  f.OnStickerChosen(0);
  EXPECT_EQ(f.stickerCells[0]->BorderStyle, 1);
  // Every seventh pixel in both directions is sampled. A scene may hold a little white of its own,
  // so fewer than ten white samples are accepted.
  int64_t white = 0;
  for (int32_t y = 0; y < canvas.Height(); y += 7)
    for (int32_t x = 0; x < canvas.Width(); x += 7) white += canvas.Point(x, y) == kWhite;
  EXPECT_LT(white, 10) << "the scene does not cover the canvas";
  EXPECT_TRUE(f.document.modified);
  f.OnStickerChosen(0);  // the same scene again is a step of its own
  // Two choices made two steps. The first undo still shows the scene, and only the second brings
  // back the blank canvas and the earlier history position.
  f.OnUndo();
  EXPECT_NE(canvas.Point(0, 0), kWhite);
  f.OnUndo();
  EXPECT_EQ(f.document.history.Current(), before);
  EXPECT_EQ(canvas.Point(0, 0), kWhite);
  EXPECT_EQ(canvas.Point(canvas.Width() - 1, canvas.Height() - 1), kWhite);
}

TEST(StripChoice, WithAnotherToolAChoiceOnlyMovesTheMark) {
  FakePlatform platform;
  PaintWindow f(platform);
  f.OnLoad();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  f.OnCategoryTimer();
  // The size of the first sticker serves as its identity: if choosing cell 3 replaced it, the
  // comparison at the end is meant to show that.
  const int32_t width = f.stamp.sticker.Image.Width(), height = f.stamp.sticker.Image.Height();
  f.OnToolChosen(ToolIndex(ToolId::Pencil));
  f.OnStickerChosen(3);
  EXPECT_EQ(f.stickerCells[3]->BorderStyle, 1);
  // The stamp keeps the category's first sticker.
  EXPECT_EQ(f.stamp.sticker.Image.Width(), width);
  EXPECT_EQ(f.stamp.sticker.Image.Height(), height);
  EXPECT_FALSE(f.document.modified);
}

}  // namespace
}  // namespace pimbly
