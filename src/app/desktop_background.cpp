// The hidden "Set as Background" button: the picture becomes the desktop wallpaper.
#include <unistd.h>

#include <stdexcept>

#include "app/paint_window.h"
#include "platform/translate.h"
#include "surface/io/picture_io.h"

namespace pimbly {

// The program's folder, as long as its user may write there; an installed program's folder
// belongs to the system, so the picture then goes to the user's own data folder.
std::string PaintWindow::WallpaperPath() {
  std::string folder = platform_.ProgramFolder();
  if (access(folder.c_str(), W_OK) != 0) folder = platform_.UserDataFolder();
  if (folder.empty()) throw std::runtime_error("There is no folder to keep the wallpaper in.");
  return folder + "/MyFile.jpg";
}

// The file is a bitmap whatever its name says, written as Save writes; the picture's unsaved
// state is none of this command's business.
void PaintWindow::OnSetBackground() {
  // Each failure says, in one sentence a parent can act on, what went wrong; the details go to
  // the log.
  std::string message;
  try {
    message = Tr("Messages",
                 "The picture could not be saved for the desktop background; check that the "
                 "disk is not full and that you may write to your home folder.");
    const std::string path = WallpaperPath();
    std::string why;
    if (!SavePicture(PictureAsShown(), path, &why))
      throw std::runtime_error("The wallpaper file cannot be written: " + why);
    message = Fill(Tr("Messages",
                      "No desktop service answered, so choose %1 as the background "
                      "in your desktop's settings."),
                   {path});
    if (!platform_.SetWallpaper(path))
      throw std::runtime_error("No desktop service took the wallpaper " + path + ".");
  } catch (const std::exception& e) {
    LogFailure(e.what());
    platform_.MessageBox(message, MsgStyle::OkError, kAppTitle);
  }
}

}  // namespace pimbly
