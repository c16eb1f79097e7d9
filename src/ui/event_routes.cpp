/*
 * Ties the window's controls to the member functions of PaintWindow that serve them. FormRoutes
 * fills one EventRoutes by passing it through a helper for each area of the window, and the
 * finished table is then asked through Find or Bound. Most routes are keyed by the control's
 * address, while the sticker cells are keyed by array name and resolved through the control's
 * Index. The handlers hold a reference to the window and the keys are raw addresses, so the window
 * and its routed controls must outlive the table.
 */
#include "ui/event_routes.h"

#include "app/paint_window.h"

namespace pimbly::ui {

// The first route of a control creates its whole row, with every other event left empty. Routing
// the same control and event again replaces the earlier handler, so two handlers never run for one
// event. The key is the control's address, so a control must stay where it is once routed.
void EventRoutes::On(const Control& control, ControlEvent event, Handler handler) {
  routes_[&control][static_cast<size_t>(event)] = std::move(handler);
}

// The pointer leads into the table itself, so it must not be kept longer than the table. A control
// can have a row and still lack this event: with only Click routed, asking for MouseMove finds an
// empty function, which is reported as null just like an unknown control.
const Handler* EventRoutes::Find(const Control& control, ControlEvent event) const {
  const auto it = routes_.find(&control);
  if (it == routes_.end()) return nullptr;
  const Handler& h = it->second[static_cast<size_t>(event)];
  return h ? &h : nullptr;
}

// Nothing here checks that controls of this name exist, so members created later are covered
// without being routed again. The name has to match Control::Name exactly, since Bound finds the
// row by comparing the two.
void EventRoutes::OnEach(const std::string& arrayName, ControlEvent event, ArrayHandler handler) {
  arrays_[arrayName][static_cast<size_t>(event)] = std::move(handler);
}

// Returns a copy rather than a pointer, because the array case has to build a new function around
// the index. A route made with On wins over the array's, so a single member can be given its own
// behaviour.
Handler EventRoutes::Bound(const Control& control, ControlEvent event) const {
  if (const Handler* own = Find(control, event)) return *own;
  // A negative Index marks a control outside any array; it gets no array handler even if its name
  // matches one.
  if (control.Index < 0) return {};
  const auto it = arrays_.find(control.Name);
  if (it == arrays_.end()) return {};
  const ArrayHandler& h = it->second[static_cast<size_t>(event)];
  if (!h) return {};
  // The index is copied now, so the result keeps the number the control had at this lookup. For a
  // "stickerImages" member with Index 4, a Click calls the array handler with 4, which runs
  // OnStickerChosen(4).
  const int32_t index = control.Index;
  return [h, index](const EventArgs& a) { h(index, a); };
}

namespace {

using E = ControlEvent;

// Adapts a callable without arguments to the Handler signature by dropping the event's details.
// The callable is copied into the result, but whatever it captured by reference must still outlive
// the route.
template <class F>
Handler Plain(F f) {
  return [f](const EventArgs&) { f(); };
}

// Every menu entry and menu title runs its action (opening the File, Edit, Effect, Filter and
// Help menus clears the status bar; the Format menu has no such action).
void AddMenuRoutes(EventRoutes& r, const std::vector<MenuItem*>& items) {
  for (MenuItem* item : items) {
    // Whether an entry has an action is decided once, when routes are built, so an action first
    // set afterwards is not reached. The action itself is read through the item at each click, so
    // replacing it later takes effect.
    if (item->Action) r.On(*item, E::Click, Plain([item] { item->Action(); }));
    // Submenus are walked to any depth; an entry with no Items ends the recursion. This runs even
    // for an entry without an action, so its children are still routed.
    AddMenuRoutes(r, item->Items);
  }
}

void AddPanelRoutes(PaintWindow& f, EventRoutes& r) {
  // The loop index is captured by value here and in the loops below, giving each handler its own
  // number. By reference, it would refer to a variable gone by the time an event arrives. The
  // pointers are dereferenced now, so the controls must exist before routing.
  for (int i = 0; i < static_cast<int>(f.toolbarButtons.size()); ++i)
    r.On(*f.toolbarButtons[i], E::Click, Plain([&f, i] { f.OnToolbarButton(i); }));
  r.On(f.toolbarStrip, E::Click, Plain([&f] { f.OnToolbarClick(); }));
  r.On(f.toolbarStrip, E::MouseMove, Plain([&f] { f.OnToolbarHover(); }));
  r.On(f.statusBar, E::MouseMove, Plain([&f] { f.OnStatusBarHover(); }));

  for (int i = 0; i < static_cast<int>(f.toolButtons.size()); ++i) {
    // Press and click are separate routes, so pressing a button runs the first without choosing
    // the tool.
    r.On(*f.toolButtons[i], E::MouseDown, Plain([&f, i] { f.OnToolButtonPress(i); }));
    r.On(*f.toolButtons[i], E::Click, Plain([&f, i] { f.OnToolChosen(i); }));
  }
  r.On(f.toolbox, E::Click, Plain([&f] { f.OnToolboxClick(); }));
  r.On(f.toolbox, E::MouseMove, Plain([&f] { f.OnToolboxHover(); }));

  r.On(f.widthSlider, E::Change, Plain([&f] { f.OnWidthChanged(); }));
}

void AddColourPanelRoutes(PaintWindow& f, EventRoutes& r) {
  r.On(f.colourPanel, E::MouseMove, Plain([&f] { f.OnColourPanelHover(); }));
  // Change and Scroll share one handler, which is told neither the event nor the value.
  r.On(f.colourPanelScroll, E::Change, Plain([&f] { f.OnColourPanelScroll(); }));
  r.On(f.colourPanelScroll, E::Scroll, Plain([&f] { f.OnColourPanelScroll(); }));
  for (int i = 0; i < static_cast<int>(f.swatches.size()); ++i) {
    r.On(*f.swatches[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.OnSwatchPress(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.swatches[i], E::MouseMove, Plain([&f, i] { f.OnSwatchHover(i); }));
  }
  r.On(f.foregroundColourBox, E::MouseMove, Plain([&f] { f.OnForegroundBoxHover(); }));
  r.On(f.fillColourBox, E::MouseMove, Plain([&f] { f.OnFillBoxHover(); }));
  r.On(f.foregroundColourBox, E::DblClick, Plain([&f] { f.OnForegroundBoxDoubleClick(); }));
  r.On(f.fillColourBox, E::DblClick, Plain([&f] { f.OnFillBoxDoubleClick(); }));

  r.On(f.lineStyleFrame, E::Click, Plain([&f] { f.OnLineStyleFrameClick(); }));
  r.On(f.lineStyleFrame, E::MouseMove, Plain([&f] { f.OnLineStyleFrameHover(); }));
  r.On(f.fillStyleFrame, E::MouseMove, Plain([&f] { f.OnFillStyleFrameHover(); }));
  r.On(f.lineStyleButton, E::MouseDown,
       [&f](const EventArgs& a) { f.OnLineStyleButtonPress(a.button, a.shift, a.x, a.y); });
  r.On(f.lineStyleButton, E::MouseMove, Plain([&f] { f.OnLineStyleButtonHover(); }));
  r.On(f.fillStyleButton, E::MouseDown,
       [&f](const EventArgs& a) { f.OnFillStyleButtonPress(a.button, a.shift, a.x, a.y); });
  r.On(f.fillStyleButton, E::MouseMove, Plain([&f] { f.OnFillStyleButtonHover(); }));
}

void AddPopUpRoutes(PaintWindow& f, EventRoutes& r) {
  r.On(f.lineStylePopup, E::MouseMove, Plain([&f] { f.OnLineStylePopupHover(); }));
  r.On(f.lineStylePopup, E::LostFocus, Plain([&f] { f.OnLineStylePopupLostFocus(); }));
  for (int i = 0; i < static_cast<int>(f.lineStyleRows.size()); ++i) {
    r.On(*f.lineStyleRows[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.OnLineStyleRowPress(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.lineStyleRows[i], E::Click, Plain([&f, i] { f.OnLineStyleRowClick(i); }));
    r.On(*f.lineStyleRows[i], E::MouseMove, Plain([&f, i] { f.OnLineStyleRowHover(i); }));
  }
  r.On(f.fillStylePopup, E::Click, Plain([&f] { f.OnFillStylePopupClick(); }));
  r.On(f.fillStylePopup, E::MouseMove, Plain([&f] { f.OnFillStylePopupHover(); }));
  r.On(f.fillStylePopup, E::LostFocus, Plain([&f] { f.OnFillStylePopupLostFocus(); }));
  for (int i = 0; i < static_cast<int>(f.fillStyleCells.size()); ++i)
    r.On(*f.fillStyleCells[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.OnFillStyleCellPress(i, a.button, a.shift, a.x, a.y); });
  for (int i = 0; i < static_cast<int>(f.brushImages.size()); ++i)
    r.On(*f.brushImages[i], E::Click, Plain([&f, i] { f.OnBrushChosen(i); }));
}

void AddCanvasRoutes(PaintWindow& f, EventRoutes& r) {
  r.On(f.canvas, E::MouseDown,
       [&f](const EventArgs& a) { f.OnCanvasPress(a.button, a.shift, a.x, a.y); });
  r.On(f.canvas, E::MouseMove,
       [&f](const EventArgs& a) { f.OnCanvasMove(a.button, a.shift, a.x, a.y); });
  r.On(f.canvas, E::MouseUp,
       [&f](const EventArgs& a) { f.OnCanvasRelease(a.button, a.shift, a.x, a.y); });
  r.On(f.canvas, E::MouseLeave, Plain([&f] { f.OnCanvasLeave(); }));
  r.On(f.canvas, E::Click, Plain([&f] { f.OnCanvasClick(); }));
  r.On(f.canvas, E::DblClick, Plain([&f] { f.OnCanvasDoubleClick(); }));
  r.On(f.canvas, E::KeyUp, [&f](const EventArgs& a) { f.OnCanvasKeyUp(a.key, a.shift); });
  // KeyPress passes the key alone, while KeyUp also passes the shift state.
  r.On(f.canvas, E::KeyPress, [&f](const EventArgs& a) { f.OnCanvasKeyPress(a.key); });
  r.On(f.floatingSelection, E::MouseDown,
       [&f](const EventArgs& a) { f.OnSelectionPress(a.button, a.shift, a.x, a.y); });
  r.On(f.floatingSelection, E::MouseMove,
       [&f](const EventArgs& a) { f.OnSelectionMove(a.button, a.shift, a.x, a.y); });
  r.On(f.floatingSelection, E::MouseUp,
       [&f](const EventArgs& a) { f.OnSelectionRelease(a.button, a.shift, a.x, a.y); });
  r.On(f.zoomSelection, E::MouseDown,
       [&f](const EventArgs& a) { f.OnZoomSelectionPress(a.button, a.shift, a.x, a.y); });
  r.On(f.zoomSelection, E::MouseMove,
       [&f](const EventArgs& a) { f.OnZoomSelectionMove(a.button, a.shift, a.x, a.y); });
  r.On(f.zoomSelection, E::MouseUp,
       [&f](const EventArgs& a) { f.OnZoomSelectionRelease(a.button, a.shift, a.x, a.y); });
  for (int i = 0; i < static_cast<int>(f.curveHandles.size()); ++i) {
    r.On(*f.curveHandles[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.OnCurveHandlePress(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.curveHandles[i], E::MouseMove,
         [&f, i](const EventArgs& a) { f.OnCurveHandleMove(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.curveHandles[i], E::MouseUp,
         [&f, i](const EventArgs& a) { f.OnCurveHandleRelease(i, a.button, a.shift, a.x, a.y); });
  }
}

void AddTextRoutes(PaintWindow& f, EventRoutes& r) {
  r.On(f.textBox, E::KeyDown, [&f](const EventArgs& a) { f.OnTextKeyDown(a.key, a.shift); });
  r.On(f.textBox, E::KeyUp, [&f](const EventArgs& a) { f.OnTextKeyUp(a.key, a.shift); });
  r.On(f.textBox, E::DblClick, Plain([&f] { f.OnTextDoubleClick(); }));
  r.On(f.textBox, E::LostFocus, Plain([&f] { f.OnTextLostFocus(); }));
}

void AddViewportRoutes(PaintWindow& f, EventRoutes& r) {
  // The picture follows the thumb while it is dragged, not only where it is let go.
  r.On(f.canvasHScroll, E::Change, Plain([&f] { f.OnCanvasHScroll(); }));
  r.On(f.canvasHScroll, E::Scroll, Plain([&f] { f.OnCanvasHScroll(); }));
  r.On(f.canvasVScroll, E::Change, Plain([&f] { f.OnCanvasVScroll(); }));
  r.On(f.canvasVScroll, E::Scroll, Plain([&f] { f.OnCanvasVScroll(); }));
  for (int i = 0; i < static_cast<int>(f.resizeHandles.size()); ++i) {
    r.On(*f.resizeHandles[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.OnResizeHandlePress(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.resizeHandles[i], E::MouseMove,
         [&f, i](const EventArgs& a) { f.OnResizeHandleMove(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.resizeHandles[i], E::MouseUp,
         [&f, i](const EventArgs& a) { f.OnResizeHandleRelease(i, a.button, a.shift, a.x, a.y); });
  }
}

void AddHelpRoutes(PaintWindow& f, EventRoutes& r) {
  r.On(f.helpTopics, E::Click, Plain([&f] { f.OnHelpTopicChosen(); }));
  r.On(f.helpCloseBox, E::Click, Plain([&f] { f.OnHelpCloseBox(); }));
  r.On(f.helpCloseMark, E::Click, Plain([&f] { f.OnHelpCloseMark(); }));
}

void AddMagnifierRoutes(PaintWindow& f, EventRoutes& r) {
  r.On(f.zoomView, E::MouseDown,
       [&f](const EventArgs& a) { f.OnZoomPress(a.button, a.shift, a.x, a.y); });
  r.On(f.zoomView, E::MouseMove,
       [&f](const EventArgs& a) { f.OnZoomMove(a.button, a.shift, a.x, a.y); });
  r.On(f.zoomView, E::MouseUp,
       [&f](const EventArgs& a) { f.OnZoomRelease(a.button, a.shift, a.x, a.y); });
  r.On(f.zoomView, E::Click, Plain([&f] { f.OnZoomClick(); }));
  r.On(f.zoomView, E::DblClick, Plain([&f] { f.OnZoomDoubleClick(); }));
}
void AddStickerStripRoutes(PaintWindow& f, EventRoutes& r) {
  r.On(f.stickerCategories, E::Click, Plain([&f] { f.OnCategoryChosen(); }));
  r.On(f.categoryTimer, E::Timer, Plain([&f] { f.OnCategoryTimer(); }));
  r.On(f.stickerScroll, E::Change, Plain([&f] { f.OnStickerScroll(); }));
  r.On(f.stickerScroll, E::Scroll, Plain([&f] { f.OnStickerScroll(); }));
  r.On(f.stickerStrip, E::Click, Plain([&f] { f.OnStickerStripClick(); }));
  r.On(f.stickerStrip, E::MouseMove, Plain([&f] { f.OnStickerStripHover(); }));
  // The strip's cells come and go with the category, so they are routed by name.
  r.OnEach("stickerImages", E::Click, [&f](int32_t i, const EventArgs&) { f.OnStickerChosen(i); });
  // Bound never falls back to a control's container, so the pointer over an image or cell would
  // miss the strip's own MouseMove route. Both arrays are therefore sent to the strip's hover
  // handler, which needs no index.
  r.OnEach("stickerImages", E::MouseMove,
           [&f](int32_t, const EventArgs&) { f.OnStickerStripHover(); });
  r.OnEach("stickerCells", E::MouseMove,
           [&f](int32_t, const EventArgs&) { f.OnStickerStripHover(); });
}

}  // namespace

// The handlers capture the window and not the local table, so they stay valid when the table is
// returned by value.
EventRoutes FormRoutes(PaintWindow& f) {
  EventRoutes r;
  AddMenuRoutes(r, f.menuBar);
  AddPanelRoutes(f, r);
  AddColourPanelRoutes(f, r);
  AddPopUpRoutes(f, r);
  AddCanvasRoutes(f, r);
  AddTextRoutes(f, r);
  AddViewportRoutes(f, r);
  AddStickerStripRoutes(f, r);
  AddMagnifierRoutes(f, r);
  AddHelpRoutes(f, r);
  return r;
}

}  // namespace pimbly::ui
