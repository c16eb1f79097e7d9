// Bitmap conformance over the bmpsuite corpus: the good files read exactly as ImageMagick reads
// them, the questionable and bad ones are read or refused, never crash.
#include <gtest/gtest.h>

#include <filesystem>

#include "picture_io/picture_test_support.h"

namespace pimbly::test {
namespace {

std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = Stem(info.param);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class BmpSuiteGood : public ::testing::TestWithParam<std::string> {};

TEST_P(BmpSuiteGood, ReadsTheSamePixelsAsImageMagick) {
  Surface picture, reference;
  std::string error;
  ASSERT_TRUE(LoadPicture(GetParam(), picture, &error)) << error;
  ASSERT_TRUE(ReadPpm(PictureData("bmpsuite-ref/" + Stem(GetParam()) + ".ppm"), reference));
  ASSERT_EQ(picture.Width(), reference.Width());
  ASSERT_EQ(picture.Height(), reference.Height());
  int differing = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.Point(x, y) != reference.Point(x, y) && differing++ < 3)
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << picture.Point(x, y)
                      << " instead of " << reference.Point(x, y);
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, BmpSuiteGood,
                         ::testing::ValuesIn(FilesIn(PictureData("bmpsuite/g"), ".bmp")), TestName);

// Questionable files may be read or refused; bad ones too, as long as nothing breaks (the
// sanitizer build watches the memory side) and a refusal says why.
class BmpSuiteDoubtful : public ::testing::TestWithParam<std::string> {};

TEST_P(BmpSuiteDoubtful, IsReadSanelyOrRefusedWithAReason) {
  Surface picture;
  std::string error;
  if (!LoadBytes(ReadBytes(GetParam()), picture, &error)) {
    EXPECT_FALSE(error.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Questionable, BmpSuiteDoubtful,
                         ::testing::ValuesIn(FilesIn(PictureData("bmpsuite/q"), ".bmp")), TestName);
INSTANTIATE_TEST_SUITE_P(Bad, BmpSuiteDoubtful,
                         ::testing::ValuesIn(FilesIn(PictureData("bmpsuite/b"), ".bmp")), TestName);

TEST(BmpSuiteBad, GiantClaimsAreRefusedForTheirSize) {
  Surface picture;
  std::string error;
  EXPECT_FALSE(LoadPicture(PictureData("bmpsuite/b/reallybig.bmp"), picture, &error));
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

}  // namespace
}  // namespace pimbly::test
