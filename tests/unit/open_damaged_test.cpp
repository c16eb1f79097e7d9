// Open of a damaged picture: a file whose data ends early never reaches the canvas or the
// caption, so no later Save can write the damaged picture over the original.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/paint_window.h"
#include "support/fake_platform.h"

namespace pimbly {
namespace {

namespace fs = std::filesystem;

const char* const kCannotOpen =
    "Cannot open the file.\r\n\r\nThe file may be corrupt or not a valid picture file.";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(OpenDamaged, ACutFileGivesCode3AndNothingOfIt) {
  const std::string data = std::string(PIMBLY_TEST_DATA) + "/picture_io/";
  const fs::path dir = fs::temp_directory_path() / ("pimbly-cut-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  struct Case {
    const char* source;
    size_t keep;  // 0: half
    const char* name;
  };
  const Case cases[] = {{"bmpsuite/g/rgb24.bmp", 500, "cut.bmp"},
                        {"formats/progressive.jpg", 0, "cut.jpg"},
                        {"formats/quadrants.png", 0, "cut.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = ReadAll(data + c.source);
    bytes.resize(c.keep ? c.keep : bytes.size() / 2);
    const fs::path cut = dir / c.name;
    std::ofstream(cut, std::ios::binary) << bytes;

    testing::FakePlatform platform;
    PaintWindow form(platform);
    form.OnLoad();
    const std::string good = data + "formats/quadrants.bmp";
    platform.openNames = {good, cut.string()};
    form.OnOpen();
    ASSERT_EQ(form.document.fileName, good);
    platform.messages.clear();
    form.OnOpen();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, kCannotOpen);
    // Open's failure: New has run, so the window holds a blank untitled picture, never the cut
    // file's name or a part of its picture.
    EXPECT_EQ(form.Caption, "Untitled - Pimbly Paint");
    EXPECT_TRUE(form.document.fileName.empty());
    for (int y = 0; y < form.canvas.Image.Height(); y += 7)
      for (int x = 0; x < form.canvas.Image.Width(); x += 7)
        ASSERT_EQ(form.canvas.Image.Point(x, y), kWhite) << x << "," << y;
    EXPECT_FALSE(form.document.modified);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace pimbly
