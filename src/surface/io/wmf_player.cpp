// Windows metafiles drawn by our own painter: the records of the copy the walk in
// wmf_records.cpp has checked, each turned into the drawing call it stands for.
#include <algorithm>
#include <cmath>

#include "surface/io/gdi_painter.h"
#include "surface/io/metafile_records.h"
#include "surface/io/picture_io_qt.h"

namespace pimbly::picture_io {
namespace {

// Draws a Windows metafile by replaying its records on a GdiPainter. DrawWmf first has SanitizeWmf
// build a checked copy, then Frame finds the picture's size, and Play walks the copy inside the
// callback given to DrawMetafile. Params gives Play bounded access to one record's words, while
// Objects holds what creation records make until a later record names it by number. Frame and Play
// share the `header` offset, 22 with a placement header and 0 without. Play builds its object
// table anew on each run, so no run depends on an earlier one.
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
// In bytes: the first record starts at 40 when there is a placement header, at 18 when there is
// none.
constexpr size_t kPlaceableBytes = 22, kHeaderBytes = 18;
constexpr double kScreenDpi = 96.0;

// A record's 16-bit parameters, read as zero past its end.
class Params {
 public:
  Params(const unsigned char* at, size_t bytes) : at_(at), bytes_(bytes) {}
  size_t Count() const { return bytes_ / 2; }
  // The whole word must lie inside the record. This lets Play read fixed positions without
  // checking the length of each kind of record.
  int16_t I(size_t i) const { return 2 * i + 2 <= bytes_ ? ReadI16(at_ + 2 * i) : 0; }
  uint16_t U(size_t i) const { return static_cast<uint16_t>(I(i)); }
  // Low word first: 0x0020 then 0x00CC gives 0x00CC0020. The high word is widened before the
  // shift, which would otherwise be done in a signed int.
  uint32_t U32(size_t i) const { return U(i) | uint32_t{U(i + 1)} << 16; }
  // Clamped to the record's end, where BytesFrom gives 0 for the same index; use the two together.
  const unsigned char* Bytes(size_t i) const { return at_ + std::min(bytes_, 2 * i); }
  size_t BytesFrom(size_t i) const { return bytes_ - std::min(bytes_, 2 * i); }
  QPointF Point(size_t i) const { return QPointF(I(i + 1), I(i)); }  // stored y, x
  // A rectangle stored bottom, right, top, left.
  QRectF Box(size_t i) const {
    // The corners are passed on as stored, so a flipped rectangle keeps its negative width or
    // height.
    return QRectF(QPointF(I(i + 3), I(i + 2)), QPointF(I(i + 1), I(i)));
  }

 private:
  const unsigned char* at_;
  size_t bytes_;
};

QPolygonF Points(const Params& p, size_t at, size_t count) {
  QPolygonF points;
  // The stated count is cut to the pairs present: 9 words read from word 1 hold at most 4 points,
  // whatever the record claims. Comparing with `at` first keeps the subtraction from wrapping
  // below zero.
  count = std::min(count, p.Count() > at ? (p.Count() - at) / 2 : 0);
  points.reserve(static_cast<qsizetype>(count));
  // Points in a list are stored x, y, the reverse of what Params::Point reads.
  for (size_t i = 0; i < count; ++i) points << QPointF(p.I(at + 2 * i), p.I(at + 2 * i + 1));
  return points;
}

// The object table: a new object takes the lowest free place, which later records number.
class Objects {
 public:
  explicit Objects(size_t size) : table_(std::max<size_t>(size, 1)) {}
  // With places 0 to 2 taken and 1 deleted, the next object becomes number 1. When the table is
  // full the object is dropped; the table never grows.
  void Add(GdiObject object) {
    for (GdiObject& place : table_)
      if (place.kind == GdiObject::kNone) {
        place = std::move(object);
        return;
      }
  }
  // Null for a number out of range or a free place. The pointer refers to the place itself, so a
  // later Delete or Add can change what it shows.
  const GdiObject* At(size_t i) const {
    return i < table_.size() && table_[i].kind != GdiObject::kNone ? &table_[i] : nullptr;
  }
  void Delete(size_t i) {
    // The place is emptied, not erased: closing the gap would renumber each object after it.
    if (i < table_.size()) table_[i] = GdiObject();
  }

 private:
  std::vector<GdiObject> table_;
};

GdiObject Pen(const Params& p) {
  GdiObject o;
  o.kind = GdiObject::kPen;
  o.pen.style = p.U(0);
  // The width is a point of two words; the second, word 2, is skipped, which is why the colour
  // starts at word 3.
  o.pen.width = std::abs(p.I(1));
  o.pen.colour = ColourRef(p.U32(3));
  return o;
}

GdiObject Brush(const Params& p) {
  GdiObject o;
  o.kind = GdiObject::kBrush;
  const uint16_t style = p.U(0);
  o.brush.colour = ColourRef(p.U32(1));
  o.brush.hatch = p.U(3);
  // Styles other than 1 and 2 fall back to solid, so an unfamiliar style still paints in the
  // record's colour.
  o.brush.kind = style == 1 ? GdiBrush::kNull : style == 2 ? GdiBrush::kHatched : GdiBrush::kSolid;
  return o;
}

GdiObject Font(const Params& p) {
  GdiObject o;
  o.kind = GdiObject::kFont;
  // Words 1 and 3, the character width and the orientation, are not read.
  o.font.height = p.I(0);
  o.font.escapement = p.I(2);
  o.font.weight = p.I(4);
  const unsigned char* b = p.Bytes(5);
  const size_t have = p.BytesFrom(5);
  // From word 5 on the fields are single bytes. A record too short for all three flags leaves them
  // at their defaults.
  if (have >= 3) {
    o.font.italic = b[0];
    o.font.underline = b[1];
    o.font.strikeout = b[2];
  }
  // The face name follows eight one-byte fields and takes at most 32 bytes; a shorter record ends
  // it early.
  if (have > 8) {
    const size_t length = std::min<size_t>(32, have - 8);
    o.font.face = CodePageText(b + 8, length).trimmed();
  }
  return o;
}

// The bitmap of a record from parameter `at` on, or null while only counting.
QImage Bitmap(const GdiPainter& painter, const Params& p, size_t at) {
  // Callers still make their drawing call with the null image, so the painter sees the same
  // sequence of calls without the cost of decoding.
  if (painter.Counting()) return {};
  return DibImage(p.Bytes(at), p.BytesFrom(at), nullptr, 0);
}

void PlayText(GdiPainter& painter, const Params& p, bool extended) {
  if (!extended) {
    const size_t count = std::min<size_t>(p.U(0), p.BytesFrom(1));
    // The string is padded to a whole word, and the position follows it: 5 characters fill words 1
    // to 3, so y is word 4 and x is word 5.
    const size_t after = 1 + (count + 1) / 2;
    painter.Text(p.Point(after), CodePageText(p.Bytes(1), count), {}, 0, QRectF());
    return;
  }
  const QPointF at = p.Point(0);
  const size_t count = p.U(2);
  const int options = p.U(3);
  size_t next = 4;
  QRectF box;
  // Either of these option bits means four words of rectangle, stored left, top, right, bottom,
  // stand before the string and push it from word 4 to word 8.
  if (options & 6) {
    box = QRectF(QPointF(p.I(4), p.I(5)), QPointF(p.I(6), p.I(7)));
    next = 8;
  }
  const size_t shown = std::min(count, p.BytesFrom(next));
  const QString text = CodePageText(p.Bytes(next), shown);
  std::vector<double> spacing;
  // Located from the stated count, not from the clamped `shown`. With 5 characters and no
  // rectangle the string fills words 4 to 6 and the spacing words 7 to 11.
  const size_t spacingAt = next + (count + 1) / 2;
  // A spacing array that is not there in full is ignored as a whole, leaving `spacing` empty.
  if (p.Count() >= spacingAt + count)
    for (size_t i = 0; i < count; ++i) spacing.push_back(p.I(spacingAt + i));
  painter.Text(at, text, spacing, options, box);
}

// A region made the clipping area; none (or an empty one): no clipping.
void SelectClipRegion(GdiPainter& painter, const GdiObject* o) {
  // The old clipping goes first, because intersecting alone could only narrow it and the new
  // region has to replace it.
  painter.SelectClip(nullptr, 5);
  if (!o || o->kind != GdiObject::kRegion || o->region.isEmpty()) return;
  const QRect r = o->region.boundingRect();
  painter.IntersectClip(QRectF(r.left(), r.top(), r.width(), r.height()));
}

void Play(const std::vector<unsigned char>& clean, size_t header, GdiPainter& painter) {
  // The table size is the object count in the metafile header, at byte 10.
  Objects objects(ReadU16(clean.data() + header + 10));
  size_t pos = header + kHeaderBytes;
  while (pos + 6 <= clean.size() && !painter.Over()) {
    const size_t bytes = size_t{ReadU32(clean.data() + pos)} * 2;
    const uint16_t function = ReadU16(clean.data() + pos + 4);
    // A size under 6 bytes could not even cover the record's head, and zero would keep the loop on
    // the same spot. The size is compared with the bytes left, so no sum can overflow. Function 0
    // is the end record.
    if (bytes < 6 || bytes > clean.size() - pos || function == 0) break;
    const Params p(clean.data() + pos + 6, bytes - 6);
    // Advanced before the switch, so no case has to do it; `p` keeps its own pointer to the
    // current record.
    pos += bytes;
    switch (function) {
      case 0x0201: painter.SetBackgroundColour(p.U32(0)); break;
      case 0x0102: painter.SetBackgroundMode(p.U(0)); break;
      case 0x0103: painter.SetMapMode(p.U(0)); break;
      case 0x0104: painter.SetRop2(p.U(0)); break;
      case 0x0106: painter.SetPolyFillMode(p.U(0)); break;
      case 0x0209: painter.SetTextColour(p.U32(0)); break;
      case 0x012E: painter.SetTextAlign(p.U(0)); break;
      // Parameters are stored last argument first, so y is word 0 and x is word 1. The same
      // reversal explains the descending indices in the cases below.
      case 0x020B: painter.SetWindowOrg(p.I(1), p.I(0)); break;
      case 0x020C: painter.SetWindowExt(p.I(1), p.I(0)); break;
      case 0x020D: painter.SetViewportOrg(p.I(1), p.I(0)); break;
      case 0x020E: painter.SetViewportExt(p.I(1), p.I(0)); break;
      case 0x020F: painter.OffsetWindowOrg(p.I(1), p.I(0)); break;
      case 0x0410: painter.ScaleWindowExt(p.I(3), p.I(2), p.I(1), p.I(0)); break;
      case 0x0211: painter.OffsetViewportOrg(p.I(1), p.I(0)); break;
      case 0x0412: painter.ScaleViewportExt(p.I(3), p.I(2), p.I(1), p.I(0)); break;
      case 0x001E: painter.Save(); break;
      case 0x0127: painter.Restore(p.I(0)); break;
      case 0x0214: painter.MoveTo(p.Point(0)); break;
      case 0x0213: painter.LineTo(p.Point(0)); break;
      case 0x0325: painter.Polyline(Points(p, 1, p.U(0))); break;
      case 0x0324: painter.Polygon(Points(p, 1, p.U(0))); break;
      case 0x0538: {
        std::vector<QPolygonF> polygons;
        // Bounded by the words present, so a false count cannot make the loop run longer than the
        // record.
        const size_t count = std::min<size_t>(p.U(0), p.Count());
        size_t at = 1 + count;
        for (size_t i = 0; i < count; ++i) {
          polygons.push_back(Points(p, at, p.U(1 + i)));
          // Moves on by the stated count even if Points returned fewer. For polygons of 3 and 4
          // points, the first starts at word 3 and the second at word 9.
          at += 2 * size_t{p.U(1 + i)};
        }
        painter.PolyPolygon(polygons);
        break;
      }
      case 0x041B: painter.Rectangle(p.Box(0)); break;
      case 0x0418: painter.Ellipse(p.Box(0)); break;
      case 0x061C: painter.RoundRect(p.Box(2), p.I(1), p.I(0)); break;
      case 0x0817:
      case 0x081A:
      case 0x0830:
        // Words 0 and 1 hold the end point, 2 and 3 the start point, and the bounding box follows
        // from word 4.
        painter.Arc(p.Box(4), p.Point(2), p.Point(0),
                    function == 0x0817   ? GdiPainter::ArcKind::kArc
                    : function == 0x081A ? GdiPainter::ArcKind::kPie
                                         : GdiPainter::ArcKind::kChord);
        break;
      case 0x041F: painter.SetPixel(p.Point(2), p.U32(0)); break;
      case 0x0521: PlayText(painter, p, false); break;
      case 0x0A32: PlayText(painter, p, true); break;
      case 0x0415: painter.ExcludeClip(p.Box(0)); break;
      case 0x0416: painter.IntersectClip(p.Box(0)); break;
      case 0x0220: painter.OffsetClip(p.I(1), p.I(0)); break;
      case 0x061D: painter.PatternBlit(QRectF(p.I(5), p.I(4), p.I(3), p.I(2)), p.U32(0)); break;
      case 0x0940:  // DIBBITBLT: rop, source y, x, [reserved when no bitmap], height, width, y, x
        // Nine words are the 24-byte form without a bitmap, once the 6-byte head is taken off. Its
        // reserved word moves the destination up by one compared with the form below.
        if (p.Count() == 9)
          painter.PatternBlit(QRectF(p.I(8), p.I(7), p.I(6), p.I(5)), p.U32(0));
        else
          painter.Blit(QRectF(p.I(7), p.I(6), p.I(5), p.I(4)), Bitmap(painter, p, 8),
                       QRectF(p.I(3), p.I(2), p.I(5), p.I(4)), p.U32(0));
        break;
      case 0x0B41:  // DIBSTRETCHBLT
        // Source and destination each have their own size here, so the bitmap can be scaled;
        // DIBBITBLT uses one size for both.
        painter.Blit(QRectF(p.I(9), p.I(8), p.I(7), p.I(6)), Bitmap(painter, p, 10),
                     QRectF(p.I(5), p.I(4), p.I(3), p.I(2)), p.U32(0));
        break;
      case 0x0F43:  // STRETCHDIB
        // Word 2 says how the colour table is used and is not read; it puts each later field one
        // word further on than in DIBSTRETCHBLT.
        painter.Blit(QRectF(p.I(10), p.I(9), p.I(8), p.I(7)), Bitmap(painter, p, 11),
                     QRectF(p.I(6), p.I(5), p.I(4), p.I(3)), p.U32(0));
        break;
      case 0x0D33:  // SETDIBTODEV: drawn as a copy of the whole bitmap
        // The record has no raster operation of its own, so the plain source copy code is
        // supplied.
        painter.Blit(QRectF(p.I(8), p.I(7), p.I(6), p.I(5)), Bitmap(painter, p, 9),
                     QRectF(p.I(4), p.I(3), p.I(6), p.I(5)), 0x00CC0020);
        break;
      case 0x02FA: objects.Add(Pen(p)); break;
      case 0x02FC: objects.Add(Brush(p)); break;
      case 0x02FB: objects.Add(Font(p)); break;
      case 0x0142: {  // DIBCREATEPATTERNBRUSH: the bitmap's own colours
        GdiObject o;
        o.kind = GdiObject::kBrush;
        o.brush = painter.PatternBrush(Bitmap(painter, p, 2), false);
        // Added even while counting, when the bitmap is null, so that object numbers come out the
        // same as when drawing.
        objects.Add(std::move(o));
        break;
      }
      case 0x06FF: {  // CREATEREGION: kept as its bounding rectangle
        GdiObject o;
        o.kind = GdiObject::kRegion;
        // QRect's corner points are inclusive, hence the -1: edges at 10 and 20 give pixels 10 to
        // 19, a width of 10.
        o.region = QRegion(QRect(QPoint(p.I(7), p.I(8)), QPoint(p.I(9) - 1, p.I(10) - 1)));
        objects.Add(std::move(o));
        break;
      }
      case 0x00F7:
      case 0x01F9: {
        GdiObject o;
        // Not drawn with, but it must take a place or the objects created after it would get the
        // wrong numbers. Selecting it matches none of the kinds tested below and does nothing.
        o.kind = GdiObject::kOther;
        objects.Add(std::move(o));
        break;
      }
      case 0x01F0: objects.Delete(p.U(0)); break;
      case 0x012D:
        if (const GdiObject* o = objects.At(p.U(0))) {
          if (o->kind == GdiObject::kPen) painter.SetPen(o->pen);
          if (o->kind == GdiObject::kBrush) painter.SetBrush(o->brush);
          if (o->kind == GdiObject::kFont) painter.SetFont(o->font);
          if (o->kind == GdiObject::kRegion) SelectClipRegion(painter, o);
        }
        break;
      case 0x012C: SelectClipRegion(painter, objects.At(p.U(0))); break;
      case 0x0228:  // FILLREGION: region, brush
        if (const GdiObject* region = objects.At(p.U(0)))
          if (const GdiObject* brush = objects.At(p.U(1)))
            if (region->kind == GdiObject::kRegion && brush->kind == GdiObject::kBrush)
              painter.FillRegion(region->region, brush->brush);
        break;
      default: break;  // palettes, escapes and settings that change nothing drawn here
    }
  }
}

// The picture's logical frame and its size in pixels: the placement header's box at its
// resolution, else the window the records set, a unit a pixel.
bool Frame(const std::vector<unsigned char>& clean, size_t header, QRectF& window, int32_t& width,
           int32_t& height) {
  const unsigned char* d = clean.data();
  if (header) {
    const int16_t left = ReadI16(d + 6), top = ReadI16(d + 8);
    const int16_t right = ReadI16(d + 10), bottom = ReadI16(d + 12);
    // A double, so the divisions below keep fractions. SanitizeWmf has already refused a
    // resolution of zero.
    const double inch = ReadU16(d + 14);
    window = QRectF(QPointF(left, top), QPointF(right, bottom));
    // A box of 2880 by 1440 units at 1440 per inch becomes 192 by 96 pixels. The size is made
    // positive, while `window` keeps the direction of a flipped box.
    return FitMetafileSize(std::fabs(right - left) * kScreenDpi / inch,
                           std::fabs(bottom - top) * kScreenDpi / inch, width, height);
  }
  QPointF origin;
  bool haveExtent = false;
  // Reached only without a placement header, so records start right after the 18-byte header.
  // Asking for 10 bytes keeps the two words read below inside the buffer.
  for (size_t pos = kHeaderBytes; pos + 10 <= clean.size();) {
    const size_t bytes = size_t{ReadU32(d + pos)} * 2;
    const uint16_t function = ReadU16(d + pos + 4);
    if (bytes < 6 || bytes > clean.size() - pos || function == 0) break;
    if (function == 0x020B && !haveExtent)
      origin = QPointF(ReadI16(d + pos + 8), ReadI16(d + pos + 6));
    // The first extent settles the frame, with the last origin before it, or 0, 0 if there was
    // none. Origin 10, 20 and extent 300, -200 give a picture of 300 by 200 whose window runs
    // upwards.
    if (function == 0x020C) {
      window = QRectF(origin, QSizeF(ReadI16(d + pos + 8), ReadI16(d + pos + 6)));
      haveExtent = true;
      break;
    }
    pos += bytes;
  }
  return haveExtent &&
         FitMetafileSize(std::fabs(window.width()), std::fabs(window.height()), width, height);
}

}  // namespace

bool DrawWmf(const unsigned char* data, size_t size, Surface& out, std::string* error) {
  std::vector<unsigned char> clean;
  if (!SanitizeWmf(data, size, clean, error)) return false;
  // The key is looked for in the clean copy, which SanitizeWmf starts with the placement header if
  // the input had one.
  const size_t header = ReadU32(clean.data()) == kPlaceableKey ? kPlaceableBytes : 0;
  QRectF window;
  int32_t width = 0, height = 0;
  if (!Frame(clean, header, window, width, height))
    return SetError(error, "the metafile has no size");
  return DrawMetafile(
      QSize(width, height),
      [&](GdiPainter& painter) {
        // The window has to be set before Play, whose records are placed within it. The callback
        // holds references to this function's locals, so it must not be kept beyond this call.
        painter.UseWindowAsPicture(window);
        Play(clean, header, painter);
      },
      out, error);
}

}  // namespace pimbly::picture_io
