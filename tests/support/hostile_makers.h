#pragma once
// Files made to attack the picture readers, shared by the hostile-file table test and the
// measurement of reads in the reader process (bench/hostile_reads.cpp). Each is made in memory
// from a few numbers; the large ones stream what they can.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace pimbly::hostile {

using Bytes = std::vector<unsigned char>;

void Put16(Bytes& b, uint32_t v);
void Put32(Bytes& b, uint32_t v);
Bytes Repeated(const Bytes& record, int times);

// An enhanced metafile of 200 x 100 pixels (or `frame` hundredths of a millimetre, 26.46 a
// pixel) holding `records` (without header and end).
Bytes Emf(const Bytes& records, uint32_t count, uint32_t frameW = 5291, uint32_t frameH = 2645);
// One EMF record of `type` with 32-bit fields.
Bytes EmfRecord(uint32_t type, std::initializer_list<uint32_t> fields);
// 4096 pixels at the EMF header's 1024 px / 271 mm.
constexpr uint32_t kFrame4096 = 108360;

// A placeable WMF of 4096 x 4096 pixels holding `records` (16-bit words, without the end).
Bytes Wmf(const Bytes& records);
// A placeable WMF of 4096 x 4096 pixels drawing `count` rectangles over all of it.
Bytes WmfOfRectangles(int count);

// The attacks of a probe of the program with crafted files:
// a WMF of `count` SaveDC records, each a state libwmf's player copies;
Bytes WmfOfSaveDc(int count);
// a WMF of `count` lines of text;
Bytes WmfOfTextLines(int count);
// a WMF of `letters` letters `pixels` high, in lines of 200;
Bytes WmfOfLargeText(int pixels, int letters);
// an EMF clipped to a path around an ellipse 2.4 million pixels wide (found by fuzzing);
Bytes EmfOfFarClipPath();
// an EMF of one polygon of `points` points (16-bit coordinates);
Bytes EmfOfPolygonPoints(int points);
// an EMF of `count` records that move the pen (drawing nothing);
Bytes EmfOfRecords(int count);
// a PNG of width x height pixels, RGBA of `bits` (8 or 16) a sample, its data cut in half when
// `cut` (a legal picture otherwise: the sizes are within the program's limits);
Bytes Png(int width, int height, int bits, bool cut = false);
// a 16 x 16 JPEG carrying `exifBytes` of EXIF segments (64 KiB each);
Bytes JpegWithExif(size_t exifBytes);
// a 24-bit bitmap of width x height pixels.
Bytes Bitmap(int width, int height);

// Beside the attacks, an ordinary drawing the budgets must let through: an EMF of `shapes`
// filled and outlined shapes (curved blobs, ellipses, polygons, rounded rectangles, a word now
// and then) on width x height pixels, each in a saved state with brushes and pens of its own,
// in units finer than pixels, as office programs write them. The last shape is a blob of colour
// LastShapeColour() centred at LastShapeCentre().
Bytes EmfOfShapes(int shapes, int width, int height);
uint32_t LastShapeColour(int shapes);  // 0x00BBGGRR
std::pair<int, int> LastShapeCentre(int shapes, int width, int height);

}  // namespace pimbly::hostile
