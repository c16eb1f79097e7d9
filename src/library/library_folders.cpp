// Library folders: backgrounds, stickers and stamps installed on disk beside the built-in
// catalogue, found once at start-up.
#include "library/library_folders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace pimbly {

namespace fs = std::filesystem;

namespace {

// Alphabetical as a child reads it: letter case does not separate "apple" from "Zoo".
bool ByName(const std::string& a, const std::string& b) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  const bool less = std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
  const bool greater = std::lexicographical_compare(
      b.begin(), b.end(), a.begin(), a.end(),
      [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
  return less || (!greater && a < b);
}

// Names of the entries of `folder` that pass `keep`. Every failure (no such folder, no right
// to read it, a link that leads nowhere) ends the listing with what was found so far: a
// library someone left half readable must not keep the program from starting.
template <class Keep>
std::vector<std::string> List(const std::string& folder, Keep keep) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code typeError;
    if (keep(*it, typeError) && !typeError) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), ByName);
  return names;
}

}  // namespace

std::vector<std::string> ListedFiles(const std::string& folder) {
  return List(folder, [](const fs::directory_entry& e, std::error_code& ec) {
    return e.is_regular_file(ec);
  });
}

std::vector<std::string> Subfolders(const std::string& parent) {
  return List(parent,
              [](const fs::directory_entry& e, std::error_code& ec) { return e.is_directory(ec); });
}

}  // namespace pimbly
