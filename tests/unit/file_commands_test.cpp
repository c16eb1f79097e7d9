// New, Open, Save and Save As through the window's handlers, with the save prompt answered by
// a scripted platform and real files in a temporary folder.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/paint_window.h"
#include "support/fake_platform.h"

namespace pimbly {
namespace {

namespace fs = std::filesystem;
using testing::FakePlatform;

const std::string kFormats = std::string(PIMBLY_TEST_DATA) + "/picture_io/formats/";
const char* const kSaveQuestion = "Do you want to save the changes?";
const char* const kCannotOpen =
    "Cannot open the file.\r\n\r\nThe file may be corrupt or not a valid picture file.";
const char* const kCannotWrite =
    "Cannot write to the disk.\r\n\r\nMake sure the disk is not full or write-protected.";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class FileCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pimbly-files-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    form = std::make_unique<PaintWindow>(platform);
    form->OnLoad();
    platform.messages.clear();
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir, ignored);
  }
  PaintWindow& f() { return *form; }
  // A change as a tool would make it: pixels, then the history push.
  void Scribble(Color c = kBlack) {
    f().canvas.Image.SetPixel(5, 5, c);
    f().RecordUndoStep();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& m : platform.messages) t.push_back(m.text);
    return t;
  }

  FakePlatform platform;
  std::unique_ptr<PaintWindow> form;
  fs::path dir;
};

TEST_F(FileCommands, NewOnAnUnchangedPictureAsksNothingAndKeepsTheSize) {
  f().canvas.SetSize(3000, 1500);
  f().OnNew();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(f().canvas.Image.Width(), 200);
  EXPECT_EQ(f().canvas.Image.Height(), 100);
  EXPECT_EQ(f().canvas.Image.Point(150, 50), kWhite);
  EXPECT_EQ(f().Caption, "Untitled - Pimbly Paint");
}

TEST_F(FileCommands, NewOnAChangedPictureFollowsTheAnswer) {
  struct Case {
    MsgAnswer answer;
    bool cleared;
  } cases[] = {{MsgAnswer::Cancel, false}, {MsgAnswer::No, true}};
  for (const Case& c : cases) {
    SetUp();
    Scribble();
    platform.answers = {c.answer};
    f().OnNew();
    EXPECT_EQ(Texts(), std::vector<std::string>{kSaveQuestion});
    EXPECT_EQ(f().canvas.Image.Point(5, 5), c.cleared ? kWhite : kBlack);
    EXPECT_EQ(f().document.modified, !c.cleared);
    EXPECT_EQ(f().undoEntry.Enabled, !c.cleared);
    TearDown();
  }
}

// Answering Yes and then cancelling the Save As dialog must not throw the picture away.
TEST_F(FileCommands, NewAfterYesAndACancelledSaveKeepsThePicture) {
  Scribble();
  platform.answers = {MsgAnswer::Yes};
  platform.saveNames = {std::nullopt};
  f().OnNew();
  EXPECT_EQ(f().canvas.Image.Point(5, 5), kBlack);
  EXPECT_TRUE(f().document.modified);
  EXPECT_TRUE(f().undoEntry.Enabled);
}

TEST_F(FileCommands, NewAfterYesSavesThenClears) {
  Scribble();
  const fs::path target = dir / "kept.bmp";
  platform.answers = {MsgAnswer::Yes};
  platform.saveNames = {target.string()};
  f().OnNew();
  ASSERT_TRUE(fs::exists(target));
  EXPECT_EQ(f().canvas.Image.Point(5, 5), kWhite);
  EXPECT_EQ(f().Caption, "Untitled - Pimbly Paint");
  EXPECT_FALSE(f().document.modified);
}

TEST_F(FileCommands, OpenShowsThePictureAtItsSize) {
  const std::string path = kFormats + "quadrants.bmp";
  platform.openNames = {path};
  f().OnOpen();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(f().Caption, path + " - Pimbly Paint");
  EXPECT_EQ(f().document.fileName, path);
  EXPECT_EQ(f().canvas.Image.Width(), 48);
  EXPECT_EQ(f().canvas.Image.Height(), 32);
  EXPECT_EQ(f().canvas.Width, 48 * 15);
  EXPECT_FALSE(f().document.modified);
  EXPECT_FALSE(f().undoEntry.Enabled);
  EXPECT_EQ(f().toolIndex, ToolIndex(ToolId::Magnifier));
  EXPECT_EQ(f().statusBar.Panels[0].Text,
            "Zoom in or zoom out the image 1.25x (press and hold down CTRL to zoom out)");
  EXPECT_EQ(f().resizeHandles[2]->Left, f().canvas.Left + 48 * 15);
  // The dialog offers every picture type first, then each on its own line, PNG included.
  EXPECT_EQ(f().openDialog.Filter.rfind("All Picture Files|", 0), 0u);
  // Every name a JPEG commonly has is offered, so photo.jpeg is not hidden.
  const std::string all =
      ";" + f().openDialog.Filter.substr(18, f().openDialog.Filter.find('|', 18) - 18) + ";";
  for (const char* pattern : {"*.jpg", "*.jpeg", "*.jpe", "*.png", "*.bmp", "*.gif"})
    EXPECT_NE(all.find(std::string(";") + pattern + ";"), std::string::npos) << pattern;
  EXPECT_NE(f().openDialog.Filter.find("PNG Images (*.png)|*.png|All Files (*.*)|*.*"),
            std::string::npos);
}

TEST_F(FileCommands, OpenWithNoThenCancelKeepsTheChangedPicture) {
  Scribble();
  platform.answers = {MsgAnswer::No};
  platform.openNames = {std::nullopt};
  f().OnOpen();
  EXPECT_EQ(Texts(), std::vector<std::string>{kSaveQuestion});
  EXPECT_EQ(f().canvas.Image.Point(5, 5), kBlack);
  EXPECT_TRUE(f().document.modified);
}

TEST_F(FileCommands, OpeningSomethingThatIsNoPictureLeavesABlankUntitledCanvas) {
  const fs::path notes = dir / "notes.bmp";
  std::ofstream(notes) << "shopping list: crayons, paper";
  Scribble();
  platform.answers = {MsgAnswer::No};
  platform.openNames = {notes.string()};
  f().OnOpen();
  EXPECT_EQ(Texts(), (std::vector<std::string>{kSaveQuestion, kCannotOpen}));
  EXPECT_EQ(f().Caption, "Untitled - Pimbly Paint");
  EXPECT_EQ(f().canvas.Image.Point(5, 5), kWhite);
  EXPECT_FALSE(f().document.modified);
  EXPECT_FALSE(f().undoEntry.Enabled);
}

const char* const kBitmapMagic = "BM";
const char* const kPngMagic = "\x89PNG";

// Save writes a bitmap or a PNG, as the name's extension says, in place only over such a name;
// any other picture is left byte for byte and Save As offers the same name as a PNG.
TEST_F(FileCommands, SaveWritesInPlaceOnlyOverABitmapOrPngName) {
  struct Case {
    const char* fixture;
    const char* name;
    const char* offered;  // nullptr: written in place, no dialog
    const char* magic;    // how the written file starts
  } cases[] = {
      {"baseline.jpg", "photo.jpg", "photo.png", kPngMagic},
      {"transparent.gif", "anim.gif", "anim.png", kPngMagic},
      {"icons.ico", "no extension", "no extension.png", kPngMagic},
      {"quadrants.png", "shot.PNG", nullptr, kPngMagic},
      {"quadrants.bmp", "DRAWING.BMP", nullptr, kBitmapMagic},
      {"packed.dib", "scan.Dib", nullptr, kBitmapMagic},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / c.name;
    const std::string magic = c.magic;
    fs::copy_file(kFormats + c.fixture, file, fs::copy_options::overwrite_existing);
    const std::string original = ReadAll(file);
    platform.openNames = {file.string()};
    f().OnOpen();
    ASSERT_EQ(f().Caption, file.string() + " - Pimbly Paint") << c.name;
    Scribble(0x0000FF);
    platform.offeredSaveNames.clear();
    platform.saveNames = {std::nullopt};  // the Save As dialog, if any, is cancelled
    f().OnSave();
    EXPECT_TRUE(platform.messages.empty()) << c.name;
    if (!c.offered) {
      EXPECT_TRUE(platform.offeredSaveNames.empty()) << c.name;
      EXPECT_EQ(ReadAll(file).substr(0, magic.size()), magic) << c.name;
      EXPECT_FALSE(f().document.modified) << c.name;
      continue;
    }
    ASSERT_EQ(platform.offeredSaveNames.size(), 1u) << c.name;
    EXPECT_EQ(platform.offeredSaveNames[0], (dir / c.offered).string());
    EXPECT_EQ(f().saveDialog.FilterIndex, 2) << c.name << ": the PNG type is shown";
    EXPECT_EQ(ReadAll(file), original) << c.name << " must stay as it was";
    EXPECT_TRUE(f().document.modified) << c.name;
    EXPECT_EQ(f().Caption, file.string() + " - Pimbly Paint") << c.name;

    platform.saveNames = {(dir / c.offered).string()};
    f().OnSave();
    EXPECT_EQ(ReadAll(dir / c.offered).substr(0, magic.size()), magic) << c.name;
    EXPECT_EQ(ReadAll(file), original) << c.name;
    EXPECT_FALSE(f().document.modified) << c.name;
    EXPECT_EQ(f().Caption, (dir / c.offered).string() + " - Pimbly Paint") << c.name;
  }
}

// A name typed in Save As is written as its extension says; a name with another extension (or
// none) gets the extension of the type chosen in the dialog, instead of a name that lies about
// the file.
TEST_F(FileCommands, SaveAsWritesTheTypeTheNameSays) {
  struct Case {
    const char* typed;
    int filter;  // the type chosen in the dialog: 1 bitmap, 2 PNG
    const char* saved;
    const char* magic;
  } cases[] = {
      {"typed.png", 1, "typed.png", kPngMagic},     {"typed.BMP", 2, "typed.BMP", kBitmapMagic},
      {"typed.dib", 2, "typed.dib", kBitmapMagic},  {"typed.jpg", 1, "typed.jpg.bmp", kBitmapMagic},
      {"typed.jpg", 2, "typed.jpg.png", kPngMagic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " with type " + std::to_string(c.filter));
    Scribble();
    f().saveDialog.FileName.clear();
    f().saveDialog.FilterIndex = c.filter;
    platform.saveNames = {(dir / c.typed).string()};
    f().OnSaveAs();
    const std::string magic = c.magic;
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(ReadAll(dir / c.saved).substr(0, magic.size()), magic);
    EXPECT_EQ(f().document.fileName, (dir / c.saved).string());
    if (std::string(c.typed) != c.saved) {
      EXPECT_FALSE(fs::exists(dir / c.typed));
    }
  }
}

TEST_F(FileCommands, SaveOfAnUntitledPictureIsSaveAs) {
  Scribble();
  platform.saveNames = {std::nullopt};
  f().OnSave();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(f().document.modified);
  EXPECT_EQ(f().Caption, "Untitled - Pimbly Paint");
  EXPECT_EQ(f().saveDialog.DialogTitle, "Save As");
  EXPECT_EQ(f().saveDialog.Filter, "Bitmap Files (*.bmp)|*.bmp|PNG Images (*.png)|*.png");
}

// Each dialog offers the name of its own previous use in this run (even one that failed to
// open), never the picture's current name: Open and Save As each keep their own.
TEST_F(FileCommands, EachDialogOffersTheNameOfItsPreviousUse) {
  const fs::path picture = dir / "picture.bmp", broken = dir / "broken.bmp",
                 saved = dir / "saved.bmp";
  fs::copy_file(kFormats + "quadrants.bmp", picture);
  { std::ofstream(broken) << "not a picture"; }
  platform.openNames = {picture.string(), broken.string(), std::nullopt};
  f().OnOpen();
  f().OnOpen();
  f().OnOpen();
  EXPECT_EQ(platform.offeredOpenNames,
            (std::vector<std::string>{"", picture.string(), broken.string()}));

  Scribble();
  platform.saveNames = {saved.string(), std::nullopt};
  f().OnSaveAs();
  platform.openNames = {picture.string()};
  f().OnOpen();
  f().OnSaveAs();
  EXPECT_EQ(platform.offeredSaveNames, (std::vector<std::string>{"", saved.string()}));
  EXPECT_EQ(platform.offeredOpenNames.back(), broken.string());
}

TEST_F(FileCommands, SaveAsToAnotherNameLeavesTheOldFile) {
  const fs::path first = dir / "first.bmp", second = dir / "second.bmp";
  platform.saveNames = {first.string()};
  Scribble();
  f().OnSaveAs();
  const std::string before = ReadAll(first);
  Scribble(0x00FF00);
  platform.saveNames = {second.string()};
  f().OnSaveAs();
  EXPECT_EQ(f().Caption, second.string() + " - Pimbly Paint");
  EXPECT_FALSE(f().document.modified);
  EXPECT_EQ(ReadAll(first), before);
  EXPECT_NE(ReadAll(second), before);
}

TEST_F(FileCommands, AFailedWriteKeepsTheOldFileAndThePictureChanged) {
  const fs::path target = dir / "drawing.bmp";
  platform.saveNames = {target.string()};
  Scribble();
  f().OnSaveAs();
  const std::string before = ReadAll(target);
  Scribble(0x00FF00);
  // A folder without write permission stops an ordinary user; root ignores permissions, but
  // not a file size limit, which fails the write part way as a full disk would.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  const bool privileged = ::access(dir.c_str(), W_OK) == 0;
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  auto* oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  if (privileged) {
    const rlimit small{4096, old.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  }
  f().OnSave();
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_EQ(Texts(), std::vector<std::string>{kCannotWrite});
  EXPECT_TRUE(f().document.modified);
  EXPECT_EQ(ReadAll(target), before);
}

// Whoever runs the tests, a folder standing where the file should go cannot be replaced.
TEST_F(FileCommands, AWriteOverAFolderFailsAndLeavesItAlone) {
  const fs::path target = dir / "drawing.bmp";
  fs::create_directory(target);
  std::ofstream(target / "inside.txt") << "keep me";
  f().document.fileName = target.string();
  Scribble();
  f().OnSave();
  EXPECT_EQ(Texts(), std::vector<std::string>{kCannotWrite});
  EXPECT_TRUE(f().document.modified);
  EXPECT_EQ(ReadAll(target / "inside.txt"), "keep me");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
      << "no temporary file may be left behind";
}

TEST_F(FileCommands, SaveAsIntoAMissingFolderReportsAndKeepsTheNewName) {
  const fs::path target = dir / "gone" / "drawing.bmp";
  platform.saveNames = {target.string()};
  Scribble();
  f().OnSaveAs();
  EXPECT_EQ(Texts(), std::vector<std::string>{kCannotWrite});
  EXPECT_TRUE(f().document.modified);
  EXPECT_EQ(f().document.fileName, target.string());
  EXPECT_EQ(f().Caption, "Untitled - Pimbly Paint");
}

TEST_F(FileCommands, APermissionRefusalInTheSaveDialogIsSilent) {
  platform.saveDenied = true;
  Scribble();
  f().OnSaveAs();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(f().document.fileName.empty());
}

}  // namespace
}  // namespace pimbly
