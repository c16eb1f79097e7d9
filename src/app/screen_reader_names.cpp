// What a screen reader calls the parts of the window that carry no name of their own: the
// regions that hold the buttons, the handles, the scroll bars and the pop-ups' rows. A control
// left unnamed is decoration, which the reader passes over (ui/accessibility.h).
#include <string>

#include "app/paint_window.h"

namespace pimbly {

void PaintWindow::NameRegions() {
  workArea.AccessibleName = "Drawing area";
  canvasHScroll.AccessibleName = "Scroll the picture sideways";
  canvasVScroll.AccessibleName = "Scroll the picture up and down";
  constexpr const char* kHandleNames[] = {"Picture width handle", "Picture height handle",
                                          "Picture size handle"};
  for (size_t i = 0; i < resizeHandles.size(); ++i)
    resizeHandles[i]->AccessibleName = kHandleNames[i];
  toolbarStrip.AccessibleName = "Toolbar";
  toolbox.AccessibleName = "Tools";
  colourPanel.AccessibleName = "Colours and styles";
  palettePanel.AccessibleName = "Palette";
  colourPanelScroll.AccessibleName = "Scroll the colours and styles";
  lineStylePopup.AccessibleName = "Line styles";
  for (int i = 0; i < kLineStyleCount; ++i)
    lineStyleRows[i]->AccessibleName = kLineStyleNames[i].tooltip;
  fillStylePopup.AccessibleName = "Fill styles";
  for (int i = 0; i < kFillStyleCount; ++i)
    fillStyleCells[i]->AccessibleName = PlainCaption(kFillStyleCaptions[i]);
  brushAlbum.AccessibleName = "Brushes";
  for (size_t i = 0; i < brushImages.size(); ++i)
    brushImages[i]->AccessibleName = "Brush " + std::to_string(i + 1);
  statusBar.AccessibleName = "Status bar";
  stickerStrip.AccessibleName = "Stickers";
  stickerWindow.AccessibleName = "Sticker list";
  stickerScroll.AccessibleName = "Scroll the stickers";
  zoomView.AccessibleName = "Magnified picture";
  floatingSelection.AccessibleName = zoomSelection.AccessibleName = "Selection";
  textBox.AccessibleName = zoomTextBox.AccessibleName = "Text to print on the picture";
  for (size_t i = 0; i < curveHandles.size(); ++i)
    if (curveHandles[i]) curveHandles[i]->AccessibleName = "Curve handle " + std::to_string(i + 1);
  helpPanel.AccessibleName = "Help";
  helpText.AccessibleName = "Help text";
  helpCloseMark.AccessibleName = helpCloseBox.AccessibleName;
}

}  // namespace pimbly
