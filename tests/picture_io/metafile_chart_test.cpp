// A test chart drawn as a Windows metafile and as an enhanced one, written record by record,
// and checked against what the formats say: hatches eight device pixels apart, the dash
// patterns of thin pens, exact colours, filled shapes opaque with their outline, an open
// polyline left unfilled, clipping, raster operations, text turned by its escapement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "picture_io/picture_test_support.h"

namespace pimbly::test {
namespace {

using Bytes = std::vector<unsigned char>;

// The chart's coordinates are fixed numbers laid out for this size. Both writers declare it as the
// picture's size, and CheckChart asserts it before reading any pixel.
constexpr int kWidth = 480, kHeight = 400;
// Colour references keep red in the lowest byte, then green, then blue, so 0x00FF0000 is blue. The
// Rgb constants further down list red first.
constexpr uint32_t kBlueRef = 0x00FF0000, kRedRef = 0x000000FF, kGreenRef = 0x0000FF00;
constexpr uint32_t kYellowRef = 0x0000FFFF, kBlackRef = 0;
// CheckDashes uses the style as an index into its table of patterns, so these values are more than
// labels.
constexpr int kPsSolid = 0, kPsDash = 1, kPsDot = 2, kPsDashDot = 3, kPsDashDotDot = 4, kPsNull = 5;
constexpr int kTransparent = 1, kOpaque = 2;
// These modes go to Rop2 and combine the pen or brush with what is already drawn. The two codes
// below go to PatternBlit, which carries its own operation.
constexpr int kR2Not = 6, kR2XorPen = 7, kR2CopyPen = 13;
constexpr uint32_t kDstInvert = 0x00550009, kPatInvert = 0x005A0049;

// What both formats can say, in the chart's pixels (one logical unit a pixel).
class ChartWriter {
 public:
  // The chart test holds its writer as a unique_ptr to this base, so deletion goes through the
  // base and needs a virtual destructor.
  virtual ~ChartWriter() = default;
  // Each returns the object's number for Select.
  virtual int Pen(int style, int width, uint32_t colour) = 0;
  // `hatch` counts only for style 2. By the neighbours CheckHatch looks for, 0 to 5 are across,
  // down, falling, rising, the upright cross and the diagonal cross.
  virtual int Brush(int style, uint32_t colour, int hatch) = 0;  // 0 solid, 1 null, 2 hatched
  // `dib` is a 40-byte header with the pixels directly behind it and no colour table. The enhanced
  // writer computes its offsets from that.
  virtual int PatternBrush(const Bytes& dib) = 0;
  // The escapement is in tenths of a degree, anticlockwise, so 900 runs upward. A face name under
  // 32 characters leaves room for the closing zero.
  virtual int Font(int height, int escapement, const std::string& face) = 0;
  virtual void Select(int object) = 0;
  virtual void BackgroundMode(int mode) = 0;
  virtual void BackgroundColour(uint32_t colour) = 0;
  virtual void Rop2(int rop) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  virtual void Polyline(const std::vector<std::pair<int, int>>& points) = 0;
  virtual void Text(int x, int y, const std::string& text) = 0;
  virtual void Save() = 0;
  virtual void Restore() = 0;
  virtual void IntersectClip(int left, int top, int right, int bottom) = 0;
  // Fills with the brush selected at the time, combined with the destination by `rop`. There is no
  // source bitmap.
  virtual void PatternBlit(int x, int y, int width, int height, uint32_t rop) = 0;
  // Call it once, after all drawing: it appends the end record to the same buffer as the drawing,
  // then builds the header from the totals.
  virtual Bytes Finish() = 0;
};

// A Windows metafile with a placement box of the chart's size at 96 units an inch.
class WmfWriter : public ChartWriter {
 public:
  // The pen's width is stored as a point whose y is unused, hence the 0 after it. Numbers start at
  // 0 and follow the order of creation, which matches the player's table slots because no object
  // is deleted.
  int Pen(int style, int width, uint32_t colour) override {
    Record(0x02FA, {style, width, 0, Low(colour), High(colour)});
    return objects_++;
  }
  int Brush(int style, uint32_t colour, int hatch) override {
    Record(0x02FC, {style, Low(colour), High(colour), hatch});
    return objects_++;
  }
  // The bitmap follows the two parameters whole, so this format needs no offsets to its header or
  // pixels.
  int PatternBrush(const Bytes& dib) override {
    Record(0x0142, {5, 0}, dib);
    return objects_++;
  }
  // The tail comes to 40 bytes, 8 of settings and 32 of name padded with zeros. With the five
  // parameters the record is 3 + 5 + 20 = 28 words.
  int Font(int height, int escapement, const std::string& face) override {
    Bytes tail = {0, 0, 0, 0, 0, 0, 0, 0};  // italic ... pitch and family
    tail.insert(tail.end(), face.begin(), face.end());
    tail.resize(tail.size() + 32 - face.size(), 0);
    Record(0x02FB, {height, 0, escapement, escapement, 400}, tail);
    return objects_++;
  }
  void Select(int object) override { Record(0x012D, {object}); }
  void BackgroundMode(int mode) override { Record(0x0102, {mode}); }
  void BackgroundColour(uint32_t c) override { Record(0x0201, {Low(c), High(c)}); }
  void Rop2(int rop) override { Record(0x0104, {rop}); }
  // This format stores a box's parameters in reverse, bottom first and left last. The ellipse and
  // the clip do the same.
  void Rectangle(int l, int t, int r, int b) override { Record(0x041B, {b, r, t, l}); }
  void Ellipse(int l, int t, int r, int b) override { Record(0x0418, {b, r, t, l}); }
  // The points keep x before y, unlike the reversed order of the box records.
  void Polyline(const std::vector<std::pair<int, int>>& points) override {
    std::vector<int> params = {static_cast<int>(points.size())};
    for (const auto& [x, y] : points) params.insert(params.end(), {x, y});
    Record(0x0325, params);
  }
  // Built by hand because the position comes after the string, while Record puts parameters before
  // the tail. "HHHHHH" gives 3 + 1 + 3 + 2 = 9 words.
  void Text(int x, int y, const std::string& text) override {
    Bytes tail(text.begin(), text.end());
    // Records are made of whole 16-bit words, so an odd string gets a filler byte. The length
    // written below still counts the characters alone.
    if (tail.size() % 2) tail.push_back(0);
    Bytes r;
    PutLe32(r, static_cast<uint32_t>(3 + 1 + tail.size() / 2 + 2));
    PutLe16(r, 0x0521);
    PutLe16(r, static_cast<uint32_t>(text.size()));
    r.insert(r.end(), tail.begin(), tail.end());
    PutLe16(r, static_cast<uint32_t>(y));
    PutLe16(r, static_cast<uint32_t>(x));
    records_.insert(records_.end(), r.begin(), r.end());
  }
  void Save() override { Record(0x001E, {}); }
  // A negative number is relative: -1 goes back to the most recent Save.
  void Restore() override { Record(0x0127, {-1}); }
  void IntersectClip(int l, int t, int r, int b) override { Record(0x0416, {b, r, t, l}); }
  // The 32-bit operation is split with its low word first, then the size and position follow in
  // reverse order.
  void PatternBlit(int x, int y, int w, int h, uint32_t rop) override {
    Record(0x061D, {Low(rop), High(rop), h, w, y, x});
  }
  Bytes Finish() override {
    Bytes w;
    PutLe32(w, 0x9AC6CDD7u);
    for (int v : {0, 0, 0, kWidth, kHeight, 96, 0, 0}) PutLe16(w, static_cast<uint32_t>(v));
    uint16_t checksum = 0;
    // The placement header's check value is the XOR of its first ten 16-bit words: 4 bytes of key
    // and 16 of fields make 20 bytes.
    for (size_t i = 0; i < 20; i += 2) checksum ^= static_cast<uint16_t>(w[i] | w[i + 1] << 8);
    PutLe16(w, checksum);
    // The end record has to be in the buffer before the next line measures it, or the file's size
    // would come out three words short.
    Record(0x0000, {});
    // Counted in words: 9 for the standard header plus the records. The 22 bytes of the placement
    // header in front are left out.
    const uint32_t words = static_cast<uint32_t>(9 + records_.size() / 2);
    for (uint32_t v : {1u, 9u, 0x0300u}) PutLe16(w, v);
    PutLe32(w, words);
    // The size of the object table. Nothing is deleted, so each object made needs its own slot.
    PutLe16(w, static_cast<uint32_t>(objects_));
    PutLe32(w, 0xFFFF);
    PutLe16(w, 0);
    w.insert(w.end(), records_.begin(), records_.end());
    return w;
  }

 private:
  // Record takes 16-bit parameters, so a 32-bit value goes in as two, low half first. Blue,
  // 0x00FF0000, becomes 0 and 0xFF.
  static int Low(uint32_t v) { return static_cast<int>(v & 0xFFFF); }
  static int High(uint32_t v) { return static_cast<int>(v >> 16); }
  // The size is in 16-bit words and includes itself (two words) and the function number (one). A
  // Rectangle with four parameters is 7 words. An odd tail is rounded up here and padded at the
  // end to match.
  void Record(uint16_t function, const std::vector<int>& params, const Bytes& tail = {}) {
    PutLe32(records_, static_cast<uint32_t>(3 + params.size() + (tail.size() + 1) / 2));
    PutLe16(records_, function);
    for (int p : params) PutLe16(records_, static_cast<uint32_t>(p));
    records_.insert(records_.end(), tail.begin(), tail.end());
    if (tail.size() % 2) records_.push_back(0);
  }
  Bytes records_;
  // Both the next object's number and, in Finish, the size of the table.
  int objects_ = 0;
};

// An enhanced metafile whose frame is the chart at 96 pixels an inch, drawn in the units of a
// reference device of the same resolution.
class EmfWriter : public ChartWriter {
 public:
  EmfWriter() = default;
  // A picture of width x height pixels whose frame starts `frameLeft`, `frameTop` reference
  // pixels from the device's origin, as when a drawing was cut from a page.
  EmfWriter(int width, int height, int frameLeft, int frameTop)
      : width_(width), height_(height), frameLeft_(frameLeft), frameTop_(frameTop) {}
  // Public, unlike in the other writer, so that the mapping test can add records ChartWriter has
  // no method for, such as map modes and world transforms.
  void Record(uint32_t type, const std::vector<uint32_t>& fields) {
    Bytes body;
    for (uint32_t f : fields) PutLe32(body, f);
    Raw(type, body);
  }
  // Handles are counted up before use and so start at 1, because entry 0 of an enhanced metafile's
  // table stands for the metafile itself.
  int Pen(int style, int width, uint32_t colour) override {
    Record(38, {static_cast<uint32_t>(++handles_), static_cast<uint32_t>(style),
                static_cast<uint32_t>(width), 0, colour});
    return handles_;
  }
  int Brush(int style, uint32_t colour, int hatch) override {
    Record(39, {static_cast<uint32_t>(++handles_), static_cast<uint32_t>(style), colour,
                static_cast<uint32_t>(hatch)});
    return handles_;
  }
  int PatternBrush(const Bytes& dib) override {
    // The checkerboard has 232 bytes: 40 of header and 192 of pixels. The header starts at 32,
    // after 8 bytes of type and size and six fields of 4, so the pixels start at 72.
    const uint32_t infoBytes = 40 + 0, bitsBytes = static_cast<uint32_t>(dib.size() - 40);
    Bytes body;
    for (uint32_t v :
         {static_cast<uint32_t>(++handles_), 0u, 32u, infoBytes, 32u + infoBytes, bitsBytes})
      PutLe32(body, v);
    body.insert(body.end(), dib.begin(), dib.end());
    Raw(94, body);
    return handles_;
  }
  int Font(int height, int escapement, const std::string& face) override {
    Bytes body;
    PutLe32(body, static_cast<uint32_t>(++handles_));
    for (int v : {height, 0, escapement, escapement, 400}) PutLe32(body, static_cast<uint32_t>(v));
    body.insert(body.end(), {0, 0, 0, 0, 0, 0, 0, 0});
    // The name takes 32 units of 16 bits here, against 32 single bytes in the other format. Units
    // past its end are zero.
    for (size_t i = 0; i < 32; ++i) PutLe16(body, i < face.size() ? face[i] : 0);
    Raw(82, body);
    return handles_;
  }
  void Select(int object) override { Record(37, {static_cast<uint32_t>(object)}); }
  void BackgroundMode(int mode) override { Record(18, {static_cast<uint32_t>(mode)}); }
  void BackgroundColour(uint32_t c) override { Record(25, {c}); }
  void Rop2(int rop) override { Record(20, {static_cast<uint32_t>(rop)}); }
  void Rectangle(int l, int t, int r, int b) override { Record(43, Box(l, t, r, b)); }
  void Ellipse(int l, int t, int r, int b) override { Record(42, Box(l, t, r, b)); }
  void Polyline(const std::vector<std::pair<int, int>>& points) override {
    // The record opens with a bounding box. It is given as the whole picture, not worked out from
    // the points.
    std::vector<uint32_t> fields = {0, 0, static_cast<uint32_t>(width_),
                                    static_cast<uint32_t>(height_),
                                    static_cast<uint32_t>(points.size())};
    for (const auto& [x, y] : points)
      fields.insert(fields.end(), {static_cast<uint32_t>(x), static_cast<uint32_t>(y)});
    Record(4, fields);
  }
  void Text(int x, int y, const std::string& text) override {
    const uint32_t n = static_cast<uint32_t>(text.size());
    Bytes body;
    for (uint32_t v : {0u, 0u, 0u, 0u, 1u}) PutLe32(body, v);  // bounds, GM_COMPATIBLE
    for (uint32_t v : {0u, 0u}) PutLe32(body, v);              // scales (floats, unused)
    PutLe32(body, static_cast<uint32_t>(x));
    PutLe32(body, static_cast<uint32_t>(y));
    // Counted from the record's start: 8 bytes of type and size, 20 of bounds and mode, 8 of
    // scales, 8 of position and the 32 written next.
    const uint32_t stringAt = 76;
    // The length `n` is in characters, though each takes two bytes in the string.
    for (uint32_t v : {n, stringAt, 0u, 0u, 0u, 0u, 0u, 0u}) PutLe32(body, v);
    // Going through unsigned char keeps a character above 127 from being sign-extended into a
    // wrong 16-bit unit.
    for (char c : text) PutLe16(body, static_cast<unsigned char>(c));
    while (body.size() % 4) body.push_back(0);
    Raw(84, body);
  }
  void Save() override { Record(33, {}); }
  void Restore() override { Record(34, {static_cast<uint32_t>(-1)}); }
  void IntersectClip(int l, int t, int r, int b) override { Record(30, Box(l, t, r, b)); }
  void PatternBlit(int x, int y, int w, int h, uint32_t rop) override {
    // EMR_BITBLT without a source bitmap.
    std::vector<uint32_t> fields = {0, 0, static_cast<uint32_t>(width_),
                                    static_cast<uint32_t>(height_)};
    for (int v : {x, y, w, h}) fields.push_back(static_cast<uint32_t>(v));
    fields.push_back(rop);
    // Source position, its transform (1 0 0 1 0 0 as floats), colour, usage, no bitmap.
    for (uint32_t v : {0u, 0u, 0x3F800000u, 0u, 0u, 0x3F800000u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u})
      fields.push_back(v);
    // The 23 fields make 92 bytes, so with its type and size the record has 100.
    Record(76, fields);
  }
  Bytes Finish() override {
    // Written before the header is put together so that the body's size and the record count below
    // include it. Its last field repeats the record's own size: 8 + 12 = 20 bytes.
    Record(14, {0, 16, 20});
    Bytes h;
    PutLe32(h, 1);
    PutLe32(h, 108);
    // The bounds name the last pixel inside, hence the - 1, while the frame below uses the full
    // extent. The frame is cut to whole hundredths: 400 pixels give 10583, which is 399.99 pixels
    // again, so a conversion back that just truncates would lose a column.
    for (int v : {frameLeft_, frameTop_, frameLeft_ + width_ - 1, frameTop_ + height_ - 1})
      PutLe32(h, static_cast<uint32_t>(v));
    // The frame in hundredths of a millimetre, at 96 pixels an inch.
    for (int v : {frameLeft_, frameTop_, frameLeft_ + width_, frameTop_ + height_})
      PutLe32(h, static_cast<uint32_t>(v * 2540 / 96));
    PutLe32(h, 0x464D4520u);
    PutLe32(h, 0x10000);
    PutLe32(h, static_cast<uint32_t>(108 + body_.size()));
    // One more than the records in the body, for this header, which does not pass through Raw.
    PutLe32(h, static_cast<uint32_t>(records_ + 1));
    // One more than the handles given out, since the reserved entry 0 counts too.
    PutLe16(h, static_cast<uint32_t>(handles_ + 1));
    PutLe16(h, 0);
    for (int v : {0, 0, 0}) PutLe32(h, static_cast<uint32_t>(v));  // description, palette
    // The reference device: 960 x 960 pixels on 254 mm, 96 pixels an inch.
    for (int v : {960, 960, 254, 254}) PutLe32(h, static_cast<uint32_t>(v));
    for (int v : {0, 0, 0, 254000, 254000}) PutLe32(h, static_cast<uint32_t>(v));
    h.insert(h.end(), body_.begin(), body_.end());
    return h;
  }

 private:
  // Left, top, right, bottom, the reverse of the order in the Windows metafile's records.
  static std::vector<uint32_t> Box(int l, int t, int r, int b) {
    return {static_cast<uint32_t>(l), static_cast<uint32_t>(t), static_cast<uint32_t>(r),
            static_cast<uint32_t>(b)};
  }
  // The size is in bytes and includes the 8 of type and size. Records must be multiples of 4 bytes
  // long, and the body goes in unpadded, so callers hand over whole 32-bit units.
  void Raw(uint32_t type, const Bytes& body) {
    PutLe32(body_, type);
    PutLe32(body_, static_cast<uint32_t>(8 + body.size()));
    body_.insert(body_.end(), body.begin(), body.end());
    ++records_;
  }
  int width_ = kWidth, height_ = kHeight, frameLeft_ = 0, frameTop_ = 0;
  Bytes body_;
  size_t records_ = 0;
  int handles_ = 0;
};

// An 8 x 8 bitmap, 24 bits a pixel, of red and white squares of 4 (bottom-up rows).
Bytes Checkerboard() {
  // The header is 12 + 4 + 24 = 40 bytes. Each row of 8 pixels is 24 bytes, already a multiple of
  // 4, so rows need no padding.
  Bytes d;
  for (uint32_t v : {40u, 8u, 8u}) PutLe32(d, v);
  PutLe16(d, 1);
  PutLe16(d, 24);
  for (int i = 0; i < 6; ++i) PutLe32(d, 0);
  // Rows are stored bottom first, so row 7 is written first and row 0 is the top of the picture.
  for (int row = 7; row >= 0; --row)
    for (int x = 0; x < 8; ++x) {
      // The top-left square is red: x = 0, row = 0 gives 0. At x = 4 the sum is 1 and the square
      // is white.
      const bool red = (x / 4 + row / 4) % 2 == 0;
      // Bytes go blue, green, red. The last is 255 for both colours, and the first two tell white
      // from red.
      d.insert(d.end(), {static_cast<unsigned char>(red ? 0 : 255),
                         static_cast<unsigned char>(red ? 0 : 255), 255});
    }
  return d;
}

// Where the chart puts things.
constexpr int kHatchTop = 8, kHatchSide = 64, kHatchStep = 72;  // six hatches from x = 8
// Five lines, at y = 160, 168, 176, 184 and 192. The last has the opaque background.
constexpr int kDashLeft = 8, kDashRight = 400, kDashTop = 160, kDashStep = 8;
const int kDashStyles[] = {kPsDash, kPsDot, kPsDashDot, kPsDashDotDot};

// Selections and modes last from one row to the next, so moving a step can change what later
// shapes look like. CheckChart repeats these positions as plain numbers, and the two have to
// change together.
void DrawChart(ChartWriter& w) {
  // Without an outline the filled shapes show the brush alone. The number is kept because row 4
  // selects this pen again.
  const int nullPen = w.Pen(kPsNull, 0, 0);
  w.Select(nullPen);
  // Row 1: the six hatches in blue on a transparent background.
  w.BackgroundMode(kTransparent);
  for (int hatch = 0; hatch < 6; ++hatch) {
    w.Select(w.Brush(2, kBlueRef, hatch));
    const int left = 8 + hatch * kHatchStep;
    w.Rectangle(left, kHatchTop, left + kHatchSide, kHatchTop + kHatchSide);
  }
  // Row 2: a cross hatch on an opaque yellow background, a pattern, an exact colour, a red
  // ellipse outlined in black three pixels wide, an open polyline.
  w.BackgroundMode(kOpaque);
  // In opaque mode this colour fills the space between hatch lines, which the transparent row
  // above leaves white.
  w.BackgroundColour(kYellowRef);
  w.Select(w.Brush(2, kBlueRef, 4));
  w.Rectangle(8, 80, 72, 144);
  w.Select(w.PatternBrush(Checkerboard()));
  w.Rectangle(80, 80, 144, 144);
  // The lowest byte is red, so this is red 0x56, green 0x34, blue 0x12.
  w.Select(w.Brush(0, 0x00123456, 0));
  w.Rectangle(152, 80, 216, 144);
  // This brush stays selected for the polyline too, so a reader that filled the open shape would
  // leave red where CheckChart expects white.
  w.Select(w.Brush(0, kRedRef, 0));
  w.Select(w.Pen(kPsSolid, 3, kBlackRef));
  w.Ellipse(224, 80, 304, 144);
  w.Select(w.Pen(kPsSolid, 1, kBlackRef));
  w.Polyline({{312, 84}, {356, 140}, {400, 84}});
  // Row 3: thin dashed red lines on a transparent background, then one on opaque green.
  w.BackgroundMode(kTransparent);
  for (int i = 0; i < 4; ++i) {
    w.Select(w.Pen(kDashStyles[i], 1, kRedRef));
    const int y = kDashTop + i * kDashStep;
    w.Polyline({{kDashLeft, y}, {kDashRight, y}});
  }
  w.BackgroundMode(kOpaque);
  w.BackgroundColour(kGreenRef);
  w.Select(w.Pen(kPsDash, 1, kRedRef));
  w.Polyline({{kDashLeft, kDashTop + 4 * kDashStep}, {kDashRight, kDashTop + 4 * kDashStep}});
  // Row 4: a green rectangle clipped to a smaller one; raster operations.
  w.Select(nullPen);
  // The clip can be widened again only by restoring. Without the Restore below, the shapes from x
  // = 220 on would be clipped away.
  w.Save();
  w.IntersectClip(20, 220, 120, 280);
  w.Select(w.Brush(0, kGreenRef, 0));
  // Larger than the clip on all four sides, so that each edge of the clip can be checked.
  w.Rectangle(0, 210, 200, 300);
  w.Restore();
  w.Select(w.Brush(0, kRedRef, 0));
  w.Rectangle(220, 210, 260, 250);  // red, then green XOR over it and over white
  w.Rop2(kR2XorPen);
  w.Select(w.Brush(0, kGreenRef, 0));
  // Covers the red square up to x = 260 and white paper beyond it, which gives yellow on the left
  // and magenta on the right.
  w.Rectangle(220, 210, 300, 250);
  // This mode inverts the destination and ignores the brush, still green here.
  w.Rop2(kR2Not);
  w.Rectangle(310, 210, 350, 250);  // white made black
  // Back to plain drawing, so that shapes after this are not inverted too.
  w.Rop2(kR2CopyPen);
  w.Select(w.Brush(0, kBlueRef, 0));
  w.PatternBlit(360, 210, 40, 40, kPatInvert);  // blue XOR white: yellow
  w.PatternBlit(410, 210, 40, 40, kDstInvert);  // white inverted: black
  // Row 5: words across and upward.
  w.BackgroundMode(kTransparent);
  // The text colour is left at its default, black, which is what the search for dark pixels relies
  // on.
  w.Select(w.Font(-24, 0, "DejaVu Sans"));
  w.Text(20, 320, "HHHHHH");
  w.Select(w.Font(-24, 900, "DejaVu Sans"));
  w.Text(300, 392, "HHHHHH");
}

const Rgb kWhite{255, 255, 255}, kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0},
    kYellow{255, 255, 0}, kBlack{0, 0, 0}, kMagenta{255, 0, 255};

Rgb At(const Surface& s, int x, int y) { return ToRgb(s.Point(x, y)); }

// A hatch is eight device pixels apart whatever the mapping: in every 8 x 8 block inside its
// rectangle the same pixels are set, as many as its lines cross, each continued by its
// neighbour along the lines.
void CheckHatch(const Surface& s, int hatch) {
  SCOPED_TRACE("hatch " + std::to_string(hatch));
  // The margin of 8 also keeps the neighbour look-ups below, one pixel left, right or down, inside
  // the rectangle. For hatch 0 the blocks cover 16 to 63 both ways, six by six.
  const int left = 8 + hatch * kHatchStep + 8, top = kHatchTop + 8;  // whole blocks inside
  // Pixels set per block. One line sets 8, and the upright cross sets 8 + 8 less the shared pixel,
  // 15. The two diagonals pass between each other's pixels and share none, so they set 16.
  const int expected[] = {8, 8, 8, 8, 15, 16};
  for (int by = top; by + 8 <= kHatchTop + kHatchSide - 8; by += 8)
    for (int bx = left; bx + 8 <= left + kHatchSide - 16; bx += 8) {
      int set = 0;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          const Rgb c = At(s, bx + x, by + y);
          ASSERT_TRUE(c == kBlue || c == kWhite) << bx + x << "," << by + y;
          // Compared with the first block, not with a fixed image, so the pattern may start at any
          // offset.
          ASSERT_EQ(c, At(s, left + x, top + y))
              << "not repeating every 8 pixels at " << bx + x << "," << by + y;
          if (c != kBlue) continue;
          ++set;
          // Neighbours may lie in the next block, which is how a line that breaks at a block's
          // edge is caught.
          const bool across = At(s, bx + x + 1, by + y) == kBlue,
                     down = At(s, bx + x, by + y + 1) == kBlue,
                     falling = At(s, bx + x + 1, by + y + 1) == kBlue,
                     rising = At(s, bx + x - 1, by + y + 1) == kBlue;
          const bool continued[] = {across, down,           falling,
                                    rising, across || down, falling || rising};
          // A pixel of a crossed hatch needs one of its two lines to go on. A failed ASSERT leaves
          // this function alone, and CheckChart goes on to the next hatch.
          ASSERT_TRUE(continued[hatch]) << bx + x << "," << by + y;
        }
      ASSERT_EQ(set, expected[hatch]) << "block at " << bx << "," << by;
    }
}

// The runs of red along a thin styled line follow the Windows pattern (in pixels: a dash of
// 18 and a gap of 6, dots of 3, ...), give or take the pixel where the line starts.
void CheckDashes(const Surface& s, int style, int y) {
  SCOPED_TRACE("pen style " + std::to_string(style));
  // Indexed by pen style, with an empty entry for the solid pen. Lengths alternate between dash
  // and gap, and each pattern has an even count, so they stay in step when repeated.
  const std::vector<std::vector<int>> patterns = {
      {}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
  const std::vector<int>& pattern = patterns[static_cast<size_t>(style)];
  std::vector<int> runs;
  bool red = At(s, kDashLeft, y) == kRed;
  // The runs are compared by position, even ones red and odd ones white, so a line starting in a
  // gap would shift them all.
  ASSERT_TRUE(red) << "the line starts with a dash";
  int length = 0;
  // Stops 30 pixels short of the line's end. The run still open there is not stored, as its length
  // would be cut by the loop and not by the pattern.
  for (int x = kDashLeft; x < kDashRight - 30; ++x) {
    const bool now = At(s, x, y) == kRed;
    if (!now) {
      ASSERT_EQ(At(s, x, y), kWhite) << x;
    }
    if (now == red) {
      ++length;
      continue;
    }
    runs.push_back(length);
    red = now;
    length = 1;
  }
  // At least two full periods, so that a line which fits the pattern once and then turns solid
  // does not pass. The dash style has about 15 in these 362 pixels.
  ASSERT_GE(runs.size(), 2 * pattern.size());
  for (size_t i = 0; i < runs.size(); ++i)
    EXPECT_NEAR(runs[i], pattern[i % pattern.size()], 1) << "run " << i;
}

// The box of the dark pixels, with right and bottom one past the last. The starting values let the
// first pixel found set all four sides, and they mean nothing while `count` is 0.
struct Dark {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};
Dark DarkIn(const Surface& s, int left, int top, int right, int bottom) {
  Dark d;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const Rgb c = At(s, x, y);
      // Dark means the channels average 128 or less, so the faint edge pixels of smoothed text are
      // left out. Pure red, green and blue count as dark too, so the area searched must hold
      // nothing but black on white.
      if (c.r + c.g + c.b > 3 * 128) continue;
      ++d.count;
      d.left = std::min(d.left, x);
      d.right = std::max(d.right, x + 1);
      d.top = std::min(d.top, y);
      d.bottom = std::max(d.bottom, y + 1);
    }
  return d;
}

void CheckChart(const Surface& s) {
  ASSERT_EQ(s.Width(), kWidth);
  ASSERT_EQ(s.Height(), kHeight);
  for (int hatch = 0; hatch < 6; ++hatch) CheckHatch(s, hatch);
  {
    SCOPED_TRACE("opaque cross hatch");
    int blue = 0, yellow = 0;
    for (int y = 88; y < 136; ++y)
      for (int x = 16; x < 64; ++x) {
        const Rgb c = At(s, x, y);
        EXPECT_TRUE(c == kBlue || c == kYellow) << x << "," << y;
        blue += c == kBlue;
        yellow += c == kYellow;
      }
    // The 48 x 48 area holds 36 blocks of the upright cross with 15 pixels each, 540 in all,
    // wherever the pattern starts.
    EXPECT_EQ(blue, 6 * 6 * 15);
  }
  {
    SCOPED_TRACE("pattern brush: squares of 4 from the device's origin");
    for (int y = 88; y < 136; ++y)
      for (int x = 88; x < 136; ++x)
        ASSERT_EQ(At(s, x, y), ((x / 4 + y / 4) % 2 == 0) ? kRed : kWhite) << x << "," << y;
  }
  // The bytes come out in the reverse order of 0x00123456; a reader that swapped red and blue
  // would give 0x12, 0x34, 0x56.
  EXPECT_EQ(At(s, 184, 112), (Rgb{0x56, 0x34, 0x12})) << "an exact colour";
  {
    SCOPED_TRACE("a solid ellipse: opaque red inside, its three-pixel black outline");
    // Row 112 is the ellipse's middle, where it is widest. The range stays 10 pixels inside the
    // edges at 224 and 304, clear of the outline.
    for (int x = 234; x < 294; ++x) EXPECT_EQ(At(s, x, 112), kRed) << x;
    for (int x : {224, 225, 302, 303}) EXPECT_EQ(At(s, x, 112), kBlack) << x;
    EXPECT_EQ(At(s, 221, 112), kWhite);
    EXPECT_EQ(At(s, 264, 81), kBlack);
  }
  {
    SCOPED_TRACE("an open polyline is not filled");
    // Between the two arms of the V and above its tip at (356, 140), where a fill would show.
    EXPECT_EQ(At(s, 356, 100), kWhite);
    EXPECT_EQ(DarkIn(s, 352, 136, 360, 144).count > 0, true);
  }
  for (int i = 0; i < 4; ++i) CheckDashes(s, kDashStyles[i], kDashTop + i * kDashStep);
  {
    SCOPED_TRACE("an opaque background fills a dashed line's gaps");
    const int y = kDashTop + 4 * kDashStep;
    int red = 0, green = 0;
    for (int x = kDashLeft; x < kDashRight - 30; ++x) {
      red += At(s, x, y) == kRed;
      green += At(s, x, y) == kGreen;
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(green, 0);
    // All 362 pixels must be one or the other, so a white gap or a blended pixel makes the sum
    // fall short.
    EXPECT_EQ(red + green, kDashRight - 30 - kDashLeft);
  }
  {
    SCOPED_TRACE("clipping");
    EXPECT_EQ(At(s, 70, 250), kGreen);
    EXPECT_EQ(At(s, 20, 220), kGreen);
    // All four lie inside the green rectangle but outside the clip: left of it, right of it, above
    // and below.
    for (auto [x, y] :
         std::vector<std::pair<int, int>>{{10, 250}, {150, 250}, {70, 215}, {70, 290}})
      EXPECT_EQ(At(s, x, y), kWhite) << x << "," << y;
  }
  {
    SCOPED_TRACE("raster operations");
    EXPECT_EQ(At(s, 240, 230), kYellow) << "green XOR red";
    EXPECT_EQ(At(s, 280, 230), kMagenta) << "green XOR white";
    EXPECT_EQ(At(s, 330, 230), kBlack) << "NOT white";
    EXPECT_EQ(At(s, 380, 230), kYellow) << "blue pattern XOR white";
    EXPECT_EQ(At(s, 430, 230), kBlack) << "white inverted";
    EXPECT_EQ(At(s, 455, 230), kWhite) << "outside the inverted rectangle";
  }
  {
    SCOPED_TRACE("text at escapement 0 runs across, at 900 upward from its start");
    // Starts at y = 300, below the clipped green area that ends at 280. It stops at x = 290,
    // before the upward word.
    const Dark across = DarkIn(s, 0, 300, 290, 400);
    // Six letters in a row are far longer than they are tall, so the box's proportions tell the
    // direction without depending on exact glyph shapes.
    EXPECT_GT(across.right - across.left, 3 * (across.bottom - across.top));
    EXPECT_GE(across.left, 20);
    EXPECT_LE(across.top, 330);
    const Dark upward = DarkIn(s, 290, 260, 480, 400);
    EXPECT_GT(upward.bottom - upward.top, 3 * (upward.right - upward.left));
    EXPECT_LE(upward.bottom, 393);
    // With the check before it, this ties the first letter to the starting point at y = 392, give
    // or take a few pixels.
    EXPECT_GE(upward.bottom, 385);
    EXPECT_GE(upward.left, 300) << "the top of the letters faces left";
  }
}

// The name becomes part of the test's name and the extension of a saved chart, so it must be
// letters, digits or underscores.
struct ChartCase {
  const char* name;
  // A function and not a writer, because a writer collects records and each test needs an empty
  // one.
  std::function<std::unique_ptr<ChartWriter>()> make;
};

class Charts : public ::testing::TestWithParam<ChartCase> {};

// One drawing and one set of checks serve both formats, so any difference between them comes from
// the writer or the reader.
TEST_P(Charts, DrawWhatTheFormatSays) {
  std::unique_ptr<ChartWriter> writer = GetParam().make();
  DrawChart(*writer);
  const Bytes bytes = writer->Finish();
  // Set to a folder to get the charts as files, to look at them.
  if (const char* folder = std::getenv("PIMBLY_WRITE_CHARTS"))
    std::ofstream(std::string(folder) + "/chart." + GetParam().name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  Surface picture;
  std::string error;
  ASSERT_TRUE(LoadBytes(bytes, picture, &error)) << error;
  CheckChart(picture);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, Charts,
    ::testing::Values(ChartCase{"wmf", [] { return std::make_unique<WmfWriter>(); }},
                      ChartCase{"emf", [] { return std::make_unique<EmfWriter>(); }}),
    [](const ::testing::TestParamInfo<ChartCase>& info) { return std::string(info.param.name); });

// An enhanced metafile's coordinates reach the picture through its world transform, map mode,
// window and viewport, and the frame cut from its reference device: each case draws the same
// red circle, at 100..300 x 50..250 on a 400 x 300 picture, in other units.
TEST(EnhancedMetafileMapping, PlacesTheDrawingWhereItsFrameSays) {
  using Fields = std::vector<uint32_t>;
  // Negative coordinates are stored in 32-bit fields as two's complement, which this conversion
  // gives.
  const auto u = [](int v) { return static_cast<uint32_t>(v); };
  // The transform's fields hold floats by their bits. A plain conversion to an integer would turn
  // 2.0 into 2, which read as a float is almost zero.
  const auto f = [](float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return bits;
  };
  // A raw record: its type number and its fields, written through EmfWriter::Record.
  struct Step {
    uint32_t type;
    Fields fields;
  };
  struct Case {
    const char* what;
    int frameLeft, frameTop;
    // Played in this order before the circle. The map mode comes first, since window and viewport
    // extents take effect only in the isotropic and anisotropic modes.
    std::vector<Step> steps;
    // The circle's box in the case's own units. With the tenths window, x = 500 gives (500 + 500)
    // * 400 / 4000 = 100. With the world transform, 40 gives 40 * 2 + 20 = 100.
    Fields ellipse;
  };
  // In the isotropic case the scales would be 400 / 40 = 10 and 300 / 10 = 30. The smaller serves
  // both ways, so 10..30 becomes 100..300. In the flipped one y = 50 lands on 300 - 50 = 250, and
  // the circle covers the same rows because it is centred on 150.
  const Case cases[] = {
      {"device pixels", 0, 0, {}, {100, 50, 300, 250}},
      {"a frame 227 pixels from the device's origin", 227, 40, {}, {327, 90, 527, 290}},
      {"anisotropic: a window of tenths of a pixel, moved",
       0,
       0,
       {{17, {8}}, {10, {u(-500), u(-500)}}, {9, {4000, 3000}}, {11, {400, 300}}},
       {500, 0, 2500, 2000}},
      {"anisotropic: a viewport moved and flipped",
       0,
       0,
       {{17, {8}}, {9, {400, 300}}, {12, {0, 300}}, {11, {400, u(-300)}}},
       {100, 50, 300, 250}},
      {"isotropic: the smaller scale both ways",
       0,
       0,
       {{17, {7}}, {9, {40, 10}}, {11, {400, 300}}},
       {10, 5, 30, 25}},
      {"LOMETRIC: tenths of a millimetre, upward",
       0,
       0,
       {{17, {2}}},
       // 96 pixels an inch: a pixel is 2.6458 tenths of a millimetre
       {265, u(-132), 794, u(-661)}},
      {"a world transform: scaled by two, moved",
       0,
       0,
       {{35, {f(2), 0, 0, f(2), f(20), f(10)}}},
       {40, 20, 140, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmfWriter w(400, 300, c.frameLeft, c.frameTop);
    for (const Step& step : c.steps) w.Record(step.type, step.fields);
    w.Select(w.Brush(0, kRedRef, 0));
    // No outline, so the circle's edge is red against white with no black between.
    w.Select(w.Pen(kPsNull, 0, 0));
    w.Record(42, c.ellipse);
    Surface picture;
    std::string error;
    ASSERT_TRUE(LoadBytes(w.Finish(), picture, &error)) << error;
    ASSERT_EQ(picture.Width(), 400);
    ASSERT_EQ(picture.Height(), 300);
    // The centre, then four points 4 pixels inside the edge of a circle of radius 100. This leaves
    // room for rounding but shows a wrong scale or shift.
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {200, 150}, {104, 150}, {296, 150}, {200, 54}, {200, 246}})
      EXPECT_EQ(At(picture, x, y), kRed) << x << "," << y;
    // Four points 4 pixels outside, then (110, 60). That one lies inside the circle's box but 127
    // pixels from its centre, so a filled rectangle fails.
    for (auto [x, y] :
         std::vector<std::pair<int, int>>{{96, 150}, {304, 150}, {200, 46}, {200, 254}, {110, 60}})
      EXPECT_EQ(At(picture, x, y), kWhite) << x << "," << y;
  }
}

}  // namespace
}  // namespace pimbly::test
