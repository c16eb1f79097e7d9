#pragma once
// Which handler of the window each control's events run. Every concern of the window registers
// the routes of its own controls, in its own file; the view only looks them up.
#include <vector>

#include "controls/control_events.h"

namespace pimbly {

class PaintWindow;

// Every menu entry and menu title runs its action (opening the File, Edit, Effect, Filter and
// Help menus clears the status bar; the Format menu has no such action).
void RouteMenus(EventRoutes& r, const std::vector<MenuItem*>& items);  // app/menus.cpp
void RouteToolbar(PaintWindow& f, EventRoutes& r);                     // app/commands.cpp
void RouteToolbox(PaintWindow& f, EventRoutes& r);                     // app/toolbox_panel.cpp
void RouteWidthSlider(PaintWindow& f, EventRoutes& r);                 // app/style_panel.cpp
void RouteColourPanel(PaintWindow& f, EventRoutes& r);                 // app/palette_panel.cpp
void RouteStylePopups(PaintWindow& f, EventRoutes& r);                 // app/style_popups.cpp
void RouteBrushAlbum(PaintWindow& f, EventRoutes& r);                  // app/brush_album_panel.cpp
void RouteCanvas(PaintWindow& f, EventRoutes& r);                      // app/canvas_events.cpp
void RouteTextBox(PaintWindow& f, EventRoutes& r);                     // app/text_box.cpp
void RouteViewport(PaintWindow& f, EventRoutes& r);                    // app/canvas_viewport.cpp
void RouteStickerStrip(PaintWindow& f, EventRoutes& r);                // app/sticker_strip.cpp
void RouteZoomView(PaintWindow& f, EventRoutes& r);                    // app/zoom_view.cpp
void RouteHelpPanel(PaintWindow& f, EventRoutes& r);                   // app/help_panel.cpp

// All of them: the routes of the whole window.
EventRoutes WindowRoutes(PaintWindow& f);

}  // namespace pimbly
