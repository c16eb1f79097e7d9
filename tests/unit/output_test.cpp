// Printing and the desktop background, through the scripted platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/paint_window.h"
#include "output/output.h"
#include "support/started_form.h"
#include "support/temp_folder.h"
#include "surface/io/picture_io.h"

namespace pimbly {
namespace {

using Started = testing::StartedForm;
using testing::TempFolder;
using Choice = testing::FakePlatform::PrinterChoice;

// Checks the page geometry on its own by calling PlaceOnPage, then goes through a loaded
// PaintWindow by its menu entry, buttons and handlers. Each window test first scripts the fake
// platform (printer answers, folders, failures), then acts, and finally reads back the jobs,
// wallpapers and messages the platform collected. The scripting has to come first because the
// handlers run to their end inside the call. Several tests draw a stroke beforehand, so that the
// modified flag can show that output does not count as saving.
TEST(Printing, PlacesThePictureByTheOrientation) {
  struct Case {
    int32_t orientation, w, h;
    double bottom;
    double left, top, width, height;
  };
  // The width starts at 9.69 for orientation 2 and 7.27 for 1, and the height follows the
  // picture's proportions: 9.69 * 300 / 400 = 7.2675. The height may not exceed bottom less twice
  // the top margin. With bottom 11.0 and top 0.5 that leaves 10.0, so the 300 by 600 picture
  // shrinks from 14.54 to 10.0 high and 5.0 wide.
  const Case cases[] = {
      {2, 400, 300, 9.5, 1.0, 1.0, 9.69, 7.2675},
      {1, 400, 300, 10.5, 0.5, 0.5, 7.27, 5.4525},
      {1, 300, 600, 20.0, 0.5, 0.5, 7.27, 14.54},  // fits on a long enough paper
      // Taller than the paper less its top and bottom margins: made smaller, keeping its
      // proportions and its corner, and the top margin below it.
      {1, 300, 600, 11.0, 0.5, 0.5, 5.0, 10.0},
      {2, 400, 300, 8.5, 1.0, 1.0, 9.69 * 6.5 / 7.2675, 6.5},
      {3, 400, 300, 10.5, 0, 0, 0, 0},  // no orientation it knows: an empty page
  };
  for (const Case& c : cases) {
    const PrintJob job = output::PlaceOnPage(c.orientation, c.w, c.h, c.bottom);
    EXPECT_DOUBLE_EQ(job.left, c.left) << c.orientation << " " << c.h;
    EXPECT_DOUBLE_EQ(job.top, c.top) << c.orientation << " " << c.h;
    // Width and height come out of a scaling, so they get a small tolerance; the corner is
    // compared more strictly.
    EXPECT_NEAR(job.width, c.width, 1e-9) << c.orientation << " " << c.h;
    EXPECT_NEAR(job.height, c.height, 1e-9) << c.orientation << " " << c.h;
  }
}

TEST(Printing, MenuAndButtonPrintTheWholePicture) {
  Started s;
  PaintWindow& f = s.f();
  // The stroke sets the modified flag, which must still be set after both jobs.
  f.OnCanvasPress(kLeftButton, 0, 10, 10);
  f.OnCanvasRelease(kLeftButton, 0, 20, 20);
  ASSERT_TRUE(f.document.modified);
  ASSERT_TRUE(f.printEntry.Enabled);
  ASSERT_TRUE(f.toolbarButtons[8]->Enabled);

  // One answer for each of the two print commands, used in order: the menu entry gets the first,
  // the toolbar button the second.
  s.platform.printers = {Choice{2, 2}, Choice{1, 1}};
  f.printEntry.Action();
  f.OnToolbarButton(8);
  ASSERT_EQ(s.platform.printed.size(), 2u);
  const int32_t w = f.canvas.Image.Width(), h = f.canvas.Image.Height();
  const PrintJob& landscape = s.platform.printed[0];
  EXPECT_EQ(landscape.copies, 2);
  EXPECT_EQ(landscape.orientation, 2);
  EXPECT_DOUBLE_EQ(landscape.left, 1.0);
  EXPECT_DOUBLE_EQ(landscape.width, 9.69);
  EXPECT_NEAR(landscape.height, 9.69 * h / w, 1e-9);
  // The size handed over is the picture's own in pixels, independent of the scaled size on the
  // page.
  EXPECT_EQ(s.platform.printedSizes[0], std::make_pair(w, h));
  EXPECT_EQ(s.platform.printed[1].orientation, 1);
  EXPECT_DOUBLE_EQ(s.platform.printed[1].left, 0.5);
  EXPECT_TRUE(s.platform.messages.empty());
  EXPECT_TRUE(f.document.modified) << "printing is not saving";
}

TEST(Printing, CancelPrintsNothingAndAFailureShowsCodeTwo) {
  Started s;
  PaintWindow& f = s.f();
  // An empty answer stands for a cancelled printer dialog, which must end quietly, with neither a
  // job nor a message.
  s.platform.printers = {std::nullopt};
  f.OnPrint();
  EXPECT_TRUE(s.platform.printed.empty());
  EXPECT_TRUE(s.platform.messages.empty());

  s.platform.printers = {Choice{1, 1}};
  s.platform.printFailure = "no printer";
  f.OnPrint();
  // A count of one also covers the cancelled attempt, since the messages are not cleared in
  // between.
  ASSERT_EQ(s.platform.messages.size(), 1u);
  EXPECT_NE(s.platform.messages[0].text.find("Cannot print the file."), std::string::npos);
  EXPECT_EQ(s.platform.messages[0].style, MsgStyle::OkError);
  EXPECT_FALSE(f.document.modified);
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so the signature check fails plainly instead of throwing.
std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Wallpaper, TheButtonWritesOneBitmapAndHandsItToTheDesktop) {
  Started s;
  PaintWindow& f = s.f();
  TempFolder folder;
  s.platform.programFolder = folder.str();
  // The stroke starts at (10, 10), the pixel that is compared after the file is loaded back.
  f.OnCanvasPress(kLeftButton, 0, 10, 10);
  f.OnCanvasRelease(kLeftButton, 0, 20, 20);
  ASSERT_TRUE(f.toolbarButtons[9]->Enabled);

  f.OnToolbarButton(9);
  f.setBackgroundButton.Action();
  const std::string path = (folder / "MyFile.jpg").string();
  EXPECT_EQ(s.platform.wallpapers, (std::vector<std::string>{path, path}));
  // Counts the folder's entries, so a leftover temporary file would fail here as well as a second
  // bitmap.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.str()),
                          std::filesystem::directory_iterator()),
            1)
      << "the second use overwrites the first file";
  EXPECT_EQ(Bytes(path).substr(0, 2), "BM") << "a bitmap, whatever its name says";
  Surface back;
  // Loading succeeds although the extension does not match the bitmap inside.
  ASSERT_TRUE(LoadPicture(path, back));
  EXPECT_EQ(back.Width(), f.canvas.Image.Width());
  EXPECT_EQ(back.GetPixel(10, 10), f.canvas.Image.GetPixel(10, 10));
  EXPECT_TRUE(f.document.modified) << "the picture stays unsaved";
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(Wallpaper, AProgramFolderThatCannotBeWrittenGivesWayToTheUsersFolder) {
  Started s;
  PaintWindow& f = s.f();
  TempFolder data;
  // This subfolder is never created, so the first place to write fails and the second has to
  // serve.
  s.platform.programFolder = (data / "not-there").string();
  s.platform.userDataFolder = data.str();
  f.OnSetBackground();
  EXPECT_EQ(s.platform.wallpapers, (std::vector<std::string>{(data / "MyFile.jpg").string()}));
  EXPECT_TRUE(std::filesystem::exists(data / "MyFile.jpg"));
  EXPECT_TRUE(s.platform.messages.empty());
}

// Each failure says what failed and what a parent can do, not just "Error".
TEST(Wallpaper, EveryFailureSaysWhatFailedAndWhatToDo) {
  struct Case {
    const char* what;
    bool folderThere, taken;
    const char* says;
  };
  // Each row breaks one step and leaves the other working: the first can write the file but the
  // desktop refuses it, the second has a willing desktop but a missing program folder.
  const Case cases[] = {
      {"no desktop service", true, false, "No desktop service answered, so choose "},
      {"nowhere to write", false, true,
       "The picture could not be saved for the desktop background; check that the disk is not "
       "full and that you may write to your home folder."},
  };
  for (const Case& c : cases) {
    Started s;
    PaintWindow& f = s.f();
    TempFolder folder;
    s.platform.programFolder = c.folderThere ? folder.str() : (folder / "gone").string();
    s.platform.wallpaperTaken = c.taken;
    f.OnCanvasPress(kLeftButton, 0, 10, 10);
    f.OnCanvasRelease(kLeftButton, 0, 20, 20);
    // (15, 15) lies halfway along the straight line from press to release, so damage to the stroke
    // would show there.
    const Color before = f.canvas.Image.GetPixel(15, 15);
    f.OnToolbarButton(9);
    ASSERT_EQ(s.platform.messages.size(), 1u) << c.what;
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // a prefix; the first row gives just the beginning of its message.
    EXPECT_EQ(s.platform.messages[0].text.rfind(c.says, 0), 0u)
        << c.what << ": " << s.platform.messages[0].text;
    EXPECT_EQ(s.platform.messages[0].style, MsgStyle::OkError) << c.what;
    EXPECT_EQ(s.platform.messages[0].title, kAppTitle) << c.what;
    EXPECT_TRUE(f.document.modified) << c.what;
    EXPECT_EQ(f.canvas.Image.GetPixel(15, 15), before) << c.what;
  }
}

}  // namespace
}  // namespace pimbly
