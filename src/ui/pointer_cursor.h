#pragma once
// The pointer shape a picture box asks for: a system shape by its MousePointer code, or its
// own pointer picture (code 99).
#include <QCursor>
#include <optional>

#include "controls/controls.h"
#include "surface/io/picture_io.h"

namespace pimbly::ui {

QCursor CursorFromImage(const CursorImage& image);
// nullopt: the control shows whatever pointer its container shows.
std::optional<QCursor> PointerFor(const PictureBox& box);

}  // namespace pimbly::ui
