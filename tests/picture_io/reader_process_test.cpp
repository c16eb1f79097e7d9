// The reader process as the program uses it: pictures come back as the readers in this
// process make them, files that are not plain files are refused before a reader starts, a
// reader that crashes, hangs or is cancelled costs the program nothing, and a confined reader
// can read no other file, start no program and open no socket.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "picture_io/picture_test_support.h"
#include "support/temp_folder.h"
#include "surface/io/masked_picture.h"
#include "surface/io/picture_reader.h"
#include "surface/io/reader_sandbox.h"

namespace pimbly::test {
namespace {

using pimbly::testing::TempFolder;
// The test sets this variable only for the copy of itself that it runs as a child. Its presence
// marks the confined run, and its value is the path of the parent's temporary folder.
constexpr const char* kConfinedVariable = "PIMBLY_TEST_CONFINED";

// The reader program is set on the class PictureReader, not on one reader, so a test that puts a
// script in its place would affect later tests. Setting it before each test and clearing it
// afterwards keeps them independent.
class ReaderProcess : public ::testing::Test {
 protected:
  void SetUp() override { PictureReader::SetProgram(PIMBLY_READER); }
  void TearDown() override { PictureReader::SetProgram({}); }
};

// The sizes are compared first, so the loops never ask b for a point outside it. Two surfaces of
// the same size without any pixels count as equal.
bool SamePixels(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int32_t y = 0; y < a.Height(); ++y)
    for (int32_t x = 0; x < a.Width(); ++x)
      if (a.Point(x, y) != b.Point(x, y)) return false;
  return true;
}

// Each kind of reader, whole and as a thumbnail with its transparency.
TEST_F(ReaderProcess, PicturesComeBackAsReadHere) {
  struct Case {
    const char* file;
    bool masked;
    // Both zero asks for the picture at its own size; otherwise this is the thumbnail's cell.
    int32_t width, height;
  };
  const Case cases[] = {
      {"formats/quadrants.bmp", false, 0, 0}, {"formats/baseline.jpg", false, 0, 0},
      {"formats/alpha.png", false, 0, 0},     {"metafiles/test.wmf", false, 0, 0},
      {"metafiles/test.emf", false, 0, 0},    {"metafiles/test_text.wmf", false, 0, 0},
      {"formats/icons.ico", false, 0, 0},     {"formats/transparent.gif", true, 0, 0},
      {"formats/alpha.png", true, 24, 16},    {"formats/progressive.jpg", true, 40, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    PictureRequest request;
    request.path = PictureData(c.file);
    request.masked = c.masked;
    request.width = c.width;
    request.height = c.height;
    MaskedPicture here, there;
    std::string error;
    // The unmasked branch fills only the image, so here.Opaque keeps its initial value and the
    // comparison below expects the reader process to leave its own at the same.
    if (c.masked)
      ASSERT_TRUE(LoadMaskedPicture(request.path, here, c.width, c.height, &error)) << error;
    else
      ASSERT_TRUE(LoadPicture(request.path, here.Image, &error)) << error;
    ASSERT_TRUE(PictureReader::Read(request, there, &error)) << error;
    EXPECT_TRUE(SamePixels(here.Image, there.Image));
    EXPECT_EQ(here.Opaque, there.Opaque);
    // The pixels are the program's own: drawn on, they change.
    there.Image.SetPixel(0, 0, 0x123456);
    EXPECT_EQ(there.Image.Point(0, 0), 0x123456);
  }
}

// One reader for many thumbnails: a refused file between good ones costs only itself.
TEST_F(ReaderProcess, AServingReaderReadsOneAfterAnother) {
  TempFolder folder;
  const std::string damaged = folder.Write("damaged.gif", "GIF89a\x10\x00\x10\x00 cut");
  const std::string pipe = (folder / "pipe.png").string();
  // Nothing writes to this pipe, so an ordinary blocking open for reading would wait without end.
  // Both the read in this process and the served one have to refuse it for the loop to go on.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string files[] = {
      PictureData("formats/alpha.png"),       damaged,
      PictureData("formats/transparent.gif"), pipe,
      PictureData("metafiles/test.wmf"),      PictureData("formats/quadrants.bmp")};
  // One server lasts through all files of a round, so a good file after a refused one shows that
  // the refusal did not spoil the next answer.
  PictureServer server;
  for (int round = 0; round < 2; ++round) {
    for (const std::string& file : files) {
      SCOPED_TRACE(file);
      PictureRequest request;
      request.path = file;
      request.masked = true;
      request.width = 32;
      request.height = 24;
      MaskedPicture here, there;
      std::string hereError, thereError;
      // The read in this process decides what is expected, so the server must agree on refusals as
      // well as on pixels.
      const bool read = LoadMaskedPicture(file, here, 32, 24, &hereError);
      EXPECT_EQ(server.Read(request, there, &thereError), read) << thereError;
      if (!read) continue;
      EXPECT_TRUE(SamePixels(here.Image, there.Image));
      EXPECT_EQ(here.Opaque, there.Opaque);
    }
    server.Stop();  // the second round starts a fresh reader
  }
}

TEST_F(ReaderProcess, OnlyPlainFilesAreRead) {
  TempFolder folder;
  const std::string pipe = (folder / "pipe.bmp").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string link = (folder / "link.bmp").string();
  std::filesystem::create_symlink(PictureData("formats/quadrants.bmp"), link);
  const std::string damaged = folder.Write("damaged.png", "\x89PNG\r\n\x1a\n garbage");

  struct Case {
    std::string path;
    bool followLink;
    bool read;
  };
  // The link stands here twice: the same path must be refused when links may not be followed and
  // read when they may. /dev/zero opens readily but has no end, so reading it until the end would
  // never finish.
  const Case cases[] = {
      {pipe, true, false},
      {"/dev/zero", true, false},
      {folder.str(), true, false},
      {link, false, false},
      {link, true, true},
      {damaged, true, false},
      {folder.str() + "/none.bmp", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    PictureRequest request;
    request.path = c.path;
    request.followLink = c.followLink;
    MaskedPicture picture;
    std::string error;
    EXPECT_EQ(PictureReader::Read(request, picture, &error), c.read);
    // A reason is given exactly when the read fails: a success must leave the error empty.
    EXPECT_EQ(error.empty(), c.read) << error;
  }
}

// Stand-ins for a reader gone wrong: they answer nothing and end as a broken decoder would.
TEST_F(ReaderProcess, AReaderThatFailsIsAReasonNotACrash) {
  TempFolder folder;
  struct Case {
    const char* script;
    const char* reason;  // a part of the reason given
  };
  // $$ is the shell's own process number, so the first two scripts die by a signal, while the
  // third ends normally with a code. XCPU is the signal the system sends when a process passes its
  // limit of processor time.
  const Case cases[] = {
      {"kill -SEGV $$", "crashed"},
      {"kill -XCPU $$", "processor time"},
      {"exit 3", "exit code 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const std::string program = folder.Write("reader.sh", std::string("#!/bin/sh\n") + c.script);
    // The script must be executable, or the start itself would fail and give another reason than
    // the one looked for.
    ASSERT_EQ(chmod(program.c_str(), 0700), 0);
    PictureReader::SetProgram(program);
    PictureRequest request;
    request.path = PictureData("formats/quadrants.bmp");
    MaskedPicture picture;
    std::string error;
    EXPECT_FALSE(PictureReader::Read(request, picture, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // With no program at that path, it is the start that fails, and the reason must say so rather
  // than speak of a crash.
  PictureReader::SetProgram(folder.str() + "/missing");
  PictureRequest request;
  request.path = PictureData("formats/quadrants.bmp");
  MaskedPicture picture;
  std::string error;
  EXPECT_FALSE(PictureReader::Read(request, picture, &error));
  EXPECT_NE(error.find("cannot start the reader"), std::string::npos) << error;
}

TEST_F(ReaderProcess, CancelEndsAReaderAtOnce) {
  TempFolder folder;
  // With exec the sleep takes over the shell's process, so ending the process that was started
  // ends the sleep too and leaves no child behind.
  const std::string program = folder.Write("reader.sh", "#!/bin/sh\nexec sleep 600\n");
  ASSERT_EQ(chmod(program.c_str(), 0700), 0);
  PictureReader::SetProgram(program);
  PictureRequest request;
  request.path = PictureData("formats/quadrants.bmp");
  PictureReader reader;
  std::string error;
  ASSERT_TRUE(reader.Start(request, &error)) << error;
  // The script sleeps for ten minutes, so a reader that is finished here did not run it.
  EXPECT_FALSE(reader.Finished());
  reader.Cancel();
  // There is no waiting between the two calls: Cancel must have ended the reader by the time it
  // returns. Take then reports the cancelling as an ordinary failure.
  EXPECT_TRUE(reader.Finished());
  MaskedPicture picture;
  EXPECT_FALSE(reader.Take(picture, &error));
  EXPECT_NE(error.find("cancelled"), std::string::npos) << error;
}

// Run in a child of this program, which the confinement holds for the rest of its life.
TEST(ReaderConfinement, NothingBeyondTheFileAndTheLibraries) {
  // The test runs twice. Without the variable it makes the folder, runs itself with only this test
  // chosen and judges the exit status; with it, the run goes on to the confinement below.
  // std::system waits for the child, so the folder outlasts it.
  if (!std::getenv(kConfinedVariable)) {
    TempFolder folder;
    folder.Write("secret.txt", "secret");
    // The link is resolved here because within the shell command /proc/self would mean another
    // process.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        std::string(kConfinedVariable) + "='" + folder.str() + "' ASAN_OPTIONS=detect_leaks=0 '" +
        self + "' --gtest_filter=ReaderConfinement.NothingBeyondTheFileAndTheLibraries > " +
        folder.str() + "/log 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << "run " << command << " to see why";
    return;
  }
  const std::string folder = std::getenv(kConfinedVariable);
  // The answer names the protections that took hold. Seccomp is required, since the checks on
  // sockets and processes rest on it.
  const std::string applied = picture_io::ConfineReader({"/usr"});
  ASSERT_NE(applied.find("seccomp"), std::string::npos) << applied;
  // Cleared so that an EPERM left by an earlier call cannot pass for the refusal of this socket.
  errno = 0;
  EXPECT_LT(socket(AF_INET, SOCK_STREAM, 0), 0);
  EXPECT_EQ(errno, EPERM);
  EXPECT_LT(socket(AF_UNIX, SOCK_STREAM, 0), 0);
  const pid_t child = fork();
  // Should the fork succeed after all, the child leaves at once without running the rest of the
  // test, and the parent fails on the positive number.
  if (child == 0) _exit(0);
  EXPECT_LT(child, 0);
  char* argv[] = {const_cast<char*>("/bin/true"), nullptr};
  EXPECT_LT(execv("/bin/true", argv), 0);
  // Threads are still made, and pixel memory still shared.
  std::thread([] {}).join();
  // Switched on before the surface is made, so that its pixels are placed in shared memory; the
  // descriptor checked below shows that they were.
  UseSharedPixelMemory(true);
  Surface picture(64, 64, 0x123456);
  EXPECT_EQ(picture.Point(5, 5), 0x123456);
  EXPECT_GE(SharedPixelMemoryFd(picture.Bits()), 0);
  UseSharedPixelMemory(false);
  // Seccomp filters calls and cannot judge the path behind a pointer, so the file checks hold only
  // where landlock was applied too.
  if (applied.find("landlock") != std::string::npos) {
    EXPECT_LT(open((folder + "/secret.txt").c_str(), O_RDONLY), 0);
    EXPECT_LT(open((folder + "/new.txt").c_str(), O_WRONLY | O_CREAT, 0600), 0);
    // The folder handed to ConfineReader still opens, which shows that the refusals above depend
    // on the path and are not a ban on every open.
    EXPECT_GE(open("/usr/share", O_RDONLY | O_DIRECTORY), 0);
  }
}

}  // namespace
}  // namespace pimbly::test
