// Recovery copies of an unsaved picture: written after a change, gone once the picture is
// saved or the program closes normally, offered back (and restored pixel for pixel, with the
// original name) when a program left one behind; damaged copies and unwritable folders do no
// harm.
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include "surface/io/picture_io.h"
#include "ui/recovery.h"
#include "view_fixture.h"

namespace pimbly::ui::testing {
namespace {

::testing::AssertionResult Same(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return ::testing::AssertionFailure() << "sizes differ";
  for (int32_t y = 0; y < a.Height(); ++y)
    for (int32_t x = 0; x < a.Width(); ++x)
      if (a.Point(x, y) != b.Point(x, y))
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
  return ::testing::AssertionSuccess();
}

class RecoveryView : public ViewTest {
 public:
  void SetUp() override {
    ViewTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    folder = dir.filePath(QStringLiteral("recovery"));
  }
  void Draw(Color c) {
    for (int x = 10; x < 60; ++x) form->canvas.Image.SetPixel(x, 20 + x % 7, c);
    form->RecordUndoStep();
  }
  std::unique_ptr<RecoveryKeeper> Keeper(std::function<bool(const QString&)> ask = {}) {
    if (!ask)
      ask = [this](const QString& q) {
        questions << q;
        return answer;
      };
    return std::make_unique<RecoveryKeeper>(*form, window.get(), folder, ask);
  }
  QStringList Files() const {
    return QDir(folder).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
  }
  // What a killed program leaves: its copy and name, with no program holding the lock.
  void LeaveCopy(const QString& base, const Surface& picture, const std::string& name) {
    QDir().mkpath(folder);
    ASSERT_TRUE(SavePicture(picture, (folder + "/" + base + ".bmp").toStdString()));
    QFile file(folder + "/" + base + ".name");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(name.c_str());
  }

  QTemporaryDir dir;
  QString folder;
  QStringList questions;
  bool answer = true;
};

TEST_F(RecoveryView, ACopyFollowsTheUnsavedPictureAndGoesWhenItIsSaved) {
  auto keeper = Keeper();
  keeper->Poll();
  keeper->Wait();
  EXPECT_TRUE(Files().isEmpty()) << "an unchanged picture needs no copy";

  Draw(0x0000FF);
  keeper->Poll();
  keeper->Wait();
  Surface copy;
  ASSERT_TRUE(LoadPicture(keeper->CopyPath().toStdString(), copy));
  EXPECT_TRUE(Same(copy, form->canvas.Image));

  platform.saveNames = {dir.filePath(QStringLiteral("saved.bmp")).toStdString()};
  form->OnSaveAs();
  ASSERT_FALSE(form->document.modified);
  keeper->Poll();
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(RecoveryView, ANormalCloseLeavesNoCopy) {
  auto keeper = Keeper();
  Draw(0x00FF00);
  keeper->Poll();
  keeper->Wait();
  ASSERT_EQ(Files().size(), 1);
  keeper->Discard();
  EXPECT_TRUE(Files().isEmpty());
  EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty());
}

TEST_F(RecoveryView, ALeftCopyIsOfferedOnceAndRestoredWithItsName) {
  Surface picture(120, 90);
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x) picture.SetPixel(x, y, static_cast<Color>(x * 2 + y * 512));
  LeaveCopy(QStringLiteral("copy-1-100"), picture, "/home/kid/dragon.bmp");
  auto keeper = Keeper();
  ASSERT_TRUE(keeper->OfferLeftCopies());
  ASSERT_EQ(questions.size(), 1);
  EXPECT_EQ(questions[0].toStdString(),
            "Pimbly Paint was closed before your picture was saved. Do you want to get it back?");
  EXPECT_EQ(form->Caption, "/home/kid/dragon.bmp - Pimbly Paint");
  EXPECT_TRUE(form->document.modified);
  EXPECT_TRUE(Same(form->canvas.Image, picture));
  EXPECT_FALSE(QFile::exists(folder + "/copy-1-100.bmp")) << "the copy is this program's now";
  keeper->Poll();
  keeper->Wait();
  EXPECT_EQ(Files().size(), 1) << "and kept safe again as its own copy";
}

TEST_F(RecoveryView, NoDiscardsTheLeftCopies) {
  LeaveCopy(QStringLiteral("copy-1-100"), Surface(8, 8), "");
  answer = false;
  auto keeper = Keeper();
  EXPECT_FALSE(keeper->OfferLeftCopies());
  EXPECT_EQ(questions.size(), 1);
  EXPECT_TRUE(Files().isEmpty());
  EXPECT_EQ(form->Caption, "Untitled - Pimbly Paint");
}

TEST_F(RecoveryView, ACopyOfAProgramStillRunningIsNotOffered) {
  LeaveCopy(QStringLiteral("copy-2-100"), Surface(8, 8), "");
  QLockFile running(folder + "/copy-2-100.lock");  // held by this live process
  ASSERT_TRUE(running.tryLock(0));
  auto keeper = Keeper();
  EXPECT_FALSE(keeper->OfferLeftCopies());
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_EQ(Files().size(), 1);
}

TEST_F(RecoveryView, ADamagedCopyIsSetAside) {
  QDir().mkpath(folder);
  QFile bad(folder + "/copy-3-100.bmp");
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("BM\x10\x00 cut short");
  bad.close();
  auto keeper = Keeper();
  EXPECT_FALSE(keeper->OfferLeftCopies());
  EXPECT_EQ(form->Caption, "Untitled - Pimbly Paint");
  EXPECT_TRUE(QFile::exists(folder + "/damaged-copy-3-100.bmp"));
  questions.clear();
  auto again = Keeper();
  EXPECT_FALSE(again->OfferLeftCopies());
  EXPECT_TRUE(questions.isEmpty()) << "a set-aside copy is not offered again";
}

TEST_F(RecoveryView, AFolderThatCannotBeWrittenGivesOneNoteAndDrawingGoesOn) {
  QFile blocker(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  folder = blocker.fileName() + QStringLiteral("/recovery");
  auto keeper = Keeper();
  Draw(0xFF0000);
  keeper->Poll();
  keeper->Wait();
  EXPECT_TRUE(keeper->WriteFailed());
  EXPECT_EQ(form->statusBar.Panels[0].Text, "Your picture cannot be kept safe until it is saved.");
  form->statusBar.Panels[0].Text.clear();
  Draw(0x00FF00);
  keeper->Poll();
  keeper->Wait();
  EXPECT_EQ(form->statusBar.Panels[0].Text, "") << "said once only";
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace pimbly::ui::testing
