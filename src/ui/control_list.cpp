#include "ui/control_list.h"

#include "app/frm_paint.h"

namespace pimbly::ui {

namespace {

struct Collector {
  std::vector<Control*>& out;
  void operator()(Control& c) { out.push_back(&c); }
  template <class T>
  void operator()(std::unique_ptr<T>& c) {
    if (c) out.push_back(c.get());
  }
  template <class T, size_t N>
  void operator()(std::array<std::unique_ptr<T>, N>& all) {
    for (auto& c : all) (*this)(c);
  }
  template <class T>
  void operator()(std::vector<std::unique_ptr<T>>& all) {
    for (auto& c : all) (*this)(c);
  }
  template <class... Ts>
  void all(Ts&... cs) {
    ((*this)(cs), ...);
  }
};

}  // namespace

void ViewControls(frmPaint& f, std::vector<Control*>& v) {
  v.clear();
  Collector add{v};

  // The work area: the backdrop, the canvas and what lies on it, the magnified view, the
  // canvas's handles and scroll bars.
  add.all(f.Picture5, f.picPaint, f.picSelect, f.Picture2, f.Picture1, f.imgBezier, f.Picture8,
          f.txtText);
  add.all(f.ZoomPic, f.Picture33);
  add.all(f.picPaintResize, f.hscPaint, f.vscPaint);

  // The panels around it, above the canvas so that a large picture slides under them.
  add.all(f.fraStandardToolBar, f.Picture13);
  add(f.fraTools);
  for (size_t i = 0; i < f.optTools.size(); ++i) add.all(f.optTools[i], f.Shape2[i]);
  add.all(f.colorBox, f.Picture16, f.lblColor, f.Shape3, f.lblForeColor, f.lblFillColor);
  add.all(f.Frame1, f.Slider1, f.Line1, f.Frame2, f.Picture9, f.Line2, f.Frame5, f.Picture12,
          f.Shape6);
  add(f.sta);

  // Pop-ups, above everything.
  add(f.Picture3);
  for (size_t i = 0; i < f.Picture6.size(); ++i) add.all(f.Picture6[i], f.Line3[i]);
  add(f.Shape5);
  add.all(f.fraStyle, f.Frame3);
  for (size_t i = 0; i < f.Picture4.size(); ++i) add.all(f.Picture4[i], f.Shape1[i]);
  add(f.Shape4);
  add.all(f.PicAlbum, f.Frame7);
  for (size_t i = 0; i < f.Picture24.size(); ++i) add.all(f.Picture24[i], f.Image5[i]);
  add.all(f.fraStamp, f.Picture10, f.Frame4, f.Combo1, f.Frame6, f.Picture14, f.Picture15);
  for (size_t i = 0; i < f.Picture11.size(); ++i) {
    add(f.Picture11[i]);
    if (i < f.Image2.size()) add(f.Image2[i]);
  }
  add(f.VScroll1);
  add.all(f.Picture18, f.Shape7, f.Picture20, f.Label1, f.Picture21, f.Label2, f.List1, f.Picture19,
          f.Label3, f.Text1);

  // Nothing to show, but it ticks.
  add(f.Timer1);
}

}  // namespace pimbly::ui
