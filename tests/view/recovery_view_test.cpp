// Recovery copies of an unsaved picture: written after a change, gone once the picture is
// saved or the program closes normally, offered back (and restored pixel for pixel, with the
// original name) when a program left one behind; damaged copies and unwritable folders do no
// harm.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <vector>

#include "surface/io/picture_io.h"
#include "ui/recovery.h"
#include "view_fixture.h"

namespace pimbly::ui::testing {
namespace {

::testing::AssertionResult Same(const Surface& a, const Surface& b) {
  // Sizes are compared first, so the loops below ask both pictures only for points they have. The
  // search ends at the first pixel that differs and names it.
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
    // Only named here, not made, so a test can also begin with no recovery folder at all.
    folder = dir.filePath(QStringLiteral("recovery"));
  }
  // Draws a zigzag of 50 pixels, x from 10 to 59 and y from 20 to 26, straight into the picture.
  // That goes round the window's tools, so the undo step has to be recorded by hand.
  void Draw(Color c) {
    for (int x = 10; x < 60; ++x) form->canvas.Image.SetPixel(x, 20 + x % 7, c);
    form->RecordUndoStep();
  }
  // Makes a keeper as a starting program would. Unless a test passes its own `ask`, each question
  // is noted in `questions` and answered from `answers`, front first, then with `answer`. That
  // function holds a pointer to the fixture, so the keeper must not outlive it.
  std::unique_ptr<RecoveryKeeper> Keeper(std::function<CopyAnswer(const QString&)> ask = {}) {
    if (!ask)
      ask = [this](const QString& q) {
        questions << q;
        const CopyAnswer a = answers.empty() ? answer : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        return a;
      };
    return std::make_unique<RecoveryKeeper>(*form, window.get(), folder, ask);
  }
  // Sorted by name so that lists can be compared directly. Set-aside copies also end in .bmp and
  // are counted; a missing folder gives an empty list.
  QStringList Files() const {
    return QDir(folder).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
  }
  // What a killed program leaves: its copy and name, with no program holding the lock.
  void LeaveCopy(const QString& base, const Surface& picture, const std::string& name) {
    // Does no harm when the folder is already there, so a test may leave several copies.
    QDir().mkpath(folder);
    ASSERT_TRUE(SavePicture(picture, (folder + "/" + base + ".bmp").toStdString()));
    QFile file(folder + "/" + base + ".name");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(name.c_str());
  }

  QTemporaryDir dir;
  // Keeper() and the file helpers read this when they are called; a test that wants another place
  // changes it before making a keeper.
  QString folder;
  QStringList questions;
  CopyAnswer answer = CopyAnswer::Restore;
  std::vector<CopyAnswer> answers;  // one for each question in turn, then `answer`
};

// Follows one copy through its life: none for an untouched picture, one after a stroke, none after
// saving. The copy is read only after Wait, when the writing that Poll began has ended.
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

  // The picture is saved beside the recovery folder, not in it, so Files() does not count it.
  platform.saveNames = {dir.filePath(QStringLiteral("saved.bmp")).toStdString()};
  form->OnSaveAs();
  ASSERT_FALSE(form->document.modified);
  // No Wait follows here: the copy has to be gone by the time Poll returns.
  keeper->Poll();
  EXPECT_TRUE(Files().isEmpty());
}

// A copy on disk is brought up to date where the picture changed, in place; a change of most
// of the picture, or a copy gone from beneath, is written whole again.
TEST_F(RecoveryView, ACopyIsUpdatedByTheTilesThatChanged) {
  // A known size puts the tile edges and the last partial tile at known pixels. The history is
  // then reset so that the test starts from this picture as its unchanged state.
  form->canvas.AssignPicture(Surface(640, 480));
  form->OnCanvasResized();
  form->ResetHistory();
  auto keeper = Keeper();
  // The test polls several times in quick succession and expects an up-to-date copy each time, so
  // no waiting time between copies may hold one back.
  keeper->SetMinimumGap(0);
  const std::string path = keeper->CopyPath().toStdString();
  // The inode number shows how the copy was written: changing a file in place keeps it, while
  // putting a new file in its place gives another. 0 stands for no file.
  const auto copyFile = [&] {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : ino_t{0};
  };
  const auto expectCopyShowsThePicture = [&](const char* when) {
    keeper->Poll();
    keeper->Wait();
    Surface copy;
    ASSERT_TRUE(LoadPicture(path, copy)) << when;
    EXPECT_TRUE(Same(copy, form->canvas.Image)) << when;
  };

  Draw(0x0000FF);
  expectCopyShowsThePicture("first copy");
  const ino_t first = copyFile();
  ASSERT_NE(first, ino_t{0});

  // Two places far apart, one of them across the edge of two tiles, and the last partial tile.
  for (const auto& [x, y] : {std::pair{63, 100}, {64, 100}, {639, 479}})
    form->canvas.Image.SetPixel(x, y, 0xFF0000);
  // All three dots belong to one step, so a single poll has to carry every changed tile to the
  // copy.
  form->RecordUndoStep();
  expectCopyShowsThePicture("after a few dots");
  EXPECT_EQ(copyFile(), first) << "a few dots rewrote the whole copy";

  // Inverting touches every tile, the opposite case to the few dots above.
  form->OnInvertColours();
  expectCopyShowsThePicture("after Invert");
  EXPECT_NE(copyFile(), first) << "a change of every pixel is written whole, atomically";

  ASSERT_TRUE(QFile::remove(keeper->CopyPath()));
  Draw(0x00FF00);
  keeper->Poll();  // finds no copy to bring up to date
  keeper->Wait();
  // Polls again with no drawing in between: the update that found no file must not have counted as
  // done, or the copy would stay missing.
  expectCopyShowsThePicture("after the copy was removed");
}

TEST_F(RecoveryView, ANormalCloseLeavesNoCopy) {
  auto keeper = Keeper();
  Draw(0x00FF00);
  keeper->Poll();
  keeper->Wait();
  // Makes sure there is a copy to lose; otherwise the checks after Discard would pass without
  // showing anything.
  ASSERT_EQ(Files().size(), 1);
  keeper->Discard();
  EXPECT_TRUE(Files().isEmpty());
  EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty());
}

TEST_F(RecoveryView, ALeftCopyIsOfferedOnceAndRestoredWithItsName) {
  Surface picture(120, 90);
  // Gives every pixel its own colour: x * 2 fills the lowest byte and y * 512 puts y * 2 in the
  // next. Pixel (119, 89) is 238 + 45568, or 0xB2EE, so a shifted or flipped picture cannot pass
  // as the same.
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x) picture.SetPixel(x, y, static_cast<Color>(x * 2 + y * 512));
  LeaveCopy(QStringLiteral("copy-1-100"), picture, "/home/kid/dragon.bmp");
  auto keeper = Keeper();
  ASSERT_TRUE(keeper->OfferLeftCopies());
  ASSERT_EQ(questions.size(), 1);
  EXPECT_EQ(questions[0].toStdString(),
            "Pimbly Paint was closed before your picture was saved. Do you want to get it back?");
  EXPECT_EQ(form->Caption, "/home/kid/dragon.bmp - Pimbly Paint");
  // The restored picture is still unsaved work, although it carries the name of a file.
  EXPECT_TRUE(form->document.modified);
  EXPECT_TRUE(Same(form->canvas.Image, picture));
  EXPECT_FALSE(QFile::exists(folder + "/copy-1-100.bmp")) << "the copy is this program's now";
  keeper->Poll();
  keeper->Wait();
  EXPECT_EQ(Files().size(), 1) << "and kept safe again as its own copy";
}

// Each copy left is offered, the newest first: No keeps it for the next start, and only the
// child's choice throws one away.
TEST_F(RecoveryView, EveryCopyIsOfferedAndNoKeepsIt) {
  LeaveCopy(QStringLiteral("copy-1-100"), Surface(8, 8), "/home/kid/older.bmp");
  const std::filesystem::path older = (folder + "/copy-1-100.bmp").toStdString();
  // The two copies are written almost at the same moment; moving this one back a minute makes
  // clear which is the newer.
  std::filesystem::last_write_time(
      older, std::filesystem::last_write_time(older) - std::chrono::minutes(1));
  LeaveCopy(QStringLiteral("copy-1-200"), Surface(9, 9), "/home/kid/newer.bmp");
  answer = CopyAnswer::Keep;
  auto keeper = Keeper();
  EXPECT_FALSE(keeper->OfferLeftCopies());
  EXPECT_EQ(questions.size(), 2);
  EXPECT_EQ(Files().size(), 2) << "No keeps both";
  EXPECT_EQ(form->Caption, "Untitled - Pimbly Paint");
  // Ends this keeper without Discard before the next one is made, so the next finds the folder as
  // a new start of the program would.
  keeper.reset();

  questions.clear();
  // The newer copy is asked about first, so Keep goes to newer.bmp and Restore to older.bmp.
  answers = {CopyAnswer::Keep, CopyAnswer::Restore};
  auto next = Keeper();
  ASSERT_TRUE(next->OfferLeftCopies());
  EXPECT_EQ(questions.size(), 2);
  EXPECT_EQ(form->Caption, "/home/kid/older.bmp - Pimbly Paint") << "the newer was kept";
  EXPECT_EQ(Files(), QStringList{QStringLiteral("copy-1-200.bmp")});
  next.reset();

  questions.clear();
  answer = CopyAnswer::ThrowAway;
  auto last = Keeper();
  EXPECT_FALSE(last->OfferLeftCopies());
  // One copy is left by now: the older was restored above, and only copy-1-200 is still there to
  // ask about.
  EXPECT_EQ(questions.size(), 1);
  EXPECT_TRUE(Files().isEmpty());
}

// What a damaged or hostile folder may hold in place of a copy or its name.
TEST_F(RecoveryView, OnlyPlainFilesAreRead) {
  QDir().mkpath(folder);
  Surface picture(16, 12, 0x3366CC);
  const QString target = dir.filePath(QStringLiteral("elsewhere.bmp"));
  ASSERT_TRUE(SavePicture(picture, target.toStdString()));
  // The link leads to a perfectly good picture, so it can only be turned down for being a link,
  // not for what it holds.
  ASSERT_TRUE(QFile::link(target, folder + "/copy-4-100.bmp"));
  auto keeper = Keeper();
  EXPECT_FALSE(keeper->OfferLeftCopies()) << "a link is not followed";
  keeper.reset();

  LeaveCopy(QStringLiteral("copy-5-100"), picture, "");
  QFile::remove(folder + "/copy-5-100.name");
  // Opening a pipe to read normally waits until someone opens it to write, and here nobody does.
  // The picture must still come back, only without a name.
  ASSERT_EQ(mkfifo((folder + "/copy-5-100.name").toLocal8Bit().constData(), 0600), 0);
  auto again = Keeper();
  ASSERT_TRUE(again->OfferLeftCopies()) << "a pipe for a name does not hang";
  EXPECT_TRUE(Same(form->canvas.Image, picture));
  EXPECT_EQ(form->Caption, "Untitled - Pimbly Paint");
}

TEST_F(RecoveryView, ACopyOfAProgramStillRunningIsNotOffered) {
  LeaveCopy(QStringLiteral("copy-2-100"), Surface(8, 8), "");
  // The lock lasts until the end of the test and belongs to a process that is alive, so it cannot
  // pass for one left behind by a program that has ended.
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
  // Closing writes out what is still buffered, so the keeper finds the damaged bytes on disk.
  bad.close();
  auto keeper = Keeper();
  EXPECT_FALSE(keeper->OfferLeftCopies());
  EXPECT_EQ(form->Caption, "Untitled - Pimbly Paint");
  // The file is renamed, not deleted; under its new name the second keeper below passes it over.
  EXPECT_TRUE(QFile::exists(folder + "/damaged-copy-3-100.bmp"));
  ASSERT_EQ(platform.messages.size(), 1u) << "the child is told";
  EXPECT_EQ(platform.messages[0].text,
            "Sorry, that picture cannot be got back: its copy is damaged.");
  questions.clear();
  auto again = Keeper();
  EXPECT_FALSE(again->OfferLeftCopies());
  EXPECT_TRUE(questions.isEmpty()) << "a set-aside copy is not offered again";
}

TEST_F(RecoveryView, AFolderThatCannotBeWrittenGivesOneNoteAndDrawingGoesOn) {
  // A plain file stands where the parent folder should be, so the recovery folder cannot be made
  // whatever rights the user running the tests has.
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
  // Emptied by hand so that a second note would show up after the next failed copy.
  form->statusBar.Panels[0].Text.clear();
  Draw(0x00FF00);
  keeper->Poll();
  keeper->Wait();
  EXPECT_EQ(form->statusBar.Panels[0].Text, "") << "said once only";
  // The trouble is told in the status bar only; no message box may interrupt the drawing.
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace pimbly::ui::testing
