// The brush album: eight brush shapes, recoloured in the foreground colour.
#include "app/paint_window.h"
#include "app/window_routes.h"
#include "platform/own_pictures.h"
#include "tools/cursors.h"

namespace pimbly {

namespace {

constexpr int32_t kBrushCount = PaintWindow::kBrushCount;
const char* const kBrushFiles[kBrushCount] = {"target", "cloud",     "sun",  "disc",
                                              "cd",     "snowflake", "atom", "flower"};

// A brush's shape comes from its stored picture, never from the album image: once the album
// has been recoloured white, the album images alone could not give the shapes back.
const Surface& StoredBrush(const PaintWindow& f, int32_t i) {
  return f.storedBrushes[i] ? f.storedBrushes[i]->Image : f.brushImages[i]->Image;
}

// Leaves in brushStamp brush `i`'s shape in `color` on white; brushWork holds the picture.
void BuildBrushStamp(PaintWindow& f, int32_t i, Color color) {
  const Surface& stored = StoredBrush(f, i);
  f.brushWork.Image.BackColor = kWhite;
  f.brushWork.AssignPicture(stored);
  Surface& stamp = f.brushStamp.Image;
  stamp.BackColor = kWhite;
  stamp.Resize(f.brushWork.Image.Width(), f.brushWork.Image.Height());
  stamp.Cls();
  for (int32_t y = 0; y < stamp.Height(); ++y)
    for (int32_t x = 0; x < stamp.Width(); ++x) {
      const Color c = stored.Point(x, y);
      if (c != kWhite && c != kInvalidColor) stamp.SetPixel(x, y, color);
    }
}

bool IsBrush(int32_t i) { return i >= 0 && i < kBrushCount; }

}  // namespace

void PaintWindow::LoadBrushPictures() {
  for (int i = 0; i < kBrushCount; ++i) {
    Surface pic;
    if (LoadOwnPicture(platform_, std::string("brushes/") + kBrushFiles[i] + ".bmp", pic))
      brushImages[i]->AssignPicture(pic);
  }
}

void PaintWindow::OnBrushChosen(int32_t Index) {
  if (!IsBrush(Index)) return;
  for (auto& cell : brushCells) cell->BorderStyle = 0;
  brushCells[Index]->BorderStyle = 1;
  brushIndex = Index;
  BuildBrushStamp(*this, Index, style.foreground);
  // The pointer shows the brush as it is stored, whatever the colour it paints in.
  canvas.MousePointer = kPointerCustom;
  canvas.MouseIcon = PointerIconFromSurface(StoredBrush(*this, Index), kWhite);
}

void PaintWindow::RecolourBrushAlbum(Color colour) {
  for (int32_t j = 0; j < kBrushCount; ++j) {
    BuildBrushStamp(*this, j, colour);
    brushImages[j]->AssignPicture(brushStamp.Image);
  }
  if (!IsBrush(brushIndex)) return;
  // With the brush in hand its pointer follows the new colour too.
  if (CurrentTool() == ToolId::Brush) {
    OnBrushChosen(brushIndex);
  } else {
    BuildBrushStamp(*this, brushIndex, colour);
  }
}

void RouteBrushAlbum(PaintWindow& f, EventRoutes& r) {
  using E = ControlEvent;
  for (int i = 0; i < static_cast<int>(f.brushImages.size()); ++i)
    r.On(*f.brushImages[i], E::Click, Plain([&f, i] { f.OnBrushChosen(i); }));
}

}  // namespace pimbly
