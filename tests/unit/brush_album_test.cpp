// The brush album: choosing a brush builds the stamp in the foreground colour, and the album
// can be recoloured without ever losing the shapes.
#include <gtest/gtest.h>

#include <memory>

#include "app/frm_paint.h"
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
    const Surface& stored = s.f().picBrushes[i]->Image;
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
  frmPaint& f = s.f();
  EXPECT_EQ(f.lngBrush, 0);
  EXPECT_TRUE(ShapeIn(f.Picture23.Image, f.picBrushes[0]->Image, kBlack));
  EXPECT_EQ(f.Picture24[0]->BorderStyle, 1);
}

TEST(BrushAlbum, ChoosingABrushBuildsItsStampAndShowsTheStoredBrushAsPointer) {
  Started s;
  frmPaint& f = s.f();
  f.lblForeColor.BackColor = kRed;
  for (int32_t i = 0; i < 8; ++i) {
    f.Image5_Click(i);
    EXPECT_EQ(f.lngBrush, i);
    for (int32_t j = 0; j < 8; ++j) EXPECT_EQ(f.Picture24[j]->BorderStyle, j == i ? 1 : 0) << i;
    EXPECT_TRUE(ShapeIn(f.Picture23.Image, f.picBrushes[i]->Image, kRed)) << i;

    EXPECT_EQ(f.picPaint.MousePointer, kPointerCustom);
    ASSERT_NE(f.picPaint.MouseIcon, nullptr);
    const CursorImage& pointer = f.picPaint.MouseIcon->image;
    ASSERT_EQ(pointer.width, 32);
    ASSERT_EQ(pointer.height, 32);
    EXPECT_EQ(pointer.hotX, 16);
    EXPECT_EQ(pointer.hotY, 16);
    // The pointer keeps the brush's own colours (0xAARRGGBB), opaque on the shape and fully
    // transparent elsewhere, whatever colour the brush paints in.
    const Surface& stored = f.picBrushes[i]->Image;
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
  frmPaint& f = s.f();
  f.RecolourBrushAlbum(kWhite);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(InkCount(f.Image5[i]->Image), 0) << i;
  f.RecolourBrushAlbum(kBlue);
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(ShapeIn(f.Image5[i]->Image, f.picBrushes[i]->Image, kBlue)) << i;
}

TEST(BrushAlbum, RecolouringRebuildsTheStampAndOnlyTheBrushToolsPointer) {
  Started s;
  frmPaint& f = s.f();
  f.optTools_Click(ToolIndex(ToolId::Pencil));
  f.Image5_Click(5);
  f.optTools_Click(ToolIndex(ToolId::Pencil));
  const auto pencil = f.picPaint.MouseIcon;
  f.RecolourBrushAlbum(kRed);
  EXPECT_TRUE(ShapeIn(f.Picture23.Image, f.picBrushes[5]->Image, kRed));
  EXPECT_EQ(f.picPaint.MouseIcon, pencil);

  f.optTools_Click(ToolIndex(ToolId::Brush));
  f.lblForeColor.BackColor = kBlue;
  f.RecolourBrushAlbum(kBlue);
  EXPECT_TRUE(ShapeIn(f.Picture23.Image, f.picBrushes[5]->Image, kBlue));
  ASSERT_NE(f.picPaint.MouseIcon, nullptr);
  EXPECT_NE(f.picPaint.MouseIcon, pencil);
  EXPECT_EQ(f.lngBrush, 5);
}

// The album lies over the width and style frames: with the brush in hand every swatch stays
// in sight and a press on one still changes the colour the brush paints in.
TEST(BrushAlbum, TheAlbumLeavesEverySwatchClickable) {
  Started s;
  frmPaint& f = s.f();
  f.optTools_Click(ToolIndex(ToolId::Brush));
  ASSERT_TRUE(f.PicAlbum.Visible);
  ASSERT_EQ(f.PicAlbum.Container, &f.colorBox);
  const int32_t top = f.colorBox.Top + f.PicAlbum.Top;
  EXPECT_GE(f.PicAlbum.Top, 0);
  EXPECT_LE(f.PicAlbum.Top + f.PicAlbum.Height, f.colorBox.Height);
  for (int i = 0; i < 16; ++i) {
    const PictureBox& swatch = *f.lblColor[i];
    const int32_t swatchTop = f.colorBox.Top + f.Picture16.Top + swatch.Top;
    EXPECT_LE(swatchTop + swatch.Height, top) << "swatch " << i << " lies under the album";
  }
  f.lblColor_MouseDown(12, kLeftButton, 0, 5, 5);  // bright red
  const Color red = f.SwatchColor(12);
  EXPECT_EQ(f.lblForeColor.BackColor, red);
  EXPECT_TRUE(ShapeIn(f.Picture23.Image, f.picBrushes[f.lngBrush]->Image, red));
}

}  // namespace
}  // namespace pimbly
