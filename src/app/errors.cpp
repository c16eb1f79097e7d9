// Failure messages: every command reports its failures through one procedure, by code.
#include <exception>

#include <QLoggingCategory>

#include "app/paint_window.h"

namespace pimbly {

Q_LOGGING_CATEGORY(lcCommands, "pimbly.commands")

void PaintWindow::ShowErrorMessage(int32_t errorCode, const std::string& message) {
  static const char* const kLines[5][2] = {
      {nullptr, nullptr},
      {"Cannot write to the disk.", "Make sure the disk is not full or write-protected."},
      {"Cannot print the file.", "Make sure the print is ready."},
      {"Cannot open the file.", "The file may be corrupt or not a valid picture file."},
      {"Cannot drawing using the selected tool.", "The needed file may be missing."}};
  if (errorCode < 0 || errorCode > 4) return;
  const std::string text =
      errorCode == 0 ? message
                     : std::string(kLines[errorCode][0]) + "\r\n\r\n" + kLines[errorCode][1];
  platform_.MessageBox(text, MsgStyle::OkError, kAppTitle);
}

void PaintWindow::LogFailure(const std::string& reason) {
  qCWarning(lcCommands, "%s", reason.c_str());
}

void PaintWindow::ReportFailure(int32_t errorCode, const std::string& reason) {
  LogFailure(reason);
  ShowErrorMessage(errorCode, errorCode == 0 ? reason : std::string());
}

}  // namespace pimbly
