#pragma once
// Reading and writing picture files. Every file is untrusted input: a corrupt, truncated or
// absurdly large file is refused (false), never a crash, a hang or a huge allocation.
#include <optional>
#include <string>
#include <vector>

#include "surface/surface.h"

namespace pimbly {

// Largest picture the program opens: a side and a total pixel count.
constexpr int32_t kMaxPictureSide = 16384;
constexpr int64_t kMaxPicturePixels = 64ll * 1024 * 1024;  // 256 MiB of 32-bit pixels

// Reads bitmap (.bmp/.dib, OS/2, RLE, bit fields), GIF (first frame), JPEG, PNG, icon and
// cursor (largest image), WMF and EMF files, judged by content. Transparent pixels become
// white. On success `out` holds the picture at its natural size.
bool LoadPicture(const std::string& path, Surface& out, std::string* error = nullptr);
bool LoadPictureFromMemory(const unsigned char* data, size_t size, Surface& out,
                           std::string* error = nullptr);
// Whether a file's first bytes are those of a picture LoadPicture reads, whatever its name.
// Reads a few bytes of a plain file only (never waits on a pipe or a device).
bool LooksLikePictureFile(const std::string& path);

// A pointer file: the picture (with transparency as a mask) and the hot spot.
struct CursorImage {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> argb;  // 0xAARRGGBB, premultiplied no, row-major
  int32_t hotX = 0, hotY = 0;
};
bool LoadCursorFile(const std::string& path, CursorImage& out);
bool LoadCursorFromMemory(const unsigned char* data, size_t size, CursorImage& out);

// The kinds of file Save writes.
enum class SaveFormat {
  kBitmap,  // an uncompressed 24-bit Windows bitmap
  kPng,     // an 8-bit RGB PNG
};
// The kind a file name asks for by its extension (any case): .bmp and .dib a bitmap, .png a
// PNG; none for any other name.
std::optional<SaveFormat> SaveFormatOf(const std::string& path);

// Writes the picture as `format`, every colour kept exactly. The bytes go to an unnamed file in
// the same folder (a hidden named one where the file system has none), flushed and then renamed
// over `path`, so a failed or killed save leaves any old file intact and nothing beside it. An
// existing file keeps its permission bits (never setuid or setgid); in a shared sticky folder
// a link another user made is not followed.
bool SavePicture(const Surface& picture, const std::string& path, std::string* error = nullptr,
                 SaveFormat format = SaveFormat::kBitmap);

// Changes pixels in place in a bitmap SavePicture wrote, for a copy kept up to date by what
// changed rather than written whole each time. Unlike a save it is not atomic: a crash during
// the writes leaves a bitmap whose changed places are part old, part new.
class BitmapPatch {
 public:
  BitmapPatch() = default;
  ~BitmapPatch();
  BitmapPatch(const BitmapPatch&) = delete;
  BitmapPatch& operator=(const BitmapPatch&) = delete;
  // False unless `path` is a plain file (not reached through a link) holding exactly the
  // bitmap SavePicture writes of a width x height picture.
  bool Open(const std::string& path, int32_t width, int32_t height, std::string* error = nullptr);
  // Pixels (0x00BBGGRR) of row `y`, from column `x` on.
  bool Write(int32_t x, int32_t y, const uint32_t* pixels, int32_t count,
             std::string* error = nullptr);
  // Once every write is on the disk.
  bool Finish(std::string* error = nullptr);

 private:
  int fd_ = -1;
  int32_t width_ = 0, height_ = 0;
  std::vector<unsigned char> row_;
};

}  // namespace pimbly
