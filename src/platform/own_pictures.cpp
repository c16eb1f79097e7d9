/*
 * Reads pictures in the calling process by loading a file's bytes whole, under a size cap, and
 * then decoding them from memory. The two free functions get their bytes through the virtual
 * OwnPicture, so a platform that overrides it also changes what they decode. A failed read comes
 * back as false, a null pointer or Refused, while a failed thumbnail is simply passed over.
 */
#include "platform/own_pictures.h"

#include <vector>

#include "surface/io/masked_picture.h"
#include "surface/io/picture_io.h"
#include "surface/io/picture_io_internal.h"
#include "surface/io/picture_reader.h"
#include "surface/io/plain_file.h"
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

ReadOutcome Platform::ReadPicture(const PictureRequest& request, MaskedPicture& out,
                                  std::string& why) {
  // Stays false when the lambda returns early, so a file that cannot be loaded ends as Refused
  // without being decoded.
  bool read = false;
  RunBusy([&] {
    std::vector<unsigned char> bytes;
    if (!ReadPlainFile(request.path, picture_io::kMaxPictureFileBytes, request.followLink, bytes,
                       &why))
      return;
    if (request.masked) {
      read = LoadMaskedPictureFromMemory(bytes, out, request.width, request.height, &why);
    } else {
      // Decoding here fills only Image, so a mask left in `out` by an earlier read has to go
      // first.
      out.Opaque.clear();
      read = LoadPictureFromMemory(bytes.data(), bytes.size(), out.Image, &why);
    }
  });
  return read ? ReadOutcome::Read : ReadOutcome::Refused;
}

void Platform::ReadThumbnails(std::vector<PictureRequest> requests, ThumbnailTaker onEach,
                              std::function<void()> onDone, ThumbnailLane) {
  for (size_t i = 0; i < requests.size(); ++i) {
    const PictureRequest& request = requests[i];
    std::vector<unsigned char> bytes;
    MaskedPicture thumbnail;
    // A failed request makes no call, so the indexes onEach sees can have gaps: if the second of
    // three fails, it gets 0 and 2.
    if (ReadPlainFile(request.path, picture_io::kMaxPictureFileBytes, request.followLink, bytes,
                      nullptr) &&
        LoadMaskedPictureFromMemory(bytes, thumbnail, request.width, request.height))
      onEach(i, thumbnail);
  }
  if (onDone) onDone();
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
