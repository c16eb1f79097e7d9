// The order the Tab key visits the window in, for a child who uses the keyboard alone: the
// toolbar, the toolbox, the colour panel, the sticker strip, the help panel and the picture.
// Each stop is a group; the arrow keys move within it (see ui/keyboard_navigation.cpp).
#include "app/paint_window.h"

namespace pimbly {

namespace {

template <class Array>
FocusStop Group(const Array& controls, int chosen = -1) {
  FocusStop stop;
  for (const auto& c : controls) stop.members.push_back(c.get());
  if (chosen >= 0 && chosen < static_cast<int>(stop.members.size()))
    stop.chosen = stop.members[chosen];
  return stop;
}

int SwatchOf(Color colour) {
  for (int i = 0; i < kPaletteSize; ++i)
    if (kPaletteColours[i] == colour) return i;
  return -1;
}

FocusStop Single(Control& control) { return FocusStop{{&control}}; }

}  // namespace

std::vector<FocusStop> PaintWindow::FocusStops() {
  std::vector<FocusStop> stops;
  stops.push_back(Group(toolbarButtons));
  stops.push_back(Group(toolButtons, toolIndex));
  stops.push_back(Group(swatches, SwatchOf(style.foreground)));
  stops.push_back(Group(brushImages));
  stops.push_back(Single(widthSlider));
  stops.push_back(Single(lineStyleButton));
  stops.push_back(Group(lineStyleRows, style.lineStyle));
  stops.push_back(Single(fillStyleButton));
  stops.push_back(Group(fillStyleCells, style.fillStyle));
  stops.push_back(Single(stickerCategories));
  stops.push_back(Group(stickerImages));
  stops.push_back(Single(helpTopics));
  stops.push_back(Single(helpText));
  stops.push_back(Single(helpCloseBox));
  // The magnified view stands in for the picture while it covers it.
  stops.push_back(Single(zoomView.Visible ? static_cast<Control&>(zoomView) : canvas));
  return stops;
}

}  // namespace pimbly
