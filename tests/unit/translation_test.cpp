// The window in another language: which language a start chooses, texts with their numbers
// put in, captions and names shown translated while the English source texts keep the window
// working (sticker categories, the strip's kind), and the help in the chosen language.
#include <gtest/gtest.h>

#include <QString>
#include <QTranslator>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/paint_window.h"
#include "help/help_file.h"
#include "platform/translate.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"

namespace pimbly {
namespace {

using testing::FakePlatform;
using testing::TempFolder;
using Names = std::vector<std::string>;

TEST(Language, CandidatesFollowTheWishesAndStopAtEnglish) {
  struct Case {
    Names wishes;
    Names candidates;
  };
  const Case cases[] = {
      {{"de_DE.UTF-8"}, {"de_DE", "de"}},
      {{"fr_CA.UTF-8@euro", "es"}, {"fr_CA", "fr", "es"}},
      {{"pt-BR"}, {"pt_BR", "pt"}},
      {{"en_GB.UTF-8", "de"}, {"en_GB", "en"}},  // nothing after English is ever shown
      {{"C.UTF-8", "de"}, {"en"}},               // C and POSIX are English
      {{"POSIX"}, {"en"}},
      {{"", "de"}, {"de"}},
      {{"de", "de_DE", "de"}, {"de", "de_DE"}},  // each tried once
      {{"../../etc", "DE", "x"}, {}},            // no file name made of what is no language
      {{}, {}},
  };
  for (const Case& c : cases) {
    std::string wishes;
    for (const auto& w : c.wishes) wishes += w + " ";
    EXPECT_EQ(LanguageCandidates(c.wishes), c.candidates) << wishes;
  }
}

TEST(Language, TheDesktopsWishesAreLanguageThenTheFirstLocaleSet) {
  struct Case {
    const char *language, *lcAll, *lcMessages, *lang;
    Names wishes;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", nullptr, nullptr, "de_DE.UTF-8", {"de_DE.UTF-8", "de_DE.UTF-8"}},
      {"fr:es::de", nullptr, nullptr, nullptr, {"fr", "es", "de"}},
      {nullptr, "es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", {"es_ES.UTF-8"}},
      {nullptr, "", "de_DE.UTF-8", "fr_FR.UTF-8", {"de_DE.UTF-8"}},  // empty counts as unset
      {"", nullptr, nullptr, "fr_FR.UTF-8", {"fr_FR.UTF-8"}},
      {nullptr, nullptr, nullptr, nullptr, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DesktopLanguageWishes(c.language, c.lcAll, c.lcMessages, c.lang), c.wishes)
        << (c.language ? c.language : "(unset)");
}

TEST(Language, FillPutsEachArgumentWhereTheLanguageWantsIt) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    const char* filled;
  };
  const Case cases[] = {
      {"Picture, %1 by %2 pixels", {"640", "480"}, "Picture, 640 by 480 pixels"},
      {"%2 x %1", {"a", "b"}, "b x a"},
      {"Filtering... (%1% complete)", {"50"}, "Filtering... (50% complete)"},
      {"%1 and %3", {"a"}, "a and %3"},  // a number without its argument stays
      {"%1", {"%2"}, "%2"},              // an argument is never filled again
      {"100%", {}, "100%"},
  };
  for (const Case& c : cases) {
    std::string filled;
    switch (c.args.size()) {
      case 0: filled = Fill(c.text, {}); break;
      case 1: filled = Fill(c.text, {c.args[0]}); break;
      default: filled = Fill(c.text, {c.args[0], c.args[1]}); break;
    }
    EXPECT_EQ(filled, c.filled) << c.text;
  }
}

// A small German translation, as Tr sees one; texts it lacks stay English, as Qt's do.
std::string German(const char* context, const char* text) {
  static const std::map<std::pair<std::string, std::string>, std::string> kTexts = {
      {{"Menu bar", "&File"}, "&Datei"},
      {{"Window", "Untitled - %1"}, "Unbenannt - %1"},
      {{"Window", "Draw Width (%1)"}, "Strichstärke (%1)"},
      {{"Window", "Sprite"}, "Sticker"},
      // Both of the strip's kinds read the same: the strip must still change with the tool.
      {{"Window", "Sprites"}, "Sticker"},
      {{"Window", "Scenery"}, "Sticker"},
      {{"Stickers", "Animals"}, "Tiere"},
      {{"Stickers", "Birds"}, "Vögel"},
      {{"Stickers", "Scenery"}, "Landschaften"},
      {{"Tools", "Pencil"}, "Bleistift"},
      {{"Tools", "Draws using a pencil with the selected dot size"}, "Malt wie ein Bleistift"},
      {{"Colours", "Black"}, "Schwarz"},
  };
  const auto it = kTexts.find({context, text});
  return it == kTexts.end() ? text : it->second;
}

// The window started in German; English again afterwards, for every other test.
struct GermanWindow {
  TempFolder folder;
  FakePlatform platform;
  std::unique_ptr<PaintWindow> form;
  GermanWindow() {
    SetTranslator(&German);
    SetUiLanguage("de");
  }
  ~GermanWindow() {
    SetTranslator(nullptr);
    SetUiLanguage("en");
  }
  PaintWindow& Start() {
    form = std::make_unique<PaintWindow>(platform);
    form->OnLoad();
    return *form;
  }
  void Choose(const std::string& name) {
    PaintWindow& f = *form;
    const auto& list = f.stickerCategories.List;
    const auto it = std::find(list.begin(), list.end(), name);
    ASSERT_NE(it, list.end()) << name;
    f.stickerCategories.ListIndex = static_cast<int32_t>(it - list.begin());
    f.stickerCategories.Text = name;
    f.OnCategoryChosen();
    f.OnCategoryTimer();
  }
};

TEST(TranslatedWindow, ShowsTranslatedTextsWithTheirNumbers) {
  GermanWindow g;
  PaintWindow& f = g.Start();
  EXPECT_EQ(f.Caption, "Unbenannt - Pimbly Paint");
  EXPECT_EQ(f.fileMenu.Caption, "&Datei");
  EXPECT_EQ(f.editMenu.Caption, "&Edit") << "a text without a translation stays English";
  EXPECT_EQ(f.widthFrame.Caption, "Strichstärke (3)");
  EXPECT_EQ(f.toolButtons[ToolIndex(ToolId::Pencil)]->AccessibleName, "Bleistift");
  EXPECT_EQ(f.swatches[0]->AccessibleName, "Schwarz");
  EXPECT_EQ(f.foregroundColourBox.AccessibleName, "Foreground colour: Schwarz");
  f.OnToolChosen(ToolIndex(ToolId::Pencil));
  f.ShowToolHint();
  EXPECT_EQ(f.statusBar.Panels[0].Text, "Malt wie ein Bleistift");
}

TEST(TranslatedWindow, TranslatedCategoriesLoadTheirOwnPictures) {
  GermanWindow g;
  PaintWindow& f = g.Start();
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  f.OnCategoryTimer();
  EXPECT_EQ(f.stickerCategoryFrame.Caption, "Sticker");
  ASSERT_GE(f.stickerCategories.List.size(), 2u);
  EXPECT_EQ(f.stickerCategories.List[0], "Tiere");
  EXPECT_EQ(f.stickerShelf.Count(), 22u) << "the first category, Animals, fills the strip";
  g.Choose("Vögel");
  EXPECT_EQ(f.stickerShelf.Count(), 23u) << "Birds";
  // The Background tool's strip reads the same caption in this language, yet holds scenes.
  f.OnToolChosen(ToolIndex(ToolId::Background));
  f.OnCategoryTimer();
  EXPECT_EQ(f.stickerCategories.List, (Names{"Landschaften"}));
  EXPECT_EQ(f.stickerShelf.Count(), 15u);
  f.OnToolChosen(ToolIndex(ToolId::Stamp));
  EXPECT_EQ(f.stickerCategories.List[0], "Tiere");
}

TEST(TranslatedWindow, HelpComesFromTheLanguagesOwnFileWhenThereIsOne) {
  for (const bool own : {true, false}) {
    GermanWindow g;
    g.platform.programFolder = PIMBLY_ASSETS;
    auto form = std::make_unique<PaintWindow>(g.platform);
    g.platform.programFolder = g.folder.str();
    for (const char* d : {"Cursors", "brushes", "palette", "icons"})
      std::filesystem::create_directory_symlink(std::filesystem::path(PIMBLY_ASSETS) / d,
                                                g.folder / d);
    g.folder.Write("Help.txt", "<Start>\nEnglish help\n");
    if (own) g.folder.Write("Help.de.txt", "<Anfang>\nDeutsche Hilfe\n");
    g.folder.Write("Help.fr.txt", "<Début>\nAide\n");
    form->OnLoad();
    EXPECT_EQ(form->helpTopics.List, (Names{own ? "Anfang" : "Start"})) << own;
    EXPECT_EQ(form->helpText.Text, own ? "Deutsche Hilfe\n" : "English help\n") << own;
  }
}

// The translation a shipped language's compiled catalogue gives, as the program's Tr does.
QTranslator* shipped = nullptr;
std::string Shipped(const char* context, const char* text) {
  const QString t = shipped->translate(context, text);
  return t.isEmpty() ? std::string(text) : t.toStdString();
}

// A caption as the help names it: without its access key and the "..." of a dialog.
std::string HelpName(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
      out += '&';
      ++i;
    } else if (caption[i] != '&') {
      out += caption[i];
    }
  }
  if (out.ends_with("...")) out.resize(out.size() - 3);
  return out;
}

// Each language's help names its topics by what the window shows in that language: every
// tool, every menu command and every toolbar button has one, so a child finds the word seen
// on screen; and the welcome comes first.
TEST(TranslatedHelp, CoversEveryToolCommandAndButtonByItsTranslatedName) {
  struct Case {
    const char* language;
    const char* button;  // the help's word for a toolbar button
  };
  const Case cases[] = {{"de", "Knopf"}, {"es", "Botón"}, {"fr", "Bouton"}};
  for (const Case& c : cases) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(PIMBLY_TRANSLATIONS "/pimbly-paint_%1.qm")
                                    .arg(QString::fromLatin1(c.language))))
        << c.language;
    shipped = &translator;
    SetTranslator(&Shipped);
    // English again for every other test, however this one ends.
    struct English {
      ~English() { SetTranslator(nullptr); }
    } english;
    std::ifstream in(std::string(PIMBLY_ASSETS) + "/Help." + c.language + ".txt", std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(s.empty()) << c.language;
    const Names names = help::TopicNames(s);
    const std::set<std::string> topics(names.begin(), names.end());
    EXPECT_EQ(topics.size(), names.size()) << c.language << ": every topic once";
    for (const std::string& name : names)
      EXPECT_GT(help::TopicText(s, name).size(), 20u) << c.language << ": " << name;
    Names sorted = names;
    help::SortTopicNames(sorted);
    ASSERT_FALSE(sorted.empty());
    EXPECT_TRUE(sorted.front().starts_with("1. ")) << c.language << ": " << sorted.front();
    ASSERT_GT(sorted.size(), 1u);
    EXPECT_TRUE(sorted[1].starts_with("2. ")) << c.language << ": the keyboard's topic";

    std::vector<std::string> wanted = {sorted[0], sorted[1]};
    for (int32_t i = 0; i < kToolCount; ++i)
      if (*ToolRowFor(i).name) wanted.push_back(Tr("Tools", ToolRowFor(i).name));
    FakePlatform platform;
    PaintWindow f(platform);
    for (const MenuItem* menu : f.menuBar) {
      const std::string title = HelpName(menu->Caption);
      for (const MenuItem* item : menu->Items) {
        if (item->Separator()) continue;
        if (item == &f.flipMenu) {
          for (const MenuItem* sub : item->Items)
            wanted.push_back(title + " - " + HelpName(item->Caption) + " - " +
                             HelpName(sub->Caption));
        } else {
          wanted.push_back(title + " - " + HelpName(item->Caption));
        }
      }
    }
    for (const auto& button : f.toolbarCommands)
      wanted.push_back(std::string(c.button) + " - " + Tr("Toolbar", button.tooltip));
    for (const std::string& name : wanted)
      EXPECT_TRUE(topics.count(name)) << c.language << ": no topic " << name;
    EXPECT_EQ(topics.size(), wanted.size()) << c.language << ": a topic for nothing shown";
  }
}

}  // namespace
}  // namespace pimbly
