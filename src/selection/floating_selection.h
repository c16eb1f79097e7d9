#pragma once
// The floating selection's state and rules, and the clipboard. A selection lies over the
// canvas at `place`; its dotted frame is drawn on the canvas with an exclusive-or pen, so
// drawing it again takes it off exactly, and it is never part of the picture. While the
// selection is an untouched copy of the canvas under it (in place), putting it down changes
// nothing; once it moves or changes, the place it came from is left empty. The clipboard is
// the program's own picture; the desktop's clipboard is not used.
#include "surface/surface.h"

namespace pimbly {

class FloatingSelection {
 public:
  bool inPlace = false;  // an untouched copy of the canvas under it
  bool moving = false;   // a drag is moving it
  // Where a drag took hold of the selection's stand-in in the magnified view.
  float grabX = 0, grabY = 0;

  // The canvas's pixels in `place`, as a picture of their own with `back` as its pen's colour.
  static Surface Lift(const Surface& canvas, const RectL& place, Color back);
  // The frame: one pixel outside `place` on every side, dotted, exclusive-or, width 1, over
  // `paper`. The canvas's pen is left as it was.
  static void ToggleFrame(Surface& canvas, const RectL& place, Color paper);
  // `place` filled with `paper`, the pen left as it was.
  static void FillHole(Surface& canvas, const RectL& place, Color paper);
  // Once a selection in place moves or changes, its place is left empty; afterwards nothing.
  void CutHole(Surface& canvas, const RectL& place, Color paper);
  // The picture put down at `place`'s corner.
  static void PutDown(Surface& canvas, const Surface& picture, const RectL& place);
  // The canvas as the child sees it: without the frame (unless a drag has taken it off), with
  // the selection put where it floats.
  Surface AsShown(const Surface& canvas, const Surface& picture, const RectL& place,
                  Color paper) const;

  const Surface& Clipboard() const { return clipboard_; }
  void Copy(const Surface& picture) { clipboard_.SetPicture(picture); }

 private:
  Surface clipboard_;
};

}  // namespace pimbly
