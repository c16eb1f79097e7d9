// The help panel: the topic list read at start-up, the chosen topic's text read afresh.
#include <filesystem>

#include "app/paint_window.h"
#include "app/window_routes.h"
#include "help/help_file.h"
#include "platform/translate.h"

namespace pimbly {

// Help.txt is the English help; a language's own, same format, sits beside it ("Help.de.txt")
// and is read when it is there.
std::string PaintWindow::HelpFilePath() {
  const std::string folder = platform_.ProgramFolder();
  const std::string& language = UiLanguage();
  if (language != "en") {
    const std::string own = folder + "/Help." + language + ".txt";
    std::error_code ec;
    if (std::filesystem::is_regular_file(own, ec)) return own;
  }
  return folder + "/Help.txt";
}

// A help file that cannot be read leaves the list empty and says so in the panel, where the
// child looks for help; the reason goes to the log. Nothing stops the window for it.
void PaintWindow::OpenHelp() {
  helpTopics.Clear();
  std::vector<std::string> names;
  try {
    names = help::TopicNames(help::ReadHelpFile(HelpFilePath()));
  } catch (const std::exception& e) {
    LogFailure(e.what());
    helpTopicTitle.Caption.clear();
    helpText.Text = Tr("Messages", "Sorry, the help pages cannot be read just now.");
    return;
  }
  help::SortTopicNames(names);
  for (auto& name : names) helpTopics.AddItem(name);
}

void PaintWindow::OnHelpTopicChosen() {
  if (helpTopics.ListIndex < 0 ||
      helpTopics.ListIndex >= static_cast<int32_t>(helpTopics.List.size()))
    return;
  const std::string& name = helpTopics.List[helpTopics.ListIndex];
  helpTopicTitle.Caption = name;
  try {
    helpText.Text = help::TopicText(help::ReadHelpFile(HelpFilePath()), name);
  } catch (const std::exception& e) {
    // The list is already there; the child is told plainly, the reason goes to the log.
    LogFailure(e.what());
    helpText.Text = Tr("Messages", "Sorry, this help page cannot be read just now.");
  }
}

void PaintWindow::OnAbout() { helpPanel.Visible = true; }
void PaintWindow::OnHelpCloseBox() { helpPanel.Visible = false; }
void PaintWindow::OnHelpCloseMark() { helpPanel.Visible = false; }

void RouteHelpPanel(PaintWindow& f, EventRoutes& r) {
  using E = ControlEvent;
  r.On(f.helpTopics, E::Click, Plain([&f] { f.OnHelpTopicChosen(); }));
  r.On(f.helpCloseBox, E::Click, Plain([&f] { f.OnHelpCloseBox(); }));
  r.On(f.helpCloseMark, E::Click, Plain([&f] { f.OnHelpCloseMark(); }));
}

}  // namespace pimbly
