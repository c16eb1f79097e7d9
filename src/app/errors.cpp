// Failure messages: every command reports its failures through one procedure, by code.
#include <exception>

#include <QLoggingCategory>

#include "app/frm_paint.h"

namespace pimbly {

Q_LOGGING_CATEGORY(lcCommands, "pimbly.commands")

void frmPaint::ShowErrMessage(int32_t intErr, const std::string& strErrMessage) {
  static const char* const kLines[5][2] = {
      {nullptr, nullptr},
      {"Cannot write to the disk.", "Make sure the disk is not full or write-protected."},
      {"Cannot print the file.", "Make sure the print is ready."},
      {"Cannot open the file.", "The file may be corrupt or not a valid picture file."},
      {"Cannot drawing using the selected tool.", "The needed file may be missing."}};
  if (intErr < 0 || intErr > 4) return;
  const std::string text =
      intErr == 0 ? strErrMessage : std::string(kLines[intErr][0]) + "\r\n\r\n" + kLines[intErr][1];
  platform_.MessageBox(text, MsgStyle::OkError, kAppTitle);
}

void frmPaint::LogFailure(const std::string& reason) {
  qCWarning(lcCommands, "%s", reason.c_str());
}

void frmPaint::ReportFailure(int32_t intErr, const std::string& reason) {
  LogFailure(reason);
  ShowErrMessage(intErr, intErr == 0 ? reason : std::string());
}

}  // namespace pimbly
