/*
 * Forwards each tool request to the one window it was built with and keeps no state of its own.
 * Models and overlays are handed out by reference, so a tool's change lands in the window at once,
 * while actions such as recording an undo step or lifting a selection run the window's own
 * methods.
 */
#include "app/window_tool_context.h"

#include "app/paint_window.h"

namespace pimbly {

namespace {

class WindowToolContext final : public ToolContext {
 public:
  explicit WindowToolContext(PaintWindow& window) : w_(window) {}

  Surface& Picture() override { return w_.canvas.Image; }
  Color Paper() const override { return w_.canvas.BackColor; }
  DrawingStyle& Style() override { return w_.style; }
  Gesture& Pointer() override { return w_.gesture; }
  Random& Randomness() override { return w_.rng; }
  uint32_t ClockSeed() override { return w_.platform().ClockSeed(); }
  StampModel& Stamp() override { return w_.stamp; }
  // Index -1 stands for no stamp and gives null, so a caller must test the pointer before reading
  // pixels through it.
  const Surface* BrushStamp() override {
    return w_.brushIndex == -1 ? nullptr : &w_.brushStamp.Image;
  }

  PictureBox& EraserSquare() override { return w_.eraserSquare; }
  PictureBox& StampShadow() override { return w_.stampShadow; }
  CurveHandles& CurveGrips() override { return w_.curveHandles; }
  PictureBox& ZoomStampShadow() override { return w_.zoomStampShadow; }
  // Visibility is read on each call: once ZoomOut reaches level 0 and hides the view the answer is
  // null, which a pointer kept from an earlier call would not show.
  const ZoomModel* ShownZoom() override { return w_.zoomView.Visible ? &w_.zoom : nullptr; }

  void RepaintNow() override { w_.platform().Refresh(w_.canvas); }
  void RecordUndoStep() override { w_.RecordUndoStep(); }
  void ChooseForegroundColour(Color colour) override { w_.SetForegroundColour(colour); }
  void ChooseFillColour(Color colour) override { w_.SetFillColour(colour); }
  void ZoomIn() override { w_.ZoomIn(); }
  void ZoomOut() override { w_.ZoomOut(); }
  bool TextBoxOpen() override { return w_.textBox.Visible; }
  void OpenTextBox(int32_t x, int32_t y) override { w_.OpenTextBox(x, y); }
  void MoveTextBox(int32_t x, int32_t y) override { w_.MoveTextBox(x, y); }
  bool SelectionInPlace() override { return w_.selection.inPlace; }
  void CommitSelection() override { w_.CommitSelection(); }
  void DropSelection() override { w_.DropSelection(); }
  void LiftSelection(int32_t left, int32_t top, int32_t width, int32_t height) override {
    w_.LiftSelection(left, top, width, height);
  }
  void ReportFailure(const std::string& reason) override { w_.ReportFailure(0, reason); }

 private:
  // Held by reference and not owned, so the window must outlive the context.
  PaintWindow& w_;
};

}  // namespace

std::unique_ptr<ToolContext> MakeWindowToolContext(PaintWindow& window) {
  return std::make_unique<WindowToolContext>(window);
}

}  // namespace pimbly
