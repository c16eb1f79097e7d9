#pragma once
// A rubber band's exclusive-or preview, kept as the writes that drew it. Erasing the old
// preview by drawing it again and then drawing the new one gives each pixel the exclusive-or
// of both figures' colours there; where the two agree that is nothing at all. A step here
// works that out first and touches only the pixels where the two figures differ: for a filled
// shape the strips between the two outlines, not the inside they share. The pixels that
// result are the same, bit for bit, as those of the erase and the draw.
#include <cstdint>
#include <memory>

#include "surface/surface.h"

namespace pimbly {

class XorPreview {
 public:
  XorPreview();
  ~XorPreview();
  XorPreview(const XorPreview&) = delete;
  XorPreview& operator=(const XorPreview&) = delete;

  // Replaces the shown preview (if any) on `canvas` by what `draw` draws on it with the
  // exclusive-or pen. Copy-pen drawing inside `draw` is painted at once, not collected.
  template <class Draw>
  void Step(Surface& canvas, Draw&& draw) {
    Begin(canvas);
    try {
      draw();
    } catch (...) {
      End(canvas);
      throw;
    }
    End(canvas);
  }
  // Takes the shown preview off the canvas, as drawing it again would.
  void Erase(Surface& canvas);
  // Lets the shown preview go without touching any pixel (the canvas was replaced).
  void Forget();
  // The surface a preview is shown on, or null.
  const Surface* ShownOn() const { return shownOn_; }

 private:
  void Begin(Surface& canvas);
  void End(Surface& canvas);

  struct Figures;
  std::unique_ptr<Figures> figures_;
  const Surface* shownOn_ = nullptr;
};

}  // namespace pimbly
