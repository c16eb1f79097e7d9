// The canvas pointer engine: one state machine shared by every tool. The press prepares the
// canvas pen, the moves draw or preview, the release finishes and records the undo step; each
// tool's own part is handed to its family (tools/tool.h).
#include <cmath>
#include <exception>

#include "app/frm_paint.h"
#include "surface/numbers.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

// Tools whose press prepares an exclusive-or pen for a rubber-band preview.
bool UsesRubberBand(int32_t tool) {
  switch (tool) {
    case 0: case 4: case 5: case 6: case 9: case 13: case 14: case 18: return true;
    default: return false;
  }
}

// Select, text, magnifier, polygon and curve record their undo step when their work is
// finished, not on every release. Picking a colour changes no pixel, so it records none
// and leaves the picture unmodified.
bool ReleasePushesSnapshot(int32_t tool) {
  switch (tool) {
    case 0: case 1: case 7: case 9: case 15: case 16: return false;
    default: return true;
  }
}

bool IsDrawingButton(int32_t Button) { return Button == kLeftButton || Button == kRightButton; }

// Exclusive-or pen set-up of the rubber-band tools. Over the canvas background the preview
// shows the true colour, and drawing the same figure twice restores the pixels.
void PrepareRubberBand(frmPaint& f) {
  Surface& pen = f.picPaint.Image;
  if (f.intTool == 0) {
    pen.DrawWidth = 1;
    f.CommitSelection();
  }
  pen.DrawMode = kXorPen;
  const Color back = f.picPaint.BackColor;
  const Color fore = f.lblForeColor.BackColor, fill = f.lblFillColor.BackColor;
  if (f.intTool == 0 || f.intTool == 4 || f.intTool == 13) {
    pen.ForeColor = back ^ fore;
    pen.FillStyle = kFillTransparent;
  } else {
    switch (f.lngShapeFill) {
      case 0:
        pen.FillStyle = kFillTransparent;
        pen.ForeColor = back ^ fore;
        break;
      case 1:
        pen.FillStyle = f.intFillStyle;
        pen.ForeColor = back ^ fore;
        pen.FillColor = back ^ fill;
        break;
      case 2:
        pen.FillStyle = f.intFillStyle;
        pen.ForeColor = pen.FillColor = back ^ fill;
        break;
      default:
        break;
    }
  }
  f.lngX2 = f.lngX1;
  f.lngY2 = f.lngY1;
}

// The select tool's band: the old rectangle is drawn again to remove it, then the new one.
// Before the first move there is no old band, and drawing one would leave a dot behind.
void MoveSelectionBand(frmPaint& f, int32_t Shift, float X, float Y) {
  Surface& canvas = f.picPaint.Image;
  const Color back = f.picPaint.BackColor;
  if (f.blnPreviewShown) canvas.Box(f.lngX1, f.lngY1, f.lngPreviewX2, f.lngPreviewY2, back);
  f.ConstrainEndPoint(X, Y, Shift, false);
  canvas.Box(f.lngX1, f.lngY1, f.lngX2, f.lngY2, back);
  f.blnPreviewShown = true;
  f.lngPreviewX2 = f.lngX2;
  f.lngPreviewY2 = f.lngY2;
}

}  // namespace

void frmPaint::picPaint_MouseDown(int32_t Button, int32_t Shift, float X, float Y) {
  if (!IsDrawingButton(Button)) return;
  blnDrawing = true;
  lngX1 = CLng(X);
  lngY1 = CLng(Y);
  Surface& pen = picPaint.Image;
  pen.DrawStyle = intTool == 0 ? int32_t{kDot} : int32_t{intBorderStyle};
  pen.DrawWidth = Slider1.Value;
  if (UsesRubberBand(intTool)) PrepareRubberBand(*this);
  if (ToolSteps* steps = ToolStepsFor(intTool)) steps->Press(*this, Button, Shift, X, Y);
  RedrawZoom();
}

void frmPaint::picPaint_MouseMove(int32_t Button, int32_t Shift, float X, float Y) {
  // Leaving the line style pop-up's rows can leave its button highlighted; the canvas puts
  // the plain picture back (only when it differs, so a move costs nothing here).
  if (!Picture3.Visible) ShowButtonPicture(Picture9, 0);

  // The view repaints the window after every handler; nothing to ask for here.

  // The stamp's shadow follows the pointer while no button is held: its family receives the
  // move with button 0.
  if (Button == 0 && intTool == 12) {
    if (ToolSteps* steps = ToolStepsFor(12)) steps->Move(*this, 0, Shift, X, Y);
  }

  if (intTool == 11) ShowEraserSquare(X, Y);

  if (IsDrawingButton(Button)) {
    if (blnDrawing) {
      if (intTool == 0) {
        MoveSelectionBand(*this, Shift, X, Y);
      } else if (ToolSteps* steps = ToolStepsFor(intTool)) {
        steps->Move(*this, Button, Shift, X, Y);
      }
    }
    RedrawZoom();
  }

  UpdateStatusBar(0, X, Y, 0, false);
}

void frmPaint::picPaint_MouseUp(int32_t Button, int32_t Shift, float X, float Y) {
  if (IsDrawingButton(Button)) {
    // A release whose press happened elsewhere finishes nothing.
    if (blnDrawing) {
      lngX2 = CLng(X);
      lngY2 = CLng(Y);
      if (ToolSteps* steps = ToolStepsFor(intTool)) steps->Release(*this, Button, Shift);
      blnDrawing = false;
      if (ReleasePushesSnapshot(intTool)) SetImageBuffer();
    }
    RedrawZoom();
  }
  UpdateStatusBar(0, 0, 0, 0, false);
}

void frmPaint::picPaint_Click() {
  if (Picture3.Visible) Picture3.Visible = false;
}

void frmPaint::picPaint_DblClick() {
  try {
    if (intTool == 0) {
      CommitSelection();
    } else if (intTool == 15 || intTool == 16) {
      if (ToolSteps* steps = ToolStepsFor(intTool)) steps->Finish(*this);
    }
  } catch (const std::exception& e) {
    ShowErrMessage(0, e.what());
  }
}

void frmPaint::picPaint_KeyUp(int32_t KeyCode, int32_t) {
  constexpr int32_t kEnterKey = 13;
  if (KeyCode == kEnterKey) picPaint_DblClick();
}

// "+" and "-" size the stamp; they reach the stamp tool when it arrives.
void frmPaint::picPaint_KeyPress(int32_t) {}

void frmPaint::ConstrainEndPoint(float X, float Y, int32_t Shift, bool blnAllowCtrl) {
  try {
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
  } catch (const std::exception& e) {
    ShowErrMessage(0, e.what());
  }
}

}  // namespace pimbly
