// The brush album: eight brush shapes, recoloured in the foreground colour.
#include "app/frm_paint.h"
#include "app/own_pictures.h"
#include "tools/cursors.h"

namespace pimbly {

namespace {

constexpr int32_t kBrushCount = 8;
const char* const kBrushFiles[kBrushCount] = {"target", "cloud",     "sun",  "disc",
                                              "cd",     "snowflake", "atom", "flower"};

// A brush's shape comes from its stored picture, never from the album image: once the album
// has been recoloured white, the album images alone could not give the shapes back.
const Surface& StoredBrush(const frmPaint& f, int32_t i) {
  return f.picBrushes[i] ? f.picBrushes[i]->Image : f.Image5[i]->Image;
}

// Leaves in Picture23 brush `i`'s shape in `color` on white; Picture22 holds the picture.
void BuildBrushStamp(frmPaint& f, int32_t i, Color color) {
  const Surface& stored = StoredBrush(f, i);
  f.Picture22.Image.BackColor = kWhite;
  f.Picture22.AssignPicture(stored);
  Surface& stamp = f.Picture23.Image;
  stamp.BackColor = kWhite;
  stamp.Resize(f.Picture22.Image.Width(), f.Picture22.Image.Height());
  stamp.Cls();
  for (int32_t y = 0; y < stamp.Height(); ++y)
    for (int32_t x = 0; x < stamp.Width(); ++x) {
      const Color c = stored.Point(x, y);
      if (c != kWhite && c != kInvalidColor) stamp.SetPixel(x, y, color);
    }
}

bool IsBrush(int32_t i) { return i >= 0 && i < kBrushCount; }

}  // namespace

void frmPaint::LoadBrushPictures() {
  for (int i = 0; i < kBrushCount; ++i) {
    Surface pic;
    if (LoadOwnPicture(platform_, std::string("brushes/") + kBrushFiles[i] + ".bmp", pic))
      Image5[i]->AssignPicture(pic);
  }
}

void frmPaint::Image5_Click(int32_t Index) {
  if (!IsBrush(Index)) return;
  for (auto& cell : Picture24) cell->BorderStyle = 0;
  Picture24[Index]->BorderStyle = 1;
  lngBrush = Index;
  BuildBrushStamp(*this, Index, lblForeColor.BackColor);
  // The pointer shows the brush as it is stored, whatever the colour it paints in.
  picPaint.MousePointer = kPointerCustom;
  picPaint.MouseIcon = PointerIconFromSurface(StoredBrush(*this, Index), kWhite);
}

void frmPaint::RecolourBrushAlbum(Color lngColor) {
  for (int32_t j = 0; j < kBrushCount; ++j) {
    BuildBrushStamp(*this, j, lngColor);
    Image5[j]->AssignPicture(Picture23.Image);
  }
  if (!IsBrush(lngBrush)) return;
  // With the brush in hand its pointer follows the new colour too.
  if (CurrentTool() == ToolId::Brush) {
    Image5_Click(lngBrush);
  } else {
    BuildBrushStamp(*this, lngBrush, lngColor);
  }
}

}  // namespace pimbly
