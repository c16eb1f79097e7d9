// The canvas pointer engine: one state machine shared by every tool. The press prepares the
// canvas pen, the moves draw or preview, the release finishes and records the undo step; each
// tool's own part is handed to its steps object (tools/tool.h).
#include <cmath>

#include "app/paint_window.h"
#include "styles/shape_fill.h"
#include "surface/numbers.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

bool IsDrawingButton(int32_t Button) { return Button == kLeftButton || Button == kRightButton; }

// Exclusive-or pen set-up of the rubber-band tools. Over the canvas background the preview
// shows the true colour, and drawing the same figure twice restores the pixels.
void PrepareRubberBand(PaintWindow& f, RubberBand band) {
  Surface& pen = f.canvas.Image;
  pen.DrawMode = kXorPen;
  const Color back = f.canvas.BackColor;
  const Color fore = f.style.foreground, fill = f.style.fill;
  if (band == RubberBand::Outline) {
    pen.ForeColor = back ^ fore;
    pen.FillStyle = kFillTransparent;
  } else {
    ApplyShapeFill(pen, f.style.shapeFill, f.style.fillStyle, back ^ fore, back ^ fill);
  }
  f.gesture.endX = f.gesture.startX;
  f.gesture.endY = f.gesture.startY;
}

}  // namespace

void PaintWindow::OnCanvasPress(int32_t Button, int32_t Shift, float X, float Y) {
  if (!IsDrawingButton(Button)) return;
  const ToolRow& row = CurrentToolRow();
  ToolSteps& steps = row.steps();
  gesture.drawing = true;
  gesture.startX = CLng(X);
  gesture.startY = CLng(Y);
  Surface& pen = canvas.Image;
  pen.DrawStyle = style.lineStyle;
  pen.DrawWidth = style.width;
  steps.PreparePen(*this);
  if (row.band != RubberBand::None) PrepareRubberBand(*this, row.band);
  steps.Press(*this, Button, Shift, X, Y);
  RedrawZoom();
}

void PaintWindow::OnCanvasMove(int32_t Button, int32_t Shift, float X, float Y) {
  // Leaving the line style pop-up's rows can leave its button highlighted; the canvas puts
  // the plain picture back (only when it differs, so a move costs nothing here).
  if (!lineStylePopup.Visible) ShowButtonPicture(lineStyleButton, 0);

  ToolSteps& steps = CurrentToolRow().steps();
  steps.Hover(*this, Button, Shift, X, Y);
  if (IsDrawingButton(Button)) {
    if (gesture.drawing) steps.Move(*this, Button, Shift, X, Y);
    RedrawZoom();
  }

  UpdateStatusBar(0, X, Y, 0, false);
}

void PaintWindow::OnCanvasRelease(int32_t Button, int32_t Shift, float X, float Y) {
  if (IsDrawingButton(Button)) {
    // A release whose press happened elsewhere finishes nothing.
    if (gesture.drawing) {
      const ToolRow& row = CurrentToolRow();
      gesture.endX = CLng(X);
      gesture.endY = CLng(Y);
      row.steps().Release(*this, Button, Shift);
      gesture.drawing = false;
      if (row.recordsOnRelease) RecordUndoStep();
    }
    RedrawZoom();
  }
  UpdateStatusBar(0, 0, 0, 0, false);
}

void PaintWindow::OnCanvasLeave() { CurrentToolRow().steps().PointerLeft(*this); }

void PaintWindow::OnCanvasClick() {
  if (lineStylePopup.Visible) lineStylePopup.Visible = false;
}

void PaintWindow::OnCanvasDoubleClick() {
  Guarded([this] { CurrentToolRow().steps().Finish(*this); });
}

void PaintWindow::OnCanvasKeyUp(int32_t KeyCode, int32_t) {
  constexpr int32_t kEnterKey = 13;
  if (KeyCode == kEnterKey) OnCanvasDoubleClick();
}

void PaintWindow::OnCanvasKeyPress(int32_t KeyAscii) {
  Guarded([&] { CurrentToolRow().steps().KeyPress(*this, KeyAscii); });
}

void PaintWindow::ConstrainEndPoint(float X, float Y, int32_t Shift, bool allowCtrl) {
  Guarded([&] {
    const double x = X, y = Y;
    const double dx = std::fabs(x - gesture.startX), dy = std::fabs(y - gesture.startY);
    if (Shift == kShiftMask) {
      // Square or 45 degrees: the smaller extent wins.
      if (dy >= dx) {
        gesture.endX = CLng(x);
        gesture.endY = CLng(y > gesture.startY ? gesture.startY + dx : gesture.startY - dx);
      } else {
        gesture.endX = CLng(x > gesture.startX ? gesture.startX + dy : gesture.startX - dy);
        gesture.endY = CLng(y);
      }
    } else if (Shift == kCtrlMask && allowCtrl) {
      // Horizontal or vertical: the larger extent wins.
      if (dy >= dx) {
        gesture.endX = gesture.startX;
        gesture.endY = CLng(y);
      } else {
        gesture.endX = CLng(x);
        gesture.endY = gesture.startY;
      }
    } else {
      gesture.endX = CLng(x);
      gesture.endY = CLng(y);
    }
  });
}

}  // namespace pimbly
