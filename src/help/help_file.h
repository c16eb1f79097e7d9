#pragma once
// The help file: free text in which "<name>" starts a topic. These functions read it and pick
// it apart; they know nothing of the window.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pimbly::help {

// A help file larger than this is refused rather than read whole.
constexpr size_t kMaxHelpFileBytes = 64u << 20;
// Names longer than this are not topics but stray text between a lone "<" and a later ">";
// listing them all could take memory in proportion to the square of the file's size.
constexpr size_t kMaxTopicNameBytes = 256;
constexpr size_t kMaxTopics = 5000;

// The whole file; throws when it is not a plain file, cannot be read, or is too large.
std::string ReadHelpFile(const std::string& path);

// Every name between a "<" and the first ">" at or after it, in the order of the "<"s; a "<"
// inside a name starts a name of its own.
std::vector<std::string> TopicNames(std::string_view s);

// Sorted as a list box sorts: letter case and accents ignored, equal names kept in file order.
void SortTopicNames(std::vector<std::string>& names);

// The text of the topic listed as `name`: from the second character after its first marker
// (found with letter case ignored, the name trimmed of blanks) up to the next "<" or the end.
// Empty when the marker is not in the file.
std::string TopicText(std::string_view s, std::string_view name);

}  // namespace pimbly::help
