// A sticker's thumbnail is read reduced as its rows are decoded (a PNG far larger than its
// cell never lies whole in memory). It must be exactly the thumbnail the whole picture,
// stretched, gives: the same colours, the same covering pixels.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <string>
#include <vector>

#include "surface/io/masked_picture.h"

namespace pimbly::test {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes PngOf(const QImage& image) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
  return Bytes(data.begin(), data.end());
}

// Detail in every channel, and alpha from clear to solid across the picture, so the samples,
// the averaging and the half-covering rule all show.
QImage Pattern(int width, int height, QImage::Format format, bool holes) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int alpha = holes ? (x * 7 + y * 3) % 256 : 255;
      image.setPixel(x, y, qRgba((x * 37) & 0xFF, (y * 59) & 0xFF, (x * y) & 0xFF, alpha));
    }
  return image.convertToFormat(format);
}

struct ThumbnailCase {
  const char* what;
  int width, height;
  QImage::Format format;
  bool holes;
  int cellWidth, cellHeight;
};

class StickerThumbnails : public ::testing::TestWithParam<ThumbnailCase> {};

TEST_P(StickerThumbnails, AreTheWholePictureStretched) {
  const ThumbnailCase& c = GetParam();
  const Bytes png = PngOf(Pattern(c.width, c.height, c.format, c.holes));
  MaskedPicture whole, thumbnail;
  std::string error;
  ASSERT_TRUE(LoadMaskedPictureFromMemory(png, whole, 0, 0, &error)) << error;
  ASSERT_TRUE(LoadMaskedPictureFromMemory(png, thumbnail, c.cellWidth, c.cellHeight, &error))
      << error;
  const MaskedPicture expected = StretchSmooth(whole, c.cellWidth, c.cellHeight);
  ASSERT_EQ(thumbnail.Image.Width(), c.cellWidth);
  ASSERT_EQ(thumbnail.Image.Height(), c.cellHeight);
  EXPECT_EQ(thumbnail.Opaque, expected.Opaque);
  for (int y = 0; y < c.cellHeight; ++y)
    for (int x = 0; x < c.cellWidth; ++x)
      ASSERT_EQ(thumbnail.Image.Point(x, y), expected.Image.Point(x, y)) << x << "," << y;
}

const ThumbnailCase kThumbnailCases[] = {
    {"with_transparent_parts", 301, 203, QImage::Format_ARGB32, true, 89, 66},
    {"with_alpha_that_covers_everywhere", 301, 203, QImage::Format_ARGB32, false, 89, 66},
    {"without_alpha", 301, 203, QImage::Format_RGB32, false, 89, 66},
    {"with_a_palette", 160, 120, QImage::Format_Indexed8, false, 89, 66},
    {"in_sixteen_bits", 200, 150, QImage::Format_RGBA64, true, 89, 66},
    {"as_tall_as_its_cell", 400, 66, QImage::Format_ARGB32, true, 89, 66},
    {"to_a_single_pixel", 50, 40, QImage::Format_ARGB32, true, 1, 1},
    // Smaller than the cell one way: stretched from the whole picture, as before.
    {"narrower_than_its_cell", 40, 300, QImage::Format_ARGB32, true, 89, 66},
};

INSTANTIATE_TEST_SUITE_P(Stickers, StickerThumbnails, ::testing::ValuesIn(kThumbnailCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(StickerThumbnails, ACutPictureIsRefusedAsAWholeReadRefusesIt) {
  Bytes png = PngOf(Pattern(301, 203, QImage::Format_ARGB32, true));
  png.resize(png.size() / 2);
  MaskedPicture whole, thumbnail;
  EXPECT_FALSE(LoadMaskedPictureFromMemory(png, whole, 0, 0));
  std::string error;
  EXPECT_FALSE(LoadMaskedPictureFromMemory(png, thumbnail, 89, 66, &error));
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;
}

}  // namespace
}  // namespace pimbly::test
