#pragma once
// The drawing style every line and shape tool reads: the foreground and fill colours, the
// line and fill styles and the draw width. The colour panel, the style pop-ups and the width
// slider only show it.
#include <cstdint>
#include <string>

#include "platform/translate.h"
#include "styles/shape_fill.h"
#include "surface/numbers.h"
#include "surface/surface.h"

namespace pimbly {

constexpr int32_t kMinDrawWidth = 1, kMaxDrawWidth = 10;

// The palette's sixteen colours, in swatch order (left column top to bottom, then the right).
// A swatch gives its colour from here, not from its picture: the pictures are smoothed, and
// their centre pixels are a few levels off (an erased "white" would leave off-white islands).
constexpr int32_t kPaletteSize = 16;
constexpr Color kPaletteColours[kPaletteSize] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
// The same colours as a child names them, for a screen reader.
constexpr const char* kPaletteColourNames[kPaletteSize] = {
    TR_NOOP("Colours", "Black"),      TR_NOOP("Colours", "Dark blue"),
    TR_NOOP("Colours", "Dark green"), TR_NOOP("Colours", "Dark cyan"),
    TR_NOOP("Colours", "Dark red"),   TR_NOOP("Colours", "Purple"),
    TR_NOOP("Colours", "Olive"),      TR_NOOP("Colours", "Light grey"),
    TR_NOOP("Colours", "Grey"),       TR_NOOP("Colours", "Blue"),
    TR_NOOP("Colours", "Green"),      TR_NOOP("Colours", "Cyan"),
    TR_NOOP("Colours", "Red"),        TR_NOOP("Colours", "Pink"),
    TR_NOOP("Colours", "Yellow"),     TR_NOOP("Colours", "White")};

// A colour's name for a screen reader, in the reader's language: the palette's name, or its
// red, green and blue values.
inline std::string ColourName(Color colour) {
  for (int32_t i = 0; i < kPaletteSize; ++i)
    if (kPaletteColours[i] == colour) return Tr("Colours", kPaletteColourNames[i]);
  return Fill(
      Tr("Colours", "red %1, green %2, blue %3"),
      {std::to_string(Red(colour)), std::to_string(Green(colour)), std::to_string(Blue(colour))});
}

// The six line styles (the surface's codes 0 to 5) and the eight fill styles (codes 0 to 7):
// the Format menu's captions and the pop-ups' tooltips.
constexpr int32_t kLineStyleCount = 6, kFillStyleCount = 8;
struct LineStyleName {
  const char* caption;  // the Border Style menu's entry
  const char* tooltip;  // the line style pop-up's row
};
// Translated where shown, each list in a context of its own: a word shared by both menus may
// need another access key in each.
constexpr LineStyleName kLineStyleNames[kLineStyleCount] = {
    {TR_NOOP("Line styles", "&Solid"), TR_NOOP("Line styles", "Solid")},
    {TR_NOOP("Line styles", "&Dash"), TR_NOOP("Line styles", "Dash")},
    {TR_NOOP("Line styles", "D&ot"), TR_NOOP("Line styles", "Dot")},
    {TR_NOOP("Line styles", "D&ashDot"), TR_NOOP("Line styles", "Dash-Dot")},
    {TR_NOOP("Line styles", "Da&shDotDot"), TR_NOOP("Line styles", "Dash-Dot-Dot")},
    {TR_NOOP("Line styles", "&Transparent"), TR_NOOP("Line styles", "None")}};
// A menu caption as it is read: without the "&" that marks its access key.
inline std::string PlainCaption(const std::string& caption) {
  std::string out;
  for (char c : caption)
    if (c != '&') out += c;
  return out;
}

constexpr const char* kFillStyleCaptions[kFillStyleCount] = {
    TR_NOOP("Fill styles", "&Solid"),
    TR_NOOP("Fill styles", "&Transparent"),
    TR_NOOP("Fill styles", "&Horizontal Line"),
    TR_NOOP("Fill styles", "&Vertical Line"),
    TR_NOOP("Fill styles", "&Downward Diagonal"),
    TR_NOOP("Fill styles", "&Upward Diagonal"),
    TR_NOOP("Fill styles", "&Cross"),
    TR_NOOP("Fill styles", "Diagona&l Cross")};

struct DrawingStyle {
  Color foreground = kBlack;
  Color fill = kWhite;
  int16_t lineStyle = kSolid;
  int16_t fillStyle = 0;
  // How closed shapes are painted; follows from the two styles (styles/shape_fill.h).
  int32_t shapeFill = 1;
  int32_t width = 3;

  void SetLineStyle(int16_t style) {
    lineStyle = style;
    shapeFill = ShapeFillFor(lineStyle, fillStyle);
  }
  void SetFillStyle(int16_t style) {
    fillStyle = style;
    shapeFill = ShapeFillFor(lineStyle, fillStyle);
  }
};

}  // namespace pimbly
