// Opening a picture: read the whole file (refusing giants unread), tell its kind from its
// bytes, hand it to the reader for that kind.
#include "surface/io/picture_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <sys/stat.h>

#include "surface/io/picture_io_internal.h"

namespace pimbly {
namespace {

using picture_io::PictureKind;
using picture_io::SetError;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes, std::string* error) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return SetError(error, "cannot open " + path + ": " + std::strerror(errno));
  struct stat info {};
  if (fstat(fileno(file.get()), &info) != 0)
    return SetError(error, "cannot read " + path + ": " + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return SetError(error, path + " is not a file");
  if (info.st_size > picture_io::kMaxPictureFileBytes)
    return SetError(error, path + " is too large to be a picture this program opens");
  bytes.resize(static_cast<size_t>(info.st_size));
  const size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file.get());
  if (got != bytes.size() || std::ferror(file.get()))
    return SetError(error, "cannot read " + path + ": " + std::strerror(errno ? errno : EIO));
  return true;
}

}  // namespace

bool LoadPictureFromMemory(const unsigned char* data, size_t size, Surface& out, std::string* error) {
  if (!data || size == 0) return SetError(error, "the file is empty");
  if (size > static_cast<size_t>(picture_io::kMaxPictureFileBytes))
    return SetError(error, "the file is too large to be a picture this program opens");
  const PictureKind kind = picture_io::SniffPicture(data, size);
  try {
    switch (kind) {
      case PictureKind::kUnknown:
        return SetError(error, "not a picture file this program reads");
      case PictureKind::kOs2Icon:
        return SetError(error, "OS/2 icon and pointer files are not supported");
      case PictureKind::kWmf:
      case PictureKind::kEmf: {
        picture_io::SvgPicture svg;
        const bool drawn = kind == PictureKind::kWmf ? picture_io::WmfToSvg(data, size, svg, error)
                                                     : picture_io::EmfToSvg(data, size, svg, error);
        return drawn && picture_io::RenderSvg(svg, out, error);
      }
      default:
        return picture_io::DecodeRaster(data, size, kind, out, error);
    }
  } catch (const std::bad_alloc&) {
    return SetError(error, "not enough memory to open the picture");
  }
}

bool LoadPicture(const std::string& path, Surface& out, std::string* error) {
  std::vector<unsigned char> bytes;
  if (!ReadWholeFile(path, bytes, error)) return false;
  return LoadPictureFromMemory(bytes.data(), bytes.size(), out, error);
}

}  // namespace pimbly
