// The Filter menu's handlers and frame: the target (the floating selection, or the canvas with
// one undo step), the working rectangle, and the progress in the status bar between columns.
#include "app/paint_window.h"
#include "filters/filter_engine.h"
#include "filters/filter_table.h"

namespace pimbly {

namespace {

// Progress shows between columns: the status bar while the colours are read (nothing else
// repaints then, so it shows itself), the picture and the status bar while the pass runs.
class StatusBarProgress final : public FilterProgress {
 public:
  StatusBarProgress(PaintWindow& window, PictureBox& target) : w_(window), target_(target) {}
  void ReadingColours(int16_t percent) override {
    w_.UpdateStatusBar(StatusHint::ReadingColours, 0, 0, percent);
    w_.platform().Refresh(w_.statusBar);
  }
  void Filtering(int16_t percent) override {
    w_.platform().Refresh(target_);
    w_.UpdateStatusBar(StatusHint::Filtering, 0, 0, percent);
  }

 private:
  PaintWindow& w_;
  PictureBox& target_;
};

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
  // Also after a failure in the pass (ApplyFilter reports it): the pixels written so far make
  // one undo step.
  WorkOnTarget([&](PictureBox& target) {
    if (filter == kFilterReplaceColors) {
      replacedColour = style.foreground;
      replacementColour = style.fill;
    }
    int32_t x1 = -1, y1 = -1, X2 = -1, Y2 = -1;
    ApplyFilter(filter, target, x1, y1, X2, Y2);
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
    s.DrawMode = kCopyPen;
    const FilterRow* row = FindFilterRow(filter);
    if (row == nullptr || row->pass.run == nullptr) return;
    StatusBarProgress progress(*this, pic);
    RunFilterPass(row->pass, s, {x1, y1, X2, Y2}, {replacedColour, replacementColour, &rng},
                  progress);
  });
  s.DrawMode = drawMode;
  platform_.Refresh(pic);
}

}  // namespace pimbly
