// The recovery copy is brought up to date by the tiles whose digests changed: every changed
// pixel must fall in an area reported, and an unchanged picture must report none.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "document/tile_digests.h"

namespace pimbly {
namespace {

constexpr int32_t kTile = TileDigests::kTile;

struct DigestCase {
  const char* what;
  std::vector<std::pair<int32_t, int32_t>> dots;  // changed pixels of a 200 x 150 picture
  std::vector<RectL> areas;
};

class TileDigestAreas : public ::testing::TestWithParam<DigestCase> {};

TEST_P(TileDigestAreas, CoverWhatChangedAndNoMore) {
  const DigestCase& c = GetParam();
  Surface picture(200, 150);
  picture.Bits();  // pixels made: a blank picture and a white one digest alike
  const TileDigests before = TileDigests::Of(picture);
  for (const auto& [x, y] : c.dots) picture.SetPixel(x, y, 0x123456);
  const std::vector<RectL> areas = before.ChangedAreas(TileDigests::Of(picture));
  ASSERT_EQ(areas.size(), c.areas.size());
  for (size_t i = 0; i < areas.size(); ++i) {
    EXPECT_EQ(areas[i].left, c.areas[i].left) << i;
    EXPECT_EQ(areas[i].top, c.areas[i].top) << i;
    EXPECT_EQ(areas[i].right, c.areas[i].right) << i;
    EXPECT_EQ(areas[i].bottom, c.areas[i].bottom) << i;
  }
}

const DigestCase kDigestCases[] = {
    {"nothing", {}, {}},
    {"one_dot", {{5, 5}}, {{0, 0, kTile, kTile}}},
    {"neighbours_in_a_band_join", {{63, 10}, {64, 10}}, {{0, 0, 2 * kTile, kTile}}},
    {"far_apart_in_a_band_stay_apart",
     {{0, 0}, {199, 0}},
     {{0, 0, kTile, kTile}, {192, 0, 200, kTile}}},
    {"the_last_tiles_are_cut_short", {{199, 149}}, {{192, 128, 200, 150}}},
    {"two_bands",
     {{70, 10}, {70, 70}},
     {{kTile, 0, 2 * kTile, kTile}, {kTile, kTile, 2 * kTile, 2 * kTile}}},
};

INSTANTIATE_TEST_SUITE_P(Changes, TileDigestAreas, ::testing::ValuesIn(kDigestCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(TileDigests, AnotherSizeIsAllChanged) {
  const TileDigests before = TileDigests::Of(Surface(200, 150));
  const std::vector<RectL> areas = before.ChangedAreas(TileDigests::Of(Surface(150, 200)));
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0].right, 150);
  EXPECT_EQ(areas[0].bottom, 200);
}

TEST(TileDigests, ABlankPictureDigestsAsItsPixelsWould) {
  Surface blank(130, 70, 0x00FF00), made(130, 70, 0x00FF00);
  made.Bits();
  ASSERT_TRUE(blank.IsBlank());
  EXPECT_TRUE(TileDigests::Of(blank).ChangedAreas(TileDigests::Of(made)).empty());
}

}  // namespace
}  // namespace pimbly
