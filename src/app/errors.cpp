// Failure messages: every command reports its failures through one procedure, by code.
#include <exception>

#include <QLoggingCategory>

#include "app/paint_window.h"
#include "platform/translate.h"

namespace pimbly {

Q_LOGGING_CATEGORY(lcCommands, "pimbly.commands")

void PaintWindow::ShowErrorMessage(int32_t errorCode, const std::string& message) {
  static const char* const kLines[5][2] = {
      {nullptr, nullptr},
      {TR_NOOP("Messages", "Cannot write to the disk."),
       TR_NOOP("Messages", "Make sure the disk is not full or write-protected.")},
      {TR_NOOP("Messages", "Cannot print the file."),
       TR_NOOP("Messages", "Make sure the print is ready.")},
      {TR_NOOP("Messages", "Cannot open the file."),
       TR_NOOP("Messages", "The file may be corrupt or not a valid picture file.")},
      {TR_NOOP("Messages", "Cannot drawing using the selected tool."),
       TR_NOOP("Messages", "The needed file may be missing.")}};
  if (errorCode < 0 || errorCode > 4) return;
  // A reason of its own is translated when it is one of the program's sentences (marked where
  // it is thrown); what a library or the system says stays as it came.
  const std::string text = errorCode == 0 ? Tr("Messages", message)
                                          : Tr("Messages", kLines[errorCode][0]) + "\r\n\r\n" +
                                                Tr("Messages", kLines[errorCode][1]);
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
