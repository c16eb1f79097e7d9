/*
 * Holds one constant row per filter, tying its menu and toolbar entries to the pass that does the
 * pixel work, and hands the rows out as a whole or by number. The column offsets in a row follow
 * from the neighbours its pass reads: blur looks one column to either side, so over columns 0 to
 * 100 it walks 1 to 99 and stays within the snapshot. The snapshot kind must also match the pass,
 * which reads those arrays without checking.
 */
#include "filters/filter_table.h"

#include <array>

#include "platform/translate.h"

namespace pimbly {

namespace {

using C = ColorsNeeded;

// Pass: work, first column x1 + a, last column X2 - b, progress column x + c, snapshot.
constexpr std::array<FilterRow, kFilterCount> kFilters{{
    {0,
     "blackAndWhiteEntry",
     TR_NOOP("Filter menu", "&Black && White"),
     -1,
     nullptr,
     nullptr,
     {BlackAndWhitePass, 0, 0, 0, C::None},
     false},
    {1,
     "blurEntry",
     TR_NOOP("Filter menu", "B&lur"),
     -1,
     nullptr,
     nullptr,
     {BlurPass, 1, 1, 1, C::Channels},
     false},
    {2,
     "brightnessEntry",
     TR_NOOP("Filter menu", "B&rightness"),
     -1,
     nullptr,
     nullptr,
     {BrightnessPass, 0, 0, 0, C::None},
     false},
    {3,
     "creaseEntry",
     TR_NOOP("Filter menu", "&Crease"),
     -1,
     nullptr,
     nullptr,
     {CreasePass, 0, 0, 0, C::Whole},
     false},
    {4,
     "darknessEntry",
     TR_NOOP("Filter menu", "&Darkness"),
     -1,
     nullptr,
     nullptr,
     {DarknessPass, 0, 0, 0, C::None},
     false},
    {5,
     "diffuseEntry",
     TR_NOOP("Filter menu", "Di&ffuse"),
     -1,
     nullptr,
     nullptr,
     {DiffusePass, 2, 3, 3, C::Whole},
     false},
    {6,
     "embossEntry",
     TR_NOOP("Filter menu", "&Emboss"),
     11,
     "emboss",
     TR_NOOP("Toolbar", "Emboss"),
     {EmbossPass, 0, 1, 1, C::Channels},
     true},
    {7,
     "greyBlackAndWhiteEntry",
     TR_NOOP("Filter menu", "Gra&y Black && White"),
     -1,
     nullptr,
     nullptr,
     {GrayBlackAndWhitePass, 0, 0, 0, C::None},
     true},
    {8,
     "greyscaleEntry",
     TR_NOOP("Filter menu", "&Grayscale"),
     12,
     "grayscale",
     TR_NOOP("Toolbar", "Gray Scale"),
     {GrayscalePass, 0, 0, 0, C::None},
     true},
    {9,
     "invertColoursEntry",
     TR_NOOP("Filter menu", "&Invert Colors"),
     13,
     "invert",
     TR_NOOP("Toolbar", "Invert"),
     {},
     true},
    {10,
     "replaceColoursEntry",
     TR_NOOP("Filter menu", "&Replace Colors"),
     -1,
     nullptr,
     nullptr,
     {ReplaceColorsPass, 0, 0, 0, C::None},
     false},
    {11,
     "sharpenEntry",
     TR_NOOP("Filter menu", "&Sharpen"),
     -1,
     nullptr,
     nullptr,
     {SharpenPass, 1, 0, 0, C::Channels},
     false},
    {12,
     "snowEntry",
     TR_NOOP("Filter menu", "S&now"),
     -1,
     nullptr,
     nullptr,
     {SnowPass, 1, 0, 0, C::Channels},
     false},
    {13,
     "waveEntry",
     TR_NOOP("Filter menu", "&Wave"),
     14,
     "wave",
     TR_NOOP("Toolbar", "Wave"),
     {WavePass, 0, 0, 0, C::Whole},
     false},
}};

// Runs at compile time: a row moved without renumbering stops the build, so a filter's number can
// also serve as its index in the table.
constexpr bool NumbersAreMenuPositions() {
  for (size_t i = 0; i < kFilters.size(); ++i)
    if (kFilters[i].number != static_cast<int32_t>(i)) return false;
  return true;
}
static_assert(NumbersAreMenuPositions(), "a filter's number is its place in the menu");

}  // namespace

// The span views the static table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const FilterRow> FilterTable() { return kFilters; }

// Numbers outside the table, such as -1 or 14, give null, so the result needs a test before use. A
// row that is found may still have no pass: number 9 leaves run null, and RunFilterPass calls run
// unchecked.
const FilterRow* FindFilterRow(int32_t filter) {
  // Iterating by reference matters, as the address returned must be that of the table's row and
  // not of a local copy.
  for (const FilterRow& row : kFilters)
    if (row.number == filter) return &row;
  return nullptr;
}

}  // namespace pimbly
