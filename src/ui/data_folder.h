#pragma once
// Where the program's own data (pointers, brushes, help, licences, icons) lives.
#include <QString>

namespace pimbly::ui {

// Installed, the data sits in ../share/pimbly-paint beside the bin folder; in the build folder
// it sits beside the executable. Found from the executable's folder, so any install prefix and
// a DESTDIR staging work alike.
QString DataFolderFor(const QString& executableFolder);
QString DataFolder();

}  // namespace pimbly::ui
