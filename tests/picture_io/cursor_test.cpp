// Pointer files: the picture with its transparency, and the hot spot.
#include <gtest/gtest.h>

#include <filesystem>

#include "picture_io/picture_test_support.h"

namespace pimbly::test {
namespace {

// Loads pointer and icon files through LoadCursorFile and checks the size, the 32-bit pixels with
// alpha in the top byte, and the hot spot. Fixtures with known values come first, then the
// program's own pointers, held only to general rules, and last the inputs that must be refused.
TEST(CursorFiles, ACursorGivesItsPictureAndHotSpot) {
  CursorImage cursor;
  ASSERT_TRUE(LoadCursorFile(PictureData("formats/pointer.cur"), cursor));
  EXPECT_EQ(cursor.width, 32);
  EXPECT_EQ(cursor.height, 32);
  // Stops the test on a wrong size, because argb[0] below is read without a bounds check.
  ASSERT_EQ(cursor.argb.size(), 32u * 32u);
  EXPECT_EQ(cursor.argb[0], 0xFF0000FFu);  // opaque blue
  EXPECT_EQ(cursor.hotX, 5);
  EXPECT_EQ(cursor.hotY, 7);
}

TEST(CursorFiles, AnIconGivesItsLargestPictureAndNoHotSpot) {
  CursorImage cursor;
  ASSERT_TRUE(LoadCursorFile(PictureData("formats/icons.ico"), cursor));
  EXPECT_EQ(cursor.width, 48);
  // The buffer's size is not asserted here, so at() throws if it is empty.
  EXPECT_EQ(cursor.argb.at(0), 0xFF00FF00u);  // the lime 48 x 48 entry
  EXPECT_EQ(cursor.hotX, 0);
  EXPECT_EQ(cursor.hotY, 0);
}

TEST(CursorFiles, TheProgramsOwnPointersLoad) {
  int count = 0;
  for (const std::string& path : FilesIn(std::string(PIMBLY_ASSETS) + "/Cursors", ".cur")) {
    SCOPED_TRACE(path);
    CursorImage cursor;
    ASSERT_TRUE(LoadCursorFile(path, cursor));
    EXPECT_EQ(cursor.argb.size(), static_cast<size_t>(cursor.width) * cursor.height);
    EXPECT_TRUE(cursor.hotX >= 0 && cursor.hotX < cursor.width && cursor.hotY >= 0 &&
                cursor.hotY < cursor.height);
    // The shift leaves only alpha: 0xFF0000FF gives 255, which is shown, and 0x00FFFFFF gives 0,
    // which is clear.
    const bool someClear = std::any_of(cursor.argb.begin(), cursor.argb.end(),
                                       [](uint32_t p) { return p >> 24 == 0; });
    const bool someShown = std::any_of(cursor.argb.begin(), cursor.argb.end(),
                                       [](uint32_t p) { return p >> 24 != 0; });
    EXPECT_TRUE(someClear && someShown) << "a pointer is a shape on a transparent ground";
    ++count;
  }
  // Without this, an empty list of paths would pass with nothing checked.
  EXPECT_GT(count, 0);
}

TEST(CursorFiles, AnythingElseFailsQuietly) {
  // A valid PNG is refused here too, as are a missing file and a folder.
  const std::string cases[] = {PictureData("formats/quadrants.png"),
                               PictureData("metafiles/garbage.emf"), PictureData("no-such.cur"),
                               PictureData("formats")};
  for (const std::string& path : cases) {
    CursorImage cursor;
    EXPECT_FALSE(LoadCursorFile(path, cursor)) << path;
  }
}

}  // namespace
}  // namespace pimbly::test
