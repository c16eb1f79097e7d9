// Files that other programs write and read without complaint, in the variants where a reader
// goes wrong easily: a GIF whose first image covers part of its screen, 16-bit PNGs with a
// transparent colour, icons with the newer bitmap headers or a short directory count, JPEGs
// with stray bytes between segments. Each fixture is made here, as small as shows the fault.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdio>
#include <functional>

#include "picture_io/picture_test_support.h"
#include "surface/io/masked_picture.h"

namespace pimbly::test {
namespace {

using Bytes = std::vector<unsigned char>;

const Rgb kRed{255, 0, 0}, kLime{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kBlack{0, 0, 0};

using Expected = std::function<Rgb(int x, int y)>;

void ExpectPicture(const Surface& picture, int width, int height, const Expected& expected) {
  ASSERT_EQ(picture.Width(), width);
  ASSERT_EQ(picture.Height(), height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgb got = ToRgb(picture.Point(x, y)), want = expected(x, y);
      ASSERT_EQ(got, want) << "at " << x << "," << y << ": " << got.r << " " << got.g << " "
                           << got.b << " instead of " << want.r << " " << want.g << " " << want.b;
    }
}

// Stickers and scenes read through their own path, which keeps the transparency.
bool LoadMasked(const Bytes& bytes, MaskedPicture& out, std::string* error = nullptr) {
  const std::string path = ::testing::TempDir() + "/pimbly-variant.bin";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  const bool read = LoadMaskedPicture(path, out, 0, 0, error);
  std::remove(path.c_str());
  return read;
}

// --- GIF ------------------------------------------------------------------------------------

const Rgb kGifPalette[4] = {kRed, kBlue, kLime, kBlack};

// A GIF of a screenW x screenH screen with the four colours above, background entry 0 (red),
// whose one image covers `w` x `h` pixels at (left, top). Codes are all literals, with a clear
// code often enough that they stay 3 bits wide.
Bytes PartialGif(int screenW, int screenH, int left, int top, int w, int h,
                 const std::vector<uint8_t>& indices, int transparent = -1) {
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a'};
  PutLe16(gif, screenW);
  PutLe16(gif, screenH);
  gif.insert(gif.end(), {0xF1, 0, 0});  // a global table of 4 entries, background 0
  for (const Rgb& c : kGifPalette)
    gif.insert(gif.end(), {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                           static_cast<unsigned char>(c.b)});
  if (transparent >= 0)
    gif.insert(gif.end(), {0x21, 0xF9, 4, 1, 0, 0, static_cast<unsigned char>(transparent), 0});
  gif.push_back(0x2C);
  for (int v : {left, top, w, h}) PutLe16(gif, v);
  gif.insert(gif.end(), {0, 2});  // no local table; codes start at 2 bits + 1
  Bytes codes;
  uint32_t acc = 0;
  int bits = 0;
  auto put = [&](uint32_t code) {
    acc |= code << bits;
    for (bits += 3; bits >= 8; bits -= 8, acc >>= 8) codes.push_back(acc & 0xFF);
  };
  for (size_t i = 0; i < indices.size(); ++i) {
    if (i % 2 == 0) put(4);  // clear
    put(indices[i]);
  }
  put(5);  // end
  if (bits > 0) codes.push_back(acc & 0xFF);
  gif.push_back(static_cast<unsigned char>(codes.size()));
  gif.insert(gif.end(), codes.begin(), codes.end());
  gif.insert(gif.end(), {0, 0x3B});
  return gif;
}

struct GifCase {
  const char* what;
  int screenW, screenH, left, top, w, h;
  int transparent;
};

// The image: blue, with lime in its top-left pixel.
std::vector<uint8_t> GifIndices(int w, int h) {
  std::vector<uint8_t> indices(static_cast<size_t>(w) * h, 1);
  indices[0] = 2;
  return indices;
}

class PartialGifs : public ::testing::TestWithParam<GifCase> {};

// Where the first image does not reach, nothing is drawn: transparent, shown on white. The
// background entry is what a viewer may clear to between frames, not a colour of the picture.
TEST_P(PartialGifs, LeaveTheUncoveredScreenTransparent) {
  const GifCase& c = GetParam();
  const Bytes gif = PartialGif(c.screenW, c.screenH, c.left, c.top, c.w, c.h, GifIndices(c.w, c.h),
                               c.transparent);
  const auto covered = [&](int x, int y) {
    return x >= c.left && x < c.left + c.w && y >= c.top && y < c.top + c.h;
  };
  const Expected expected = [&](int x, int y) {
    if (!covered(x, y)) return kWhite;
    const bool corner = x == c.left && y == c.top;
    if (corner) return c.transparent == 2 ? kWhite : kLime;
    return kBlue;
  };
  const int width = std::max(c.screenW, c.left + c.w), height = std::max(c.screenH, c.top + c.h);
  Surface picture;
  std::string error;
  ASSERT_TRUE(LoadBytes(gif, picture, &error)) << error;
  ExpectPicture(picture, width, height, expected);

  MaskedPicture sticker;
  ASSERT_TRUE(LoadMasked(gif, sticker, &error)) << error;
  ExpectPicture(sticker.Image, width, height, expected);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool clear = !covered(x, y) || (c.transparent == 2 && x == c.left && y == c.top);
      EXPECT_EQ(sticker.Covers(x, y), !clear) << x << "," << y;
    }
}

const GifCase kGifCases[] = {
    {"image_in_the_middle", 6, 4, 1, 1, 3, 2, -1},
    {"image_in_the_middle_with_a_transparent_corner", 6, 4, 1, 1, 3, 2, 2},
    {"image_at_the_top_left", 5, 5, 0, 0, 2, 3, -1},
    {"image_reaching_past_the_screen", 4, 3, 2, 1, 4, 3, -1},
    {"image_covering_all", 3, 2, 0, 0, 3, 2, -1},
};

INSTANTIATE_TEST_SUITE_P(Variants, PartialGifs, ::testing::ValuesIn(kGifCases),
                         [](const auto& info) { return std::string(info.param.what); });

// --- PNG ------------------------------------------------------------------------------------

struct PngCase {
  const char* what;
  int colourType, bitDepth, width;
  std::vector<uint16_t> samples;  // row-major, each channel of each pixel, one row
  // The tRNS chunk, may be empty: the transparent colour (grey, or red, green and blue), or
  // the palette's alpha values.
  std::vector<uint16_t> transparent;
  std::vector<Rgb> expected;
  std::vector<Rgb> palette = {};
};

Bytes Png(const PngCase& c) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  PutBe32(ihdr, c.width);
  PutBe32(ihdr, 1);
  ihdr.insert(ihdr.end(), {static_cast<unsigned char>(c.bitDepth),
                           static_cast<unsigned char>(c.colourType), 0, 0, 0});
  PngChunk(png, "IHDR", ihdr);
  if (!c.palette.empty()) {
    Bytes plte;
    for (const Rgb& e : c.palette)
      plte.insert(plte.end(), {static_cast<unsigned char>(e.r), static_cast<unsigned char>(e.g),
                               static_cast<unsigned char>(e.b)});
    PngChunk(png, "PLTE", plte);
  }
  if (!c.transparent.empty()) {
    Bytes trns;
    for (uint16_t v : c.transparent) {
      if (c.palette.empty())
        PutBe16(trns, v);
      else
        trns.push_back(static_cast<unsigned char>(v));
    }
    PngChunk(png, "tRNS", trns);
  }
  QByteArray raw(1, '\0');  // filter type: none
  uint32_t packed = 0;
  int bits = 0;
  for (uint16_t v : c.samples) {
    if (c.bitDepth == 16) raw.append(static_cast<char>(v >> 8));
    if (c.bitDepth >= 8) {
      raw.append(static_cast<char>(v & 0xFF));
      continue;
    }
    packed = packed << c.bitDepth | v;  // narrow samples fill each byte from its top bit
    if ((bits += c.bitDepth) == 8) {
      raw.append(static_cast<char>(packed));
      packed = 0;
      bits = 0;
    }
  }
  if (bits > 0) raw.append(static_cast<char>(packed << (8 - bits)));
  const QByteArray zlib = qCompress(raw).mid(4);  // without Qt's length in front
  PngChunk(png, "IDAT", Bytes(zlib.begin(), zlib.end()));
  PngChunk(png, "IEND", {});
  return png;
}

class PngVariants : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngVariants, ReadExactly) {
  const PngCase& c = GetParam();
  const Bytes png = Png(c);
  const Expected expected = [&](int x, int) { return c.expected[x]; };
  Surface picture;
  std::string error;
  ASSERT_TRUE(LoadBytes(png, picture, &error)) << error;
  ExpectPicture(picture, c.width, 1, expected);
  MaskedPicture sticker;
  ASSERT_TRUE(LoadMasked(png, sticker, &error)) << error;
  ExpectPicture(sticker.Image, c.width, 1, expected);
}

// 16-bit samples come down to 8 bits rounded (v / 257). The transparent colour matches on all
// 16 bits: a colour that differs from it in the low byte only stays.
const PngCase kPngCases[] = {
    {"rgb16_with_a_transparent_colour",
     2,
     16,
     6,
     {0x1234, 0xABCD, 0x8080, 0xFFFF, 0x0000, 0x7F7F, 0xFFFE, 0x0001, 0x7F7E,  //
      0x0000, 0x0000, 0x0000, 0xFFFF, 0xFFFF, 0xFFFF, 0x0A0A, 0x1414, 0xC8C8},
     {0xFFFF, 0x0000, 0x7F7F},
     {{18, 171, 128}, kWhite, {255, 0, 127}, kBlack, kWhite, {10, 20, 200}}},
    // A transparent colour that no pixel has: every pixel covers (Qt's reader gave them
    // alpha values from the samples, and none to half the row).
    {"rgb16_with_an_unused_transparent_colour",
     2,
     16,
     8,
     {0,     65535, 0x8000, 8000,  57535, 0x8000, 16000, 49535, 0x8000, 24000, 41535, 0x8000,
      32000, 33535, 0x8000, 40000, 25535, 0x8000, 48000, 17535, 0x8000, 56000, 9535,  0x8000},
     {1234, 1234, 1234},
     {{0, 255, 128},
      {31, 224, 128},
      {62, 193, 128},
      {93, 162, 128},
      {125, 130, 128},
      {156, 99, 128},
      {187, 68, 128},
      {218, 37, 128}}},
    {"grey16_with_a_transparent_grey",
     0,
     16,
     4,
     {0x0000, 0x8000, 0x8001, 0xFFFF},
     {0x8000},
     {kBlack, kWhite, {128, 128, 128}, kWhite}},
    {"rgb8_with_a_transparent_colour",
     2,
     8,
     3,
     {255, 0, 0, 0, 0, 255, 0, 0, 254},
     {0, 0, 255},
     {kRed, kWhite, {0, 0, 254}}},
    // Red at alpha 0x8000: half covering, shown on white.
    {"rgba16",
     6,
     16,
     2,
     {0xFFFF, 0x0000, 0x0000, 0x8000, 0x0000, 0x0000, 0xFFFF, 0xFFFF},
     {},
     {{255, 127, 127}, kBlue}},
    // Entry 1 clear, entry 2 half covering.
    {"palette4_with_alpha",
     3,
     4,
     3,
     {0, 1, 2},
     {255, 0, 128},
     {kRed, kWhite, {127, 255, 127}},
     {kRed, kBlue, kLime}},
    {"grey2", 0, 2, 4, {0, 1, 2, 3}, {}, {kBlack, {85, 85, 85}, {170, 170, 170}, kWhite}},
};

INSTANTIATE_TEST_SUITE_P(Variants, PngVariants, ::testing::ValuesIn(kPngCases),
                         [](const auto& info) { return std::string(info.param.what); });

// Interlaced pictures arrive in seven passes over the rows (Adam7); 9 x 9 has pixels in all.
TEST(PngVariants, InterlacedPicturesAreWhole) {
  constexpr int kSide = 9;
  const auto colour = [](int x, int y) { return Rgb{x * 28, y * 28, 255 - x * y * 3}; };
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  PutBe32(ihdr, kSide);
  PutBe32(ihdr, kSide);
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 1});
  PngChunk(png, "IHDR", ihdr);
  const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  QByteArray raw;
  for (const auto& p : passes)
    for (int y = p[1]; y < kSide; y += p[3]) {
      if (p[0] >= kSide) continue;
      raw.append('\0');
      for (int x = p[0]; x < kSide; x += p[2]) {
        const Rgb c = colour(x, y);
        raw.append(static_cast<char>(c.r))
            .append(static_cast<char>(c.g))
            .append(static_cast<char>(c.b));
      }
    }
  const QByteArray zlib = qCompress(raw).mid(4);
  PngChunk(png, "IDAT", Bytes(zlib.begin(), zlib.end()));
  PngChunk(png, "IEND", {});
  Surface picture;
  std::string error;
  ASSERT_TRUE(LoadBytes(png, picture, &error)) << error;
  ExpectPicture(picture, kSide, kSide, colour);
}

// --- Icons and cursors ----------------------------------------------------------------------

constexpr int kIconW = 8, kIconH = 4;

// Every pixel its own colour, so that a shift or a wrap shows.
Rgb IconColour(int x, int y) { return {x * 32, y * 64, 255 - x * 16}; }

// An icon (type 1) or cursor (type 2) file holding one 24-bit image whose bitmap header has
// `headerBytes`. The directory's byte count is the image's less `shortBy`.
Bytes IconFile(int type, uint32_t headerBytes, uint32_t shortBy = 0) {
  Bytes image;
  PutLe32(image, headerBytes);
  PutLe32(image, kIconW);
  PutLe32(image, kIconH * 2);  // the colours' rows and the mask's
  PutLe16(image, 1);
  PutLe16(image, 24);
  image.resize(headerBytes, 0);  // no compression, default sizes, no colour space
  const int stride = (kIconW * 3 + 3) & ~3, maskStride = (kIconW + 31) / 32 * 4;
  for (int y = kIconH; y-- > 0;) {
    Bytes row(stride, 0);
    for (int x = 0; x < kIconW; ++x) {
      const Rgb c = IconColour(x, y);
      row[3 * x] = static_cast<unsigned char>(c.b);
      row[3 * x + 1] = static_cast<unsigned char>(c.g);
      row[3 * x + 2] = static_cast<unsigned char>(c.r);
    }
    image.insert(image.end(), row.begin(), row.end());
  }
  image.resize(image.size() + static_cast<size_t>(maskStride) * kIconH, 0);  // all covering

  Bytes file;
  PutLe16(file, 0);
  PutLe16(file, type);
  PutLe16(file, 1);
  file.insert(file.end(), {kIconW, kIconH, 0, 0});
  PutLe16(file, type == 2 ? 3 : 1);   // hot spot x, or planes
  PutLe16(file, type == 2 ? 2 : 24);  // hot spot y, or bits per pixel
  PutLe32(file, static_cast<uint32_t>(image.size()) - shortBy);
  PutLe32(file, 22);
  file.insert(file.end(), image.begin(), image.end());
  return file;
}

struct IconCase {
  const char* what;
  int type;
  uint32_t headerBytes, shortBy;
};

class IconVariants : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconVariants, ReadExactly) {
  const IconCase& c = GetParam();
  const Bytes file = IconFile(c.type, c.headerBytes, c.shortBy);
  Surface picture;
  std::string error;
  ASSERT_TRUE(LoadBytes(file, picture, &error)) << error;
  ExpectPicture(picture, kIconW, kIconH, IconColour);

  MaskedPicture sticker;
  ASSERT_TRUE(LoadMasked(file, sticker, &error)) << error;
  ExpectPicture(sticker.Image, kIconW, kIconH, IconColour);

  CursorImage pointer;
  ASSERT_TRUE(LoadCursorFromMemory(file.data(), file.size(), pointer));
  ASSERT_EQ(pointer.width, kIconW);
  ASSERT_EQ(pointer.height, kIconH);
  for (int y = 0; y < kIconH; ++y)
    for (int x = 0; x < kIconW; ++x) {
      const Rgb c = IconColour(x, y);
      EXPECT_EQ(pointer.argb[static_cast<size_t>(y) * kIconW + x],
                0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b))
          << x << "," << y;
    }
  EXPECT_EQ(pointer.hotX, c.type == 2 ? 3 : 0);
  EXPECT_EQ(pointer.hotY, c.type == 2 ? 2 : 0);
}

const IconCase kIconCases[] = {
    {"icon_classic_header", 1, 40, 0},
    {"icon_version4_header", 1, 108, 0},
    {"icon_version5_header", 1, 124, 0},
    {"cursor_version5_header", 2, 124, 0},
    // The count leaves out the mask, or all but the header; the file holds every byte.
    {"cursor_counting_too_few_bytes", 2, 40, 16},
    {"cursor_counting_only_its_header", 2, 40, 8 * 4 * 3 + 16},
    {"icon_counting_too_few_bytes", 1, 124, 16},
};

INSTANTIATE_TEST_SUITE_P(Variants, IconVariants, ::testing::ValuesIn(kIconCases),
                         [](const auto& info) { return std::string(info.param.what); });

// What is refused is named for what it is: a cursor's reason says "cursor".
TEST(IconVariants, CutFilesAreRefusedUnderTheirOwnName) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* name;
  };
  const Bytes cursor = IconFile(2, 124), icon = IconFile(1, 124);
  const Case cases[] = {
      {"cursor cut in its pixels", Bytes(cursor.begin(), cursor.begin() + 22 + 124 + 40), "cursor"},
      {"cursor cut in its header", Bytes(cursor.begin(), cursor.begin() + 22 + 30), "cursor"},
      {"icon cut in its pixels", Bytes(icon.begin(), icon.begin() + 22 + 124 + 40), "icon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface picture;
    std::string error;
    EXPECT_FALSE(LoadBytes(c.bytes, picture, &error));
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
    if (std::string(c.name) == "cursor") {
      EXPECT_EQ(error.find("icon"), std::string::npos) << error;
    }
  }
}

// --- JPEG -----------------------------------------------------------------------------------

// The file with `junk` put in after its first segment (the one after the start marker).
Bytes WithJunkAfterFirstSegment(const Bytes& jpeg, const Bytes& junk) {
  const size_t length = size_t{jpeg[4]} << 8 | jpeg[5];
  const size_t at = 4 + length;
  Bytes out(jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(at));
  out.insert(out.end(), junk.begin(), junk.end());
  out.insert(out.end(), jpeg.begin() + static_cast<ptrdiff_t>(at), jpeg.end());
  return out;
}

TEST(JpegVariants, StrayBytesBetweenSegmentsAreSkipped) {
  const Bytes jpeg = ReadBytes(PictureData("formats/baseline.jpg"));
  ASSERT_EQ(jpeg[2], 0xFF);
  Surface clean;
  ASSERT_TRUE(LoadBytes(jpeg, clean));
  const Bytes junks[] = {{0x00, 0x11, 0x22, 0x33, 0x44}, {0x01}, {0xFF, 0x00, 0x7F}};
  for (const Bytes& junk : junks) {
    const Bytes stray = WithJunkAfterFirstSegment(jpeg, junk);
    SCOPED_TRACE(junk.size());
    Surface picture;
    std::string error;
    ASSERT_TRUE(LoadBytes(stray, picture, &error)) << error;
    ExpectPicture(picture, clean.Width(), clean.Height(),
                  [&](int x, int y) { return ToRgb(clean.Point(x, y)); });
    // Cut short, it is refused as before.
    for (size_t keep : {stray.size() / 2, stray.size() - 2, size_t{4} + junk.size()}) {
      Surface cut;
      EXPECT_FALSE(LoadBytes(Bytes(stray.begin(), stray.begin() + static_cast<ptrdiff_t>(keep)),
                             cut, &error))
          << keep;
    }
  }
}

}  // namespace
}  // namespace pimbly::test
