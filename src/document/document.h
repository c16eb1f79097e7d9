#pragma once
// The document: where the canvas's picture came from, whether it has unsaved changes, and
// its history of steps.
#include <string>

#include "document/history.h"

namespace pimbly {

// The program's name: the window's caption and every message box carry it.
constexpr const char* kAppTitle = "Pimbly Paint";

struct Document {
  std::string fileName;   // empty until the picture is opened or saved
  bool modified = false;  // changed since it was last opened, saved or started anew
  History history;

  // "Untitled - Pimbly Paint", or the file's path before the program's name.
  std::string Caption() const;
};

}  // namespace pimbly
