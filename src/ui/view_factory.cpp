/*
 * Turns a control of the window model into the Qt widget that shows it, choosing the class by the
 * control's Kind.
 */
#include "ui/view_factory.h"

#include "ui/drawn_views.h"
#include "ui/input_views.h"

namespace pimbly::ui {

// Kind alone decides the casts, which are unchecked, so it must agree with the object's real
// class. An Image is handled as a PictureBox here.
ControlView* CreateView(Control& c, ControlHost& host, ControlView* parent, QWidget* w) {
  switch (c.Kind) {
    case ControlKind::PictureBox:
    case ControlKind::Image: return new PictureView(static_cast<PictureBox&>(c), host, parent, w);
    case ControlKind::Label: return new LabelView(c, host, parent, w);
    case ControlKind::Frame: return new FrameView(c, host, parent, w);
    case ControlKind::Shape: return new ShapeView(static_cast<Shape&>(c), host, parent, w);
    case ControlKind::Line: return new LineView(static_cast<LineControl&>(c), host, parent, w);
    case ControlKind::StatusBar:
      return new StatusBarView(static_cast<StatusBar&>(c), host, parent, w);
    case ControlKind::ListBox:
      return new ListBoxView(static_cast<ListControl&>(c), host, parent, w);
    case ControlKind::ComboBox:
      return new ComboBoxView(static_cast<ListControl&>(c), host, parent, w);
    // MultiLine picks between two widget classes at the moment the view is made.
    case ControlKind::TextBox: {
      auto& box = static_cast<TextBox&>(c);
      if (box.MultiLine) return new TextAreaView(box, host, parent, w);
      return new TextBoxView(box, host, parent, w);
    }
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
      return new ScrollBarView(static_cast<ScrollBar&>(c), host, parent, w);
    case ControlKind::Slider: return new SliderView(static_cast<Slider&>(c), host, parent, w);
    case ControlKind::CommandButton: return new ButtonView(c, host, parent, w);
    case ControlKind::Timer: return new TimerView(static_cast<Timer&>(c), host, parent, w);
    // Callers must expect nullptr. A new kind without a case also ends here, and this default
    // keeps compilers from warning about it.
    default: return nullptr;
  }
}

}  // namespace pimbly::ui
