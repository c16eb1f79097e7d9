#include "platform/own_pictures.h"

#include <vector>

#include "surface/io/picture_io.h"
#include "surface/io/picture_io_internal.h"
#include "tools/cursors.h"

namespace pimbly {

namespace {
// Far above any icon, swatch, brush or pointer; a damaged folder cannot make start-up read a
// giant file.
constexpr int64_t kMaxOwnPictureBytes = 4 * 1024 * 1024;
}  // namespace

bool Platform::OwnPicture(const std::string& name, std::vector<unsigned char>& bytes) {
  return picture_io::ReadFileBytes(ProgramFolder() + "/" + name, kMaxOwnPictureBytes, bytes,
                                   nullptr);
}

bool LoadOwnPicture(Platform& platform, const std::string& name, Surface& out) {
  std::vector<unsigned char> bytes;
  return platform.OwnPicture(name, bytes) && LoadPictureFromMemory(bytes.data(), bytes.size(), out);
}

std::shared_ptr<const PointerIcon> LoadOwnPointer(Platform& platform, const std::string& name) {
  std::vector<unsigned char> bytes;
  if (!platform.OwnPicture(name, bytes)) return nullptr;
  return PointerIconFromBytes(bytes.data(), bytes.size());
}

}  // namespace pimbly
