// The status bar: the hint of what the pointer is over or what the tool does, the pointer
// position, the size of the shape being dragged, and the progress of long filters.
#include <cstdio>
#include <string>

#include "app/paint_window.h"
#include "platform/translate.h"
#include "tools/tool.h"

namespace pimbly {

namespace {

// A position as the user reads it: whole numbers plainly, fractions with their decimals.
std::string NumberText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

}  // namespace

const char* PaintWindow::ToolHint() {
  const ToolRow& row = CurrentToolRow();
  return row.steps().Hint(Tools(), row);
}

void PaintWindow::ShowToolHint() { statusBar.Panels[0].Text = Tr("Tools", ToolHint()); }

void PaintWindow::ClearStatusBar() {
  for (auto& panel : statusBar.Panels) panel.Text.clear();
}

void PaintWindow::UpdateStatusBar(StatusHint hint, float X, float Y, int16_t percent) {
  Guarded([&] {
    auto& p = statusBar.Panels;
    switch (hint) {
      case StatusHint::Tool: p[0].Text = Tr("Tools", ToolHint()); break;
      case StatusHint::Swatch:
        p[0].Text = Tr(
            "Status", "Click to set the foreground color; Right-click to set the background color");
        break;
      case StatusHint::ForegroundBox:
        p[0].Text = Tr("Status", "Double-click to set the foreground color with custom color");
        break;
      case StatusHint::FillBox:
        p[0].Text = Tr("Status", "Double-click to set the background color with custom color");
        break;
      case StatusHint::Filtering:
        p[0].Text = Fill(Tr("Status", "Filtering... (%1% complete)"), {std::to_string(percent)});
        break;
      case StatusHint::ReadingColours:
        p[0].Text = Fill(Tr("Status", "Retrieving color information... (%1% complete)"),
                         {std::to_string(percent)});
        break;
      default: p[0].Text.clear(); break;
    }
    if (hint != StatusHint::Tool) {
      p[1].Text.clear();
      p[2].Text.clear();
      return;
    }
    if (gesture.drawing && CurrentToolRow().showsDragSize) {
      p[2].Text = std::to_string(gesture.endX - gesture.startX) + "x" +
                  std::to_string(gesture.endY - gesture.startY);
      return;
    }
    p[1].Text = NumberText(X) + "," + NumberText(Y);
    p[2].Text.clear();
  });
}

void PaintWindow::OnToolbarHover() { pointerEngine.Leave(CurrentToolRow()); }

void PaintWindow::OnStatusBarHover() { OnToolbarHover(); }

void PaintWindow::OnToolbarClick() { zoomView.Visible = false; }

}  // namespace pimbly
