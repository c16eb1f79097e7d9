#include "ui/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pimbly::ui {

QString DataFolderFor(const QString& executableFolder) {
  const QString installed =
      QDir::cleanPath(executableFolder + QStringLiteral("/../share/pimbly-paint"));
  // The pointer files are the one folder every start needs: their presence marks the data.
  if (QFileInfo(installed + QStringLiteral("/Cursors")).isDir()) return installed;
  return QDir::cleanPath(executableFolder);
}

QString DataFolder() { return DataFolderFor(QCoreApplication::applicationDirPath()); }

}  // namespace pimbly::ui
