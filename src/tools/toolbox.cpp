// The toolbox: choosing the current tool and the pointer shown over the canvas.
#include <exception>

#include "app/frm_paint.h"
#include "app/own_pictures.h"
#include "tools/cursors.h"
#include "tools/tool.h"

namespace pimbly {

void frmPaint::optTools_Click(int32_t Index) {
  // What followed the pointer for the old tool (the eraser square) must not stay behind.
  CurrentToolRow().steps().PointerLeft(*this);
  for (auto& frame : Shape2) frame->Visible = false;
  Shape2[Index]->Visible = true;

  intTool = Index;

  PicAlbum.Visible = Index == ToolIndex(ToolId::Brush);

  // The sticker strip's category list is rebuilt only when its caption changes, so choosing
  // the stamp twice keeps the chosen category and the strip.
  const bool stamp = Index == ToolIndex(ToolId::Stamp);
  if (stamp || Index == ToolIndex(ToolId::Background)) {
    const char* caption = stamp ? "Sprites" : "Scenery";
    if (Frame4.Caption != caption) {
      Frame4.Caption = caption;
      if (stamp) {
        LoadingStickerNames();
      } else {
        LoadingBackgroundNames();
      }
      for (const auto& entry : (stamp ? StampList : BackgroundList).List) Combo1.AddItem(entry);
      Combo1.Text = Combo1.List[0];
      Combo1.ListIndex = 0;
      Combo1_Click();
    }
    fraStamp.Visible = true;
    Picture1.Visible = false;
  } else {
    Picture1.Visible = false;
    fraStamp.Visible = false;
  }

  // The magnifier changes the scroll bars; what they were is kept for the way back.
  if (Index == ToolIndex(ToolId::Magnifier)) {
    varSavedVValue = vscPaint.Value;
    varSavedVMax = vscPaint.Max;
    blnSavedVEnabled = vscPaint.Enabled;
    varSavedHValue = hscPaint.Value;
    intSavedHMax = hscPaint.Max;
    blnSavedHEnabled = hscPaint.Enabled;
  }

  if (Index != ToolIndex(ToolId::Select)) {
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
    const char* file = CurrentToolRow().pointer;
    picPaint.MousePointer = kPointerCustom;
    if (!file) return;
    if (!*file) {
      picPaint.MousePointer = kPointerArrow;
    } else {
      auto icon = LoadOwnPointer(platform_, std::string("Cursors/") + file);
      if (!icon) return;
      picPaint.MouseIcon = std::move(icon);
    }
    ZoomPic.MouseIcon = picPaint.MouseIcon;
    ZoomPic.MousePointer = picPaint.MousePointer;
  } catch (const std::exception& e) {
    LogFailure(e.what());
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
  CurrentToolRow().steps().PointerLeft(*this);
}

}  // namespace pimbly
