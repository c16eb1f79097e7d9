#pragma once
// A started main window on the offscreen platform, with a scripted Platform, and helpers to
// look at it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/paint_window.h"
#include "support/fake_platform.h"
#include "support/pixels.h"
#include "ui/control_view.h"
#include "ui/drawn_views.h"
#include "ui/main_window.h"
#include "ui/units.h"

namespace pimbly::ui::testing {

using pimbly::testing::Ink;
using pimbly::testing::InkCount;
using pimbly::testing::PixelsOf;

// The part `r` of a screenshot as a surface, so that what is on screen is read with the same
// helpers as the model's pictures.
inline Surface PictureOf(const QImage& shot, const QRect& r) {
  Surface s(r.width(), r.height());
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x)
      s.SetPixel(x, y, FromQColor(shot.pixelColor(r.left() + x, r.top() + y)));
  return s;
}
inline Surface PictureOf(const QImage& shot) { return PictureOf(shot, shot.rect()); }

class ViewTest : public ::testing::Test {
 public:
  void SetUp() override {
    form = std::make_unique<PaintWindow>(platform);
    window = std::make_unique<MainWindow>(*form);
    const QMargins frame = window->Decorations();
    platform.frameExtraWidth = Twips(frame.left() + frame.right());
    platform.frameExtraHeight = Twips(frame.top() + frame.bottom() + window->MenuBarHeight());
    form->OnLoad();
    window->Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  QWidget* W(const Control& c) const { return window->WidgetFor(c); }
  // What the window system shows of a widget once pending paints are done: the window's
  // backing store, so a region left unpainted after a change shows as it really is.
  QImage OnScreen(QWidget* w) const {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QPoint at = w->mapTo(window.get(), QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage();
  }
  // The client area as it is on screen now.
  QImage Screen() const { return OnScreen(window->ClientArea()); }
  // A pixel of the client area as 0x00BBGGRR.
  Color At(int x, int y) const { return FromQColor(Screen().pixelColor(x, y)); }
  // The top-left of a control's widget in client-area pixels.
  QPoint Origin(const Control& c) const { return W(c)->mapTo(window->ClientArea(), QPoint(0, 0)); }
  StatusBarView& Status() const {
    return dynamic_cast<StatusBarView&>(*window->ViewFor(form->statusBar));
  }
  // The canvas's picture pixel (x, y) in the canvas widget's coordinates.
  QPoint CanvasPoint(int x, int y) const {
    return window->ViewFor(form->canvas)->ClientOrigin() + QPoint(x, y);
  }

  // The pointer, as the window system delivers it: through the window, to whatever widget
  // is under it (or holds the grab).
  QPoint InWindow(QWidget* w, QPoint p) const { return w->mapTo(window.get(), p); }
  void Press(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) const {
    QTest::mousePress(window->windowHandle(), b, m, InWindow(w, p));
  }
  void Release(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) const {
    QTest::mouseRelease(window->windowHandle(), b, m, InWindow(w, p));
  }
  void Move(QWidget* w, QPoint p) const {
    QTest::mouseMove(window->windowHandle(), InWindow(w, p));
  }
  void Click(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) const {
    QTest::mouseClick(window->windowHandle(), b, {}, InWindow(w, p));
  }
  void Click(QWidget* w) const { Click(w, w->rect().center()); }
  void DoubleClick(QWidget* w, QPoint p) const {
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, InWindow(w, p));
  }

  pimbly::testing::FakePlatform platform;
  std::unique_ptr<PaintWindow> form;
  std::unique_ptr<MainWindow> window;
};

// Records the events a control raises, with their arguments.
struct Recorded {
  ControlEvent event;
  EventArgs args;
};

inline void Record(EventRoutes& routes, const Control& c, std::vector<ControlEvent> events,
                   std::vector<Recorded>& log) {
  for (ControlEvent e : events)
    routes.On(c, e, [e, &log](const EventArgs& a) { log.push_back({e, a}); });
}

}  // namespace pimbly::ui::testing
