// The help panel: it shows the help book (help/help_book.h), opened at start-up.
#include <string>

#include "app/paint_window.h"
#include "app/window_routes.h"
#include "platform/translate.h"

namespace pimbly {

std::string PaintWindow::HelpFilePath() {
  return HelpBook::FileFor(platform_.ProgramFolder(), UiLanguage());
}

// The panel shows the book: its list, the chosen topic's title and page. A help file that
// cannot be read stops nothing; the reason goes to the log.
void PaintWindow::ShowHelpPage() {
  helpTopicTitle.Caption = helpBook.Title();
  helpText.Text = helpBook.Page();
}

void PaintWindow::OpenHelp() {
  const std::string failure = helpBook.Open(HelpFilePath());
  helpTopics.List = helpBook.Topics();
  helpTopics.ListIndex = -1;
  if (failure.empty()) return;
  LogFailure(failure);
  ShowHelpPage();
}

void PaintWindow::OnHelpTopicChosen() {
  if (helpTopics.ListIndex < 0 ||
      helpTopics.ListIndex >= static_cast<int32_t>(helpBook.Topics().size()))
    return;
  const std::string failure = helpBook.Choose(helpTopics.ListIndex, HelpFilePath());
  if (!failure.empty()) LogFailure(failure);
  ShowHelpPage();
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
