// The toolbox: the selection procedure, the pointers over the canvas, and the toolbox's own
// click and hover handlers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/frm_paint.h"
#include "support/fake_platform.h"
#include "support/started_form.h"
#include "tools/cursors.h"

namespace pimbly {
namespace {

using testing::FakePlatform;
namespace fs = std::filesystem;

using Started = testing::StartedForm;

bool ShowsArrow(int32_t tool) { return tool == 0 || tool == 16 || tool == 18; }

TEST(Toolbox, ChoosingAToolShowsOnlyItsFrameAndPanels) {
  Started s;
  frmPaint& f = s.f();
  for (int32_t tool = 0; tool < kToolCount; ++tool) {
    if (tool == 17) continue;
    f.Picture1.Visible = true;  // the stamp shadow, left over on the canvas
    s.platform.focused.clear();
    f.optTools_Click(tool);
    for (int32_t i = 0; i < kToolCount; ++i) EXPECT_EQ(f.Shape2[i]->Visible, i == tool) << tool;
    EXPECT_EQ(f.intTool, tool);
    EXPECT_EQ(f.PicAlbum.Visible, tool == 8) << tool;
    EXPECT_EQ(f.fraStamp.Visible, tool == 12 || tool == 18) << tool;
    EXPECT_FALSE(f.Picture1.Visible) << tool;
    EXPECT_EQ(f.sta.Panels[0].Text, f.ToolHint()) << tool;
    EXPECT_EQ(f.sta.Panels[1].Text, "0,0") << tool;
    EXPECT_EQ(f.picPaint.MousePointer, ShowsArrow(tool) ? kPointerArrow : kPointerCustom) << tool;
    EXPECT_EQ(f.ZoomPic.MousePointer, f.picPaint.MousePointer) << tool;
    EXPECT_EQ(f.ZoomPic.MouseIcon, f.picPaint.MouseIcon) << tool;
    ASSERT_FALSE(s.platform.focused.empty()) << tool;
    EXPECT_EQ(s.platform.focused.back(), "picPaint") << tool;
  }
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST(Toolbox, TheStripTakesTheCaptionOfItsTool) {
  Started s;
  frmPaint& f = s.f();
  f.optTools_Click(12);
  EXPECT_EQ(f.Frame4.Caption, "Sprites");
  f.optTools_Click(18);
  EXPECT_EQ(f.Frame4.Caption, "Scenery");
  f.optTools_Click(2);
  EXPECT_EQ(f.Frame4.Caption, "Scenery");  // hidden, but kept for the next time
}

TEST(Toolbox, TheMagnifierRemembersTheScrollBars) {
  Started s;
  frmPaint& f = s.f();
  f.vscPaint.Value = 40;
  f.vscPaint.Max = 300;
  f.vscPaint.Enabled = true;
  f.hscPaint.Value = 25;
  f.hscPaint.Max = 200;
  f.hscPaint.Enabled = false;
  f.optTools_Click(2);
  EXPECT_EQ(f.varSavedVValue, 0) << "only the magnifier records them";
  f.optTools_Click(9);
  EXPECT_EQ(f.varSavedVValue, 40);
  EXPECT_EQ(f.varSavedVMax, 300);
  EXPECT_TRUE(f.blnSavedVEnabled);
  EXPECT_EQ(f.varSavedHValue, 25);
  EXPECT_EQ(f.intSavedHMax, 200);
  EXPECT_FALSE(f.blnSavedHEnabled);
}

TEST(Toolbox, AnyToolButSelectHidesTheMagnifiedSelection) {
  for (int32_t tool : {0, 2}) {
    Started s;
    s.f().ZoomPic.Visible = true;
    s.f().Picture33.Visible = true;
    s.f().optTools_Click(tool);
    EXPECT_EQ(s.f().Picture33.Visible, tool == 0);
  }
}

TEST(Toolbox, PressingAToolButtonAbandonsTheCurve) {
  Started s;
  for (auto& handle : s.f().imgBezier) handle->Visible = true;
  s.f().optTools_MouseDown(4);
  for (auto& handle : s.f().imgBezier) EXPECT_FALSE(handle->Visible);
}

TEST(Toolbox, EveryToolFindsItsPointerFile) {
  Started s;
  frmPaint& f = s.f();
  for (int32_t tool = 0; tool < kToolCount; ++tool) {
    if (tool == 17 || ShowsArrow(tool)) continue;
    f.picPaint.MouseIcon.reset();
    f.optTools_Click(tool);
    ASSERT_NE(f.picPaint.MouseIcon, nullptr) << tool;
    EXPECT_GT(f.picPaint.MouseIcon->image.width, 0) << tool;
  }
}

// A program folder whose Cursors/ holds only some pointer files, one of them corrupt.
struct PartialCursors {
  fs::path root;
  PartialCursors() {
    root = fs::temp_directory_path() / ("pimbly-cursors-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Cursors");
    for (const char* name : {"pencil.cur", "cross.cur", "empty.ico"})
      fs::copy_file(fs::path(PIMBLY_ASSETS) / "Cursors" / name, root / "Cursors" / name);
    std::ofstream(root / "Cursors" / "zoom.cur") << "not a pointer file";
  }
  ~PartialCursors() { fs::remove_all(root); }
};

TEST(Toolbox, AMissingOrBrokenPointerFileKeepsTheLastIconSilently) {
  PartialCursors folder;
  Started s;
  frmPaint& f = s.f();
  s.platform.programFolder = folder.root.string();

  f.optTools_Click(2);
  const auto pencil = f.picPaint.MouseIcon;
  ASSERT_NE(pencil, nullptr);
  f.optTools_Click(0);
  EXPECT_EQ(f.picPaint.MousePointer, kPointerArrow);
  EXPECT_EQ(f.ZoomPic.MousePointer, kPointerArrow);

  for (int32_t tool : {10, 9}) {  // fill.cur is missing, zoom.cur unreadable
    f.optTools_Click(tool);
    EXPECT_EQ(f.intTool, tool);
    EXPECT_EQ(f.picPaint.MousePointer, kPointerCustom) << tool;
    EXPECT_EQ(f.picPaint.MouseIcon, pencil) << tool;
    // The magnified view is not brought along when the pointer could not be loaded.
    EXPECT_EQ(f.ZoomPic.MousePointer, kPointerArrow) << tool;
  }
  EXPECT_TRUE(s.platform.messages.empty());

  f.optTools_Click(4);
  EXPECT_NE(f.picPaint.MouseIcon, pencil);
  EXPECT_EQ(f.ZoomPic.MouseIcon, f.picPaint.MouseIcon);
  EXPECT_EQ(f.ZoomPic.MousePointer, kPointerCustom);
}

TEST(Toolbox, TheArrowToolsShowTheArrowEvenAfterTheEraser) {
  for (int32_t tool : {0, 16, 18}) {
    Started s;
    s.f().optTools_Click(11);
    const auto empty = s.f().picPaint.MouseIcon;
    s.f().optTools_Click(tool);
    EXPECT_EQ(s.f().picPaint.MousePointer, kPointerArrow) << tool;
    EXPECT_EQ(s.f().picPaint.MouseIcon, empty) << "the custom icon is kept for later";
  }
}

TEST(Toolbox, ClickingTheBackgroundClosesThePopUpAndAddsNoCategory) {
  Started s;
  frmPaint& f = s.f();
  const auto categories = f.Combo1.List;
  f.Picture3.Visible = true;
  for (int i = 0; i < 3; ++i) f.fraTools_Click();
  EXPECT_FALSE(f.Picture3.Visible);
  EXPECT_EQ(f.Combo1.List, categories);
  EXPECT_EQ(s.platform.focused.back(), "picPaint");
}

TEST(Toolbox, LeavingTheCanvasHidesTheShadowOfTheCurrentTool) {
  struct Case {
    int32_t tool;
    bool squareStays, shadowStays;
  } cases[] = {{11, false, true}, {12, true, false}, {2, true, true}};
  for (const Case& c : cases) {
    Started s;
    frmPaint& f = s.f();
    f.intTool = c.tool;
    f.Picture8.Visible = true;
    f.Picture1.Visible = true;
    f.fraTools_MouseMove();
    EXPECT_EQ(f.Picture8.Visible, c.squareStays) << c.tool;
    EXPECT_EQ(f.Picture1.Visible, c.shadowStays) << c.tool;
  }
}

TEST(Toolbox, TheEraserSquareComesBackAtTheNextMoveOverTheCanvas) {
  Started s;
  frmPaint& f = s.f();
  f.optTools_Click(11);
  f.picPaint_MouseMove(0, 0, 40, 40);
  EXPECT_TRUE(f.Picture8.Visible);
  f.fraTools_MouseMove();
  EXPECT_FALSE(f.Picture8.Visible);
  f.picPaint_MouseMove(0, 0, 41, 40);
  EXPECT_TRUE(f.Picture8.Visible);
}

}  // namespace
}  // namespace pimbly
