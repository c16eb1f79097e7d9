// The menu bar as the window is designed: captions with their access keys, shortcuts,
// separators, and the entries that start disabled or checked.
#include "app/frm_paint.h"

namespace pimbly {

namespace {

MenuItem& Item(MenuItem& m, const char* name, const char* caption, const char* shortcut = "",
               bool enabled = true, bool checked = false, int32_t index = -1) {
  m.Name = name;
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

  Item(mnuFile, "mnuFile", "&File");
  mnuFile.Items = {&Item(mnuNew, "mnuNew", "&New", "Ctrl+N"),
                   &Item(mnuOpen, "mnuOpen", "&Open", "Ctrl+O"),
                   &Item(mnuSave, "mnuSave", "&Save", "Ctrl+S"),
                   &Item(mnuSaveAs, "mnuSaveAs", "Save &As..."),
                   sep(),
                   &Item(mnuPrint, "mnuPrint", "&Print", "Ctrl+P"),
                   sep(),
                   &Item(mnuExit, "mnuExit", "&Exit")};

  Item(mnuEdit, "mnuEdit", "&Edit");
  mnuEdit.Items = {&Item(mnuUndo, "mnuUndo", "&Undo", "Ctrl+Z", false),
                   &Item(mnuRedo, "mnuRedo", "&Redo", "Ctrl+Y", false),
                   sep(),
                   &Item(mnuCut, "mnuCut", "Cu&t", "Ctrl+X", false),
                   &Item(mnuCopy, "mnuCopy", "&Copy", "Ctrl+C", false),
                   &Item(mnuPaste, "mnuPaste", "&Paste", "Ctrl+V", false),
                   &Item(mnuDelete, "mnuDelete", "&Delete", "Del", false),
                   sep(),
                   &Item(mnuCrop, "mnuCrop", "C&rop", "", false)};

  static const char* const kBorder[6] = {"&Solid", "&Dash", "D&ot", "D&ashDot", "Da&shDotDot",
                                         "&Transparent"};
  static const char* const kFill[8] = {"&Solid", "&Transparent", "&Horizontal Line",
                                       "&Vertical Line", "&Downward Diagonal", "&Upward Diagonal",
                                       "&Cross", "Diagona&l Cross"};
  Item(mnuBorderStyle, "mnuBorderStyle", "&Border Style");
  for (int i = 0; i < 6; ++i) {
    mnuBS[i] = std::make_unique<MenuItem>();
    mnuBorderStyle.Items.push_back(&Item(*mnuBS[i], "mnuBS", kBorder[i], "", true, i == 0, i));
  }
  Item(mnuFillStyle, "mnuFillStyle", "Fi&ll Style");
  for (int i = 0; i < 8; ++i) {
    mnuFS[i] = std::make_unique<MenuItem>();
    mnuFillStyle.Items.push_back(&Item(*mnuFS[i], "mnuFS", kFill[i], "", true, i == 0, i));
  }
  Item(mnuFormat, "mnuFormat", "F&ormat");
  mnuFormat.Items = {&mnuBorderStyle,
                     &mnuFillStyle,
                     sep(),
                     &Item(mnuForegroundColor, "mnuForegroundColor", "F&oreground Color..."),
                     &Item(mnuFillColor, "mnuFillColor", "Fi&ll Color..."),
                     &Item(mnuFont, "mnuFont", "&Font...", "Ctrl+F")};

  static const char* const kResize[7] = {"25%", "50%", "75%", "125%", "150%", "175%", "200%"};
  Item(mnuResize, "mnuResize", "Re&size");
  for (int i = 0; i < 7; ++i) {
    mnuResizeBy[i] = std::make_unique<MenuItem>();
    mnuResize.Items.push_back(&Item(*mnuResizeBy[i], "mnuResizeBy", kResize[i], "", true, false, i));
  }
  mnuResize.Items.push_back(sep());
  mnuResize.Items.push_back(&Item(mnuResizeBoth, "mnuResizeBoth", "&Both", "", true, true));
  mnuResize.Items.push_back(&Item(mnuResizeWidth, "mnuResizeWidth", "&Width"));
  mnuResize.Items.push_back(&Item(mnuResizeHeight, "mnuResizeHeight", "&Height"));
  Item(mnuFlip, "mnuFlip", "&Flip");
  mnuFlip.Items = {&Item(mnuFlipHorizontal, "mnuFlipHorizontal", "&Horizontal"),
                   &Item(mnuFlipVertical, "mnuFlipVertical", "&Vertical")};
  static const char* const kRotate[7] = {"By 45\u00B0",  "By 90\u00B0",  "By 135\u00B0",
                                         "By 180\u00B0", "By 225\u00B0", "By 270\u00B0",
                                         "By 315\u00B0"};
  Item(mnuRotate, "mnuRotate", "&Rotate");
  for (int i = 0; i < 7; ++i) {
    mnuRotateBy[i] = std::make_unique<MenuItem>();
    mnuRotate.Items.push_back(&Item(*mnuRotateBy[i], "mnuRotateBy", kRotate[i], "", true, false, i));
  }
  mnuRotate.Items.push_back(sep());
  mnuRotate.Items.push_back(
      &Item(mnuRotateClockwise, "mnuRotateClockwise", "&Clockwise", "", true, true));
  mnuRotate.Items.push_back(
      &Item(mnuRotateAntiClockwise, "mnuRotateAntiClockwise", "&Anti-Clockwise"));
  Item(mnuEffect, "mnuEffect", "Effec&t");
  mnuEffect.Items = {&mnuResize, &mnuFlip, &mnuRotate, sep(), &Item(mnuClear, "mnuClear", "&Clear")};

  Item(mnuFilter, "mnuFilter", "&Filte&r");
  mnuFilter.Items = {&Item(mnuBlacknWhite, "mnuBlacknWhite", "&Black && White"),
                     &Item(mnuBlur, "mnuBlur", "B&lur"),
                     &Item(mnuBrightness, "mnuBrightness", "B&rightness"),
                     &Item(mnuCrease, "mnuCrease", "&Crease"),
                     &Item(mnuDarkness, "mnuDarkness", "&Darkness"),
                     &Item(mnuDiffuse, "mnuDiffuse", "Di&ffuse"),
                     &Item(mnuEmboss, "mnuEmboss", "&Emboss"),
                     &Item(mnuGrayBlacknWhite, "mnuGrayBlacknWhite", "Gra&y Black && White"),
                     &Item(mnuGrayscale, "mnuGrayscale", "&Grayscale"),
                     &Item(mnuInvertColors, "mnuInvertColors", "&Invert Colors"),
                     &Item(mnuReplaceColors, "mnuReplaceColors", "&Replace Colors"),
                     &Item(mnuSharpen, "mnuSharpen", "&Sharpen"),
                     &Item(mnuSnow, "mnuSnow", "S&now"),
                     &Item(mnuWave, "mnuWave", "&Wave")};

  Item(mnuHelp, "mnuHelp", "&Help");
  mnuHelp.Items = {&Item(mnuAbout, "mnuAbout", "&About...")};

  menuBar = {&mnuFile, &mnuEdit, &mnuFormat, &mnuEffect, &mnuFilter, &mnuHelp};
}

}  // namespace pimbly
