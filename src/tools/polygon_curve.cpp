// Polygon and curve: figures built over several pointer actions and finished explicitly by a
// double-click or Enter. Until then their outline is an exclusive-or preview, so any change of
// pen can take it off and put it back.
#include <array>
#include <cstdint>

#include "styles/shape_fill.h"
#include "surface/numbers.h"
#include "tools/polygon_curve.h"
#include "tools/tool.h"
#include "tools/tool_context.h"

namespace pimbly {

namespace {

// The index of the last vertex; -1 for no vertex at all.
int64_t LastVertex(ToolContext& context) {
  return static_cast<int64_t>(context.Pointer().polygonPoints.size()) - 1;
}

void SetPreviewPen(ToolContext& context) {
  Surface& canvasPixels = context.Picture();
  canvasPixels.DrawMode = kXorPen;
  canvasPixels.ForeColor = context.Paper() ^ context.Style().foreground;
}

// ---- Polygon ----

// Each press adds a vertex and draws the edge to it; a drag before the release moves it. The
// first drag after the first press makes a second vertex.
void PolygonPress(ToolContext& context, float X, float Y) {
  Gesture& gesture = context.Pointer();
  const PointL at{CLng(X), CLng(Y)};
  if (gesture.polygonStarted) {
    gesture.polygonPoints.push_back(at);
    DrawPolygon(context, false, true);  // with the pen the previous press left
  } else {
    gesture.polygonStarted = true;
    gesture.polygonPoints.assign(1, at);
  }
  SetPreviewPen(context);
  context.Picture().FillStyle = kFillTransparent;
}

void PolygonMove(ToolContext& context, float X, float Y) {
  Gesture& gesture = context.Pointer();
  if (LastVertex(context) > 0) {
    DrawPolygon(context, false, true);
  } else {
    gesture.polygonPoints.emplace_back();
  }
  gesture.polygonPoints.back() = PointL{CLng(X), CLng(Y)};
  DrawPolygon(context, false, true);
}

// The final outline is drawn on the same lines with the same pen as the previews of the
// other edges, so it covers them; only the last edge's preview needs taking off first.
void PolygonFinish(ToolContext& context) {
  Gesture& gesture = context.Pointer();
  if (!gesture.polygonStarted) return;
  DrawPolygon(context, false, true);
  DrawPolygon(context, true, true);
  gesture.polygonStarted = false;
  context.RecordUndoStep();
}

// ---- Curve ----

void CurvePress(ToolContext& context, float X, float Y) {
  Gesture& gesture = context.Pointer();
  if (!context.CurveGrips()[0]->Visible) {
    SetPreviewPen(context);
    DrawCurve(context, true, false, X, Y);
  }
  gesture.startX = CLng(X);
  gesture.startY = CLng(Y);
}

// Dragging on the canvas moves the whole curve with its handles.
void CurveMove(ToolContext& context, float X, float Y) {
  Gesture& gesture = context.Pointer();
  if (!context.CurveGrips()[0]->Visible) return;
  DrawCurve(context, false, false, 0, 0);
  const double dx = X - static_cast<double>(gesture.startX),
               dy = Y - static_cast<double>(gesture.startY);
  for (auto& handle : context.CurveGrips()) {
    handle->Top = CLng(handle->Top + dy);
    handle->Left = CLng(handle->Left + dx);
  }
  DrawCurve(context, false, false, 0, 0);
  gesture.startX = CLng(X);
  gesture.startY = CLng(Y);
}

void CurveFinish(ToolContext& context) {
  if (!context.CurveGrips()[0]->Visible) return;
  DrawCurve(context, false, false, 0, 0);
  Surface& canvasPixels = context.Picture();
  canvasPixels.DrawMode = kCopyPen;
  canvasPixels.ForeColor = context.Style().foreground;
  DrawCurve(context, false, true, 0, 0);
  for (auto& handle : context.CurveGrips()) handle->Visible = false;
  context.RecordUndoStep();
}

// The release finishes neither figure: each waits for a double-click or Enter.
class PolygonTool : public ToolSteps {
 public:
  void Press(ToolContext& context, int32_t, int32_t, float X, float Y) override {
    PolygonPress(context, X, Y);
  }
  void Move(ToolContext& context, int32_t, int32_t, float X, float Y) override {
    PolygonMove(context, X, Y);
  }
  void Finish(ToolContext& context) override { PolygonFinish(context); }
  void RedrawPending(ToolContext& context) override {
    if (context.Pointer().polygonStarted) DrawPolygon(context, false, false);
  }
  bool Busy(ToolContext& context) const override { return context.Pointer().polygonStarted; }
};

class CurveTool : public ToolSteps {
 public:
  void Press(ToolContext& context, int32_t, int32_t, float X, float Y) override {
    CurvePress(context, X, Y);
  }
  void Move(ToolContext& context, int32_t, int32_t, float X, float Y) override {
    CurveMove(context, X, Y);
  }
  void Finish(ToolContext& context) override { CurveFinish(context); }
  void RedrawPending(ToolContext& context) override {
    if (context.CurveGrips()[0]->Visible) DrawCurve(context, false, false, 0, 0);
  }
  bool Busy(ToolContext& context) const override { return context.CurveGrips()[0]->Visible; }
};

}  // namespace

void DrawPolygon(ToolContext& context, bool finished, bool lastEdge) {
  context.Guarded([&] {
    Surface& canvasPixels = context.Picture();
    const Gesture& gesture = context.Pointer();
    if (finished) {
      const DrawingStyle& style = context.Style();
      canvasPixels.DrawMode = kCopyPen;
      ApplyShapeFill(canvasPixels, style.shapeFill, style.fillStyle, style.foreground, style.fill);
      canvasPixels.Polygon(gesture.polygonPoints.data(),
                           static_cast<int32_t>(gesture.polygonPoints.size()));
      return;
    }
    const int64_t last = LastVertex(context);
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
void DrawCurve(ToolContext& context, bool fresh, bool finished, float X, float Y) {
  context.Guarded([&] {
    CurveHandles& curveHandles = context.CurveGrips();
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
    Surface& canvasPixels = context.Picture();
    if (finished) canvasPixels.DrawMode = kCopyPen;
    canvasPixels.PolyBezier(points.data());
  });
}

void AbandonCurve(ToolContext& context) {
  context.Guarded([&] {
    CurveHandles& curveHandles = context.CurveGrips();
    if (!curveHandles[0]->Visible) return;
    DrawCurve(context, false, false, 0, 0);
    for (auto& handle : curveHandles) handle->Visible = false;
  });
}

// Dragging one handle reshapes the curve; the point grabbed stays under the pointer.
void GrabCurveHandle(ToolContext& context, float X, float Y) {
  context.Guarded([&] {
    Gesture& gesture = context.Pointer();
    gesture.handleGrabX = CLng(X);
    gesture.handleGrabY = CLng(Y);
    gesture.draggingHandle = true;
  });
}

void DragCurveHandle(ToolContext& context, int32_t Index, float X, float Y) {
  context.Guarded([&] {
    const Gesture& gesture = context.Pointer();
    CurveHandles& curveHandles = context.CurveGrips();
    if (!gesture.draggingHandle || Index < 0 || Index >= static_cast<int32_t>(curveHandles.size()))
      return;
    DrawCurve(context, false, false, 0, 0);
    PictureBox& handle = *curveHandles[Index];
    handle.Top = CLng(handle.Top + (Y - static_cast<double>(gesture.handleGrabY)));
    handle.Left = CLng(handle.Left + (X - static_cast<double>(gesture.handleGrabX)));
    DrawCurve(context, false, false, 0, 0);
  });
}

void ReleaseCurveHandle(ToolContext& context) {
  context.Guarded([&] { context.Pointer().draggingHandle = false; });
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
