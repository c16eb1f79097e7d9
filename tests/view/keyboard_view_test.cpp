// A child without a mouse: Tab goes from part to part of the window, the arrows move within a
// group, Space and Enter press, and on the picture the keys drive a pointer that draws; a
// screen reader hears names change.
#include <QAccessible>
#include <QApplication>
#include <functional>

#include "ui/pointer_cursor.h"
#include "view/view_fixture.h"

namespace pimbly::ui::testing {
namespace {

// Drives the window by keys alone, sent to whichever widget has the focus. The helpers are public
// because some tests keep tables of functions that take a KeyboardView& and call them from there.
class KeyboardView : public ViewTest {
 public:
  void SetUp() override {
    ViewTest::SetUp();
    // QApplication::focusWidget() is null while no window of the program is active, so nothing
    // here works before activation. The loop over the tools calls SetUp again for its fresh
    // windows and relies on this too.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QWidget* target = QApplication::focusWidget();
    // Leaves this helper alone on failure: the test goes on after the key that could not be sent.
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, mods);
  }
  void Focus(const Control& c) {
    // The reason given is neither Tab nor the mouse, so this places the focus without itself
    // counting as a move by keyboard.
    W(c)->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
  }
  bool Focused(const Control& c) const { return QApplication::focusWidget() == W(c); }
  // The picture point under the keyboard's pointer when it starts: the middle of what is seen.
  QPoint StartPoint() const {
    QWidget* canvas = W(form->canvas);
    // The visible region is in the widget's coordinates; taking away the client origin turns its
    // middle into a picture point.
    return canvas->visibleRegion().boundingRect().center() -
           window->ViewFor(form->canvas)->ClientOrigin();
  }
  void Repeat(Qt::Key key, int n, Qt::KeyboardModifiers mods = {}) {
    for (int i = 0; i < n; ++i) Key(key, mods);
  }
};

TEST_F(KeyboardView, TabVisitsThePartsOfTheWindowInOrderAndShiftTabGoesBack) {
  // Takes the help panel out of the way, so that it adds no stops to the round.
  form->helpPanel.Visible = false;
  window->Sync();
  ASSERT_TRUE(Focused(form->canvas)) << "the picture has the keys at start";
  // The toolbox is entered at the tool in use, the other groups at their first button. The last
  // entry repeats the first, because Tab after the picture starts the round again.
  const std::vector<const Control*> forward = {form->toolbarButtons[0].get(),
                                               form->toolButtons[form->toolIndex].get(),
                                               form->swatches[0].get(),
                                               &form->widthSlider,
                                               &form->lineStyleButton,
                                               &form->fillStyleButton,
                                               &form->canvas,
                                               form->toolbarButtons[0].get()};
  for (const Control* c : forward) {
    Key(Qt::Key_Tab);
    EXPECT_TRUE(Focused(*c)) << "Tab should reach " << c->Name;
  }
  // Qt reports Shift+Tab as the key Backtab. The focus stands on the toolbar after the round, so
  // going back first reaches the picture and then the fill style button.
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(Focused(form->canvas));
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(Focused(form->fillStyleButton));
}

TEST_F(KeyboardView, ArrowsMoveWithinAGroupByWhereItsButtonsSit) {
  auto tools = [this](int i) -> const Control& { return *form->toolButtons[i]; };
  auto swatch = [this](int i) -> const Control& { return *form->swatches[i]; };
  auto toolbar = [this](int i) -> const Control& { return *form->toolbarButtons[i]; };
  // One key press: the focus is put on button `from` of the group, and after the key it must be on
  // button `to`.
  struct Step {
    std::function<const Control&(int)> group;
    int from;
    Qt::Key key;
    int to;
  };
  // Numbers run down the columns: beside tool 0 is tool 9 and below it tool 1; beside swatch 4 is
  // swatch 12 and below that 13. At an edge, or in a single row, from and to are the same.
  const std::vector<Step> steps = {
      {tools, 0, Qt::Key_Right, 9},    // Select to the Magnifier beside it
      {tools, 9, Qt::Key_Left, 0},     //
      {tools, 0, Qt::Key_Down, 1},     // down the left column
      {tools, 0, Qt::Key_Up, 0},       // the top edge keeps the focus
      {swatch, 4, Qt::Key_Right, 12},  // dark red to red
      {swatch, 12, Qt::Key_Down, 13},  //
      {toolbar, 2, Qt::Key_Right, 3},  //
      {toolbar, 2, Qt::Key_Down, 2},   // a single row
  };
  for (const Step& s : steps) {
    Focus(s.group(s.from));
    Key(s.key);
    EXPECT_TRUE(Focused(s.group(s.to))) << s.group(s.from).Name << " " << s.from << " -> " << s.to;
  }
}

TEST_F(KeyboardView, SpaceAndEnterPressTheFocusedButtonAndShiftEnterSetsTheFillColour) {
  constexpr int kRed = 12, kBlue = 9;
  Focus(*form->toolButtons[ToolIndex(ToolId::Rectangle)]);
  Key(Qt::Key_Space);
  EXPECT_EQ(form->CurrentTool(), ToolId::Rectangle);
  Focus(*form->swatches[kRed]);
  Key(Qt::Key_Return);
  EXPECT_EQ(form->style.foreground, kPaletteColours[kRed]);
  Focus(*form->swatches[kBlue]);
  Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(form->style.fill, kPaletteColours[kBlue]);
  // Shift+Enter changed the fill colour alone; the foreground keeps the red chosen before.
  EXPECT_EQ(form->style.foreground, kPaletteColours[kRed]);
}

TEST_F(KeyboardView, TheLineStylePopUpOpensAndChoosesWithKeys) {
  Focus(form->lineStyleButton);
  Key(Qt::Key_Space);
  ASSERT_TRUE(form->lineStylePopup.Visible);
  ASSERT_EQ(platform.focused.back(), "lineStylePopup");
  Focus(form->lineStylePopup);  // as the real platform does
  Key(Qt::Key_Down);            // into the rows, at the style in use
  EXPECT_TRUE(Focused(*form->lineStyleRows[0]));
  // From row 0, the style in use, one step down leads to row 1, so Enter chooses style 1 and
  // closes the pop-up.
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_EQ(form->style.lineStyle, 1);
  EXPECT_FALSE(form->lineStylePopup.Visible);
}

TEST_F(KeyboardView, KeysDrawARectangleOnThePicture) {
  form->SelectTool(ToolIndex(ToolId::Rectangle));
  form->SetForegroundColour(kPaletteColours[12]);
  window->Sync();
  Focus(form->canvas);
  const QPoint a = StartPoint();
  // The first Space presses the pointer's button and the next one lets it go; the arrows in
  // between drag.
  Key(Qt::Key_Space);
  Repeat(Qt::Key_Right, 3, Qt::ShiftModifier);
  Repeat(Qt::Key_Down, 2, Qt::ShiftModifier);
  Repeat(Qt::Key_Right, 4);
  Key(Qt::Key_Space);
  // An arrow moves the pointer one pixel, and ten with Shift: 3 * 10 + 4 = 34 to the right and 2 *
  // 10 = 20 down.
  const QPoint b = a + QPoint(34, 20);
  const Surface& picture = form->canvas.Image;
  EXPECT_EQ(picture.GetPixel(a.x(), a.y()), kPaletteColours[12]);
  EXPECT_EQ(picture.GetPixel(b.x(), b.y()), kPaletteColours[12]);
  EXPECT_EQ(picture.GetPixel((a.x() + b.x()) / 2, (a.y() + b.y()) / 2), kWhite) << "an outline";
  EXPECT_TRUE(form->undoEntry.Enabled);
}

TEST_F(KeyboardView, KeysSelectAPieceAndDragItAway) {
  form->SelectTool(ToolIndex(ToolId::Select));
  window->Sync();
  const QPoint a = StartPoint();
  form->canvas.Image.FilledBox(a.x() + 2, a.y() + 2, a.x() + 12, a.y() + 12, kBlack);
  // Drawing straight into the image does not go through a tool, so the canvas is told to show it
  // anew.
  form->platform().Refresh(form->canvas);
  window->Sync();
  Focus(form->canvas);
  Key(Qt::Key_Space);
  // Two steps of ten each way select twenty pixels from the start point, enough to enclose the
  // black square, which spans 2 to 12.
  Repeat(Qt::Key_Right, 2, Qt::ShiftModifier);
  Repeat(Qt::Key_Down, 2, Qt::ShiftModifier);
  Key(Qt::Key_Space);
  ASSERT_TRUE(form->floatingSelection.Visible);
  // Into the selection, then drag it forty pixels to the right.
  Repeat(Qt::Key_Left, 10);
  // Ten back from the far corner puts the pointer at the middle of the selection. A press outside
  // it would not drag the piece.
  Repeat(Qt::Key_Up, 10);
  Key(Qt::Key_Space);
  Repeat(Qt::Key_Right, 4, Qt::ShiftModifier);
  Key(Qt::Key_Space);
  // Until it is committed the piece floats above the picture, so the pixels are read after this.
  form->CommitSelection();
  const Surface& picture = form->canvas.Image;
  // Offset 7 was the middle of the black square; forty pixels on it is 47.
  EXPECT_EQ(picture.GetPixel(a.x() + 7, a.y() + 7), kWhite) << "the piece left its place";
  EXPECT_EQ(picture.GetPixel(a.x() + 47, a.y() + 7), kBlack) << "and lies forty pixels on";
}

// The keyboard's pointer sends what a mouse would, so every tool works with it: a table of
// tools, the keys pressed on the picture, and what the tool left.
TEST_F(KeyboardView, EveryKindOfToolWorksWithTheKeyboardsPointer) {
  // Colours hold red in the low byte, so 0x0000FF is red and 0xFF0000 blue.
  constexpr Color kRed = 0x0000FF, kBlue = 0xFF0000;
  // `keys` works the tool, `left` looks for its result given the point where the pointer started,
  // and `what` names that result in a failure.
  struct Case {
    ToolId tool;
    std::function<void(KeyboardView&)> keys;
    std::function<bool(KeyboardView&, QPoint start)> left;
    const char* what;
  };
  // A press and a release with no move between them, as a click of the mouse would be.
  auto click = [](KeyboardView& t) {
    t.Key(Qt::Key_Space);
    t.Key(Qt::Key_Space);
  };
  const std::vector<Case> cases = {
      {ToolId::Pencil,
       [](KeyboardView& t) {
         t.Key(Qt::Key_Space);
         t.Repeat(Qt::Key_Right, 2, Qt::ShiftModifier);
         t.Key(Qt::Key_Space);
       },
       [](KeyboardView& t, QPoint a) {
         return t.form->canvas.Image.GetPixel(a.x() + 10, a.y()) == kRed;
       },
       "a stroke twenty pixels long"},
      {ToolId::Fill, click,
       [](KeyboardView& t, QPoint) { return t.form->canvas.Image.GetPixel(1, 1) == kRed; },
       "the white picture filled"},
      {ToolId::ColorPicker, click,
       [](KeyboardView& t, QPoint) { return t.form->style.foreground == kBlue; },
       "the picked colour in the foreground"},
      {ToolId::Polygon,
       [click](KeyboardView& t) {
         // Three corners: the start, thirty pixels to the right, and thirty down from there; Enter
         // then finishes the figure. The check looks at the middle of the first two sides, (15, 0)
         // and (30, 15) from the start.
         click(t);
         t.Repeat(Qt::Key_Right, 3, Qt::ShiftModifier);
         click(t);
         t.Repeat(Qt::Key_Down, 3, Qt::ShiftModifier);
         click(t);
         t.Key(Qt::Key_Return);
       },
       [](KeyboardView& t, QPoint a) {
         return t.form->canvas.Image.GetPixel(a.x() + 15, a.y()) == kRed &&
                t.form->canvas.Image.GetPixel(a.x() + 30, a.y() + 15) == kRed;
       },
       "two sides of a triangle"},
      {ToolId::Text, click, [](KeyboardView& t, QPoint) { return t.form->textBox.Visible; },
       "the text box open where the pointer is"},
      {ToolId::Magnifier, click,
       [](KeyboardView& t, QPoint) {
         return t.form->zoom.Level() == 1 && t.form->zoomView.Visible;
       },
       "the picture magnified"},
  };
  for (const Case& c : cases) {
    // A fresh window for each tool; the old one goes before the model it shows.
    window.reset();
    form.reset();
    // Called by hand, since the test framework runs it once per test and the loop needs a new form
    // and window for every tool.
    SetUp();
    form->SelectTool(ToolIndex(c.tool));
    form->SetForegroundColour(kRed);
    window->Sync();
    const QPoint a = StartPoint();
    // The picker needs something to find: on the white picture a blue square is laid around the
    // start point, and blue differs from the red foreground just set.
    if (c.tool == ToolId::ColorPicker) {
      form->canvas.Image.FilledBox(a.x() - 5, a.y() - 5, a.x() + 5, a.y() + 5, kBlue);
      form->platform().Refresh(form->canvas);
    }
    Focus(form->canvas);
    c.keys(*this);
    EXPECT_TRUE(c.left(*this, a)) << ToolRowFor(ToolIndex(c.tool)).name << ": " << c.what;
  }
}

TEST_F(KeyboardView, TheFocusMarkShowsOnceTheKeyboardMovedItAndGoesWithTheMouse) {
  QWidget* tool = W(*form->toolButtons[0]);
  // Samples a point one pixel in from the left edge at half height, where the focus mark is drawn.
  auto edge = [&] { return OnScreen(tool).pixelColor(1, tool->height() / 2); };
  const QColor plain = edge();
  Focus(*form->toolButtons[0]);
  // Down and up again ends on the same button, but now the arrow keys brought the focus there, and
  // the mark appears.
  Key(Qt::Key_Down);
  Key(Qt::Key_Up);
  ASSERT_TRUE(Focused(*form->toolButtons[0]));
  EXPECT_EQ(edge(), QColor(255, 215, 0));
  // Using the mouse puts the mark away. The focus then returns to the button without a key, and
  // its edge must look as it did at first.
  Click(W(form->canvas), CanvasPoint(5, 5));
  Focus(*form->toolButtons[0]);
  EXPECT_EQ(edge(), plain);
}

TEST_F(KeyboardView, AScreenReaderGetsRolesAndNamesAndPassesOverDecoration) {
  // Choosing red first makes the name of the foreground box change with the colour, which the
  // first entry below checks.
  Focus(*form->swatches[12]);
  Key(Qt::Key_Return);
  struct Expect {
    const Control* control;
    QAccessible::Role role;
    std::string name;
    // False for decoration, which reports itself as invisible so that a screen reader passes over
    // it.
    bool shown;
  };
  const std::vector<Expect> expected = {
      {&form->foregroundColourBox, QAccessible::Button, "Foreground colour: Red", true},
      {form->swatches[12].get(), QAccessible::Button, "Red", true},
      {form->toolButtons[0].get(), QAccessible::Button, "Select", true},
      {&form->toolbox, QAccessible::Grouping, "Tools", true},
      {&form->canvas, QAccessible::Canvas,
       "Picture, " + std::to_string(form->canvas.Image.Width()) + " by " +
           std::to_string(form->canvas.Image.Height()) + " pixels",
       true},
      {&form->colourBoxesFrame, QAccessible::Graphic, "", false},  // an etched frame
      {&form->widthSample, QAccessible::Graphic, "", false},
  };
  for (const Expect& e : expected) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(W(*e.control));
    ASSERT_NE(a, nullptr) << e.control->Name;
    EXPECT_EQ(a->role(), e.role) << e.control->Name;
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), e.name);
    EXPECT_EQ(a->state().invisible, !e.shown) << e.control->Name;
  }
}

TEST(PointerSize, ThePointersFollowTheDesktopsPointerSize) {
  // The sizes map as size / 24 rounded: 32 gives 1, 48 gives 2, 64 gives 3 and 96 gives 4. Zero
  // and negative sizes count as scale 1, and a huge one stops at 8.
  const std::vector<std::pair<int, int>> scales = {{0, 1},  {-5, 1}, {24, 1}, {32, 1},
                                                   {48, 2}, {64, 3}, {96, 4}, {1000, 8}};
  for (const auto& [size, scale] : scales) EXPECT_EQ(PointerScaleFor(size), scale) << size;
  CursorImage image;
  image.width = image.height = 32;
  image.hotX = 3;
  image.hotY = 5;
  // The pixel count has to match 32 by 32, or the result would be the plain arrow.
  image.argb.assign(32 * 32, 0xFF000000u);
  const QCursor large = CursorFromImage(image, 2);
  EXPECT_EQ(large.pixmap().size(), QSize(64, 64));
  // The hot spot goes to the middle of its enlarged pixel: 3 * 2 + 1 = 7 and 5 * 2 + 1 = 11.
  EXPECT_EQ(large.hotSpot(), QPoint(7, 11));
}

// The strip has a few cells whatever the category's size; walking down it with the arrows
// scrolls it along, and the keys stay on the sticker reached, to the last one.
TEST_F(KeyboardView, TheArrowsWalkTheWholeStickerStrip) {
  form->OnToolChosen(ToolIndex(ToolId::Stamp));
  form->LoadingClipart("Plants");
  window->Sync();
  const size_t count = form->stickerShelf.Count();
  ASSERT_EQ(count, 34u);
  // With fewer cells than stickers, the walk can't reach the end without scrolling.
  ASSERT_LT(form->stickerCells.size(), count);
  Focus(*form->stickerImages[0]);
  // Tells the sticker by the path in the image's Tag, not by the cell's index, since the cells
  // show other stickers once the strip has scrolled.
  const auto focusedPlace = [this]() -> std::string {
    for (const auto& image : form->stickerImages)
      if (Focused(*image)) return image->Tag;
    return "(no sticker has the keys)";
  };
  for (size_t place = 1; place < count; ++place) {
    Key(Qt::Key_Down);
    ASSERT_EQ(focusedPlace(), form->stickerShelf.Path(place)) << place;
    const QWidget* cell = QApplication::focusWidget();
    const QRect shown = W(form->stickerWindow)->rect();
    // The cell's place is worked out in the coordinates of the strip's window, so that it can be
    // held against the part that shows.
    const QRect at(cell->mapTo(W(form->stickerWindow), QPoint()), cell->size());
    EXPECT_TRUE(shown.contains(at)) << "sticker " << place << " is out of view";
  }
  // The walk ended on the last sticker, number 33 counted from 0, so one step up is count - 2 =
  // 32.
  Key(Qt::Key_Up);
  EXPECT_EQ(focusedPlace(), form->stickerShelf.Path(count - 2));
}

}  // namespace
}  // namespace pimbly::ui::testing
