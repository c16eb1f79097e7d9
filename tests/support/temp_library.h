#pragma once
// A clip-art library built in a temporary folder for one test: folders, pictures written with
// Qt, and files that are no pictures at all. Removed again when the test ends.
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace pimbly::testing {

class TempLibrary {
 public:
  TempLibrary() {
    static std::atomic<int> count{0};
    root_ = std::filesystem::temp_directory_path() /
            ("pimbly-library-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TempLibrary() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempLibrary(const TempLibrary&) = delete;
  TempLibrary& operator=(const TempLibrary&) = delete;

  // The folder as a base the platform offers, ending in "/".
  std::string Base() const { return root_.string() + "/"; }
  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

  void Folder(const std::string& relative) const {
    std::filesystem::create_directories(root_ / relative);
  }
  void File(const std::string& relative, const std::string& bytes = "not a picture") const {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }
  // A PNG of w x h: `paint` gives each pixel as 0xAARRGGBB.
  template <class Paint>
  void Png(const std::string& relative, int w, int h, Paint paint) const {
    std::filesystem::create_directories((root_ / relative).parent_path());
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.setPixel(x, y, paint(x, y));
    image.save(QString::fromStdString(Path(relative)), "PNG");
  }
  void Png(const std::string& relative, int w, int h) const {
    Png(relative, w, h, [](int, int) { return 0xFF336699u; });
  }

 private:
  std::filesystem::path root_;
};

}  // namespace pimbly::testing
