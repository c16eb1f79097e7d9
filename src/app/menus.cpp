// The menu bar as the window is designed: captions with their access keys, what each entry
// does, shortcuts, separators, and the entries that start disabled or checked. An entry whose
// command does not exist yet has no action and stays disabled.
#include <functional>
#include <utility>

#include "app/frm_paint.h"
#include "filters/filter_table.h"

namespace pimbly {

namespace {

using Action = std::function<void()>;

MenuItem& Item(MenuItem& m, const char* name, const char* caption, Action action,
               const char* shortcut = "", bool enabled = true, bool checked = false,
               int32_t index = -1) {
  m.Name = name;
  m.Action = std::move(action);
  m.Caption = caption;
  m.Shortcut = shortcut;
  m.Enabled = enabled;
  m.Checked = checked;
  m.Index = index;
  return m;
}

}  // namespace

void frmPaint::BuildMenus() {
  auto sep = [this]() {
    separators.push_back(std::make_unique<MenuItem>());
    separators.back()->Caption = "-";
    return separators.back().get();
  };

  Item(mnuFile, "mnuFile", "&File", [this] { mnuFile_Click(); });
  mnuFile.Items = {&Item(
                       mnuNew, "mnuNew", "&New", [this] { mnuNew_Click(); }, "Ctrl+N"),
                   &Item(
                       mnuOpen, "mnuOpen", "&Open", [this] { mnuOpen_Click(); }, "Ctrl+O"),
                   &Item(
                       mnuSave, "mnuSave", "&Save", [this] { mnuSave_Click(); }, "Ctrl+S"),
                   &Item(mnuSaveAs, "mnuSaveAs", "Save &As...", [this] { mnuSaveAs_Click(); }),
                   sep(),
                   &Item(
                       mnuPrint, "mnuPrint", "&Print", [this] { mnuPrint_Click(); }, "Ctrl+P"),
                   sep(),
                   &Item(mnuExit, "mnuExit", "&Exit", [this] { mnuExit_Click(); })};

  Item(mnuEdit, "mnuEdit", "&Edit", [this] { mnuEdit_Click(); });
  mnuEdit.Items = {
      &Item(
          mnuUndo, "mnuUndo", "&Undo", [this] { mnuUndo_Click(); }, "Ctrl+Z", false),
      &Item(
          mnuRedo, "mnuRedo", "&Redo", [this] { mnuRedo_Click(); }, "Ctrl+Y", false),
      sep(),
      &Item(
          mnuCut, "mnuCut", "Cu&t", [this] { mnuCut_Click(); }, "Ctrl+X", false),
      &Item(
          mnuCopy, "mnuCopy", "&Copy", [this] { mnuCopy_Click(); }, "Ctrl+C", false),
      &Item(
          mnuPaste, "mnuPaste", "&Paste", [this] { mnuPaste_Click(); }, "Ctrl+V", false),
      &Item(
          mnuDelete, "mnuDelete", "&Delete", [this] { mnuDelete_Click(); }, "Del", false),
      sep(),
      &Item(
          mnuCrop, "mnuCrop", "C&rop", [this] { mnuCrop_Click(); }, "", false)};

  static const char* const kBorder[6] = {"&Solid",   "&Dash",       "D&ot",
                                         "D&ashDot", "Da&shDotDot", "&Transparent"};
  static const char* const kFill[8] = {"&Solid",         "&Transparent",       "&Horizontal Line",
                                       "&Vertical Line", "&Downward Diagonal", "&Upward Diagonal",
                                       "&Cross",         "Diagona&l Cross"};
  Item(mnuBorderStyle, "mnuBorderStyle", "&Border Style", nullptr);
  for (int i = 0; i < 6; ++i) {
    mnuBS[i] = std::make_unique<MenuItem>();
    mnuBorderStyle.Items.push_back(&Item(
        *mnuBS[i], "mnuBS", kBorder[i], [this, i] { mnuBS_Click(i); }, "", true, i == 0, i));
  }
  Item(mnuFillStyle, "mnuFillStyle", "Fi&ll Style", nullptr);
  for (int i = 0; i < 8; ++i) {
    mnuFS[i] = std::make_unique<MenuItem>();
    mnuFillStyle.Items.push_back(&Item(
        *mnuFS[i], "mnuFS", kFill[i], [this, i] { mnuFS_Click(i); }, "", true, i == 0, i));
  }
  Item(mnuFormat, "mnuFormat", "F&ormat", nullptr);
  mnuFormat.Items = {
      &mnuBorderStyle,
      &mnuFillStyle,
      sep(),
      &Item(mnuForegroundColor, "mnuForegroundColor", "F&oreground Color...",
            [this] { mnuForegroundColor_Click(); }),
      &Item(mnuFillColor, "mnuFillColor", "Fi&ll Color...", [this] { mnuFillColor_Click(); }),
      &Item(
          mnuFont, "mnuFont", "&Font...", [this] { mnuFont_Click(); }, "Ctrl+F")};

  static const char* const kResize[7] = {"25%", "50%", "75%", "125%", "150%", "175%", "200%"};
  Item(mnuResize, "mnuResize", "Re&size", nullptr);
  for (int i = 0; i < 7; ++i) {
    mnuResizeBy[i] = std::make_unique<MenuItem>();
    mnuResize.Items.push_back(&Item(
        *mnuResizeBy[i], "mnuResizeBy", kResize[i], [this, i] { mnuResizeBy_Click(i); }, "", true,
        false, i));
  }
  mnuResize.Items.push_back(sep());
  mnuResize.Items.push_back(&Item(
      mnuResizeBoth, "mnuResizeBoth", "&Both", [this] { mnuResizeMode_Click(mnuResizeBoth); }, "",
      true, true));
  mnuResize.Items.push_back(&Item(mnuResizeWidth, "mnuResizeWidth", "&Width",
                                  [this] { mnuResizeMode_Click(mnuResizeWidth); }));
  mnuResize.Items.push_back(&Item(mnuResizeHeight, "mnuResizeHeight", "&Height",
                                  [this] { mnuResizeMode_Click(mnuResizeHeight); }));
  Item(mnuFlip, "mnuFlip", "&Flip", nullptr);
  mnuFlip.Items = {
      &Item(mnuFlipHorizontal, "mnuFlipHorizontal", "&Horizontal",
            [this] { mnuFlipHorizontal_Click(); }),
      &Item(mnuFlipVertical, "mnuFlipVertical", "&Vertical", [this] { mnuFlipVertical_Click(); })};
  static const char* const kRotate[7] = {"By 45\u00B0",  "By 90\u00B0",  "By 135\u00B0",
                                         "By 180\u00B0", "By 225\u00B0", "By 270\u00B0",
                                         "By 315\u00B0"};
  Item(mnuRotate, "mnuRotate", "&Rotate", nullptr);
  for (int i = 0; i < 7; ++i) {
    mnuRotateBy[i] = std::make_unique<MenuItem>();
    mnuRotate.Items.push_back(&Item(
        *mnuRotateBy[i], "mnuRotateBy", kRotate[i], [this, i] { mnuRotateBy_Click(i); }, "", true,
        false, i));
  }
  mnuRotate.Items.push_back(sep());
  mnuRotate.Items.push_back(&Item(
      mnuRotateClockwise, "mnuRotateClockwise", "&Clockwise",
      [this] { mnuRotateDirection_Click(true); }, "", true, true));
  mnuRotate.Items.push_back(&Item(mnuRotateAntiClockwise, "mnuRotateAntiClockwise",
                                  "&Anti-Clockwise", [this] { mnuRotateDirection_Click(false); }));
  Item(mnuEffect, "mnuEffect", "Effec&t", [this] { mnuEffect_Click(); });
  mnuEffect.Items = {&mnuResize, &mnuFlip, &mnuRotate, sep(),
                     &Item(mnuClear, "mnuClear", "&Clear", [this] { mnuClear_Click(); })};

  Item(mnuFilter, "mnuFilter", "&Filte&r", [this] { mnuFilter_Click(); });
  // The entries, their captions and their numbers come from the filter table.
  mnuFilter.Items.clear();
  for (const FilterRow& row : FilterTable()) {
    const int32_t n = row.number;
    mnuFilter.Items.push_back(
        &Item(this->*row.entry, row.name, row.caption, [this, n] { mnuFilterEntry_Click(n); }));
  }

  Item(mnuHelp, "mnuHelp", "&Help", [this] { mnuHelp_Click(); });
  mnuHelp.Items = {&Item(mnuAbout, "mnuAbout", "&About...", [this] { mnuAbout_Click(); })};

  menuBar = {&mnuFile, &mnuEdit, &mnuFormat, &mnuEffect, &mnuFilter, &mnuHelp};

  // The hidden button behind the toolbar's "Set Desktop".
  Command1.Action = [this] { Command1_Click(); };
}

}  // namespace pimbly
