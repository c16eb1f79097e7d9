// One small fixture per format and variant, read by content whatever its name says.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include "picture_io/picture_test_support.h"

namespace pimbly::test {
namespace {

struct FormatCase {
  const char* file;
  int width, height;
  int tolerance;  // lossy formats land near the colour
  std::vector<Sample> samples;
};

const Rgb kRed{255, 0, 0}, kLime{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};
// Centres of the four quadrants of the 48 x 32 fixture.
const std::vector<Sample> kQuadrants = {
    {12, 8, kRed}, {36, 8, kLime}, {12, 24, kBlue}, {36, 24, kWhite}};

const FormatCase kCases[] = {
    {"quadrants.png", 48, 32, 0, kQuadrants},
    {"quadrants.bmp", 48, 32, 0, kQuadrants},
    {"bitmap-named.dib", 48, 32, 0, kQuadrants},  // a normal bitmap under a .dib name
    {"packed.dib", 48, 32, 0, kQuadrants},        // no file header at all
    {"baseline.jpg", 48, 32, 6, kQuadrants},
    {"progressive.jpg", 48, 32, 6, kQuadrants},
    {"jpeg-named.bmp", 48, 32, 6, kQuadrants},  // a JPEG under a .bmp name
    {"cmyk.jpg", 48, 32, 6, kQuadrants},
    // Luma of red, lime, blue and white as the JPEG stores it.
    {"grey.jpg",
     48,
     32,
     3,
     {{12, 8, {54, 54, 54}}, {36, 8, {182, 182, 182}}, {12, 24, {18, 18, 18}}, {36, 24, kWhite}}},
    // The transparent index is black in the palette; it must show as white.
    {"transparent.gif",
     4,
     4,
     0,
     {{0, 0, kRed}, {1, 1, kWhite}, {2, 2, kWhite}, {3, 3, kRed}, {3, 1, kRed}}},
    // Opaque red, clear red, blue at alpha 128, clear black: composited over white.
    {"alpha.png", 4, 1, 0, {{0, 0, kRed}, {1, 0, kWhite}, {2, 0, {127, 127, 255}}, {3, 0, kWhite}}},
    // 16 red, 32 blue and 48 lime entries: the largest is the picture.
    {"icons.ico", 48, 48, 0, {{0, 0, kLime}, {47, 47, kLime}}},
    {"pointer.cur", 32, 32, 0, {{0, 0, kBlue}, {31, 31, kBlue}}},
};

class Formats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formats, OpensAtItsSizeWithItsColours) {
  const FormatCase& c = GetParam();
  Surface picture;
  std::string error;
  ASSERT_TRUE(LoadPicture(PictureData(std::string("formats/") + c.file), picture, &error)) << error;
  EXPECT_EQ(picture.Width(), c.width);
  EXPECT_EQ(picture.Height(), c.height);
  for (const Sample& s : c.samples) {
    const Rgb got = ToRgb(picture.Point(s.x, s.y));
    EXPECT_LE(Distance(got, s.colour), c.tolerance)
        << "at " << s.x << "," << s.y << ": " << got.r << " " << got.g << " " << got.b;
  }
}

std::string CaseName(const ::testing::TestParamInfo<FormatCase>& info) {
  std::string name = info.param.file;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Formats, ::testing::ValuesIn(kCases), CaseName);

TEST(Formats, OpaquePixelsHaveNoTopByte) {
  // The canvas is painted straight from the buffer: the fourth byte must be 0, as Qt's
  // RGBX conversion sets it to 255.
  Surface picture;
  ASSERT_TRUE(LoadPicture(PictureData("formats/baseline.jpg"), picture));
  for (int i = 0; i < picture.Width() * picture.Height(); ++i)
    ASSERT_EQ(picture.Bits()[i] >> 24, 0u) << i;
}

TEST(Formats, ALoadKeepsThePenState) {
  Surface picture(5, 5);
  picture.ForeColor = 0x123456;
  picture.DrawWidth = 7;
  ASSERT_TRUE(LoadPicture(PictureData("formats/quadrants.png"), picture));
  EXPECT_EQ(picture.ForeColor, 0x123456);
  EXPECT_EQ(picture.DrawWidth, 7);
}

TEST(Formats, AFailedLoadLeavesThePictureAsItWas) {
  Surface picture(3, 2, 0x00FF00);
  std::string error;
  EXPECT_FALSE(LoadPicture(PictureData("metafiles/garbage.emf"), picture, &error));
  EXPECT_EQ(picture.Width(), 3);
  EXPECT_EQ(picture.Height(), 2);
  EXPECT_EQ(picture.Point(1, 1), 0x00FF00);
}

// A named pipe must not hang the program waiting for a writer.
TEST(Formats, NonPicturesAreRefusedWithAReason) {
  const std::string empty = ::testing::TempDir() + "/pimbly-empty.bmp";
  {
    std::FILE* f = std::fopen(empty.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  const std::string pipe = ::testing::TempDir() + "/pimbly-pipe.bmp";
  std::remove(pipe.c_str());
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string cases[] = {empty, pipe, PictureData("formats"), PictureData("no-such-file.bmp"),
                               PictureData("bmpsuite/README.md")};
  for (const std::string& path : cases) {
    Surface picture;
    std::string error;
    EXPECT_FALSE(LoadPicture(path, picture, &error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
  Surface picture;
  EXPECT_FALSE(LoadPictureFromMemory(nullptr, 0, picture));
  CursorImage cursor;
  EXPECT_FALSE(LoadCursorFile(pipe, cursor));
  std::remove(empty.c_str());
  std::remove(pipe.c_str());
}

}  // namespace
}  // namespace pimbly::test
