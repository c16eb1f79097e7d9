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

void EventRoutes::OnEach(const std::string& arrayName, ControlEvent event, ArrayHandler handler) {
  arrays_[arrayName][static_cast<size_t>(event)] = std::move(handler);
}

Handler EventRoutes::Bound(const Control& control, ControlEvent event) const {
  if (const Handler* own = Find(control, event)) return *own;
  if (control.Index < 0) return {};
  const auto it = arrays_.find(control.Name);
  if (it == arrays_.end()) return {};
  const ArrayHandler& h = it->second[static_cast<size_t>(event)];
  if (!h) return {};
  const int32_t index = control.Index;
  return [h, index](const EventArgs& a) { h(index, a); };
}

namespace {

using E = ControlEvent;

template <class F>
Handler Plain(F f) {
  return [f](const EventArgs&) { f(); };
}

// Every menu entry and menu title runs its action (opening the File, Edit, Effect, Filter and
// Help menus clears the status bar; the Format menu has no such action).
void AddMenuRoutes(EventRoutes& r, const std::vector<MenuItem*>& items) {
  for (MenuItem* item : items) {
    if (item->Action) r.On(*item, E::Click, Plain([item] { item->Action(); }));
    AddMenuRoutes(r, item->Items);
  }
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

void AddColourPanelRoutes(frmPaint& f, EventRoutes& r) {
  r.On(f.colorBox, E::MouseMove, Plain([&f] { f.colorBox_MouseMove(); }));
  r.On(f.vscColorBox, E::Change, Plain([&f] { f.vscColorBox_Change(); }));
  r.On(f.vscColorBox, E::Scroll, Plain([&f] { f.vscColorBox_Change(); }));
  for (int i = 0; i < static_cast<int>(f.lblColor.size()); ++i) {
    r.On(*f.lblColor[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.lblColor_MouseDown(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.lblColor[i], E::MouseMove, Plain([&f, i] { f.lblColor_MouseMove(i); }));
  }
  r.On(f.lblForeColor, E::MouseMove, Plain([&f] { f.lblForeColor_MouseMove(); }));
  r.On(f.lblFillColor, E::MouseMove, Plain([&f] { f.lblFillColor_MouseMove(); }));
  r.On(f.lblForeColor, E::DblClick, Plain([&f] { f.lblForeColor_DblClick(); }));
  r.On(f.lblFillColor, E::DblClick, Plain([&f] { f.lblFillColor_DblClick(); }));

  r.On(f.Frame2, E::Click, Plain([&f] { f.Frame2_Click(); }));
  r.On(f.Frame2, E::MouseMove, Plain([&f] { f.Frame2_MouseMove(); }));
  r.On(f.Frame5, E::MouseMove, Plain([&f] { f.Frame5_MouseMove(); }));
  r.On(f.Picture9, E::MouseDown,
       [&f](const EventArgs& a) { f.Picture9_MouseDown(a.button, a.shift, a.x, a.y); });
  r.On(f.Picture9, E::MouseMove, Plain([&f] { f.Picture9_MouseMove(); }));
  r.On(f.Picture12, E::MouseDown,
       [&f](const EventArgs& a) { f.Picture12_MouseDown(a.button, a.shift, a.x, a.y); });
  r.On(f.Picture12, E::MouseMove, Plain([&f] { f.Picture12_MouseMove(); }));
}

void AddPopUpRoutes(frmPaint& f, EventRoutes& r) {
  r.On(f.Picture3, E::MouseMove, Plain([&f] { f.Picture3_MouseMove(); }));
  r.On(f.Picture3, E::LostFocus, Plain([&f] { f.Picture3_LostFocus(); }));
  for (int i = 0; i < static_cast<int>(f.Picture6.size()); ++i) {
    r.On(*f.Picture6[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.Picture6_MouseDown(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.Picture6[i], E::Click, Plain([&f, i] { f.Picture6_Click(i); }));
    r.On(*f.Picture6[i], E::MouseMove, Plain([&f, i] { f.Picture6_MouseMove(i); }));
  }
  r.On(f.fraStyle, E::Click, Plain([&f] { f.fraStyle_Click(); }));
  r.On(f.fraStyle, E::MouseMove, Plain([&f] { f.fraStyle_MouseMove(); }));
  r.On(f.fraStyle, E::LostFocus, Plain([&f] { f.fraStyle_LostFocus(); }));
  for (int i = 0; i < static_cast<int>(f.Picture4.size()); ++i)
    r.On(*f.Picture4[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.Picture4_MouseDown(i, a.button, a.shift, a.x, a.y); });
  for (int i = 0; i < static_cast<int>(f.Image5.size()); ++i)
    r.On(*f.Image5[i], E::Click, Plain([&f, i] { f.Image5_Click(i); }));
}

void AddCanvasRoutes(frmPaint& f, EventRoutes& r) {
  r.On(f.picPaint, E::MouseDown,
       [&f](const EventArgs& a) { f.picPaint_MouseDown(a.button, a.shift, a.x, a.y); });
  r.On(f.picPaint, E::MouseMove,
       [&f](const EventArgs& a) { f.picPaint_MouseMove(a.button, a.shift, a.x, a.y); });
  r.On(f.picPaint, E::MouseUp,
       [&f](const EventArgs& a) { f.picPaint_MouseUp(a.button, a.shift, a.x, a.y); });
  r.On(f.picPaint, E::MouseLeave, Plain([&f] { f.picPaint_MouseLeave(); }));
  r.On(f.picPaint, E::Click, Plain([&f] { f.picPaint_Click(); }));
  r.On(f.picPaint, E::DblClick, Plain([&f] { f.picPaint_DblClick(); }));
  r.On(f.picPaint, E::KeyUp, [&f](const EventArgs& a) { f.picPaint_KeyUp(a.key, a.shift); });
  r.On(f.picPaint, E::KeyPress, [&f](const EventArgs& a) { f.picPaint_KeyPress(a.key); });
  r.On(f.picSelect, E::MouseDown,
       [&f](const EventArgs& a) { f.picSelect_MouseDown(a.button, a.shift, a.x, a.y); });
  r.On(f.picSelect, E::MouseMove,
       [&f](const EventArgs& a) { f.picSelect_MouseMove(a.button, a.shift, a.x, a.y); });
  r.On(f.picSelect, E::MouseUp,
       [&f](const EventArgs& a) { f.picSelect_MouseUp(a.button, a.shift, a.x, a.y); });
  r.On(f.Picture33, E::MouseDown,
       [&f](const EventArgs& a) { f.Picture33_MouseDown(a.button, a.shift, a.x, a.y); });
  r.On(f.Picture33, E::MouseMove,
       [&f](const EventArgs& a) { f.Picture33_MouseMove(a.button, a.shift, a.x, a.y); });
  r.On(f.Picture33, E::MouseUp,
       [&f](const EventArgs& a) { f.Picture33_MouseUp(a.button, a.shift, a.x, a.y); });
  for (int i = 0; i < static_cast<int>(f.imgBezier.size()); ++i) {
    r.On(*f.imgBezier[i], E::MouseDown,
         [&f, i](const EventArgs& a) { f.imgBezier_MouseDown(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.imgBezier[i], E::MouseMove,
         [&f, i](const EventArgs& a) { f.imgBezier_MouseMove(i, a.button, a.shift, a.x, a.y); });
    r.On(*f.imgBezier[i], E::MouseUp,
         [&f, i](const EventArgs& a) { f.imgBezier_MouseUp(i, a.button, a.shift, a.x, a.y); });
  }
}

void AddTextRoutes(frmPaint& f, EventRoutes& r) {
  r.On(f.txtText, E::KeyDown, [&f](const EventArgs& a) { f.txtText_KeyDown(a.key, a.shift); });
  r.On(f.txtText, E::KeyUp, [&f](const EventArgs& a) { f.txtText_KeyUp(a.key, a.shift); });
  r.On(f.txtText, E::DblClick, Plain([&f] { f.txtText_DblClick(); }));
  r.On(f.txtText, E::LostFocus, Plain([&f] { f.txtText_LostFocus(); }));
}

void AddViewportRoutes(frmPaint& f, EventRoutes& r) {
  // The picture follows the thumb while it is dragged, not only where it is let go.
  r.On(f.hscPaint, E::Change, Plain([&f] { f.hscPaint_Change(); }));
  r.On(f.hscPaint, E::Scroll, Plain([&f] { f.hscPaint_Change(); }));
  r.On(f.vscPaint, E::Change, Plain([&f] { f.vscPaint_Change(); }));
  r.On(f.vscPaint, E::Scroll, Plain([&f] { f.vscPaint_Change(); }));
  for (int i = 0; i < static_cast<int>(f.picPaintResize.size()); ++i) {
    r.On(*f.picPaintResize[i], E::MouseDown, [&f, i](const EventArgs& a) {
      f.picPaintResize_MouseDown(i, a.button, a.shift, a.x, a.y);
    });
    r.On(*f.picPaintResize[i], E::MouseMove, [&f, i](const EventArgs& a) {
      f.picPaintResize_MouseMove(i, a.button, a.shift, a.x, a.y);
    });
    r.On(*f.picPaintResize[i], E::MouseUp,
         [&f, i](const EventArgs& a) { f.picPaintResize_MouseUp(i, a.button, a.shift, a.x, a.y); });
  }
}

void AddHelpRoutes(frmPaint& f, EventRoutes& r) {
  r.On(f.List1, E::Click, Plain([&f] { f.List1_Click(); }));
  r.On(f.Picture21, E::Click, Plain([&f] { f.Picture21_Click(); }));
  r.On(f.Label2, E::Click, Plain([&f] { f.Label2_Click(); }));
}

void AddMagnifierRoutes(frmPaint& f, EventRoutes& r) {
  r.On(f.ZoomPic, E::MouseDown,
       [&f](const EventArgs& a) { f.ZoomPic_MouseDown(a.button, a.shift, a.x, a.y); });
  r.On(f.ZoomPic, E::MouseMove,
       [&f](const EventArgs& a) { f.ZoomPic_MouseMove(a.button, a.shift, a.x, a.y); });
  r.On(f.ZoomPic, E::MouseUp,
       [&f](const EventArgs& a) { f.ZoomPic_MouseUp(a.button, a.shift, a.x, a.y); });
  r.On(f.ZoomPic, E::Click, Plain([&f] { f.ZoomPic_Click(); }));
  r.On(f.ZoomPic, E::DblClick, Plain([&f] { f.ZoomPic_DblClick(); }));
}
void AddStickerStripRoutes(frmPaint& f, EventRoutes& r) {
  r.On(f.Combo1, E::Click, Plain([&f] { f.Combo1_Click(); }));
  r.On(f.Timer1, E::Timer, Plain([&f] { f.Timer1_Timer(); }));
  r.On(f.VScroll1, E::Change, Plain([&f] { f.VScroll1_Change(); }));
  r.On(f.VScroll1, E::Scroll, Plain([&f] { f.VScroll1_Change(); }));
  r.On(f.fraStamp, E::Click, Plain([&f] { f.fraStamp_Click(); }));
  r.On(f.fraStamp, E::MouseMove, Plain([&f] { f.fraStamp_MouseMove(); }));
  // The strip's cells come and go with the category, so they are routed by name.
  r.OnEach("Image2", E::Click, [&f](int32_t i, const EventArgs&) { f.Image2_Click(i); });
  r.OnEach("Image2", E::MouseMove, [&f](int32_t, const EventArgs&) { f.fraStamp_MouseMove(); });
  r.OnEach("Picture11", E::MouseMove, [&f](int32_t, const EventArgs&) { f.fraStamp_MouseMove(); });
}

}  // namespace

EventRoutes FormRoutes(frmPaint& f) {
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
