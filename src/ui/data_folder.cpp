#include "ui/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pimbly::ui {

QString DataFolderFor(const QString& executableFolder) {
  const QString installed =
      QDir::cleanPath(executableFolder + QStringLiteral("/../share/pimbly-paint"));
  // The licences come with every copy of the data: their presence marks it.
  if (QFileInfo(installed + QStringLiteral("/LICENSES")).isDir()) return installed;
  return QDir::cleanPath(executableFolder);
}

QString DataFolder() { return DataFolderFor(QCoreApplication::applicationDirPath()); }

}  // namespace pimbly::ui
