#include "filters/filter_table.h"

#include <array>

namespace pimbly {

namespace {

using C = ColorsNeeded;

// Pass: work, first column x1 + a, last column X2 - b, progress column x + c, snapshot.
constexpr std::array<FilterRow, kFilterCount> kFilters{{
    {0,
     "blackAndWhiteEntry",
     "&Black && White",
     -1,
     nullptr,
     nullptr,
     {BlackAndWhitePass, 0, 0, 0, C::None},
     false},
    {1, "blurEntry", "B&lur", -1, nullptr, nullptr, {BlurPass, 1, 1, 1, C::Channels}, false},
    {2,
     "brightnessEntry",
     "B&rightness",
     -1,
     nullptr,
     nullptr,
     {BrightnessPass, 0, 0, 0, C::None},
     false},
    {3, "creaseEntry", "&Crease", -1, nullptr, nullptr, {CreasePass, 0, 0, 0, C::Whole}, false},
    {4,
     "darknessEntry",
     "&Darkness",
     -1,
     nullptr,
     nullptr,
     {DarknessPass, 0, 0, 0, C::None},
     false},
    {5, "diffuseEntry", "Di&ffuse", -1, nullptr, nullptr, {DiffusePass, 2, 3, 3, C::Whole}, false},
    {6, "embossEntry", "&Emboss", 11, "emboss", "Emboss", {EmbossPass, 0, 1, 1, C::Channels}, true},
    {7,
     "greyBlackAndWhiteEntry",
     "Gra&y Black && White",
     -1,
     nullptr,
     nullptr,
     {GrayBlackAndWhitePass, 0, 0, 0, C::None},
     true},
    {8,
     "greyscaleEntry",
     "&Grayscale",
     12,
     "grayscale",
     "Gray Scale",
     {GrayscalePass, 0, 0, 0, C::None},
     true},
    {9, "invertColoursEntry", "&Invert Colors", 13, "invert", "Invert", {}, true},
    {10,
     "replaceColoursEntry",
     "&Replace Colors",
     -1,
     nullptr,
     nullptr,
     {ReplaceColorsPass, 0, 0, 0, C::None},
     false},
    {11,
     "sharpenEntry",
     "&Sharpen",
     -1,
     nullptr,
     nullptr,
     {SharpenPass, 1, 0, 0, C::Channels},
     false},
    {12, "snowEntry", "S&now", -1, nullptr, nullptr, {SnowPass, 1, 0, 0, C::Channels}, false},
    {13, "waveEntry", "&Wave", 14, "wave", "Wave", {WavePass, 0, 0, 0, C::Whole}, false},
}};

constexpr bool NumbersAreMenuPositions() {
  for (size_t i = 0; i < kFilters.size(); ++i)
    if (kFilters[i].number != static_cast<int32_t>(i)) return false;
  return true;
}
static_assert(NumbersAreMenuPositions(), "a filter's number is its place in the menu");

}  // namespace

std::span<const FilterRow> FilterTable() { return kFilters; }

const FilterRow* FindFilterRow(int32_t filter) {
  for (const FilterRow& row : kFilters)
    if (row.number == filter) return &row;
  return nullptr;
}

}  // namespace pimbly
