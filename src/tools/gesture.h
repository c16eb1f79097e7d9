#pragma once
// The pointer's gesture on the canvas: where the button went down, the latest point, the
// rubber band on screen, a polygon still being drawn, and a handle being dragged. The pointer
// engine and the tools write it; nothing else keeps these points.
#include <cstdint>
#include <vector>

#include "surface/surface.h"

namespace pimbly {

struct Gesture {
  bool drawing = false;            // a button went down on the canvas and is still held
  int32_t startX = 0, startY = 0;  // where it went down (a dragged selection: its last point)
  int32_t endX = 0, endY = 0;      // the latest point
  bool previewShown = false;       // a rubber band is on the canvas, ending at:
  int32_t previewEndX = 0, previewEndY = 0;
  bool polygonStarted = false;
  std::vector<PointL> polygonPoints;
  // A curve handle or a resize handle is being dragged from this point.
  bool draggingHandle = false;
  int32_t handleGrabX = 0, handleGrabY = 0;
};

}  // namespace pimbly
