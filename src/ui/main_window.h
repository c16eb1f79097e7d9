#pragma once
// The main window on screen. It builds one widget per control of the model, runs a control's
// handler when one of its events arrives, and after every handler copies what changed from
// the model to the widgets (Sync).
#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/window_routes.h"
#include "ui/control_host.h"

class QAction;
class QMimeData;

namespace pimbly {
class PaintWindow;
}

namespace pimbly::ui {

class ControlView;
class KeyboardNavigation;
class MenuBridge;

class MainWindow : public QMainWindow, public ControlHost {
  Q_OBJECT
 public:
  explicit MainWindow(PaintWindow& form);
  ~MainWindow() override;

  // Puts the window where the model says and shows it; the model's size clamp runs once the
  // window is on screen, as for every later size change.
  void Start();
  // Runs `work` once the window has been painted for the first time, or after two seconds if
  // the window system never shows it: what the first picture on screen does not need waits.
  void AfterFirstPaint(std::function<void()> work);
  void Sync();
  // Shows `control` as it is now, at most about sixty times a second.
  void RefreshControl(const Control& control);
  // The keyboard focus moved: the state written for the real-window checks says where.
  void FocusMoved();

  ControlView* ViewFor(const Control& control) const;
  QWidget* WidgetFor(const Control& control) const;
  QAction* ActionFor(const MenuItem& item) const;
  QWidget* ClientArea() const { return client_; }
  // Which handler each event runs (tests record events through it).
  EventRoutes& Routes() { return routes_; }
  int MenuBarHeight() const;
  // What the frame around the window takes, in pixels (0 before the window manager framed it).
  QMargins Decorations() const;
  // The local picture file a drop carries, or empty when it carries anything else.
  static QString DroppedPicture(const QMimeData* data);

  // ControlHost.
  void Raise(Control& control, ControlEvent event, const EventArgs& args = {}) override;
  bool Handles(const Control& control, ControlEvent event) const override;
  QPixmap Picture(const std::string& file, QSize size) override;
  bool NavigationKey(Control& control, QWidget* widget, const QKeyEvent* event,
                     bool pressed) override;
  bool FocusMarksShown() const override;
  void MouseUsed() override;

 protected:
  // Tab and Shift+Tab follow the window's own order of stops, not the order widgets were made.
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  // A picture file dropped on the window opens as Open opens it; anything else is refused.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Rebuild(const std::vector<Control*>& controls);
  bool AnyWaitingShown() const;
  void SyncWindow();
  void ApplyModelGeometry();
  void ReportGeometry();
  void RunAfterFirstPaint();
  void ScheduleStateDump();
  void WriteStateDump();

  PaintWindow& form_;
  EventRoutes routes_;
  QWidget* client_;
  MenuBridge* menus_ = nullptr;
  std::unique_ptr<KeyboardNavigation> keys_;
  QMetaObject::Connection focusWatch_;  // ends before keys_ does
  std::vector<Control*> controls_;
  std::vector<ControlView*> views_;
  std::unordered_map<const Control*, ControlView*> byControl_;
  // Hidden controls whose container has a widget but which have none yet: each gets its
  // widget when first shown (their contents wait with them).
  std::vector<const Control*> waiting_;
  QHash<QString, QPixmap> pictures_;
  QElapsedTimer lastRefresh_;

  bool live_ = false;     // shown: window size changes go to the model
  bool painted_ = false;  // the window has been painted once
  std::function<void()> afterFirstPaint_;
  bool applying_ = false;  // the window is being put where the model says
  std::string caption_;
  struct Geometry {
    int32_t left = -1, top = -1, width = -1, height = -1;
  } applied_;

  std::string dumpPath_;
  std::string dumped_;
  bool dumpPending_ = false;
};

}  // namespace pimbly::ui
