// The document's history on a bare picture, without a window: the ring of eleven steps, the
// sizes kept with each, the tiles the steps share, and the caption the document gives.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "document/document.h"
#include "support/pixels.h"

namespace pimbly {
namespace {

using testing::Pixels;

constexpr int32_t kTilePixels = Snapshot::kTile * Snapshot::kTile;

// Every pixel a different-looking colour, so no tile of it is one flat colour.
void Noise(Surface& s) {
  uint32_t seed = 12345;
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x) {
      seed = seed * 1103515245u + 12345u;
      s.SetPixel(x, y, static_cast<Color>((seed >> 8) & 0xFFFFFF));
    }
}

// A picture changed and recorded step by step, with what each step looked like. Step n has a
// black mark at column 3 n and an outer size of its own, so every step can be told apart.
struct Steps {
  Surface picture{200, 100};
  History history;
  std::vector<std::vector<uint32_t>> states;
  std::vector<OuterSize> sizes;

  Steps() {
    history.Reset(picture, SizeOf(0));
    Note(0);
  }
  static OuterSize SizeOf(int32_t n) { return {3000 + 15 * n, 1500 + 7 * n}; }
  void Note(int32_t n) {
    states.push_back(Pixels(picture));
    sizes.push_back(SizeOf(n));
  }
  void Change() {
    const int32_t n = static_cast<int32_t>(states.size());
    testing::FillRect(picture, {3 * n % 200, 10, 3 * n % 200 + 2, 60}, kBlack);
    history.Record(picture, SizeOf(n));
    Note(n);
  }
  // The picture and the size shown after restoring the current step are those of step n.
  ::testing::AssertionResult Shows(size_t n) {
    const OuterSize size = history.RestoreCurrent(picture);
    if (Pixels(picture) != states[n]) return ::testing::AssertionFailure() << "pixels differ";
    if (size.width != sizes[n].width || size.height != sizes[n].height)
      return ::testing::AssertionFailure() << "size " << size.width << "x" << size.height;
    return ::testing::AssertionSuccess();
  }
};

// Each case records some changes, undoes all it can, then redoes all of it: ten steps back
// at most, each step's picture and size on the way, and the ring never more than eleven.
TEST(DocumentHistory, UndoesToTheOldestKeptStepAndRedoesToTheNewest) {
  for (const int32_t records : {0, 1, 5, 10, 11, 12, 23}) {
    Steps s;
    for (int32_t n = 0; n < records; ++n) s.Change();
    const int32_t kept = std::min(records, 10);
    EXPECT_EQ(s.history.SlotCount(), static_cast<size_t>(std::min(records + 1, 11))) << records;
    EXPECT_FALSE(s.history.CanRedo()) << records;
    EXPECT_FALSE(s.history.StepForward()) << records;
    for (int32_t k = 1; k <= kept; ++k) {
      ASSERT_TRUE(s.history.CanUndo()) << records << " records, undo " << k;
      ASSERT_TRUE(s.history.StepBack());
      ASSERT_TRUE(s.Shows(records - k)) << records << " records, undo " << k;
      EXPECT_TRUE(s.history.CanRedo());
    }
    EXPECT_FALSE(s.history.CanUndo()) << records;
    EXPECT_FALSE(s.history.StepBack()) << records << ": no step before the oldest";
    ASSERT_TRUE(s.Shows(records - kept)) << records;
    for (int32_t k = 1; k <= kept; ++k) {
      ASSERT_TRUE(s.history.StepForward()) << records << " records, redo " << k;
      ASSERT_TRUE(s.Shows(records - kept + k)) << records << " records, redo " << k;
      EXPECT_TRUE(s.history.CanUndo());
    }
    EXPECT_FALSE(s.history.CanRedo()) << records;
    for (const int32_t index : {s.history.Current(), s.history.First(), s.history.Last()}) {
      EXPECT_GE(index, 0) << records;
      EXPECT_LT(index, History::kSlots) << records;
    }
  }
}

// A change recorded after some undos is the newest step: what could be redone is gone, and
// the steps before it are still there, back to the oldest kept.
TEST(DocumentHistory, ARecordAfterUndoDropsTheStepsThatCouldBeRedone) {
  struct Case {
    int32_t records, undos;
  } cases[] = {{3, 1}, {6, 3}, {10, 10}, {11, 10}, {12, 4}, {20, 9}};
  for (const Case& c : cases) {
    Steps s;
    for (int32_t n = 0; n < c.records; ++n) s.Change();
    for (int32_t k = 0; k < c.undos; ++k) ASSERT_TRUE(s.history.StepBack());
    ASSERT_TRUE(s.Shows(c.records - c.undos));
    s.Change();
    EXPECT_FALSE(s.history.CanRedo()) << c.records << "/" << c.undos;
    EXPECT_FALSE(s.history.StepForward()) << c.records << "/" << c.undos;
    const size_t newest = s.states.size() - 1;
    int32_t back = 0;
    while (s.history.StepBack()) ++back;
    EXPECT_EQ(back, std::min(c.records, 10) - c.undos + 1) << c.records << "/" << c.undos;
    EXPECT_TRUE(s.Shows(c.records - std::min(c.records, 10))) << c.records << "/" << c.undos;
    while (s.history.StepForward()) {
    }
    EXPECT_TRUE(s.Shows(newest)) << c.records << "/" << c.undos;
  }
}

// The picture's size in pixels comes back with the picture, and the outer size comes back as
// the two numbers recorded, however they relate to the pixels (a height past 100000 twips too).
TEST(DocumentHistory, EachStepKeepsItsPictureSizeAndItsOuterSize) {
  struct Case {
    int32_t widthPx, heightPx;
    OuterSize outer;
  } cases[] = {{40, 30, {600, 450}},
               {70, 20, {1050, 300}},
               {1, 1, {15, 105000}},
               {130, 65, {1957, 976}},
               {64, 64, {960, 960}}};
  Surface picture(10, 10);
  History history;
  history.Reset(picture, {150, 150});
  for (const Case& c : cases) {
    picture.Resize(c.widthPx, c.heightPx);
    picture.SetPixel(c.widthPx - 1, c.heightPx - 1, kBlack);
    history.Record(picture, c.outer);
  }
  for (int32_t i = static_cast<int32_t>(std::size(cases)) - 2; i >= 0; --i) {
    const Case& c = cases[i];
    ASSERT_TRUE(history.StepBack()) << i;
    const OuterSize outer = history.RestoreCurrent(picture);
    EXPECT_EQ(outer.width, c.outer.width) << i;
    EXPECT_EQ(outer.height, c.outer.height) << i;
    EXPECT_EQ(picture.Width(), c.widthPx) << i;
    EXPECT_EQ(picture.Height(), c.heightPx) << i;
    EXPECT_EQ(picture.Point(c.widthPx - 1, c.heightPx - 1), kBlack) << i;
  }
  ASSERT_TRUE(history.StepBack());
  const OuterSize first = history.RestoreCurrent(picture);
  EXPECT_EQ(first.width, 150);
  EXPECT_EQ(first.height, 150);
  EXPECT_EQ(picture.Width(), 10);
  EXPECT_EQ(picture.Height(), 10);
}

// A step holds only the tiles that changed since the step before; the others are shared and
// counted once. The picture is 200 x 150: tiles of 64 x 64, cut to 8 wide at the right and
// 22 high at the bottom.
TEST(DocumentHistory, AStepHoldsOnlyTheTilesThatChanged) {
  struct Case {
    const char* what;
    std::vector<testing::Point> changed;
    size_t extraPixels;
  } cases[] = {
      {"nothing changed", {}, 0},
      {"one pixel", {{10, 10}}, kTilePixels},
      {"two pixels in one tile", {{10, 10}, {63, 63}}, kTilePixels},
      {"two pixels in two tiles", {{63, 63}, {64, 63}}, 2 * kTilePixels},
      {"the corner tile", {{199, 149}}, 8 * 22},
  };
  for (const Case& c : cases) {
    Surface picture(200, 150);
    Noise(picture);
    History history;
    history.Reset(picture, {3000, 2250});
    EXPECT_EQ(history.PixelCount(), 200u * 150u) << c.what;
    for (const auto& [x, y] : c.changed) picture.SetPixel(x, y, picture.Point(x, y) ^ 0xFFFFFF);
    history.Record(picture, {3000, 2250});
    EXPECT_EQ(history.PixelCount(), 200u * 150u + c.extraPixels) << c.what;
    // Dropping back to one picture lets the other steps' tiles go.
    history.Reset(picture, {3000, 2250});
    EXPECT_EQ(history.PixelCount(), 200u * 150u) << c.what;
  }
}

// Stepping copies only the tiles that differ from the step the picture shows, which holds
// only while nothing has been drawn on the picture since: a stray pixel, in a tile both steps
// share or in one that differs, is replaced all the same.
TEST(DocumentHistory, RestoringReplacesPixelsDrawnSinceTheLastStep) {
  struct Case {
    const char* what;
    int32_t x, y;
  } cases[] = {{"in a shared tile", 180, 120}, {"in the changed tile", 20, 20}};
  for (const Case& c : cases) {
    Surface picture(200, 150);
    History history;
    history.Reset(picture, {3000, 2250});
    const auto blank = Pixels(picture);
    testing::FillRect(picture, {10, 10, 40, 40}, 0x00FF00);
    history.Record(picture, {3000, 2250});
    const auto drawn = Pixels(picture);
    picture.SetPixel(c.x, c.y, 0x0000FF);
    ASSERT_TRUE(history.StepBack());
    history.RestoreCurrent(picture);
    EXPECT_EQ(Pixels(picture), blank) << c.what;
    picture.SetPixel(c.x, c.y, 0x0000FF);
    ASSERT_TRUE(history.StepForward());
    history.RestoreCurrent(picture);
    EXPECT_EQ(Pixels(picture), drawn) << c.what;
  }
}

TEST(DocumentHistory, ResetLeavesOnePictureAndNothingToUndoOrRedo) {
  Steps s;
  for (int32_t n = 0; n < 7; ++n) s.Change();
  for (int32_t k = 0; k < 3; ++k) s.history.StepBack();
  testing::Flood(s.picture, 0x123456);
  s.history.Reset(s.picture, {450, 300});
  const auto reset = Pixels(s.picture);
  EXPECT_FALSE(s.history.CanUndo());
  EXPECT_FALSE(s.history.CanRedo());
  EXPECT_EQ(s.history.SlotCount(), 1u);
  testing::Flood(s.picture, kWhite);
  const OuterSize size = s.history.RestoreCurrent(s.picture);
  EXPECT_EQ(Pixels(s.picture), reset);
  EXPECT_EQ(size.width, 450);
  EXPECT_EQ(size.height, 300);
}

// A folder of its own for the history's spill file, gone with the test.
struct SpillFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("pimbly-spill-" + std::to_string(::getpid()));
  SpillFolder() { std::filesystem::create_directories(path); }
  ~SpillFolder() { std::filesystem::remove_all(path); }
  bool Empty() const { return std::filesystem::is_empty(path); }
};

// Past its budget the history writes the steps furthest from the current one to the disk:
// what stays in memory is the current step and the budget, whatever the changes; every step
// still comes back exactly, undone and redone. Without a folder to write in, or with one that
// cannot take the file, every step stays in memory, as exact.
TEST(DocumentHistory, PastItsBudgetOlderStepsGoToTheDiskAndComeBackExactly) {
  SpillFolder folder;
  struct Case {
    const char* name;
    std::string where;
    bool spills;
  } cases[] = {{"a folder", folder.path.string(), true},
               {"no folder", "", false},
               {"a folder that is not there", (folder.path / "gone").string(), false}};
  for (const Case& c : cases) {
    Surface picture(256, 256);
    History history;
    const size_t picturePixels = 256 * 256;
    // Room for the current step and one tile more.
    history.SpillPast((picturePixels + kTilePixels) * sizeof(uint32_t), [&] { return c.where; });
    history.Reset(picture, {1, 1});  // blank: its sixteen tiles share one
    std::vector<std::vector<uint32_t>> states{Pixels(picture)};
    Noise(picture);
    const std::vector<uint32_t> noise = Pixels(picture);
    for (int n = 1; n <= 10; ++n) {  // every pixel changes at every step
      for (int32_t i = 0; i < 256 * 256; ++i)
        picture.SetPixel(i % 256, i / 256,
                         static_cast<Color>((noise[i] ^ (0x010101u * n)) & 0xFFFFFF));
      history.Record(picture, {n, n});
      states.push_back(Pixels(picture));
    }
    EXPECT_EQ(history.PixelCount(), 10 * picturePixels + kTilePixels) << c.name;
    if (c.spills)
      EXPECT_LE(history.PixelsInMemory(), picturePixels + kTilePixels) << c.name;
    else
      EXPECT_EQ(history.PixelsInMemory(), history.PixelCount()) << c.name;
    for (int n = 9; n >= 0; --n) {
      ASSERT_TRUE(history.StepBack());
      history.RestoreCurrent(picture);
      ASSERT_EQ(Pixels(picture), states[n]) << c.name << ": undo to step " << n;
    }
    for (int n = 1; n <= 10; ++n) {
      ASSERT_TRUE(history.StepForward());
      history.RestoreCurrent(picture);
      ASSERT_EQ(Pixels(picture), states[n]) << c.name << ": redo to step " << n;
    }
  }
  EXPECT_TRUE(folder.Empty()) << "the spill file is never left in the folder";
}

TEST(DocumentHistory, TheCaptionNamesTheFileOrSaysUntitled) {
  struct Case {
    const char* fileName;
    const char* caption;
  } cases[] = {{"", "Untitled - Pimbly Paint"},
               {"/home/ann/cat.bmp", "/home/ann/cat.bmp - Pimbly Paint"},
               {"relative name.png", "relative name.png - Pimbly Paint"}};
  for (const Case& c : cases) {
    Document document;
    document.fileName = c.fileName;
    EXPECT_EQ(document.Caption(), c.caption) << c.fileName;
  }
}

}  // namespace
}  // namespace pimbly
