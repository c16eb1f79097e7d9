// What a screen reader calls the parts of the window that carry no name of their own: the
// regions that hold the buttons, the handles, the scroll bars and the pop-ups' rows. A control
// left unnamed is decoration, which the reader passes over (ui/accessibility.h).
#include <string>

#include "app/paint_window.h"
#include "platform/translate.h"

namespace pimbly {

void PaintWindow::NameRegions() {
  workArea.AccessibleName = Tr("Screen reader", "Drawing area");
  canvasHScroll.AccessibleName = Tr("Screen reader", "Scroll the picture sideways");
  canvasVScroll.AccessibleName = Tr("Screen reader", "Scroll the picture up and down");
  constexpr const char* kHandleNames[] = {TR_NOOP("Screen reader", "Picture width handle"),
                                          TR_NOOP("Screen reader", "Picture height handle"),
                                          TR_NOOP("Screen reader", "Picture size handle")};
  for (size_t i = 0; i < resizeHandles.size(); ++i)
    resizeHandles[i]->AccessibleName = Tr("Screen reader", kHandleNames[i]);
  toolbarStrip.AccessibleName = Tr("Screen reader", "Toolbar");
  toolbox.AccessibleName = Tr("Screen reader", "Tools");
  colourPanel.AccessibleName = Tr("Screen reader", "Colours and styles");
  palettePanel.AccessibleName = Tr("Screen reader", "Palette");
  colourPanelScroll.AccessibleName = Tr("Screen reader", "Scroll the colours and styles");
  lineStylePopup.AccessibleName = Tr("Screen reader", "Line styles");
  for (int i = 0; i < kLineStyleCount; ++i)
    lineStyleRows[i]->AccessibleName = Tr("Line styles", kLineStyleNames[i].tooltip);
  fillStylePopup.AccessibleName = Tr("Screen reader", "Fill styles");
  for (int i = 0; i < kFillStyleCount; ++i)
    fillStyleCells[i]->AccessibleName = PlainCaption(Tr("Fill styles", kFillStyleCaptions[i]));
  brushAlbum.AccessibleName = Tr("Screen reader", "Brushes");
  for (size_t i = 0; i < brushImages.size(); ++i)
    brushImages[i]->AccessibleName = Fill(Tr("Screen reader", "Brush %1"), {std::to_string(i + 1)});
  statusBar.AccessibleName = Tr("Screen reader", "Status bar");
  stickerStrip.AccessibleName = Tr("Screen reader", "Stickers");
  stickerWindow.AccessibleName = Tr("Screen reader", "Sticker list");
  stickerScroll.AccessibleName = Tr("Screen reader", "Scroll the stickers");
  zoomView.AccessibleName = Tr("Screen reader", "Magnified picture");
  floatingSelection.AccessibleName = zoomSelection.AccessibleName =
      Tr("Screen reader", "Selection");
  textBox.AccessibleName = zoomTextBox.AccessibleName =
      Tr("Screen reader", "Text to print on the picture");
  for (size_t i = 0; i < curveHandles.size(); ++i)
    if (curveHandles[i])
      curveHandles[i]->AccessibleName =
          Fill(Tr("Screen reader", "Curve handle %1"), {std::to_string(i + 1)});
  helpPanel.AccessibleName = Tr("Screen reader", "Help");
  helpText.AccessibleName = Tr("Screen reader", "Help text");
  helpCloseMark.AccessibleName = helpCloseBox.AccessibleName;
}

}  // namespace pimbly
