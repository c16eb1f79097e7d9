// The help panel: the topic list read at start-up, the chosen topic's text read afresh.
#include "app/frm_paint.h"
#include "help/help_file.h"

namespace pimbly {

std::string frmPaint::HelpFilePath() { return platform_.ProgramFolder() + "/Help.txt"; }

// A file that cannot be read fails to the start-up, which reports it.
void frmPaint::OpenHelp() {
  std::vector<std::string> names = help::TopicNames(help::ReadHelpFile(HelpFilePath()));
  help::SortTopicNames(names);
  List1.Clear();
  for (auto& name : names) List1.AddItem(name);
}

void frmPaint::List1_Click() {
  if (List1.ListIndex < 0 || List1.ListIndex >= static_cast<int32_t>(List1.List.size())) return;
  const std::string& name = List1.List[List1.ListIndex];
  Label3.Caption = name;
  try {
    Text1.Text = help::TopicText(help::ReadHelpFile(HelpFilePath()), name);
  } catch (const std::exception& e) {
    // The list is already there; the child is told plainly, the reason goes to the log.
    LogFailure(e.what());
    Text1.Text = "Sorry, this help page cannot be read just now.";
  }
}

void frmPaint::mnuAbout_Click() { Picture18.Visible = true; }
void frmPaint::Picture21_Click() { Picture18.Visible = false; }
void frmPaint::Label2_Click() { Picture18.Visible = false; }

}  // namespace pimbly
