// Files made to attack the reader rather than to be looked at: a metafile whose text tries to
// make the SVG renderer read another file (or block on a named pipe), SVG that refers outside
// itself.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <string>

#include "picture_io/picture_test_support.h"
#include "support/hostile_makers.h"
#include "surface/io/masked_picture.h"
#include "surface/io/picture_io_internal.h"
#include "surface/io/picture_reader.h"

#include "surface/sanitized_build.h"

namespace pimbly::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;
using namespace hostile;

void PutF32(Bytes& b, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  Put32(b, v);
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

// --- Budgets ------------------------------------------------------------------------------

// An SVG of `width` x `height` holding `body`.
std::string Svg(int width, int height, const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
         std::to_string(height) + "'>" + body + "</svg>";
}

// A path through `points`, filled (or not) and stroked one pixel wide.
std::string PathThrough(const std::vector<std::pair<double, double>>& points, bool filled) {
  std::string d;
  for (const auto& [x, y] : points)
    d += (d.empty() ? "M " : " L ") + std::to_string(x) + "," + std::to_string(y);
  return "<path d='" + d + "' fill='" + (filled ? "#ff0000" : "none") +
         "' stroke='#000000' stroke-width='1' stroke-linejoin='round'/>";
}

// What Qt's rasteriser takes seconds over is refused before drawing, by its outlines, however
// few the shapes: edges that run far past a canvas they cross (each walked row by row, again
// for every band when many share a row), and filled outlines whose many edges cross each row.
// Drawings alike in size but cheap to draw are kept. (Times are Qt 6.4's on a small machine.)
TEST(HostileMetafiles, OutlinesTooCostlyToDrawAreRefused) {
  std::mt19937 random(7);
  auto uniform = [&](double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random);
  };
  // 80 points zigzagging between a 200 x 100 canvas and 30,000 pixels below it (5 s).
  std::vector<std::pair<double, double>> zigzag;
  for (int i = 0; i < 80; ++i) zigzag.push_back({uniform(0, 200), i % 2 ? 30000 : 0});
  std::string zigzagApart;  // the same edges as paths of their own (0.2 s)
  for (size_t i = 0; i + 1 < zigzag.size(); ++i)
    zigzagApart += PathThrough({zigzag[i], zigzag[i + 1]}, false);
  // Edges cost more on a taller canvas: 20 points between a 1000 x 1000 canvas's top and
  // 30,000 pixels below, filled, three times (3.3 s).
  std::vector<std::pair<double, double>> tall;
  for (int i = 0; i < 20; ++i) tall.push_back({uniform(0, 1000), i % 2 ? 30000 : 0});
  std::vector<std::pair<double, double>> low;  // the first zigzag 1,000 times lower
  for (const auto& [x, y] : zigzag) low.push_back({x, y / 1000});
  // Random polygons over a 2048 x 2048 canvas: 1,000 points filled (12 s), 100 (0.6 s).
  auto scatter = [&](int count) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < count; ++i) points.push_back({uniform(0, 2048), uniform(0, 2048)});
    return points;
  };
  const auto wide = scatter(1000), few = scatter(100);
  // A detailed drawing: 2,000 small shapes on a 236 x 118 canvas (0.5 s).
  std::string detailed;
  for (int shape = 0; shape < 2000; ++shape) {
    const double x = uniform(0, 236), y = uniform(0, 118);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 20; ++i) points.push_back({x + uniform(-20, 20), y + uniform(-20, 20)});
    detailed += PathThrough(points, true);
  }
  struct Case {
    const char* what;
    std::string svg;
    int width, height;
    bool refused;
  };
  const Case cases[] = {
      {"far zigzag", Svg(200, 100, PathThrough(zigzag, false)), 236, 118, true},
      {"far zigzag apart", Svg(200, 100, zigzagApart), 236, 118, false},
      {"far zigzag on a tall canvas",
       Svg(1000, 1000, PathThrough(tall, true) + PathThrough(tall, true) + PathThrough(tall, true)),
       1000, 1000, true},
      {"low zigzag", Svg(200, 100, PathThrough(low, true)), 236, 118, false},
      {"low zigzag stretched by a group",
       Svg(200, 100, "<g transform='matrix(1 0 0 1000 0 0)'>" + PathThrough(low, true) + "</g>"),
       236, 118, true},
      {"low zigzag stretched by the view box",
       "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 200 "
       "0.1'>" +
           PathThrough(low, true) + "</svg>",
       236, 118, true},
      {"1,000 random points filled", Svg(2048, 2048, PathThrough(wide, true)), 2048, 2048, true},
      {"1,000 random points stroked", Svg(2048, 2048, PathThrough(wide, false)), 2048, 2048, false},
      {"100 random points filled", Svg(2048, 2048, PathThrough(few, true)), 2048, 2048, false},
      {"detailed drawing", Svg(236, 118, detailed), 236, 118, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string confined, error;
    const bool kept = picture_io::ConfineSvg(c.svg, confined, c.width, c.height, &error);
    EXPECT_EQ(!kept, c.refused) << error;
    if (c.refused) {
      EXPECT_NE(error.find("too costly"), std::string::npos) << error;
    }
  }

  // Found by fuzzing: 706 bytes whose one path zigzags to 32,767 pixels away (3 s).
  const QByteArray fuzzed = QByteArray::fromBase64(
      "AQAAAIQAAAAAAAAAAAAAAMgAAABkAAAAAAAAAAAAAABqGAAANQwAACBFTUYAAAEAiAEAAAsAAAAEAAAADAAAAGwAAAAA"
      "AA"
      "AAAAQAAAADAABAAQAA8AAA+"
      "P8AAAAAAAAAAAAAAADiBACAqQMAbQBrAGUAbQBmAAAAdABlAHMAdAAAAAAAWwAAAIAAAACa"
      "xORiIaUiKQIAAAC7nusCAgAAAGQAAAAgDu5dKAAAAAwA/3//"
      "AAAADAAAABgAAABxGbUdCAAAAGQAAAD7rAMtf+VxBAIAAA"
      "AAAAAAEAAAAAMAAAD/fwAA/wD/fxAAAAABAAAAtOlnQWQAAAAEAAAABAAAABAAAABmAAAALAAAAAQAAAAMAP9/"
      "AQAAACgA"
      "/38DAAAACzcDWf9/AAAAgAAAhfOAEEMAAADEAAAAAAD/fwCAAAAMAAAAAAD/f8adfQv/fwAAEAAAAP9//3//"
      "AAAAEAAAAP"
      "9//3///wAAOYLiGgEAAAACAAAAAwAAAP//AAD//wAAAQAAAAEAAABcB7AVAAEAACgAAAACAAAAjtmgQygAAAAoAP9///"
      "8A"
      "AAwAAAAAgAAAAwD/fwIAAAAoAAAAAQD/f/9/AAB/0xR4/wD/f5jkVGICAAAAAQAAAP9/AAABAAAAAwD/"
      "fxAAAABsxmAJJw"
      "QCD56d5SAgAAAAKAAAAACA/38EAAAAA0NIIgIAAAAAAQAACAAAAAEAAAAAgAAATAAAACAAAAA/"
      "AAAAhx6lRf8AAAAYAAAA"
      "CAD/fwgAAAATAAAAIAAAAG8XWjHGt685A0NIIgIAAAAAAQAACAAAAEcAAABoAAAAxrevOQNDEpAQAESbBAAMACgAV3X/"
      "AA"
      "IA/Dr/ADP5GAAQAAAA+wIUAAAAAAAAAJABAAAAAAAAAABBcmlhbAAAAAQAAAAtAQMABwAAACEF/"
      "wIASGkoAH8UAAMAAAAA"
      "AA==");
  Surface picture;
  std::string error;
  EXPECT_FALSE(LoadBytes(Bytes(fuzzed.begin(), fuzzed.end()), picture, &error));
  EXPECT_NE(error.find("too costly"), std::string::npos) << error;
}

void PutBe16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<unsigned char>(v >> 8));
  b.push_back(static_cast<unsigned char>(v));
}

// A progressive JPEG header of width x height, one grey component, then `scans` empty scans.
Bytes JpegWithScans(uint32_t width, uint32_t height, int scans) {
  Bytes j = {0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0};  // quantisation table 0: all ones
  j.resize(j.size() + 64, 1);
  j.insert(j.end(), {0xFF, 0xC2, 0, 11, 8});  // progressive frame
  PutBe16(j, height);
  PutBe16(j, width);
  j.insert(j.end(), {1, 1, 0x11, 0});
  // DC table 0: one code of length 1 for category 0
  j.insert(j.end(), {0xFF, 0xC4, 0, 20, 0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  for (int i = 0; i < scans; ++i)
    j.insert(j.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0x00, 0, 0, 0});  // DC scan, no coded data
  j.insert(j.end(), {0xFF, 0xD9});
  return j;
}

// A PNG whose text chunk claims 2 GB: 90 bytes.
Bytes PngClaimingAHugeChunk() {
  Bytes p = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,    0,   0,   13,  'I', 'H',
             'D',  'R', 0,   0,   0,    1,    0,    0,    0,    1,   8,   2,   0,   0,
             0,    0,   0,   0,   0,    0x7F, 0xFF, 0xFF, 0x00, 't', 'E', 'X', 't'};
  p.resize(90, 'a');
  return p;
}

// A WMF of `count` stretched bitmaps, each 4096 x 4096 in a few bytes of run-length data.
Bytes WmfOfCompressedBitmaps(int count) {
  Bytes w = {0x01, 0, 0x09, 0, 0, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Bytes dib;
  for (uint32_t v : {40u, 4096u, 4096u}) Put32(dib, v);
  dib.insert(dib.end(), {1, 0, 8, 0});                        // planes, bits
  for (uint32_t v : {1u, 4u, 0u, 0u, 2u, 0u}) Put32(dib, v);  // RLE8, 2 colours
  for (uint32_t v : {0x000000FFu, 0x0000FF00u}) Put32(dib, v);
  dib.insert(dib.end(), {0, 1, 0, 0});  // end of bitmap
  for (int i = 0; i < count; ++i) {
    Bytes r;
    const uint16_t params[] = {0x0020, 0x00CC, 0, 4096, 4096, 0, 0, 100, 100, 0, 0};
    Put32(r, static_cast<uint32_t>(3 + 11 + dib.size() / 2));
    r.push_back(0x43);
    r.push_back(0x0F);
    for (uint16_t p : params) {
      r.push_back(static_cast<unsigned char>(p));
      r.push_back(static_cast<unsigned char>(p >> 8));
    }
    r.insert(r.end(), dib.begin(), dib.end());
    w.insert(w.end(), r.begin(), r.end());
  }
  w.insert(w.end(), {3, 0, 0, 0, 0, 0});
  const uint32_t words = static_cast<uint32_t>(w.size() / 2);
  for (int i = 0; i < 4; ++i) w[6 + i] = static_cast<unsigned char>(words >> (8 * i));
  return w;
}

struct Hostile {
  std::string name;
  Bytes bytes;
  int64_t pixels = 0;  // the picture's, as its header claims: its memory budget
};

// Files that cost the reader far more than their size. Each is refused (or opened) without
// taking long or much memory; set PIMBLY_WRITE_HOSTILE to a folder to get them as files, to
// measure one at a time.
std::vector<Hostile> HostileFiles() {
  std::vector<Hostile> files;
  files.push_back({"jpeg-1000-scans.jpg", JpegWithScans(16384, 4096, 1000), 16384 * 4096});
  files.push_back({"jpeg-100000-scans.jpg", JpegWithScans(16384, 4096, 100000), 16384 * 4096});
  files.push_back({"png-2gb-chunk.png", PngClaimingAHugeChunk()});
  files.push_back({"wmf-50-rle-bitmaps.wmf", WmfOfCompressedBitmaps(50), 4096 * 4096});
  files.push_back({"wmf-1000-rectangles.wmf", WmfOfRectangles(1000), 4096 * 4096});
  files.push_back({"wmf-10000-rectangles.wmf", WmfOfRectangles(10000), 4096 * 4096});
  const Bytes white = EmfRecord(39, {1, 0, 0xFFFFFF, 0});  // CREATEBRUSHINDIRECT solid white
  const Bytes select = EmfRecord(37, {1});                 // SELECTOBJECT
  const Bytes rect = EmfRecord(43, {0, 0, 4095, 4095});    // RECTANGLE over the canvas
  for (int n : {1000, 10000}) {
    Bytes records = white;
    records.insert(records.end(), select.begin(), select.end());
    const Bytes rects = Repeated(rect, n);
    records.insert(records.end(), rects.begin(), rects.end());
    files.push_back({"emf-" + std::to_string(n) + "-rectangles.emf",
                     Emf(records, static_cast<uint32_t>(n + 2), kFrame4096, kFrame4096),
                     4096 * 4096});
  }
  files.push_back({"emf-nested-saves.emf",
                   Emf(Repeated(EmfRecord(33, {}), 20000), 20000, kFrame4096, kFrame4096),
                   4096 * 4096});
  files.push_back({"emf-text-flood.emf",
                   Emf(Repeated(EmfText("a flood of words"), 5000), 5000, kFrame4096, kFrame4096),
                   4096 * 4096});
  Bytes polygon = {3, 0, 0, 0, 0, 0, 0, 0};
  for (uint32_t v : {0u, 0u, 4095u, 4095u, 1000u}) Put32(polygon, v);
  for (int i = 0; i < 1000; ++i) {
    Put32(polygon, i % 2 ? 0x3FFFFFFFu : 0xC0000000u);
    Put32(polygon, (i / 2) % 2 ? 0x3FFFFFFFu : 0xC0000000u);
  }
  for (int i = 0; i < 4; ++i)
    polygon[4 + i] = static_cast<unsigned char>(polygon.size() >> (8 * i));
  files.push_back(
      {"emf-polygon-far-points.emf", Emf(polygon, 1, kFrame4096, kFrame4096), 4096 * 4096});
  // A probe's: the player's state copied 100,000 times, text to shape line by line, a flood
  // of points or records for the converter, metadata a decoder would hold whole, and legal
  // pictures as large as the limits allow, whose budget is their pixels.
  constexpr int64_t k4096 = 4096 * 4096;
  files.push_back({"wmf-100000-savedc.wmf", WmfOfSaveDc(100000), k4096});
  files.push_back({"wmf-100000-text-lines.wmf", WmfOfTextLines(100000), k4096});
  files.push_back({"emf-4-million-points.emf", EmfOfPolygonPoints(4000000), k4096});
  files.push_back({"emf-1-million-records.emf", EmfOfRecords(1000000), k4096});
  files.push_back({"jpeg-64mb-exif.jpg", JpegWithExif(64u << 20), 16 * 16});
  files.push_back({"png-16bit-4096.png", Png(4096, 4096, 16), k4096});
  files.push_back({"png-16bit-4096-cut.png", Png(4096, 4096, 16, true), k4096});
  files.push_back({"png-8bit-16384x4096.png", Png(16384, 4096, 8), 16384 * 4096});
  files.push_back({"bmp-4096.bmp", Bitmap(4096, 4096), k4096});
  return files;
}

TEST(HostileFiles, AreRefusedOrOpenedWithinBudget) {
  const char* folder = std::getenv("PIMBLY_WRITE_HOSTILE");
  for (const Hostile& h : HostileFiles()) {
    SCOPED_TRACE(h.name);
    if (folder)
      std::ofstream(std::string(folder) + "/" + h.name, std::ios::binary)
          .write(reinterpret_cast<const char*>(h.bytes.data()),
                 static_cast<std::streamsize>(h.bytes.size()));
    const auto start = std::chrono::steady_clock::now();
    Surface picture;
    std::string error;
    const bool opened = LoadBytes(h.bytes, picture, &error);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Refused with a reason, or opened as a sane picture (LoadBytes checks that).
    if (!opened) {
      EXPECT_FALSE(error.empty());
    }
    std::printf("  %-28s %-8s %7.3f s  %s\n", h.name.c_str(), opened ? "opened" : "refused",
                seconds, error.c_str());
  }
}

// The same files read as the program reads them, in the reader process: the reader's memory
// stays within four bytes a pixel and 64 MiB (Qt, the fonts and the decoders' tables) beside.
// The sanitizers' own memory makes the second half meaningless in their builds.
TEST(HostileFiles, ReadInTheReaderWithinItsMemoryBudget) {
  PictureReader::SetProgram(PIMBLY_READER);
  TempFolder folder;
  for (const Hostile& h : HostileFiles()) {
    SCOPED_TRACE(h.name);
    const std::string path = (folder / h.name).string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(h.bytes.data()),
               static_cast<std::streamsize>(h.bytes.size()));
    PictureRequest request;
    request.path = path;
    PictureReader reader;
    std::string error;
    ASSERT_TRUE(reader.Start(request, &error)) << error;
    while (!reader.Finished()) {
      pollfd wait{reader.WaitFd(), POLLIN, 0};
      poll(&wait, 1, 1000);
    }
    MaskedPicture picture;
    const bool opened = reader.Take(picture, &error);
    EXPECT_TRUE(opened || !error.empty());
    EXPECT_EQ(error.find("reader"), std::string::npos) << "stopped or crashed: " << error;
#if !defined(PIMBLY_SANITIZED)
    const int64_t budgetKb = (4 * h.pixels + (64ll << 20)) / 1024;
    EXPECT_LE(reader.ReaderPeakKb(), budgetKb);
#endif
    std::printf("  %-28s %-8s reader %6lld MB  %s\n", h.name.c_str(), opened ? "opened" : "refused",
                static_cast<long long>(reader.ReaderPeakKb() / 1024), error.c_str());
    std::filesystem::remove(path);
  }
  PictureReader::SetProgram({});
}

}  // namespace
}  // namespace pimbly::test
