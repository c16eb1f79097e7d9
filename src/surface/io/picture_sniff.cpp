// Which reader a file needs, judged by its first bytes only: names and extensions lie (a JPEG
// saved as "photo.bmp", a bitmap named ".dib").
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "surface/io/picture_io.h"
#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {
namespace {

// The length test comes first, so a file shorter than the signature is never compared past its
// end.
bool StartsWith(const unsigned char* data, size_t size, const char* magic, size_t length) {
  return size >= length && std::memcmp(data, magic, length) == 0;
}

// A packed bitmap carries no signature, so its header fields must all be plausible instead.
// Sixteen bytes reach the last field read below, the bit count at offset 14.
bool IsPackedDib(const unsigned char* d, size_t size) {
  if (size < 16) return false;
  const uint32_t headerSize = ReadU32(d);
  // The 12-byte header holds 16-bit sides, which puts the plane count at 8 and the bit count at
  // 10; byte 11 is that count's high half and must be zero.
  if (headerSize == 12)
    return ReadU16(d + 8) == 1 && (d[10] == 1 || d[10] == 4 || d[10] == 8 || d[10] == 24) &&
           d[11] == 0;
  const bool knownSize = headerSize == 40 || headerSize == 52 || headerSize == 56 ||
                         headerSize == 64 || headerSize == 108 || headerSize == 124;
  if (!knownSize || size < headerSize) return false;
  // Longer headers hold 32-bit sides, so the same two fields sit four bytes further on.
  const uint16_t bits = ReadU16(d + 14);
  return ReadU16(d + 12) == 1 &&
         (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

bool IsStandardWmf(const unsigned char* d, size_t size) {
  // META_HEADER: type 1 (memory) or 2 (disk), header size 9 words, version 1.0 or 3.0.
  if (size < 18) return false;
  const uint16_t type = ReadU16(d), words = ReadU16(d + 2), version = ReadU16(d + 4);
  return (type == 1 || type == 2) && words == 9 && (version == 0x0100 || version == 0x0300);
}

}  // namespace

// Order matters: distinct signatures are tried first and looser field checks later, so a file gets
// the first kind that fits.
PictureKind SniffPicture(const unsigned char* d, size_t size) {
  if (size < 4) return PictureKind::kUnknown;
  if (StartsWith(d, size, "BM", 2)) return PictureKind::kBmp;
  if (StartsWith(d, size, "BA", 2)) return PictureKind::kBmpArray;
  // Two letters could begin any text, so the 12-byte bitmap header must also follow the 14-byte
  // file header; 14 + 4 gives the 18 bytes needed.
  for (const char* os2 : {"CI", "CP", "IC", "PT"})
    if (StartsWith(d, size, os2, 2) && size >= 18 && ReadU32(d + 14) == 12)
      return PictureKind::kOs2Icon;
  if (StartsWith(d, size, "GIF87a", 6) || StartsWith(d, size, "GIF89a", 6))
    return PictureKind::kGif;
  if (StartsWith(d, size, "\xFF\xD8\xFF", 3)) return PictureKind::kJpeg;
  if (StartsWith(d, size, "\x89PNG\r\n\x1A\n", 8)) return PictureKind::kPng;
  // A directory that counts no images is not taken as an icon or cursor and falls through to the
  // later tests.
  if (size >= 6 && ReadU16(d) == 0 && ReadU16(d + 4) > 0) {
    if (ReadU16(d + 2) == 1) return PictureKind::kIco;
    if (ReadU16(d + 2) == 2) return PictureKind::kCur;
  }
  if (ReadU32(d) == 0x9AC6CDD7u || IsStandardWmf(d, size)) return PictureKind::kWmf;
  // EMR_HEADER: record type 1 with the " EMF" signature at offset 40.
  if (size >= 44 && ReadU32(d) == 1 && ReadU32(d + 40) == 0x464D4520u) return PictureKind::kEmf;
  // Tried last because nothing but plausible numbers identifies it.
  if (IsPackedDib(d, size)) return PictureKind::kPackedDib;
  return PictureKind::kUnknown;
}

const char* PictureKindName(PictureKind kind) {
  switch (kind) {
    case PictureKind::kBmp: return "bitmap";
    case PictureKind::kBmpArray: return "OS/2 bitmap array";
    case PictureKind::kOs2Icon: return "OS/2 icon";
    case PictureKind::kPackedDib: return "device-independent bitmap";
    case PictureKind::kGif: return "GIF";
    case PictureKind::kJpeg: return "JPEG";
    case PictureKind::kPng: return "PNG";
    case PictureKind::kIco: return "icon";
    case PictureKind::kCur: return "cursor";
    case PictureKind::kWmf: return "Windows metafile";
    case PictureKind::kEmf: return "enhanced metafile";
    case PictureKind::kUnknown: break;
  }
  return "unknown";
}

namespace {
// Lowered only by the fuzz target (SetReadLimitsForFuzzing).
int64_t gPixelCap = kMaxPicturePixels;
int32_t gMetafileSide = kMaxMetafileSide;
}  // namespace

// Values above the built-in limits are cut back to them, so a call can never raise a limit past
// those.
void SetReadLimitsForFuzzing(int64_t maxPixels, int32_t maxMetafileSide) {
  gPixelCap = std::min(maxPixels, kMaxPicturePixels);
  gMetafileSide = std::min(maxMetafileSide, kMaxMetafileSide);
}

// Both sides are bounded before they are multiplied: a damaged PNG header may claim 4294967295 for
// each, whose product would overflow 64 bits.
bool FitsPictureLimits(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= gPixelCap;
}

std::string TooLargeMessage(int64_t width, int64_t height) {
  return "the picture is too large (" + std::to_string(width) + " x " + std::to_string(height) +
         " pixels; the limit is " + std::to_string(kMaxPictureSide) + " pixels a side and " +
         std::to_string(kMaxPicturePixels / (1024 * 1024)) + " million pixels)";
}

// Shrinks to the side limit in proportion, never enlarges. With a limit of 1000, 4000 x 1 scales
// by 0.25 to 1000 x 0.25; the height rounds to 0 and is clamped to 1.
bool FitMetafileSize(double width, double height, int32_t& outWidth, int32_t& outHeight) {
  if (!std::isfinite(width) || !std::isfinite(height) || width < 0.5 || height < 0.5) return false;
  const double side = gMetafileSide;
  const double scale = std::min({1.0, side / width, side / height});
  outWidth =
      std::clamp<int32_t>(static_cast<int32_t>(std::lround(width * scale)), 1, gMetafileSide);
  outHeight =
      std::clamp<int32_t>(static_cast<int32_t>(std::lround(height * scale)), 1, gMetafileSide);
  return true;
}

}  // namespace pimbly::picture_io

namespace pimbly {

bool LooksLikePictureFile(const std::string& path) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  // Must hold at least 124 bytes, the longest header IsPackedDib accepts, since it refuses a
  // header that is cut short.
  unsigned char head[128];
  struct stat info {};
  // Stays -1 unless the opened file is a plain one, so other kinds, failed reads and empty files
  // all answer false.
  ssize_t n = -1;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) n = ::read(fd, head, sizeof head);
  ::close(fd);
  return n > 0 && picture_io::SniffPicture(head, static_cast<size_t>(n)) !=
                      picture_io::PictureKind::kUnknown;
}

}  // namespace pimbly
