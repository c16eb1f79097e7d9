// The window as it first appears: caption, status bar, canvas, panels, toolbar and menus.
#include <QKeySequence>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "tools/tool.h"
#include "tools/tool_id.h"
#include "view/view_fixture.h"

namespace pimbly::ui::testing {
namespace {

using StartupView = ViewTest;

TEST_F(StartupView, ShowsCaptionAndStatusTexts) {
  EXPECT_EQ(window->windowTitle(), "Untitled - Pimbly Paint");
  EXPECT_EQ(Status().PanelText(0), "Draws using a pencil with the selected dot size");
  EXPECT_EQ(Status().PanelText(1), "0,0");
  EXPECT_EQ(Status().PanelText(2), "");
  // The bar fills the bottom of the client area; the hint panel takes what the position and
  // the size leave, so every tool's hint shows whole.
  const int hintWidth = Status().PanelRects()[0].width() - 8;
  const QFontMetrics metrics(Status().font());
  // Measures both hints of every tool in the bar's own font; either may be null when a tool has no
  // such text.
  for (int32_t i = 0; i < kToolCount; ++i) {
    const ToolRow& row = ToolRowFor(i);
    for (const char* hint : {row.hint, row.busyHint})
      if (hint) {
        EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(hint)), hintWidth) << hint;
      }
  }
  const QRect bar = W(form->statusBar)->geometry();
  // QRect's bottom is the last row inside the rectangle, y + height - 1, so a bar that touches the
  // lower edge ends at the client height less 1.
  EXPECT_EQ(bar.bottom(), window->ClientArea()->height() - 1);
  EXPECT_EQ(bar.width(), window->ClientArea()->width());
}

TEST_F(StartupView, WindowFillsTheScreen) {
  // The frame is measured, not just the inside, so title bar and borders must fit on the screen as
  // well.
  EXPECT_EQ(window->frameGeometry(), QRect(0, 0, 1280, 800));
}

TEST_F(StartupView, CanvasIsWhiteInsideABlackBorderAtTheWorkAreaCorner) {
  const Surface& picture = form->canvas.Image;
  QWidget* canvas = W(form->canvas);
  ASSERT_NE(canvas, nullptr);
  // The border adds one pixel on each side: a picture of 400 by 300 needs a widget of 402 by 302.
  EXPECT_EQ(canvas->size(), QSize(picture.Width() + 2, picture.Height() + 2));
  // Picture pixel (0, 0) lies at the corner between toolbox and toolbar.
  EXPECT_EQ(Origin(form->canvas) + CanvasPoint(0, 0),
            QPoint(Px(form->toolbox.Width), Px(form->toolbarStrip.Height)));

  // Shown as the one colour it is, the blank picture has not made its pixels.
  const QImage shot = canvas->grab().toImage();
  // Asked after the grab on purpose: painting the canvas must not have made the picture fill in
  // its pixels.
  EXPECT_TRUE(picture.IsBlank());
  // The area starts at (1, 1) to leave out the border; any pixel that is not background would
  // count as ink.
  EXPECT_TRUE(Ink(PictureOf(shot, QRect(1, 1, picture.Width(), picture.Height()))).Empty());
  // The bottom and right edges of the border are black all along.
  EXPECT_EQ(InkCount(PictureOf(shot, QRect(0, shot.height() - 1, shot.width(), 1)), kBlack), 0);
  // InkCount counts the pixels that differ from the colour given, so 0 means the whole edge is
  // black.
  EXPECT_EQ(InkCount(PictureOf(shot, QRect(shot.width() - 1, 0, 1, shot.height())), kBlack), 0);
}

TEST_F(StartupView, CanvasShowsTheToolsPointer) {
  // The pencil is the tool at start, and its pointer is a picture of its own instead of one of the
  // system's shapes.
  const QCursor pencil = W(form->canvas)->cursor();
  ASSERT_EQ(pencil.shape(), Qt::BitmapCursor);
  EXPECT_FALSE(pencil.pixmap().isNull());
  Click(W(*form->toolButtons[ToolIndex(ToolId::Select)]));  // the select tool shows the arrow
  EXPECT_EQ(W(form->canvas)->cursor().shape(), Qt::ArrowCursor);
}

// A spot to look at, `dx` and `dy` pixels from the control's top-left corner, and the colour
// expected there. `what` names it when the check fails.
struct PanelPoint {
  const char* what;
  const Control* control;
  int dx, dy;
  // Written with blue in the high byte and red in the low one: 0x0000FF is red and 0x00FFFF is
  // yellow.
  Color color;
};

TEST_F(StartupView, PanelsShowTheirColours) {
  const PanelPoint points[] = {
      {"toolbar strip", &form->toolbarStrip, 3, 3, 0x008000},
      {"toolbox", &form->toolbox, 3, 3, 0x00C000},
      {"colour panel", &form->colourPanel, 2, 2, 0x00C000},
      {"foreground colour", &form->foregroundColourBox, 5, 5, 0x000000},
      {"fill colour", &form->fillColourBox, 40, 20, 0xFFFFFF},
      {"status bar", &form->statusBar, 0, 12, 0xC0C0C0},
  };
  // One picture of the screen serves all the points, so they are checked against the same moment.
  const QImage shot = Screen();
  for (const auto& p : points) {
    const QPoint at = Origin(*p.control) + QPoint(p.dx, p.dy);
    EXPECT_EQ(FromQColor(shot.pixelColor(at)), p.color) << p.what;
  }
  // The grey backdrop shows in the gap between the canvas and the vertical scroll bar.
  const QRect canvas = W(form->canvas)->geometry();
  // QRect's right is the last column inside the canvas, so right + 2 is the second column beyond
  // it. That column must come before the scroll bar, or the next check would look at the bar
  // instead of the backdrop.
  ASSERT_LT(canvas.right() + 2, W(form->canvasVScroll)->geometry().left());
  EXPECT_EQ(FromQColor(shot.pixelColor(canvas.right() + 2, canvas.top() + 10)), 0x808080);
  // The tool buttons' own face shows around their pictures.
  EXPECT_EQ(FromQColor(shot.pixelColor(Origin(*form->toolButtons[0]) + QPoint(1, 1))), 0xC0FFFF);
}

// The canvas's scroll bars are drawn band by band while they are disabled: they must look as
// Qt draws such a bar (a line may end a pixel differently where a band cuts it).
TEST_F(StartupView, DisabledScrollBarsLookAsQtDrawsThem) {
  for (const ScrollBar* bar : {&form->canvasHScroll, &form->canvasVScroll}) {
    auto* shown = qobject_cast<QScrollBar*>(W(*bar));
    ASSERT_NE(shown, nullptr);
    ASSERT_FALSE(shown->isEnabled()) << bar->Name;
    // A bar of Qt's own, given the same direction, colours, range, page, value and size, is the
    // pattern to compare with.
    QScrollBar plain(shown->orientation());
    plain.setPalette(shown->palette());
    // The range has to come before the value, because Qt holds a value within the range set at
    // that time.
    plain.setRange(shown->minimum(), shown->maximum());
    plain.setPageStep(shown->pageStep());
    plain.setValue(shown->value());
    plain.resize(shown->size());
    plain.setEnabled(false);
    const QImage want = plain.grab().toImage();
    const QImage got = shown->grab().toImage();
    ASSERT_EQ(got.size(), want.size()) << bar->Name;
    // `differ` counts the pixels that are not equal, and `worst` keeps the largest difference in
    // one colour channel. Both have limits, so neither many faint differences nor a single strong
    // one gets through.
    int differ = 0, worst = 0;
    for (int y = 0; y < got.height(); ++y)
      for (int x = 0; x < got.width(); ++x) {
        const QRgb a = got.pixel(x, y), b = want.pixel(x, y);
        // A pixel's difference is that of its worst channel: 2, 5 and 0 in red, green and blue
        // make 5.
        const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        differ += d > 0;
        worst = std::max(worst, d);
      }
    EXPECT_LE(differ, 4) << bar->Name;
    EXPECT_LE(worst, 8) << bar->Name;
  }
}

TEST_F(StartupView, PaletteSwatchesShowTheirColours) {
  struct Swatch {
    int index;
    Color color;
  };
  // A sample of the palette, with the black and white ends and some strong colours between, each
  // by its index in `swatches`.
  const Swatch swatches[] = {{0, 0x000000},  {1, 0x800000},  {9, 0xFF0000},
                             {12, 0x0000FF}, {14, 0x00FFFF}, {15, 0xFFFFFF}};
  const QImage shot = Screen();
  for (const auto& s : swatches) {
    const QWidget* w = W(*form->swatches[s.index]);
    // Looks at the middle of the swatch, away from whatever is drawn round its edge.
    const QColor c =
        shot.pixelColor(Origin(*form->swatches[s.index]) + QPoint(w->width() / 2, w->height() / 2));
    // Each channel may be off by 8 of 255, so small differences in drawing pass but a neighbouring
    // colour does not.
    EXPECT_LE(std::abs(c.red() - Red(s.color)), 8) << s.index;
    EXPECT_LE(std::abs(c.green() - Green(s.color)), 8) << s.index;
    EXPECT_LE(std::abs(c.blue() - Blue(s.color)), 8) << s.index;
  }
}

// Pop-ups get their widgets when first shown, long after the panels: they still stack by the
// order of the controls.
TEST_F(StartupView, StackingPutsPopUpsOverPanelsAndPanelsOverTheCanvas) {
  Control* const popups[] = {&form->lineStylePopup, &form->fillStylePopup, &form->brushAlbum,
                             &form->stickerStrip, &form->helpPanel};
  // At start a pop-up either has no widget yet or has a hidden one; both count as not shown.
  for (const Control* popup : popups)
    EXPECT_TRUE(!W(*popup) || !W(*popup)->isVisible()) << popup->Name;
  for (Control* popup : popups) popup->Visible = true;
  // Setting Visible changes only the controls; Sync carries it to the widgets and makes those
  // still missing, so the order can be read only after it.
  window->Sync();
  // Qt keeps sibling widgets in stacking order in this list, with later ones drawn over earlier
  // ones.
  const QObjectList order = window->ClientArea()->children();
  // Only direct children of the client area have a place in this list, which is why the brush
  // album is looked up among its own parent's children further down.
  auto rank = [&](const Control& c) { return order.indexOf(W(c)); };
  EXPECT_LT(rank(form->workArea), rank(form->canvas));
  // The resize handles lie between the two: over the canvas, so they can be seen and grabbed, but
  // under the toolbox.
  EXPECT_LT(rank(form->canvas), rank(*form->resizeHandles[0]));
  EXPECT_LT(rank(*form->resizeHandles[0]), rank(form->toolbox));
  EXPECT_LT(rank(form->canvas), rank(form->colourPanel));
  // The brush album lies in the colour panel, over its frames.
  ASSERT_EQ(W(form->brushAlbum)->parentWidget(), W(form->colourPanel));
  const QObjectList inPanel = W(form->colourPanel)->children();
  EXPECT_LT(inPanel.indexOf(W(form->fillStyleFrame)), inPanel.indexOf(W(form->brushAlbum)));
  EXPECT_LT(rank(form->statusBar), rank(form->lineStylePopup));
  EXPECT_LT(rank(form->toolbox), rank(form->fillStylePopup));
  EXPECT_LT(rank(form->colourPanel), rank(form->helpPanel));
}

TEST_F(StartupView, ToolbarHasEighteenButtonsWithTheirTips) {
  const char* const tips[18] = {"New",           "Open",        "Save",         "Copy",
                                "Cut",           "Paste",       "Undo",         "Redo",
                                "Print",         "Set Desktop", "Clear Screen", "Emboss",
                                "Gray Scale",    "Invert",      "Wave",         "Flip Horizontal",
                                "Flip Vertical", "Help"};
  // The position in `tips` is also the number OnToolbarButton takes, so a changed order here would
  // change what each number does.
  for (int i = 0; i < 18; ++i) {
    QWidget* b = W(*form->toolbarButtons[i]);
    ASSERT_NE(b, nullptr) << i;
    EXPECT_EQ(b->parentWidget(), W(form->toolbarStrip)) << i;
    EXPECT_EQ(b->toolTip(), tips[i]) << i;
    // Buttons are 49 pixels wide and start every 56, leaving gaps of 7; the last, number 17,
    // starts at 8 + 952 = 960.
    EXPECT_EQ(b->geometry(), QRect(8 + 56 * i, 8, 49, 49)) << i;
    EXPECT_TRUE(b->isVisible()) << i;
  }
}

// Qt normally draws a disabled button's icon in grey; here the picture has to stay exactly as it
// is. The button is grabbed in both states and the two images compared.
TEST_F(StartupView, ButtonsShowTheirPicturesEvenWhenDisabled) {
  ASSERT_FALSE(form->toolbarButtons[6]->Enabled);  // Undo, disabled at start
  const QImage disabled = W(*form->toolbarButtons[6])->grab().toImage();
  form->SetUndoEnabled(true);
  // Without this the widget would still be disabled, and the comparison would be of the same state
  // twice.
  window->Sync();
  const QImage enabled = W(*form->toolbarButtons[6])->grab().toImage();
  EXPECT_EQ(disabled, enabled);
  // Guards against two equal but empty pictures: more than 200 pixels must differ from the green
  // behind.
  EXPECT_GT(InkCount(PictureOf(enabled), 0x008000), 200);  // pixels not the strip's green
}

TEST_F(StartupView, ToolboxHasTwoColumnsOfButtons) {
  for (int i = 0; i < kToolCount; ++i) {
    QWidget* b = W(*form->toolButtons[i]);
    const bool unused = i == ToolIndex(ToolId::Unused);
    // The unused tool keeps its number in the tables but must not show a button.
    if (unused) {
      EXPECT_TRUE(!b || !b->isVisible()) << i;
      continue;
    }
    ASSERT_NE(b, nullptr) << i;
    EXPECT_TRUE(b->isVisible()) << i;
    // The brush ends the left column; the background tool sits below the curve.
    const int column = i <= ToolIndex(ToolId::Brush) ? 0 : 1;
    // Left-column tools use their number as the row; right-column ones count from 9, except the
    // background tool, which is fixed in row 8. That row lies at 8 + 50 * 8 = 408.
    const int row = column == 0 ? i : (i == ToolIndex(ToolId::Background) ? 8 : i - 9);
    EXPECT_EQ(b->geometry(), QRect(column ? 58 : 8, 8 + 50 * row, 47, 47)) << i;
    // The frames round the tools are not shown at start, whether or not their widgets exist yet.
    EXPECT_TRUE(!W(*form->toolFrames[i]) || !W(*form->toolFrames[i])->isVisible()) << i;
  }
}

// ---- Menus ----

struct Entry {
  // The text with its ampersand, which marks the access key; "-" stands for a separator.
  const char* caption;
  // Empty when the entry has no shortcut.
  const char* shortcut;
  bool enabled;
};

// Compares a whole menu in order, so a missing, extra or moved entry fails. Its assertions leave
// only this function; the calling test goes on to the next menu.
void ExpectEntries(const QMenu* menu, const std::vector<Entry>& want) {
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> got = menu->actions();
  // The lengths must agree before the loop, which uses the same index in both lists.
  ASSERT_EQ(got.size(), static_cast<qsizetype>(want.size())) << menu->title().toStdString();
  for (size_t i = 0; i < want.size(); ++i) {
    const QAction* a = got[static_cast<qsizetype>(i)];
    EXPECT_EQ(a->isSeparator() ? QString("-") : a->text(), want[i].caption) << i;
    // The portable form is the same in every language and on every system, so it can be compared
    // with plain text such as "Ctrl+N".
    EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), want[i].shortcut)
        << want[i].caption;
    EXPECT_EQ(a->isEnabled(), want[i].enabled) << want[i].caption;
  }
}

// Finds an entry by its exact text, ampersand included, and gives the menu it opens. The result is
// null when there is no such entry or it opens none, which ExpectEntries reports as a failure.
const QMenu* SubMenu(const QMenu* menu, const char* caption) {
  for (QAction* a : menu->actions())
    if (a->text() == caption) return a->menu();
  return nullptr;
}

TEST_F(StartupView, MenuBarHasEveryEntryWithItsShortcut) {
  std::vector<QMenu*> menus;
  std::vector<std::string> titles;
  // Both lists are filled together, so menus[i] belongs to titles[i]. The titles are checked first
  // and stop the test if wrong, which makes the fixed indexes below valid.
  for (QAction* a : window->menuBar()->actions()) {
    menus.push_back(a->menu());
    titles.push_back(a->text().toStdString());
  }
  ASSERT_EQ(titles,
            (std::vector<std::string>{"&File", "&Edit", "F&ormat", "Effec&t", "Filte&r", "&Help"}))
      << "the Filter menu keeps only its second access key, so Alt+F opens File";
  ExpectEntries(menus[0], {{"&New", "Ctrl+N", true},
                           {"&Open", "Ctrl+O", true},
                           {"&Save", "Ctrl+S", true},
                           {"Save &As...", "", true},
                           {"-", "", true},
                           {"&Print", "Ctrl+P", true},
                           {"-", "", true},
                           {"&Exit", "Ctrl+Q", true}});
  // Nothing has been drawn, selected or copied yet, so every command here starts disabled; only
  // the separators count as enabled.
  ExpectEntries(menus[1], {{"&Undo", "Ctrl+Z", false},
                           {"&Redo", "Ctrl+Y", false},
                           {"-", "", true},
                           {"Cu&t", "Ctrl+X", false},
                           {"&Copy", "Ctrl+C", false},
                           {"&Paste", "Ctrl+V", false},
                           {"&Delete", "Del", false},
                           {"-", "", true},
                           {"C&rop", "", false}});
  ExpectEntries(menus[2], {{"&Border Style", "", true},
                           {"Fi&ll Style", "", true},
                           {"-", "", true},
                           {"F&oreground Color...", "", true},
                           {"Fi&ll Color...", "", true},
                           {"&Font...", "Ctrl+F", true}});
  ExpectEntries(SubMenu(menus[2], "&Border Style"), {{"&Solid", "", true},
                                                     {"&Dash", "", true},
                                                     {"D&ot", "", true},
                                                     {"D&ashDot", "", true},
                                                     {"Da&shDotDot", "", true},
                                                     {"&Transparent", "", true}});
  // The longer submenus are checked by their number of entries alone.
  EXPECT_EQ(SubMenu(menus[2], "Fi&ll Style")->actions().size(), 8);
  ExpectEntries(menus[3], {{"Re&size", "", true},
                           {"&Flip", "", true},
                           {"&Rotate", "", true},
                           {"-", "", true},
                           {"&Clear", "", true}});
  EXPECT_EQ(SubMenu(menus[3], "Re&size")->actions().size(), 11);
  EXPECT_EQ(SubMenu(menus[3], "&Rotate")->actions().size(), 10);
  EXPECT_EQ(menus[4]->actions().size(), 14);
  // A doubled ampersand shows as a single one, so the entry reads "Black & White" with B as its
  // access key.
  EXPECT_EQ(menus[4]->actions().first()->text(), "&Black && White");
  ExpectEntries(menus[5], {{"&About...", "F1", true}});
}

TEST_F(StartupView, ChoiceEntriesCarryTheirChecks) {
  struct Check {
    const MenuItem* item;
    bool checkable, checked;
  };
  // From each group of choices one entry that starts checked and one that does not, then two plain
  // commands that must not be checkable at all.
  const Check checks[] = {
      {form->lineStyleEntries[0].get(), true, true},
      {form->lineStyleEntries[5].get(), true, false},
      {form->fillStyleEntries[0].get(), true, true},
      {form->fillStyleEntries[7].get(), true, false},
      {&form->resizeBothEntry, true, true},
      {&form->resizeHeightEntry, true, false},
      {&form->rotateClockwiseEntry, true, true},
      {&form->rotateAntiClockwiseEntry, true, false},
      {form->resizeByEntries[0].get(), false, false},
      {&form->newEntry, false, false},
  };
  for (const auto& c : checks) {
    const QAction* a = window->ActionFor(*c.item);
    ASSERT_NE(a, nullptr) << c.item->Name;
    EXPECT_EQ(a->isCheckable(), c.checkable) << c.item->Name << " " << c.item->Index;
    // The index is printed too, because entries made as a list cannot be told apart by their name
    // alone.
    EXPECT_EQ(a->isChecked(), c.checked) << c.item->Name << " " << c.item->Index;
  }
}

// What a screen reader hears: every tool, toolbar button and swatch by name, the colour boxes
// with their colours, the width and styles with their values, the canvas with its size; a name
// that changes (a colour chosen) reaches the widget at the next sync.
TEST_F(StartupView, ControlsAreNamedForAScreenReader) {
  // Reads the name from the widget, not the control, since the widget is what a screen reader
  // asks. A control without a widget gives a text that says so.
  auto name = [this](const Control& c) {
    return W(c) ? W(c)->accessibleName().toStdString() : std::string("(no widget)");
  };
  form->OnAbout();  // the help panel's widgets are made when it first shows
  window->Sync();
  for (int32_t i = 0; i < kToolCount; ++i)
    if (ToolRowFor(i).id != ToolId::Unused) {
      EXPECT_NE(name(*form->toolButtons[i]), "") << i;
    }
  EXPECT_EQ(name(*form->toolButtons[ToolIndex(ToolId::Pencil)]), "Pencil");
  EXPECT_EQ(name(*form->toolButtons[ToolIndex(ToolId::Fill)]), "Fill");
  for (const auto& button : form->toolbarButtons) EXPECT_NE(name(*button), "");
  // Swatch 12 is the one whose colour is 0x0000FF, so its name has to agree with what it shows.
  EXPECT_EQ(name(*form->swatches[12]), "Red");
  EXPECT_EQ(name(form->foregroundColourBox), "Foreground colour: Black");
  EXPECT_EQ(name(form->fillColourBox), "Fill colour: White");
  EXPECT_EQ(name(form->widthSlider), "Draw Width (3)");
  EXPECT_EQ(name(form->lineStyleButton), "Line style: Solid");
  EXPECT_EQ(name(form->fillStyleButton), "Fill style: Solid");
  EXPECT_EQ(name(form->helpTopics), "Help topics");
  // The size is taken from the picture itself, so the check holds whatever size the picture has at
  // start.
  EXPECT_EQ(name(form->canvas), "Picture, " + std::to_string(form->canvas.Image.Width()) + " by " +
                                    std::to_string(form->canvas.Image.Height()) + " pixels");

  // The left button chooses the foreground colour and the right one the fill colour: swatch 12 is
  // red and 14 yellow.
  form->OnSwatchPress(12, kLeftButton, 0, 0, 0);
  form->OnSwatchPress(14, kRightButton, 0, 0, 0);
  form->SetPictureSize(form->canvas, 320, 200);
  // The new names are read only after this, when the changed controls have been carried to their
  // widgets.
  window->Sync();
  EXPECT_EQ(name(form->foregroundColourBox), "Foreground colour: Red");
  EXPECT_EQ(name(form->fillColourBox), "Fill colour: Yellow");
  EXPECT_EQ(name(form->canvas), "Picture, 320 by 200 pixels");
}

}  // namespace
}  // namespace pimbly::ui::testing
