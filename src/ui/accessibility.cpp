/*
 * Answers Qt's accessibility queries for the drawn controls, taking name and state from the
 * model's control at each query rather than from a stored copy.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/control_view.h"

namespace pimbly::ui {

namespace {

class ControlAccessible : public QAccessibleWidget {
 public:
  ControlAccessible(DrawnView* view, QAccessible::Role role)
      : QAccessibleWidget(view, role), view_(view) {}

  QString text(QAccessible::Text t) const override {
    // A label's or frame's caption counts here too, though Sync gives the widget only the
    // AccessibleName.
    if (t == QAccessible::Name) return QString::fromStdString(AccessibleNameOf(view_->control()));
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (AccessibleNameOf(view_->control()).empty()) s.invisible = true;
    if (view_->focusPolicy() != Qt::NoFocus) s.focusable = true;
    return s;
  }

 private:
  DrawnView* view_;
};

QAccessibleInterface* ControlFactory(const QString&, QObject* object) {
  auto* view = dynamic_cast<DrawnView*>(object);
  // Null lets Qt go on to its own interface for the object.
  if (!view) return nullptr;
  // The role is worked out once, from the children and handlers present now.
  return new ControlAccessible(view, view->AccessibleRole());
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(ControlFactory);
}

}  // namespace pimbly::ui
