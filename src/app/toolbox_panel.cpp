// The toolbox: choosing the current tool and the pointer shown over the canvas.
#include <exception>

#include "app/paint_window.h"
#include "app/window_routes.h"
#include "platform/own_pictures.h"
#include "platform/translate.h"
#include "tools/cursors.h"
#include "tools/polygon_curve.h"

namespace pimbly {

void PaintWindow::OnToolChosen(int32_t Index) {
  // What followed the pointer for the old tool (the eraser square) must not stay behind.
  pointerEngine.Leave(CurrentToolRow());
  for (auto& frame : toolFrames) frame->Visible = false;
  toolFrames[Index]->Visible = true;

  toolIndex = Index;

  brushAlbum.Visible = Index == ToolIndex(ToolId::Brush);

  // The sticker strip's category list is rebuilt only when its kind changes, so choosing the
  // stamp twice keeps the chosen category and the strip. The kind is kept in English: two
  // captions may read the same in another language.
  const bool stamp = Index == ToolIndex(ToolId::Stamp);
  if (stamp || Index == ToolIndex(ToolId::Background)) {
    const char* kind = stamp ? TR_NOOP("Window", "Sprites") : TR_NOOP("Window", "Scenery");
    if (stickerCategoryFrame.Tag != kind) {
      stickerCategoryFrame.Tag = kind;
      stickerCategoryFrame.Caption = Tr("Window", kind);
      if (stamp) {
        LoadingStickerNames();
      } else {
        LoadingBackgroundNames();
      }
      for (const auto& entry : (stamp ? stickerNames : sceneNames).List)
        stickerCategories.AddItem(entry);
      stickerCategories.Text = stickerCategories.List[0];
      stickerCategories.ListIndex = 0;
      OnCategoryChosen();
    }
    stickerStrip.Visible = true;
    stampShadow.Visible = false;
  } else {
    stampShadow.Visible = false;
    stickerStrip.Visible = false;
  }

  // The magnifier changes the scroll bars; what they were is kept for the way back.
  if (Index == ToolIndex(ToolId::Magnifier)) {
    SavedScrollBars& saved = zoom.savedBars;
    saved.vValue = canvasVScroll.Value;
    saved.vMax = canvasVScroll.Max;
    saved.vEnabled = canvasVScroll.Enabled;
    saved.hValue = canvasHScroll.Value;
    saved.hMax = canvasHScroll.Max;
    saved.hEnabled = canvasHScroll.Enabled;
  }

  if (Index != ToolIndex(ToolId::Select)) {
    CommitSelection();
    if (zoomView.Visible) zoomSelection.Visible = false;
  }

  UpdateStatusBar(StatusHint::Tool);
  SetToolCursor();
  if (canvas.Visible) platform_.SetFocus(canvas);
}

void PaintWindow::OnToolButtonPress(int32_t) {
  // Leaving the curve abandons it; its preview goes with the handles, so nothing stays behind.
  AbandonCurve(Tools());
}

void PaintWindow::SetToolCursor() {
  // A missing or unreadable pointer file is no reason to bother a child with a message: the
  // canvas keeps its last custom pointer, and the magnified view is left as it was.
  try {
    const char* file = CurrentToolRow().pointer;
    canvas.MousePointer = kPointerCustom;
    if (!file) return;
    if (!*file) {
      canvas.MousePointer = kPointerArrow;
    } else {
      auto icon = LoadOwnPointer(platform_, std::string("Cursors/") + file);
      if (!icon) return;
      canvas.MouseIcon = std::move(icon);
    }
    zoomView.MouseIcon = canvas.MouseIcon;
    zoomView.MousePointer = canvas.MousePointer;
  } catch (const std::exception& e) {
    LogFailure(e.what());
  }
}

void PaintWindow::OnToolboxClick() {
  if (lineStylePopup.Visible) lineStylePopup.Visible = false;
  // No sticker category is added here: an entry added by a click on the toolbox background
  // would name a category that loads nothing.
  platform_.SetFocus(canvas);
}

void PaintWindow::OnToolboxHover() {
  // The pointer has left the canvas: the shadows that follow it there go.
  pointerEngine.Leave(CurrentToolRow());
}

void RouteToolbox(PaintWindow& f, EventRoutes& r) {
  using E = ControlEvent;
  for (int i = 0; i < static_cast<int>(f.toolButtons.size()); ++i) {
    r.On(*f.toolButtons[i], E::MouseDown, Plain([&f, i] { f.OnToolButtonPress(i); }));
    r.On(*f.toolButtons[i], E::Click, Plain([&f, i] { f.OnToolChosen(i); }));
  }
  r.On(f.toolbox, E::Click, Plain([&f] { f.OnToolboxClick(); }));
  r.On(f.toolbox, E::MouseMove, Plain([&f] { f.OnToolboxHover(); }));
}

}  // namespace pimbly
