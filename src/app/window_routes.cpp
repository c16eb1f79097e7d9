/*
 * Fills one table in turn and returns it by value; where two calls route the same control and
 * event, the later handler replaces the earlier.
 */
#include "app/window_routes.h"

#include "app/paint_window.h"

namespace pimbly {

EventRoutes WindowRoutes(PaintWindow& f) {
  EventRoutes r;
  RouteMenus(r, f.menuBar);
  RouteToolbar(f, r);
  RouteToolbox(f, r);
  RouteWidthSlider(f, r);
  RouteColourPanel(f, r);
  RouteStylePopups(f, r);
  RouteBrushAlbum(f, r);
  RouteCanvas(f, r);
  RouteTextBox(f, r);
  RouteViewport(f, r);
  RouteStickerStrip(f, r);
  RouteZoomView(f, r);
  RouteHelpPanel(f, r);
  return r;
}

}  // namespace pimbly
