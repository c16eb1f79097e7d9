/*
 * Moves the focus between and inside the window's stops and presses buttons by sending them mouse
 * events. For each move the stops are asked for afresh, stripped of unreachable members and
 * searched for the focused widget. A press of Space or Enter on a button only arms the key; the
 * matching release clicks, unless FocusChanged has disarmed it in between. Keys on the canvas and
 * the zoom view go to the keyboard pointer instead. Whether the focus mark shows is shared state,
 * turned on by keys used here and off by MouseUsed.
 */
#include "ui/keyboard_navigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/paint_window.h"
#include "ui/control_view.h"
#include "ui/main_window.h"

namespace pimbly::ui {

KeyboardNavigation::KeyboardNavigation(PaintWindow& form, MainWindow& window,
                                       QWidget* overlayParent)
    : form_(form), window_(window), pointer_(overlayParent) {}

bool KeyboardNavigation::IsSurface(const Control& control) const {
  return &control == &form_.canvas || &control == &form_.zoomView;
}

// The stops as they are now, each with only the members a person can reach: shown, enabled
// and with a widget.
std::vector<FocusStop> KeyboardNavigation::AvailableStops() const {
  std::vector<FocusStop> stops = form_.FocusStops();
  for (FocusStop& stop : stops)
    std::erase_if(stop.members, [this](Control* c) {
      const QWidget* w = c ? window_.WidgetFor(*c) : nullptr;
      return !w || !w->isVisible() || !w->isEnabled();
    });
  // Empty groups go too, so callers may take members.front() and dereference any member or its
  // widget unchecked.
  std::erase_if(stops, [](const FocusStop& s) { return s.members.empty(); });
  return stops;
}

// Matches by widget identity; without a match the result keeps stop -1 and a null member.
KeyboardNavigation::Found KeyboardNavigation::Locate(const std::vector<FocusStop>& stops,
                                                     const QWidget* widget) const {
  for (int i = 0; i < static_cast<int>(stops.size()); ++i)
    for (Control* c : stops[i].members)
      if (window_.WidgetFor(*c) == widget) return {i, c};
  return {};
}

bool KeyboardNavigation::NextStop(bool forward) {
  const std::vector<FocusStop> stops = AvailableStops();
  if (stops.empty()) return false;
  // Going back adds n - 1 instead of subtracting 1, which keeps the remainder from turning
  // negative: with 5 stops, stop 0 leads to (0 + 4) % 5 = 4.
  const int n = static_cast<int>(stops.size());
  const Found here = Locate(stops, QApplication::focusWidget());
  // From outside every stop (the text box, a scroll bar) the first or the last stop is next.
  const int next = here.stop < 0 ? (forward ? 0 : n - 1) : (here.stop + (forward ? 1 : n - 1)) % n;
  const FocusStop& stop = stops[next];
  // Compares pointers with the reachable members only, so a remembered or chosen control that is
  // now hidden or disabled is passed over.
  auto available = [&stop](const Control* c) {
    return c && std::find(stop.members.begin(), stop.members.end(), c) != stop.members.end();
  };
  // Later choices override earlier ones: the first member, then the one last focused, then the
  // stop's chosen one. The map is scanned by value because its keys come from the unfiltered
  // groups, whose first member may have been removed here.
  Control* target = stop.members.front();
  for (const auto& entry : lastInGroup_)
    if (available(entry.second)) target = entry.second;
  if (available(stop.chosen)) target = stop.chosen;
  // Comes before the focus moves, since FocusChanged hands the current mark state to the pointer.
  ShowMarks(true);
  Focus(*target, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void KeyboardNavigation::Focus(Control& control, Qt::FocusReason reason) {
  if (QWidget* w = window_.WidgetFor(control)) w->setFocus(reason);
}

// The nearest member in the arrow's direction; a member in the same row or column wins over
// a nearer one beside it.
bool KeyboardNavigation::MoveWithin(const FocusStop& stop, Control& from, int key) {
  const QWidget* origin = window_.WidgetFor(from);
  if (!origin) return false;
  // Global coordinates let members with different parent widgets be compared.
  const QPoint a = origin->mapToGlobal(origin->rect().center());
  Control* best = nullptr;
  long bestScore = std::numeric_limits<long>::max();
  for (Control* c : stop.members) {
    if (c == &from) continue;
    const QWidget* w = window_.WidgetFor(*c);
    const QPoint b = w->mapToGlobal(w->rect().center());
    long along = 0, across = 0;
    switch (key) {
      case Qt::Key_Right: along = b.x() - a.x(), across = b.y() - a.y(); break;
      case Qt::Key_Left: along = a.x() - b.x(), across = b.y() - a.y(); break;
      case Qt::Key_Down: along = b.y() - a.y(), across = b.x() - a.x(); break;
      case Qt::Key_Up: along = a.y() - b.y(), across = b.x() - a.x(); break;
      default: return false;
    }
    if (along <= 0) continue;
    // Sideways distance counts four times: 60 px straight ahead scores 60 and beats 30 ahead but
    // 10 aside, which scores 30 + 40 = 70. On a tie the earlier member stays.
    const long score = along + 4 * std::labs(across);
    if (score < bestScore) {
      bestScore = score;
      best = c;
    }
  }
  if (best) Focus(*best, Qt::OtherFocusReason);
  return true;  // at the group's edge the focus stays where it is
}

bool KeyboardNavigation::KeyPressed(Control& control, QWidget* widget, const QKeyEvent* event) {
  // Shift is left out of the mask so that Shift+Enter still gets through.
  const Qt::KeyboardModifiers mods =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (mods) return false;  // shortcuts are the menus'
  const int key = event->key();
  if (IsSurface(control)) {
    const bool used = pointer_.KeyPressed(widget, event);
    if (used) ShowMarks(true);
    return used;
  }
  const std::vector<FocusStop> stops = AvailableStops();
  const Found here = Locate(stops, widget);
  const bool arrow =
      key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  if (here.stop < 0) {
    // A pop-up holding a group (the line and fill styles) hands an arrow on to the group.
    if (!arrow) return false;
    for (const FocusStop& stop : stops)
      if (stop.members.front()->Container == &control) {
        ShowMarks(true);
        // The chosen member may be null or filtered out; it is dereferenced only once found among
        // the members.
        const bool chosenShown =
            std::find(stop.members.begin(), stop.members.end(), stop.chosen) != stop.members.end();
        Focus(chosenShown ? *stop.chosen : *stop.members.front(), Qt::OtherFocusReason);
        return true;
      }
    return false;
  }
  if (arrow) {
    ShowMarks(true);
    return MoveWithin(stops[here.stop], control, key);
  }
  if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Repeats are swallowed without arming, so a key held while the focus moves does not press the
    // newly focused button.
    if (!event->isAutoRepeat()) armedKey_ = key;
    return true;
  }
  return false;
}

// A button is pressed when its key comes up, as a push button is: the key's release then
// cannot reach whatever the press gave the focus to.
bool KeyboardNavigation::KeyReleased(Control& control, QWidget* widget, const QKeyEvent* event) {
  if (IsSurface(control)) return event->key() == Qt::Key_Space;
  if (event->isAutoRepeat() || !armedKey_ || event->key() != armedKey_) return false;
  armedKey_ = 0;
  // Shift is read at the release, not the press; Shift+Space still clicks with the left button.
  const bool right = event->key() != Qt::Key_Space && (event->modifiers() & Qt::ShiftModifier);
  ShowMarks(true);
  Click(widget, right ? Qt::RightButton : Qt::LeftButton);
  return true;
}

void KeyboardNavigation::Click(QWidget* widget, Qt::MouseButton button) {
  // Handling the press may destroy the widget; the guarded pointer then turns null and the release
  // is not sent.
  QPointer<QWidget> target = widget;
  const QPointF local = QPointF(widget->rect().center());
  const QPointF global = widget->mapToGlobal(local);
  const QPointF scene = widget->window()->mapFromGlobal(global);
  // While this is set MouseUsed ignores the click, which would otherwise take the focus marks
  // away. sendEvent returns only after delivery, so the flag covers both events.
  sending_ = true;
  QMouseEvent press(QEvent::MouseButtonPress, local, scene, global, button, button, {});
  QApplication::sendEvent(widget, &press);
  if (target) {
    QMouseEvent release(QEvent::MouseButtonRelease, local, scene, global, button, Qt::NoButton, {});
    QApplication::sendEvent(target, &release);
  }
  sending_ = false;
}

void KeyboardNavigation::FocusChanged(QWidget* old, QWidget* now) {
  // Uses the unfiltered stops, so a group's key stays its first member even while that one is
  // hidden; members may be null here.
  const std::vector<FocusStop> stops = form_.FocusStops();
  for (const FocusStop& stop : stops)
    for (Control* c : stop.members)
      if (c && window_.WidgetFor(*c) == now) lastInGroup_[stop.members.front()] = c;
  // A key armed on the previous widget must not click the new one when it comes up.
  armedKey_ = 0;
  auto surfaceWidget = [this](const QWidget* w) {
    return w && (w == window_.WidgetFor(form_.canvas) || w == window_.WidgetFor(form_.zoomView));
  };
  if (surfaceWidget(old) && old != now) pointer_.SurfaceUnfocused();
  if (surfaceWidget(now)) pointer_.SurfaceFocused(now, marks_);
  if (old) old->update();
  if (now) now->update();
  window_.FocusMoved();
}

void KeyboardNavigation::MouseUsed() {
  if (Sending()) return;
  ShowMarks(false);
}

void KeyboardNavigation::ShowMarks(bool on) {
  if (on == marks_) return;
  marks_ = on;
  QWidget* focused = QApplication::focusWidget();
  if (!focused) return;
  focused->update();
  const Found here = Locate(AvailableStops(), focused);
  // The focus itself has not moved, so no FocusChanged will tell the pointer that the marks came
  // or went.
  if (here.member && IsSurface(*here.member)) {
    if (on)
      pointer_.SurfaceFocused(focused, true);
    else
      pointer_.SurfaceUnfocused();
  }
}

}  // namespace pimbly::ui
