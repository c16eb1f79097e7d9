/*
 * Read failures, thrown as exceptions, end here as a sentence on the page and a returned reason.
 * Open fills the list first; Choose then finds a topic's text by its listed name.
 */
#include "help/help_book.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "help/help_file.h"
#include "platform/translate.h"

namespace pimbly {

std::string HelpBook::FileFor(const std::string& folder, const std::string& language) {
  if (language != "en") {
    const std::string own = folder + "/Help." + language + ".txt";
    // Given an error code it does not throw: a path that cannot be examined counts as absent.
    std::error_code ec;
    if (std::filesystem::is_regular_file(own, ec)) return own;
  }
  return folder + "/Help.txt";
}

std::string HelpBook::Open(const std::string& path) {
  // Emptied before the read, so after a failure Choose refuses every index.
  topics_.clear();
  chosen_ = -1;
  std::vector<std::string> names;
  try {
    names = help::TopicNames(help::ReadHelpFile(path));
  } catch (const std::exception& e) {
    title_.clear();
    page_ = Tr("Messages", "Sorry, the help pages cannot be read just now.");
    return e.what();
  }
  help::SortTopicNames(names);
  topics_ = std::move(names);
  return {};
}

std::string HelpBook::Choose(int32_t index, const std::string& path) {
  if (index < 0 || index >= static_cast<int32_t>(topics_.size())) return {};
  chosen_ = index;
  title_ = topics_[index];
  try {
    // A topic gone since Open gives an empty page, not an error.
    page_ = help::TopicText(help::ReadHelpFile(path), title_);
  } catch (const std::exception& e) {
    // The list is already there; the page says so plainly.
    page_ = Tr("Messages", "Sorry, this help page cannot be read just now.");
    return e.what();
  }
  return {};
}

}  // namespace pimbly
