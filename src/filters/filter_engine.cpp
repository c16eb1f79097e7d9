// The Filter menu's driver and frame: the target (the floating selection, or the canvas with
// one undo step), the working rectangle, the colour snapshot, and the progress in the status
// bar between columns.
#include <algorithm>
#include <cstdint>

#include "app/paint_window.h"
#include "filters/filter_passes.h"
#include "filters/filter_table.h"

namespace pimbly {

namespace {

// Columns are worked in groups, row after row inside a group, so that the pixel buffer is read
// along its rows; the progress after each column of a group follows the group. A group is
// about 512K pixels: rows long enough for the memory to stream, and still less work than a
// screen refresh.
int32_t ColumnGroup(int32_t y1, int32_t Y2) {
  const int64_t rows = std::max<int64_t>(1, static_cast<int64_t>(Y2) - y1 + 1);
  return static_cast<int32_t>(std::clamp<int64_t>(524288 / rows, 8, 8192));
}

int16_t Percentage(int32_t column, int32_t X2) {
  if (X2 == 0) return 0;
  return static_cast<int16_t>(static_cast<int64_t>(column) * 100 / X2);
}

}  // namespace

void PaintWindow::OnFilterEntry(int32_t filter) {
  const FilterRow* row = FindFilterRow(filter);
  if (row == nullptr) return;
  if (row->pass.run == nullptr) {
    OnInvertColours();
    return;
  }
  DoFilter(filter);
  if (!row->repaintsZoom) return;
  if (filter == kFilterEmboss) platform_.Refresh(canvas);
  RedrawZoom();
}

void PaintWindow::DoFilter(int32_t filter) {
  Guarded([&] {
    PictureBox& target = EffectTarget();
    if (filter == kFilterReplaceColors) {
      replacedColour = style.foreground;
      replacementColour = style.fill;
    }
    int32_t x1 = -1, y1 = -1, X2 = -1, Y2 = -1;
    ApplyFilter(filter, target, x1, y1, X2, Y2);
    // Also after a failure in the pass: the pixels written so far make one undo step.
    FinishEffect();
  });
}

void PaintWindow::ApplyFilter(int32_t filter, PictureBox& pic, int32_t& x1, int32_t& y1,
                              int32_t& X2, int32_t& Y2) {
  Surface& s = pic.Image;
  const int32_t drawMode = s.DrawMode;
  Guarded([&] {
    if (x1 == -1 && y1 == -1 && X2 == -1 && Y2 == -1) {
      x1 = 0;
      y1 = 0;
      X2 = s.Width();
      Y2 = s.Height();
    }
    const bool small = static_cast<int64_t>(X2 - x1) * (Y2 - y1) < 256;
    s.DrawMode = kCopyPen;
    const FilterRow* row = FindFilterRow(filter);
    if (row == nullptr || row->pass.run == nullptr) return;
    const FilterPass& pass = row->pass;

    ColorArray colors;
    if (pass.colors != ColorsNeeded::None) {
      int32_t a = x1, b = y1, c = X2, d = Y2;
      GetColorArray(s, colors, a, b, c, d, pass.colors == ColorsNeeded::Whole, !small);
      if (!colors.filled) return;  // already reported
    }
    const PassInput in{s,   {x1, y1, X2, Y2}, small, &colors, replacedColour, replacementColour,
                       &rng};
    const int32_t first = x1 + pass.firstOffset, last = X2 - pass.lastOffset;
    const int32_t group = ColumnGroup(y1, Y2);
    for (int32_t xa = first; xa <= last;) {
      const int32_t xb = std::min(last, xa + (group - 1));
      pass.run(in, xa, xb);
      for (int32_t x = xa; x <= xb; ++x) {
        if (small) continue;
        platform_.Refresh(pic);
        UpdateStatusBar(4, 0, 0, Percentage(x + pass.progressOffset, X2), false);
      }
      if (xb == last) break;
      xa = xb + 1;
    }
  });
  s.DrawMode = drawMode;
  platform_.Refresh(pic);
}

void PaintWindow::GetColorArray(const Surface& pic, ColorArray& colors, int32_t& x1, int32_t& y1,
                                int32_t& X2, int32_t& Y2, bool wholeColour, bool showProgress) {
  Guarded([&] {
    if (x1 == -1 || y1 == -1 || X2 == -1 || Y2 == -1) {
      x1 = 0;
      y1 = 0;
      X2 = pic.Width();
      Y2 = pic.Height();
    }
    colors.Dimension({x1, y1, X2, Y2}, wholeColour);
    const int32_t group = ColumnGroup(y1, Y2);
    for (int32_t xa = x1; xa <= X2;) {
      const int32_t xb = std::min(X2, xa + (group - 1));
      colors.ReadColumns(pic, xa, xb);
      for (int32_t x = xa; x <= xb && showProgress; ++x) {
        UpdateStatusBar(5, 0, 0, Percentage(x, X2), false);
        // Nothing else repaints while the colours are read: the status bar shows itself.
        platform_.Refresh(statusBar);
      }
      if (xb == X2) break;
      xa = xb + 1;
    }
    colors.filled = true;
  });
}

}  // namespace pimbly
