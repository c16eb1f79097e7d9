// The menu bar as the window is designed: captions with their access keys, what each entry
// does, shortcuts, separators, and the entries that start disabled or checked. An entry whose
// command does not exist yet has no action and stays disabled.
#include <span>
#include <string>

#include "app/paint_window.h"
#include "app/window_routes.h"
#include "filters/filter_table.h"
#include "platform/translate.h"

namespace pimbly {

namespace {

using W = PaintWindow;
using Handler = void (*)(W&);

template <void (W::*handler)()>
void Run(W& w) {
  (w.*handler)();
}

// One entry of a menu, in the order the menu shows them. A row without an entry is a
// separator, unless it makes its entries from another table.
struct MenuRow {
  MenuItem W::*entry = nullptr;
  const char* name = "";
  const char* caption = "";  // translated in the context of the menu it is in
  Handler action = nullptr;
  const char* shortcut = "";
  bool enabled = true;
  bool checked = false;
  // A menu's entries, and the translation context of their captions.
  const char* context = "";
  std::span<const MenuRow> items = {};
  void (*makeEntries)(W&, MenuItem& menu) = nullptr;
};

// The entry's member and its name, written once.
#define ENTRY(member) &W::member, #member

constexpr MenuRow Menu(MenuItem W::*entry, const char* name, const char* caption, Handler opened,
                       const char* context, std::span<const MenuRow> items) {
  return {entry, name, caption, opened, "", true, false, context, items};
}

constexpr MenuRow Made(void (*makeEntries)(W&, MenuItem&)) {
  MenuRow row;
  row.makeEntries = makeEntries;
  return row;
}

constexpr MenuRow kSeparator{};

MenuItem& Item(MenuItem& m, const char* name, const std::string& caption, W& w, Handler action,
               const char* shortcut = "", bool enabled = true, bool checked = false,
               int32_t index = -1) {
  m.Name = name;
  if (action) m.Action = [&w, action] { action(w); };
  m.Caption = caption;
  m.Shortcut = shortcut;
  m.Enabled = enabled;
  m.Checked = checked;
  m.Index = index;
  return m;
}

// Entries numbered from 0, one per row of another table: entry i is made, takes its caption,
// and chooses i.
template <class Entries, class Caption>
void AddNumbered(W& w, MenuItem& menu, Entries& entries, const char* name, Caption caption,
                 void (*choose)(W&, int32_t), bool firstChecked) {
  for (int32_t i = 0; i < static_cast<int32_t>(entries.size()); ++i) {
    entries[i] = std::make_unique<MenuItem>();
    MenuItem& entry =
        Item(*entries[i], name, caption(i), w, nullptr, "", true, firstChecked && i == 0, i);
    entry.Action = [&w, choose, i] { choose(w, i); };
    menu.Items.push_back(&entry);
  }
}

#define ENTRIES(member) w.member, #member

void AddLineStyleEntries(W& w, MenuItem& menu) {
  AddNumbered(
      w, menu, ENTRIES(lineStyleEntries),
      [](int32_t i) { return Tr("Line styles", kLineStyleNames[i].caption); },
      [](W& f, int32_t i) { f.OnLineStyleChosen(i); }, true);
}

void AddFillStyleEntries(W& w, MenuItem& menu) {
  AddNumbered(
      w, menu, ENTRIES(fillStyleEntries),
      [](int32_t i) { return Tr("Fill styles", kFillStyleCaptions[i]); },
      [](W& f, int32_t i) { f.OnFillStyleChosen(i); }, true);
}

void AddResizeByEntries(W& w, MenuItem& menu) {
  AddNumbered(
      w, menu, ENTRIES(resizeByEntries),
      [](int32_t i) { return std::to_string(kResizePercents[i]) + "%"; },
      [](W& f, int32_t i) { f.OnResizeBy(i); }, false);
}

void AddRotateByEntries(W& w, MenuItem& menu) {
  AddNumbered(
      w, menu, ENTRIES(rotateByEntries),
      [](int32_t i) {
        return Fill(Tr("Rotate menu", "By %1"),
                    {std::to_string(kRotateStepDegrees * (i + 1)) + "\u00B0"});
      },
      [](W& f, int32_t i) { f.OnRotateBy(i); }, false);
}

// The entries, their captions and their numbers come from the filter table.
void AddFilterEntries(W& w, MenuItem& menu) {
  for (const FilterRow& row : FilterTable()) {
    const int32_t n = row.number;
    MenuItem& entry =
        Item(w.filterEntries[n], row.name, Tr("Filter menu", row.caption), w, nullptr);
    entry.Action = [&w, n] { w.OnFilterEntry(n); };
    menu.Items.push_back(&entry);
  }
}

// clang-format off
constexpr MenuRow kFileMenu[] = {
    {ENTRY(newEntry), TR_NOOP("File menu", "&New"), Run<&W::OnNew>, "Ctrl+N"},
    {ENTRY(openEntry), TR_NOOP("File menu", "&Open"), Run<&W::OnOpen>, "Ctrl+O"},
    {ENTRY(saveEntry), TR_NOOP("File menu", "&Save"), Run<&W::OnSave>, "Ctrl+S"},
    {ENTRY(saveAsEntry), TR_NOOP("File menu", "Save &As..."), Run<&W::OnSaveAs>},
    kSeparator,
    {ENTRY(printEntry), TR_NOOP("File menu", "&Print"), Run<&W::OnPrint>, "Ctrl+P"},
    kSeparator,
    {ENTRY(exitEntry), TR_NOOP("File menu", "&Exit"), Run<&W::OnExit>, "Ctrl+Q"},
};

// Undo, Redo and the selection's commands wait for something to undo, redo or select.
constexpr MenuRow kEditMenu[] = {
    {ENTRY(undoEntry), TR_NOOP("Edit menu", "&Undo"), Run<&W::OnUndo>, "Ctrl+Z", false},
    {ENTRY(redoEntry), TR_NOOP("Edit menu", "&Redo"), Run<&W::OnRedo>, "Ctrl+Y", false},
    kSeparator,
    {ENTRY(cutEntry), TR_NOOP("Edit menu", "Cu&t"), Run<&W::OnCut>, "Ctrl+X", false},
    {ENTRY(copyEntry), TR_NOOP("Edit menu", "&Copy"), Run<&W::OnCopy>, "Ctrl+C", false},
    {ENTRY(pasteEntry), TR_NOOP("Edit menu", "&Paste"), Run<&W::OnPaste>, "Ctrl+V", false},
    {ENTRY(deleteEntry), TR_NOOP("Edit menu", "&Delete"), Run<&W::OnDelete>, "Del", false},
    kSeparator,
    {ENTRY(cropEntry), TR_NOOP("Edit menu", "C&rop"), Run<&W::OnCrop>, "", false},
};

constexpr MenuRow kLineStyleMenu[] = {Made(AddLineStyleEntries)};
constexpr MenuRow kFillStyleMenu[] = {Made(AddFillStyleEntries)};

constexpr MenuRow kFormatMenu[] = {
    Menu(ENTRY(lineStyleMenu), TR_NOOP("Format menu", "&Border Style"), nullptr, "",
         kLineStyleMenu),
    Menu(ENTRY(fillStyleMenu), TR_NOOP("Format menu", "Fi&ll Style"), nullptr, "",
         kFillStyleMenu),
    kSeparator,
    {ENTRY(foregroundColourEntry), TR_NOOP("Format menu", "F&oreground Color..."),
     Run<&W::OnForegroundColourEntry>},
    {ENTRY(fillColourEntry), TR_NOOP("Format menu", "Fi&ll Color..."),
     Run<&W::OnFillColourEntry>},
    {ENTRY(fontEntry), TR_NOOP("Format menu", "&Font..."), Run<&W::OnFont>, "Ctrl+F"},
};

// Both and Clockwise start chosen.
constexpr MenuRow kResizeMenu[] = {
    Made(AddResizeByEntries),
    kSeparator,
    {ENTRY(resizeBothEntry), TR_NOOP("Resize menu", "&Both"),
     [](W& w) { w.OnResizeMode(w.resizeBothEntry); }, "", true, true},
    {ENTRY(resizeWidthEntry), TR_NOOP("Resize menu", "&Width"),
     [](W& w) { w.OnResizeMode(w.resizeWidthEntry); }},
    {ENTRY(resizeHeightEntry), TR_NOOP("Resize menu", "&Height"),
     [](W& w) { w.OnResizeMode(w.resizeHeightEntry); }},
};

constexpr MenuRow kFlipMenu[] = {
    {ENTRY(flipHorizontalEntry), TR_NOOP("Flip menu", "&Horizontal"), Run<&W::OnFlipHorizontal>},
    {ENTRY(flipVerticalEntry), TR_NOOP("Flip menu", "&Vertical"), Run<&W::OnFlipVertical>},
};

constexpr MenuRow kRotateMenu[] = {
    Made(AddRotateByEntries),
    kSeparator,
    {ENTRY(rotateClockwiseEntry), TR_NOOP("Rotate menu", "&Clockwise"),
     [](W& w) { w.OnRotateDirection(true); }, "", true, true},
    {ENTRY(rotateAntiClockwiseEntry), TR_NOOP("Rotate menu", "&Anti-Clockwise"),
     [](W& w) { w.OnRotateDirection(false); }},
};

constexpr MenuRow kEffectMenu[] = {
    Menu(ENTRY(resizeMenu), TR_NOOP("Effect menu", "Re&size"), nullptr, "Resize menu",
         kResizeMenu),
    Menu(ENTRY(flipMenu), TR_NOOP("Effect menu", "&Flip"), nullptr, "Flip menu", kFlipMenu),
    Menu(ENTRY(rotateMenu), TR_NOOP("Effect menu", "&Rotate"), nullptr, "Rotate menu",
         kRotateMenu),
    kSeparator,
    {ENTRY(clearEntry), TR_NOOP("Effect menu", "&Clear"), Run<&W::OnClear>},
};

constexpr MenuRow kFilterMenu[] = {Made(AddFilterEntries)};

// About opens the help panel, so it answers the key every desktop program uses for help.
constexpr MenuRow kHelpMenu[] = {
    {ENTRY(aboutEntry), TR_NOOP("Help menu", "&About..."), Run<&W::OnAbout>, "F1"},
};

// Opening a menu other than Format clears the status bar.
constexpr MenuRow kMenuBar[] = {
    Menu(ENTRY(fileMenu), TR_NOOP("Menu bar", "&File"), Run<&W::OnFileMenuOpened>, "File menu",
         kFileMenu),
    Menu(ENTRY(editMenu), TR_NOOP("Menu bar", "&Edit"), Run<&W::OnEditMenuOpened>, "Edit menu",
         kEditMenu),
    Menu(ENTRY(formatMenu), TR_NOOP("Menu bar", "F&ormat"), nullptr, "Format menu",
         kFormatMenu),
    Menu(ENTRY(effectMenu), TR_NOOP("Menu bar", "Effec&t"), Run<&W::OnEffectMenuOpened>,
         "Effect menu", kEffectMenu),
    Menu(ENTRY(filterMenu), TR_NOOP("Menu bar", "&Filte&r"), Run<&W::OnFilterMenuOpened>, "",
         kFilterMenu),
    Menu(ENTRY(helpMenu), TR_NOOP("Menu bar", "&Help"), Run<&W::OnHelpMenuOpened>, "Help menu",
         kHelpMenu),
};
// clang-format on

#undef ENTRY
#undef ENTRIES

void AddRows(W& w, MenuItem& menu, const char* context, std::span<const MenuRow> rows) {
  for (const MenuRow& row : rows) {
    if (row.makeEntries) {
      row.makeEntries(w, menu);
    } else if (!row.entry) {
      w.separators.push_back(std::make_unique<MenuItem>());
      w.separators.back()->Caption = "-";
      menu.Items.push_back(w.separators.back().get());
    } else {
      MenuItem& entry = Item(w.*row.entry, row.name, Tr(context, row.caption), w, row.action,
                             row.shortcut, row.enabled, row.checked);
      AddRows(w, entry, row.context, row.items);
      menu.Items.push_back(&entry);
    }
  }
}

}  // namespace

void PaintWindow::BuildMenus() {
  MenuItem bar;
  AddRows(*this, bar, "Menu bar", kMenuBar);
  menuBar = std::move(bar.Items);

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
