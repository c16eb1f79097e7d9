// Metadata that a JPEG decoder would hold whole: Qt's keeps every comment, EXIF and colour
// profile segment in memory while it decodes, so a file of a few pixels carrying hundreds of
// megabytes of them cost that much again. Walked by their headers only, they are left out
// before decoding.
#include <unistd.h>

#include <cstring>
#include <utility>

#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {
namespace {

constexpr unsigned char kSos = 0xDA, kCom = 0xFE, kApp0 = 0xE0, kApp1 = 0xE1, kApp2 = 0xE2,
                        kApp14 = 0xEE;
// A profile larger than this is no camera's; EXIF segments are at most 64 KiB each.
constexpr size_t kMaxProfileBytes = 1u << 20;
// What a segment's start tells: its marker, length, and the first bytes of its body.
constexpr size_t kPeek = 4 + 12;

// `read(at, bytes, to)` copies bytes of the file at `at`; false when they are not all there.
template <typename Read>
bool WithoutBulkyMetadata(const Read& read, size_t size, std::vector<unsigned char>& lean) {
  unsigned char head[kPeek];
  if (size < 4 || !read(0, 2, head) || head[0] != 0xFF || head[1] != 0xD8) return false;
  // The segments to keep, as ranges of the file; the scan data follows the last of them.
  std::vector<std::pair<size_t, size_t>> kept;
  size_t pos = 2, dropped = 0, profile = 0;
  bool exif = false, jfif = false, adobe = false;
  while (pos + 4 <= size) {
    const size_t peeked = std::min(kPeek, size - pos);
    if (!read(pos, peeked, head) || head[0] != 0xFF) return false;  // left to the decoder
    const unsigned char marker = head[1];
    if (marker == 0xFF) {  // fill byte
      ++pos;
      continue;
    }
    if (marker == kSos) break;
    const size_t length = size_t{head[2]} << 8 | head[3];
    if (length < 2 || pos + 2 + length > size) return false;
    const unsigned char* body = head + 4;
    const size_t bodyBytes = std::min(length - 2, peeked - 4);
    bool keep = true;
    if (marker == kCom) {
      keep = false;
    } else if (marker == kApp1) {
      // The first EXIF block holds the turn a phone's photo needs; the rest is thumbnails and
      // extensions.
      keep = !exif && bodyBytes >= 6 && std::memcmp(body, "Exif\0\0", 6) == 0;
      exif = exif || keep;
    } else if (marker == kApp2) {
      keep = bodyBytes >= 12 && std::memcmp(body, "ICC_PROFILE\0", 12) == 0 &&
             (profile += length - 2) <= kMaxProfileBytes;
    } else if (marker == kApp0) {
      keep = !jfif;
      jfif = true;
    } else if (marker == kApp14) {
      keep = !adobe;  // Adobe's says how the colours are stored
      adobe = true;
    } else if (marker > kApp0 && marker <= 0xEF) {
      keep = false;
    }
    if (keep)
      kept.emplace_back(pos, 2 + length);
    else
      dropped += 2 + length;
    pos += 2 + length;
  }
  // Ordinary files are decoded as they are; a copy without their little metadata gains
  // nothing.
  if (dropped < (1u << 20)) return false;
  kept.emplace_back(pos, size - pos);
  size_t total = 2;
  for (const auto& range : kept) total += range.second;
  lean.assign(total, 0);
  lean[0] = 0xFF;
  lean[1] = 0xD8;
  size_t at = 2;
  for (const auto& [from, bytes] : kept) {
    if (!read(from, bytes, lean.data() + at)) return false;
    at += bytes;
  }
  return true;
}

}  // namespace

bool JpegWithoutBulkyMetadata(const unsigned char* data, size_t size,
                              std::vector<unsigned char>& lean) {
  std::vector<unsigned char> copy;
  const auto read = [&](size_t at, size_t bytes, unsigned char* to) {
    std::memcpy(to, data + at, bytes);
    return true;
  };
  if (!WithoutBulkyMetadata(read, size, copy)) return false;
  lean = std::move(copy);
  return true;
}

// From the file itself: in a mapping, even the segments' headers would bring in the pages
// around them, and so the whole file.
bool JpegFileWithoutBulkyMetadata(int fd, size_t size, std::vector<unsigned char>& lean) {
  std::vector<unsigned char> copy;
  const auto read = [&](size_t at, size_t bytes, unsigned char* to) {
    size_t done = 0;
    while (done < bytes) {
      const ssize_t n = pread(fd, to + done, bytes - done, static_cast<off_t>(at + done));
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  };
  if (!WithoutBulkyMetadata(read, size, copy)) return false;
  lean = std::move(copy);
  return true;
}

}  // namespace pimbly::picture_io
