#pragma once
// The language the program speaks, chosen once at start.
#include <string>
#include <vector>

namespace pimbly::ui {

// The wishes of this start: the language given with --lang, else the desktop's (LANGUAGE,
// then the locale).
std::vector<std::string> LanguageWishes(int argc, char* argv[]);

// Loads the program's translation for the first wish it has one for, with Qt's own for its
// dialogs, into the running application, and answers Tr from them. English, the source
// language, needs nothing loaded. Returns the language chosen ("en" for English).
std::string InstallTranslations(const std::vector<std::string>& wishes);

}  // namespace pimbly::ui
