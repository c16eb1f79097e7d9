// The toolbox: choosing the current tool and the pointer shown over the canvas.
#include <exception>

#include "app/frm_paint.h"
#include "tools/cursors.h"

namespace pimbly {

namespace {

// The pointer file of each tool; nullptr for the tools that show the system arrow and for
// the hidden button 17, which is no tool.
const char* PointerFileFor(int32_t tool) {
  switch (tool) {
    case 1: return "pick.cur";
    case 2: return "pencil.cur";
    case 3: return "airbrush.cur";
    case 4: case 5: case 6: case 13: case 14: case 15: return "cross.cur";
    case 7: return "text.cur";
    case 8: return "brush.cur";
    case 9: return "zoom.cur";
    case 10: return "fill.cur";
    // Invisible pointers: the eraser square and the stamp shadow show where these act.
    case 11: case 12: return "empty.ico";
    default: return nullptr;
  }
}

bool ShowsArrow(int32_t tool) { return tool == 0 || tool == 16 || tool == 18; }

}  // namespace

void frmPaint::optTools_Click(int32_t Index) {
  for (auto& frame : Shape2) frame->Visible = false;
  Shape2[Index]->Visible = true;

  intTool = Index;

  PicAlbum.Visible = Index == 8;

  // The sticker strip's category list is rebuilt only when its caption changes, so choosing
  // the stamp twice keeps the chosen category.
  // TODO(library): refill Combo1 from the catalogue and StampList/BackgroundList and select
  // its first entry once the sticker catalogue can load categories.
  if (Index == 12 || Index == 18) {
    const char* caption = Index == 12 ? "Sprites" : "Scenery";
    if (Frame4.Caption != caption) Frame4.Caption = caption;
    fraStamp.Visible = true;
    Picture1.Visible = false;
  } else {
    Picture1.Visible = false;
    fraStamp.Visible = false;
  }

  // The magnifier changes the scroll bars; what they were is kept for the way back.
  if (Index == 9) {
    varSavedVValue = vscPaint.Value;
    varSavedVMax = vscPaint.Max;
    blnSavedVEnabled = vscPaint.Enabled;
    varSavedHValue = hscPaint.Value;
    intSavedHMax = hscPaint.Max;
    blnSavedHEnabled = hscPaint.Enabled;
  }

  if (Index != 0) {
    CommitSelection();
    if (ZoomPic.Visible) Picture33.Visible = false;
  }

  UpdateStatusBar(0, 0, 0, 0, false);
  SetToolCursor();
  if (picPaint.Visible) platform_.SetFocus(picPaint);
}

void frmPaint::optTools_MouseDown(int32_t) {
  // Leaving the curve abandons it; its preview goes with the handles, so nothing stays behind.
  AbandonCurve();
}

void frmPaint::SetToolCursor() {
  // A missing or unreadable pointer file is no reason to bother a child with a message: the
  // canvas keeps its last custom pointer, and the magnified view is left as it was.
  try {
    picPaint.MousePointer = kPointerCustom;
    if (ShowsArrow(intTool)) {
      picPaint.MousePointer = kPointerArrow;
    } else {
      const char* file = PointerFileFor(intTool);
      if (!file) return;
      auto icon = LoadPointerIcon(platform_.ProgramFolder() + "/Cursors/" + file);
      if (!icon) return;
      picPaint.MouseIcon = std::move(icon);
    }
    ZoomPic.MouseIcon = picPaint.MouseIcon;
    ZoomPic.MousePointer = picPaint.MousePointer;
  } catch (const std::exception&) {
  }
}

void frmPaint::fraTools_Click() {
  if (Picture3.Visible) Picture3.Visible = false;
  // No sticker category is added here: an entry added by a click on the toolbox background
  // would name a category that loads nothing.
  platform_.SetFocus(picPaint);
}

void frmPaint::fraTools_MouseMove() {
  // The pointer has left the canvas: the shadows that follow it there go.
  if (intTool == 11 && Picture8.Visible) Picture8.Visible = false;
  if (intTool == 12 && Picture1.Visible) Picture1.Visible = false;
}

}  // namespace pimbly
