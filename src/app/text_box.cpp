// The text tool's box on the canvas: typing into it, printing its text into the picture, and
// the Font command that chooses the font and colour of the text.
#include "app/paint_window.h"
#include "app/window_routes.h"
#include "surface/numbers.h"
#include "tools/text_raster.h"

namespace pimbly {

namespace {
constexpr int32_t kEnterKey = 13;
constexpr int32_t kEscapeKey = 27;
// Marks the box while a press takes it along: its loss of focus then commits nothing.
constexpr const char* kMoving = "moving";
}  // namespace

void PaintWindow::OpenTextBox(int32_t x, int32_t y) {
  textBox.BackColor = canvas.BackColor;
  textBox.ForeColor = style.foreground;
  textBox.Left = x;
  textBox.Top = y;
  textBox.Text.clear();
  // Sized for the empty text at once, not left at whatever the last text needed.
  SizeTextBox("M");
  textBox.Visible = true;
  ShowTextBoxInZoom();
  platform_.SetFocus(zoomTextBox.Visible ? zoomTextBox : textBox);
}

void PaintWindow::MoveTextBox(int32_t x, int32_t y) {
  textBox.Tag = kMoving;
  textBox.Left = x;
  textBox.Top = y;
  ShowTextBoxInZoom();
  platform_.SetFocus(zoomTextBox.Visible ? zoomTextBox : textBox);
}

void PaintWindow::SizeTextBox(const char* extra) {
  textMeasure.Caption = textBox.Text + extra;
  const TextExtent size = MeasureText(textMeasure.Font, textMeasure.Caption);
  textMeasure.Width = size.Width;
  textMeasure.Height = size.Height;
  textBox.Width = textMeasure.Width;
  textBox.Height = textMeasure.Height;
  ShowTextBoxInZoom();
}

// The magnified view covers the canvas and its box; its own box shows the same text, colours
// and place, scaled as the view scales the picture.
void PaintWindow::ShowTextBoxInZoom() {
  const bool show = textBox.Visible && zoomView.Visible && canvas.Width > 0;
  zoomTextBox.Visible = show;
  if (!show) return;
  const double scale = static_cast<double>(zoomView.Width) / canvas.Width;
  zoomTextBox.Left = CLng(textBox.Left * scale);
  zoomTextBox.Top = CLng(textBox.Top * scale);
  zoomTextBox.Width = CLng(textBox.Width * scale);
  zoomTextBox.Height = CLng(textBox.Height * scale);
  zoomTextBox.Font = textBox.Font;
  zoomTextBox.Font.Size = textBox.Font.Size * scale;
  zoomTextBox.BackColor = textBox.BackColor;
  zoomTextBox.ForeColor = textBox.ForeColor;
  zoomTextBox.Text = textBox.Text;
}

void PaintWindow::OnZoomTextChanged() { textBox.Text = zoomTextBox.Text; }

// The box is one wide letter longer than its text before the key lands, so it never scrolls.
void PaintWindow::OnTextKeyDown(int32_t, int32_t) {
  Guarded([this] { SizeTextBox("M"); });
}

void PaintWindow::OnTextKeyUp(int32_t KeyCode, int32_t) {
  Guarded([&] {
    if (KeyCode == kEnterKey) {
      CommitText();
    } else if (KeyCode == kEscapeKey) {
      textBox.Visible = false;
      ShowTextBoxInZoom();
    } else {
      SizeTextBox("O");
    }
    if (!textBox.Visible) {
      platform_.SetFocus(canvas);
      statusBar.Panels[0].Text = ToolHint();  // the box's hint goes with the box
    }
  });
}

void PaintWindow::OnTextDoubleClick() {
  Guarded([this] {
    CommitText();
    platform_.SetFocus(canvas);
    statusBar.Panels[0].Text = ToolHint();
  });
}

// Focus leaving the box for anything but the press that moves it commits the text. The focus
// is already on its way elsewhere, so it is not pulled back to the canvas.
void PaintWindow::OnTextLostFocus() {
  Guarded([this] {
    if (textBox.Tag != kMoving && textBox.Visible) CommitText();
  });
  textBox.Tag.clear();
}

void PaintWindow::CommitText() {
  // The colour of the moment, which may differ from what the box showed while typing. The
  // canvas pen is left alone: a polygon still open keeps the pen its preview was drawn with.
  PrintText(canvas.Image, textBox.Left, textBox.Top, canvas.Font, style.foreground, textBox.Text);
  textBox.Visible = false;
  ShowTextBoxInZoom();
  RecordUndoStep();
  RedrawZoom();
}

void PaintWindow::OnFont() {
  Guarded([this] {
    fontDialog.Font = canvas.Font;
    // The dialog starts from the foreground colour: the canvas pen may hold an exclusive-or
    // colour, which a cancelled dialog would otherwise make the foreground colour.
    fontDialog.ColorValue = style.foreground;
    // Cancelled, the dialog keeps what it was given, and the copies below write it back.
    platform_.ShowFont(fontDialog);
    const FontInfo font = fontDialog.Font;
    const Color colour = fontDialog.ColorValue & 0xFFFFFF;
    canvas.Font = font;
    textBox.Font = font;
    textBox.ForeColor = colour;
    textMeasure.Font = font;
    // The new colour is the foreground colour of every tool, as a colour chosen by a double
    // click on it would be.
    DrawPendingShape();
    SetForegroundColour(colour);
    canvas.Image.DrawMode = kXorPen;
    canvas.Image.ForeColor = canvas.BackColor ^ colour;
    DrawPendingShape();
    SizeTextBox("M");
  });
}

void RouteTextBox(PaintWindow& f, EventRoutes& r) {
  using E = ControlEvent;
  r.On(f.textBox, E::KeyDown, [&f](const EventArgs& a) { f.OnTextKeyDown(a.key, a.shift); });
  r.On(f.textBox, E::KeyUp, [&f](const EventArgs& a) { f.OnTextKeyUp(a.key, a.shift); });
  r.On(f.textBox, E::DblClick, Plain([&f] { f.OnTextDoubleClick(); }));
  r.On(f.textBox, E::LostFocus, Plain([&f] { f.OnTextLostFocus(); }));
  // The magnified view's box: what is typed there is the box's text, and its keys are the box's.
  r.On(f.zoomTextBox, E::Change, Plain([&f] { f.OnZoomTextChanged(); }));
  r.On(f.zoomTextBox, E::KeyDown, [&f](const EventArgs& a) { f.OnTextKeyDown(a.key, a.shift); });
  r.On(f.zoomTextBox, E::KeyUp, [&f](const EventArgs& a) {
    f.OnZoomTextChanged();
    f.OnTextKeyUp(a.key, a.shift);
  });
  r.On(f.zoomTextBox, E::DblClick, Plain([&f] { f.OnTextDoubleClick(); }));
  r.On(f.zoomTextBox, E::LostFocus, Plain([&f] { f.OnTextLostFocus(); }));
}

}  // namespace pimbly
