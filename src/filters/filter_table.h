#pragma once
// The Filter menu in one table: each filter's number (its place in the menu), entry name,
// caption, toolbar button, pass and whether its handler repaints the magnified view. The menu,
// the toolbar and the filter frame all read it.
#include <cstdint>
#include <span>

#include "filters/filter_passes.h"

namespace pimbly {

struct FilterRow {
  int32_t number;         // the filter, and its place in the menu
  const char* name;       // the entry's name
  const char* caption;    // "&&" shows as one "&"
  int32_t toolbarButton;  // -1: none
  const char* picture;    // the button's icons/toolbar/<picture>.bmp
  const char* tooltip;
  FilterPass pass;  // no pass: Invert Colors, which is the invert effect
  bool repaintsZoom;
};

// In the order of the menu.
std::span<const FilterRow> FilterTable();
// The row of filter `filter`, or null.
const FilterRow* FindFilterRow(int32_t filter);

constexpr int32_t kFilterCount = 14;
constexpr int32_t kFilterEmboss = 6;
constexpr int32_t kFilterGreyscale = 8;
constexpr int32_t kFilterReplaceColors = 10;

}  // namespace pimbly
