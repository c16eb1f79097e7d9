// The clip-art library: library folders found at start-up and turned back into paths, the
// built-in categories, the category box, and the strip's cells and scroll range.
#include <gtest/gtest.h>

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

constexpr Color kIndicatorRed = 0x0000FF, kIndicatorGreen = 0x00FF00;

// The window started with the library bases given.
struct Started {
  FakePlatform platform;
  std::unique_ptr<PaintWindow> form;
  explicit Started(std::vector<std::string> bases = {}) {
    platform.libraryBases = std::move(bases);
    form = std::make_unique<PaintWindow>(platform);
    form->OnLoad();
  }
  PaintWindow& f() { return *form; }
  // Chooses entry `index` of the category box as the user does, and lets the timer fire.
  void Choose(int32_t index) {
    f().stickerCategories.ListIndex = index;
    f().stickerCategories.Text = f().stickerCategories.List.at(index);
    f().OnCategoryChosen();
    ASSERT_TRUE(f().categoryTimer.Enabled);
    f().OnCategoryTimer();
    EXPECT_FALSE(f().categoryTimer.Enabled);
  }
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
  EXPECT_EQ(f.stickerNames.List, (Names{"Zoo-Sticker", "Zoo-Stamp"}));
  EXPECT_EQ(f.stickerFolders.List,
            (Names{lib.Path(kSource + "Stickers") + "/", lib.Path(kSource + "Stamps") + "/"}));
  EXPECT_EQ(f.sceneNames.List, (Names{"apple-Background", "Sea-Life-Background"}));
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
  Started s({none.Base(), first.Base(), second.Base()});
  EXPECT_EQ(s.f().stickerNames.List, (Names{"One-Sticker"}));
}

TEST(LibraryFolders, IndicatorShowsWhetherALibraryIsThere) {
  TempLibrary bare;
  bare.Folder("Zorvane");  // a root without "Source"
  Started with({bare.Base()});
  EXPECT_EQ(with.f().libraryIndicator.BackColor, kIndicatorGreen);
  EXPECT_TRUE(with.f().stickerNames.List.empty());
  EXPECT_TRUE(with.f().sceneNames.List.empty());

  Started without({"/nonexistent-pimbly-base/"});
  EXPECT_EQ(without.f().libraryIndicator.BackColor, kIndicatorRed);
  EXPECT_TRUE(without.f().stickerCategories.List.empty());
  EXPECT_FALSE(without.f().categoryTimer.Enabled);
}

TEST(LibraryFolders, ListedFilesArePlainVisibleFilesSortedByName) {
  TempLibrary lib;
  lib.File("f/b.gif");
  lib.File("f/A.gif");
  lib.File("f/.hidden.gif");
  lib.File("f/c.gif");
  lib.Folder("f/sub.gif");
  std::filesystem::create_symlink("loop", lib.Path("f/loop"));  // points at itself
  EXPECT_EQ(ListedFiles(lib.Path("f")), (Names{"A.gif", "b.gif", "c.gif"}));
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
  EXPECT_EQ(f.stickerCategories.List, (Names{"Animals", "Birds", "Flowers", "Plants", "Pupils",
                                             "Others", "SmallSprite", "Zoo-Sticker"}));
  EXPECT_EQ(f.stickerCategories.Text, "Animals");
  EXPECT_TRUE(f.categoryTimer.Enabled);

  // Choosing the stamp again keeps the category the user chose.
  s.Choose("Birds");
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  EXPECT_EQ(f.stickerCategories.Text, "Birds");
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
    ASSERT_EQ(f.stickerCells.size(), c.count) << c.name;
    ASSERT_EQ(f.stickerImages.size(), c.count) << c.name;
    for (size_t i = 0; i < c.count; ++i) {
      EXPECT_TRUE(f.stickerImages[i]->HasPicture) << c.name << " " << i;
      // Thumbnails at the cell's size, not the pictures themselves.
      EXPECT_EQ(f.stickerImages[i]->Image.Width() * kTwipsPerPixel, f.stickerCells[0]->Width)
          << c.name;
    }
  }
}

TEST(Catalogue, CellsGrowAndShrinkWithTheCategoryAndTheScrollRangeFollows) {
  Started s;
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  s.Choose("Plants");
  ASSERT_EQ(f.stickerCells.size(), 34u);
  for (size_t i = 1; i < f.stickerCells.size(); ++i) {
    const PictureBox& above = *f.stickerCells[i - 1];
    EXPECT_EQ(f.stickerCells[i]->Top, above.Top + above.Height + 100) << i;
    EXPECT_EQ(f.stickerCells[i]->Left, f.stickerCells[0]->Left);
    EXPECT_EQ(f.stickerCells[i]->Height, f.stickerCells[0]->Height);
    EXPECT_EQ(f.stickerImages[i]->Container, f.stickerCells[i].get());
  }
  const PictureBox& last = *f.stickerCells.back();
  EXPECT_EQ(f.stickerContents.Height, last.Top + last.Height + 100);
  const int32_t plantsMax = CLng((f.stickerContents.Height - f.stickerWindow.Height) / 50.0);
  EXPECT_EQ(f.stickerScroll.Max, plantsMax);
  EXPECT_TRUE(f.stickerScroll.Enabled);
  // The longest strip scrolled to its end shows its last cell.
  f.stickerScroll.Value = f.stickerScroll.Max;
  f.OnStickerScroll();
  EXPECT_EQ(f.stickerContents.Top, -50 * plantsMax);
  EXPECT_LE(f.stickerContents.Top + last.Top + last.Height, f.stickerWindow.Height + 50);

  s.Choose("SmallSprite");
  EXPECT_EQ(f.stickerCells.size(), 19u);
  // A position beyond the new maximum drops to it.
  EXPECT_EQ(f.stickerScroll.Value, f.stickerScroll.Max);
  EXPECT_EQ(f.stickerContents.Top, -50 * f.stickerScroll.Max);
  s.Choose("Flowers");
  EXPECT_EQ(f.stickerCells.size(), 10u);
  // The cells that went are gone from the window too.
  size_t shown = 0;
  for (const Control* c : f.controls)
    shown += c->Name == "stickerCells" || c->Name == "stickerImages";
  EXPECT_EQ(shown, 20u);
}

TEST(Catalogue, AStripShorterThanItsWindowCannotScroll) {
  TempLibrary lib;
  lib.Png(kSource + "Stickers/Zoo/a.png", 8, 8);
  Started s({lib.Base()});
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  s.Choose("Zoo-Sticker");
  ASSERT_EQ(f.stickerCells.size(), 1u);
  EXPECT_EQ(f.stickerScroll.Max, 0);
  EXPECT_FALSE(f.stickerScroll.Enabled);
  EXPECT_EQ(f.stickerContents.Top, 0);
}

TEST(Catalogue, ACategoryNameInSmallLettersLoads) {
  Started s;
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  f.LoadingClipart("animals");
  EXPECT_EQ(f.stickerCells.size(), 22u);
}

TEST(Catalogue, LibraryEntriesLoadTheirFolderInFileOrderLeavingOutWhatIsNoPicture) {
  TempLibrary lib;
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
  ASSERT_EQ(f.stickerCells.size(), 2u);
  EXPECT_EQ(f.stickerImages[0]->Tag, lib.Path(kSource + "Stickers/Zoo/a.png"));
  EXPECT_EQ(f.stickerImages[1]->Tag, lib.Path(kSource + "Stickers/Zoo/b.png"));

  f.OnToolChosen(ToolIndex(ToolId::Background));
  s.Choose(0);
  EXPECT_EQ(f.stickerCells.size(), 15u);  // the built-in scenes
  s.Choose(1);
  ASSERT_EQ(f.stickerCells.size(), 1u);
  EXPECT_EQ(f.stickerImages[0]->Tag, lib.Path(kSource + "Backgrounds/Sea-Life/s.png"));

  // A folder emptied since start-up leaves the one empty cell.
  std::filesystem::remove(lib.Path(kSource + "Backgrounds/Sea-Life/s.png"));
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
  huge += std::string("\x10\x27\x10\x27\x00\x00\x00", 7);
  lib.File(zoo + "huge.gif", huge);
  lib.Png(zoo + "ok.png", 12, 12);
  Started s({lib.Base()});
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  s.Choose("Zoo-Sticker");
  ASSERT_EQ(f.stickerCells.size(), 1u);
  EXPECT_EQ(f.stickerImages[0]->Tag, lib.Path(zoo + "ok.png"));
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(Catalogue, TextThatNamesNoCategoryKeepsTheStrip) {
  Started s;
  PaintWindow& f = s.f();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  s.Choose("Flowers");
  // With only built-in entries, no entry is a library folder.
  f.LoadingClipart("Nothing-Sticker");
  EXPECT_EQ(f.stickerCells.size(), 10u);
  // The pencil is no library tool: nothing is loaded for it.
  f.OnToolChosen(ToolIndex(ToolId::Pencil));
  f.LoadingClipart("Anything");
  EXPECT_EQ(f.stickerCells.size(), 10u);
}

TEST(Catalogue, StartUpDecodesNoPicture) {
  Started s;
  PaintWindow& f = s.f();
  EXPECT_EQ(f.stickerCells.size(), 1u);
  EXPECT_FALSE(f.stickerImages[0]->HasPicture);
  EXPECT_EQ(f.stickerCategoryFrame.Caption, "Sprite");
}

}  // namespace
}  // namespace pimbly
