// Windows and enhanced metafiles: drawn at their natural size with what they hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "picture_io/picture_test_support.h"
#include "support/hostile_makers.h"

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
    // A red rectangle inset by 10, outlined by a pen two pixels wide, a blue ellipse in its
    // middle.
    {"test.wmf", 200, 100, {15, 15, kRed}, {100, 50, kBlue}, 12, 35, 45, 65, false},
    {"test_text.wmf", 200, 100, {15, 15, kRed}, {100, 50, kBlue}, 12, 35, 45, 65, true},
    // The rectangle inset by 10, the ellipse 100 x 60 around the centre.
    {"test.emf", 200, 100, {15, 15, kRed}, {100, 50, kBlue}, 0, 0, 0, 0, false},
};

class Metafiles : public ::testing::TestWithParam<MetafileCase> {};

TEST_P(Metafiles, DrawAtTheirNaturalSize) {
  const MetafileCase& c = GetParam();
  Surface picture;
  std::string error;
  ASSERT_TRUE(LoadPicture(PictureData(std::string("metafiles/") + c.file), picture, &error))
      << error;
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

// Markup characters and the Windows code page's letters in a metafile's text are still drawn
// as words: told from the picture with blanks in their place.
TEST(Metafiles, TextWithMarkupOrAccentsIsDrawn) {
  const std::vector<unsigned char> original = ReadBytes(PictureData("metafiles/test_text.wmf"));
  const std::string hi = "Hi";
  const auto at = std::search(original.begin(), original.end(), hi.begin(), hi.end());
  ASSERT_NE(at, original.end());
  auto drawnWith = [&](const std::string& text) {
    std::vector<unsigned char> bytes = original;
    std::copy(text.begin(), text.end(), bytes.begin() + (at - original.begin()));
    Surface picture;
    std::string error;
    EXPECT_TRUE(LoadBytes(bytes, picture, &error)) << error;
    return picture;
  };
  const Surface blank = drawnWith("  ");
  const std::string texts[] = {"<&", "\xE9\x80" /* e-acute, euro sign */, "\x01>"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const Surface written = drawnWith(text);
    int changed = 0;
    for (int y = 35; y < 65; ++y)
      for (int x = 12; x < 45; ++x)
        changed += Distance(ToRgb(written.Point(x, y)), ToRgb(blank.Point(x, y))) > 96;
    EXPECT_GT(changed, 20);
  }
}

using Bytes = std::vector<unsigned char>;

void Put16(Bytes& b, uint32_t v) { test::PutLe16(b, v); }
void Put32(Bytes& b, uint32_t v) { test::PutLe32(b, v); }

// A BITMAPINFOHEADER of width x height, 24 bits, followed by `pixelBytes` bytes.
Bytes Dib(int32_t width, int32_t height, size_t pixelBytes) {
  Bytes d;
  for (uint32_t v : {40u, static_cast<uint32_t>(width), static_cast<uint32_t>(height)}) Put32(d, v);
  Put16(d, 1);
  Put16(d, 24);
  for (int i = 0; i < 6; ++i) Put32(d, 0);
  d.resize(d.size() + pixelBytes, 0x80);
  return d;
}

// A WMF record: function, then 16-bit parameters, then raw bytes.
Bytes WmfRecord(uint16_t function, std::initializer_list<uint16_t> params, const Bytes& tail = {}) {
  Bytes r;
  Put32(r, static_cast<uint32_t>(3 + params.size() + (tail.size() + 1) / 2));
  Put16(r, function);
  for (uint16_t p : params) Put16(r, p);
  r.insert(r.end(), tail.begin(), tail.end());
  if (tail.size() % 2) r.push_back(0);
  return r;
}

// An EMR_STRETCHDIBITS drawing `dib` (header of 40 bytes) at 0,0 over 50 x 50.
Bytes EmfStretchDib(const Bytes& dib) {
  Bytes r;
  Put32(r, 81);
  Put32(r, static_cast<uint32_t>(80 + dib.size()));
  for (int i = 0; i < 4; ++i) Put32(r, 0);                    // bounds
  for (uint32_t v : {0u, 0u, 0u, 0u, 50u, 50u}) Put32(r, v);  // dest x, y; src x, y, cx, cy
  for (uint32_t v : {80u, 40u, 120u, static_cast<uint32_t>(dib.size() - 40)}) Put32(r, v);
  for (uint32_t v : {0u, 0x00CC0020u, 50u, 50u}) Put32(r, v);  // usage, SRCCOPY, dest cx, cy
  r.insert(r.end(), dib.begin(), dib.end());
  return r;
}

// A bitmap inside a metafile that claims more than it holds is left out; the rest is drawn
// (libwmf would otherwise ask for gigabytes, or read past the record).
TEST(Metafiles, UnusableEmbeddedBitmapsAreLeftOut) {
  const Bytes wmf = ReadBytes(PictureData("metafiles/test.wmf"));
  const Bytes emf = ReadBytes(PictureData("metafiles/test.emf"));
  auto intoWmf = [&](const Bytes& record, bool makesObject = false) {
    Bytes b = wmf;
    b.insert(b.end() - 6, record.begin(), record.end());  // before the end record
    if (makesObject) ++b[22 + 10];                        // one more slot in the object table
    return b;
  };
  auto intoEmf = [&](const Bytes& record) {
    Bytes b = emf;
    b.insert(b.end() - 20, record.begin(), record.end());
    return b;
  };
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"WMF stretch-blit too short to hold its bitmap",
       intoWmf(WmfRecord(0x0B41, {0x0020, 0x00CC, 50, 50, 0, 0, 50, 50, 0, 0}))},
      {"WMF bitmap claiming 60000 x 60000",
       intoWmf(WmfRecord(0x0F43, {0x0020, 0x00CC, 0, 50, 50, 0, 0, 50, 50, 0, 0},
                         Dib(60000, 60000, 16)))},
      {"WMF bitmap missing most of its pixels",
       intoWmf(
           WmfRecord(0x0F43, {0x0020, 0x00CC, 0, 50, 50, 0, 0, 50, 50, 0, 0}, Dib(500, 500, 64)))},
      {"WMF pattern brush of a giant bitmap",
       intoWmf(WmfRecord(0x0142, {0, 0}, Dib(60000, 60000, 16)), true)},
      {"EMF bitmap claiming 60000 x 60000", intoEmf(EmfStretchDib(Dib(60000, 60000, 16)))},
      {"EMF bitmap missing most of its pixels", intoEmf(EmfStretchDib(Dib(500, 500, 64)))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface picture;
    std::string error;
    ASSERT_TRUE(LoadBytes(c.bytes, picture, &error)) << error;
    EXPECT_EQ(picture.Width(), 200);
    EXPECT_EQ(ToRgb(picture.Point(100, 50)), kBlue);
  }
}

// libwmf gives up on a whole metafile at a text record it will not play (here one with an
// option bit it does not know); the shapes are still drawn.
TEST(Metafiles, ATextRecordLibwmfRefusesCostsOnlyTheText) {
  Bytes wmf = ReadBytes(PictureData("metafiles/test.wmf"));
  const std::string text = "Hello, World!";
  const Bytes record = WmfRecord(0x0A32, {16, 16, static_cast<uint16_t>(text.size()), 0x8000},
                                 Bytes(text.begin(), text.end()));
  wmf.insert(wmf.end() - 6, record.begin(), record.end());
  Surface picture;
  std::string error;
  ASSERT_TRUE(LoadBytes(wmf, picture, &error)) << error;
  EXPECT_EQ(ToRgb(picture.Point(100, 50)), kBlue);
}

// Text with per-character spacing is drawn by libwmf one character at a time, and text with
// the opaque or clipping options carries a rectangle before its string: markup characters in
// either must still give the words, not a refused file. The words are told from the shapes'
// dark outlines by the same record with blanks in place of the characters.
TEST(Metafiles, SpacedOrBoxedTextWithMarkupIsDrawn) {
  const Bytes wmf = ReadBytes(PictureData("metafiles/test.wmf"));
  auto darkWith = [&](const std::string& text, uint16_t options, bool spaced) {
    Bytes tail(text.begin(), text.end());
    if (tail.size() % 2) tail.push_back(0);
    if (spaced)
      for (size_t i = 0; i < text.size(); ++i) Put16(tail, 4);
    std::vector<uint16_t> params = {40, 12, static_cast<uint16_t>(text.size()), options};
    if (options & 6) params.insert(params.end(), {0, 0, 100, 100});
    Bytes record;
    Put32(record, static_cast<uint32_t>(3 + params.size() + tail.size() / 2));
    Put16(record, 0x0A32);
    for (uint16_t p : params) Put16(record, p);
    record.insert(record.end(), tail.begin(), tail.end());
    Bytes bytes = wmf;
    bytes.insert(bytes.end() - 6, record.begin(), record.end());
    Surface picture;
    std::string error;
    EXPECT_TRUE(LoadBytes(bytes, picture, &error)) << error;
    return DarkPixels(picture, 0, 0, picture.Width(), picture.Height());
  };
  struct Case {
    const char* what;
    uint16_t options;
    bool spaced;
  };
  const Case cases[] = {{"spaced", 0, true}, {"clipped and spaced", 4, true}, {"opaque", 2, false}};
  const std::string text = "T&<>\"om";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(darkWith(text, c.options, c.spaced),
              darkWith(std::string(text.size(), ' '), c.options, c.spaced) + 10);
  }
}

// Ordinary drawings of some hundred shapes, such as office programs write, open: the budgets
// count what drawing them costs, not how many shapes there are.
TEST(Metafiles, OrdinaryDrawingsOfManyShapesOpen) {
  struct Case {
    int shapes, width, height;
  };
  const Case cases[] = {{600, 1500, 1100}, {600, 4096, 3072}, {3000, 2000, 1500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shapes) + " shapes on " + std::to_string(c.width) + " x " +
                 std::to_string(c.height));
    Surface picture;
    std::string error;
    ASSERT_TRUE(LoadBytes(hostile::EmfOfShapes(c.shapes, c.width, c.height), picture, &error))
        << error;
    EXPECT_NEAR(picture.Width(), c.width, 3);  // the frame is in hundredths of a millimetre
    EXPECT_NEAR(picture.Height(), c.height, 3);
    const auto [x, y] = hostile::LastShapeCentre(c.shapes, c.width, c.height);
    const uint32_t colour = hostile::LastShapeColour(c.shapes);
    EXPECT_EQ(ToRgb(picture.Point(x, y)),
              (Rgb{static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                   static_cast<int>(colour >> 16)}));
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
    const std::string command =
        std::string(kNoGuiAppVariable) + "=1 '" + self +
        "' --gtest_filter=Metafiles.WithoutGuiApplicationTextIsLeftOutNotFatal"
        " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run " << command << " to see why";
    return;
  }
  Surface picture;
  std::string error;
  ASSERT_TRUE(LoadPicture(PictureData("metafiles/test_text.wmf"), picture, &error)) << error;
  EXPECT_EQ(ToRgb(picture.Point(100, 50)), kBlue);
  EXPECT_EQ(DarkPixels(picture, 12, 35, 45, 65), 0);
  // The raster readers need no application object either.
  ASSERT_TRUE(LoadPicture(PictureData("formats/baseline.jpg"), picture, &error)) << error;
  ASSERT_TRUE(LoadPicture(PictureData("formats/icons.ico"), picture, &error)) << error;
  ASSERT_TRUE(LoadPicture(PictureData("metafiles/test.emf"), picture, &error)) << error;
}

}  // namespace
}  // namespace pimbly::test
