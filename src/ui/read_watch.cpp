#include "ui/read_watch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include "surface/io/picture_reader.h"

namespace pimbly::ui {

namespace {

// Busy pointer from here; the indicator with its progress from a second on.
constexpr int kBusyPointerMs = 30, kIndicatorMs = 1000;

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: return true;
    default: return false;
  }
}

// Takes the window's input while a read lasts, so that no command starts half-way through
// the one that asked for the picture; the indicator keeps its own.
class InputHold : public QObject {
 public:
  InputHold(QWidget* window, std::function<void()> cancel)
      : window_(window), cancel_(std::move(cancel)) {
    qApp->installEventFilter(this);
  }
  ~InputHold() override { qApp->removeEventFilter(this); }
  void Keep(QWidget* indicator) { indicator_ = indicator; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Close && watched == window_) {
      event->ignore();
      cancel_();
      return true;
    }
    if (!IsInput(type)) return false;
    if (indicator_ && watched->isWidgetType() &&
        (watched == indicator_ || indicator_->isAncestorOf(static_cast<QWidget*>(watched))))
      return false;
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      cancel_();
    return true;
  }

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> indicator_;
  std::function<void()> cancel_;
};

}  // namespace

ReadOutcome WaitForReader(PictureReader& reader, QWidget* window) {
  if (reader.Finished()) return ReadOutcome::Read;
  QEventLoop loop;
  bool cancelled = false;
  auto cancel = [&] {
    if (cancelled) return;
    cancelled = true;
    reader.Cancel();
    loop.quit();
  };
  InputHold hold(window, cancel);
  QSocketNotifier answer(reader.WaitFd(), QSocketNotifier::Read);
  QObject::connect(&answer, &QSocketNotifier::activated, &loop, [&] {
    if (reader.Finished()) {
      answer.setEnabled(false);
      loop.quit();
    }
  });

  QElapsedTimer clock;
  clock.start();
  bool pointer = false;
  QPointer<QProgressDialog> indicator;
  QTimer tick;
  tick.setInterval(kBusyPointerMs);
  QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
    if (!pointer) {
      pointer = true;
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      tick.setInterval(100);
    }
    const qint64 ms = clock.elapsed();
    if (ms < kIndicatorMs) return;
    if (!indicator) {
      // No range: the reader cannot tell how far a decoder has gone, so the bar moves to
      // show that it is at work, and the seconds count up beside it.
      indicator = new QProgressDialog(window);
      indicator->setAttribute(Qt::WA_DeleteOnClose);
      indicator->setWindowTitle(QApplication::applicationName());
      indicator->setRange(0, 0);
      indicator->setMinimumDuration(0);
      indicator->setCancelButtonText(QCoreApplication::translate("Reading", "Cancel"));
      QObject::connect(indicator, &QProgressDialog::canceled, &loop, cancel);
      hold.Keep(indicator);
      indicator->show();
      // The busy pointer is for the window; over the indicator the button must look usable.
      indicator->setCursor(Qt::ArrowCursor);
    }
    indicator->setLabelText(QCoreApplication::translate("Reading", "Opening the picture... %1 s")
                                .arg(static_cast<int>(ms / 1000)));
  });
  tick.start();
  loop.exec();
  tick.stop();
  if (pointer) QGuiApplication::restoreOverrideCursor();
  if (indicator) {
    QObject::disconnect(indicator, nullptr, &loop, nullptr);
    indicator->close();
  }
  return cancelled ? ReadOutcome::Cancelled : ReadOutcome::Read;
}

}  // namespace pimbly::ui
