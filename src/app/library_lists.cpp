// The sticker and scene lists of the library folders on disk, read once at start-up.
#include <filesystem>
#include <string>

#include "app/paint_window.h"
#include "library/library_folders.h"
#include "platform/translate.h"

namespace pimbly {

namespace fs = std::filesystem;

namespace {
// The strip's corner mark: red without a library on disk, green with one.
constexpr Color kIndicatorRed = 0x0000FF;
constexpr Color kIndicatorGreen = 0x00FF00;
}  // namespace

bool PaintWindow::FolderExists(const std::string& SFullPath) {
  std::error_code ec;
  // The error code overload keeps a missing or unreadable path from throwing; it simply counts as
  // no folder.
  return fs::is_directory(SFullPath, ec) && !ec;
}

void PaintWindow::LoadingBackgroundAndStamp() {
  std::string base;
  for (const std::string& candidate : platform_.LibraryBases()) {
    // The first base that holds the library wins. Names are appended directly, so each base must
    // end in a separator.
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
  // Stickers and stamps share one pair of lists, stickers first; only the suffix tells them apart.
  const Kind kinds[] = {
      {"Zorvane/Source/Backgrounds/", TR_NOOP("Stickers", "-Background"), sceneNames, sceneFolders},
      {"Zorvane/Source/Stickers/", TR_NOOP("Stickers", "-Sticker"), stickerNames, stickerFolders},
      {"Zorvane/Source/Stamps/", TR_NOOP("Stickers", "-Stamp"), stickerNames, stickerFolders},
  };
  for (const Kind& kind : kinds) {
    const std::string parent = base + kind.parent;
    if (!FolderExists(parent)) continue;
    for (const std::string& name : Subfolders(parent)) {
      // A folder with no listed files gets no entry.
      if (ListedFiles(parent + name).empty()) continue;
      kind.display.AddItem(name + Tr("Stickers", kind.suffix));
      // Both lists grow together, so one index finds an entry's text and its parent folder.
      kind.address.AddItem(parent);
    }
  }
}

std::string PaintWindow::LibraryEntryFolder(const ListControl& address, int32_t j,
                                            const std::string& display) const {
  if (j < 0 || j >= static_cast<int32_t>(address.List.size())) return {};
  // Cutting at the last dash keeps dashes in the folder's own name: "Farm-Animals-Sticker" gives
  // "Farm-Animals". A translated suffix must therefore have its only dash in front.
  const size_t dash = display.rfind('-');
  return address.List[j] + display.substr(0, dash == std::string::npos ? display.size() : dash);
}

}  // namespace pimbly
