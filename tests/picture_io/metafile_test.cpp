// Windows and enhanced metafiles: drawn at their natural size with what they hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "picture_io/picture_test_support.h"

namespace pimbly::test {
namespace {

const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255};

int DarkPixels(const Surface& s, int left, int top, int right, int bottom) {
  int dark = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const Rgb c = ToRgb(s.Point(x, y));
      dark += c.r < 96 && c.g < 96 && c.b < 96;
    }
  return dark;
}

struct MetafileCase {
  const char* file;
  int width, height;
  Sample inRectangle, inEllipse;
  int textLeft, textTop, textRight, textBottom;  // where "Hi" is written, if it is
  bool hasText;
};

const MetafileCase kCases[] = {
    // A red rectangle over the whole picture, a blue ellipse in its middle.
    {"test.wmf", 200, 100, {10, 10, kRed}, {100, 50, kBlue}, 10, 35, 45, 65, false},
    {"test_text.wmf", 200, 100, {10, 10, kRed}, {100, 50, kBlue}, 10, 35, 45, 65, true},
    // The rectangle inset by 10, the ellipse 100 x 60 around the centre.
    {"test.emf", 200, 100, {15, 15, kRed}, {100, 50, kBlue}, 0, 0, 0, 0, false},
};

class Metafiles : public ::testing::TestWithParam<MetafileCase> {};

TEST_P(Metafiles, DrawAtTheirNaturalSize) {
  const MetafileCase& c = GetParam();
  Surface picture;
  std::string error;
  ASSERT_TRUE(LoadPicture(PictureData(std::string("metafiles/") + c.file), picture, &error)) << error;
  EXPECT_EQ(picture.Width(), c.width);
  EXPECT_EQ(picture.Height(), c.height);
  EXPECT_EQ(ToRgb(picture.Point(c.inRectangle.x, c.inRectangle.y)), c.inRectangle.colour);
  EXPECT_EQ(ToRgb(picture.Point(c.inEllipse.x, c.inEllipse.y)), c.inEllipse.colour);
  if (c.textRight > 0) {
    const int dark = DarkPixels(picture, c.textLeft, c.textTop, c.textRight, c.textBottom);
    if (c.hasText) {
      EXPECT_GT(dark, 20);
    } else {
      EXPECT_EQ(dark, 0);
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<MetafileCase>& info) {
  std::string name = info.param.file;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Samples, Metafiles, ::testing::ValuesIn(kCases), CaseName);

// libwmf copies text into its SVG as it finds it: markup characters and the Windows code
// page's letters must still give a picture with the words on it.
TEST(Metafiles, TextWithMarkupOrAccentsIsDrawn) {
  const std::vector<unsigned char> original = ReadBytes(PictureData("metafiles/test_text.wmf"));
  const std::string hi = "Hi";
  const auto at = std::search(original.begin(), original.end(), hi.begin(), hi.end());
  ASSERT_NE(at, original.end());
  const std::string texts[] = {"<&", "\xE9\x80" /* e-acute, euro sign */, "\x01>"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    std::vector<unsigned char> bytes = original;
    std::copy(text.begin(), text.end(), bytes.begin() + (at - original.begin()));
    Surface picture;
    std::string error;
    ASSERT_TRUE(LoadBytes(bytes, picture, &error)) << error;
    EXPECT_GT(DarkPixels(picture, 10, 35, 45, 65), 20);
  }
}

TEST(Metafiles, GarbageIsRefused) {
  Surface picture;
  std::string error;
  EXPECT_FALSE(LoadPicture(PictureData("metafiles/garbage.emf"), picture, &error));
  EXPECT_FALSE(error.empty());
}

// Qt aborts a process that asks for fonts without a QGuiApplication. A caller without one
// still gets the shapes; the words are left out. Checked in a child run of this program.
TEST(Metafiles, WithoutGuiApplicationTextIsLeftOutNotFatal) {
  if (!std::getenv(kNoGuiAppVariable)) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = std::string(kNoGuiAppVariable) + "=1 '" + self +
                                "' --gtest_filter=Metafiles.WithoutGuiApplicationTextIsLeftOutNotFatal"
                                " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run " << command << " to see why";
    return;
  }
  Surface picture;
  std::string error;
  ASSERT_TRUE(LoadPicture(PictureData("metafiles/test_text.wmf"), picture, &error)) << error;
  EXPECT_EQ(ToRgb(picture.Point(100, 50)), kBlue);
  EXPECT_EQ(DarkPixels(picture, 10, 35, 45, 65), 0);
  // The raster readers need no application object either.
  ASSERT_TRUE(LoadPicture(PictureData("formats/baseline.jpg"), picture, &error)) << error;
  ASSERT_TRUE(LoadPicture(PictureData("formats/icons.ico"), picture, &error)) << error;
  ASSERT_TRUE(LoadPicture(PictureData("metafiles/test.emf"), picture, &error)) << error;
}

}  // namespace
}  // namespace pimbly::test
