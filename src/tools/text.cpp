// The text tool: a one-line box on the canvas whose text is printed into the picture, and the
// Font command that chooses the font and colour of the text.
#include "app/frm_paint.h"
#include "surface/numbers.h"
#include "tools/text_raster.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

constexpr int32_t kEnterKey = 13;
constexpr int32_t kEscapeKey = 27;
constexpr const char* kMoving = "moving";

class TextTool : public ToolSteps {
 public:
  // A press while the box is open takes the box and its text along; otherwise it opens an
  // empty box there. The view hands the box's loss of focus over first, so on screen a press
  // commits the open text and starts a new box.
  void Press(frmPaint& f, int32_t, int32_t, float, float) override {
    TextBox& box = f.txtText;
    if (box.Visible) {
      box.Tag = kMoving;
      box.Left = f.lngX1;
      box.Top = f.lngY1;
    } else {
      box.BackColor = f.picPaint.BackColor;
      box.ForeColor = f.lblForeColor.BackColor;
      box.Left = f.lngX1;
      box.Top = f.lngY1;
      box.Text.clear();
      // Sized for the empty text at once, not left at whatever the last text needed.
      f.SizeTextBox("M");
      box.Visible = true;
    }
    f.platform().SetFocus(box);
  }
  // The second hint belongs to the open text box, not to a drag.
  bool Busy(const frmPaint& f) const override { return f.txtText.Visible; }
};

}  // namespace

ToolSteps& TextSteps() {
  static TextTool steps;
  return steps;
}

void frmPaint::SizeTextBox(const char* strExtra) {
  lblTextSize.Caption = txtText.Text + strExtra;
  const TextExtent size = MeasureText(lblTextSize.Font, lblTextSize.Caption);
  lblTextSize.Width = size.Width;
  lblTextSize.Height = size.Height;
  txtText.Width = lblTextSize.Width;
  txtText.Height = lblTextSize.Height;
}

// The box is one wide letter longer than its text before the key lands, so it never scrolls.
void frmPaint::txtText_KeyDown(int32_t, int32_t) {
  Guarded([this] { SizeTextBox("M"); });
}

void frmPaint::txtText_KeyUp(int32_t KeyCode, int32_t) {
  Guarded([&] {
    if (KeyCode == kEnterKey) {
      CommitText();
    } else if (KeyCode == kEscapeKey) {
      txtText.Visible = false;
    } else {
      SizeTextBox("O");
    }
    if (!txtText.Visible) {
      platform_.SetFocus(picPaint);
      sta.Panels[0].Text = ToolHint();  // the box's hint goes with the box
    }
  });
}

void frmPaint::txtText_DblClick() {
  Guarded([this] {
    CommitText();
    platform_.SetFocus(picPaint);
    sta.Panels[0].Text = ToolHint();
  });
}

// Focus leaving the box for anything but the press that moves it commits the text. The focus
// is already on its way elsewhere, so it is not pulled back to the canvas.
void frmPaint::txtText_LostFocus() {
  Guarded([this] {
    if (txtText.Tag != kMoving && txtText.Visible) CommitText();
  });
  txtText.Tag.clear();
}

void frmPaint::CommitText() {
  // The colour of the moment, which may differ from what the box showed while typing. The
  // canvas pen is left alone: a polygon still open keeps the pen its preview was drawn with.
  PrintText(picPaint.Image, txtText.Left, txtText.Top, picPaint.Font, lblForeColor.BackColor,
            txtText.Text);
  txtText.Visible = false;
  SetImageBuffer();
  RedrawZoom();
}

void frmPaint::mnuFont_Click() {
  Guarded([this] {
    cdlFonts.Font = picPaint.Font;
    // The dialog starts from the foreground colour: the canvas pen may hold an exclusive-or
    // colour, which a cancelled dialog would otherwise make the foreground colour.
    cdlFonts.ColorValue = lblForeColor.BackColor;
    // Cancelled, the dialog keeps what it was given, and the copies below write it back.
    platform_.ShowFont(cdlFonts);
    const FontInfo font = cdlFonts.Font;
    const Color colour = cdlFonts.ColorValue & 0xFFFFFF;
    picPaint.Font = font;
    txtText.Font = font;
    txtText.ForeColor = colour;
    lblTextSize.Font = font;
    // The new colour is the foreground colour of every tool, as a colour chosen by a double
    // click on it would be.
    DrawPendingShape();
    lblForeColor.BackColor = colour;
    picPaint.Image.DrawMode = kXorPen;
    picPaint.Image.ForeColor = picPaint.BackColor ^ colour;
    DrawPendingShape();
    SizeTextBox("M");
  });
}

}  // namespace pimbly
