// The brush album: choosing a brush builds the stamp in the foreground colour, and the album
// can be recoloured without ever losing the shapes.
#include <gtest/gtest.h>

#include <memory>

#include "app/paint_window.h"
#include "support/fake_platform.h"
#include "support/pixels.h"
#include "support/started_form.h"
#include "tools/cursors.h"

namespace pimbly {
namespace {

using testing::FakePlatform;
using testing::InkCount;
using testing::ShapeIn;

constexpr Color kRed = 0x0000FF, kBlue = 0xFF0000;

using Started = testing::StartedForm;

TEST(BrushAlbum, EveryStoredBrushIsA32PixelShapeWithWhiteAroundIt) {
  Started s;
  for (int i = 0; i < 8; ++i) {
    const Surface& stored = s.f().storedBrushes[i]->Image;
    ASSERT_EQ(stored.Width(), 32) << i;
    ASSERT_EQ(stored.Height(), 32) << i;
    // A background that is only nearly white would be part of the shape, and the brush
    // would paint a full square.
    const int64_t n = InkCount(stored);
    EXPECT_GT(n, 0) << i;
    EXPECT_LT(n, 32 * 32) << "brush " << i << " has no pure white background";
    EXPECT_EQ(stored.Point(0, 0), kWhite) << "brush " << i;
  }
}

TEST(BrushAlbum, StartUpChoosesBrushZeroInBlack) {
  Started s;
  PaintWindow& f = s.f();
  EXPECT_EQ(f.brushIndex, 0);
  EXPECT_TRUE(ShapeIn(f.brushStamp.Image, f.storedBrushes[0]->Image, kBlack));
  EXPECT_EQ(f.brushCells[0]->BorderStyle, 1);
}

TEST(BrushAlbum, ChoosingABrushBuildsItsStampAndShowsTheStoredBrushAsPointer) {
  Started s;
  PaintWindow& f = s.f();
  f.style.foreground = kRed;
  for (int32_t i = 0; i < 8; ++i) {
    f.OnBrushChosen(i);
    EXPECT_EQ(f.brushIndex, i);
    for (int32_t j = 0; j < 8; ++j) EXPECT_EQ(f.brushCells[j]->BorderStyle, j == i ? 1 : 0) << i;
    EXPECT_TRUE(ShapeIn(f.brushStamp.Image, f.storedBrushes[i]->Image, kRed)) << i;

    EXPECT_EQ(f.canvas.MousePointer, kPointerCustom);
    ASSERT_NE(f.canvas.MouseIcon, nullptr);
    const CursorImage& pointer = f.canvas.MouseIcon->image;
    ASSERT_EQ(pointer.width, 32);
    ASSERT_EQ(pointer.height, 32);
    EXPECT_EQ(pointer.hotX, 16);
    EXPECT_EQ(pointer.hotY, 16);
    // The pointer keeps the brush's own colours (0xAARRGGBB), opaque on the shape and fully
    // transparent elsewhere, whatever colour the brush paints in.
    const Surface& stored = f.storedBrushes[i]->Image;
    for (int32_t y = 0; y < 32; ++y)
      for (int32_t x = 0; x < 32; ++x) {
        const Color c = stored.Point(x, y);
        const uint32_t want =
            c == kWhite ? 0u : 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
        ASSERT_EQ(pointer.argb[y * 32 + x], want) << i << ": " << x << "," << y;
      }
  }
}

TEST(BrushAlbum, RecolouringWhiteAndBackRestoresEveryShape) {
  Started s;
  PaintWindow& f = s.f();
  f.RecolourBrushAlbum(kWhite);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(InkCount(f.brushImages[i]->Image), 0) << i;
  f.RecolourBrushAlbum(kBlue);
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(ShapeIn(f.brushImages[i]->Image, f.storedBrushes[i]->Image, kBlue)) << i;
}

TEST(BrushAlbum, RecolouringRebuildsTheStampAndOnlyTheBrushToolsPointer) {
  Started s;
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Pencil));
  f.OnBrushChosen(5);
  f.OnToolChosen(ToolIndex(ToolId::Pencil));
  const auto pencil = f.canvas.MouseIcon;
  f.RecolourBrushAlbum(kRed);
  EXPECT_TRUE(ShapeIn(f.brushStamp.Image, f.storedBrushes[5]->Image, kRed));
  EXPECT_EQ(f.canvas.MouseIcon, pencil);

  f.OnToolChosen(ToolIndex(ToolId::Brush));
  f.style.foreground = kBlue;
  f.RecolourBrushAlbum(kBlue);
  EXPECT_TRUE(ShapeIn(f.brushStamp.Image, f.storedBrushes[5]->Image, kBlue));
  ASSERT_NE(f.canvas.MouseIcon, nullptr);
  EXPECT_NE(f.canvas.MouseIcon, pencil);
  EXPECT_EQ(f.brushIndex, 5);
}

// The album lies over the width and style frames: with the brush in hand every swatch stays
// in sight and a press on one still changes the colour the brush paints in.
TEST(BrushAlbum, TheAlbumLeavesEverySwatchClickable) {
  Started s;
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Brush));
  ASSERT_TRUE(f.brushAlbum.Visible);
  ASSERT_EQ(f.brushAlbum.Container, &f.colourPanel);
  const int32_t top = f.colourPanel.Top + f.brushAlbum.Top;
  EXPECT_GE(f.brushAlbum.Top, 0);
  EXPECT_LE(f.brushAlbum.Top + f.brushAlbum.Height, f.colourPanel.Height);
  for (int i = 0; i < 16; ++i) {
    const PictureBox& swatch = *f.swatches[i];
    const int32_t swatchTop = f.colourPanel.Top + f.palettePanel.Top + swatch.Top;
    EXPECT_LE(swatchTop + swatch.Height, top) << "swatch " << i << " lies under the album";
  }
  f.OnSwatchPress(12, kLeftButton, 0, 5, 5);  // bright red
  const Color red = f.SwatchColor(12);
  EXPECT_EQ(f.style.foreground, red);
  EXPECT_TRUE(ShapeIn(f.brushStamp.Image, f.storedBrushes[f.brushIndex]->Image, red));
}

}  // namespace
}  // namespace pimbly
