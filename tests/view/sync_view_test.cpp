// Changes the model makes show on screen after the next Sync, and only then.
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <cstdlib>
#include <functional>

#include "view/view_fixture.h"

namespace pimbly::ui::testing {
namespace {

using SyncView = ViewTest;

// One row of the table: a label for the failure message, a change made to the model, and a test of
// the screen. `shown` receives the fixture rather than the window, so that it can use helpers such
// as `W` and `At`.
struct SyncCase {
  const char* what;
  std::function<void(PaintWindow&)> change;
  std::function<bool(SyncView&)> shown;
};

class SyncCases : public SyncView {
 public:
  // Gives false in two situations: the change was on screen before Sync, or it was still missing
  // after it. A case therefore needs an expected state that differs from the one it starts in, or
  // it fails at the first check.
  bool ShownAfterSync(const SyncCase& c) {
    c.change(*form);
    if (c.shown(*this)) return false;  // it must wait for Sync
    window->Sync();
    return c.shown(*this);
  }
};

TEST_F(SyncCases, PropertiesReachTheirWidgets) {
  // The cases run in order on one window, and what each changes stays in place for the next.
  // Insert or reorder with care: the second scroll bar case starts from the enabled bar and the
  // Max of 40 that the first one leaves.
  const SyncCase cases[] = {
      {"caption", [](PaintWindow& f) { f.Caption = "a.bmp - Pimbly Paint"; },
       [](SyncView& t) { return t.window->windowTitle() == "a.bmp - Pimbly Paint"; }},
      {"status text", [](PaintWindow& f) { f.statusBar.Panels[1].Text = "12.5,3"; },
       [](SyncView& t) { return t.Status().PanelText(1) == "12.5,3"; }},
      {"label colour", [](PaintWindow& f) { f.foregroundColourBox.BackColor = 0x0000FF; },
       [](SyncView& t) {
         // Sampled 5 pixels in from the corner, clear of the widget's edge. Colours are
         // 0x00BBGGRR, so 0x0000FF is red and the 0xFF0000 expected of the tool frame is blue.
         return t.At(t.Origin(t.form->foregroundColourBox).x() + 5,
                     t.Origin(t.form->foregroundColourBox).y() + 5) == 0x0000FF;
       }},
      {"hiding", [](PaintWindow& f) { f.toolButtons[3]->Visible = false; },
       [](SyncView& t) { return !t.W(*t.form->toolButtons[3])->isVisible(); }},
      {"showing a pop-up", [](PaintWindow& f) { f.lineStylePopup.Visible = true; },
       [](SyncView& t) {
         // The pointer is tested first because this also runs before Sync, when the pop-up may
         // have no widget yet.
         return t.W(t.form->lineStylePopup) && t.W(t.form->lineStylePopup)->isVisible();
       }},
      {"tool frame", [](PaintWindow& f) { f.toolFrames[4]->Visible = true; },
       [](SyncView& t) {
         return t.At(t.Origin(*t.form->toolButtons[4]).x() + 2,
                     t.Origin(*t.form->toolButtons[4]).y() + 20) == 0xFF0000;
       }},
      {"enabling a scroll bar",
       [](PaintWindow& f) {
         f.canvasHScroll.Enabled = true;
         f.canvasHScroll.Max = 40;
       },
       [](SyncView& t) {
         auto* bar = qobject_cast<QScrollBar*>(t.W(t.form->canvasHScroll));
         return bar->isEnabled() && bar->maximum() == 40;
       }},
      // The model keeps a larger picture's range; the bar shows nothing to scroll.
      {"disabling the scroll bar again",
       [](PaintWindow& f) {
         // A value other than 0 makes the check meaningful: the model holds Value 20 and Max 40,
         // while the disabled bar must show 0 for both.
         f.canvasHScroll.Value = 20;
         f.canvasHScroll.Enabled = false;
       },
       [](SyncView& t) {
         auto* bar = qobject_cast<QScrollBar*>(t.W(t.form->canvasHScroll));
         return !bar->isEnabled() && bar->maximum() == 0 && bar->value() == 0;
       }},
      {"moving", [](PaintWindow& f) { f.resizeHandles[0]->Left += 150; },
       [](SyncView& t) {
         return t.W(*t.form->resizeHandles[0])->x() == Px(t.form->resizeHandles[0]->Left);
       }},
      {"tooltip", [](PaintWindow& f) { f.toolbarButtons[2]->ToolTipText = "Keep"; },
       [](SyncView& t) { return t.W(*t.form->toolbarButtons[2])->toolTip() == "Keep"; }},
      {"disabling a menu entry", [](PaintWindow& f) { f.openEntry.Enabled = false; },
       [](SyncView& t) { return !t.window->ActionFor(t.form->openEntry)->isEnabled(); }},
      {"menu caption", [](PaintWindow& f) { f.aboutEntry.Caption = "&About Pimbly..."; },
       [](SyncView& t) {
         return t.window->ActionFor(t.form->aboutEntry)->text() == "&About Pimbly...";
       }},
  };
  for (const auto& c : cases) EXPECT_TRUE(ShownAfterSync(c)) << c.what;
}

TEST_F(SyncView, CanvasShowsDrawingAndFollowsItsSize) {
  Surface& picture = form->canvas.Image;
  picture.Line(0, 0, 30, 0, 0x00FF00);
  window->Sync();
  EXPECT_TRUE(picture.Dirty().Empty()) << "the view takes the changed area";
  QImage shot = OnScreen(W(form->canvas));
  // The line runs along row 0 from x = 0 to 30, so (15, 0) is on it and (15, 1), one row below,
  // must still be paper.
  EXPECT_EQ(FromQColor(shot.pixelColor(CanvasPoint(15, 0))), 0x00FF00);
  EXPECT_EQ(FromQColor(shot.pixelColor(CanvasPoint(15, 1))), kWhite);

  form->canvas.SetSize(Twips(200), Twips(120));
  window->Sync();
  // A border of one pixel on each side is added to the picture: 200 + 2 by 120 + 2. The last
  // picture pixel is then (199, 119), and x = 200 is already border.
  EXPECT_EQ(W(form->canvas)->size(), QSize(202, 122));
  shot = OnScreen(W(form->canvas));
  EXPECT_EQ(FromQColor(shot.pixelColor(CanvasPoint(199, 119))), kWhite);
  EXPECT_EQ(FromQColor(shot.pixelColor(CanvasPoint(200, 119))), kBlack);  // the border
}

TEST_F(SyncView, CanvasOverlaysArePlacedInPicturePixels) {
  form->eraserSquare.Left = 10;
  form->eraserSquare.Top = 20;
  // Counted in picture pixels, with no `Twips`. From 10 a width of 19 covers x = 10 to 28, and
  // from 20 a height of 19 covers y = 20 to 38, so (28, 38) is the last filled pixel and (31, 41)
  // lies beyond the border.
  form->eraserSquare.Width = form->eraserSquare.Height = 19;
  form->eraserSquare.BackColor = 0x0000FF;
  form->eraserSquare.BorderStyle = 1;
  form->eraserSquare.Visible = true;
  window->Sync();
  const QImage shot = OnScreen(W(form->canvas));
  EXPECT_EQ(FromQColor(shot.pixelColor(CanvasPoint(10, 20))), 0x0000FF);
  EXPECT_EQ(FromQColor(shot.pixelColor(CanvasPoint(28, 38))), 0x0000FF);
  EXPECT_EQ(FromQColor(shot.pixelColor(CanvasPoint(29, 39))), kBlack);  // border just outside
  EXPECT_EQ(FromQColor(shot.pixelColor(CanvasPoint(31, 41))), kWhite);
}

TEST_F(SyncView, FillSampleShowsTheFillStyle) {
  struct Fill {
    int32_t style;
    bool centreFilled;  // the sample's centre pixel
    bool allFilled;     // every pixel of the sample
  };
  const Fill fills[] = {
      {kFillSolid, true, true}, {kFillTransparent, false, false}, {kFillCross, false, false}};
  form->fillStyleSample.FillColor = 0x0000FF;
  for (const auto& f : fills) {
    form->fillStyleSample.FillStyle = f.style;
    window->Sync();
    const QImage shot = OnScreen(W(form->fillStyleSample));
    // The border is cut off on all four sides, so that only pixels of the fill area are counted.
    const int w = form->fillStyleSample.BorderWidth;
    const Surface interior =
        PictureOf(shot, QRect(w, w, shot.width() - 2 * w, shot.height() - 2 * w));
    const size_t filled = PixelsOf(interior, 0x0000FF).size();
    const size_t inside = static_cast<size_t>(interior.Width()) * interior.Height();
    EXPECT_EQ(filled == inside, f.allFilled) << f.style;
    // Together with the line above, this pins down the cross: its count is neither `inside` nor 0,
    // so it must be partly filled.
    EXPECT_EQ(f.style == kFillTransparent, filled == 0) << f.style;
  }
}

// A hatch in a light fill colour stays visible: its ground is dark, not the pale panel.
TEST_F(SyncView, AHatchedSampleStandsOutInEveryColour) {
  form->fillStyleSample.FillStyle = kFillCross;
  for (Color colour : {Color{0x00FFFF}, Color{0xFFFFFF}, Color{0x000000}, Color{0x0000FF}}) {
    form->fillStyleSample.FillColor = colour;
    window->Sync();
    const QImage shot = OnScreen(W(form->fillStyleSample));
    const int w = form->fillStyleSample.BorderWidth;
    const Surface interior =
        PictureOf(shot, QRect(w, w, shot.width() - 2 * w, shot.height() - 2 * w));
    const size_t hatch = PixelsOf(interior, colour).size();
    const size_t inside = static_cast<size_t>(interior.Width()) * interior.Height();
    // Without a hatch pixel the loop below would compare a plain ground and prove nothing about
    // the hatch.
    ASSERT_GT(hatch, 0u) << std::hex << colour;
    // Every other pixel is the ground, far from the hatch's colour.
    for (int32_t y = 0; y < interior.Height(); ++y)
      for (int32_t x = 0; x < interior.Width(); ++x) {
        const Color c = interior.Point(x, y);
        if (c == colour) continue;
        // The sum of the three channel differences, from 0 to 765. For the black hatch it is
        // simply the sum of the ground's channels, so a ground of 0x404040 would give 192 and
        // pass, while a nearly black one would fail.
        const int d = std::abs(Red(c) - Red(colour)) + std::abs(Green(c) - Green(colour)) +
                      std::abs(Blue(c) - Blue(colour));
        ASSERT_GT(d, 150) << std::hex << colour << " ground " << c;
      }
    // A solid fill would get through the loop, since every pixel equal to `colour` is skipped;
    // this rules it out.
    EXPECT_LT(hatch, inside);
  }
}

// The thumb of a scroll bar stands out from its groove, so a child sees there is more.
TEST_F(SyncView, AScrollBarsThumbStandsOutFromItsGroove) {
  form->canvasVScroll.Enabled = true;
  form->canvasVScroll.Max = 40;
  window->Sync();
  auto* bar = qobject_cast<QScrollBar*>(W(form->canvasVScroll));
  ASSERT_NE(bar, nullptr);
  // QScrollBar's own `initStyleOption` is protected, so the option is filled by hand. The style
  // works out the thumb from these numbers, and they must match the bar for `thumb` to be where it
  // is drawn.
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = option.sliderValue = bar->value();
  option.pageStep = bar->pageStep();
  option.singleStep = bar->singleStep();
  const QRect thumb =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  ASSERT_GT(thumb.height(), 10);
  const QImage shot = bar->grab().toImage();
  const QColor inThumb = shot.pixelColor(thumb.center());
  // Ten pixels below the thumb must still be groove, which holds only while the bar stands near
  // its minimum.
  const QColor groove = shot.pixelColor(thumb.center().x(), thumb.bottom() + 10);
  EXPECT_GT(std::abs(inThumb.lightness() - groove.lightness()), 40)
      << inThumb.name().toStdString() << " on " << groove.name().toStdString();
}

// A long category name fits the narrow box whole (a little smaller), and its tooltip names it.
TEST_F(SyncView, ALongCategoryNameIsShownWhole) {
  form->stickerStrip.Visible = true;
  form->stickerCategories.Clear();
  for (const char* name : {"Animals", "Sea-Life-Background"}) form->stickerCategories.AddItem(name);
  // The long name comes first and the short one second, so the tooltip must also follow a later
  // change of choice.
  for (int index : {1, 0}) {
    form->stickerCategories.ListIndex = index;
    window->Sync();
    auto* box = qobject_cast<QComboBox*>(W(form->stickerCategories));
    ASSERT_NE(box, nullptr);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    const int room =
        box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .width();
    // Measured in the box's current font, which may have been made smaller, against the text field
    // alone without the arrow.
    EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->currentText()), room) << index;
    EXPECT_EQ(box->toolTip(), box->currentText());
  }
}

TEST_F(SyncView, ControlsCreatedAtRunTimeGetWidgets) {
  auto cell = std::make_unique<PictureBox>();
  cell->Name = "stickerCells";
  cell->Index = 1;
  cell->Container = &form->stickerContents;
  for (Control* c = &form->stickerContents; c; c = c->Container)
    c->Visible = true;  // the strip is up
  cell->SetSize(1335, 990);
  // `cell` is empty after the move below, so the control is reached through this pointer while the
  // vector owns it.
  PictureBox* added = cell.get();
  form->stickerCells.push_back(std::move(cell));
  form->AddControl(*added);
  window->Sync();
  ASSERT_NE(W(*added), nullptr);
  EXPECT_EQ(W(*added)->parentWidget(), W(form->stickerContents));

  // Taken off the form while it still exists; `pop_back` then destroys it.
  form->RemoveControl(*added);
  form->stickerCells.pop_back();
  window->Sync();
  EXPECT_EQ(window->ViewFor(*added), nullptr);
  // Widgets released with `deleteLater` remain children until this event is delivered, and would
  // be counted below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(W(form->stickerContents)->findChildren<QWidget*>().size(),
            static_cast<qsizetype>(2));  // the first cell and its image remain
}

TEST_F(SyncView, TimerTicksWhileEnabled) {
  int ticks = 0;
  window->Routes().On(form->categoryTimer, ControlEvent::Timer, [&](const EventArgs&) {
    ++ticks;
    form->categoryTimer.Enabled = false;  // one shot, as the catalogue loader uses it
  });
  form->categoryTimer.Interval = 10;
  form->categoryTimer.Enabled = true;
  window->Sync();
  QTRY_COMPARE(ticks, 1);
  // Several intervals long, so a timer still running would tick again. The handler only clears
  // `Enabled` in the model, and the test calls no further Sync.
  QTest::qWait(50);
  EXPECT_EQ(ticks, 1);
}

TEST_F(SyncView, ListBoxShowsItemsAndReportsTheChoice) {
  form->helpTopics.Clear();  // start-up filled it with the help topics
  form->helpTopics.AddItem("Drawing");
  form->helpTopics.AddItem("Colours");
  form->helpPanel.Visible = true;
  window->Sync();
  auto* list = qobject_cast<QListWidget*>(W(form->helpTopics));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  // `visualItemRect` is in viewport coordinates, hence the viewport as target. The click travels
  // through the window, so the help panel has to be visible.
  Click(list->viewport(), list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(form->helpTopics.ListIndex, 1);
  EXPECT_EQ(form->helpTopics.Text, "Colours");
}

TEST_F(SyncView, WindowNeverGrowsBeyondItsStartSize) {
  window->resize(1400, 900);
  // The limit applies to the window with its frame, whereas `resize` and `size` leave the frame
  // out.
  EXPECT_EQ(window->frameGeometry().size(), QSize(1280, 800));
  window->resize(900, 600);  // smaller is allowed, panels stay put
  EXPECT_EQ(window->size(), QSize(900, 600));
  EXPECT_EQ(form->Width, Twips(window->frameGeometry().width()));
  EXPECT_LT(form->Width, form->maxWindowWidth);
  EXPECT_EQ(W(form->colourPanel)->x(), Px(form->colourPanel.Left));
}

TEST_F(SyncView, MaximisingIsUndone) {
  window->showMaximized();
  // Polled, because the return to normal size may need the event loop to run.
  QTRY_VERIFY(!window->isMaximized());
  EXPECT_EQ(form->WindowState, kNormal);
  EXPECT_EQ(window->frameGeometry(), QRect(0, 0, 1280, 800));
}

// Long loops show their progress: a refresh paints what changed before control returns.
TEST_F(SyncView, RefreshPaintsAtOnce) {
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      // Adds 1 for a paint event and 0 for others; returning false lets the event go on to the
      // canvas.
      paints += e->type() == QEvent::Paint;
      return false;
    }
  } counter;
  W(form->canvas)->installEventFilter(&counter);
  form->canvas.Image.SetPixel(3, 3, kBlack);
  window->RefreshControl(form->canvas);
  // The event loop is not run in between, so the paint must have happened inside `RefreshControl`,
  // and exactly once.
  EXPECT_EQ(counter.paints, 1);
  W(form->canvas)->removeEventFilter(&counter);
}

}  // namespace
}  // namespace pimbly::ui::testing
