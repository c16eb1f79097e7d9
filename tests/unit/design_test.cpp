// The window's design as the view and the keyboard rely on it: controls in stacking order,
// each named once, the toolbox's buttons each in a cell of their own, and the menus' entries
// each with their own name.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "app/paint_window.h"
#include "support/fake_platform.h"

namespace pimbly {
namespace {

using testing::FakePlatform;

// Built but not started: what the design alone leaves.
struct Designed {
  FakePlatform platform;
  PaintWindow f{platform};
};

TEST(Design, EveryContainerComesBeforeWhatItHolds) {
  Designed d;
  std::set<const Control*> seen;
  for (const Control* c : d.f.controls) {
    // A timer is never drawn: it may sit in a holder the view does not show.
    if (c->Container && c->Kind != ControlKind::Timer) {
      EXPECT_TRUE(seen.count(c->Container))
          << c->Name << " " << c->Index << " comes before its container " << c->Container->Name;
    }
    EXPECT_TRUE(seen.insert(c).second) << c->Name << " " << c->Index << " is shown twice";
  }
}

// Tests, the keyboard's focus and the state dump find controls by name and index.
TEST(Design, EachShownControlHasANameAndIndexOfItsOwn) {
  Designed d;
  std::set<std::pair<std::string, int32_t>> names;
  for (const Control* c : d.f.controls) {
    EXPECT_FALSE(c->Name.empty()) << "a control at " << c->Left << "," << c->Top;
    EXPECT_TRUE(names.insert({c->Name, c->Index}).second) << c->Name << " " << c->Index;
  }
}

TEST(Design, EachToolButtonSitsInACellOfItsOwnInsideTheToolbox) {
  Designed d;
  std::map<std::pair<int32_t, int32_t>, int32_t> cells;
  for (int32_t i = 0; i < kToolCount; ++i) {
    const PictureBox& b = *d.f.toolButtons[i];
    EXPECT_EQ(b.Container, &d.f.toolbox);
    EXPECT_LE(b.Right(), d.f.toolbox.Width) << i;
    EXPECT_LE(b.Bottom(), d.f.toolbox.Height) << i;
    if (!b.Visible) continue;
    const auto [other, added] = cells.insert({{b.Left, b.Top}, i});
    EXPECT_TRUE(added) << "tools " << other->second << " and " << i << " share a cell";
  }
}

void CollectNames(const MenuItem& menu, std::set<std::pair<std::string, int32_t>>& names) {
  for (const MenuItem* item : menu.Items) {
    if (item->Separator()) continue;
    EXPECT_FALSE(item->Caption.empty()) << item->Name;
    EXPECT_TRUE(names.insert({item->Name, item->Index}).second) << item->Name << " " << item->Index;
    CollectNames(*item, names);
  }
}

TEST(Design, EachMenuEntryHasANameOfItsOwn) {
  Designed d;
  std::set<std::pair<std::string, int32_t>> names;
  MenuItem bar;
  bar.Items = d.f.menuBar;
  CollectNames(bar, names);
  EXPECT_EQ(d.f.menuBar.size(), 6u);
}

}  // namespace
}  // namespace pimbly
