// Opening a picture: read the whole file (refusing giants unread), tell its kind from its
// bytes, hand it to the reader for that kind.
#include "surface/io/picture_io.h"

#include <new>

#include "surface/io/picture_io_internal.h"

namespace pimbly {

// Both ways in share one dispatch: the path version only fills a buffer and passes it on, so the
// checks for emptiness, size and kind apply to either. The bytes alone choose the reader, and a
// refusal made here returns false with its reason in `error`.
bool LoadPictureFromMemory(const unsigned char* data, size_t size, Surface& out,
                           std::string* error) {
  using picture_io::PictureKind;
  using picture_io::SetError;
  if (!data || size == 0) return SetError(error, "the file is empty");
  // Repeated here because a caller with bytes already in memory has not passed the limit given to
  // ReadFileBytes.
  if (size > static_cast<size_t>(picture_io::kMaxPictureFileBytes))
    return SetError(error, "the file is too large to be a picture this program opens");
  const PictureKind kind = picture_io::SniffPicture(data, size);
  try {
    switch (kind) {
      case PictureKind::kUnknown: return SetError(error, "not a picture file this program reads");
      case PictureKind::kOs2Icon:
        return SetError(error, "OS/2 icon and pointer files are not supported");
      case PictureKind::kWmf: return picture_io::DrawWmf(data, size, out, error);
      case PictureKind::kEmf: return picture_io::DrawEmf(data, size, out, error);
      // Any kind without a case above lands here, so a new non-raster PictureKind needs its own
      // case.
      default: return picture_io::DecodeRaster(data, size, kind, out, error);
    }
  } catch (const std::bad_alloc&) {
    // Catches a failed allocation inside any of the readers called above; other exceptions pass
    // through to the caller.
    return SetError(error, "not enough memory to open the picture");
  }
}

bool LoadPicture(const std::string& path, Surface& out, std::string* error) {
  std::vector<unsigned char> bytes;
  if (!picture_io::ReadFileBytes(path, picture_io::kMaxPictureFileBytes, bytes, error))
    return false;
  // An empty vector may give a null pointer with size 0, which the first check there refuses.
  return LoadPictureFromMemory(bytes.data(), bytes.size(), out, error);
}

}  // namespace pimbly
