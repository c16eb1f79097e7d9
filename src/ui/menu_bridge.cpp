#include "ui/menu_bridge.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace pimbly::ui {

namespace {

QString Text(const std::string& caption) { return QString::fromStdString(caption); }

// A caption may mark two access keys ("&Filte&r"); only the last is kept, so that the menu's
// key does not clash with another menu's first letter (Alt+F opens File, Alt+R Filter).
QString MenuText(const std::string& caption) {
  QString s = Text(caption);
  qsizetype last = -1;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] != QLatin1Char('&')) continue;
    if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) {
      ++i;  // "&&" shows one "&"
      continue;
    }
    if (last >= 0) {
      s.remove(last, 1);
      --i;
    }
    last = i;
  }
  return s;
}

// Entries between two separators that include a checked one form a choice of one: all of
// them carry a check mark's place from the start.
std::vector<bool> CheckableEntries(const std::vector<MenuItem*>& items) {
  std::vector<bool> out(items.size(), false);
  size_t start = 0;
  for (size_t i = 0; i <= items.size(); ++i) {
    if (i < items.size() && !items[i]->Separator()) continue;
    bool any = false;
    for (size_t j = start; j < i; ++j) any = any || items[j]->Checked;
    for (size_t j = start; j < i; ++j) out[j] = any && items[j]->Items.empty();
    start = i + 1;
  }
  return out;
}

}  // namespace

MenuBridge::MenuBridge(QMenuBar& bar, const std::vector<MenuItem*>& menus, ControlHost& host)
    : QObject(&bar), host_(host) {
  for (MenuItem* m : menus) {
    QMenu* menu = bar.addMenu(MenuText(m->Caption));
    connect(menu, &QMenu::aboutToShow, this, [this, m] { host_.Raise(*m, ControlEvent::Click); });
    Track(*m, menu->menuAction());
    AddItems(*menu, m->Items);
  }
  Sync();
}

void MenuBridge::AddItems(QMenu& menu, const std::vector<MenuItem*>& items) {
  const std::vector<bool> checkable = CheckableEntries(items);
  for (size_t i = 0; i < items.size(); ++i) {
    MenuItem* item = items[i];
    if (item->Separator()) {
      menu.addSeparator();
      continue;
    }
    if (!item->Items.empty()) {
      QMenu* sub = menu.addMenu(MenuText(item->Caption));
      connect(sub, &QMenu::aboutToShow, this,
              [this, item] { host_.Raise(*item, ControlEvent::Click); });
      Track(*item, sub->menuAction());
      AddItems(*sub, item->Items);
      continue;
    }
    QAction* action = menu.addAction(MenuText(item->Caption));
    if (!item->Shortcut.empty())
      action->setShortcut(
          QKeySequence::fromString(Text(item->Shortcut), QKeySequence::PortableText));
    action->setCheckable(checkable[i]);
    connect(action, &QAction::triggered, this,
            [this, item] { host_.Raise(*item, ControlEvent::Click); });
    Track(*item, action);
  }
}

void MenuBridge::Track(MenuItem& item, QAction* action) {
  entries_.push_back({&item, action, item.Caption});
}

QAction* MenuBridge::ActionFor(const MenuItem& item) const {
  for (const Entry& e : entries_)
    if (e.item == &item) return e.action;
  return nullptr;
}

// Compares with the actions themselves: a checkable action toggles its own mark when chosen,
// and the model's state must win over that.
void MenuBridge::Sync() {
  for (Entry& e : entries_) {
    const MenuItem& m = *e.item;
    QAction* a = e.action;
    if (a->isEnabled() != m.Enabled) a->setEnabled(m.Enabled);
    if (a->isVisible() != m.Visible) a->setVisible(m.Visible);
    if (m.Checked && !a->isCheckable()) a->setCheckable(true);
    if (a->isCheckable() && a->isChecked() != m.Checked) a->setChecked(m.Checked);
    if (e.caption != m.Caption) {
      e.caption = m.Caption;
      a->setText(MenuText(m.Caption));
    }
  }
}

}  // namespace pimbly::ui
