// What a screen reader calls the parts of the window that carry no name of their own: the
// regions that hold the buttons, the handles, the scroll bars and the pop-ups' rows. A control
// left unnamed is decoration, which the reader passes over (ui/accessibility.h).
#include <string>

#include "app/paint_window.h"
#include "platform/translate.h"

namespace pimbly {

// Fixed regions get a literal passed through Tr, while handles, rows, cells and brushes are named
// in loops from tables or from their index. Those looped controls must exist before this runs,
// because their pointers are followed without a test; curve handles alone may be absent.
void PaintWindow::NameRegions() {
  workArea.AccessibleName = Tr("Window", "Drawing area");
  canvasHScroll.AccessibleName = Tr("Window", "Scroll the picture sideways");
  canvasVScroll.AccessibleName = Tr("Window", "Scroll the picture up and down");
  // The order must match resizeHandles, and there must be a text for each handle, since the loop
  // pairs them by index. The entries stay untranslated here and go through Tr in the loop, under
  // the same "Window" context.
  constexpr const char* kHandleNames[] = {TR_NOOP("Window", "Picture width handle"),
                                          TR_NOOP("Window", "Picture height handle"),
                                          TR_NOOP("Window", "Picture size handle")};
  for (size_t i = 0; i < resizeHandles.size(); ++i)
    resizeHandles[i]->AccessibleName = Tr("Window", kHandleNames[i]);
  toolbarStrip.AccessibleName = Tr("Window", "Toolbar");
  toolbox.AccessibleName = Tr("Window", "Tools");
  colourPanel.AccessibleName = Tr("Window", "Colours and styles");
  palettePanel.AccessibleName = Tr("Window", "Palette");
  colourPanelScroll.AccessibleName = Tr("Window", "Scroll the colours and styles");
  lineStylePopup.AccessibleName = Tr("Window", "Line styles");
  for (int i = 0; i < kLineStyleCount; ++i)
    lineStyleRows[i]->AccessibleName = Tr("Line styles", kLineStyleNames[i].tooltip);
  fillStylePopup.AccessibleName = Tr("Window", "Fill styles");
  // The caption is looked up for translation as it stands in the table, and PlainCaption then
  // works on the translated text.
  for (int i = 0; i < kFillStyleCount; ++i)
    fillStyleCells[i]->AccessibleName = PlainCaption(Tr("Fill styles", kFillStyleCaptions[i]));
  brushAlbum.AccessibleName = Tr("Window", "Brushes");
  // Numbers start at one for the listener, so brushImages[0] becomes "Brush 1".
  for (size_t i = 0; i < brushImages.size(); ++i)
    brushImages[i]->AccessibleName = Fill(Tr("Window", "Brush %1"), {std::to_string(i + 1)});
  statusBar.AccessibleName = Tr("Window", "Status bar");
  stickerStrip.AccessibleName = Tr("Window", "Stickers");
  stickerWindow.AccessibleName = Tr("Window", "Sticker list");
  stickerScroll.AccessibleName = Tr("Window", "Scroll the stickers");
  zoomView.AccessibleName = Tr("Window", "Magnified picture");
  floatingSelection.AccessibleName = zoomSelection.AccessibleName = Tr("Window", "Selection");
  textBox.AccessibleName = zoomTextBox.AccessibleName =
      Tr("Window", "Text to print on the picture");
  // An empty slot is skipped but keeps its number: with slot 0 empty, slot 1 is still "Curve
  // handle 2".
  for (size_t i = 0; i < curveHandles.size(); ++i)
    if (curveHandles[i])
      curveHandles[i]->AccessibleName =
          Fill(Tr("Window", "Curve handle %1"), {std::to_string(i + 1)});
  helpPanel.AccessibleName = Tr("Window", "Help");
  helpText.AccessibleName = Tr("Window", "Help text");
  // Read from helpCloseBox rather than set here, so that box needs its name before this call.
  helpCloseMark.AccessibleName = helpCloseBox.AccessibleName;
}

}  // namespace pimbly
