// Files made to attack the reader rather than to be looked at: a metafile whose text tries to
// make the SVG renderer read another file (or block on a named pipe), SVG that refers outside
// itself.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "picture_io/picture_test_support.h"
#include "surface/io/picture_io_internal.h"

namespace pimbly::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void PutF32(Bytes& b, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  Put32(b, v);
}

// An enhanced metafile of 200 x 100 pixels holding `records` (without header and end).
Bytes Emf(const Bytes& records, uint32_t count) {
  Bytes h;
  Put32(h, 1);
  Put32(h, 88);
  for (uint32_t v : {0u, 0u, 199u, 99u}) Put32(h, v);     // bounds, device pixels
  for (uint32_t v : {0u, 0u, 5291u, 2645u}) Put32(h, v);  // frame, 0.01 mm at 96 dpi
  Put32(h, 0x464D4520u);                                  // " EMF"
  Put32(h, 0x10000);
  Put32(h, static_cast<uint32_t>(88 + records.size() + 20));
  Put32(h, count + 2);
  Put32(h, 1);                                               // handles (16 bits) and reserved
  for (int i = 0; i < 3; ++i) Put32(h, 0);                   // description, palette
  for (uint32_t v : {1024u, 768u, 271u, 203u}) Put32(h, v);  // device size, pixels and mm
  h.insert(h.end(), records.begin(), records.end());
  for (uint32_t v : {14u, 20u, 0u, 16u, 20u}) Put32(h, v);
  return h;
}

// EMR_EXTTEXTOUTW writing `text` (ASCII) at 10, 50.
Bytes EmfText(const std::string& text) {
  const uint32_t n = static_cast<uint32_t>(text.size());
  const uint32_t stringAt = 76, stringBytes = (2 * n + 3) / 4 * 4;
  Bytes r;
  Put32(r, 84);
  Put32(r, stringAt + stringBytes + 4 * n);
  for (uint32_t v : {0u, 0u, 199u, 99u}) Put32(r, v);
  Put32(r, 1);  // graphics mode
  PutF32(r, 1);
  PutF32(r, 1);
  for (uint32_t v : {10u, 50u, n, stringAt, 0u, 0u, 0u, 0xFFFFFFFFu, 0xFFFFFFFFu}) Put32(r, v);
  Put32(r, stringAt + stringBytes);  // spacing
  for (char c : text) {
    r.push_back(static_cast<unsigned char>(c));
    r.push_back(0);
  }
  r.resize(stringAt + stringBytes, 0);
  for (uint32_t i = 0; i < n; ++i) Put32(r, 8);
  return r;
}

class TempFolder {
 public:
  TempFolder() {
    path_ = fs::temp_directory_path() / ("pimbly-hostile-" + std::to_string(::getpid()));
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

bool AnyRed(const Surface& s) {
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const Rgb c = ToRgb(s.Point(x, y));
      if (c.r > 200 && c.g < 60 && c.b < 60) return true;
    }
  return false;
}

// Loads `bytes` on another thread; a load still running after a few seconds is a load
// blocked on something outside the file, and `unblock` is run to free it.
bool LoadWithin(const Bytes& bytes, Surface& out, const std::function<void()>& unblock) {
  auto load = std::async(std::launch::async, [&] {
    std::string error;
    return LoadBytes(bytes, out, &error);
  });
  if (load.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ADD_FAILURE() << "the load blocked";
    unblock();
  }
  return load.get();
}

// Text that closes libemf2svg's CDATA section and adds an <image> naming a local file: the
// canvas must show nothing of that file, and a named pipe in its place must not block Open.
TEST(HostileMetafiles, TextCannotMakeTheRendererReadOtherFiles) {
  TempFolder folder;
  const std::string red = (folder / "red.png").string();
  QImage redImage(200, 100, QImage::Format_RGB32);
  redImage.fill(Qt::red);
  ASSERT_TRUE(redImage.save(QString::fromStdString(red)));
  const std::string fifo = (folder / "pipe.png").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto unblockFifo = [&] {
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  };
  for (const std::string& target : {red, fifo, "file://" + red})
    for (const char* attribute : {"href", "xlink:href"}) {
      const std::string text = std::string("]]></text><image x='0' y='0' width='200' ") +
                               "height='100' " + attribute + "='" + target + "'/><text><![CDATA[";
      SCOPED_TRACE(text);
      Surface picture;
      EXPECT_TRUE(LoadWithin(Emf(EmfText(text), 1), picture, unblockFifo));
      EXPECT_FALSE(AnyRed(picture));
    }
}

// SVG as the converters might be led to write it, each trying to reach a file outside: the
// drawing is made without it (or refused), never with it.
TEST(HostileMetafiles, ConvertedSvgRefersToNothingOutside) {
  TempFolder folder;
  const std::string red = (folder / "red.png").string();
  QImage redImage(20, 20, QImage::Format_RGB32);
  redImage.fill(Qt::red);
  ASSERT_TRUE(redImage.save(QString::fromStdString(red)));
  const std::string open =
      "<svg xmlns='http://www.w3.org/2000/svg' "
      "xmlns:xlink='http://www.w3.org/1999/xlink' width='20' height='20'>";
  const std::string cases[] = {
      open + "<image width='20' height='20' href='" + red + "'/></svg>",
      open + "<image width='20' height='20' xlink:href='file://" + red + "'/></svg>",
      open + "<g xml:base='file://" + red + "'><image width='20' height='20' href=''/></g></svg>",
      open + "<style>@import url('" + red + "');</style><rect width='20' height='20'/></svg>",
      open + "<rect width='20' height='20' fill='url(" + red + ")'/></svg>",
      open + "<rect width='20' height='20' style='fill:url(file://" + red + ")'/></svg>",
      open + "<use xlink:href='" + red + "#x'/></svg>",
      "<!DOCTYPE svg [<!ENTITY red SYSTEM 'file://" + red + "'>]>" + open +
          "<text>&red;</text></svg>",
      open + "<foreignObject><image width='20' height='20' href='" + red +
          "'/></foreignObject></svg>",
  };
  for (const std::string& svg : cases) {
    SCOPED_TRACE(svg);
    std::string confined;
    if (!picture_io::ConfineSvg(svg, confined)) continue;  // refusing is fine too
    EXPECT_EQ(confined.find(red), std::string::npos) << confined;
    Surface picture;
    std::string error;
    if (picture_io::RenderSvg({svg, 20, 20}, picture, &error)) {
      EXPECT_FALSE(AnyRed(picture));
    }
  }
  // What the converters do write is kept: shapes, text, pictures carried inside.
  std::string confined;
  ASSERT_TRUE(picture_io::ConfineSvg(
      open + "<g><rect width='20' height='20' fill='#ff0000'/><text>a &amp; b</text></g></svg>",
      confined));
  Surface picture;
  std::string error;
  ASSERT_TRUE(picture_io::RenderSvg({confined, 20, 20}, picture, &error)) << error;
  EXPECT_TRUE(AnyRed(picture));
  EXPECT_NE(confined.find("a &amp; b"), std::string::npos) << confined;
}

}  // namespace
}  // namespace pimbly::test
