// Undo and redo: ten steps back through a ring of eleven snapshots, the canvas size kept with
// each, the commands enabled in step, and what the history really holds in memory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/paint_window.h"
#include "support/fake_platform.h"
#include "support/pixels.h"
#include "support/started_form.h"

namespace pimbly {
namespace {

using testing::FakePlatform;
namespace fs = std::filesystem;

struct Started : testing::StartedForm {
  explicit Started(int32_t widthPx = 200, int32_t heightPx = 100) {
    Resize(widthPx, heightPx);
    form->ResetHistory();
  }
  void Resize(int32_t widthPx, int32_t heightPx) {
    form->canvas.SetSize(widthPx * kTwipsPerPixel, heightPx * kTwipsPerPixel);
  }
  // One completed change: a short vertical pencil stroke in column 5 + 10 n.
  void Stroke(int32_t n) {
    const float x = 5.0f + 10.0f * n;
    form->OnCanvasPress(kLeftButton, 0, x, 10);
    form->OnCanvasMove(kLeftButton, 0, x, 30);
    form->OnCanvasRelease(kLeftButton, 0, x, 30);
  }
  std::vector<uint32_t> Pixels() const { return testing::Pixels(form->canvas.Image); }
  bool CommandsInStep() const {
    return form->undoEntry.Enabled == form->toolbarButtons[6]->Enabled &&
           form->redoEntry.Enabled == form->toolbarButtons[7]->Enabled;
  }
};

TEST(History, TenChangesAndTenUndosGiveTheBlankPictureBack) {
  Started s;
  PaintWindow& f = s.f();
  const auto blank = s.Pixels();
  std::vector<std::vector<uint32_t>> states{blank};
  for (int n = 0; n < 10; ++n) {
    s.Stroke(n);
    states.push_back(s.Pixels());
    EXPECT_TRUE(f.undoEntry.Enabled);
    EXPECT_FALSE(f.redoEntry.Enabled);
  }
  for (int n = 9; n >= 0; --n) {
    ASSERT_TRUE(f.undoEntry.Enabled) << n;
    f.OnUndo();
    EXPECT_EQ(s.Pixels(), states[n]) << "after undoing change " << n;
    EXPECT_TRUE(f.redoEntry.Enabled);
  }
  EXPECT_FALSE(f.undoEntry.Enabled);
  // And all the way forward again.
  for (int n = 1; n <= 10; ++n) {
    ASSERT_TRUE(f.redoEntry.Enabled) << n;
    f.OnRedo();
    EXPECT_EQ(s.Pixels(), states[n]) << "after redoing change " << n;
  }
  EXPECT_FALSE(f.redoEntry.Enabled);
}

TEST(History, ElevenChangesAllowOnlyTenUndos) {
  Started s;
  PaintWindow& f = s.f();
  const auto blank = s.Pixels();
  std::vector<uint32_t> afterFirst;
  for (int n = 0; n < 11; ++n) {
    s.Stroke(n);
    if (n == 0) afterFirst = s.Pixels();
  }
  int undos = 0;
  while (f.undoEntry.Enabled && undos < 20) {
    f.OnUndo();
    ++undos;
  }
  EXPECT_EQ(undos, 10);
  EXPECT_EQ(s.Pixels(), afterFirst);
  EXPECT_NE(s.Pixels(), blank);
}

TEST(History, DrawingAfterUndoDropsTheRedoStates) {
  Started s;
  PaintWindow& f = s.f();
  std::vector<std::vector<uint32_t>> states{s.Pixels()};
  for (int n = 0; n < 6; ++n) {
    s.Stroke(n);
    states.push_back(s.Pixels());
  }
  for (int i = 0; i < 3; ++i) f.OnUndo();
  s.Stroke(15);
  EXPECT_FALSE(f.redoEntry.Enabled);
  f.OnUndo();
  EXPECT_EQ(s.Pixels(), states[3]) << "the step before the new stroke is the last kept one";
  f.OnRedo();
  EXPECT_FALSE(f.redoEntry.Enabled) << "the new stroke is the newest state";
  EXPECT_NE(s.Pixels(), states[4]);
}

TEST(History, UndoAndRedoCarryTheCanvasSize) {
  struct Case {
    int32_t widthPx, heightPx;
  } cases[] = {{200, 100}, {300, 7000}};  // the second is taller than 100000 twips
  for (const Case& c : cases) {
    Started s(120, 80);
    PaintWindow& f = s.f();
    s.Stroke(0);
    // A resize handle grows the canvas and records the step.
    s.Resize(c.widthPx, c.heightPx);
    f.RecordUndoStep();
    s.Stroke(1);

    f.OnUndo();
    EXPECT_EQ(f.canvas.Image.Height(), c.heightPx);
    f.OnUndo();
    EXPECT_EQ(f.canvas.Width, 120 * kTwipsPerPixel);
    EXPECT_EQ(f.canvas.Height, 80 * kTwipsPerPixel);
    EXPECT_EQ(f.canvas.Image.Width(), 120);
    EXPECT_EQ(f.canvas.Image.Height(), 80);
    // The resize handles follow the restored edges.
    EXPECT_EQ(f.resizeHandles[0]->Left, f.canvas.Left + f.canvas.Width);
    EXPECT_EQ(f.resizeHandles[1]->Top, f.canvas.Top + f.canvas.Height);

    f.OnRedo();
    EXPECT_EQ(f.canvas.Width, c.widthPx * kTwipsPerPixel);
    EXPECT_EQ(f.canvas.Height, c.heightPx * kTwipsPerPixel);
    EXPECT_EQ(f.canvas.Image.Width(), c.widthPx);
    EXPECT_EQ(f.canvas.Image.Height(), c.heightPx);
    f.OnRedo();
    EXPECT_EQ(f.canvas.Image.Height(), c.heightPx);
    EXPECT_EQ(f.canvas.Image.Point(15, 20), kBlack) << "the last stroke is back";
  }
}

// Undo and Redo leave the unsaved-changes flag alone: after a save, going back and forth
// changes the picture, it stays marked unchanged, and closing asks nothing.
TEST(History, UndoAndRedoAfterASaveKeepThePictureMarkedUnchanged) {
  struct Case {
    const char* what;
    int32_t changes;
    bool toFile;  // Save writes a file; otherwise only the flag a save clears is cleared
    bool redo;
  } cases[] = {
      {"two strokes, undo", 2, false, false},
      {"two strokes, undo and redo", 2, false, true},
      {"one stroke saved to a file, undo", 1, true, false},
      {"one stroke saved to a file, undo and redo", 1, true, true},
  };
  const fs::path file =
      fs::temp_directory_path() / ("pimbly-history-" + std::to_string(::getpid()) + ".bmp");
  for (const Case& c : cases) {
    Started s;
    PaintWindow& f = s.f();
    std::vector<uint32_t> before, after;
    for (int32_t n = 0; n < c.changes; ++n) {
      before = s.Pixels();
      s.Stroke(n);
    }
    after = s.Pixels();
    EXPECT_TRUE(f.document.modified) << c.what;
    if (c.toFile) {
      s.platform.saveNames = {file.string()};
      f.OnSave();
      ASSERT_TRUE(fs::exists(file)) << c.what;
    } else {
      f.document.modified = false;
    }
    EXPECT_FALSE(f.document.modified) << c.what;
    f.OnUndo();
    EXPECT_EQ(s.Pixels(), before) << c.what;
    EXPECT_FALSE(f.document.modified) << c.what;
    if (c.redo) {
      f.OnRedo();
      EXPECT_EQ(s.Pixels(), after) << c.what;
      EXPECT_FALSE(f.document.modified) << c.what;
    }
    bool cancel = false;
    f.OnClose(cancel);
    EXPECT_FALSE(cancel) << c.what;
    EXPECT_TRUE(s.platform.messages.empty()) << c.what;
    fs::remove(file);
  }
}

TEST(History, MenuEntriesAndToolbarButtonsSwitchTogether) {
  Started s;
  PaintWindow& f = s.f();
  EXPECT_TRUE(s.CommandsInStep());
  for (int n = 0; n < 12; ++n) {
    s.Stroke(n % 15);
    ASSERT_TRUE(s.CommandsInStep()) << "push " << n;
  }
  for (int n = 0; n < 10; ++n) {
    f.OnUndo();
    ASSERT_TRUE(s.CommandsInStep()) << "undo " << n;
  }
  EXPECT_FALSE(f.toolbarButtons[6]->Enabled);
  EXPECT_TRUE(f.toolbarButtons[7]->Enabled);
  for (int n = 0; n < 10; ++n) {
    f.OnToolbarButton(7);  // the toolbar button runs the same command
    ASSERT_TRUE(s.CommandsInStep()) << "redo " << n;
  }
  EXPECT_FALSE(f.toolbarButtons[7]->Enabled);
  f.document.modified = false;  // no save question in the way
  f.OnNew();
  EXPECT_FALSE(f.undoEntry.Enabled);
  EXPECT_TRUE(s.CommandsInStep());
}

TEST(History, ElevenStrokesOnALargeCanvasShareTheirUnchangedTiles) {
  constexpr size_t kSide = 2000;
  Started s(kSide, kSide);
  PaintWindow& f = s.f();
  for (int n = 0; n < 11; ++n) s.Stroke(n * 15);
  const size_t held = f.document.history.PixelCount();
  RecordProperty("HistoryPixelCount", static_cast<int>(held));
  std::printf("[ history ] eleven strokes on %zux%zu hold %zu pixels (%.2f canvases)\n", kSide,
              kSide, held, held / double(kSide * kSide));
  EXPECT_LT(held, 3 * kSide * kSide);
  // Undo still gives every state back.
  for (int n = 0; n < 10; ++n) f.OnUndo();
  EXPECT_EQ(f.canvas.Image.Point(5, 20), kBlack) << "the first stroke is the oldest kept";
  EXPECT_EQ(f.canvas.Image.Point(5 + 150, 20), kWhite);
}

// Undo copies only the tiles that differ from the picture the canvas shows; anything drawn
// since the last snapshot (a preview left behind, say) must still be replaced everywhere.
TEST(History, UndoReplacesPixelsDrawnSinceTheLastSnapshot) {
  testing::StartedForm s;
  PaintWindow& f = s.f();
  Surface& canvas = f.canvas.Image;
  const auto blank = testing::Pixels(canvas);
  testing::FillRect(canvas, {100, 100, 140, 140}, 0x00FF00);
  f.RecordUndoStep();
  canvas.SetPixel(400, 300, 0x0000FF);  // far from the change, in a tile both snapshots share
  f.OnUndo();
  EXPECT_EQ(testing::Pixels(canvas), blank);
}

}  // namespace
}  // namespace pimbly
