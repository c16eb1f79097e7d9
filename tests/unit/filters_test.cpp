// The Filter menu: each filter's pixels, worked out by hand, the progress in the status bar,
// the target (selection or canvas) and the undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/paint_window.h"
#include "filters/filter_passes.h"
#include "filters/filter_table.h"
#include "support/pixels.h"
#include "support/started_form.h"
#include "surface/numbers.h"

namespace pimbly {
namespace {

using testing::FillRect;
using testing::Flood;

constexpr int32_t kBlackAndWhite = 0, kBlur = 1, kBrightness = 2, kCrease = 3, kDarkness = 4,
                  kDiffuse = 5, kEmboss = 6, kGrayBlackAndWhite = 7, kGrayscale = 8,
                  kReplaceColors = 10, kSharpen = 11, kSnow = 12, kWave = 13;

constexpr Color Rgb(int32_t r, int32_t g, int32_t b) { return r | g << 8 | b << 16; }
constexpr Color Grey(int32_t v) { return Rgb(v, v, v); }

// A platform that notes the status bar's first panel each time a control is shown, and can
// fail at a chosen refresh.
struct WatchingPlatform : testing::FakePlatform {
  const PaintWindow* form = nullptr;
  std::vector<std::string> shown;
  int failAt = -1;
  void Refresh(const Control&) override {
    if (static_cast<int>(shown.size()) == failAt) {
      failAt = -1;
      throw std::runtime_error("Out of memory");
    }
    shown.push_back(form ? form->statusBar.Panels[0].Text : "");
  }
};

struct Scene {
  WatchingPlatform platform;
  std::unique_ptr<PaintWindow> form;
  explicit Scene(int32_t width = 20, int32_t height = 20, Color fill = kWhite) {
    form = std::make_unique<PaintWindow>(platform);
    form->OnLoad();
    form->SetPictureSize(form->canvas, width, height);
    Flood(canvas(), fill);
    form->ResetHistory();
    platform.form = form.get();
    platform.shown.clear();
  }
  PaintWindow& f() { return *form; }
  Surface& canvas() { return form->canvas.Image; }
  int Steps() const {
    return (form->document.history.Last() - form->document.history.First() + 11) % 11;
  }
  // The band of the Select tool from (x1, y1) to (x2, y2).
  void Select(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    f().OnToolChosen(ToolIndex(ToolId::Select));
    f().OnCanvasPress(kLeftButton, 0, static_cast<float>(x1), static_cast<float>(y1));
    f().OnCanvasMove(kLeftButton, 0, static_cast<float>(x2), static_cast<float>(y2));
    f().OnCanvasRelease(kLeftButton, 0, static_cast<float>(x2), static_cast<float>(y2));
  }
  std::vector<std::string> Progress() const {
    std::vector<std::string> p;
    for (const std::string& s : platform.shown)
      if (s.find("complete)") != std::string::npos && (p.empty() || p.back() != s)) p.push_back(s);
    return p;
  }
};

std::string Channels(Color c) {
  return "(" + std::to_string(c & 0xFF) + ", " + std::to_string((c >> 8) & 0xFF) + ", " +
         std::to_string((c >> 16) & 0xFF) + ")";
}

TEST(Filters, SplitColorTruncatesAndKeepsTheSign) {
  int32_t r = 0, g = 0, b = 0;
  SplitColor(Rgb(12, 34, 56), r, g, b);
  EXPECT_EQ(r, 12);
  EXPECT_EQ(g, 34);
  EXPECT_EQ(b, 56);
  SplitColor(kInvalidColor, r, g, b);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 0);
}

TEST(Filters, TheQuickRoundingIsTiesToEven) {
  for (double v : {0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 101.5, 100.5, 2.4999999999, 2.5000000001, -3.7,
                   3.7, 431.0 + 1e-9, 1e6 + 0.5, -1e6 - 0.5, 123456.49999999})
    EXPECT_EQ(RoundEvenQuick(v), RoundEven(v)) << v;
}

// A flat picture of `input`, one filter over the whole of it, and the colour of pixel (x, y):
// the examples worked out by hand, each pixel's arithmetic on its own.
TEST(Filters, FlatPicturesGiveTheWorkedExamples) {
  struct Case {
    const char* what;
    int32_t filter;
    Color input;
    int32_t width, height;  // 20 x 20 is 400 pixels; 10 x 10 is a small area
    int32_t x, y;
    Color expected;
  };
  const Case cases[] = {
      {"B&W 191 is dark", kBlackAndWhite, Grey(191), 20, 20, 5, 5, kBlack},
      {"B&W red 192 is light", kBlackAndWhite, Rgb(192, 0, 0), 20, 20, 5, 5, kWhite},
      {"B&W blue 192 is light", kBlackAndWhite, Rgb(0, 0, 192), 20, 20, 5, 5, kWhite},
      {"B&W the last pixel", kBlackAndWhite, Grey(191), 20, 20, 19, 19, kBlack},
      {"Brightness", kBrightness, Rgb(250, 10, 0), 20, 20, 5, 5, Rgb(255, 42, 32)},
      {"Brightness small", kBrightness, Rgb(250, 10, 0), 10, 10, 5, 5, Rgb(252, 12, 2)},
      {"Darkness reflects", kDarkness, Rgb(10, 40, 0), 20, 20, 5, 5, Rgb(22, 8, 32)},
      {"Darkness small", kDarkness, Rgb(1, 0, 5), 10, 10, 5, 5, Rgb(1, 2, 3)},
      {"Grayscale", kGrayscale, Rgb(100, 50, 25), 20, 20, 5, 5, Grey(56)},
      {"Grayscale white", kGrayscale, kWhite, 20, 20, 5, 5, Grey(245)},
      {"Gray B&W grey", kGrayBlackAndWhite, Grey(100), 20, 20, 5, 5, Grey(60)},
      {"Gray B&W capped", kGrayBlackAndWhite, Rgb(200, 100, 50), 20, 20, 5, 5, Grey(201)},
      {"Gray B&W white", kGrayBlackAndWhite, kWhite, 20, 20, 5, 5, kWhite},
      {"Gray B&W black", kGrayBlackAndWhite, kBlack, 20, 20, 5, 5, kBlack},
      {"Blur inside", kBlur, Grey(200), 20, 20, 5, 5, Grey(180)},
      {"Blur first column not written", kBlur, Grey(200), 20, 20, 0, 5, Grey(200)},
      {"Blur first row not written", kBlur, Grey(200), 20, 20, 5, 0, Grey(200)},
      // Three neighbours beyond the edge: red 6 x 200 - 3 = 1197 -> 120, green 1200 -> 120.
      {"Blur last column", kBlur, Grey(200), 20, 20, 19, 5, Grey(120)},
      {"Blur last row", kBlur, Grey(200), 20, 20, 5, 19, Grey(120)},
      // Five beyond: red 800 - 5 = 795 -> 79.5 -> 80 (even), green 800 -> 80.
      {"Blur last corner", kBlur, Grey(200), 20, 20, 19, 19, Grey(80)},
      {"Emboss flat", kEmboss, Grey(200), 20, 20, 5, 5, Grey(128)},
      // Against red -1, green 0, blue 0: |200 + 1 - 128| = 73, |200 - 128| = 72.
      {"Emboss last column", kEmboss, Grey(200), 20, 20, 19, 5, Rgb(73, 72, 72)},
      {"Emboss last row", kEmboss, Grey(200), 20, 20, 5, 19, Rgb(73, 72, 72)},
      {"Emboss dark last row", kEmboss, Grey(100), 20, 20, 5, 19, Rgb(27, 28, 28)},
      {"Sharpen flat", kSharpen, Grey(77), 20, 20, 5, 5, Grey(77)},
      {"Snow flat", kSnow, Grey(77), 20, 20, 5, 5, Grey(77)},
      {"Replace no match", kReplaceColors, Rgb(1, 0, 0), 20, 20, 5, 5, Rgb(1, 0, 0)},
      {"Replace exact match", kReplaceColors, kBlack, 20, 20, 5, 5, Rgb(255, 0, 0)},
  };
  for (const Case& c : cases) {
    Scene s(c.width, c.height, c.input);
    s.f().style.foreground = kBlack;
    s.f().style.fill = Rgb(255, 0, 0);
    s.f().DoFilter(c.filter);
    EXPECT_EQ(Channels(s.canvas().Point(c.x, c.y)), Channels(c.expected)) << c.what;
    EXPECT_TRUE(s.platform.messages.empty()) << c.what;
  }
}

// Sharpen and Snow look at the pixel up and to the left: v at (5, 5), w everywhere else.
TEST(Filters, SharpenAndSnowCompareWithThePixelUpAndLeft) {
  struct Case {
    const char* what;
    int32_t filter, v, w, expected;
  };
  const Case cases[] = {
      {"Sharpen 105", kSharpen, 100, 90, 105},
      {"Sharpen tie 101.5 to 102", kSharpen, 100, 97, 102},
      {"Sharpen tie 100.5 to 100", kSharpen, 100, 99, 100},
      {"Snow capped", kSnow, 100, 90, 255},
      {"Snow reflected", kSnow, 90, 100, 150},
  };
  for (const Case& c : cases) {
    Scene s(20, 20, Grey(c.w));
    s.canvas().SetPixel(5, 5, Grey(c.v));
    s.f().DoFilter(c.filter);
    EXPECT_EQ(Channels(s.canvas().Point(5, 5)), Channels(Grey(c.expected))) << c.what;
    // The pixel below and right now compares with the changed one's old value.
    EXPECT_EQ(s.canvas().Point(0, 0), Grey(c.w)) << c.what << ": first row and column stay";
  }
}

// A picture whose pixels tell where they came from.
Color Marked(int32_t x, int32_t y) { return Rgb((y * 7) & 0xFF, (x * 5) & 0xFF, (x + y) & 0xFF); }

struct MarkedScene : Scene {
  MarkedScene(int32_t width, int32_t height) : Scene(width, height) {
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) canvas().SetPixel(x, y, Marked(x, y));
  }
};

TEST(Filters, WaveMovesWholeColumnsBySine) {
  constexpr int32_t kH = 400;
  MarkedScene s(8, kH);
  s.f().DoFilter(kWave);
  const int32_t shifts[8] = {0, 3, 4, 1, -3, -4, -1, 3};
  for (int32_t x = 0; x < 8; ++x) {
    EXPECT_EQ(shifts[x], std::lround(4 * std::sin(x))) << x;
    for (int32_t y = 0; y < kH; ++y) {
      const int32_t from = y - shifts[x];
      // Rows nothing lands on keep their colour; so does the row the -1 below the picture
      // lands on.
      const Color want = from >= 0 && from < kH ? Marked(x, from) : Marked(x, y);
      ASSERT_EQ(s.canvas().Point(x, y), want) << x << "," << y;
    }
  }
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(Filters, CreaseMovesColumnsFurther) {
  MarkedScene s(5, 500);
  s.f().DoFilter(kCrease);
  // Column 3 moves down by 72, column 4 up by 387, column 1 (431) almost out.
  EXPECT_EQ(s.canvas().Point(3, 100), Marked(3, 28));
  EXPECT_EQ(s.canvas().Point(3, 10), Marked(3, 10));
  EXPECT_EQ(s.canvas().Point(4, 0), Marked(4, 387));
  EXPECT_EQ(s.canvas().Point(4, 200), Marked(4, 200));
  EXPECT_EQ(s.canvas().Point(1, 431), Marked(1, 0));
  EXPECT_EQ(s.canvas().Point(0, 250), Marked(0, 250));
}

TEST(Filters, DiffuseTakesEachChannelFromNearbyAndLeavesTheBorder) {
  constexpr int32_t kW = 30, kH = 24;
  MarkedScene s(kW, kH);
  s.f().DoFilter(kDiffuse);
  int moved = 0;
  for (int32_t y = 0; y < kH; ++y) {
    for (int32_t x = 0; x < kW; ++x) {
      const Color got = s.canvas().Point(x, y);
      if (x < 2 || y < 2 || x >= kW - 2 || y >= kH - 2) {
        ASSERT_EQ(got, Marked(x, y)) << x << "," << y << " is in the border";
        continue;
      }
      bool red = false, green = false, blue = false;
      for (int32_t d = -2; d <= 2; ++d) {
        red = red || (got & 0xFF) == (Marked(x, y + d) & 0xFF);
        green = green || (got & 0xFF00) == (Marked(x + d, y) & 0xFF00);
        for (int32_t e = -2; e <= 2; ++e)
          blue = blue || (got & 0xFF0000) == (Marked(x + e, y + d) & 0xFF0000);
      }
      EXPECT_TRUE(red && green && blue) << x << "," << y;
      moved += got != Marked(x, y);
    }
  }
  EXPECT_GT(moved, (kW - 4) * (kH - 4) / 2);
}

TEST(Filters, ReplaceColorsChangesOnlyExactMatches) {
  Scene s(20, 20, kWhite);
  FillRect(s.canvas(), {2, 2, 6, 6}, kBlack);
  s.canvas().SetPixel(10, 10, Rgb(0, 0, 1));
  s.canvas().SetPixel(11, 10, Rgb(1, 0, 0));
  s.f().style.foreground = kBlack;
  s.f().style.fill = Rgb(255, 0, 0);
  s.f().filterEntries[kFilterReplaceColors].Action();
  EXPECT_EQ(s.f().replacedColour, kBlack);
  EXPECT_EQ(s.f().replacementColour, Rgb(255, 0, 0));
  EXPECT_EQ(testing::PixelsOf(s.canvas(), Rgb(255, 0, 0)).size(), 16u);
  EXPECT_EQ(s.canvas().Point(10, 10), Rgb(0, 0, 1));
  EXPECT_EQ(s.canvas().Point(11, 10), Rgb(1, 0, 0));
}

TEST(Filters, ProgressNamesTheColumnsDone) {
  {
    Scene s(500, 400, Grey(100));
    s.f().DoFilter(kBlackAndWhite);
    const auto p = s.Progress();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front(), "Filtering... (0% complete)");
    EXPECT_EQ(p.back(), "Filtering... (100% complete)");
    EXPECT_EQ(p.size(), 101u) << "every percentage shows once";
    // One refresh after each of columns 0 to 500 and one at the end.
    EXPECT_EQ(s.platform.shown.size(), 502u);
  }
  {
    // Blur reads the colours first; its progress names the column after the one done.
    Scene s(500, 400, Grey(100));
    s.f().DoFilter(kBlur);
    const auto p = s.Progress();
    ASSERT_GT(p.size(), 2u);
    EXPECT_EQ(p.front(), "Retrieving color information... (0% complete)");
    EXPECT_NE(std::find(p.begin(), p.end(), "Retrieving color information... (100% complete)"),
              p.end());
    EXPECT_EQ(p.back(), "Filtering... (100% complete)");
    EXPECT_NE(std::find(p.begin(), p.end(), "Filtering... (0% complete)"), p.end());
  }
  {
    // 100 pixels: no progress and no refresh but the last.
    Scene s(200, 100, Grey(100));
    s.Select(10, 10, 21, 21);
    ASSERT_TRUE(s.f().floatingSelection.Visible);
    ASSERT_EQ(s.f().floatingSelection.Image.Width(), 10);
    s.platform.shown.clear();
    s.f().DoFilter(kBlur);
    EXPECT_TRUE(s.Progress().empty());
    EXPECT_EQ(s.platform.shown.size(), 1u);
  }
}

TEST(Filters, TheSelectionIsFilteredWithoutAnUndoStepAndTheCanvasWithOne) {
  Scene s(60, 40, Grey(100));
  const int before = s.Steps();
  s.f().DoFilter(kGrayscale);
  EXPECT_EQ(s.Steps(), before + 1);
  EXPECT_EQ(s.canvas().Point(30, 20), Grey(96));
  s.f().OnUndo();
  EXPECT_EQ(s.canvas().Point(30, 20), Grey(100));

  s.Select(10, 10, 31, 31);
  ASSERT_TRUE(s.f().floatingSelection.Visible);
  const int withSelection = s.Steps();
  s.f().DoFilter(kDarkness);
  EXPECT_EQ(s.Steps(), withSelection) << "no step until the selection is put down";
  EXPECT_EQ(s.f().floatingSelection.Image.Point(5, 5), Grey(68));
  // Lifted as a drag lifts it: moved later, it must not leave its unfiltered original behind.
  EXPECT_EQ(s.canvas().Point(15, 15), kWhite) << "its place is left empty";
  EXPECT_FALSE(s.f().selection.inPlace);
  s.f().CommitSelection();
  EXPECT_EQ(s.canvas().Point(15, 15), Grey(68));
}

TEST(Filters, AFailureMidwayKeepsThePixelsSoFarAndUndoGoesBack) {
  // A tall picture is worked in narrow groups of columns (about half a million pixels each);
  // the failure comes after the first groups, long before the last column.
  Scene s(100, 20000, Grey(100));
  s.platform.failAt = 30;
  const int before = s.Steps();
  s.f().DoFilter(kBlackAndWhite);
  ASSERT_EQ(s.platform.messages.size(), 1u);
  EXPECT_EQ(s.platform.messages[0].text, "Out of memory");
  EXPECT_EQ(s.canvas().Point(0, 0), kBlack);
  EXPECT_EQ(s.canvas().Point(99, 19999), Grey(100));
  EXPECT_EQ(s.Steps(), before + 1);
  s.f().OnUndo();
  EXPECT_EQ(s.canvas().Point(0, 0), Grey(100));
}

// Every filter on pictures one pixel wide or high, and on a selection dragged partly off the
// canvas, reads and writes only inside its buffers (the sanitizer build checks the reads).
TEST(Filters, ThinPicturesAndSelectionsOffTheEdge) {
  const int32_t sizes[][2] = {{1, 1}, {1, 300}, {300, 1}, {2, 2}, {3, 200}, {6, 6}};
  for (const FilterRow& row : FilterTable()) {
    for (const auto& size : sizes) {
      MarkedScene s(size[0], size[1]);
      s.f().DoFilter(row.number);
      EXPECT_TRUE(s.platform.messages.empty()) << row.name << " " << size[0] << "x" << size[1];
    }
    MarkedScene s(80, 60);
    s.Select(50, 30, 79, 59);
    s.f().OnSelectionPress(kLeftButton, 0, 1, 1);
    s.f().OnSelectionMove(kLeftButton, 0, 25, 20);
    s.f().OnSelectionRelease(kLeftButton, 0, 25, 20);
    s.f().DoFilter(row.number);
    s.f().CommitSelection();
    EXPECT_TRUE(s.platform.messages.empty()) << row.name;
  }
}

TEST(Filters, TheMenuHasTheFourteenEntriesOfTheTable) {
  testing::StartedForm s;
  PaintWindow& f = s.f();
  const char* captions[] = {
      "&Black && White", "B&lur",          "B&rightness",     "&Crease",
      "&Darkness",       "Di&ffuse",       "&Emboss",         "Gra&y Black && White",
      "&Grayscale",      "&Invert Colors", "&Replace Colors", "&Sharpen",
      "S&now",           "&Wave"};
  ASSERT_EQ(f.filterMenu.Items.size(), std::size(captions));
  for (size_t i = 0; i < std::size(captions); ++i) {
    EXPECT_EQ(f.filterMenu.Items[i]->Caption, captions[i]);
    EXPECT_TRUE(f.filterMenu.Items[i]->Enabled) << captions[i];
    EXPECT_TRUE(static_cast<bool>(f.filterMenu.Items[i]->Action)) << captions[i];
  }
  // Invert Colors stays the effect: white inverts to black, and one undo step.
  Flood(f.canvas.Image, kWhite);
  f.OnToolbarButton(13);
  EXPECT_EQ(f.canvas.Image.Point(3, 3), kBlack);
  // The toolbar's Gray Scale runs the filter.
  Flood(f.canvas.Image, Rgb(100, 50, 25));
  f.OnToolbarButton(12);
  EXPECT_EQ(f.canvas.Image.Point(3, 3), Grey(56));
}

TEST(Filters, GrayscaleRepaintsTheMagnifiedView) {
  Scene s(60, 40, Rgb(100, 50, 25));
  s.f().SelectTool(ToolIndex(ToolId::Magnifier));
  s.f().OnCanvasPress(kLeftButton, 0, 10, 10);
  s.f().OnCanvasRelease(kLeftButton, 0, 10, 10);
  ASSERT_TRUE(s.f().zoomView.Visible);
  PictureOnDemand& shown = s.f().zoomView.OnDemand;
  shown.changed.Clear();  // the screen has painted the view
  s.f().filterEntries[kFilterGreyscale].Action();
  // The middle of the view is painted again, and shows the grey.
  const ZoomModel& zoom = s.f().zoom;
  const int32_t x = zoom.PixelWidth() / 2, y = zoom.PixelHeight() / 2;
  const RectL repainted = shown.changed.Bounds();
  EXPECT_TRUE(x >= repainted.left && x < repainted.right && y >= repainted.top &&
              y < repainted.bottom);
  Surface middle(1, 1, kBlack);
  zoom.RenderOnto(s.f().canvas.Image, middle, x, y);
  EXPECT_EQ(middle.Point(0, 0), Grey(56));
}

}  // namespace
}  // namespace pimbly
