// The menu bar as the window is designed: captions with their access keys, what each entry
// does, shortcuts, separators, and the entries that start disabled or checked. An entry whose
// command does not exist yet has no action and stays disabled.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "app/paint_window.h"
#include "app/window_routes.h"
#include "filters/filter_table.h"
#include "platform/translate.h"

namespace pimbly {

namespace {

using Action = std::function<void()>;

MenuItem& Item(MenuItem& m, const char* name, const std::string& caption, Action action,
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

void PaintWindow::BuildMenus() {
  auto sep = [this]() {
    separators.push_back(std::make_unique<MenuItem>());
    separators.back()->Caption = "-";
    return separators.back().get();
  };

  Item(fileMenu, "fileMenu", Tr("Menu bar", "&File"), [this] { OnFileMenuOpened(); });
  fileMenu.Items = {
      &Item(
          newEntry, "newEntry", Tr("File menu", "&New"), [this] { OnNew(); }, "Ctrl+N"),
      &Item(
          openEntry, "openEntry", Tr("File menu", "&Open"), [this] { OnOpen(); }, "Ctrl+O"),
      &Item(
          saveEntry, "saveEntry", Tr("File menu", "&Save"), [this] { OnSave(); }, "Ctrl+S"),
      &Item(saveAsEntry, "saveAsEntry", Tr("File menu", "Save &As..."), [this] { OnSaveAs(); }),
      sep(),
      &Item(
          printEntry, "printEntry", Tr("File menu", "&Print"), [this] { OnPrint(); }, "Ctrl+P"),
      sep(),
      &Item(
          exitEntry, "exitEntry", Tr("File menu", "&Exit"), [this] { OnExit(); }, "Ctrl+Q")};

  Item(editMenu, "editMenu", Tr("Menu bar", "&Edit"), [this] { OnEditMenuOpened(); });
  editMenu.Items = {
      &Item(
          undoEntry, "undoEntry", Tr("Edit menu", "&Undo"), [this] { OnUndo(); }, "Ctrl+Z", false),
      &Item(
          redoEntry, "redoEntry", Tr("Edit menu", "&Redo"), [this] { OnRedo(); }, "Ctrl+Y", false),
      sep(),
      &Item(
          cutEntry, "cutEntry", Tr("Edit menu", "Cu&t"), [this] { OnCut(); }, "Ctrl+X", false),
      &Item(
          copyEntry, "copyEntry", Tr("Edit menu", "&Copy"), [this] { OnCopy(); }, "Ctrl+C", false),
      &Item(
          pasteEntry, "pasteEntry", Tr("Edit menu", "&Paste"), [this] { OnPaste(); }, "Ctrl+V",
          false),
      &Item(
          deleteEntry, "deleteEntry", Tr("Edit menu", "&Delete"), [this] { OnDelete(); }, "Del",
          false),
      sep(),
      &Item(
          cropEntry, "cropEntry", Tr("Edit menu", "C&rop"), [this] { OnCrop(); }, "", false)};

  Item(lineStyleMenu, "lineStyleMenu", Tr("Format menu", "&Border Style"), nullptr);
  for (int i = 0; i < kLineStyleCount; ++i) {
    lineStyleEntries[i] = std::make_unique<MenuItem>();
    lineStyleMenu.Items.push_back(&Item(
        *lineStyleEntries[i], "lineStyleEntries", Tr("Line styles", kLineStyleNames[i].caption),
        [this, i] { OnLineStyleChosen(i); }, "", true, i == 0, i));
  }
  Item(fillStyleMenu, "fillStyleMenu", Tr("Format menu", "Fi&ll Style"), nullptr);
  for (int i = 0; i < kFillStyleCount; ++i) {
    fillStyleEntries[i] = std::make_unique<MenuItem>();
    fillStyleMenu.Items.push_back(&Item(
        *fillStyleEntries[i], "fillStyleEntries", Tr("Fill styles", kFillStyleCaptions[i]),
        [this, i] { OnFillStyleChosen(i); }, "", true, i == 0, i));
  }
  Item(formatMenu, "formatMenu", Tr("Menu bar", "F&ormat"), nullptr);
  formatMenu.Items = {
      &lineStyleMenu,
      &fillStyleMenu,
      sep(),
      &Item(foregroundColourEntry, "foregroundColourEntry",
            Tr("Format menu", "F&oreground Color..."), [this] { OnForegroundColourEntry(); }),
      &Item(fillColourEntry, "fillColourEntry", Tr("Format menu", "Fi&ll Color..."),
            [this] { OnFillColourEntry(); }),
      &Item(
          fontEntry, "fontEntry", Tr("Format menu", "&Font..."), [this] { OnFont(); }, "Ctrl+F")};

  std::array<std::string, kResizePercents.size()> resizeCaptions;
  for (size_t i = 0; i < resizeCaptions.size(); ++i)
    resizeCaptions[i] = std::to_string(kResizePercents[i]) + "%";
  Item(resizeMenu, "resizeMenu", Tr("Effect menu", "Re&size"), nullptr);
  for (int i = 0; i < static_cast<int>(kResizePercents.size()); ++i) {
    resizeByEntries[i] = std::make_unique<MenuItem>();
    resizeMenu.Items.push_back(&Item(
        *resizeByEntries[i], "resizeByEntries", resizeCaptions[i], [this, i] { OnResizeBy(i); }, "",
        true, false, i));
  }
  resizeMenu.Items.push_back(sep());
  resizeMenu.Items.push_back(&Item(
      resizeBothEntry, "resizeBothEntry", Tr("Resize menu", "&Both"),
      [this] { OnResizeMode(resizeBothEntry); }, "", true, true));
  resizeMenu.Items.push_back(&Item(resizeWidthEntry, "resizeWidthEntry",
                                   Tr("Resize menu", "&Width"),
                                   [this] { OnResizeMode(resizeWidthEntry); }));
  resizeMenu.Items.push_back(&Item(resizeHeightEntry, "resizeHeightEntry",
                                   Tr("Resize menu", "&Height"),
                                   [this] { OnResizeMode(resizeHeightEntry); }));
  Item(flipMenu, "flipMenu", Tr("Effect menu", "&Flip"), nullptr);
  flipMenu.Items = {&Item(flipHorizontalEntry, "flipHorizontalEntry",
                          Tr("Flip menu", "&Horizontal"), [this] { OnFlipHorizontal(); }),
                    &Item(flipVerticalEntry, "flipVerticalEntry", Tr("Flip menu", "&Vertical"),
                          [this] { OnFlipVertical(); })};
  std::array<std::string, kRotateSteps> rotateCaptions;
  for (int i = 0; i < kRotateSteps; ++i)
    rotateCaptions[i] =
        Fill(Tr("Rotate menu", "By %1"), {std::to_string(kRotateStepDegrees * (i + 1)) + "\u00B0"});
  Item(rotateMenu, "rotateMenu", Tr("Effect menu", "&Rotate"), nullptr);
  for (int i = 0; i < kRotateSteps; ++i) {
    rotateByEntries[i] = std::make_unique<MenuItem>();
    rotateMenu.Items.push_back(&Item(
        *rotateByEntries[i], "rotateByEntries", rotateCaptions[i], [this, i] { OnRotateBy(i); }, "",
        true, false, i));
  }
  rotateMenu.Items.push_back(sep());
  rotateMenu.Items.push_back(&Item(
      rotateClockwiseEntry, "rotateClockwiseEntry", Tr("Rotate menu", "&Clockwise"),
      [this] { OnRotateDirection(true); }, "", true, true));
  rotateMenu.Items.push_back(&Item(rotateAntiClockwiseEntry, "rotateAntiClockwiseEntry",
                                   Tr("Rotate menu", "&Anti-Clockwise"),
                                   [this] { OnRotateDirection(false); }));
  Item(effectMenu, "effectMenu", Tr("Menu bar", "Effec&t"), [this] { OnEffectMenuOpened(); });
  effectMenu.Items = {
      &resizeMenu, &flipMenu, &rotateMenu, sep(),
      &Item(clearEntry, "clearEntry", Tr("Effect menu", "&Clear"), [this] { OnClear(); })};

  Item(filterMenu, "filterMenu", Tr("Menu bar", "&Filte&r"), [this] { OnFilterMenuOpened(); });
  // The entries, their captions and their numbers come from the filter table.
  filterMenu.Items.clear();
  for (const FilterRow& row : FilterTable()) {
    const int32_t n = row.number;
    filterMenu.Items.push_back(&Item(filterEntries[n], row.name, Tr("Filter menu", row.caption),
                                     [this, n] { OnFilterEntry(n); }));
  }

  Item(helpMenu, "helpMenu", Tr("Menu bar", "&Help"), [this] { OnHelpMenuOpened(); });
  // About opens the help panel, so it answers the key every desktop program uses for help.
  helpMenu.Items = {&Item(
      aboutEntry, "aboutEntry", Tr("Help menu", "&About..."), [this] { OnAbout(); }, "F1")};

  menuBar = {&fileMenu, &editMenu, &formatMenu, &effectMenu, &filterMenu, &helpMenu};

  // The hidden button behind the toolbar's "Set Desktop".
  setBackgroundButton.Action = [this] { OnSetBackground(); };
}

// Every menu entry and menu title runs its action (opening the File, Edit, Effect, Filter and
// Help menus clears the status bar; the Format menu has no such action).
void RouteMenus(EventRoutes& r, const std::vector<MenuItem*>& items) {
  for (MenuItem* item : items) {
    if (item->Action) r.On(*item, ControlEvent::Click, Plain([item] { item->Action(); }));
    RouteMenus(r, item->Items);
  }
}

}  // namespace pimbly
