// Changes the model makes show on screen after the next Sync, and only then.
#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>
#include <functional>

#include "view/view_fixture.h"

namespace pimbly::ui::testing {
namespace {

using SyncView = ViewTest;

struct SyncCase {
  const char* what;
  std::function<void(frmPaint&)> change;
  std::function<bool(SyncView&)> shown;
};

class SyncCases : public SyncView {
 public:
  bool ShownAfterSync(const SyncCase& c) {
    c.change(*form);
    if (c.shown(*this)) return false;  // it must wait for Sync
    window->Sync();
    return c.shown(*this);
  }
};

TEST_F(SyncCases, PropertiesReachTheirWidgets) {
  const SyncCase cases[] = {
      {"caption", [](frmPaint& f) { f.Caption = "a.bmp - Pimbly Paint"; },
       [](SyncView& t) { return t.window->windowTitle() == "a.bmp - Pimbly Paint"; }},
      {"status text", [](frmPaint& f) { f.sta.Panels[1].Text = "12.5,3"; },
       [](SyncView& t) { return t.Status().PanelText(1) == "12.5,3"; }},
      {"label colour", [](frmPaint& f) { f.lblForeColor.BackColor = 0x0000FF; },
       [](SyncView& t) {
         return t.At(t.Origin(t.form->lblForeColor).x() + 5,
                     t.Origin(t.form->lblForeColor).y() + 5) == 0x0000FF;
       }},
      {"hiding", [](frmPaint& f) { f.optTools[3]->Visible = false; },
       [](SyncView& t) { return !t.W(*t.form->optTools[3])->isVisible(); }},
      {"showing a pop-up", [](frmPaint& f) { f.Picture3.Visible = true; },
       [](SyncView& t) { return t.W(t.form->Picture3) && t.W(t.form->Picture3)->isVisible(); }},
      {"tool frame", [](frmPaint& f) { f.Shape2[4]->Visible = true; },
       [](SyncView& t) {
         return t.At(t.Origin(*t.form->optTools[4]).x() + 2,
                     t.Origin(*t.form->optTools[4]).y() + 20) == 0xFF0000;
       }},
      {"enabling a scroll bar",
       [](frmPaint& f) {
         f.hscPaint.Enabled = true;
         f.hscPaint.Max = 40;
       },
       [](SyncView& t) {
         auto* bar = qobject_cast<QScrollBar*>(t.W(t.form->hscPaint));
         return bar->isEnabled() && bar->maximum() == 40;
       }},
      {"moving", [](frmPaint& f) { f.picPaintResize[0]->Left += 150; },
       [](SyncView& t) {
         return t.W(*t.form->picPaintResize[0])->x() == Px(t.form->picPaintResize[0]->Left);
       }},
      {"tooltip", [](frmPaint& f) { f.Picture13[2]->ToolTipText = "Keep"; },
       [](SyncView& t) { return t.W(*t.form->Picture13[2])->toolTip() == "Keep"; }},
      {"disabling a menu entry", [](frmPaint& f) { f.mnuOpen.Enabled = false; },
       [](SyncView& t) { return !t.window->ActionFor(t.form->mnuOpen)->isEnabled(); }},
      {"menu caption", [](frmPaint& f) { f.mnuAbout.Caption = "&About Pimbly..."; },
       [](SyncView& t) {
         return t.window->ActionFor(t.form->mnuAbout)->text() == "&About Pimbly...";
       }},
  };
  for (const auto& c : cases) EXPECT_TRUE(ShownAfterSync(c)) << c.what;
}

TEST_F(SyncView, CanvasShowsDrawingAndFollowsItsSize) {
  Surface& picture = form->picPaint.Image;
  picture.Line(0, 0, 30, 0, 0x00FF00);
  window->Sync();
  EXPECT_TRUE(picture.Dirty().Empty()) << "the view takes the changed area";
  QImage shot = OnScreen(W(form->picPaint));
  EXPECT_EQ(FromQColor(shot.pixelColor(CanvasPoint(15, 0))), 0x00FF00);
  EXPECT_EQ(FromQColor(shot.pixelColor(CanvasPoint(15, 1))), kWhite);

  form->picPaint.SetSize(Twips(200), Twips(120));
  window->Sync();
  EXPECT_EQ(W(form->picPaint)->size(), QSize(202, 122));
  shot = OnScreen(W(form->picPaint));
  EXPECT_EQ(FromQColor(shot.pixelColor(CanvasPoint(199, 119))), kWhite);
  EXPECT_EQ(FromQColor(shot.pixelColor(CanvasPoint(200, 119))), kBlack);  // the border
}

TEST_F(SyncView, CanvasOverlaysArePlacedInPicturePixels) {
  form->Picture8.Left = 10;
  form->Picture8.Top = 20;
  form->Picture8.Width = form->Picture8.Height = 19;
  form->Picture8.BackColor = 0x0000FF;
  form->Picture8.BorderStyle = 1;
  form->Picture8.Visible = true;
  window->Sync();
  const QImage shot = OnScreen(W(form->picPaint));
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
  form->Shape6.FillColor = 0x0000FF;
  for (const auto& f : fills) {
    form->Shape6.FillStyle = f.style;
    window->Sync();
    const QImage shot = OnScreen(W(form->Shape6));
    const int w = form->Shape6.BorderWidth;
    const Surface interior =
        PictureOf(shot, QRect(w, w, shot.width() - 2 * w, shot.height() - 2 * w));
    const size_t filled = PixelsOf(interior, 0x0000FF).size();
    const size_t inside = static_cast<size_t>(interior.Width()) * interior.Height();
    EXPECT_EQ(filled == inside, f.allFilled) << f.style;
    EXPECT_EQ(f.style == kFillTransparent, filled == 0) << f.style;
  }
}

TEST_F(SyncView, ControlsCreatedAtRunTimeGetWidgets) {
  auto cell = std::make_unique<PictureBox>();
  cell->Name = "Picture11";
  cell->Index = 1;
  cell->Container = &form->Picture15;
  for (Control* c = &form->Picture15; c; c = c->Container) c->Visible = true;  // the strip is up
  cell->SetSize(1335, 990);
  PictureBox* added = cell.get();
  form->Picture11.push_back(std::move(cell));
  form->AddControl(*added);
  window->Sync();
  ASSERT_NE(W(*added), nullptr);
  EXPECT_EQ(W(*added)->parentWidget(), W(form->Picture15));

  form->RemoveControl(*added);
  form->Picture11.pop_back();
  window->Sync();
  EXPECT_EQ(window->ViewFor(*added), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(W(form->Picture15)->findChildren<QWidget*>().size(),
            static_cast<qsizetype>(2));  // the first cell and its image remain
}

TEST_F(SyncView, TimerTicksWhileEnabled) {
  int ticks = 0;
  window->Routes().On(form->Timer1, ControlEvent::Timer, [&](const EventArgs&) {
    ++ticks;
    form->Timer1.Enabled = false;  // one shot, as the catalogue loader uses it
  });
  form->Timer1.Interval = 10;
  form->Timer1.Enabled = true;
  window->Sync();
  QTRY_COMPARE(ticks, 1);
  QTest::qWait(50);
  EXPECT_EQ(ticks, 1);
}

TEST_F(SyncView, ListBoxShowsItemsAndReportsTheChoice) {
  form->List1.Clear();  // start-up filled it with the help topics
  form->List1.AddItem("Drawing");
  form->List1.AddItem("Colours");
  form->Picture18.Visible = true;
  window->Sync();
  auto* list = qobject_cast<QListWidget*>(W(form->List1));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  Click(list->viewport(), list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(form->List1.ListIndex, 1);
  EXPECT_EQ(form->List1.Text, "Colours");
}

TEST_F(SyncView, WindowNeverGrowsBeyondItsStartSize) {
  window->resize(1400, 900);
  EXPECT_EQ(window->frameGeometry().size(), QSize(1280, 800));
  window->resize(900, 600);  // smaller is allowed, panels stay put
  EXPECT_EQ(window->size(), QSize(900, 600));
  EXPECT_EQ(form->Width, Twips(window->frameGeometry().width()));
  EXPECT_LT(form->Width, form->lngMaxWidth);
  EXPECT_EQ(W(form->colorBox)->x(), Px(form->colorBox.Left));
}

TEST_F(SyncView, MaximisingIsUndone) {
  window->showMaximized();
  QTRY_VERIFY(!window->isMaximized());
  EXPECT_EQ(form->WindowState, kNormal);
  EXPECT_EQ(window->frameGeometry(), QRect(0, 0, 1280, 800));
}

// Long loops show their progress: a refresh paints what changed before control returns.
TEST_F(SyncView, RefreshPaintsAtOnce) {
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      paints += e->type() == QEvent::Paint;
      return false;
    }
  } counter;
  W(form->picPaint)->installEventFilter(&counter);
  form->picPaint.Image.SetPixel(3, 3, kBlack);
  window->RefreshControl(form->picPaint);
  EXPECT_EQ(counter.paints, 1);
  W(form->picPaint)->removeEventFilter(&counter);
}

}  // namespace
}  // namespace pimbly::ui::testing
