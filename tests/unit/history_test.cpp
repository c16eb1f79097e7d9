// Undo and redo: ten steps back through a ring of eleven snapshots, the canvas size kept with
// each, the commands enabled in step, and what the history really holds in memory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/frm_paint.h"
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
    form->ResetImageBuffer();
  }
  void Resize(int32_t widthPx, int32_t heightPx) {
    form->picPaint.SetSize(widthPx * kTwipsPerPixel, heightPx * kTwipsPerPixel);
  }
  // One completed change: a short vertical pencil stroke in column 5 + 10 n.
  void Stroke(int32_t n) {
    const float x = 5.0f + 10.0f * n;
    form->picPaint_MouseDown(kLeftButton, 0, x, 10);
    form->picPaint_MouseMove(kLeftButton, 0, x, 30);
    form->picPaint_MouseUp(kLeftButton, 0, x, 30);
  }
  std::vector<uint32_t> Pixels() const { return testing::Pixels(form->picPaint.Image); }
  bool CommandsInStep() const {
    return form->mnuUndo.Enabled == form->Picture13[6]->Enabled &&
           form->mnuRedo.Enabled == form->Picture13[7]->Enabled;
  }
};

TEST(History, TenChangesAndTenUndosGiveTheBlankPictureBack) {
  Started s;
  frmPaint& f = s.f();
  const auto blank = s.Pixels();
  std::vector<std::vector<uint32_t>> states{blank};
  for (int n = 0; n < 10; ++n) {
    s.Stroke(n);
    states.push_back(s.Pixels());
    EXPECT_TRUE(f.mnuUndo.Enabled);
    EXPECT_FALSE(f.mnuRedo.Enabled);
  }
  for (int n = 9; n >= 0; --n) {
    ASSERT_TRUE(f.mnuUndo.Enabled) << n;
    f.mnuUndo_Click();
    EXPECT_EQ(s.Pixels(), states[n]) << "after undoing change " << n;
    EXPECT_TRUE(f.mnuRedo.Enabled);
  }
  EXPECT_FALSE(f.mnuUndo.Enabled);
  // And all the way forward again.
  for (int n = 1; n <= 10; ++n) {
    ASSERT_TRUE(f.mnuRedo.Enabled) << n;
    f.mnuRedo_Click();
    EXPECT_EQ(s.Pixels(), states[n]) << "after redoing change " << n;
  }
  EXPECT_FALSE(f.mnuRedo.Enabled);
}

TEST(History, ElevenChangesAllowOnlyTenUndos) {
  Started s;
  frmPaint& f = s.f();
  const auto blank = s.Pixels();
  std::vector<uint32_t> afterFirst;
  for (int n = 0; n < 11; ++n) {
    s.Stroke(n);
    if (n == 0) afterFirst = s.Pixels();
  }
  int undos = 0;
  while (f.mnuUndo.Enabled && undos < 20) {
    f.mnuUndo_Click();
    ++undos;
  }
  EXPECT_EQ(undos, 10);
  EXPECT_EQ(s.Pixels(), afterFirst);
  EXPECT_NE(s.Pixels(), blank);
}

TEST(History, DrawingAfterUndoDropsTheRedoStates) {
  Started s;
  frmPaint& f = s.f();
  std::vector<std::vector<uint32_t>> states{s.Pixels()};
  for (int n = 0; n < 6; ++n) {
    s.Stroke(n);
    states.push_back(s.Pixels());
  }
  for (int i = 0; i < 3; ++i) f.mnuUndo_Click();
  s.Stroke(15);
  EXPECT_FALSE(f.mnuRedo.Enabled);
  f.mnuUndo_Click();
  EXPECT_EQ(s.Pixels(), states[3]) << "the step before the new stroke is the last kept one";
  f.mnuRedo_Click();
  EXPECT_FALSE(f.mnuRedo.Enabled) << "the new stroke is the newest state";
  EXPECT_NE(s.Pixels(), states[4]);
}

TEST(History, UndoAndRedoCarryTheCanvasSize) {
  struct Case {
    int32_t widthPx, heightPx;
  } cases[] = {{200, 100}, {300, 7000}};  // the second is taller than 100000 twips
  for (const Case& c : cases) {
    Started s(120, 80);
    frmPaint& f = s.f();
    s.Stroke(0);
    // A resize handle grows the canvas and records the step.
    s.Resize(c.widthPx, c.heightPx);
    f.SetImageBuffer();
    s.Stroke(1);

    f.mnuUndo_Click();
    EXPECT_EQ(f.picPaint.Image.Height(), c.heightPx);
    f.mnuUndo_Click();
    EXPECT_EQ(f.picPaint.Width, 120 * kTwipsPerPixel);
    EXPECT_EQ(f.picPaint.Height, 80 * kTwipsPerPixel);
    EXPECT_EQ(f.picPaint.Image.Width(), 120);
    EXPECT_EQ(f.picPaint.Image.Height(), 80);
    // The resize handles follow the restored edges.
    EXPECT_EQ(f.picPaintResize[0]->Left, f.picPaint.Left + f.picPaint.Width);
    EXPECT_EQ(f.picPaintResize[1]->Top, f.picPaint.Top + f.picPaint.Height);

    f.mnuRedo_Click();
    EXPECT_EQ(f.picPaint.Width, c.widthPx * kTwipsPerPixel);
    EXPECT_EQ(f.picPaint.Height, c.heightPx * kTwipsPerPixel);
    EXPECT_EQ(f.picPaint.Image.Width(), c.widthPx);
    EXPECT_EQ(f.picPaint.Image.Height(), c.heightPx);
    f.mnuRedo_Click();
    EXPECT_EQ(f.picPaint.Image.Height(), c.heightPx);
    EXPECT_EQ(f.picPaint.Image.Point(15, 20), kBlack) << "the last stroke is back";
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
    frmPaint& f = s.f();
    std::vector<uint32_t> before, after;
    for (int32_t n = 0; n < c.changes; ++n) {
      before = s.Pixels();
      s.Stroke(n);
    }
    after = s.Pixels();
    EXPECT_TRUE(f.blnModified) << c.what;
    if (c.toFile) {
      s.platform.saveNames = {file.string()};
      f.mnuSave_Click();
      ASSERT_TRUE(fs::exists(file)) << c.what;
    } else {
      f.blnModified = false;
    }
    EXPECT_FALSE(f.blnModified) << c.what;
    f.mnuUndo_Click();
    EXPECT_EQ(s.Pixels(), before) << c.what;
    EXPECT_FALSE(f.blnModified) << c.what;
    if (c.redo) {
      f.mnuRedo_Click();
      EXPECT_EQ(s.Pixels(), after) << c.what;
      EXPECT_FALSE(f.blnModified) << c.what;
    }
    bool cancel = false;
    f.Form_Unload(cancel);
    EXPECT_FALSE(cancel) << c.what;
    EXPECT_TRUE(s.platform.messages.empty()) << c.what;
    fs::remove(file);
  }
}

TEST(History, MenuEntriesAndToolbarButtonsSwitchTogether) {
  Started s;
  frmPaint& f = s.f();
  EXPECT_TRUE(s.CommandsInStep());
  for (int n = 0; n < 12; ++n) {
    s.Stroke(n % 15);
    ASSERT_TRUE(s.CommandsInStep()) << "push " << n;
  }
  for (int n = 0; n < 10; ++n) {
    f.mnuUndo_Click();
    ASSERT_TRUE(s.CommandsInStep()) << "undo " << n;
  }
  EXPECT_FALSE(f.Picture13[6]->Enabled);
  EXPECT_TRUE(f.Picture13[7]->Enabled);
  for (int n = 0; n < 10; ++n) {
    f.Picture13_Click(7);  // the toolbar button runs the same command
    ASSERT_TRUE(s.CommandsInStep()) << "redo " << n;
  }
  EXPECT_FALSE(f.Picture13[7]->Enabled);
  f.blnModified = false;  // no save question in the way
  f.mnuNew_Click();
  EXPECT_FALSE(f.mnuUndo.Enabled);
  EXPECT_TRUE(s.CommandsInStep());
}

TEST(History, ElevenStrokesOnALargeCanvasShareTheirUnchangedTiles) {
  constexpr size_t kSide = 2000;
  Started s(kSide, kSide);
  frmPaint& f = s.f();
  for (int n = 0; n < 11; ++n) s.Stroke(n * 15);
  const size_t held = f.HistoryPixelCount();
  RecordProperty("HistoryPixelCount", static_cast<int>(held));
  std::printf("[ history ] eleven strokes on %zux%zu hold %zu pixels (%.2f canvases)\n", kSide,
              kSide, held, held / double(kSide * kSide));
  EXPECT_LT(held, 3 * kSide * kSide);
  // Undo still gives every state back.
  for (int n = 0; n < 10; ++n) f.mnuUndo_Click();
  EXPECT_EQ(f.picPaint.Image.Point(5, 20), kBlack) << "the first stroke is the oldest kept";
  EXPECT_EQ(f.picPaint.Image.Point(5 + 150, 20), kWhite);
}

// Undo copies only the tiles that differ from the picture the canvas shows; anything drawn
// since the last snapshot (a preview left behind, say) must still be replaced everywhere.
TEST(History, UndoReplacesPixelsDrawnSinceTheLastSnapshot) {
  testing::StartedForm s;
  frmPaint& f = s.f();
  Surface& canvas = f.picPaint.Image;
  const auto blank = testing::Pixels(canvas);
  testing::FillRect(canvas, {100, 100, 140, 140}, 0x00FF00);
  f.SetImageBuffer();
  canvas.SetPixel(400, 300, 0x0000FF);  // far from the change, in a tile both snapshots share
  f.mnuUndo_Click();
  EXPECT_EQ(testing::Pixels(canvas), blank);
}

}  // namespace
}  // namespace pimbly
