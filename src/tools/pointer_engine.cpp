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
  const Color fore = f.foregroundColourBox.BackColor, fill = f.fillColourBox.BackColor;
  if (band == RubberBand::Outline) {
    pen.ForeColor = back ^ fore;
    pen.FillStyle = kFillTransparent;
  } else {
    ApplyShapeFill(pen, f.shapeFill, f.fillStyle, back ^ fore, back ^ fill);
  }
  f.endX = f.startX;
  f.endY = f.startY;
}

}  // namespace

void PaintWindow::OnCanvasPress(int32_t Button, int32_t Shift, float X, float Y) {
  if (!IsDrawingButton(Button)) return;
  const ToolRow& row = CurrentToolRow();
  ToolSteps& steps = row.steps();
  drawing = true;
  startX = CLng(X);
  startY = CLng(Y);
  Surface& pen = canvas.Image;
  pen.DrawStyle = lineStyle;
  pen.DrawWidth = widthSlider.Value;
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
    if (drawing) steps.Move(*this, Button, Shift, X, Y);
    RedrawZoom();
  }

  UpdateStatusBar(0, X, Y, 0, false);
}

void PaintWindow::OnCanvasRelease(int32_t Button, int32_t Shift, float X, float Y) {
  if (IsDrawingButton(Button)) {
    // A release whose press happened elsewhere finishes nothing.
    if (drawing) {
      const ToolRow& row = CurrentToolRow();
      endX = CLng(X);
      endY = CLng(Y);
      row.steps().Release(*this, Button, Shift);
      drawing = false;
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
    const double dx = std::fabs(x - startX), dy = std::fabs(y - startY);
    if (Shift == kShiftMask) {
      // Square or 45 degrees: the smaller extent wins.
      if (dy >= dx) {
        endX = CLng(x);
        endY = CLng(y > startY ? startY + dx : startY - dx);
      } else {
        endX = CLng(x > startX ? startX + dy : startX - dy);
        endY = CLng(y);
      }
    } else if (Shift == kCtrlMask && allowCtrl) {
      // Horizontal or vertical: the larger extent wins.
      if (dy >= dx) {
        endX = startX;
        endY = CLng(y);
      } else {
        endX = CLng(x);
        endY = startY;
      }
    } else {
      endX = CLng(x);
      endY = CLng(y);
    }
  });
}

}  // namespace pimbly
