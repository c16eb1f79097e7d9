// The status bar: the hint of what the pointer is over or what the tool does, the pointer
// position, the size of the shape being dragged, and the progress of long filters.
#include <cstdio>
#include <string>

#include "app/frm_paint.h"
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

const char* frmPaint::ToolHint() const {
  const ToolRow& row = CurrentToolRow();
  return row.steps().Hint(*this, row);
}

void frmPaint::UpdateStatusBar(int32_t intInfo, float X, float Y, int16_t intPercentage,
                               bool blnClear) {
  Guarded([&] {
    auto& p = sta.Panels;
    if (blnClear) {
      p[0].Text.clear();
      p[1].Text.clear();
      p[2].Text.clear();
      return;
    }
    switch (intInfo) {
      case 0: p[0].Text = ToolHint(); break;
      case 1:
        p[0].Text = "Click to set the foreground color; Right-click to set the background color";
        break;
      case 2: p[0].Text = "Double-click to set the foreground color with custom color"; break;
      case 3: p[0].Text = "Double-click to set the background color with custom color"; break;
      case 4: p[0].Text = "Filtering... (" + std::to_string(intPercentage) + "% complete)"; break;
      case 5:
        p[0].Text =
            "Retrieving color information... (" + std::to_string(intPercentage) + "% complete)";
        break;
      default: p[0].Text.clear(); break;
    }
    if (intInfo != 0) {
      p[1].Text.clear();
      p[2].Text.clear();
      return;
    }
    if (blnDrawing && CurrentToolRow().showsDragSize) {
      p[2].Text = std::to_string(lngX2 - lngX1) + "x" + std::to_string(lngY2 - lngY1);
      return;
    }
    p[1].Text = NumberText(X) + "," + NumberText(Y);
    p[2].Text.clear();
  });
}

void frmPaint::fraStandardToolBar_MouseMove() { CurrentToolRow().steps().PointerLeft(*this); }

void frmPaint::sta_MouseMove() { fraStandardToolBar_MouseMove(); }

void frmPaint::fraStandardToolBar_Click() { ZoomPic.Visible = false; }

}  // namespace pimbly
