#pragma once
// The help book: the topics of the help file, listed once when the book is opened, and the
// page of the chosen topic, read afresh from the file each time a topic is chosen, so an
// edited help file shows at once without a new list. A file that cannot be read leaves a
// page that says so in a sentence, where the child looks for help.
#include <cstdint>
#include <string>
#include <vector>

namespace pimbly {

class HelpBook {
 public:
  // The English help is "Help.txt" in `folder`; a language's own, in the same format, sits
  // beside it ("Help.de.txt") and is taken when it is there.
  static std::string FileFor(const std::string& folder, const std::string& language);

  // Lists the topics of the help file at `path`, sorted as a list box sorts, with none chosen.
  // Returns why the file could not be read (for the log), or an empty string.
  std::string Open(const std::string& path);
  // Chooses the topic at `index` in the list and reads its page from `path`. A choice outside
  // the list changes nothing. Returns why the page could not be read, or an empty string.
  std::string Choose(int32_t index, const std::string& path);

  const std::vector<std::string>& Topics() const { return topics_; }
  int32_t Chosen() const { return chosen_; }  // -1 while none is
  const std::string& Title() const { return title_; }
  const std::string& Page() const { return page_; }

 private:
  std::vector<std::string> topics_;
  int32_t chosen_ = -1;
  std::string title_, page_;
};

}  // namespace pimbly
