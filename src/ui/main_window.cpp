#include "ui/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <unordered_set>

#include "app/frm_paint.h"
#include "ui/control_list.h"
#include "ui/control_view.h"
#include "ui/menu_bridge.h"
#include "ui/units.h"
#include "ui/view_factory.h"

namespace pimbly::ui {

namespace {

// The form's own surface below the menu bar, in the form's background colour.
class ClientArea : public QWidget {
 public:
  ClientArea(QWidget* parent, std::function<void()> firstPaint)
      : QWidget(parent), firstPaint_(std::move(firstPaint)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void SetColor(const QColor& c) {
    if (c == color_) return;
    color_ = c;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter(this).fillRect(event->rect(), color_);
    if (firstPaint_) {
      QTimer::singleShot(0, this, std::move(firstPaint_));
      firstPaint_ = nullptr;
    }
  }

 private:
  QColor color_;
  std::function<void()> firstPaint_;
};

// Runs a handler with the window's failure convention: a failure that escapes it is reported
// once with code 0 and its description.
template <class F>
void Run(frmPaint& form, F&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    form.ShowErrMessage(0, e.what());
  } catch (...) {
    form.ShowErrMessage(0, "The command could not be completed.");
  }
}

}  // namespace

MainWindow::MainWindow(frmPaint& form) : form_(form), routes_(FormRoutes(form)) {
  dumpPath_ = qEnvironmentVariable("PIMBLY_DUMP_STATE").toStdString();
  client_ = new ClientArea(this, [this] {
    painted_ = true;
    if (!dumpPath_.empty()) WriteStateDump();
  });
  setCentralWidget(client_);
  menus_ = new MenuBridge(*menuBar(), form.menuBar, *this);
  Sync();
}

MainWindow::~MainWindow() = default;

// ---- Events into the model ----

bool MainWindow::Handles(const Control& control, ControlEvent event) const {
  return routes_.Find(control, event) != nullptr;
}

void MainWindow::Raise(Control& control, ControlEvent event, const EventArgs& args) {
  const Handler* handler = routes_.Find(control, event);
  if (!handler) return;
  Run(form_, [&] { (*handler)(args); });
  Sync();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool cancel = false;
  Run(form_, [&] { form_.Form_Unload(cancel); });
  Sync();
  if (cancel)
    event->ignore();
  else
    event->accept();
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
  Run(form_, [this] { form_.Form_Resize(); });
  Sync();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !live_ || applying_) return;
  ReportGeometry();
  Run(form_, [this] { form_.Form_Resize(); });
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

// ---- The model onto the screen ----

void MainWindow::Start() {
  Sync();
  ApplyModelGeometry();
  show();
  live_ = true;
  // The size clamp runs once the window is up, as for every later size change.
  ReportGeometry();
  Run(form_, [this] { form_.Form_Resize(); });
  Sync();
}

void MainWindow::Sync() {
  std::vector<Control*> now = ViewControls(form_);
  if (now != controls_) Rebuild(now);
  for (ControlView* v : views_) v->Sync();
  menus_->Sync();
  SyncWindow();
  if (!dumpPath_.empty() && painted_) WriteStateDump();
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

  // Views go when their control left the list or moved to another container; views_ holds
  // containers before their contents, so a dropped container takes its contents with it.
  for (ControlView* v : views_) {
    bool found = false;
    ControlView* parent = parentOf(v->control(), found);
    if (wanted.count(&v->control()) && found && parent == v->parentView()) {
      views[&v->control()] = v;
      continue;
    }
    v->widget()->hide();
    v->widget()->deleteLater();
  }

  std::vector<ControlView*> ordered;
  ordered.reserve(controls.size());
  for (Control* c : controls) {
    if (const auto it = views.find(c); it != views.end()) {
      ordered.push_back(it->second);
      continue;
    }
    bool found = false;
    ControlView* parent = parentOf(*c, found);
    if (!found) continue;  // its container is not shown
    ControlView* v = CreateView(*c, *this, parent, parent ? parent->widget() : client_);
    if (!v) continue;
    views[c] = v;
    ordered.push_back(v);
  }
  for (ControlView* v : ordered) v->widget()->raise();  // stacking follows the list

  controls_ = controls;
  views_ = std::move(ordered);
  byControl_ = std::move(views);
}

void MainWindow::SyncWindow() {
  if (form_.Caption != caption_) {
    caption_ = form_.Caption;
    setWindowTitle(QString::fromStdString(caption_));
  }
  static_cast<ClientArea*>(client_)->SetColor(ToQColor(form_.BackColor));
  if (live_) ApplyModelGeometry();
}

QMargins MainWindow::Decorations() const {
  if (!isVisible()) return {};
  const QRect f = frameGeometry(), g = geometry();
  return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                  f.bottom() - g.bottom());
}

int MainWindow::MenuBarHeight() const {
  const QMenuBar* bar = menuBar();
  return bar->isVisible() ? bar->height() : bar->sizeHint().height();
}

// The model's size is the window's outer size, frame included.
void MainWindow::ApplyModelGeometry() {
  const Geometry want{form_.Left, form_.Top, form_.Width, form_.Height};
  if (want.left == applied_.left && want.top == applied_.top && want.width == applied_.width &&
      want.height == applied_.height)
    return;
  const QMargins d = Decorations();
  applying_ = true;
  if (form_.WindowState == kNormal && (isMaximized() || isFullScreen())) showNormal();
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

QPixmap MainWindow::Picture(const std::string& file, QSize size) {
  const QString key = QStringLiteral("%1@%2x%3")
                          .arg(QString::fromStdString(file))
                          .arg(size.width())
                          .arg(size.height());
  if (const auto it = pictures_.constFind(key); it != pictures_.constEnd()) return *it;
  QImage image(QString::fromStdString(form_.platform().ProgramFolder() + "/" + file));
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
    text += "panel" + std::to_string(i + 1) + "=" + form_.sta.Panels[i].Text + "\n";
  text += "painted=" + std::string(painted_ ? "1" : "0") + "\n";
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
