// The clip-art library: library folders found at start-up and turned back into paths, the
// built-in categories, the category box, and the strip's cells and scroll range.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/frm_paint.h"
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
  std::unique_ptr<frmPaint> form;
  explicit Started(std::vector<std::string> bases = {}) {
    platform.libraryBases = std::move(bases);
    form = std::make_unique<frmPaint>(platform);
    form->Form_Load();
  }
  frmPaint& f() { return *form; }
  // Chooses entry `index` of the category box as the user does, and lets the timer fire.
  void Choose(int32_t index) {
    f().Combo1.ListIndex = index;
    f().Combo1.Text = f().Combo1.List.at(index);
    f().Combo1_Click();
    ASSERT_TRUE(f().Timer1.Enabled);
    f().Timer1_Timer();
    EXPECT_FALSE(f().Timer1.Enabled);
  }
  void Choose(const std::string& name) {
    const auto& list = f().Combo1.List;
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
  frmPaint& f = s.f();

  EXPECT_EQ(f.Picture10.BackColor, kIndicatorGreen);
  EXPECT_EQ(f.StampList.List, (Names{"Zoo-Sticker", "Zoo-Stamp"}));
  EXPECT_EQ(f.StampAddress.List,
            (Names{lib.Path(kSource + "Stickers") + "/", lib.Path(kSource + "Stamps") + "/"}));
  EXPECT_EQ(f.BackgroundList.List, (Names{"apple-Background", "Sea-Life-Background"}));
  EXPECT_EQ(f.LibraryEntryFolder(f.BackgroundAddress, 1, "Sea-Life-Background"),
            lib.Path(kSource + "Backgrounds/Sea-Life"));
  EXPECT_EQ(f.LibraryEntryFolder(f.StampAddress, 1, "Zoo-Stamp"), lib.Path(kSource + "Stamps/Zoo"));
  // Start-up offers the library's sticker entries and selects the first.
  EXPECT_EQ(f.Combo1.List, f.StampList.List);
  EXPECT_EQ(f.Combo1.ListIndex, 0);
}

TEST(LibraryFolders, TheFirstRootFoundIsTheOnlyOneRead) {
  TempLibrary first, second;
  first.Png(kSource + "Stickers/One/a.png", 8, 8);
  second.Png(kSource + "Stickers/Two/a.png", 8, 8);
  TempLibrary none;  // no Zorvane folder: passed over
  Started s({none.Base(), first.Base(), second.Base()});
  EXPECT_EQ(s.f().StampList.List, (Names{"One-Sticker"}));
}

TEST(LibraryFolders, IndicatorShowsWhetherALibraryIsThere) {
  TempLibrary bare;
  bare.Folder("Zorvane");  // a root without "Source"
  Started with({bare.Base()});
  EXPECT_EQ(with.f().Picture10.BackColor, kIndicatorGreen);
  EXPECT_TRUE(with.f().StampList.List.empty());
  EXPECT_TRUE(with.f().BackgroundList.List.empty());

  Started without({"/nonexistent-pimbly-base/"});
  EXPECT_EQ(without.f().Picture10.BackColor, kIndicatorRed);
  EXPECT_TRUE(without.f().Combo1.List.empty());
  EXPECT_FALSE(without.f().Timer1.Enabled);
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
  frmPaint& f = s.f();
  f.optTools_Click(ToolIndex(ToolId::Stamp));
  EXPECT_EQ(f.Frame4.Caption, "Sprites");
  EXPECT_TRUE(f.fraStamp.Visible);
  EXPECT_EQ(f.Combo1.List, (Names{"Animals", "Birds", "Flowers", "Plants", "Pupils", "Others",
                                  "SmallSprite", "Zoo-Sticker"}));
  EXPECT_EQ(f.Combo1.Text, "Animals");
  EXPECT_TRUE(f.Timer1.Enabled);

  // Choosing the stamp again keeps the category the user chose.
  s.Choose("Birds");
  f.optTools_Click(ToolIndex(ToolId::Stamp));
  EXPECT_EQ(f.Combo1.Text, "Birds");
  EXPECT_FALSE(f.Timer1.Enabled);

  f.optTools_Click(ToolIndex(ToolId::Background));
  EXPECT_EQ(f.Frame4.Caption, "Scenery");
  EXPECT_EQ(f.Combo1.List, (Names{"Scenery", "Sea-Background"}));
  f.optTools_Click(ToolIndex(ToolId::Pencil));
  EXPECT_FALSE(f.fraStamp.Visible);
}

TEST(Catalogue, EachBuiltInCategoryFillsTheStripWithItsPictures) {
  Started s;
  frmPaint& f = s.f();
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
    f.optTools_Click(ToolIndex(c.tool));
    s.Choose(c.name);
    ASSERT_EQ(f.Picture11.size(), c.count) << c.name;
    ASSERT_EQ(f.Image2.size(), c.count) << c.name;
    for (size_t i = 0; i < c.count; ++i) {
      EXPECT_TRUE(f.Image2[i]->HasPicture) << c.name << " " << i;
      // Thumbnails at the cell's size, not the pictures themselves.
      EXPECT_EQ(f.Image2[i]->Image.Width() * kTwipsPerPixel, f.Picture11[0]->Width) << c.name;
    }
  }
}

TEST(Catalogue, CellsGrowAndShrinkWithTheCategoryAndTheScrollRangeFollows) {
  Started s;
  frmPaint& f = s.f();
  f.optTools_Click(ToolIndex(ToolId::Stamp));
  s.Choose("Plants");
  ASSERT_EQ(f.Picture11.size(), 34u);
  for (size_t i = 1; i < f.Picture11.size(); ++i) {
    const PictureBox& above = *f.Picture11[i - 1];
    EXPECT_EQ(f.Picture11[i]->Top, above.Top + above.Height + 100) << i;
    EXPECT_EQ(f.Picture11[i]->Left, f.Picture11[0]->Left);
    EXPECT_EQ(f.Picture11[i]->Height, f.Picture11[0]->Height);
    EXPECT_EQ(f.Image2[i]->Container, f.Picture11[i].get());
  }
  const PictureBox& last = *f.Picture11.back();
  EXPECT_EQ(f.Picture15.Height, last.Top + last.Height + 100);
  const int32_t plantsMax = CLng((f.Picture15.Height - f.Picture14.Height) / 50.0);
  EXPECT_EQ(f.VScroll1.Max, plantsMax);
  EXPECT_TRUE(f.VScroll1.Enabled);
  // The longest strip scrolled to its end shows its last cell.
  f.VScroll1.Value = f.VScroll1.Max;
  f.VScroll1_Change();
  EXPECT_EQ(f.Picture15.Top, -50 * plantsMax);
  EXPECT_LE(f.Picture15.Top + last.Top + last.Height, f.Picture14.Height + 50);

  s.Choose("SmallSprite");
  EXPECT_EQ(f.Picture11.size(), 19u);
  // A position beyond the new maximum drops to it.
  EXPECT_EQ(f.VScroll1.Value, f.VScroll1.Max);
  EXPECT_EQ(f.Picture15.Top, -50 * f.VScroll1.Max);
  s.Choose("Flowers");
  EXPECT_EQ(f.Picture11.size(), 10u);
  // The cells that went are gone from the window too.
  size_t shown = 0;
  for (const Control* c : f.controls) shown += c->Name == "Picture11" || c->Name == "Image2";
  EXPECT_EQ(shown, 20u);
}

TEST(Catalogue, AStripShorterThanItsWindowCannotScroll) {
  TempLibrary lib;
  lib.Png(kSource + "Stickers/Zoo/a.png", 8, 8);
  Started s({lib.Base()});
  frmPaint& f = s.f();
  f.optTools_Click(ToolIndex(ToolId::Stamp));
  s.Choose("Zoo-Sticker");
  ASSERT_EQ(f.Picture11.size(), 1u);
  EXPECT_EQ(f.VScroll1.Max, 0);
  EXPECT_FALSE(f.VScroll1.Enabled);
  EXPECT_EQ(f.Picture15.Top, 0);
}

TEST(Catalogue, ACategoryNameInSmallLettersLoads) {
  Started s;
  frmPaint& f = s.f();
  f.optTools_Click(ToolIndex(ToolId::Stamp));
  f.LoadingClipart("animals");
  EXPECT_EQ(f.Picture11.size(), 22u);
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
  frmPaint& f = s.f();

  f.optTools_Click(ToolIndex(ToolId::Stamp));
  s.Choose(7);  // the first library entry
  ASSERT_EQ(f.Picture11.size(), 2u);
  EXPECT_EQ(f.Image2[0]->Tag, lib.Path(kSource + "Stickers/Zoo/a.png"));
  EXPECT_EQ(f.Image2[1]->Tag, lib.Path(kSource + "Stickers/Zoo/b.png"));

  f.optTools_Click(ToolIndex(ToolId::Background));
  s.Choose(0);
  EXPECT_EQ(f.Picture11.size(), 15u);  // the built-in scenes
  s.Choose(1);
  ASSERT_EQ(f.Picture11.size(), 1u);
  EXPECT_EQ(f.Image2[0]->Tag, lib.Path(kSource + "Backgrounds/Sea-Life/s.png"));

  // A folder emptied since start-up leaves the one empty cell.
  std::filesystem::remove(lib.Path(kSource + "Backgrounds/Sea-Life/s.png"));
  f.LoadingClipart("Sea-Life-Background");
  ASSERT_EQ(f.Picture11.size(), 1u);
  EXPECT_FALSE(f.Image2[0]->HasPicture);
  EXPECT_TRUE(f.Image2[0]->Tag.empty());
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
  frmPaint& f = s.f();
  f.optTools_Click(ToolIndex(ToolId::Stamp));
  s.Choose("Zoo-Sticker");
  ASSERT_EQ(f.Picture11.size(), 1u);
  EXPECT_EQ(f.Image2[0]->Tag, lib.Path(zoo + "ok.png"));
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(Catalogue, TextThatNamesNoCategoryKeepsTheStrip) {
  Started s;
  frmPaint& f = s.f();
  f.optTools_Click(ToolIndex(ToolId::Stamp));
  s.Choose("Flowers");
  // With only built-in entries, no entry is a library folder.
  f.LoadingClipart("Nothing-Sticker");
  EXPECT_EQ(f.Picture11.size(), 10u);
  // The pencil is no library tool: nothing is loaded for it.
  f.optTools_Click(ToolIndex(ToolId::Pencil));
  f.LoadingClipart("Anything");
  EXPECT_EQ(f.Picture11.size(), 10u);
}

TEST(Catalogue, StartUpDecodesNoPicture) {
  Started s;
  frmPaint& f = s.f();
  EXPECT_EQ(f.Picture11.size(), 1u);
  EXPECT_FALSE(f.Image2[0]->HasPicture);
  EXPECT_EQ(f.Frame4.Caption, "Sprite");
}

}  // namespace
}  // namespace pimbly
