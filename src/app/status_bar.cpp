// The status bar: the hint of what the pointer is over or what the tool does, the pointer
// position, the size of the shape being dragged, and the progress of long filters.
#include <cstdio>
#include <string>

#include "app/frm_paint.h"

namespace pimbly {

namespace {

// A position as the user reads it: whole numbers plainly, fractions with their decimals.
std::string NumberText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

bool DragShowsSize(int32_t tool) {
  return tool == 0 || tool == 4 || tool == 5 || tool == 6 || tool == 13 || tool == 14;
}

}  // namespace

std::string frmPaint::ToolHint() const {
  switch (intTool) {
    case 0:
      if (blnSelectionInPlace)
        return "Press and hold down CTRL before moving the selection to copy it";
      if (blnDrawing) return "Press and hold down SHIFT to select a square part";
      return "Selects a rectangular part of the picture to move or delete";
    case 1:
      return "Picks up a foreground color (click) or background color (right-click) from the "
             "picture for drawing";
    case 2:
      return "Draws using a pencil with the selected dot size";
    case 3:
      return "Draws using an airbrush with the selected airbrush size";
    case 4:
      return blnDrawing ? "Press and hold down CTRL to draw a horizontal or vertical line; SHIFT "
                          "to draw a 45-degree line"
                        : "Draws a straight line with the selected line width";
    case 5:
      return blnDrawing ? "Press and hold down SHIFT to draw a square"
                        : "Draws a rectangle with the selected outline width and fill style";
    case 6:
      return blnDrawing ? "Press and hold down SHIFT to draw a circle"
                        : "Draws an ellips with the selected outline width and fill style";
    case 7:
      return txtText.Visible ? "Press ENTER or double-click to finish inserting the text"
                             : "Insert text into the picture";
    case 8:
      return "Draws using a brush with the selected shape";
    case 9:
      return "Zoom in or zoom out the image 1.25x (press and hold down CTRL to zoom out)";
    case 10:
      return "Fills an area";
    case 11:
      return "Erases a partion of the picture using the selected eraser width";
    case 12:
      return "Stamps the selected sticker onto the picture (+ and - change its size)";
    case 13:
      return blnDrawing ? "Press and hold down CTRL to draw a horizontal or vertical arrow; SHIFT "
                          "to draw a 45-degree arrow"
                        : "Draws an arrow with the selected arrow width";
    case 14:
      return blnDrawing
                 ? "Press and hold down SHIFT to draw a rounded-square"
                 : "Draws a rounded rectangle with the selected outline width and fill style";
    case 15:
      return blnPolygonStarted ? "Press ENTER or double-click to finish drawing the polygon"
                               : "Draws a polygon with the selected outline width and fill area";
    case 16:
      return imgBezier[0]->Visible ? "Press ENTER or double-click to finish drawing the curve"
                                   : "Draws a bezier curve with the selected curve width";
    case 18:
      return "Selected Background tool, to set background image";
    default:
      return "";
  }
}

void frmPaint::UpdateStatusBar(int32_t intInfo, float X, float Y, int16_t intPercentage,
                               bool blnClear) {
  try {
    auto& p = sta.Panels;
    if (blnClear) {
      p[0].Text.clear();
      p[1].Text.clear();
      p[2].Text.clear();
      return;
    }
    switch (intInfo) {
      case 0:
        p[0].Text = ToolHint();
        break;
      case 1:
        p[0].Text = "Click to set the foreground color; Right-click to set the background color";
        break;
      case 2:
        p[0].Text = "Double-click to set the foreground color with custom color";
        break;
      case 3:
        p[0].Text = "Double-click to set the background color with custom color";
        break;
      case 4:
        p[0].Text = "Filtering... (" + std::to_string(intPercentage) + "% complete)";
        break;
      case 5:
        p[0].Text =
            "Retrieving color information... (" + std::to_string(intPercentage) + "% complete)";
        break;
      default:
        p[0].Text.clear();
        break;
    }
    if (intInfo != 0) {
      p[1].Text.clear();
      p[2].Text.clear();
      return;
    }
    if (blnDrawing && DragShowsSize(intTool)) {
      p[2].Text = std::to_string(lngX2 - lngX1) + "x" + std::to_string(lngY2 - lngY1);
      return;
    }
    p[1].Text = NumberText(X) + "," + NumberText(Y);
    p[2].Text.clear();
  } catch (const std::exception& e) {
    ShowErrMessage(0, e.what());
  }
}

void frmPaint::fraStandardToolBar_MouseMove() {
  if (intTool == 12 && Picture1.Visible) Picture1.Visible = false;
}

void frmPaint::sta_MouseMove() { fraStandardToolBar_MouseMove(); }

void frmPaint::fraStandardToolBar_Click() { ZoomPic.Visible = false; }

void frmPaint::mnuFile_Click() { UpdateStatusBar(0, 0, 0, 0, true); }
void frmPaint::mnuEdit_Click() { UpdateStatusBar(0, 0, 0, 0, true); }
void frmPaint::mnuEffect_Click() { UpdateStatusBar(0, 0, 0, 0, true); }
void frmPaint::mnuFilter_Click() { UpdateStatusBar(0, 0, 0, 0, true); }
void frmPaint::mnuHelp_Click() { UpdateStatusBar(0, 0, 0, 0, true); }

}  // namespace pimbly
