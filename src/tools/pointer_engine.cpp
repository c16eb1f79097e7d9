// The canvas pointer engine: one state machine shared by every tool. The press prepares the
// canvas pen, the moves draw or preview, the release finishes and records the undo step; each
// tool's own part is handed to its steps object (tools/tool.h).
#include <cmath>

#include "app/frm_paint.h"
#include "styles/shape_fill.h"
#include "surface/numbers.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

bool IsDrawingButton(int32_t Button) { return Button == kLeftButton || Button == kRightButton; }

// Exclusive-or pen set-up of the rubber-band tools. Over the canvas background the preview
// shows the true colour, and drawing the same figure twice restores the pixels.
void PrepareRubberBand(frmPaint& f, RubberBand band) {
  Surface& pen = f.picPaint.Image;
  pen.DrawMode = kXorPen;
  const Color back = f.picPaint.BackColor;
  const Color fore = f.lblForeColor.BackColor, fill = f.lblFillColor.BackColor;
  if (band == RubberBand::Outline) {
    pen.ForeColor = back ^ fore;
    pen.FillStyle = kFillTransparent;
  } else {
    ApplyShapeFill(pen, f.lngShapeFill, f.intFillStyle, back ^ fore, back ^ fill);
  }
  f.lngX2 = f.lngX1;
  f.lngY2 = f.lngY1;
}

}  // namespace

void frmPaint::picPaint_MouseDown(int32_t Button, int32_t Shift, float X, float Y) {
  if (!IsDrawingButton(Button)) return;
  const ToolRow& row = CurrentToolRow();
  ToolSteps& steps = row.steps();
  blnDrawing = true;
  lngX1 = CLng(X);
  lngY1 = CLng(Y);
  Surface& pen = picPaint.Image;
  pen.DrawStyle = intBorderStyle;
  pen.DrawWidth = Slider1.Value;
  steps.PreparePen(*this);
  if (row.band != RubberBand::None) PrepareRubberBand(*this, row.band);
  steps.Press(*this, Button, Shift, X, Y);
  RedrawZoom();
}

void frmPaint::picPaint_MouseMove(int32_t Button, int32_t Shift, float X, float Y) {
  // Leaving the line style pop-up's rows can leave its button highlighted; the canvas puts
  // the plain picture back (only when it differs, so a move costs nothing here).
  if (!Picture3.Visible) ShowButtonPicture(Picture9, 0);

  ToolSteps& steps = CurrentToolRow().steps();
  steps.Hover(*this, Button, Shift, X, Y);
  if (IsDrawingButton(Button)) {
    if (blnDrawing) steps.Move(*this, Button, Shift, X, Y);
    RedrawZoom();
  }

  UpdateStatusBar(0, X, Y, 0, false);
}

void frmPaint::picPaint_MouseUp(int32_t Button, int32_t Shift, float X, float Y) {
  if (IsDrawingButton(Button)) {
    // A release whose press happened elsewhere finishes nothing.
    if (blnDrawing) {
      const ToolRow& row = CurrentToolRow();
      lngX2 = CLng(X);
      lngY2 = CLng(Y);
      row.steps().Release(*this, Button, Shift);
      blnDrawing = false;
      if (row.recordsOnRelease) SetImageBuffer();
    }
    RedrawZoom();
  }
  UpdateStatusBar(0, 0, 0, 0, false);
}

void frmPaint::picPaint_MouseLeave() { CurrentToolRow().steps().PointerLeft(*this); }

void frmPaint::picPaint_Click() {
  if (Picture3.Visible) Picture3.Visible = false;
}

void frmPaint::picPaint_DblClick() {
  Guarded([this] { CurrentToolRow().steps().Finish(*this); });
}

void frmPaint::picPaint_KeyUp(int32_t KeyCode, int32_t) {
  constexpr int32_t kEnterKey = 13;
  if (KeyCode == kEnterKey) picPaint_DblClick();
}

void frmPaint::picPaint_KeyPress(int32_t KeyAscii) {
  Guarded([&] { CurrentToolRow().steps().KeyPress(*this, KeyAscii); });
}

void frmPaint::ConstrainEndPoint(float X, float Y, int32_t Shift, bool blnAllowCtrl) {
  Guarded([&] {
    const double x = X, y = Y;
    const double dx = std::fabs(x - lngX1), dy = std::fabs(y - lngY1);
    if (Shift == kShiftMask) {
      // Square or 45 degrees: the smaller extent wins.
      if (dy >= dx) {
        lngX2 = CLng(x);
        lngY2 = CLng(y > lngY1 ? lngY1 + dx : lngY1 - dx);
      } else {
        lngX2 = CLng(x > lngX1 ? lngX1 + dy : lngX1 - dy);
        lngY2 = CLng(y);
      }
    } else if (Shift == kCtrlMask && blnAllowCtrl) {
      // Horizontal or vertical: the larger extent wins.
      if (dy >= dx) {
        lngX2 = lngX1;
        lngY2 = CLng(y);
      } else {
        lngX2 = CLng(x);
        lngY2 = lngY1;
      }
    } else {
      lngX2 = CLng(x);
      lngY2 = CLng(y);
    }
  });
}

}  // namespace pimbly
