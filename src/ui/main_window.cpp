#include "ui/main_window.h"

#include <malloc.h>

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <unordered_set>

#include "app/paint_window.h"
#include "platform/translate.h"
#include "surface/io/picture_io.h"
#include "ui/accessibility.h"
#include "ui/control_view.h"
#include "ui/keyboard_navigation.h"
#include "ui/menu_bridge.h"
#include "ui/units.h"
#include "ui/view_factory.h"

namespace pimbly::ui {

namespace {

// The form's own surface below the menu bar, in the form's background colour.
class FormSurface : public QWidget {
 public:
  explicit FormSurface(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  void SetColor(const QColor& c) {
    if (c == color_) return;
    color_ = c;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), color_); }

 private:
  QColor color_;
};

// A failure that escapes a handler is reported as every command reports its own.
template <class F>
void Run(PaintWindow& form, F&& body) {
  form.Guarded(std::forward<F>(body));
}

}  // namespace

MainWindow::MainWindow(PaintWindow& form) : form_(form), routes_(WindowRoutes(form)) {
  InstallAccessibility();
  setAcceptDrops(true);
  dumpPath_ = qEnvironmentVariable("PIMBLY_DUMP_STATE").toStdString();
  client_ = new FormSurface(this);
  client_->setAccessibleName(QStringLiteral("Pimbly Paint"));
  setCentralWidget(client_);
  menuBar()->setAccessibleName(QString::fromStdString(Tr("Window", "Menus")));
  menus_ = new MenuBridge(*menuBar(), form.menuBar, *this);
  keys_ = std::make_unique<KeyboardNavigation>(form, *this, client_);
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget* old, QWidget* now) { keys_->FocusChanged(old, now); });
  // The window exists (unmapped) from here on, so the frame around it is known as early as
  // the window system can tell.
  winId();
  Sync();
}

// The widgets going with the window move the focus once more, after keys_ has gone.
MainWindow::~MainWindow() { disconnect(focusWatch_); }

// ---- Events into the model ----

bool MainWindow::Handles(const Control& control, ControlEvent event) const {
  return static_cast<bool>(routes_.Bound(control, event));
}

void MainWindow::Raise(Control& control, ControlEvent event, const EventArgs& args) {
  const Handler handler = routes_.Bound(control, event);
  if (!handler) return;
  Run(form_, [&] { handler(args); });
  Sync();
}

bool MainWindow::NavigationKey(Control& control, QWidget* widget, const QKeyEvent* event,
                               bool pressed) {
  return pressed ? keys_->KeyPressed(control, widget, event)
                 : keys_->KeyReleased(control, widget, event);
}

bool MainWindow::FocusMarksShown() const { return keys_->MarksShown(); }

void MainWindow::MouseUsed() { keys_->MouseUsed(); }

bool MainWindow::focusNextPrevChild(bool next) {
  return keys_->NextStop(next) || QMainWindow::focusNextPrevChild(next);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool cancel = false;
  Run(form_, [&] { form_.OnClose(cancel); });
  Sync();
  if (cancel)
    event->ignore();
  else
    event->accept();
}

QString MainWindow::DroppedPicture(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.isEmpty() || !urls.first().isLocalFile()) return {};
  // A picture is judged by its first bytes, as Open judges it, not by its name; only a plain
  // file's head is read here, so a huge file or a FIFO cannot stall the drag. Reading it whole
  // starts once the drop is accepted, with Open's limits.
  const QFileInfo info(urls.first().toLocalFile());
  if (!info.isFile() || !LooksLikePictureFile(info.absoluteFilePath().toStdString())) return {};
  return info.absoluteFilePath();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedPicture(event->mimeData()).isEmpty())
    event->acceptProposedAction();
  else
    event->ignore();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (!DroppedPicture(event->mimeData()).isEmpty())
    event->acceptProposedAction();
  else
    event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedPicture(event->mimeData());
  if (path.isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // The save question is a dialog of its own: asked after the drop has finished, so the file
  // manager that started the drag is not kept waiting.
  QTimer::singleShot(0, this, [this, file = path.toStdString()] {
    Run(form_, [&] { form_.OpenNamedFile(file); });
    Sync();
  });
}

void MainWindow::ReportGeometry() {
  const QRect f = frameGeometry();
  form_.Left = Twips(f.x());
  form_.Top = Twips(f.y());
  form_.Width = Twips(f.width());
  form_.Height = Twips(f.height());
  form_.WindowState = isMinimized() ? kMinimized : (isMaximized() ? kMaximized : kNormal);
  applied_ = {form_.Left, form_.Top, form_.Width, form_.Height};
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!live_ || applying_) return;
  ReportGeometry();
  Run(form_, [this] { form_.OnResize(); });
  Sync();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && painted_ && !dumpPath_.empty()) WriteStateDump();
  if (event->type() != QEvent::WindowStateChange || !live_ || applying_) return;
  ReportGeometry();
  Run(form_, [this] { form_.OnResize(); });
  Sync();
}

// A move changes no size: the model learns the place and no handler runs.
void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (!live_ || applying_) return;
  const QRect f = frameGeometry();
  applied_.left = form_.Left = Twips(f.x());
  applied_.top = form_.Top = Twips(f.y());
}

// The window system shows the window: it is painted while the exposure is handled, so
// whatever runs next sees it on screen.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && !painted_ && watched == windowHandle() &&
      windowHandle()->isExposed()) {
    // The work that waited for this runs first (activating the window, offering a left
    // copy); the state then says "painted", also while a question of that work is open, so a
    // script that sees it finds the window settled.
    QTimer::singleShot(0, this, [this] { RunAfterFirstPaint(); });
    QTimer::singleShot(0, this, [this] {
      painted_ = true;
      if (!dumpPath_.empty()) WriteStateDump();
    });
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::AfterFirstPaint(std::function<void()> work) {
  afterFirstPaint_ = std::move(work);
  if (painted_) return RunAfterFirstPaint();
  // A window system that never exposes the window must not cost the recovery copies.
  QTimer::singleShot(2000, this, [this] { RunAfterFirstPaint(); });
}

void MainWindow::RunAfterFirstPaint() {
  if (!afterFirstPaint_) return;
  const std::function<void()> work = std::move(afterFirstPaint_);
  afterFirstPaint_ = nullptr;
  work();
  // Start-up's passing buffers (decoded pictures, the first paint's clip spans) are free by
  // now but would stay resident between the blocks that outlive them: give their pages back.
  malloc_trim(0);
}

// ---- The model onto the screen ----

void MainWindow::Start() {
  Sync();
  ApplyModelGeometry();
  windowHandle()->installEventFilter(this);
  show();
  // Keys go to the new window at once, also where no window manager hands out the focus, and
  // to the picture, where the arrow keys draw, rather than to the first control that takes keys.
  activateWindow();
  if (QWidget* picture = WidgetFor(form_.canvas)) picture->setFocus(Qt::OtherFocusReason);
  live_ = true;
  // The size clamp runs once the window is up, as for every later size change.
  ReportGeometry();
  Run(form_, [this] { form_.OnResize(); });
  Sync();
}

void MainWindow::Sync() {
  if (form_.controls != controls_ || AnyWaitingShown()) Rebuild(form_.controls);
  for (ControlView* v : views_) v->Sync();
  menus_->Sync();
  SyncWindow();
  if (!dumpPath_.empty() && painted_) ScheduleStateDump();
}

// The state is written once what it describes is painted, so a script that reads it and
// then looks at the screen sees the same thing.
void MainWindow::ScheduleStateDump() {
  if (dumpPending_) return;
  dumpPending_ = true;
  QTimer::singleShot(0, this, [this] {
    dumpPending_ = false;
    QEvent paintNow(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &paintNow);
    WriteStateDump();
  });
}

void MainWindow::Rebuild(const std::vector<Control*>& controls) {
  const std::unordered_set<const Control*> wanted(controls.begin(), controls.end());
  std::unordered_map<const Control*, ControlView*> views;
  // The view a control's widget belongs in; nullptr for the client area. Timers tick
  // whatever they sit in.
  auto parentOf = [&views](const Control& c, bool& found) -> ControlView* {
    found = true;
    if (!c.Container || c.Kind == ControlKind::Timer) return nullptr;
    const auto it = views.find(c.Container);
    found = it != views.end();
    return found ? it->second : nullptr;
  };

  // Views go when their control left the list (it may be gone: only its address is looked
  // at), changed kind (another control in its place) or moved to another container. views_
  // holds containers before their contents, so a dropped container takes its contents along.
  for (ControlView* v : views_) {
    const Control* key = &v->control();
    if (wanted.count(key) && key->Kind == v->kind()) {
      bool found = false;
      ControlView* parent = parentOf(*key, found);
      if (found && parent == v->parentView()) {
        views[key] = v;
        continue;
      }
    }
    v->widget()->hide();
    v->widget()->deleteLater();
  }

  // Most controls start hidden (pop-ups, the help panel, dialog boxes, shadows): building their
  // widgets, text boxes and lists among them, was a sixth of the window's start. A control gets
  // its widget when it is first shown, and keeps it once made.
  std::vector<ControlView*> ordered;
  ordered.reserve(controls.size());
  std::vector<ControlView*> made;
  waiting_.clear();
  for (Control* c : controls) {
    if (const auto it = views.find(c); it != views.end()) {
      ordered.push_back(it->second);
      continue;
    }
    bool found = false;
    ControlView* parent = parentOf(*c, found);
    if (!found) continue;  // its container has no widget yet
    if (!c->Visible && c->Kind != ControlKind::Timer) {
      waiting_.push_back(c);
      continue;
    }
    ControlView* v = CreateView(*c, *this, parent, parent ? parent->widget() : client_);
    if (!v) continue;
    views[c] = v;
    ordered.push_back(v);
    made.push_back(v);
  }
  if (controls != controls_) {
    for (ControlView* v : ordered) v->widget()->raise();  // stacking follows the list
  } else {
    // Only widgets were added: each new one goes just below the next widget of its container
    // in the list, leaving the others (and what they show) untouched.
    std::unordered_map<const QWidget*, QWidget*> next;  // container widget -> the later sibling
    std::unordered_set<const ControlView*> isNew(made.begin(), made.end());
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
      QWidget* w = (*it)->widget();
      if (isNew.count(*it)) {
        const auto above = next.find(w->parentWidget());
        if (above == next.end())
          w->raise();
        else
          w->stackUnder(above->second);
      }
      next[w->parentWidget()] = w;
    }
  }

  controls_ = controls;
  views_ = std::move(ordered);
  byControl_ = std::move(views);
}

bool MainWindow::AnyWaitingShown() const {
  for (const Control* c : waiting_)
    if (c->Visible) return true;
  return false;
}

void MainWindow::SyncWindow() {
  if (form_.Caption != caption_) {
    caption_ = form_.Caption;
    setWindowTitle(QString::fromStdString(caption_));
  }
  static_cast<FormSurface*>(client_)->SetColor(ToQColor(form_.BackColor));
  if (live_) ApplyModelGeometry();
}

QMargins MainWindow::Decorations() const {
  const QWindow* handle = windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

int MainWindow::MenuBarHeight() const {
  const QMenuBar* bar = menuBar();
  return bar->isVisible() ? bar->height() : bar->sizeHint().height();
}

// The model's size is the window's outer size, frame included.
void MainWindow::ApplyModelGeometry() {
  const Geometry want{form_.Left, form_.Top, form_.Width, form_.Height};
  const bool restore = form_.WindowState == kNormal && (isMaximized() || isFullScreen());
  if (!restore && want.left == applied_.left && want.top == applied_.top &&
      want.width == applied_.width && want.height == applied_.height)
    return;
  const QMargins d = Decorations();
  applying_ = true;
  if (restore) showNormal();
  if (want.left != applied_.left || want.top != applied_.top) move(Px(want.left), Px(want.top));
  if (want.width != applied_.width || want.height != applied_.height)
    resize(std::max(1, Px(want.width) - d.left() - d.right()),
           std::max(1, Px(want.height) - d.top() - d.bottom()));
  applying_ = false;
  applied_ = want;
}

void MainWindow::RefreshControl(const Control& control) {
  if (lastRefresh_.isValid() && lastRefresh_.elapsed() < 16) return;
  lastRefresh_.start();
  Sync();
  if (!ViewFor(control) || !isVisible()) return;
  // Paints everything that Sync marked, now, without running the event loop.
  QEvent paintNow(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(this, &paintNow);
}

void MainWindow::FocusMoved() {
  if (!dumpPath_.empty() && painted_) ScheduleStateDump();
}

// ---- Look-ups ----

ControlView* MainWindow::ViewFor(const Control& control) const {
  const auto it = byControl_.find(&control);
  return it == byControl_.end() ? nullptr : it->second;
}

QWidget* MainWindow::WidgetFor(const Control& control) const {
  ControlView* v = ViewFor(control);
  return v ? v->widget() : nullptr;
}

QAction* MainWindow::ActionFor(const MenuItem& item) const { return menus_->ActionFor(item); }

namespace {

// One of the program's own pictures, decoded by the reader its name gives: no other reader is
// tried on it.
QImage OwnImage(Platform& platform, const std::string& file) {
  std::vector<unsigned char> bytes;
  if (!platform.OwnPicture(file, bytes)) return {};
  const QByteArray format = QFileInfo(QString::fromStdString(file)).suffix().toLower().toLatin1();
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace

QPixmap MainWindow::Picture(const std::string& file, QSize size) {
  const QString key = QStringLiteral("%1@%2x%3")
                          .arg(QString::fromStdString(file))
                          .arg(size.width())
                          .arg(size.height());
  if (const auto it = pictures_.constFind(key); it != pictures_.constEnd()) return *it;
  QImage image = OwnImage(form_.platform(), file);
  if (!image.isNull() && image.size() != size && !size.isEmpty())
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
  pictures_.insert(key, pixmap);
  return pixmap;
}

// ---- State for the real-window checks ----

// Written only when PIMBLY_DUMP_STATE names a file, and only when something in it changed.
void MainWindow::WriteStateDump() {
  std::string text = "caption=" + form_.Caption + "\n";
  for (int i = 0; i < 3; ++i)
    text += "panel" + std::to_string(i + 1) + "=" + form_.statusBar.Panels[i].Text + "\n";
  text += "painted=" + std::string(painted_ ? "1" : "0") + "\n";
  text += "active=" + std::string(isActiveWindow() ? "1" : "0") + "\n";
  text += "undo=" + std::string(form_.undoEntry.Enabled ? "1" : "0") + "\n";
  text += "redo=" + std::string(form_.redoEntry.Enabled ? "1" : "0") + "\n";
  const PictureBox& eraser = form_.eraserSquare;  // in canvas pixels
  text += "eraser=" +
          (eraser.Visible ? std::to_string(eraser.Left) + "," + std::to_string(eraser.Top) + "," +
                                std::to_string(eraser.Width)
                          : std::string()) +
          "\n";
  // Where things are on the screen, so scripts can point at them.
  auto place = [&text](const char* name, const QWidget* w, QPoint origin) {
    if (!w) return;
    const QPoint p = w->mapToGlobal(origin);
    text += std::string(name) + "=" + std::to_string(p.x()) + "," + std::to_string(p.y()) + "," +
            std::to_string(w->width() - 2 * origin.x()) + "," +
            std::to_string(w->height() - 2 * origin.y()) + "\n";
  };
  place("client", client_, QPoint());
  if (ControlView* canvas = ViewFor(form_.canvas))
    place("canvas", canvas->widget(), canvas->ClientOrigin());
  if (ControlView* zoom = ViewFor(form_.zoomView); zoom && form_.zoomView.Visible)
    place("zoom", zoom->widget(), zoom->ClientOrigin());
  text += "zoomlevel=" + std::to_string(form_.zoom.Level()) + "\n";
  text += "datafolder=" + form_.platform().ProgramFolder() + "\n";
  // The help panel with its topic list and close box while it is shown, and the topic chosen.
  if (ControlView* help = ViewFor(form_.helpPanel); help && form_.helpPanel.Visible) {
    place("help", help->widget(), QPoint());
    if (ControlView* list = ViewFor(form_.helpTopics)) place("helplist", list->widget(), QPoint());
    if (ControlView* close = ViewFor(form_.helpCloseBox))
      place("helpclose", close->widget(), QPoint());
  }
  text += "topic=" + form_.helpTopicTitle.Caption + "\n";
  // The sticker strip: its box, its first cell, how many cells and the stamp's size.
  if (ControlView* combo = ViewFor(form_.stickerCategories); combo && form_.stickerStrip.Visible)
    place("combo", combo->widget(), QPoint());
  if (ControlView* cell = ViewFor(*form_.stickerImages[0]); cell && form_.stickerStrip.Visible)
    place("cell0", cell->widget(), QPoint());
  text += "cells=" + std::to_string(std::max<size_t>(1, form_.stickerShelf.Count())) + "\n";
  text += "category=" + form_.stickerCategories.Text + "\n";
  text += "stamp=" + std::to_string(form_.stampShadow.Width) + "x" +
          std::to_string(form_.stampShadow.Height) + "\n";
  // The control with the keyboard focus, as "name" or "name index" for a member of an array.
  if (const QWidget* focused = QApplication::focusWidget()) {
    for (ControlView* v : views_)
      if (v->widget() == focused) {
        const Control& c = v->control();
        text += "focus=" + c.Name + (c.Index >= 0 ? " " + std::to_string(c.Index) : "") + "\n";
        break;
      }
  }
  // The menu bar's titles and the entries of the menu open now, as the widgets show them.
  QStringList titles, entries;
  for (const QAction* a : menuBar()->actions()) titles << a->text();
  if (const auto* open = qobject_cast<const QMenu*>(QApplication::activePopupWidget()))
    for (const QAction* a : open->actions())
      if (!a->isSeparator()) entries << a->text();
  text += "menus=" + titles.join(QLatin1Char('|')).toStdString() + "\n";
  text += "menu=" + entries.join(QLatin1Char('|')).toStdString() + "\n";
  if (text == dumped_) return;
  dumped_ = text;
  const std::string temp = dumpPath_ + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) return;
  }
  std::rename(temp.c_str(), dumpPath_.c_str());
}

}  // namespace pimbly::ui
