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

TEST(BrushAlbum, ChoosingABrushBuildsItsStampAndPointer) {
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
    for (int32_t y = 0; y < 32; ++y)
      for (int32_t x = 0; x < 32; ++x) {
        const bool shape = f.Picture23.Image.Point(x, y) != kWhite;
        // Red in 0xAARRGGBB, opaque on the shape, fully transparent elsewhere.
        ASSERT_EQ(pointer.argb[y * 32 + x], shape ? 0xFFFF0000u : 0u) << i << ": " << x << "," << y;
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

}  // namespace
}  // namespace pimbly
