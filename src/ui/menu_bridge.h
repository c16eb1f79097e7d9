#pragma once
// The menu bar built from the window's menu entries: one QAction per entry, mirroring its
// caption, shortcut, enabled and checked state. Choosing an entry (or opening a menu) raises
// the entry's Click.
#include <QObject>
#include <string>
#include <vector>

#include "ui/control_host.h"

class QAction;
class QMenu;
class QMenuBar;

namespace pimbly::ui {

class MenuBridge : public QObject {
  Q_OBJECT
 public:
  MenuBridge(QMenuBar& bar, const std::vector<MenuItem*>& menus, ControlHost& host);
  void Sync();
  QAction* ActionFor(const MenuItem& item) const;

 private:
  void AddItems(QMenu& menu, const std::vector<MenuItem*>& items);
  void Track(MenuItem& item, QAction* action);

  struct Entry {
    MenuItem* item;
    QAction* action;
    std::string caption;
  };
  ControlHost& host_;
  std::vector<Entry> entries_;
};

}  // namespace pimbly::ui
