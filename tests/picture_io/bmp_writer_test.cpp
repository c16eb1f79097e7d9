// Saving as a 24-bit bitmap or an 8-bit RGB PNG: exact colours, and a failed save never harms
// the file it was to replace.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <QImage>

#include "picture_io/picture_test_support.h"

namespace pimbly::test {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, open to everyone so an unprivileged child can reach into it.
class SaveFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X's, so it needs a writable string; the folder's
    // name is read back from it afterwards.
    std::string pattern = ::testing::TempDir() + "/pimbly-save-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // mkdtemp creates the folder with mode 0700, which would shut out a child running as another
    // user.
    fs::permissions(folder_, fs::perms::all);
  }
  // Tests take write permission away from folders, and files in such a folder cannot be deleted.
  // The owner's rights therefore come back first, then everything goes. Errors are swallowed so
  // that cleaning up does not fail a test.
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& e : fs::recursive_directory_iterator(folder_, ignored))
      if (e.is_directory())
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder_, ignored);
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  // Lists the top level of the folder, links and subfolders included. Directory order is
  // unspecified, hence the sort. Comparing against an exact list also exposes a temporary file
  // left beside the picture.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void WriteFile(const std::string& path, const std::string& content) const {
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the caller goes on.
    std::ofstream(path, std::ios::binary) << content;
  }
  fs::path folder_;
};

// A repeatable picture whose channels follow different formulas, so swapped channels or shifted
// rows show up. Red is the low byte: pixel (1, 2) has r = 37 + 22 = 59, g = 14 and b = 7 * 29 =
// 203, which makes 0xCB0E3B.
Surface Pattern(int width, int height) {
  Surface s(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int r = (x * 37 + y * 11) & 0xFF, g = (x * y * 7) & 0xFF, b = ((x + 3 * y) * 29) & 0xFF;
      s.SetPixel(x, y, r | g << 8 | b << 16);
    }
  return s;
}

struct Format {
  SaveFormat format;
  const char* name;  // a file name of the format
};
const Format kFormats[] = {{SaveFormat::kBitmap, "picture.bmp"}, {SaveFormat::kPng, "picture.png"}};

// Widths 1 to 5 give every amount of a bitmap's row padding (3, 2, 1, 0, 1 bytes). A PNG is
// read back by Qt's reader too, which shares no code with ours.
TEST_F(SaveFolder, SavedPicturesReadBackExactly) {
  const std::pair<int, int> sizes[] = {{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 7}, {127, 64}};
  for (const Format& f : kFormats)
    for (const auto& [w, h] : sizes) {
      SCOPED_TRACE(std::string(f.name) + " " + std::to_string(w) + " x " + std::to_string(h));
      const Surface original = Pattern(w, h);
      const std::string path = Path(f.name);
      std::string error;
      ASSERT_TRUE(SavePicture(original, path, &error, f.format)) << error;
      if (f.format == SaveFormat::kBitmap) {
        // Rows are padded to a multiple of four bytes: width 5 needs 15 bytes, and (15 + 3) / 4 *
        // 4 gives 16. The 54 bytes before them are the 14-byte file header and the 40-byte info
        // header.
        const size_t stride = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
        EXPECT_EQ(fs::file_size(path), 54 + stride * h);
      }
      Surface back;
      ASSERT_TRUE(LoadPicture(path, back, &error)) << error;
      ASSERT_EQ(back.Width(), w);
      ASSERT_EQ(back.Height(), h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(back.Point(x, y), original.Point(x, y)) << x << "," << y;
      if (f.format != SaveFormat::kPng) continue;
      const QImage qt(QString::fromStdString(path), "png");
      ASSERT_EQ(qt.size(), QSize(w, h));
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const QRgb c = qt.pixel(x, y);
          // QRgb keeps red in the high colour byte and Color keeps it in the low one, so the
          // channels are put together anew before comparing.
          ASSERT_EQ(static_cast<Color>(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16),
                    original.Point(x, y))
              << x << "," << y;
        }
    }
  // Each name was saved over once per size, and still nothing but the two pictures may be there.
  EXPECT_EQ(Names(), (std::vector<std::string>{"picture.bmp", "picture.png"}));
}

TEST_F(SaveFolder, ThePngIsEightBitRgb) {
  ASSERT_TRUE(SavePicture(Pattern(3, 2), Path("a.png"), nullptr, SaveFormat::kPng));
  const std::vector<unsigned char> b = ReadBytes(Path("a.png"));
  // The 8-byte signature and the whole IHDR chunk (4 length, 4 type, 13 data, 4 checksum) make 33
  // bytes, so the fields read below lie within the file.
  ASSERT_GT(b.size(), 33u);
  EXPECT_EQ(std::vector<unsigned char>(b.begin(), b.begin() + 8),
            (std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "IHDR");
  EXPECT_EQ(b[19], 3);  // width, big-endian
  EXPECT_EQ(b[23], 2);  // height
  EXPECT_EQ(b[24], 8);  // bits per sample
  EXPECT_EQ(b[25], 2);  // colour type: RGB, no alpha
  EXPECT_EQ(b[28], 0);  // not interlaced
}

// The last extension of the file name decides, in either case of letters. A dot in a folder's name
// does not count, nor does an earlier extension, as in e.png.gif.
TEST(SaveFormats, FollowTheExtension) {
  const std::pair<const char*, std::optional<SaveFormat>> cases[] = {
      {"a.bmp", SaveFormat::kBitmap},
      {"/x/A.BMP", SaveFormat::kBitmap},
      {"b.dib", SaveFormat::kBitmap},
      {"c.png", SaveFormat::kPng},
      {"/x.y/C.Png", SaveFormat::kPng},
      {"d.jpg", std::nullopt},
      {"png", std::nullopt},
      {"/x.png/name", std::nullopt},
      {"e.png.gif", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [name, format] : cases) EXPECT_EQ(SaveFormatOf(name), format) << name;
}

TEST_F(SaveFolder, TheFileIsAPlainBottomUpBitmap) {
  Surface s(2, 2);
  s.SetPixel(0, 0, 0x0000FF);  // red, top left
  s.SetPixel(1, 1, 0xFF0000);  // blue, bottom right
  ASSERT_TRUE(SavePicture(s, Path("a.bmp")));
  const std::vector<unsigned char> b = ReadBytes(Path("a.bmp"));
  // Two pixels take 6 bytes and are padded to 8, so the top row, stored second, starts at 54 + 8 =
  // 62.
  ASSERT_EQ(b.size(), 54u + 2 * 8);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(b[10], 54);  // pixels right after the headers
  EXPECT_EQ(b[14], 40);  // BITMAPINFOHEADER
  EXPECT_EQ(b[22], 2);   // positive height: the last row comes first
  EXPECT_EQ(b[28], 24);
  // First stored row is the bottom one: white, then blue (stored blue, green, red).
  const std::vector<unsigned char> bottom(b.begin() + 54, b.begin() + 60);
  // The pixels not set above are expected white, so this also relies on a new Surface starting out
  // white.
  EXPECT_EQ(bottom, (std::vector<unsigned char>{255, 255, 255, 255, 0, 0}));
  const std::vector<unsigned char> top(b.begin() + 62, b.begin() + 68);
  EXPECT_EQ(top, (std::vector<unsigned char>{0, 0, 255, 255, 255, 255}));
}

TEST_F(SaveFolder, AnExistingFileKeepsItsPermissions) {
  const std::string path = Path("kept.bmp");
  WriteFile(path, "old");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(SavePicture(Pattern(3, 3), path));
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The mask drops the file-type bits, leaving the permissions and the set-user, set-group and
  // sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // More than the 3 bytes of "old" shows that the picture really took the file's place.
  EXPECT_GT(st.st_size, 3);
}

TEST_F(SaveFolder, ANewFileGetsTheUsualPermissions) {
  // A new file should get 0666 without the umask's bits: 0666 & ~027 = 0640. The umask belongs to
  // the whole process, so it is restored before an assertion can leave the test.
  const mode_t mask = umask(027);
  const bool saved = SavePicture(Pattern(3, 3), Path("new.bmp"));
  umask(mask);
  ASSERT_TRUE(saved);
  struct stat st {};
  ASSERT_EQ(stat(Path("new.bmp").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(SaveFolder, SavingThroughALinkReplacesTheLinkedFile) {
  WriteFile(Path("real.bmp"), "old");
  // The target is relative, so it has to be resolved from the link's folder and not from the
  // working directory.
  fs::create_symlink("real.bmp", Path("link.bmp"));
  ASSERT_TRUE(SavePicture(Pattern(4, 2), Path("link.bmp")));
  EXPECT_TRUE(fs::is_symlink(Path("link.bmp")));
  Surface back;
  ASSERT_TRUE(LoadPicture(Path("real.bmp"), back));
  EXPECT_EQ(back.Width(), 4);
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.bmp", "real.bmp"}));
}

// Runs `save` as an ordinary user even when the tests run as root (who may write anywhere), and
// returns whether it succeeded.
bool RunUnprivileged(const std::function<bool()>& save) {
  const pid_t child = fork();
  if (child == 0) {
    // The group goes first: once the user id is dropped, the process may no longer change its
    // group. Exit code 2 keeps a failure here apart from a failed save, which exits with 1.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    // _exit skips the exit handlers and stream buffers inherited from the test process, which
    // would otherwise run or be flushed a second time.
    _exit(save() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not drop privileges";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Both refusals are tried in both formats by an unprivileged child, while the parent checks the
// bytes and the folder afterwards.
TEST_F(SaveFolder, FailedSavesLeaveTheOldFileUntouched) {
  const std::string content = "the old picture's bytes";
  fs::create_directory(Path("locked"));
  WriteFile(Path("locked/picture.bmp"), content);
  fs::permissions(Path("locked"), fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
  WriteFile(Path("readonly.bmp"), content);
  // This folder is writable, and a rename over the file would need no more than that, so the
  // refusal has to come from the file's own permissions.
  fs::permissions(Path("readonly.bmp"),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  struct Case {
    const char* what;
    std::string path;
    std::string checkedFile;  // must keep `content`
  };
  const Case cases[] = {
      {"into a read-only folder", Path("locked/picture.bmp"), Path("locked/picture.bmp")},
      {"over a read-only file", Path("readonly.bmp"), Path("readonly.bmp")},
  };
  const Surface picture = Pattern(5, 5);
  for (const Format& f : kFormats)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " as " + f.name);
      EXPECT_FALSE(RunUnprivileged([&] {
        std::string error;
        // True stands for either fault, a save that succeeded or a refusal without a reason, so
        // the expected false means refused with a message.
        return SavePicture(picture, c.path, &error, f.format) || error.empty();
      }));
      EXPECT_EQ(ReadBytes(c.checkedFile),
                std::vector<unsigned char>(content.begin(), content.end()));
    }
  EXPECT_EQ(Names(), (std::vector<std::string>{"locked", "readonly.bmp"}));
  fs::permissions(Path("locked"), fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(fs::directory_iterator(Path("locked"))->path().filename(), "picture.bmp");
}

// A save killed half-way leaves neither a damaged picture nor a stray file beside it.
TEST_F(SaveFolder, AKilledSaveLeavesNothing) {
  const std::string content = "the old picture's bytes";
  const Surface large = Pattern(4000, 4000);  // 48 MB to write as a bitmap
  for (const Format& f : kFormats) {
    SCOPED_TRACE(f.name);
    WriteFile(Path(f.name), content);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      // The byte tells the parent that the child is running and about to save, so the wait below
      // does not include the time the fork took.
      if (write(ready[1], "x", 1) != 1) _exit(2);
      SavePicture(large, Path(f.name), nullptr, f.format);
      _exit(0);
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read
    // return 0 instead of blocking forever.
    close(ready[1]);
    char x;
    ASSERT_EQ(read(ready[0], &x, 1), 1);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    // SIGKILL cannot be caught, so the child gets no chance to tidy up after itself.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // How far the save gets in 15 ms depends on the machine. A child that exited by itself proves
    // nothing, and the skip leaves the whole test, later formats included.
    if (!WIFSIGNALED(status)) GTEST_SKIP() << "the save finished before it could be killed";
    EXPECT_EQ(ReadBytes(Path(f.name)), std::vector<unsigned char>(content.begin(), content.end()));
    // Once the old picture is removed, a name still in the folder could only be the killed save's
    // leftover.
    std::remove(Path(f.name).c_str());
    EXPECT_TRUE(Names().empty());
  }
}

TEST_F(SaveFolder, SetUserAndGroupBitsAreNotCarriedOver) {
  const std::string path = Path("program.bmp");
  WriteFile(path, "old");
  // 06755 is 0755 with the set-user and set-group bits on top; after the save the ordinary 0755
  // must remain without them.
  ASSERT_EQ(chmod(path.c_str(), 06755), 0);
  ASSERT_TRUE(SavePicture(Pattern(3, 3), path));
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0755u);
}

// In a sticky folder open to all (like /tmp), a link another user planted is not followed: it
// may point at any of the saving user's files. The user's own links still are.
TEST_F(SaveFolder, PlantedLinksInASharedFolderAreNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "making a link owned by another user needs root";
  fs::create_directory(Path("shared"));
  // The mode given to create_directory is cut by the umask, so the sticky, open-to-all mode is set
  // explicitly.
  ASSERT_EQ(chmod(Path("shared").c_str(), 01777), 0);
  const std::string content = "the user's own file";
  WriteFile(Path("precious.bmp"), content);
  fs::create_symlink(Path("precious.bmp"), Path("shared/planted.bmp"));
  // lchown changes the owner of the link itself; chown would follow it and give away precious.bmp.
  ASSERT_EQ(lchown(Path("shared/planted.bmp").c_str(), 12345, 12345), 0);
  std::string error;
  EXPECT_FALSE(SavePicture(Pattern(3, 3), Path("shared/planted.bmp"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadBytes(Path("precious.bmp")),
            std::vector<unsigned char>(content.begin(), content.end()));
  // The link must not have been replaced by a picture either.
  EXPECT_TRUE(fs::is_symlink(Path("shared/planted.bmp")));
  // The folder's owner's link (root's here) is followed.
  fs::create_symlink(Path("precious.bmp"), Path("shared/own.bmp"));
  EXPECT_TRUE(SavePicture(Pattern(3, 3), Path("shared/own.bmp"), &error)) << error;
}

TEST_F(SaveFolder, ImpossibleTargetsAreRefusedWithAReason) {
  WriteFile(Path("plain"), "x");
  fs::create_directory(Path("folder.bmp"));
  // In order: a folder that does not exist, a plain file used as a folder, a folder as the target
  // itself, and no name at all.
  const std::string cases[] = {Path("missing/picture.bmp"), Path("plain/picture.bmp"),
                               Path("folder.bmp"), ""};
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    std::string error;
    EXPECT_FALSE(SavePicture(Pattern(2, 2), path, &error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(SavePicture(Surface(), Path("empty.bmp"), &error));
  EXPECT_FALSE(error.empty());
  // No refused save, the one of the empty picture included, may have created a file.
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder.bmp", "plain"}));
}

// A recovery copy is patched in place where its picture changed: the spans written read back
// exactly, every row padding kept; anything but the bitmap of a picture of that size is left
// alone.
TEST_F(SaveFolder, APatchChangesOnlyItsSpans) {
  for (int width : {1, 2, 3, 4, 5, 70}) {
    Surface picture = Pattern(width, 9);
    const std::string path = Path("copy.bmp");
    ASSERT_TRUE(SavePicture(picture, path));
    BitmapPatch patch;
    std::string error;
    ASSERT_TRUE(patch.Open(path, width, 9, &error)) << error;
    // The span runs from the middle to the right edge, next to the row padding: width 5 gives x =
    // 2 and count = 3, width 1 the whole row.
    const int32_t x = width / 2, count = width - x;
    // The first, a middle and the last row, as the file stores its rows bottom-up and a wrong row
    // offset would show.
    for (int y : {0, 4, 8}) {
      for (int i = x; i < width; ++i) picture.SetPixel(i, y, 0x00FF00 + i + y);
      // Bits() holds the rows from the top without padding, so pixel (x, y) is at y * width + x.
      ASSERT_TRUE(patch.Write(x, y, picture.Bits() + static_cast<size_t>(y) * width + x, count));
    }
    // Rows run from 0 to 8. A refused span must write nothing and must not spoil the patch: Finish
    // still succeeds, and the comparison below covers every pixel.
    EXPECT_FALSE(patch.Write(x, 9, picture.Bits(), 1)) << "a row past the picture";
    EXPECT_FALSE(patch.Write(width - 1, 0, picture.Bits(), 2)) << "a span past the edge";
    ASSERT_TRUE(patch.Finish(&error)) << error;
    Surface back;
    ASSERT_TRUE(LoadPicture(path, back));
    ASSERT_EQ(back.Width(), width);
    ASSERT_EQ(back.Height(), 9);
    for (int y = 0; y < 9; ++y)
      for (int i = 0; i < width; ++i)
        ASSERT_EQ(back.Point(i, y), picture.Point(i, y)) << i << "," << y;
  }
}

TEST_F(SaveFolder, APatchOpensOnlyTheBitmapOfItsPicture) {
  const std::string bitmap = Path("copy.bmp");
  ASSERT_TRUE(SavePicture(Pattern(20, 10), bitmap));
  ASSERT_TRUE(SavePicture(Pattern(20, 10), Path("copy.png"), nullptr, SaveFormat::kPng));
  // The link leads to a bitmap of the right size, so it can be refused only for being a link.
  fs::create_symlink(bitmap, Path("link.bmp"));
  struct Case {
    const char* what;
    std::string path;
    int32_t width, height;
  };
  for (const Case& c :
       {Case{"another width", bitmap, 21, 10}, Case{"another height", bitmap, 20, 9},
        Case{"a PNG", Path("copy.png"), 20, 10}, Case{"a link", Path("link.bmp"), 20, 10},
        Case{"nothing", Path("gone.bmp"), 20, 10}}) {
    BitmapPatch patch;
    EXPECT_FALSE(patch.Open(c.path, c.width, c.height)) << c.what;
  }
}

}  // namespace
}  // namespace pimbly::test
