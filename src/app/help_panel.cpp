// The help panel: the topic list read at start-up, the chosen topic's text read afresh.
#include "app/paint_window.h"
#include "app/window_routes.h"
#include "help/help_file.h"

namespace pimbly {

std::string PaintWindow::HelpFilePath() { return platform_.ProgramFolder() + "/Help.txt"; }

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
    helpText.Text = "Sorry, the help pages cannot be read just now.";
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
    helpText.Text = "Sorry, this help page cannot be read just now.";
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
