// Polygon and curve: figures built over several pointer actions and finished explicitly by a
// double-click or Enter. Until then their outline is an exclusive-or preview, so any change of
// pen can take it off and put it back.
#include <array>
#include <cstdint>

#include "app/frm_paint.h"
#include "styles/shape_fill.h"
#include "surface/numbers.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

// The index of the last vertex; -1 for no vertex at all.
int64_t LastVertex(const frmPaint& f) { return static_cast<int64_t>(f.ptPolygon.size()) - 1; }

void SetPreviewPen(frmPaint& f) {
  Surface& canvas = f.picPaint.Image;
  canvas.DrawMode = kXorPen;
  canvas.ForeColor = f.picPaint.BackColor ^ f.lblForeColor.BackColor;
}

// ---- Polygon ----

// Each press adds a vertex and draws the edge to it; a drag before the release moves it. The
// first drag after the first press makes a second vertex.
void PolygonPress(frmPaint& f, float X, float Y) {
  const PointL at{CLng(X), CLng(Y)};
  if (f.blnPolygonStarted) {
    f.ptPolygon.push_back(at);
    f.DrawPolygon(false, true);  // with the pen the previous press left
  } else {
    f.blnPolygonStarted = true;
    f.ptPolygon.assign(1, at);
  }
  SetPreviewPen(f);
  f.picPaint.Image.FillStyle = kFillTransparent;
}

void PolygonMove(frmPaint& f, float X, float Y) {
  if (LastVertex(f) > 0) {
    f.DrawPolygon(false, true);
  } else {
    f.ptPolygon.emplace_back();
  }
  f.ptPolygon.back() = PointL{CLng(X), CLng(Y)};
  f.DrawPolygon(false, true);
}

// The final outline is drawn on the same lines with the same pen as the previews of the
// other edges, so it covers them; only the last edge's preview needs taking off first.
void PolygonFinish(frmPaint& f) {
  if (!f.blnPolygonStarted) return;
  f.DrawPolygon(false, true);
  f.DrawPolygon(true, true);
  f.blnPolygonStarted = false;
  f.SetImageBuffer();
}

// ---- Curve ----

void CurvePress(frmPaint& f, float X, float Y) {
  if (!f.imgBezier[0]->Visible) {
    SetPreviewPen(f);
    f.DrawCurve(true, false, X, Y);
  }
  f.lngX1 = CLng(X);
  f.lngY1 = CLng(Y);
}

// Dragging on the canvas moves the whole curve with its handles.
void CurveMove(frmPaint& f, float X, float Y) {
  if (!f.imgBezier[0]->Visible) return;
  f.DrawCurve(false, false, 0, 0);
  const double dx = X - static_cast<double>(f.lngX1), dy = Y - static_cast<double>(f.lngY1);
  for (auto& handle : f.imgBezier) {
    handle->Top = CLng(handle->Top + dy);
    handle->Left = CLng(handle->Left + dx);
  }
  f.DrawCurve(false, false, 0, 0);
  f.lngX1 = CLng(X);
  f.lngY1 = CLng(Y);
}

void CurveFinish(frmPaint& f) {
  if (!f.imgBezier[0]->Visible) return;
  f.DrawCurve(false, false, 0, 0);
  Surface& canvas = f.picPaint.Image;
  canvas.DrawMode = kCopyPen;
  canvas.ForeColor = f.lblForeColor.BackColor;
  f.DrawCurve(false, true, 0, 0);
  for (auto& handle : f.imgBezier) handle->Visible = false;
  f.SetImageBuffer();
}

// The release finishes neither figure: each waits for a double-click or Enter.
class PolygonTool : public ToolSteps {
 public:
  void Press(frmPaint& f, int32_t, int32_t, float X, float Y) override { PolygonPress(f, X, Y); }
  void Move(frmPaint& f, int32_t, int32_t, float X, float Y) override { PolygonMove(f, X, Y); }
  void Finish(frmPaint& f) override { PolygonFinish(f); }
  void RedrawPending(frmPaint& f) override {
    if (f.blnPolygonStarted) f.DrawPolygon(false, false);
  }
  bool Busy(const frmPaint& f) const override { return f.blnPolygonStarted; }
};

class CurveTool : public ToolSteps {
 public:
  void Press(frmPaint& f, int32_t, int32_t, float X, float Y) override { CurvePress(f, X, Y); }
  void Move(frmPaint& f, int32_t, int32_t, float X, float Y) override { CurveMove(f, X, Y); }
  void Finish(frmPaint& f) override { CurveFinish(f); }
  void RedrawPending(frmPaint& f) override {
    if (f.imgBezier[0]->Visible) f.DrawCurve(false, false, 0, 0);
  }
  bool Busy(const frmPaint& f) const override { return f.imgBezier[0]->Visible; }
};

}  // namespace

void frmPaint::DrawPolygon(bool blnFinal, bool varLastEdge) {
  Guarded([&] {
    Surface& canvas = picPaint.Image;
    if (blnFinal) {
      canvas.DrawMode = kCopyPen;
      ApplyShapeFill(canvas, lngShapeFill, intFillStyle, lblForeColor.BackColor,
                     lblFillColor.BackColor);
      canvas.Polygon(ptPolygon.data(), static_cast<int32_t>(ptPolygon.size()));
      return;
    }
    const int64_t last = LastVertex(*this);
    if (last <= 0) return;
    // Edges one by one, never closed: each is the same line its own preview drew, so the
    // outline drawn twice with the exclusive-or pen cancels exactly.
    for (int64_t i = varLastEdge ? last : 1; i <= last; ++i) {
      const PointL& a = ptPolygon[i - 1];
      const PointL& b = ptPolygon[i];
      canvas.Line(a.x, a.y, b.x, b.y);
    }
  });
}

// Handle k's centre is control point k; the handles' positions are the curve's whole state.
void frmPaint::DrawCurve(bool blnNew, bool blnFinal, float X, float Y) {
  Guarded([&] {
    if (blnNew) {
      static constexpr int32_t kOffsetX[4] = {-50, 50, -50, 50};
      static constexpr int32_t kOffsetY[4] = {-50, -50, 50, 50};
      for (size_t k = 0; k < imgBezier.size(); ++k) {
        PictureBox& handle = *imgBezier[k];
        handle.Left = CLng(X + kOffsetX[k]);
        handle.Top = CLng(Y + kOffsetY[k]);
        handle.Visible = true;
      }
    }
    const double halfW = imgBezier[0]->Width / 2.0, halfH = imgBezier[0]->Height / 2.0;
    std::array<PointL, 4> points;
    for (size_t k = 0; k < points.size(); ++k)
      points[k] = {CLng(halfW + imgBezier[k]->Left), CLng(halfH + imgBezier[k]->Top)};
    Surface& canvas = picPaint.Image;
    if (blnFinal) canvas.DrawMode = kCopyPen;
    canvas.PolyBezier(points.data());
  });
}

void frmPaint::AbandonCurve() {
  Guarded([this] {
    if (!imgBezier[0]->Visible) return;
    DrawCurve(false, false, 0, 0);
    for (auto& handle : imgBezier) handle->Visible = false;
  });
}

// Dragging one handle reshapes the curve; the point grabbed stays under the pointer.
void frmPaint::imgBezier_MouseDown(int32_t, int32_t, int32_t, float X, float Y) {
  Guarded([&] {
    lngStartX = CLng(X);
    lngStartY = CLng(Y);
    blnMouseDown = true;
  });
}

void frmPaint::imgBezier_MouseMove(int32_t Index, int32_t, int32_t, float X, float Y) {
  Guarded([&] {
    if (!blnMouseDown || Index < 0 || Index >= static_cast<int32_t>(imgBezier.size())) return;
    DrawCurve(false, false, 0, 0);
    PictureBox& handle = *imgBezier[Index];
    handle.Top = CLng(handle.Top + (Y - static_cast<double>(lngStartY)));
    handle.Left = CLng(handle.Left + (X - static_cast<double>(lngStartX)));
    DrawCurve(false, false, 0, 0);
  });
}

void frmPaint::imgBezier_MouseUp(int32_t, int32_t, int32_t, float, float) {
  Guarded([this] { blnMouseDown = false; });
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
