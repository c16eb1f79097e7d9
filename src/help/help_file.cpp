#include "help/help_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "surface/io/plain_file.h"

namespace pimbly::help {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

// A name as it sorts: letter case ignored, and the accented letters of the Latin languages
// (two bytes in UTF-8, "\xC3" and one of 0x80 to 0xBF) as their plain letter, so that the
// French "Édition" sorts among the E's, not after every plain name.
std::string SortKey(std::string_view s) {
  // Latin-1's letters 0xC0 to 0xFF by their plain letter; '~' for the signs among them.
  static constexpr char kPlain[] =
      "aaaaaaaceeeeiiiidnooooo~ouuuuyts"
      "aaaaaaaceeeeiiiidnooooo~ouuuuyty";
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const auto next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
    if (c == 0xC3 && next >= 0x80 && next <= 0xBF) {
      out += kPlain[next - 0x80];
      ++i;
    } else {
      out += Lower(s[i]);
    }
  }
  return out;
}

std::string_view Trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ReadHelpFile(const std::string& path) {
  // Opened as a picture file is: a named pipe or a device put in its place must not hang the
  // window, nor a giant file fill the memory.
  std::vector<unsigned char> bytes;
  std::string why;
  if (!ReadPlainFile(path, static_cast<int64_t>(kMaxHelpFileBytes), true, bytes, &why))
    throw std::runtime_error("The help file " + path + " cannot be read: " + why);
  return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> TopicNames(std::string_view s) {
  std::vector<std::string> names;
  // The ">" that closes a name also closes every "<" before it that follows the previous
  // ">": it is looked up once, not again for each "<".
  size_t close = 0;
  bool searched = false;
  for (size_t i = 0; i < s.size() && names.size() < kMaxTopics; ++i) {
    if (s[i] != '<') continue;
    if (!searched || close < i) {
      close = s.find('>', i);
      searched = true;
    }
    if (close == std::string_view::npos) break;  // no ">" after this "<" nor any later one
    const size_t length = close - i - 1;
    if (length <= kMaxTopicNameBytes) names.emplace_back(s.substr(i + 1, length));
  }
  return names;
}

void SortTopicNames(std::vector<std::string>& names) {
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ka = SortKey(a), kb = SortKey(b);
    return std::lexicographical_compare(
        ka.begin(), ka.end(), kb.begin(), kb.end(), [](char x, char y) {
          return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
  });
}

std::string TopicText(std::string_view s, std::string_view name) {
  const std::string marker = "<" + Folded(Trimmed(name)) + ">";
  const size_t p = Folded(s).find(marker);
  if (p == std::string::npos) return {};
  const size_t start = p + marker.size() + 1;
  if (start >= s.size()) return {};
  const size_t end = s.find('<', start);
  return std::string(s.substr(start, end == std::string_view::npos ? s.npos : end - start));
}

}  // namespace pimbly::help
