/*
 * Lifts pixels off a canvas, frames them, blanks their old place and pastes them back. Methods
 * that change the caller's pen save its settings and restore them; AsShown draws on its own copy
 * and restores nothing. CutHole clears inPlace, and AsShown reads moving to learn whether the
 * frame is still drawn.
 */
#include "selection/floating_selection.h"

namespace pimbly {

Surface FloatingSelection::Lift(const Surface& canvas, const RectL& place, Color back) {
  const int32_t width = place.right - place.left, height = place.bottom - place.top;
  Surface taken(width, height, back);
  taken.PaintPicture(canvas, 0, 0, width, height, place.left, place.top, width, height);
  return taken;
}

void FloatingSelection::ToggleFrame(Surface& canvas, const RectL& place, Color paper) {
  const int32_t mode = canvas.DrawMode, width = canvas.DrawWidth, style = canvas.DrawStyle,
                fill = canvas.FillStyle;
  canvas.DrawStyle = kDot;
  canvas.DrawMode = kXorPen;
  canvas.DrawWidth = 1;
  canvas.FillStyle = kFillTransparent;
  // right and bottom are exclusive: with left 10 and right 14 the pixels are 10 to 13, and the
  // frame stands on columns 9 and 14.
  canvas.Box(place.left - 1, place.top - 1, place.right, place.bottom, paper);
  canvas.FillStyle = fill;
  canvas.DrawStyle = style;
  canvas.DrawMode = mode;
  canvas.DrawWidth = width;
}

void FloatingSelection::FillHole(Surface& canvas, const RectL& place, Color paper) {
  const int32_t mode = canvas.DrawMode, style = canvas.DrawStyle;
  // An exclusive-or pen would mix paper with the old pixels instead of replacing them.
  canvas.DrawMode = kCopyPen;
  canvas.DrawStyle = kInvisible;
  canvas.FilledBox(place.left, place.top, place.right, place.bottom, paper);
  canvas.DrawMode = mode;
  canvas.DrawStyle = style;
}

void FloatingSelection::CutHole(Surface& canvas, const RectL& place, Color paper) {
  if (!inPlace) return;
  FillHole(canvas, place, paper);
  // Makes a second call return early, so later drawing there isn't erased.
  inPlace = false;
}

void FloatingSelection::PutDown(Surface& canvas, const Surface& picture, const RectL& place) {
  // The size comes from picture; place's right and bottom are ignored.
  canvas.PaintPicture(picture, place.left, place.top, picture.Width(), picture.Height(), 0, 0,
                      picture.Width(), picture.Height());
}

Surface FloatingSelection::AsShown(const Surface& canvas, const Surface& picture,
                                   const RectL& place, Color paper) const {
  Surface shown;
  shown.SetPicture(canvas);
  // The frame is drawn once more on the copy to take it off.
  shown.DrawStyle = kDot;
  shown.DrawMode = kXorPen;
  shown.DrawWidth = 1;
  shown.FillStyle = kFillTransparent;
  // During a drag the frame is already off, and another exclusive-or pass would draw it.
  if (!moving) shown.Box(place.left - 1, place.top - 1, place.right, place.bottom, paper);
  shown.DrawMode = kCopyPen;
  PutDown(shown, picture, place);
  return shown;
}

}  // namespace pimbly
