// The clip-art library: filling the sticker strip with each built-in category and with a
// library folder of large photos, and the stamp shadow and press. Goals: a built-in category
// within 150 ms, 100 photos of 4000 x 3000 within 3 s and 60 MiB of extra memory, a shadow
// move under 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/paint_window.h"
#include "quiet_platform.h"

namespace pimbly {
namespace {

namespace fs = std::filesystem;

constexpr int kManyStickers = 20000;

// A library in a temporary folder: 100 copies of one 4000 x 3000 photo, a 300 x 300 sticker and
// 20,000 small ones, made once for the whole run.
class BenchLibrary : public QuietPlatform {
 public:
  static BenchLibrary& Get() {
    static BenchLibrary lib;
    return lib;
  }
  std::vector<std::string> LibraryBases() override { return {base_}; }
  ~BenchLibrary() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

 private:
  BenchLibrary() {
    root_ = fs::temp_directory_path() / ("pimbly-bench-library-" + std::to_string(::getpid()));
    base_ = root_.string() + "/";
    const fs::path photos = root_ / "Zorvane/Source/Backgrounds/Photos";
    const fs::path stickers = root_ / "Zorvane/Source/Stickers/Big";
    fs::create_directories(photos);
    fs::create_directories(stickers);
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QPainter p(&photo);
    for (int i = 0; i < 40; ++i)
      p.fillRect(i * 100, 0, 100, 3000, QColor::fromHsv((i * 37) % 360, 200, 220));
    p.end();
    const std::string first = (photos / "photo000.jpg").string();
    photo.save(QString::fromStdString(first), "JPEG", 85);
    for (int i = 1; i < 100; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "photo%03d.jpg", i);
      fs::copy_file(first, photos / name, fs::copy_options::overwrite_existing);
    }
    QImage sticker(300, 300, QImage::Format_ARGB32);
    sticker.fill(Qt::transparent);
    QPainter s(&sticker);
    s.setBrush(Qt::red);
    s.drawEllipse(10, 10, 280, 280);
    s.end();
    sticker.save(QString::fromStdString((stickers / "ball.png").string()), "PNG");
    // A category of 20,000 small stickers, all copies of one.
    const fs::path many = root_ / "Zorvane/Source/Stickers/Many";
    fs::create_directories(many);
    QImage small(64, 64, QImage::Format_ARGB32);
    small.fill(Qt::transparent);
    QPainter m(&small);
    m.setBrush(Qt::blue);
    m.drawEllipse(4, 4, 56, 56);
    m.end();
    const std::string one = (many / "s00000.png").string();
    small.save(QString::fromStdString(one), "PNG");
    for (int i = 1; i < kManyStickers; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "s%05d.png", i);
      fs::copy_file(one, many / name, fs::copy_options::overwrite_existing);
    }
  }
  fs::path root_;
  std::string base_;
};

struct Window {
  std::unique_ptr<PaintWindow> form = std::make_unique<PaintWindow>(BenchLibrary::Get());
  Window() { form->OnLoad(); }
  PaintWindow& f() { return *form; }
  void Choose(ToolId tool, int32_t entry) {
    f().OnToolChosen(ToolIndex(tool));
    f().stickerCategories.ListIndex = entry;
    f().stickerCategories.Text = f().stickerCategories.List.at(entry);
  }
};

int64_t ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Argument: the entry of the category box; 0..6 the sticker categories, 7 Scenery.
void BM_FillStripBuiltIn(benchmark::State& state) {
  Window w;
  const bool scenery = state.range(0) == 7;
  w.Choose(scenery ? ToolId::Background : ToolId::Stamp, scenery ? 0 : state.range(0));
  for (auto _ : state) {
    w.f().OnCategoryTimer();
    state.PauseTiming();
    w.f().LoadingClipart("nothing");  // keeps the cells: each round refills them
    state.ResumeTiming();
  }
  state.SetLabel(w.f().stickerCategories.Text + ", " + std::to_string(w.f().stickerShelf.Count()) +
                 " stickers");
}
BENCHMARK(BM_FillStripBuiltIn)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_FillStripWith100Photos(benchmark::State& state) {
  Window w;
  w.Choose(ToolId::Background, 1);
  const int64_t before = ResidentKiB();
  for (auto _ : state) w.f().OnCategoryTimer();
  state.counters["extra_MiB"] = static_cast<double>(ResidentKiB() - before) / 1024.0;
  state.SetLabel(std::to_string(w.f().stickerShelf.Count()) + " scenes of 4000x3000 JPEG");
}
BENCHMARK(BM_FillStripWith100Photos)->Unit(benchmark::kMillisecond)->Iterations(1);

// The strip's memory must not grow with the category: 20,000 stickers, then scrolled through.
void BM_FillStripWith20000Stickers(benchmark::State& state) {
  Window w;
  w.Choose(ToolId::Stamp, 8);  // after the seven built-in categories and "Big"
  const int64_t before = ResidentKiB();
  for (auto _ : state) w.f().OnCategoryTimer();
  const int64_t filled = ResidentKiB();
  ScrollBar& scroll = w.f().stickerScroll;
  for (int32_t v = 0; v <= scroll.Max; v += std::max(1, scroll.Max / 200)) {
    scroll.Value = v;
    w.f().OnStickerScroll();
  }
  state.counters["extra_MiB"] = static_cast<double>(filled - before) / 1024.0;
  state.counters["after_scrolling_MiB"] = static_cast<double>(ResidentKiB() - before) / 1024.0;
  state.counters["cells"] = static_cast<double>(w.f().stickerCells.size());
  state.SetLabel(w.f().stickerCategories.Text + ", " + std::to_string(w.f().stickerShelf.Count()) +
                 " stickers");
}
BENCHMARK(BM_FillStripWith20000Stickers)->Unit(benchmark::kMillisecond)->Iterations(1);

Window& StampWindow() {
  static Window w;
  static bool chosen = false;
  if (!chosen) {
    w.Choose(ToolId::Stamp, 7);
    w.f().OnCategoryTimer();
    w.f().OnStickerChosen(0);
    chosen = true;
  }
  return w;
}

void BM_ShadowMove300(benchmark::State& state) {
  PaintWindow& f = StampWindow().f();
  int32_t i = 0;
  for (auto _ : state) {
    f.OnCanvasMove(0, 0, static_cast<float>(200 + i % 400), static_cast<float>(200 + i % 300));
    ++i;
  }
  state.SetLabel(std::to_string(f.stampShadow.Width) + "x" + std::to_string(f.stampShadow.Height) +
                 " shadow");
}
BENCHMARK(BM_ShadowMove300)->Unit(benchmark::kMicrosecond);

void BM_StampPress300(benchmark::State& state) {
  PaintWindow& f = StampWindow().f();
  for (auto _ : state) {
    f.OnCanvasPress(kLeftButton, 0, 400, 300);
    state.PauseTiming();
    f.gesture.drawing = false;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StampPress300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pimbly
