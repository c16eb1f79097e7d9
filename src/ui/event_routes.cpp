#include "ui/event_routes.h"

#include "app/frm_paint.h"

namespace pimbly::ui {

void EventRoutes::On(const Control& control, ControlEvent event, Handler handler) {
  routes_[&control][static_cast<size_t>(event)] = std::move(handler);
}

const Handler* EventRoutes::Find(const Control& control, ControlEvent event) const {
  const auto it = routes_.find(&control);
  if (it == routes_.end()) return nullptr;
  const Handler& h = it->second[static_cast<size_t>(event)];
  return h ? &h : nullptr;
}

namespace {

using E = ControlEvent;

template <class F>
Handler Plain(F f) {
  return [f](const EventArgs&) { f(); };
}

void AddMenuRoutes(frmPaint& f, EventRoutes& r) {
  auto menu = [&r](const MenuItem& m, auto fn) { r.On(m, E::Click, Plain(fn)); };
  // Opening these menus clears the status bar; the Format menu has no such handler.
  menu(f.mnuFile, [&f] { f.mnuFile_Click(); });
  menu(f.mnuEdit, [&f] { f.mnuEdit_Click(); });
  menu(f.mnuEffect, [&f] { f.mnuEffect_Click(); });
  menu(f.mnuFilter, [&f] { f.mnuFilter_Click(); });
  menu(f.mnuHelp, [&f] { f.mnuHelp_Click(); });

  menu(f.mnuNew, [&f] { f.mnuNew_Click(); });
  menu(f.mnuOpen, [&f] { f.mnuOpen_Click(); });
  menu(f.mnuSave, [&f] { f.mnuSave_Click(); });
  menu(f.mnuSaveAs, [&f] { f.mnuSaveAs_Click(); });
  menu(f.mnuExit, [&f] { f.mnuExit_Click(); });
  menu(f.mnuUndo, [&f] { f.mnuUndo_Click(); });
  menu(f.mnuRedo, [&f] { f.mnuRedo_Click(); });
  for (int i = 0; i < static_cast<int>(f.mnuBS.size()); ++i)
    menu(*f.mnuBS[i], [&f, i] { f.mnuBS_Click(i); });
  for (int i = 0; i < static_cast<int>(f.mnuFS.size()); ++i)
    menu(*f.mnuFS[i], [&f, i] { f.mnuFS_Click(i); });
}

void AddPanelRoutes(frmPaint& f, EventRoutes& r) {
  for (int i = 0; i < static_cast<int>(f.Picture13.size()); ++i)
    r.On(*f.Picture13[i], E::Click, Plain([&f, i] { f.Picture13_Click(i); }));
  r.On(f.fraStandardToolBar, E::Click, Plain([&f] { f.fraStandardToolBar_Click(); }));
  r.On(f.fraStandardToolBar, E::MouseMove, Plain([&f] { f.fraStandardToolBar_MouseMove(); }));
  r.On(f.sta, E::MouseMove, Plain([&f] { f.sta_MouseMove(); }));

  for (int i = 0; i < static_cast<int>(f.optTools.size()); ++i) {
    r.On(*f.optTools[i], E::MouseDown, Plain([&f, i] { f.optTools_MouseDown(i); }));
    r.On(*f.optTools[i], E::Click, Plain([&f, i] { f.optTools_Click(i); }));
  }
  r.On(f.fraTools, E::Click, Plain([&f] { f.fraTools_Click(); }));
  r.On(f.fraTools, E::MouseMove, Plain([&f] { f.fraTools_MouseMove(); }));

  r.On(f.Slider1, E::Change, Plain([&f] { f.Slider1_Change(); }));
}

void AddCanvasRoutes(frmPaint& f, EventRoutes& r) {
  r.On(f.picPaint, E::MouseDown,
       [&f](const EventArgs& a) { f.picPaint_MouseDown(a.button, a.shift, a.x, a.y); });
  r.On(f.picPaint, E::MouseMove,
       [&f](const EventArgs& a) { f.picPaint_MouseMove(a.button, a.shift, a.x, a.y); });
  r.On(f.picPaint, E::MouseUp,
       [&f](const EventArgs& a) { f.picPaint_MouseUp(a.button, a.shift, a.x, a.y); });
  r.On(f.picPaint, E::Click, Plain([&f] { f.picPaint_Click(); }));
  r.On(f.picPaint, E::DblClick, Plain([&f] { f.picPaint_DblClick(); }));
  r.On(f.picPaint, E::KeyUp, [&f](const EventArgs& a) { f.picPaint_KeyUp(a.key, a.shift); });
  r.On(f.picPaint, E::KeyPress, [&f](const EventArgs& a) { f.picPaint_KeyPress(a.key); });
}

}  // namespace

EventRoutes FormRoutes(frmPaint& f) {
  EventRoutes r;
  AddMenuRoutes(f, r);
  AddPanelRoutes(f, r);
  AddCanvasRoutes(f, r);
  return r;
}

}  // namespace pimbly::ui
