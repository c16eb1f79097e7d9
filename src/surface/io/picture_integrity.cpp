// Is the picture data all there? Qt's decoders draw what a file holds and leave the rest blank:
// a bitmap cut to a few hundred bytes, a GIF or a JPEG cut in half would "open" with their lost
// part white, and the next save would write that over the original. So the structure of each
// file is walked first, cheaply and without decoding, and a file whose data ends early is
// refused. The same walk counts what would make the decoder slow (JPEG scans, PNG chunks).
#include <algorithm>
#include <cstring>

#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {
namespace {

constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3, kBiAlphaBitfields = 6;

uint32_t ReadU32Big(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}
uint16_t ReadU16Big(const unsigned char* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

// Walks a run-length stream until its end-of-bitmap code or its last row; false when the data
// runs out first.
bool RleComplete(const unsigned char* p, size_t size, int64_t height, bool rle4) {
  // Only the rows matter: where a row ends early the decoder leaves the rest of it blank.
  size_t at = 0;
  int64_t y = 0;
  while (y < height) {
    if (size - at < 2) return false;
    const unsigned count = p[at], code = p[at + 1];
    at += 2;
    if (count > 0) continue;  // a run of one value
    if (code == 0) {          // end of line
      ++y;
    } else if (code == 1) {  // end of bitmap
      return true;
    } else if (code == 2) {  // move right and down
      if (size - at < 2) return false;
      y += p[at + 1];
      at += 2;
    } else {  // `code` pixels stored as they are, padded to a whole 16-bit word
      size_t bytes = rle4 ? (code + 1) / 2 : code;
      bytes += bytes & 1;
      if (size - at < bytes) return false;
      at += bytes;
    }
  }
  return true;
}

// `pixels` is where the bitmap's pixel data starts, `pixelBytes` what the file has from there.
// `what` names the file in a refusal ("bitmap", "icon", "cursor").
bool DibPixelsComplete(const BmpInfo& bmp, const unsigned char* pixels, size_t pixelBytes,
                       int64_t rows, const std::string& what, std::string* error) {
  const int64_t width = bmp.width;
  if (rows <= 0) return true;
  if (bmp.compression == kBiRle8 || bmp.compression == kBiRle4) {
    if (RleComplete(pixels, pixelBytes, rows, bmp.compression == kBiRle4)) return true;
    return SetError(error, "the " + what + "'s compressed pixels end early");
  }
  if (bmp.compression != kBiRgb && bmp.compression != kBiBitfields &&
      bmp.compression != kBiAlphaBitfields)
    return true;  // a kind Qt does not decode: it refuses those itself
  if (bmp.bitCount <= 0 || bmp.bitCount > 32) return true;
  const int64_t stride = (width * bmp.bitCount + 31) / 32 * 4;
  // The last row's padding is sometimes left out by writers; the pixels themselves are not.
  int64_t need = stride * (rows - 1) + (width * bmp.bitCount + 7) / 8;
  if (static_cast<int64_t>(pixelBytes) >= need) return true;
  return SetError(error, "the " + what + "'s pixels end early (" + std::to_string(pixelBytes) +
                             " of " + std::to_string(need) + " bytes)");
}

// Where a bitmap's pixels start when nothing says otherwise: after the header, the colour
// masks a 40-byte header is followed by, and the colour table.
size_t PixelsAfterHeader(const unsigned char* info, size_t size, const BmpInfo& bmp) {
  const uint32_t headerSize = ReadU32(info);
  size_t at = headerSize;
  if (headerSize == 40 && bmp.compression == kBiBitfields) at += 12;
  if (headerSize == 40 && bmp.compression == kBiAlphaBitfields) at += 16;
  uint32_t colours = headerSize >= 36 && size >= 36 ? ReadU32(info + 32) : 0;
  if (bmp.bitCount <= 8) {
    if (colours == 0 || colours > (1u << bmp.bitCount)) colours = 1u << bmp.bitCount;
  } else {
    colours = 0;  // a table beside true colours is skipped by the pixel offset, when there is one
  }
  return at + size_t{colours} * (headerSize == 12 ? 3 : 4);
}

}  // namespace

bool BmpComplete(const unsigned char* data, size_t size, bool fileHeader, std::string* error) {
  const size_t infoAt = fileHeader ? 14 : 0;
  BmpInfo bmp;
  if (size < infoAt + 16 || !ParseBmpInfo(data + infoAt, size - infoAt, bmp))
    return true;  // no header to judge by: Qt refuses those
  size_t pixelsAt = infoAt + PixelsAfterHeader(data + infoAt, size - infoAt, bmp);
  // The file header says where the pixels are; a colour table shorter than its bit depth
  // allows ends before where the computed start would be.
  const uint32_t stated = fileHeader ? ReadU32(data + 10) : 0;
  if (fileHeader && stated >= infoAt + ReadU32(data + infoAt)) pixelsAt = stated;
  if (pixelsAt >= size) return SetError(error, "the bitmap holds no pixels");
  return DibPixelsComplete(bmp, data + pixelsAt, size - pixelsAt, bmp.height, "bitmap", error);
}

bool GifFirstImageEnd(const unsigned char* d, size_t size, size_t& end, std::string* error) {
  auto cut = [&] { return SetError(error, "the GIF file ends before its picture does"); };
  if (size < 13) return cut();
  size_t at = 13;
  if (d[10] & 0x80) at += size_t{3} << ((d[10] & 7) + 1);
  // Blocks of data in pieces of up to 255 bytes, ended by an empty one.
  auto skipPieces = [&]() {
    while (at < size) {
      const size_t n = d[at++];
      if (n == 0) return true;
      if (size - at < n) return false;
      at += n;
    }
    return false;
  };
  while (at < size) {
    const unsigned char block = d[at++];
    if (block == 0x21) {  // extension: its label, then pieces
      if (at >= size) return cut();
      ++at;
      if (!skipPieces()) return cut();
    } else if (block == 0x2C) {  // the image: position and size, colours, then its pixels
      if (size - at < 9) return cut();
      const unsigned char flags = d[at + 8];
      at += 9;
      if (flags & 0x80) at += size_t{3} << ((flags & 7) + 1);
      if (at >= size) return cut();
      ++at;  // the code size
      if (!skipPieces()) return cut();
      end = at;
      return true;
    } else if (block == 0x3B) {
      return SetError(error, "the GIF file holds no picture");
    } else {
      return SetError(error, "the GIF file is damaged (unknown block)");
    }
  }
  return cut();
}

bool JpegComplete(const unsigned char* d, size_t size, int64_t pixels, std::string* error) {
  // Each scan of a progressive JPEG is a pass over every block of the picture, empty or not.
  // Real files have about ten; a crafted one can hold a hundred thousand tiny ones. At the
  // largest picture a pass takes some 15 ms here, and opening should take no more than ~3 s.
  const int64_t scanBudget =
      std::min<int64_t>(kMaxJpegScans, kJpegScanPixelBudget / std::max<int64_t>(pixels, 1));
  size_t at = 2;
  int64_t scans = 0;
  bool frame = false;
  while (true) {
    // Bytes between segments that are no marker are skipped, as libjpeg does (with a warning):
    // anything up to a 0xFF, and a 0xFF followed by 0.
    while (true) {
      while (at < size && d[at] != 0xFF) ++at;
      while (at < size && d[at] == 0xFF) ++at;  // fill bytes
      if (at >= size) return SetError(error, "the JPEG file ends before its picture does");
      if (d[at] != 0) break;
      ++at;
    }
    const unsigned char marker = d[at++];
    if (marker == 0xD9) {  // end of image
      if (!frame || scans == 0) return SetError(error, "the JPEG file holds no picture");
      return true;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (size - at < 2) return SetError(error, "the JPEG file ends before its picture does");
    const size_t length = ReadU16Big(d + at);
    if (length < 2) return SetError(error, "the JPEG file is damaged (segment length)");
    if (size - at < length) return SetError(error, "the JPEG file ends before its picture does");
    at += length;
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      frame = true;
    if (marker != 0xDA) continue;
    if (++scans > scanBudget)
      return SetError(error, "the JPEG file holds too many scans (" + std::to_string(scans) +
                                 " of at most " + std::to_string(scanBudget) + ")");
    // The coded data: a 0xFF in it is followed by 0 (a stuffed byte) or a restart marker.
    while (at + 1 < size) {
      if (d[at] == 0xFF && d[at + 1] != 0 && (d[at + 1] < 0xD0 || d[at + 1] > 0xD7) &&
          d[at + 1] != 0xFF)
        break;
      ++at;
    }
    if (at + 1 >= size) return SetError(error, "the JPEG file ends before its picture does");
  }
}

bool PngComplete(const unsigned char* d, size_t size, std::string* error) {
  size_t at = 8;
  bool header = false, pixels = false;
  int64_t chunks = 0, others = 0;
  while (true) {
    if (size - at < 12) return SetError(error, "the PNG file ends before its picture does");
    const uint32_t length = ReadU32Big(d + at);
    // A length beyond what is left would make the decoder reserve it (up to 2 GiB) before
    // finding the file short.
    if (length > 0x7FFFFFFFu || size - at - 12 < length)
      return SetError(error, "the PNG file ends before its picture does (a chunk of " +
                                 std::to_string(length) + " bytes)");
    const unsigned char* type = d + at + 4;
    ++chunks;
    if (std::memcmp(type, "IDAT", 4) != 0 && ++others > kMaxPngOtherChunks)
      return SetError(error, "the PNG file holds too many chunks");
    if (chunks == 1 && std::memcmp(type, "IHDR", 4) != 0)
      return SetError(error, "the PNG file is damaged (no header)");
    header = true;
    if (std::memcmp(type, "IDAT", 4) == 0) pixels = true;
    if (std::memcmp(type, "IEND", 4) == 0) {
      if (!header || !pixels) return SetError(error, "the PNG file holds no pixels");
      return true;
    }
    at += 12 + size_t{length};
  }
}

bool IconImageComplete(const unsigned char* data, size_t size, int index, std::string* error) {
  const std::string what = ReadU16(data + 2) == 2 ? "cursor" : "icon";
  const unsigned char* entry = data + 6 + 16 * static_cast<size_t>(index);
  // The directory's byte count is not judged: writers that count too few are common, and the
  // readers take what the image's own header says from the rest of the file.
  const uint32_t at = ReadU32(entry + 12);
  if (at >= size || size - at < 16)
    return SetError(error, "the " + what + " file ends before its picture does");
  const unsigned char* image = data + at;
  const size_t bytes = size - at;
  if (SniffPicture(image, bytes) == PictureKind::kPng) return PngComplete(image, bytes, error);
  BmpInfo bmp;
  if (!ParseBmpInfo(image, bytes, bmp)) return true;
  const size_t pixelsAt = PixelsAfterHeader(image, bytes, bmp);
  if (pixelsAt >= bytes)
    return SetError(error, "the " + what + " file ends before its picture does");
  // The header counts the colour rows and the mask's; the colours must all be there.
  return DibPixelsComplete(bmp, image + pixelsAt, bytes - pixelsAt, bmp.height / 2, what, error);
}

}  // namespace pimbly::picture_io
