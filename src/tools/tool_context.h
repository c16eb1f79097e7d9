#pragma once
// What a tool may see and ask for: the picture with its pen, the drawing style, the gesture,
// the overlays it shows over the picture, the random source, and a few requests the window
// answers (record an undo step, zoom, open the text box, take or put down a selection). The
// window implements it; a tool never reaches the window itself, so a tool can be tested and
// changed without the rest of the program.
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "controls/controls.h"
#include "platform/random.h"
#include "platform/translate.h"
#include "styles/drawing_style.h"
#include "surface/surface.h"
#include "tools/gesture.h"
#include "tools/stamp_model.h"
#include "tools/zoom_model.h"

namespace pimbly {

using CurveHandles = std::array<std::unique_ptr<PictureBox>, 4>;

class ToolContext {
 public:
  virtual ~ToolContext() = default;

  // ---- The models ----
  virtual Surface& Picture() = 0;   // the canvas's pixels, with the pen that draws on them
  virtual Color Paper() const = 0;  // the canvas's background: previews XOR with it
  virtual DrawingStyle& Style() = 0;
  virtual Gesture& Pointer() = 0;
  virtual Random& Randomness() = 0;
  virtual uint32_t ClockSeed() = 0;  // reseeds the random source before an airbrush burst
  virtual StampModel& Stamp() = 0;
  // The brush's stamp in the foreground colour; nullptr while no brush is chosen.
  virtual const Surface* BrushStamp() = 0;

  // ---- Overlays shown over the picture (placed in canvas pixels) ----
  virtual PictureBox& EraserSquare() = 0;
  virtual PictureBox& StampShadow() = 0;
  virtual CurveHandles& CurveGrips() = 0;
  // The stamp's second shadow, in the magnified view, and the view's model; nullptr while the
  // magnified view is hidden.
  virtual PictureBox& ZoomStampShadow() = 0;
  virtual const ZoomModel* ShownZoom() = 0;

  // ---- Requests ----
  virtual void RepaintNow() = 0;  // the picture changed and is shown at once
  virtual void RecordUndoStep() = 0;
  virtual void ChooseForegroundColour(Color colour) = 0;
  virtual void ChooseFillColour(Color colour) = 0;
  virtual void ZoomIn() = 0;
  virtual void ZoomOut() = 0;
  // The text tool's box: opened empty at (x, y), or taken to (x, y) with its text.
  virtual bool TextBoxOpen() = 0;
  virtual void OpenTextBox(int32_t x, int32_t y) = 0;
  virtual void MoveTextBox(int32_t x, int32_t y) = 0;
  // The floating selection.
  virtual bool SelectionInPlace() = 0;
  virtual void CommitSelection() = 0;
  virtual void DropSelection() = 0;  // a band too thin to hold a pixel selects nothing
  // The picture inside the band becomes the floating selection, still in place.
  virtual void LiftSelection(int32_t left, int32_t top, int32_t width, int32_t height) = 0;

  // Runs `body` under the program's failure rule: a failure stops it where it happened and is
  // reported once.
  template <class F>
  void Guarded(F&& body) {
    try {
      body();
    } catch (const std::exception& e) {
      ReportFailure(e.what());
    } catch (...) {
      ReportFailure(TR_NOOP("Messages", "The command could not be completed."));
    }
  }
  virtual void ReportFailure(const std::string& reason) = 0;
};

}  // namespace pimbly
