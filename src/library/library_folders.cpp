// Library folders: backgrounds, stickers and stamps installed on disk beside the built-in
// catalogue, found once at start-up.
#include "library/library_folders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "app/paint_window.h"

namespace pimbly {

namespace fs = std::filesystem;

namespace {

constexpr Color kIndicatorRed = 0x0000FF;
constexpr Color kIndicatorGreen = 0x00FF00;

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

bool PaintWindow::FolderExists(const std::string& SFullPath) {
  std::error_code ec;
  return fs::is_directory(SFullPath, ec) && !ec;
}

void PaintWindow::LoadingBackgroundAndStamp() {
  std::string base;
  for (const std::string& candidate : platform_.LibraryBases()) {
    if (FolderExists(candidate + "Zorvane/")) {
      base = candidate;
      break;
    }
  }
  if (base.empty()) {
    libraryIndicator.BackColor = kIndicatorRed;
    return;
  }
  libraryIndicator.BackColor = kIndicatorGreen;

  struct Kind {
    const char* parent;
    const char* suffix;
    ListControl& display;
    ListControl& address;
  };
  const Kind kinds[] = {
      {"Zorvane/Source/Backgrounds/", "-Background", sceneNames, sceneFolders},
      {"Zorvane/Source/Stickers/", "-Sticker", stickerNames, stickerFolders},
      {"Zorvane/Source/Stamps/", "-Stamp", stickerNames, stickerFolders},
  };
  for (const Kind& kind : kinds) {
    const std::string parent = base + kind.parent;
    if (!FolderExists(parent)) continue;
    for (const std::string& name : Subfolders(parent)) {
      if (ListedFiles(parent + name).empty()) continue;
      kind.display.AddItem(name + kind.suffix);
      kind.address.AddItem(parent);
    }
  }
}

std::string PaintWindow::LibraryEntryFolder(const ListControl& address, int32_t j,
                                            const std::string& display) const {
  if (j < 0 || j >= static_cast<int32_t>(address.List.size())) return {};
  const size_t dash = display.rfind('-');
  return address.List[j] + display.substr(0, dash == std::string::npos ? display.size() : dash);
}

}  // namespace pimbly
