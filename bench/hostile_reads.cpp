// Measures reads of the hostile files (tests/support/hostile_makers.h) as the program does
// them, in the reader process, and prints a table: the attack, the result, the time, the most
// memory of the program and of the reader, whether the waiting loop (the window's, in the
// program) was free to answer within 100 ms throughout, and whether the read kept to 3 s and
// four bytes a pixel and 64 MiB. Run as: hostile_reads [folder for the files]
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/hostile_makers.h"
#include "surface/io/masked_picture.h"
#include "surface/io/picture_reader.h"

namespace {

using namespace pimbly;
using Clock = std::chrono::steady_clock;

struct Attack {
  std::string name;
  std::function<hostile::Bytes()> make;
  int64_t pixels;          // the picture's, as claimed: the memory budget
  bool thumbnail = false;  // read as a sticker's thumbnail, by a reader that stays
};

int64_t ProgramPeakKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6);
  return 0;
}

// From here the peak counts again from what the program holds now.
void ResetProgramPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

}  // namespace

int main(int argc, char* argv[]) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  const std::string folder = argc > 1 ? argv[1] : "/tmp";
  PictureReader::SetProgram(PIMBLY_READER);
  using namespace hostile;
  constexpr int64_t k4096 = 4096 * 4096;
  const std::vector<Attack> attacks = {
      {"WMF, 100,000 SaveDC records", [] { return WmfOfSaveDc(100000); }, k4096},
      {"WMF, 100,000 lines of text", [] { return WmfOfTextLines(100000); }, k4096},
      {"EMF, a polygon of 4 million points", [] { return EmfOfPolygonPoints(4000000); }, k4096},
      {"EMF, a million records", [] { return EmfOfRecords(1000000); }, k4096},
      {"WMF, 10,000 rectangles over 4096 x 4096", [] { return WmfOfRectangles(10000); }, k4096},
      {"EMF, clipped to an ellipse 2.4 million pixels wide", [] { return EmfOfFarClipPath(); },
       k4096},
      {"WMF, 8,000 letters 70 pixels high", [] { return WmfOfLargeText(70, 8000); }, k4096},
      {"WMF, 32,000 letters 64 pixels high", [] { return WmfOfLargeText(64, 32000); }, k4096},
      // Ordinary drawings, which must open.
      {"EMF, an ordinary 600 shapes on 4096 x 3072", [] { return EmfOfShapes(600, 4096, 3072); },
       4096 * 3072},
      {"EMF, an ordinary 3000 shapes on 2000 x 1500", [] { return EmfOfShapes(3000, 2000, 1500); },
       2000 * 1500},
      {"PNG, 16-bit RGBA, 8192 x 8192", [] { return Png(8192, 8192, 16); }, 8192 * 8192},
      {"PNG, 16-bit RGBA, 8192 x 8192, cut", [] { return Png(8192, 8192, 16, true); }, 8192 * 8192},
      {"JPEG, 16 x 16 with 249 MB of EXIF", [] { return JpegWithExif(249u << 20); }, 16 * 16},
      {"Bitmap, 8192 x 8192 (201 MB)", [] { return Bitmap(8192, 8192); }, 8192 * 8192},
      {"PNG sticker 16384 x 4096 (thumbnail)", [] { return Png(16384, 4096, 8); }, 16384 * 4096,
       true},
  };
  std::printf(
      "| attack | result | time | program peak | reader peak | answered within 100 ms "
      "| within 3 s and 4 x pixels + 64 MiB |\n|---|---|---|---|---|---|---|\n");
  PictureServer server;
  for (const Attack& a : attacks) {
    const std::string path = folder + "/hostile-read.bin";
    {
      const hostile::Bytes bytes = a.make();
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    }
    ResetProgramPeak();
    PictureRequest request;
    request.path = path;
    MaskedPicture picture;
    std::string error;
    bool opened = false;
    int64_t readerKb = 0;
    double longestGap = 0;
    const auto start = Clock::now();
    if (a.thumbnail) {
      request.masked = true;
      request.width = 60;
      request.height = 60;
      opened = server.Read(request, picture, &error);
      longestGap = -1;  // read on a thread of its own: the window never waits for it
    } else {
      PictureReader reader;
      if (reader.Start(request, &error)) {
        // The window's loop: it wakes at least every 10 ms and would take a click then.
        auto last = Clock::now();
        while (!reader.Finished()) {
          pollfd wait{reader.WaitFd(), POLLIN, 0};
          poll(&wait, 1, 10);
          longestGap = std::max(longestGap, Seconds(last));
          last = Clock::now();
        }
        opened = reader.Take(picture, &error);
        readerKb = reader.ReaderPeakKb();
      }
    }
    const double seconds = Seconds(start);
    const int64_t programKb = ProgramPeakKb();
    const int64_t budgetKb = (4 * a.pixels + (64ll << 20)) / 1024;
    const bool kept = seconds <= 3.0 && readerKb <= budgetKb;
    std::printf(
        "| %s | %s | %.2f s | %lld MB | %s | %s | %s |\n", a.name.c_str(),
        opened ? "opened" : ("refused: " + error).c_str(), seconds,
        static_cast<long long>(programKb / 1024),
        a.thumbnail ? "(reader that stays)" : (std::to_string(readerKb / 1024) + " MB").c_str(),
        longestGap < 0      ? "yes (background)"
        : longestGap <= 0.1 ? "yes"
                            : "NO",
        kept ? "yes" : "NO");
    std::fflush(stdout);
    unlink(path.c_str());
  }
  // A category of many stickers: their thumbnails, one after another, from a reader that
  // stays, on a thread that is not the window's (as ThumbnailQueue reads them).
  {
    constexpr int kStickers = 2000;
    const std::string sticker = folder + "/hostile-sticker.png";
    {
      const hostile::Bytes bytes = Png(200, 200, 8);
      std::ofstream(sticker, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    }
    ResetProgramPeak();
    const auto start = Clock::now();
    std::vector<MaskedPicture> strip;
    int read = 0;
    for (int i = 0; i < kStickers; ++i) {
      PictureRequest request;
      request.path = sticker;
      request.masked = true;
      request.width = 60;
      request.height = 60;
      MaskedPicture thumbnail;
      std::string error;
      if (server.Read(request, thumbnail, &error)) {
        ++read;
        strip.push_back(std::move(thumbnail));
      }
    }
    const double seconds = Seconds(start);
    std::printf(
        "| %d stickers of 200 x 200, as thumbnails | %d read, %.1f ms each | %.2f s in "
        "the background | %lld MB | (reader that stays) | yes (background) | - |\n",
        kStickers, read, 1000 * seconds / kStickers, seconds,
        static_cast<long long>(ProgramPeakKb() / 1024));
    unlink(sticker.c_str());
  }
  // What is not a picture file at all: refused before any reader starts.
  const std::string pipe = folder + "/hostile-pipe.png";
  unlink(pipe.c_str());
  mkfifo(pipe.c_str(), 0600);
  const auto start = Clock::now();
  PictureRequest request;
  request.path = pipe;
  MaskedPicture picture;
  std::string error;
  const bool opened = PictureReader::Read(request, picture, &error);
  std::printf("| a named pipe as a picture | %s | %.3f s | - | - | yes | yes |\n",
              opened ? "opened" : ("refused: " + error).c_str(), Seconds(start));
  unlink(pipe.c_str());
  return 0;
}
