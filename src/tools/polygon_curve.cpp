// Polygon and curve: figures built over several pointer actions and finished explicitly by a
// double-click or Enter. Until then their outline is an exclusive-or preview, so any change of
// pen can take it off and put it back.
#include <array>
#include <cstdint>

#include "app/paint_window.h"
#include "styles/shape_fill.h"
#include "surface/numbers.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

// The index of the last vertex; -1 for no vertex at all.
int64_t LastVertex(const PaintWindow& f) {
  return static_cast<int64_t>(f.gesture.polygonPoints.size()) - 1;
}

void SetPreviewPen(PaintWindow& f) {
  Surface& canvasPixels = f.canvas.Image;
  canvasPixels.DrawMode = kXorPen;
  canvasPixels.ForeColor = f.canvas.BackColor ^ f.style.foreground;
}

// ---- Polygon ----

// Each press adds a vertex and draws the edge to it; a drag before the release moves it. The
// first drag after the first press makes a second vertex.
void PolygonPress(PaintWindow& f, float X, float Y) {
  const PointL at{CLng(X), CLng(Y)};
  if (f.gesture.polygonStarted) {
    f.gesture.polygonPoints.push_back(at);
    f.DrawPolygon(false, true);  // with the pen the previous press left
  } else {
    f.gesture.polygonStarted = true;
    f.gesture.polygonPoints.assign(1, at);
  }
  SetPreviewPen(f);
  f.canvas.Image.FillStyle = kFillTransparent;
}

void PolygonMove(PaintWindow& f, float X, float Y) {
  if (LastVertex(f) > 0) {
    f.DrawPolygon(false, true);
  } else {
    f.gesture.polygonPoints.emplace_back();
  }
  f.gesture.polygonPoints.back() = PointL{CLng(X), CLng(Y)};
  f.DrawPolygon(false, true);
}

// The final outline is drawn on the same lines with the same pen as the previews of the
// other edges, so it covers them; only the last edge's preview needs taking off first.
void PolygonFinish(PaintWindow& f) {
  if (!f.gesture.polygonStarted) return;
  f.DrawPolygon(false, true);
  f.DrawPolygon(true, true);
  f.gesture.polygonStarted = false;
  f.RecordUndoStep();
}

// ---- Curve ----

void CurvePress(PaintWindow& f, float X, float Y) {
  if (!f.curveHandles[0]->Visible) {
    SetPreviewPen(f);
    f.DrawCurve(true, false, X, Y);
  }
  f.gesture.startX = CLng(X);
  f.gesture.startY = CLng(Y);
}

// Dragging on the canvas moves the whole curve with its handles.
void CurveMove(PaintWindow& f, float X, float Y) {
  if (!f.curveHandles[0]->Visible) return;
  f.DrawCurve(false, false, 0, 0);
  const double dx = X - static_cast<double>(f.gesture.startX),
               dy = Y - static_cast<double>(f.gesture.startY);
  for (auto& handle : f.curveHandles) {
    handle->Top = CLng(handle->Top + dy);
    handle->Left = CLng(handle->Left + dx);
  }
  f.DrawCurve(false, false, 0, 0);
  f.gesture.startX = CLng(X);
  f.gesture.startY = CLng(Y);
}

void CurveFinish(PaintWindow& f) {
  if (!f.curveHandles[0]->Visible) return;
  f.DrawCurve(false, false, 0, 0);
  Surface& canvasPixels = f.canvas.Image;
  canvasPixels.DrawMode = kCopyPen;
  canvasPixels.ForeColor = f.style.foreground;
  f.DrawCurve(false, true, 0, 0);
  for (auto& handle : f.curveHandles) handle->Visible = false;
  f.RecordUndoStep();
}

// The release finishes neither figure: each waits for a double-click or Enter.
class PolygonTool : public ToolSteps {
 public:
  void Press(PaintWindow& f, int32_t, int32_t, float X, float Y) override { PolygonPress(f, X, Y); }
  void Move(PaintWindow& f, int32_t, int32_t, float X, float Y) override { PolygonMove(f, X, Y); }
  void Finish(PaintWindow& f) override { PolygonFinish(f); }
  void RedrawPending(PaintWindow& f) override {
    if (f.gesture.polygonStarted) f.DrawPolygon(false, false);
  }
  bool Busy(const PaintWindow& f) const override { return f.gesture.polygonStarted; }
};

class CurveTool : public ToolSteps {
 public:
  void Press(PaintWindow& f, int32_t, int32_t, float X, float Y) override { CurvePress(f, X, Y); }
  void Move(PaintWindow& f, int32_t, int32_t, float X, float Y) override { CurveMove(f, X, Y); }
  void Finish(PaintWindow& f) override { CurveFinish(f); }
  void RedrawPending(PaintWindow& f) override {
    if (f.curveHandles[0]->Visible) f.DrawCurve(false, false, 0, 0);
  }
  bool Busy(const PaintWindow& f) const override { return f.curveHandles[0]->Visible; }
};

}  // namespace

void PaintWindow::DrawPolygon(bool finished, bool lastEdge) {
  Guarded([&] {
    Surface& canvasPixels = canvas.Image;
    if (finished) {
      canvasPixels.DrawMode = kCopyPen;
      ApplyShapeFill(canvasPixels, style.shapeFill, style.fillStyle, style.foreground, style.fill);
      canvasPixels.Polygon(gesture.polygonPoints.data(),
                           static_cast<int32_t>(gesture.polygonPoints.size()));
      return;
    }
    const int64_t last = LastVertex(*this);
    if (last <= 0) return;
    // Edges one by one, never closed: each is the same line its own preview drew, so the
    // outline drawn twice with the exclusive-or pen cancels exactly.
    for (int64_t i = lastEdge ? last : 1; i <= last; ++i) {
      const PointL& a = gesture.polygonPoints[i - 1];
      const PointL& b = gesture.polygonPoints[i];
      canvasPixels.Line(a.x, a.y, b.x, b.y);
    }
  });
}

// Handle k's centre is control point k; the handles' positions are the curve's whole state.
void PaintWindow::DrawCurve(bool fresh, bool finished, float X, float Y) {
  Guarded([&] {
    if (fresh) {
      static constexpr int32_t kOffsetX[4] = {-50, 50, -50, 50};
      static constexpr int32_t kOffsetY[4] = {-50, -50, 50, 50};
      for (size_t k = 0; k < curveHandles.size(); ++k) {
        PictureBox& handle = *curveHandles[k];
        handle.Left = CLng(X + kOffsetX[k]);
        handle.Top = CLng(Y + kOffsetY[k]);
        handle.Visible = true;
      }
    }
    const double halfW = curveHandles[0]->Width / 2.0, halfH = curveHandles[0]->Height / 2.0;
    std::array<PointL, 4> points;
    for (size_t k = 0; k < points.size(); ++k)
      points[k] = {CLng(halfW + curveHandles[k]->Left), CLng(halfH + curveHandles[k]->Top)};
    Surface& canvasPixels = canvas.Image;
    if (finished) canvasPixels.DrawMode = kCopyPen;
    canvasPixels.PolyBezier(points.data());
  });
}

void PaintWindow::AbandonCurve() {
  Guarded([this] {
    if (!curveHandles[0]->Visible) return;
    DrawCurve(false, false, 0, 0);
    for (auto& handle : curveHandles) handle->Visible = false;
  });
}

// Dragging one handle reshapes the curve; the point grabbed stays under the pointer.
void PaintWindow::OnCurveHandlePress(int32_t, int32_t, int32_t, float X, float Y) {
  Guarded([&] {
    gesture.handleGrabX = CLng(X);
    gesture.handleGrabY = CLng(Y);
    gesture.draggingHandle = true;
  });
}

void PaintWindow::OnCurveHandleMove(int32_t Index, int32_t, int32_t, float X, float Y) {
  Guarded([&] {
    if (!gesture.draggingHandle || Index < 0 || Index >= static_cast<int32_t>(curveHandles.size()))
      return;
    DrawCurve(false, false, 0, 0);
    PictureBox& handle = *curveHandles[Index];
    handle.Top = CLng(handle.Top + (Y - static_cast<double>(gesture.handleGrabY)));
    handle.Left = CLng(handle.Left + (X - static_cast<double>(gesture.handleGrabX)));
    DrawCurve(false, false, 0, 0);
  });
}

void PaintWindow::OnCurveHandleRelease(int32_t, int32_t, int32_t, float, float) {
  Guarded([this] { gesture.draggingHandle = false; });
}

ToolSteps& PolygonSteps() {
  static PolygonTool steps;
  return steps;
}

ToolSteps& CurveSteps() {
  static CurveTool steps;
  return steps;
}

}  // namespace pimbly
