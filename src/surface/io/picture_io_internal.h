#pragma once
// Pieces shared by the picture readers, with no Qt in them: the record walks and the tests of
// the budgets use them without Qt.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "surface/io/picture_io.h"

namespace pimbly::picture_io {

// Files beyond this are refused before reading a byte of them.
constexpr int64_t kMaxPictureFileBytes = 256ll * 1024 * 1024;

// Reads the whole of a plain file of at most `maxBytes`.
bool ReadFileBytes(const std::string& path, int64_t maxBytes, std::vector<unsigned char>& bytes,
                   std::string* error);

enum class PictureKind {
  kUnknown,
  kBmp,        // "BM" file header
  kBmpArray,   // OS/2 "BA" bitmap array: a list of "BM" files
  kOs2Icon,    // OS/2 icon or pointer ("CI", "CP", "IC", "PT"): recognised, not read
  kPackedDib,  // a BITMAPINFOHEADER with no file header (clipboard dumps saved as .dib)
  kGif,
  kJpeg,
  kPng,
  kIco,
  kCur,
  kWmf,
  kEmf,
};

PictureKind SniffPicture(const unsigned char* data, size_t size);
const char* PictureKindName(PictureKind kind);

inline uint16_t ReadU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t ReadU32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
inline int16_t ReadI16(const unsigned char* p) { return static_cast<int16_t>(ReadU16(p)); }
inline int32_t ReadI32(const unsigned char* p) { return static_cast<int32_t>(ReadU32(p)); }

inline bool SetError(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Lowers the picture limit and the metafile side for the whole process, so that each of the
// fuzz target's runs stays small and fast (never raises them).
void SetReadLimitsForFuzzing(int64_t maxPixels, int32_t maxMetafileSide);
// True when a picture of w x h fits the limits of picture_io.h (or the lowered ones).
bool FitsPictureLimits(int64_t width, int64_t height);
std::string TooLargeMessage(int64_t width, int64_t height);

// What the bitmap header says, as far as the readers need it.
struct BmpInfo {
  int32_t width = 0, height = 0;  // height made positive (top-down files store it negative)
  int32_t bitCount = 0;
  uint32_t compression = 0;
  // Bits per channel (red, green, blue, alpha) when the pixels are packed bit fields; 0 where
  // the channel is absent or not a bit field.
  int channelBits[4] = {0, 0, 0, 0};
};
// `info` starts at the BITMAPINFOHEADER (or the 12-byte OS/2 BITMAPCOREHEADER).
bool ParseBmpInfo(const unsigned char* info, size_t size, BmpInfo& out);
// A bitmap inside a metafile record: the header (with its colour table) has `infoBytes`, the
// pixels `bitsBytes`. It fits when the header is whole, the size one we open, and uncompressed
// pixels all there; run-length ones may claim no more than kMaxMetafileSide squared, as their
// few bytes can stand for any number of pixels.
bool EmbeddedBitmapFits(const unsigned char* info, size_t infoBytes, uint64_t bitsBytes);
// The first bitmap of an OS/2 bitmap array as a stand-alone "BM" file, its pixel offset made
// relative to the copy. Empty when the array holds no readable "BM" entry.
std::vector<unsigned char> FirstBitmapOfArray(const unsigned char* data, size_t size);

// The image of an icon or cursor file to show: the largest, of equal sizes the one with the
// deepest colours, then the first. The size is the one the image's own header states.
struct IconChoice {
  int index = -1;  // none
  int64_t width = 0, height = 0;
};
IconChoice ChooseLargestIcon(const unsigned char* data, size_t size);
// Image `index` of an icon or cursor file as a file of one image, in the form Qt's reader
// takes: a 40-byte bitmap header (Qt reads the colour table right after those 40 bytes, so a
// version-4 or -5 header shifted every pixel), a byte count covering what the image holds
// (writers that count too few are common; every byte is in the file), and the header's size
// in the directory. Empty when the entry points outside the file.
std::vector<unsigned char> IconImageAlone(const unsigned char* data, size_t size, int index);

// Windows and enhanced metafiles drawn by our own painter (wmf_player.cpp, emf_player.cpp).
bool DrawWmf(const unsigned char* data, size_t size, Surface& out, std::string* error);
bool DrawEmf(const unsigned char* data, size_t size, Surface& out, std::string* error);

// A metafile turned into SVG text, to be drawn at width x height pixels.
struct SvgPicture {
  std::string svg;
  int32_t width = 0, height = 0;
};
// Metafiles have no pixels of their own: beyond this on a side one is drawn smaller. A canvas
// several screens wide is of no use to the painter, and a file claiming a vast extent would
// otherwise cost a quarter gigabyte to draw.
constexpr int32_t kMaxMetafileSide = 4096;
// Scales a natural metafile size down (keeping its shape) until it fits kMaxMetafileSide.
// False when the size is empty or not a number.
bool FitMetafileSize(double width, double height, int32_t& outWidth, int32_t& outHeight);

// Whether a file's picture data is all there, walked before decoding (picture_integrity.cpp).
// Each sets `error` and returns false when the data ends early or a budget is exceeded.
bool BmpComplete(const unsigned char* data, size_t size, bool fileHeader, std::string* error);
// `end` is where the first image's data ends: what follows (more frames) is never shown.
bool GifFirstImageEnd(const unsigned char* data, size_t size, size_t& end, std::string* error);
// `pixels`: the picture's width times height, which sets what a scan costs.
bool JpegComplete(const unsigned char* data, size_t size, int64_t pixels, std::string* error);
bool PngComplete(const unsigned char* data, size_t size, std::string* error);
bool IconImageComplete(const unsigned char* data, size_t size, int index, std::string* error);

// A JPEG's bytes without its bulky metadata (comments, EXIF blocks after the first, colour
// profiles over a megabyte, private application segments): false, and `lean` untouched, when
// there is less than a megabyte of it to leave out or the segments cannot be walked.
bool JpegWithoutBulkyMetadata(const unsigned char* data, size_t size,
                              std::vector<unsigned char>& lean);
// The same, read from the open file `fd` of `size` bytes.
bool JpegFileWithoutBulkyMetadata(int fd, size_t size, std::vector<unsigned char>& lean);

// A progressive JPEG needs about ten scans; a few hundred is far past any encoder's choice.
constexpr int64_t kMaxJpegScans = 300;
// Every scan is a pass over the whole picture, so large pictures get fewer: at the pixel limit
// this allows 100 scans, about 2 s of decoding here beyond the picture itself.
constexpr int64_t kJpegScanPixelBudget = 100 * kMaxPicturePixels;
// Text, colour profile and other side chunks of a PNG: real files hold a few dozen; each is
// kept in memory by the decoder, so a flood of small ones costs far more than its bytes.
constexpr int64_t kMaxPngOtherChunks = 4096;

// Writes the picture as an 8-bit RGB PNG to the open file `fd` (png_writer.cpp). False with
// errno set when it cannot be written.
bool WritePng(int fd, const Surface& picture);

// Qt side.
bool DecodeRaster(const unsigned char* data, size_t size, PictureKind kind, Surface& out,
                  std::string* error);
bool RenderSvg(const SvgPicture& picture, Surface& out, std::string* error);
// The converted SVG, re-written so that it refers to nothing outside itself (svg_render.cpp).
// Drawn onto a canvas of `canvasWidth` x `canvasHeight` pixels (0: not counted).
bool ConfineSvg(const std::string& in, std::string& out, int canvasWidth = 0, int canvasHeight = 0,
                std::string* error = nullptr);

// What drawing a metafile may cost. Its converted SVG is counted before Qt draws it; the
// renderer's time grows with shapes times area, so a budget on each keeps any metafile within
// a few seconds on a small machine.
// Shapes (SVG elements): clip art holds hundreds to a few thousand.
constexpr int64_t kMaxMetafileShapes = 20000;
// Shapes times the canvas's pixels, each shape taken as covering all of it (Qt fills about
// 1.5 thousand million pixels a second here): 3 s of the worst case. A 640 x 480 drawing may
// hold 14,000 shapes, one as large as the largest metafile canvas (4096 x 4096) 256.
constexpr int64_t kMaxMetafileDrawnPixels = 4ll * 1024 * 1024 * 1024;
// Saved states become nested groups, each a copy of the painter's state for everything in it.
constexpr int64_t kMaxMetafileNesting = 64;
// Coordinates of paths and polygons: ten times what a detailed drawing needs.
constexpr int64_t kMaxMetafilePointNumbers = 2 * 1024 * 1024;
// Coordinates of paths and polygons, in canvas pixels. Qt's rasteriser slows to seconds on
// shapes whose points lie a thousand million pixels away; a real drawing keeps its points near
// its canvas (at most 4096 pixels a side), so a thousand times that is plenty.
constexpr double kMaxMetafileCoordinate = 4096.0 * 1000;
// The outlines' edges that reach the canvas's rows, in SvgDrawCost's estimate (svg_cost.h)
// of the nanoseconds Qt will take to draw them: 2 s.
constexpr double kMaxMetafileOutlineCost = 2e9;
// Records of a metafile, whatever they do: the converters spend seconds on a million even of
// records that draw nothing. Clip art holds a few thousand; detailed drawings some tens of
// thousands.
constexpr int64_t kMaxMetafileRecords = 128 * 1024;
// What the metafile painter may spend drawing, in its own estimate made before it draws
// (gdi_painter.h): the outlines' rasterising (SvgDrawCost::Outline) and the pixels each fill,
// stroke, text and bitmap covers on the canvas: 2 s. A plain fill costs about 0.4 ns a pixel
// here (Qt 6.4, rounded up), one under a raster operation twice that, a hatched or patterned
// one four times.
constexpr double kMaxMetafileDrawNanoseconds = 2e9;
constexpr double kMetafileNanosecondsPerPixel = 0.4;
// Pixels of pattern brushes held at once: patterns are tiles of a few dozen pixels, but each
// brush keeps its bitmap until the drawing deletes it.
constexpr int64_t kMaxMetafilePatternPixels = 4 * 1024 * 1024;
// Characters of text: each is shaped and drawn as a glyph, far slower than a shape.
constexpr int64_t kMaxMetafileTextChars = 32 * 1024;
// Bitmaps inside a metafile are decoded whole, each at its own size; their pixels summed are
// held to the limit of one picture.
constexpr int64_t kMaxMetafileBitmapPixels = kMaxPicturePixels;
// Pixels of a bitmap embedded in a metafile (from its header), or 0 when it has none.
int64_t EmbeddedBitmapPixels(const unsigned char* info, size_t infoBytes);

}  // namespace pimbly::picture_io
