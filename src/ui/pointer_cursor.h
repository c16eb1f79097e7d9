#pragma once
// The pointer shape a picture box asks for: a system shape by its MousePointer code, or its
// own pointer picture (code 99).
#include <QCursor>
#include <optional>

#include "controls/controls.h"
#include "surface/io/picture_io.h"

namespace pimbly::ui {

// The pointers follow the size the desktop asks for (XCURSOR_SIZE, read as the X cursor library
// reads it): a child with a large pointer keeps it large over the picture, where the tools
// show pointers of their own. The scale is a whole multiple of the usual 24 pixels.
int PointerScaleFor(int desktopSize);
int DesktopPointerScale();
QCursor CursorFromImage(const CursorImage& image, int scale = 1);
// nullopt: the control shows whatever pointer its container shows.
std::optional<QCursor> PointerFor(const PictureBox& box);

}  // namespace pimbly::ui
