// The sticker strip: choosing a sticker for the stamp tool or a scene for the background tool,
// and scrolling the strip.
#include <algorithm>
#include <utility>

#include "app/paint_window.h"
#include "app/window_routes.h"
#include "surface/io/masked_picture.h"
#include "surface/io/picture_reader.h"
#include "surface/numbers.h"

namespace pimbly {

void PaintWindow::OnStickerChosen(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(stickerImages.size())) return;
  ChooseStripCell(Index);
  platform_.SetFocus(canvas);
}

void PaintWindow::ChooseStripCell(int32_t Index) {
  const size_t place = cellPlaces_.at(Index);
  if (place < stickerShelf.Count()) {
    ChooseStripPlace(place);
    return;
  }
  // An empty cell chooses nothing, but the frame shows where the child clicked.
  for (auto& cell : stickerCells) cell->BorderStyle = 0;
  stickerCells[Index]->BorderStyle = 1;
}

void PaintWindow::ChooseStripPlace(size_t place) {
  stickerShelf.Choose(place);
  for (size_t cell = 0; cell < stickerCells.size(); ++cell)
    stickerCells[cell]->BorderStyle = cellPlaces_[cell] == place ? 1 : 0;

  // The strip holds thumbnails; the picture itself is read now, at its own size. A file gone
  // since the strip was filled chooses nothing.
  const std::string& path = stickerShelf.Path(place);
  const ToolId tool = CurrentTool();
  if (!path.empty() && (tool == ToolId::Stamp || tool == ToolId::Background)) {
    MaskedPicture picture;
    std::string error;
    PictureRequest request;
    request.path = path;
    request.masked = true;
    const ReadOutcome read = platform_.ReadPicture(request, picture, error);
    if (read != ReadOutcome::Read) {
      LogFailure(path + ": " + (read == ReadOutcome::Cancelled ? "cancelled" : error));
    } else if (tool == ToolId::Stamp) {
      stamp.Choose(std::move(picture));
      // The shadow lives on the canvas, in canvas pixels.
      stampShadow.Width = stamp.sticker.Image.Width();
      stampShadow.Height = stamp.sticker.Image.Height();
    } else {
      // Copied over the whole canvas, stretched: the scene is the new picture, not a layer, and
      // covers it everywhere. The picture itself is kept as it came, not copied: a scene may
      // be as large as any picture.
      picture.Opaque.clear();
      Surface& canvasPixels = canvas.Image;
      const MaskedPicture scene =
          StretchSmooth(picture, canvasPixels.Width(), canvasPixels.Height());
      canvasPixels.PaintPicture(scene.Image, 0, 0, canvasPixels.Width(), canvasPixels.Height(), 0,
                                0, scene.Image.Width(), scene.Image.Height());
      lastScene.AssignPicture(std::move(picture.Image));
      platform_.Refresh(canvas);
      RecordUndoStep();
      RedrawZoom();
    }
  }
}

void PaintWindow::OnStickerScroll() {
  // The longest strip needs more than 32767 twips: the product is formed wide.
  const int64_t top = -int64_t{50} * stickerScroll.Value;
  stickerContents.Top = static_cast<int32_t>(std::clamp<int64_t>(top, INT32_MIN, INT32_MAX));
  ShowStripPlaces();
}

// A cell the keyboard moves to is scrolled into the strip's window, as the scroll bar would.
// It keeps its place as the strip scrolls, so the keys stay on the sticker they reached.
void PaintWindow::ShowStripCell(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(stickerCells.size())) return;
  constexpr int64_t kTwipsPerStep = 50;
  const PictureBox& cell = *stickerCells[Index];
  const int64_t shownTop = -int64_t{stickerContents.Top};
  int64_t value = stickerScroll.Value;
  if (cell.Top < shownTop)
    value = cell.Top / kTwipsPerStep;
  else if (int64_t{cell.Top} + cell.Height > shownTop + stickerWindow.Height)
    value = (int64_t{cell.Top} + cell.Height - stickerWindow.Height + kTwipsPerStep - 1) /
            kTwipsPerStep;
  value = std::clamp<int64_t>(value, stickerScroll.Min, stickerScroll.Max);
  if (value == stickerScroll.Value) return;
  stickerScroll.Value = static_cast<int32_t>(value);
  OnStickerScroll();
}

void PaintWindow::OnStickerStripClick() { platform_.SetFocus(canvas); }

void PaintWindow::OnStickerStripHover() {
  // The pointer has left the canvas for the strip: the shadow that follows it there goes.
  if (CurrentTool() != ToolId::Stamp) return;
  stampShadow.Visible = false;
  zoomStampShadow.Visible = false;
}

void RouteStickerStrip(PaintWindow& f, EventRoutes& r) {
  using E = ControlEvent;
  r.On(f.stickerCategories, E::Click, Plain([&f] { f.OnCategoryChosen(); }));
  r.On(f.categoryTimer, E::Timer, Plain([&f] { f.OnCategoryTimer(); }));
  r.On(f.stickerScroll, E::Change, Plain([&f] { f.OnStickerScroll(); }));
  r.On(f.stickerScroll, E::Scroll, Plain([&f] { f.OnStickerScroll(); }));
  r.On(f.stickerStrip, E::Click, Plain([&f] { f.OnStickerStripClick(); }));
  r.On(f.stickerStrip, E::MouseMove, Plain([&f] { f.OnStickerStripHover(); }));
  // The strip's cells come and go with the category, so they are routed by name.
  r.OnEach("stickerImages", E::Click, [&f](int32_t i, const EventArgs&) { f.OnStickerChosen(i); });
  r.OnEach("stickerImages", E::GotFocus, [&f](int32_t i, const EventArgs&) { f.ShowStripCell(i); });
  r.OnEach("stickerImages", E::MouseMove,
           [&f](int32_t, const EventArgs&) { f.OnStickerStripHover(); });
  r.OnEach("stickerCells", E::MouseMove,
           [&f](int32_t, const EventArgs&) { f.OnStickerStripHover(); });
}

}  // namespace pimbly
