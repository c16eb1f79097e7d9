// The menu bar as the window is designed: captions with their access keys, what each entry
// does, shortcuts, separators, and the entries that start disabled or checked. An entry whose
// command does not exist yet has no action and stays disabled.
#include <functional>
#include <utility>

#include "app/frm_paint.h"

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
  mnuFile.Items = {&Item(mnuNew, "mnuNew", "&New", [this] { mnuNew_Click(); }, "Ctrl+N"),
                   &Item(mnuOpen, "mnuOpen", "&Open", [this] { mnuOpen_Click(); }, "Ctrl+O"),
                   &Item(mnuSave, "mnuSave", "&Save", [this] { mnuSave_Click(); }, "Ctrl+S"),
                   &Item(mnuSaveAs, "mnuSaveAs", "Save &As...", [this] { mnuSaveAs_Click(); }),
                   sep(),
                   &Item(mnuPrint, "mnuPrint", "&Print", nullptr, "Ctrl+P"),
                   sep(),
                   &Item(mnuExit, "mnuExit", "&Exit", [this] { mnuExit_Click(); })};

  Item(mnuEdit, "mnuEdit", "&Edit", [this] { mnuEdit_Click(); });
  mnuEdit.Items = {&Item(mnuUndo, "mnuUndo", "&Undo", [this] { mnuUndo_Click(); }, "Ctrl+Z", false),
                   &Item(mnuRedo, "mnuRedo", "&Redo", [this] { mnuRedo_Click(); }, "Ctrl+Y", false),
                   sep(),
                   &Item(mnuCut, "mnuCut", "Cu&t", nullptr, "Ctrl+X", false),
                   &Item(mnuCopy, "mnuCopy", "&Copy", nullptr, "Ctrl+C", false),
                   &Item(mnuPaste, "mnuPaste", "&Paste", nullptr, "Ctrl+V", false),
                   &Item(mnuDelete, "mnuDelete", "&Delete", nullptr, "Del", false),
                   sep(),
                   &Item(mnuCrop, "mnuCrop", "C&rop", nullptr, "", false)};

  static const char* const kBorder[6] = {"&Solid", "&Dash", "D&ot", "D&ashDot", "Da&shDotDot",
                                         "&Transparent"};
  static const char* const kFill[8] = {"&Solid", "&Transparent", "&Horizontal Line",
                                       "&Vertical Line", "&Downward Diagonal", "&Upward Diagonal",
                                       "&Cross", "Diagona&l Cross"};
  Item(mnuBorderStyle, "mnuBorderStyle", "&Border Style", nullptr);
  for (int i = 0; i < 6; ++i) {
    mnuBS[i] = std::make_unique<MenuItem>();
    mnuBorderStyle.Items.push_back(&Item(*mnuBS[i], "mnuBS", kBorder[i], [this, i] { mnuBS_Click(i); }, "", true, i == 0, i));
  }
  Item(mnuFillStyle, "mnuFillStyle", "Fi&ll Style", nullptr);
  for (int i = 0; i < 8; ++i) {
    mnuFS[i] = std::make_unique<MenuItem>();
    mnuFillStyle.Items.push_back(&Item(*mnuFS[i], "mnuFS", kFill[i], [this, i] { mnuFS_Click(i); }, "", true, i == 0, i));
  }
  Item(mnuFormat, "mnuFormat", "F&ormat", nullptr);
  mnuFormat.Items = {&mnuBorderStyle,
                     &mnuFillStyle,
                     sep(),
                     &Item(mnuForegroundColor, "mnuForegroundColor", "F&oreground Color...", [this] { mnuForegroundColor_Click(); }),
                     &Item(mnuFillColor, "mnuFillColor", "Fi&ll Color...", [this] { mnuFillColor_Click(); }),
                     &Item(mnuFont, "mnuFont", "&Font...", [this] { mnuFont_Click(); }, "Ctrl+F")};

  static const char* const kResize[7] = {"25%", "50%", "75%", "125%", "150%", "175%", "200%"};
  Item(mnuResize, "mnuResize", "Re&size", nullptr);
  for (int i = 0; i < 7; ++i) {
    mnuResizeBy[i] = std::make_unique<MenuItem>();
    mnuResize.Items.push_back(&Item(*mnuResizeBy[i], "mnuResizeBy", kResize[i], nullptr, "", true, false, i));
  }
  mnuResize.Items.push_back(sep());
  mnuResize.Items.push_back(&Item(mnuResizeBoth, "mnuResizeBoth", "&Both", nullptr, "", true, true));
  mnuResize.Items.push_back(&Item(mnuResizeWidth, "mnuResizeWidth", "&Width", nullptr));
  mnuResize.Items.push_back(&Item(mnuResizeHeight, "mnuResizeHeight", "&Height", nullptr));
  Item(mnuFlip, "mnuFlip", "&Flip", nullptr);
  mnuFlip.Items = {&Item(mnuFlipHorizontal, "mnuFlipHorizontal", "&Horizontal", nullptr),
                   &Item(mnuFlipVertical, "mnuFlipVertical", "&Vertical", nullptr)};
  static const char* const kRotate[7] = {"By 45\u00B0",  "By 90\u00B0",  "By 135\u00B0",
                                         "By 180\u00B0", "By 225\u00B0", "By 270\u00B0",
                                         "By 315\u00B0"};
  Item(mnuRotate, "mnuRotate", "&Rotate", nullptr);
  for (int i = 0; i < 7; ++i) {
    mnuRotateBy[i] = std::make_unique<MenuItem>();
    mnuRotate.Items.push_back(&Item(*mnuRotateBy[i], "mnuRotateBy", kRotate[i], nullptr, "", true, false, i));
  }
  mnuRotate.Items.push_back(sep());
  mnuRotate.Items.push_back(
      &Item(mnuRotateClockwise, "mnuRotateClockwise", "&Clockwise", nullptr, "", true, true));
  mnuRotate.Items.push_back(
      &Item(mnuRotateAntiClockwise, "mnuRotateAntiClockwise", "&Anti-Clockwise", nullptr));
  Item(mnuEffect, "mnuEffect", "Effec&t", [this] { mnuEffect_Click(); });
  mnuEffect.Items = {&mnuResize, &mnuFlip, &mnuRotate, sep(), &Item(mnuClear, "mnuClear", "&Clear", nullptr)};

  Item(mnuFilter, "mnuFilter", "&Filte&r", [this] { mnuFilter_Click(); });
  mnuFilter.Items = {&Item(mnuBlacknWhite, "mnuBlacknWhite", "&Black && White", nullptr),
                     &Item(mnuBlur, "mnuBlur", "B&lur", nullptr),
                     &Item(mnuBrightness, "mnuBrightness", "B&rightness", nullptr),
                     &Item(mnuCrease, "mnuCrease", "&Crease", nullptr),
                     &Item(mnuDarkness, "mnuDarkness", "&Darkness", nullptr),
                     &Item(mnuDiffuse, "mnuDiffuse", "Di&ffuse", nullptr),
                     &Item(mnuEmboss, "mnuEmboss", "&Emboss", nullptr),
                     &Item(mnuGrayBlacknWhite, "mnuGrayBlacknWhite", "Gra&y Black && White", nullptr),
                     &Item(mnuGrayscale, "mnuGrayscale", "&Grayscale", nullptr),
                     &Item(mnuInvertColors, "mnuInvertColors", "&Invert Colors", nullptr),
                     &Item(mnuReplaceColors, "mnuReplaceColors", "&Replace Colors", nullptr),
                     &Item(mnuSharpen, "mnuSharpen", "&Sharpen", nullptr),
                     &Item(mnuSnow, "mnuSnow", "S&now", nullptr),
                     &Item(mnuWave, "mnuWave", "&Wave", nullptr)};

  Item(mnuHelp, "mnuHelp", "&Help", [this] { mnuHelp_Click(); });
  mnuHelp.Items = {&Item(mnuAbout, "mnuAbout", "&About...", nullptr)};

  menuBar = {&mnuFile, &mnuEdit, &mnuFormat, &mnuEffect, &mnuFilter, &mnuHelp};
}

}  // namespace pimbly
