// The brush album: eight brush shapes, recoloured in the foreground colour.
#include "app/frm_paint.h"
#include "surface/io/picture_io.h"

namespace pimbly {

namespace {
const char* const kBrushFiles[8] = {"target", "cloud", "sun", "disc", "cd", "snowflake", "atom", "flower"};
}

void frmPaint::LoadBrushPictures() {
  for (int i = 0; i < 8; ++i) {
    Surface pic;
    if (LoadPicture(platform_.ProgramFolder() + "/brushes/" + kBrushFiles[i] + ".bmp", pic))
      Image5[i]->AssignPicture(pic);
  }
}

void frmPaint::Image5_Click(int32_t) {}

}  // namespace pimbly
