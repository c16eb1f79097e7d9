// The help viewer: topic names and texts from the help file, the panel, bad help files, and
// the help file the program ships.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/paint_window.h"
#include "help/help_book.h"
#include "help/help_file.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"

namespace pimbly {
namespace {

using testing::FakePlatform;
using testing::TempFolder;
using Names = std::vector<std::string>;

Names Sorted(const std::string& s) {
  Names names = help::TopicNames(s);
  help::SortTopicNames(names);
  return names;
}

TEST(HelpFile, TopicNames) {
  struct Case {
    const char* file;
    Names names;
  };
  const Case cases[] = {
      {"<Zoo>\nz<apple>\na<Brush>\nb", {"apple", "Brush", "Zoo"}},
      {"<b>\n1<B>\n2<b>\n3", {"b", "B", "b"}},  // duplicates kept, in file order
      {"no markers at all", {}},
      {"", {}},
      {"<a>\ntext < and no close", {"a"}},  // a lone "<" adds nothing
      {"<a<b>\nx", {"a<b", "b"}},           // a "<" inside a name starts one too
      {"<>\nempty name", {""}},
      {"< spaced >\nx", {" spaced "}},  // blanks inside the brackets stay
      // Accented letters sort with their plain letter, not after "z".
      {"<Tampon>\nt<\xC3\x89"
       "dition - Couper>\ne<Effets>\nf<Aide>\na",
       {"Aide",
        "\xC3\x89"
        "dition - Couper",
        "Effets", "Tampon"}},
      {"<\xC3\xBC>\nu<u>\nu<v>\nv", {"\xC3\xBC", "u", "v"}},  // "ü" and "u" equal: file order
  };
  for (const Case& c : cases) EXPECT_EQ(Sorted(c.file), c.names) << c.file;
}

TEST(HelpFile, TopicText) {
  const std::string s = "<Zoo>\nLions\nand tigers\n<apple>\nRed<Brush>Paints<END>";
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"Zoo", "Lions\nand tigers\n"},
      {"zOO", "Lions\nand tigers\n"},  // the marker is found whatever the letter case
      {"  apple ", "Red"},             // the listed name is trimmed
      {"Brush", "aints"},              // the one character after ">" is skipped
      {"END", ""},                     // a marker at the very end has no text
      {"missing", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(help::TopicText(s, c.name), c.text) << c.name;
  EXPECT_EQ(help::TopicText("<a>\nfirst\n<b>\nb<a>\nsecond", "a"), "first\n")
      << "a name found twice shows the text after its first marker";
  EXPECT_EQ(help::TopicText("<last>\nruns to\nthe end", "last"), "runs to\nthe end");
}

// The book alone, on a help file of its own: the list as opened, a page read afresh at each
// choice, a choice outside the list ignored, and a file gone said on the page.
TEST(HelpBook, ListsOnceAndReadsEachPageAfresh) {
  TempFolder folder;
  const std::string path = folder.Write("Help.txt", "<Zoo>\nLions\n<apple>\nRed\n<Brush>\nPaints");
  HelpBook book;
  EXPECT_EQ(book.Open(path), "");
  EXPECT_EQ(book.Topics(), (Names{"apple", "Brush", "Zoo"}));
  EXPECT_EQ(book.Chosen(), -1);
  EXPECT_EQ(book.Choose(2, path), "");
  EXPECT_EQ(book.Chosen(), 2);
  EXPECT_EQ(book.Title(), "Zoo");
  EXPECT_EQ(book.Page(), "Lions\n");
  for (int32_t outside : {-1, 3}) {
    EXPECT_EQ(book.Choose(outside, path), "");
    EXPECT_EQ(book.Chosen(), 2) << outside;
    EXPECT_EQ(book.Title(), "Zoo") << outside;
  }
  folder.Write("Help.txt", "<Zoo>\nElephants\n<New>\nx");
  EXPECT_EQ(book.Choose(2, path), "");
  EXPECT_EQ(book.Page(), "Elephants\n");
  EXPECT_EQ(book.Topics().size(), 3u) << "the list stays as opened";
  std::filesystem::remove(path);
  EXPECT_NE(book.Choose(0, path), "") << "the reason, for the log";
  EXPECT_EQ(book.Title(), "apple");
  EXPECT_EQ(book.Page(), "Sorry, this help page cannot be read just now.");
  EXPECT_NE(book.Open(path), "");
  EXPECT_TRUE(book.Topics().empty());
  EXPECT_EQ(book.Chosen(), -1);
  EXPECT_EQ(book.Title(), "");
  EXPECT_EQ(book.Page(), "Sorry, the help pages cannot be read just now.");
}

TEST(HelpBook, ALanguagesOwnFileIsTakenWhenItIsThere) {
  TempFolder folder;
  folder.Write("Help.de.txt", "<Anfang>\nx");
  const std::string english = folder.str() + "/Help.txt";
  struct Case {
    const char* language;
    std::string file;
  } cases[] = {
      {"en", english}, {"de", folder.str() + "/Help.de.txt"}, {"fr", english}};  // none of its own
  for (const Case& c : cases) EXPECT_EQ(HelpBook::FileFor(folder.str(), c.language), c.file);
}

// A form started with its own help file beside it.
struct HelpForm {
  TempFolder folder;
  FakePlatform platform;
  std::unique_ptr<PaintWindow> form;
  // `place` puts something else where the help file goes.
  explicit HelpForm(const std::string* help,
                    const std::function<void(const std::string&)>& place = {}) {
    // The pointers and pictures come from the assets; only the help file is the test's.
    platform.programFolder = PIMBLY_ASSETS;
    form = std::make_unique<PaintWindow>(platform);
    platform.programFolder = folder.str();
    if (help) folder.Write("Help.txt", *help);
    if (place) place((folder / "Help.txt").string());
    CopyAssets();
    form->OnLoad();
  }
  void CopyAssets() {
    for (const char* d : {"Cursors", "brushes", "palette", "icons"})
      std::filesystem::create_directory_symlink(std::filesystem::path(PIMBLY_ASSETS) / d,
                                                folder / d);
  }
  PaintWindow& f() { return *form; }
};

TEST(HelpPanel, StartUpListsTheTopicsSortedAndShowsTheFirst) {
  const std::string help = "<Zoo>\nLions\n<apple>\nRed and round\n<Brush>\nPaints\n<apple>\nagain";
  HelpForm h(&help);
  PaintWindow& f = h.f();
  EXPECT_TRUE(h.platform.messages.empty());
  EXPECT_EQ(f.helpTopics.List, (Names{"apple", "apple", "Brush", "Zoo"}));
  EXPECT_EQ(f.helpTopics.ListIndex, 0);
  EXPECT_EQ(f.helpTopicTitle.Caption, "apple");
  EXPECT_EQ(f.helpText.Text, "Red and round\n");
  EXPECT_FALSE(f.helpPanel.Visible);

  f.helpTopics.ListIndex = 1;
  f.OnHelpTopicChosen();
  EXPECT_EQ(f.helpText.Text, "Red and round\n") << "both entries show the first marker's text";
  f.helpTopics.ListIndex = 3;
  f.OnHelpTopicChosen();
  EXPECT_EQ(f.helpTopicTitle.Caption, "Zoo");
  EXPECT_EQ(f.helpText.Text, "Lions\n");

  // Each choice reads the file afresh; the list stays as start-up read it.
  h.folder.Write("Help.txt", "<Zoo>\nElephants\n<New topic>\nx");
  f.OnHelpTopicChosen();
  EXPECT_EQ(f.helpText.Text, "Elephants\n");
  EXPECT_EQ(f.helpTopics.List.size(), 4u);
  // A file gone by the time a topic is chosen leaves the list and says so in the text.
  std::filesystem::remove(h.folder / "Help.txt");
  f.OnHelpTopicChosen();
  EXPECT_FALSE(f.helpText.Text.empty());
  EXPECT_TRUE(h.platform.messages.empty());
}

TEST(HelpPanel, OpensFromTheMenuAndTheButtonAndClosesWithX) {
  const std::string help = "<a>\nx";
  HelpForm h(&help);
  PaintWindow& f = h.f();
  f.aboutEntry.Action();
  EXPECT_TRUE(f.helpPanel.Visible);
  f.OnHelpCloseBox();
  EXPECT_FALSE(f.helpPanel.Visible);
  f.OnToolbarButton(17);
  EXPECT_TRUE(f.helpPanel.Visible);
  f.OnHelpCloseMark();
  EXPECT_FALSE(f.helpPanel.Visible);
}

// Whatever stands where the help file should be, the window opens without a message box, and
// the panel says in a sentence that the help cannot be read.
TEST(HelpPanel, AnUnreadableFileIsSaidInThePanelAndTheWindowStillOpens) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> place;
  };
  const Case cases[] = {
      {"missing", {}},
      {"a named pipe no one writes", [](const std::string& p) { mkfifo(p.c_str(), 0600); }},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"a link to a device",
       [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"over the size limit",
       [](const std::string& p) {
         std::ofstream(p) << "<a>\nx";
         std::filesystem::resize_file(p, help::kMaxHelpFileBytes + 1);  // sparse: no disk
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HelpForm h(nullptr, c.place);
    PaintWindow& f = h.f();
    EXPECT_TRUE(h.platform.messages.empty());
    EXPECT_TRUE(f.helpTopics.List.empty());
    EXPECT_EQ(f.helpText.Text, "Sorry, the help pages cannot be read just now.");
    EXPECT_GT(f.canvas.Image.Width(), 0);
    f.OnToolbarButton(17);
    EXPECT_TRUE(f.helpPanel.Visible);
  }
}

TEST(HelpPanel, BadHelpFilesStartQuietlyWithWhatCanBeShown) {
  std::string big(10u << 20, 'x');
  big.replace(0, 7, "<Big>\nA");
  big.replace(big.size() - 8, 8, "<Tail>\nZ");
  std::string brackets(10u << 20, '<');  // every "<" before the one ">" would be a name
  brackets.back() = '>';
  struct Case {
    const char* what;
    std::string file;
    Names names;
  };
  const Case cases[] = {
      {"empty", "", {}},
      {"no markers", "just some words\nand more", {}},
      {"a lone <", "<a>\ntext <oops", {"a"}},
      {"invalid UTF-8", std::string("<b\xff\xfe>\n\xc3(\xa0\xa1"), {"b\xff\xfe"}},
      {"10 MB", big, {"Big", "Tail"}},
  };
  for (const Case& c : cases) {
    HelpForm h(&c.file);
    EXPECT_TRUE(h.platform.messages.empty()) << c.what;
    EXPECT_EQ(h.f().helpTopics.List, c.names) << c.what;
  }
  HelpForm h(&brackets);
  EXPECT_TRUE(h.platform.messages.empty());
  EXPECT_LE(h.f().helpTopics.List.size(), help::kMaxTopics);
  for (const std::string& name : h.f().helpTopics.List)
    EXPECT_LE(name.size(), help::kMaxTopicNameBytes);
}

// The help the program ships: valid UTF-8, "1. Getting started" first, a topic for every tool,
// every menu command and every toolbar button, each with something to read.
bool ValidUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

std::string Plain(std::string caption) {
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

TEST(HelpFile, TheShippedHelpCoversEveryToolCommandAndButton) {
  std::ifstream in(std::string(PIMBLY_ASSETS) + "/Help.txt", std::ios::binary);
  const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(s.empty());
  EXPECT_TRUE(ValidUtf8(s));
  const Names names = help::TopicNames(s);
  const std::set<std::string> topics(names.begin(), names.end());
  EXPECT_EQ(topics.size(), names.size()) << "every topic once";
  for (const std::string& name : names) EXPECT_GT(help::TopicText(s, name).size(), 20u) << name;

  // The welcome is what the panel opens on: its name sorts before every other; how to do
  // everything with the keyboard comes next.
  Names sorted = names;
  help::SortTopicNames(sorted);
  EXPECT_EQ(sorted.front(), "1. Getting started");
  EXPECT_EQ(sorted.at(1), "2. Using the keyboard");

  std::vector<std::string> wanted = {"1. Getting started", "2. Using the keyboard"};
  for (const char* tool : {"Select", "Colour picker", "Pencil", "Airbrush", "Line", "Rectangle",
                           "Ellipse", "Text", "Brush", "Magnifier", "Fill", "Eraser", "Stamp",
                           "Arrow", "Rounded rectangle", "Polygon", "Curve", "Background"})
    wanted.push_back(tool);

  FakePlatform platform;
  PaintWindow f(platform);
  for (const MenuItem* menu : f.menuBar) {
    const std::string title = Plain(menu->Caption);
    for (const MenuItem* item : menu->Items) {
      if (item->Separator()) continue;
      if (item == &f.flipMenu) {
        for (const MenuItem* sub : item->Items)
          wanted.push_back(title + " - " + Plain(item->Caption) + " - " + Plain(sub->Caption));
      } else {
        wanted.push_back(title + " - " + Plain(item->Caption));
      }
    }
  }
  for (const auto& button : f.toolbarCommands)
    wanted.push_back(std::string("Button - ") + button.tooltip);
  for (const std::string& name : wanted) EXPECT_TRUE(topics.count(name)) << name;
  EXPECT_EQ(topics.size(), wanted.size()) << "no topic for something the program lacks";
}

}  // namespace
}  // namespace pimbly
