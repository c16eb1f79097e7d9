// The clip-art library: library folders found at start-up and turned back into paths, the
// built-in categories, the category box, and the strip's cells and scroll range.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/paint_window.h"
#include "library/library_folders.h"
#include "support/fake_platform.h"
#include "support/temp_library.h"
#include "surface/numbers.h"

namespace pimbly {
namespace {

using testing::FakePlatform;
using testing::TempLibrary;
using Names = std::vector<std::string>;

// Runs a real PaintWindow over a fake platform and library folders written to a temporary
// directory, then drives it through its event handlers as a user would. Folders have to be written
// before Started is built, because its constructor runs OnLoad, which lists them. From there a
// tool choice fills the category box, Started::Choose picks an entry and fires the timer, and the
// tests read the result from the shelf, the strip's cells and images, and the scroll bar.
// ExpectCellsShowThePlacesInView holds the layout rules that the scrolling tests share. The last
// test drives a StickerShelf by itself, without a window.
constexpr Color kIndicatorRed = 0x0000FF, kIndicatorGreen = 0x00FF00;

// The window started with the library bases given.
struct Started {
  // Declared before the window so that it is destroyed after it.
  FakePlatform platform;
  std::unique_ptr<PaintWindow> form;
  explicit Started(std::vector<std::string> bases = {}) {
    // Set before the window is built, so the bases are in place for both its constructor and
    // OnLoad.
    platform.libraryBases = std::move(bases);
    form = std::make_unique<PaintWindow>(platform);
    form->OnLoad();
  }
  PaintWindow& f() { return *form; }
  // Chooses entry `index` of the category box as the user does, and lets the timer fire.
  void Choose(int32_t index) {
    f().stickerCategories.ListIndex = index;
    // Assigning ListIndex and Text stands in for the user's pick, so both are set before the
    // handler runs. An index outside the list throws here.
    f().stickerCategories.Text = f().stickerCategories.List.at(index);
    f().OnCategoryChosen();
    // A failed ASSERT leaves only Choose; the test that called it carries on. The timer is fired
    // by hand below, so no test waits for real time, and the handler has to switch it off again.
    ASSERT_TRUE(f().categoryTimer.Enabled);
    f().OnCategoryTimer();
    EXPECT_FALSE(f().categoryTimer.Enabled);
  }
  // Looks for an exact, case-sensitive match and passes its position to the overload above. A
  // missing name stops here, since the end iterator would give an index one past the list.
  void Choose(const std::string& name) {
    const auto& list = f().stickerCategories.List;
    const auto it = std::find(list.begin(), list.end(), name);
    ASSERT_NE(it, list.end()) << name;
    Choose(static_cast<int32_t>(it - list.begin()));
  }
};

const std::string kSource = "Zorvane/Source/";

TEST(LibraryFolders, NamesCarryTheKindAndTurnBackIntoTheirFolders) {
  TempLibrary lib;
  lib.Png(kSource + "Stickers/Zoo/a.png", 8, 8);
  lib.Png(kSource + "Stamps/Zoo/b.png", 8, 8);
  lib.Png(kSource + "Backgrounds/Sea-Life/c.png", 8, 8);
  lib.Png(kSource + "Backgrounds/apple/c.png", 8, 8);
  lib.Folder(kSource + "Stickers/Empty");                   // nothing in it
  lib.Png(kSource + "Stickers/Nested/deeper/x.png", 8, 8);  // only a further folder
  lib.File(kSource + "Stickers/Hidden/.x.png");             // only a hidden file
  Started s({lib.Base()});
  PaintWindow& f = s.f();

  EXPECT_EQ(f.libraryIndicator.BackColor, kIndicatorGreen);
  // The two Zoo folders differ only by the suffix for their kind, and sticker folders are listed
  // before stamp folders.
  EXPECT_EQ(f.stickerNames.List, (Names{"Zoo-Sticker", "Zoo-Stamp"}));
  EXPECT_EQ(f.stickerFolders.List,
            (Names{lib.Path(kSource + "Stickers") + "/", lib.Path(kSource + "Stamps") + "/"}));
  // The order ignores case: by plain character codes the capital S of Sea-Life would come before
  // the small a of apple.
  EXPECT_EQ(f.sceneNames.List, (Names{"apple-Background", "Sea-Life-Background"}));
  // Only the kind at the end is taken off, so the hyphen inside Sea-Life survives. The index picks
  // the parent folder and the name supplies the rest of the path.
  EXPECT_EQ(f.LibraryEntryFolder(f.sceneFolders, 1, "Sea-Life-Background"),
            lib.Path(kSource + "Backgrounds/Sea-Life"));
  EXPECT_EQ(f.LibraryEntryFolder(f.stickerFolders, 1, "Zoo-Stamp"),
            lib.Path(kSource + "Stamps/Zoo"));
  // Start-up offers the library's sticker entries and selects the first.
  EXPECT_EQ(f.stickerCategories.List, f.stickerNames.List);
  EXPECT_EQ(f.stickerCategories.ListIndex, 0);
}

TEST(LibraryFolders, TheFirstRootFoundIsTheOnlyOneRead) {
  TempLibrary first, second;
  first.Png(kSource + "Stickers/One/a.png", 8, 8);
  second.Png(kSource + "Stickers/Two/a.png", 8, 8);
  TempLibrary none;  // no Zorvane folder: passed over
  // The order of the bases matters: the first is skipped for want of a root, the second supplies
  // the entries, and the third has a root but adds nothing.
  Started s({none.Base(), first.Base(), second.Base()});
  EXPECT_EQ(s.f().stickerNames.List, (Names{"One-Sticker"}));
}

TEST(LibraryFolders, IndicatorShowsWhetherALibraryIsThere) {
  TempLibrary bare;
  bare.Folder("Zorvane");  // a root without "Source"
  Started with({bare.Base()});
  // Green means that a root folder was found, even if it offers no entries.
  EXPECT_EQ(with.f().libraryIndicator.BackColor, kIndicatorGreen);
  EXPECT_TRUE(with.f().stickerNames.List.empty());
  EXPECT_TRUE(with.f().sceneNames.List.empty());

  Started without({"/nonexistent-pimbly-base/"});
  EXPECT_EQ(without.f().libraryIndicator.BackColor, kIndicatorRed);
  EXPECT_TRUE(without.f().stickerCategories.List.empty());
  // With nothing in the category box there is nothing to load, so the timer stays off.
  EXPECT_FALSE(without.f().categoryTimer.Enabled);
}

TEST(LibraryFolders, ListedFilesArePlainVisibleFilesSortedByName) {
  TempLibrary lib;
  lib.File("f/b.gif");
  lib.File("f/A.gif");
  lib.File("f/.hidden.gif");
  lib.File("f/c.gif");
  // A folder whose name looks like a file's; the listing has to check the type and not just the
  // extension.
  lib.Folder("f/sub.gif");
  std::filesystem::create_symlink("loop", lib.Path("f/loop"));  // points at itself
  EXPECT_EQ(ListedFiles(lib.Path("f")), (Names{"A.gif", "b.gif", "c.gif"}));
  // A missing folder gives an empty list instead of an exception.
  EXPECT_TRUE(ListedFiles(lib.Path("missing")).empty());
}

// ---- The built-in catalogue ----

TEST(Catalogue, ChoosingAToolFillsTheBoxWithItsCategoriesAndLibraryEntries) {
  TempLibrary lib;
  lib.Png(kSource + "Stickers/Zoo/a.png", 8, 8);
  lib.Png(kSource + "Backgrounds/Sea/a.png", 8, 8);
  Started s({lib.Base()});
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  EXPECT_EQ(f.stickerCategoryFrame.Caption, "Sprites");
  EXPECT_TRUE(f.stickerStrip.Visible);
  // The seven built-in categories come first, so library entries start at index 7.
  EXPECT_EQ(f.stickerCategories.List, (Names{"Animals", "Birds", "Flowers", "Plants", "Pupils",
                                             "Others", "SmallSprite", "Zoo-Sticker"}));
  EXPECT_EQ(f.stickerCategories.Text, "Animals");
  // Choosing the tool only selects the first category and starts the timer; the pictures load when
  // the timer fires.
  EXPECT_TRUE(f.categoryTimer.Enabled);

  // Choosing the stamp again keeps the category the user chose.
  s.Choose("Birds");
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  EXPECT_EQ(f.stickerCategories.Text, "Birds");
  // The category is unchanged, so no second load is scheduled.
  EXPECT_FALSE(f.categoryTimer.Enabled);

  f.OnToolChosen(ToolIndex(ToolId::Background));
  EXPECT_EQ(f.stickerCategoryFrame.Caption, "Scenery");
  EXPECT_EQ(f.stickerCategories.List, (Names{"Scenery", "Sea-Background"}));
  f.OnToolChosen(ToolIndex(ToolId::Pencil));
  EXPECT_FALSE(f.stickerStrip.Visible);
}

TEST(Catalogue, EachBuiltInCategoryFillsTheStripWithItsPictures) {
  Started s;
  PaintWindow& f = s.f();
  struct Case {
    ToolId tool;
    const char* name;
    size_t count;
  };
  const Case cases[] = {
      {ToolId::Stamp, "Animals", 22},     {ToolId::Stamp, "Birds", 23},
      {ToolId::Stamp, "Flowers", 10},     {ToolId::Stamp, "Plants", 34},
      {ToolId::Stamp, "Pupils", 31},      {ToolId::Stamp, "Others", 21},
      {ToolId::Stamp, "SmallSprite", 19}, {ToolId::Background, "Scenery", 15},
  };
  for (const Case& c : cases) {
    f.OnToolChosen(ToolIndex(c.tool));
    s.Choose(c.name);
    // Count covers the whole category, while the images below are only those of the cells that
    // exist.
    ASSERT_EQ(f.stickerShelf.Count(), c.count) << c.name;
    ASSERT_EQ(f.stickerImages.size(), f.stickerCells.size()) << c.name;
    for (size_t i = 0; i < f.stickerImages.size(); ++i) {
      EXPECT_TRUE(f.stickerImages[i]->HasPicture) << c.name << " " << i;
      // Nothing has scrolled the strip yet, so cell i still holds place i.
      EXPECT_EQ(f.stickerImages[i]->Tag, f.stickerShelf.Path(i)) << c.name << " " << i;
      // Thumbnails at the cell's size, not the pictures themselves.
      EXPECT_EQ(f.stickerImages[i]->Image.Width() * kTwipsPerPixel, f.stickerCells[0]->Width)
          << c.name;
    }
  }
}

// The cells show the places in view, one below the other; scrolling moves them along the strip
// and gives them the places that come into view.
void ExpectCellsShowThePlacesInView(const PaintWindow& f, const char* when) {
  SCOPED_TRACE(when);
  // Cells are reused while scrolling, so their index says nothing about their position. Sorting by
  // Top restores the order from top to bottom before neighbours are compared.
  std::vector<size_t> order(f.stickerCells.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&f](size_t a, size_t b) { return f.stickerCells[a]->Top < f.stickerCells[b]->Top; });
  // The contents move up as the strip scrolls, so the negated Top is the first visible position in
  // the contents' own coordinates.
  const int32_t top = -f.stickerContents.Top;
  const PictureBox& first = *f.stickerCells[order.front()];
  // Unscrolled, the first cell starts below a gap of 100; once scrolled, it has to start at or
  // above the visible edge.
  ASSERT_LE(first.Top, std::max(100, top)) << "a gap above the first cell";
  const PictureBox& last = *f.stickerCells[order.back()];
  const int32_t pitch = first.Height + 100;
  // The window's lower edge must be covered unless the last cell already holds the category's last
  // place.
  if (static_cast<size_t>((last.Top - 100) / pitch) + 1 < f.stickerShelf.Count()) {
    EXPECT_GE(last.Top + last.Height, top + f.stickerWindow.Height) << "a gap below the last";
  }
  for (size_t k = 0; k < order.size(); ++k) {
    const size_t i = order[k];
    const PictureBox& cell = *f.stickerCells[i];
    if (k > 0) {
      const PictureBox& above = *f.stickerCells[order[k - 1]];
      EXPECT_EQ(cell.Top, above.Top + above.Height + 100) << i;
    }
    EXPECT_EQ(cell.Left, first.Left);
    EXPECT_EQ(cell.Height, first.Height);
    EXPECT_EQ(f.stickerImages[i]->Container, &cell);
    // Place p sits at 100 + p * pitch, and this reverses it. With cells 900 high the pitch is
    // 1000, so a Top of 2100 gives place 2.
    const auto place = static_cast<size_t>((cell.Top - 100) / pitch);
    ASSERT_LT(place, f.stickerShelf.Count()) << i;
    EXPECT_EQ(f.stickerImages[i]->Tag, f.stickerShelf.Path(place)) << i;
    EXPECT_TRUE(f.stickerImages[i]->HasPicture) << i;
  }
}

TEST(Catalogue, TheStripFollowsTheCategoryAndTheScrollRangeFollows) {
  Started s;
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  s.Choose("Plants");
  ASSERT_EQ(f.stickerShelf.Count(), 34u);
  ASSERT_LT(f.stickerCells.size(), 34u) << "a cell for every sticker";
  ExpectCellsShowThePlacesInView(f, "at the top");
  const int32_t pitch = f.stickerCells[0]->Height + 100;
  // One gap of 100 on top, then a cell and a gap for each of the 34 places.
  EXPECT_EQ(f.stickerContents.Height, 100 + 34 * pitch);
  // One scroll step moves the contents by 50 twips, so the maximum is the hidden height divided by
  // 50.
  const int32_t plantsMax = CLng((f.stickerContents.Height - f.stickerWindow.Height) / 50.0);
  EXPECT_EQ(f.stickerScroll.Max, plantsMax);
  EXPECT_TRUE(f.stickerScroll.Enabled);
  f.stickerScroll.Value = plantsMax / 2;
  f.OnStickerScroll();
  ExpectCellsShowThePlacesInView(f, "half way");
  // The longest strip scrolled to its end shows its last sticker.
  f.stickerScroll.Value = f.stickerScroll.Max;
  f.OnStickerScroll();
  EXPECT_EQ(f.stickerContents.Top, -50 * plantsMax);
  ExpectCellsShowThePlacesInView(f, "at the end");
  // Place p is shown by cell p modulo the number of cells. With 8 cells, place 33 would be in cell
  // 1. Neighbouring places therefore never compete for the same cell.
  const size_t lastCell = 33 % f.stickerCells.size();
  const PictureBox& last = *f.stickerCells[lastCell];
  EXPECT_EQ(f.stickerImages[lastCell]->Tag, f.stickerShelf.Path(33));
  // The 50 allows for one scroll step, as the maximum is a whole number of steps.
  EXPECT_LE(f.stickerContents.Top + last.Top + last.Height, f.stickerWindow.Height + 50);

  s.Choose("SmallSprite");
  EXPECT_EQ(f.stickerShelf.Count(), 19u);
  // A position beyond the new maximum drops to it.
  EXPECT_EQ(f.stickerScroll.Value, f.stickerScroll.Max);
  // The bar stood at the end of the longer Plants strip, so the contents have to move with the
  // lowered value.
  EXPECT_EQ(f.stickerContents.Top, -50 * f.stickerScroll.Max);
  ExpectCellsShowThePlacesInView(f, "a shorter category");
  s.Choose("Flowers");
  EXPECT_EQ(f.stickerShelf.Count(), 10u);
  // The cells that went are gone from the window too.
  size_t shown = 0;
  for (const Control* c : f.controls)
    shown += c->Name == "stickerCells" || c->Name == "stickerImages";
  // One cell and one image for each pair still in use; a removed control left in the window's list
  // would raise the sum.
  EXPECT_EQ(shown, 2 * f.stickerCells.size());
}

// However many stickers a category holds, the strip keeps a few cells and the thumbnails of
// the places in view and near them; a place scrolled back into view gets its thumbnail again.
TEST(Catalogue, AHugeCategoryKeepsAFewCellsAndThumbnails) {
  TempLibrary lib;
  const std::string zoo = kSource + "Stickers/Zoo/";
  constexpr int kStickers = 400;
  // Numbering from 1000 keeps every name at four digits, so the order by name is also the order by
  // number.
  for (int i = 0; i < kStickers; ++i) lib.Png(zoo + "s" + std::to_string(1000 + i) + ".png", 6, 6);
  Started s({lib.Base()});
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  s.Choose("Zoo-Sticker");
  ASSERT_EQ(f.stickerShelf.Count(), size_t{kStickers});
  const size_t cells = f.stickerCells.size();
  EXPECT_LT(cells, 12u);
  const auto kept = [&] {
    size_t n = 0;
    for (size_t place = 0; place < f.stickerShelf.Count(); ++place)
      n += f.stickerShelf.Thumbnail(place) != nullptr;
    return n;
  };
  // At most the shown places plus a margin on either side keep a thumbnail.
  EXPECT_LE(kept(), cells + 2 * StickerShelf::kMargin);
  // Ending at 0 returns to places whose thumbnails were dropped on the way, so they have to be
  // fetched again.
  for (const int32_t value : {f.stickerScroll.Max / 2, f.stickerScroll.Max, 0}) {
    f.stickerScroll.Value = value;
    f.OnStickerScroll();
    EXPECT_EQ(f.stickerCells.size(), cells);
    EXPECT_LE(kept(), cells + 2 * StickerShelf::kMargin);
    ExpectCellsShowThePlacesInView(f, "scrolled");
  }
  EXPECT_EQ(f.stickerImages[0]->Tag, lib.Path(zoo + "s1000.png"));
}

TEST(Catalogue, AStripShorterThanItsWindowCannotScroll) {
  TempLibrary lib;
  lib.Png(kSource + "Stickers/Zoo/a.png", 8, 8);
  Started s({lib.Base()});
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  s.Choose("Zoo-Sticker");
  ASSERT_EQ(f.stickerShelf.Count(), 1u);
  ASSERT_EQ(f.stickerCells.size(), 1u);
  // The contents are shorter than the window here, so the usual formula would go below zero; the
  // maximum stays at 0.
  EXPECT_EQ(f.stickerScroll.Max, 0);
  EXPECT_FALSE(f.stickerScroll.Enabled);
  EXPECT_EQ(f.stickerContents.Top, 0);
}

TEST(Catalogue, ACategoryNameInSmallLettersLoads) {
  Started s;
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  // Called directly, without the category box or its timer.
  f.LoadingClipart("animals");
  EXPECT_EQ(f.stickerShelf.Count(), 22u);
}

TEST(Catalogue, LibraryEntriesLoadTheirFolderInFileOrderLeavingOutWhatIsNoPicture) {
  TempLibrary lib;
  // Written as b before a, so the order checked below cannot come from the order of creation.
  lib.Png(kSource + "Stickers/Zoo/b.png", 30, 10);
  lib.Png(kSource + "Stickers/Zoo/a.png", 10, 30);
  lib.File(kSource + "Stickers/Zoo/c.gif", "GIF89a but not really");  // named like a picture
  lib.File(kSource + "Stickers/Zoo/d.bmp", "");                       // zero bytes
  lib.Png(kSource + "Stickers/Zoo/sub/e.png", 8, 8);                  // below: not looked at
  std::filesystem::create_symlink("loop", lib.Path(kSource + "Stickers/Zoo/loop"));
  lib.Png(kSource + "Backgrounds/Sea-Life/s.png", 40, 20);
  Started s({lib.Base()});
  PaintWindow& f = s.f();

  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  s.Choose(7);  // the first library entry
  // Files that cannot be read take no place on the shelf, rather than leaving empty cells.
  ASSERT_EQ(f.stickerShelf.Count(), 2u);
  ASSERT_EQ(f.stickerCells.size(), 2u);
  EXPECT_EQ(f.stickerImages[0]->Tag, lib.Path(kSource + "Stickers/Zoo/a.png"));
  EXPECT_EQ(f.stickerImages[1]->Tag, lib.Path(kSource + "Stickers/Zoo/b.png"));

  f.OnToolChosen(ToolIndex(ToolId::Background));
  s.Choose(0);
  EXPECT_EQ(f.stickerShelf.Count(), 15u);  // the built-in scenes
  s.Choose(1);
  ASSERT_EQ(f.stickerShelf.Count(), 1u);
  ASSERT_EQ(f.stickerCells.size(), 1u);
  EXPECT_EQ(f.stickerImages[0]->Tag, lib.Path(kSource + "Backgrounds/Sea-Life/s.png"));

  // A folder emptied since start-up leaves the one empty cell.
  std::filesystem::remove(lib.Path(kSource + "Backgrounds/Sea-Life/s.png"));
  // The box still offers the entry found at start-up, but the folder's files are listed afresh on
  // each load.
  f.LoadingClipart("Sea-Life-Background");
  ASSERT_EQ(f.stickerCells.size(), 1u);
  EXPECT_FALSE(f.stickerImages[0]->HasPicture);
  EXPECT_TRUE(f.stickerImages[0]->Tag.empty());
}

TEST(Catalogue, AFolderOfManyBadFilesStillGivesWhatCanBeRead) {
  TempLibrary lib;
  const std::string zoo = kSource + "Stickers/Zoo/";
  for (int i = 0; i < 500; ++i) lib.File(zoo + "junk" + std::to_string(1000 + i) + ".jpg");
  // A GIF whose header claims 10000 x 10000: refused before anything is decoded.
  std::string huge = "GIF89a";
  // Width and height are stored low byte first: 0x10, 0x27 is 0x2710, or 10000. The explicit
  // length of 7 keeps the zero bytes, which would otherwise end the string.
  huge += std::string("\x10\x27\x10\x27\x00\x00\x00", 7);
  lib.File(zoo + "huge.gif", huge);
  lib.Png(zoo + "ok.png", 12, 12);
  Started s({lib.Base()});
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  s.Choose("Zoo-Sticker");
  ASSERT_EQ(f.stickerCells.size(), 1u);
  EXPECT_EQ(f.stickerImages[0]->Tag, lib.Path(zoo + "ok.png"));
  // Unreadable files are skipped without a message to the user.
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(Catalogue, TextThatNamesNoCategoryKeepsTheStrip) {
  Started s;
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  s.Choose("Flowers");
  // With only built-in entries, no entry is a library folder.
  f.LoadingClipart("Nothing-Sticker");
  EXPECT_EQ(f.stickerShelf.Count(), 10u);
  // The pencil is no library tool: nothing is loaded for it.
  f.OnToolChosen(ToolIndex(ToolId::Pencil));
  f.LoadingClipart("Anything");
  EXPECT_EQ(f.stickerShelf.Count(), 10u);
}

TEST(Catalogue, StartUpDecodesNoPicture) {
  Started s;
  PaintWindow& f = s.f();
  EXPECT_EQ(f.stickerCells.size(), 1u);
  EXPECT_FALSE(f.stickerImages[0]->HasPicture);
  // The caption before a tool is chosen; choosing the stamp changes it to "Sprites".
  EXPECT_EQ(f.stickerCategoryFrame.Caption, "Sprite");
}

TEST(StickerShelf, KeepsThumbnailsOnlyNearThePlacesShown) {
  constexpr size_t kMargin = StickerShelf::kMargin;
  StickerShelf shelf;
  // An empty shelf has nothing to ask for, but it remembers the range shown, and that decides
  // which thumbnails Add keeps below.
  EXPECT_TRUE(shelf.Show(0, 5).empty());
  for (int i = 0; i < 100; ++i) {
    MaskedPicture thumbnail;
    thumbnail.Image.Resize(2, 2);
    EXPECT_EQ(shelf.Add("/lib/zoo/s" + std::to_string(i) + ".png", std::move(thumbnail)),
              size_t(i));
  }
  const auto kept = [&] {
    std::vector<size_t> places;
    for (size_t p = 0; p < shelf.Count(); ++p)
      if (shelf.Thumbnail(p)) places.push_back(p);
    return places;
  };
  // Places 0 to 4 are shown and the margin follows them; there is nothing before place 0, so only
  // one margin counts.
  ASSERT_EQ(kept().size(), 5 + kMargin);
  EXPECT_EQ(kept().back(), 5 + kMargin - 1);
  EXPECT_EQ(shelf.Name(7), "s7");

  // Show drops what is now out of range and returns the places in the new range that need a
  // thumbnail, in ascending order from 50 - kMargin to 54 + kMargin.
  const std::vector<size_t> missing = shelf.Show(50, 5);
  EXPECT_TRUE(kept().empty()) << "thumbnails far from view are let go";
  ASSERT_EQ(missing.size(), 5 + 2 * kMargin);
  EXPECT_EQ(missing.front(), 50 - kMargin);
  EXPECT_EQ(missing.back(), 55 + kMargin - 1);
  shelf.Refill(51, MaskedPicture{});
  shelf.Refill(2, MaskedPicture{});  // read again, but scrolled away meanwhile
  EXPECT_EQ(kept(), (std::vector<size_t>{51}));

  // A choice is made first so that Clear has one to undo.
  shelf.Choose(51);
  shelf.Clear();
  EXPECT_EQ(shelf.Count(), 0u);
  EXPECT_FALSE(shelf.Chosen());
  EXPECT_TRUE(kept().empty());
}

}  // namespace
}  // namespace pimbly
