// Enhanced metafiles drawn by our own painter: the records of the copy the walk in
// emf_records.cpp has checked, each turned into the drawing call it stands for. The records
// real files use are played; the rest (colour management, palettes, gradients, OpenGL, EMF+
// comments, which repeat the drawing in their own form) are passed over.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "surface/io/gdi_painter.h"
#include "surface/io/metafile_records.h"
#include "surface/io/picture_io_qt.h"

namespace pimbly::picture_io {
namespace {

// Resolution assumed when the header gives no usable device size: 96 / 25.4 is about 3.78 pixels
// per millimetre.
constexpr double kMillimetresPerInch = 25.4, kScreenDpi = 96.0;
// A handle with this bit set names a built-in object by its low bits and is never looked up in, or
// added to, the file's own table.
constexpr uint32_t kStockObject = 0x80000000u;

// One record, its fields read as zero past its end.
class Record {
 public:
  Record(const unsigned char* at, size_t bytes) : at_(at), bytes_(bytes) {}
  size_t Bytes() const { return bytes_; }
  // Clamped to the record's end, so the pointer may be one past the last byte: check with Has
  // before reading through it.
  const unsigned char* At(size_t offset) const { return at_ + std::min(offset, bytes_); }
  // Compares by subtraction, so a huge offset and length taken from the file cannot wrap around
  // and seem to fit.
  bool Has(size_t offset, size_t length) const {
    return offset <= bytes_ && length <= bytes_ - offset;
  }
  uint32_t U(size_t offset) const { return Has(offset, 4) ? ReadU32(at_ + offset) : 0; }
  int32_t I(size_t offset) const { return static_cast<int32_t>(U(offset)); }
  int16_t I16(size_t offset) const { return Has(offset, 2) ? ReadI16(at_ + offset) : 0; }
  // Infinities and NaN become 0, which keeps them out of the transforms and angles built from
  // these fields.
  float F(size_t offset) const {
    const uint32_t bits = U(offset);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return std::isfinite(f) ? f : 0.0f;
  }
  QPointF Point(size_t offset) const { return QPointF(I(offset), I(offset + 4)); }
  QRectF Box(size_t offset) const {
    return QRectF(QPointF(I(offset), I(offset + 4)), QPointF(I(offset + 8), I(offset + 12)));
  }
  QTransform Transform(size_t offset) const {
    return QTransform(F(offset), F(offset + 4), F(offset + 8), F(offset + 12), F(offset + 16),
                      F(offset + 20));
  }
  // `count` points from `offset`, of 32-bit coordinates or 16-bit ones; as many as there are.
  QPolygonF Points(size_t offset, uint64_t count, bool small) const {
    const size_t unit = small ? 4 : 8;
    // The count is cut to what the record holds before anything is reserved, so a false count
    // cannot cause a large allocation. With points from offset 28 of a 108-byte record, 16-bit
    // pairs give at most (108 - 28) / 4 = 20 points and 32-bit pairs 10. An offset past the end
    // gives none.
    count = std::min<uint64_t>(count, offset <= bytes_ ? (bytes_ - offset) / unit : 0);
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(count));
    for (size_t i = 0; i < count; ++i) {
      const size_t at = offset + i * unit;
      points << (small ? QPointF(I16(at), I16(at + 2)) : Point(at));
    }
    return points;
  }
  // The bitmap at the offsets and lengths stored at `fields` (offBmi, cbBmi, offBits, cbBits).
  QImage Bitmap(size_t fields) const {
    // Offsets count from the start of the record. The header and the pixels are checked as two
    // separate ranges, and a null image is returned when either leaves the record or there is no
    // header.
    const uint32_t offInfo = U(fields), infoBytes = U(fields + 4);
    const uint32_t offBits = U(fields + 8), bitsBytes = U(fields + 12);
    if (!infoBytes || !Has(offInfo, infoBytes) || !Has(offBits, bitsBytes)) return {};
    return DibImage(at_ + offInfo, infoBytes, at_ + offBits, bitsBytes);
  }

 private:
  const unsigned char* at_;
  size_t bytes_;
};

// Takes the index without the stock bit: handle 0x80000005 arrives as 5 and gives the null brush.
// An index outside the branches returns a default GdiObject.
GdiObject StockObject(uint32_t index) {
  GdiObject o;
  static constexpr uint32_t kGreys[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
  if (index <= 4 || index == 18) {
    o.kind = GdiObject::kBrush;
    o.brush.colour = ColourRef(index == 18 ? 0xFFFFFF : kGreys[index]);
  } else if (index == 5) {
    o.kind = GdiObject::kBrush;
    o.brush.kind = GdiBrush::kNull;
  } else if (index >= 6 && index <= 8) {
    o.kind = GdiObject::kPen;
    o.pen.colour = index == 6 ? Qt::white : Qt::black;
    o.pen.style = index == 8 ? 5 : 0;
  } else if (index == 19) {
    o.kind = GdiObject::kPen;
  } else if (index >= 10 && index <= 17) {
    o.kind = GdiObject::kFont;
  }
  return o;
}

GdiObject ExtendedPen(const Record& r) {
  GdiObject o;
  o.kind = GdiObject::kPen;
  const uint32_t style = r.U(28);
  o.pen.style = static_cast<int>(style & 0xFFFF);
  o.pen.geometric = style & 0x10000;
  o.pen.width = r.U(32);
  o.pen.colour = ColourRef(r.U(40));
  // Assigning 5 replaces the whole style, join and cap bits included. The next line tests for 7
  // and so leaves this value alone.
  if (r.U(36) == 1) o.pen.style = 5;                  // a hollow brush draws nothing
  // Clears only the low four bits, the dash style; the bits above them stay, so 0x0107 becomes
  // 0x0100.
  if ((o.pen.style & 0xF) == 7) o.pen.style &= ~0xF;  // styles of its own: drawn solid
  return o;
}

GdiObject Font(const Record& r) {
  GdiObject o;
  o.kind = GdiObject::kFont;
  o.font.height = r.I(12);
  o.font.escapement = r.I(20);
  o.font.weight = r.I(28);
  // The three flags are single bytes side by side, so one check covers all of them; a record that
  // ends earlier leaves the defaults.
  if (r.Has(32, 3)) {
    o.font.italic = *r.At(32);
    o.font.underline = *r.At(33);
    o.font.strikeout = *r.At(34);
  }
  // The name has room for 32 UTF-16 units and need not end in a zero, so the loop stops at the
  // first zero, at 32 units or at the end of the record.
  for (size_t i = 0; i < 32 && r.Has(40 + 2 * i, 2); ++i) {
    const char16_t c = static_cast<char16_t>(r.I16(40 + 2 * i));
    if (!c) break;
    o.font.face += QChar(c);
  }
  return o;
}

// Handles both text records, which differ only in the width of a character. The count is widened
// to 64 bits before it is multiplied, so the range check sees the true length, and text that does
// not fit in the record is skipped whole.
void PlayText(GdiPainter& painter, const Record& r, bool wide) {
  const uint32_t count = r.U(44), at = r.U(48), options = r.U(52), spacingAt = r.U(72);
  const size_t unit = wide ? 2 : 1;
  if (!r.Has(at, uint64_t{count} * unit)) return;
  QString text;
  if (wide) {
    text.reserve(static_cast<qsizetype>(count));
    for (uint32_t i = 0; i < count; ++i)
      text += QChar(static_cast<char16_t>(r.I16(at + 2 * size_t{i})));
  } else {
    text = CodePageText(r.At(at), count);
  }
  std::vector<double> spacing;
  // Only the horizontal advance of each pair is taken. When the advances are absent or do not fit,
  // spacing stays empty and the text is still drawn.
  const size_t step = (options & 0x2000) ? 8 : 4;  // ETO_PDY: a vertical advance beside each
  if (spacingAt && r.Has(spacingAt, uint64_t{count} * step))
    for (uint32_t i = 0; i < count; ++i) spacing.push_back(r.I(spacingAt + step * i));
  painter.Text(r.Point(36), text, spacing, static_cast<int>(options), r.Box(56));
}

// A region's rectangles (RGNDATA at `offset`, in the reference device's pixels) on the
// picture, as many as clipping a drawing ever takes. Region data is banded and sorted as
// QRegion::setRects takes it at once; a file's that is not is united rectangle by rectangle,
// up to a number, then taken as its bounds.
QRegion DeviceRegion(const Record& r, size_t offset, const QTransform& toPicture) {
  constexpr size_t kMaxUnited = 1024, kMaxRects = 16384;
  std::vector<QRect> rects;
  const uint32_t count = std::min<uint32_t>(r.U(offset + 8), kMaxRects);
  // Rectangles begin after a 32-byte region header and take 16 bytes each. The loop also ends
  // where the record does, whatever count the header claims.
  for (uint32_t i = 0; i < count && r.Has(offset + 32 + 16 * size_t{i}, 16); ++i) {
    const QRectF box = toPicture.mapRect(r.Box(offset + 32 + 16 * size_t{i}).normalized());
    const double far = kMaxMetafileCoordinate;
    // Written as a negated "within range" test so that NaN, which fails every comparison, is
    // skipped too. It must come before toAlignedRect, which converts to int and could overflow.
    if (!(std::fabs(box.left()) <= far && std::fabs(box.right()) <= far &&
          std::fabs(box.top()) <= far && std::fabs(box.bottom()) <= far))
      continue;
    // Rounds outward to whole pixels, so a thin rectangle still covers the pixels it touches. The
    // mapping and this rounding can make neighbours overlap, which is why the order is tested on
    // the results and not on the file's values.
    const QRect pixels = box.toAlignedRect();
    if (!pixels.isEmpty()) rects.push_back(pixels);
  }
  bool banded = true;
  // Each rectangle must lie to the right of the one before in the same band, or wholly below it.
  // QRect edges are inclusive: a 10-pixel-wide rectangle at x = 0 has right() 9, so a neighbour
  // starting at 10 passes. Lists with no rectangle or one count as banded.
  for (size_t i = 1; i < rects.size() && banded; ++i) {
    const QRect &a = rects[i - 1], &b = rects[i];
    const bool sameBand = a.top() == b.top() && a.bottom() == b.bottom() && a.right() < b.left();
    banded = sameBand || a.bottom() < b.top();
  }
  QRegion region;
  if (banded) {
    region.setRects(rects.data(), static_cast<int>(rects.size()));
  } else if (rects.size() <= kMaxUnited) {
    for (const QRect& rect : rects) region += rect;
  } else {
    QRect bounds;
    for (const QRect& rect : rects) bounds |= rect;
    region = QRegion(bounds);
  }
  return region;
}

// ALPHABLEND's bitmap with its alpha (AC_SRC_ALPHA): a 32-bit one holds premultiplied blue,
// green, red and alpha, which Qt's bitmap reader takes for padding.
QImage WithAlpha(const Record& r, size_t fields, QImage decoded) {
  const uint32_t offInfo = r.U(fields), infoBytes = r.U(fields + 4);
  const uint32_t offBits = r.U(fields + 8), bitsBytes = r.U(fields + 12);
  // Only an uncompressed 32-bit bitmap with a header of at least 40 bytes is reread for its alpha;
  // anything else comes back as Qt decoded it.
  if (decoded.isNull() || infoBytes < 40 || !r.Has(offInfo, 40) || r.I16(offInfo + 14) != 32 ||
      r.U(offInfo + 16) != 0)
    return decoded;
  const int width = decoded.width(), height = decoded.height();
  const bool topDown = r.I(offInfo + 8) < 0;
  // Division instead of multiplication avoids overflow, and the check ensures that every row read
  // below lies inside the bitmap's bytes. Rows need no padding because each pixel is already four
  // bytes.
  if (!r.Has(offBits, bitsBytes) ||
      bitsBytes / 4 / static_cast<uint64_t>(width) < static_cast<uint64_t>(height))
    return decoded;
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return decoded;
  for (int y = 0; y < height; ++y) {
    // A positive height stores the bottom row first: in a bitmap 10 rows high, y = 0 reads stored
    // row 9. A negative height stores the top row first and is read in order.
    const unsigned char* row =
        r.At(offBits + size_t{4} * width * static_cast<size_t>(topDown ? y : height - 1 - y));
    QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = row + 4 * x;
      const int a = p[3];
      // In a premultiplied format no colour may exceed its alpha, and files can break that rule.
      // With alpha 100, a red of 130 is cut to 100.
      out[x] = qRgba(std::min<int>(p[2], a), std::min<int>(p[1], a), std::min<int>(p[0], a), a);
    }
  }
  return image;
}

// Alpha is forced to opaque on both sides of the comparison, so only the colour decides. Matching
// pixels become fully transparent and the others keep the alpha they had.
QImage TransparentWhere(QImage image, uint32_t colourRef) {
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = ColourRef(colourRef).rgb() | 0xFF000000u;
  for (int y = 0; y < image.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((row[x] | 0xFF000000u) == key) row[x] = 0;
  }
  return image;
}

// deviceToPicture takes pixels of the reference device to pixels of the picture. Both fields are
// filled by Frame and handed to the painter before the records are played.
struct Mapping {
  QTransform deviceToPicture;
  QSizeF pixelsPerMm;
};

// Walks the records once, from the one after the header to the end record, the end of the data or
// the point where the painter reports it is over. The object table is local, so each call starts
// with no objects, as the file itself expects.
void Play(const std::vector<unsigned char>& clean, const Mapping& mapping, GdiPainter& painter) {
  // Numbered by the file; as many as a 16-bit count of handles allows.
  std::unordered_map<uint32_t, GdiObject> objects;
  // Refuses handle 0 and stock handles. A full table takes no new handles, but one already in use
  // may still be replaced.
  auto add = [&](uint32_t handle, GdiObject o) {
    if (handle == 0 || (handle & kStockObject) ||
        (objects.size() >= 0xFFFF && !objects.count(handle)))
      return;
    objects[handle] = std::move(o);
  };
  // While the painter is counting, bitmaps are passed as null images and not decoded, but the
  // drawing calls are still made.
  const bool counting = painter.Counting();
  // The second field of a record is its length, so the header's own length is where the first
  // drawing record starts.
  size_t pos = ReadU32(clean.data() + 4);
  while (pos + 8 <= clean.size() && !painter.Over()) {
    const uint32_t type = ReadU32(clean.data() + pos);
    const size_t bytes = ReadU32(clean.data() + pos + 4);
    // A length under 8 could stop the walk from advancing, and one beyond the data would let the
    // record read past the end. Either ends playing, with what was drawn so far kept.
    if (bytes < 8 || bytes > clean.size() - pos) break;
    const Record r(clean.data() + pos, bytes);
    pos += bytes;
    using Arc = GdiPainter::ArcKind;
    switch (type) {
      // Types 85 to 91 are the 16-bit forms of 2 to 8 and share their layout up to the points, so
      // each pair differs only in the flag given to Points.
      case 2:
      case 85: painter.PolyBezier(r.Points(28, r.U(24), type == 85), false); break;
      case 3:
      case 86: painter.Polygon(r.Points(28, r.U(24), type == 86)); break;
      case 4:
      case 87: painter.Polyline(r.Points(28, r.U(24), type == 87)); break;
      case 5:
      case 88: painter.PolyBezier(r.Points(28, r.U(24), type == 88), true); break;
      case 6:
      case 89: painter.PolylineTo(r.Points(28, r.U(24), type == 89)); break;
      case 7:
      case 8:
      case 90:
      case 91: {
        const bool small = type >= 90;
        // Each figure's point count takes four bytes, so a record cannot hold more figures than a
        // quarter of its length.
        const uint32_t count = std::min<uint32_t>(r.U(24), static_cast<uint32_t>(bytes / 4));
        // The points of all figures follow the whole list of counts. Two figures of 3 and 4 points
        // in 16-bit form start at 32 + 8 = 40 and at 40 + 12 = 52.
        size_t at = 32 + 4 * size_t{count};
        std::vector<QPolygonF> figures;
        for (uint32_t i = 0; i < count; ++i) {
          const uint32_t n = r.U(32 + 4 * size_t{i});
          figures.push_back(r.Points(at, n, small));
          // Moves by the claimed count, not by the points actually read. Capping it at the
          // record's length bounds the step but still carries an excessive count past the end, so
          // later figures come out empty.
          at += (small ? 4 : 8) * size_t{std::min<uint32_t>(n, static_cast<uint32_t>(bytes))};
        }
        if (type == 8 || type == 91)
          painter.PolyPolygon(figures);
        else
          painter.PolyPolyline(figures);
        break;
      }
      case 9: painter.SetWindowExt(r.I(8), r.I(12)); break;
      case 10: painter.SetWindowOrg(r.I(8), r.I(12)); break;
      case 11: painter.SetViewportExt(r.I(8), r.I(12)); break;
      case 12: painter.SetViewportOrg(r.I(8), r.I(12)); break;
      case 14: return;
      case 15: painter.SetPixel(r.Point(8), r.U(16)); break;
      case 17: painter.SetMapMode(r.I(8)); break;
      case 18: painter.SetBackgroundMode(r.I(8)); break;
      case 19: painter.SetPolyFillMode(r.I(8)); break;
      case 20: painter.SetRop2(r.I(8)); break;
      case 22: painter.SetTextAlign(r.I(8)); break;
      case 24: painter.SetTextColour(r.U(8)); break;
      case 25: painter.SetBackgroundColour(r.U(8)); break;
      case 26: painter.OffsetClip(r.I(8), r.I(12)); break;
      case 27: painter.MoveTo(r.Point(8)); break;
      case 29: painter.ExcludeClip(r.Box(8)); break;
      case 30: painter.IntersectClip(r.Box(8)); break;
      case 31: painter.ScaleViewportExt(r.I(8), r.I(12), r.I(16), r.I(20)); break;
      case 32: painter.ScaleWindowExt(r.I(8), r.I(12), r.I(16), r.I(20)); break;
      case 33: painter.Save(); break;
      case 34: painter.Restore(r.I(8)); break;
      case 35: painter.SetWorldTransform(r.Transform(8)); break;
      case 36: painter.ModifyWorldTransform(r.Transform(8), r.I(32)); break;
      // Stock objects are built on the spot and the others looked up in the table; an unknown
      // handle leaves the current selection alone. The kind decides which setter is called, so an
      // object of kind kOther changes nothing.
      case 37: {
        const uint32_t handle = r.U(8);
        GdiObject stock;
        const GdiObject* o = nullptr;
        if (handle & kStockObject) {
          stock = StockObject(handle & ~kStockObject);
          o = &stock;
        } else if (auto found = objects.find(handle); found != objects.end()) {
          o = &found->second;
        }
        if (!o) break;
        if (o->kind == GdiObject::kPen) painter.SetPen(o->pen);
        if (o->kind == GdiObject::kBrush) painter.SetBrush(o->brush);
        if (o->kind == GdiObject::kFont) painter.SetFont(o->font);
        break;
      }
      case 38: {
        GdiObject o;
        o.kind = GdiObject::kPen;
        o.pen.style = r.I(12);
        o.pen.width = std::abs(r.I(16));
        o.pen.colour = ColourRef(r.U(24));
        add(r.U(8), std::move(o));
        break;
      }
      case 39: {
        GdiObject o;
        o.kind = GdiObject::kBrush;
        const uint32_t style = r.U(12);
        // Any style other than null and hatched is drawn as a solid brush in the record's colour.
        o.brush.kind = style == 1   ? GdiBrush::kNull
                       : style == 2 ? GdiBrush::kHatched
                                    : GdiBrush::kSolid;
        o.brush.colour = ColourRef(r.U(16));
        o.brush.hatch = r.I(20);
        add(r.U(8), std::move(o));
        break;
      }
      case 93:
      case 94: {  // CREATEMONOBRUSH, CREATEDIBPATTERNBRUSHPT
        GdiObject o;
        o.kind = GdiObject::kBrush;
        o.brush = painter.PatternBrush(counting ? QImage() : r.Bitmap(16), type == 93);
        add(r.U(8), std::move(o));
        break;
      }
      case 95: add(r.U(8), ExtendedPen(r)); break;
      case 82: add(r.U(8), Font(r)); break;
      // A palette is not used for drawing but still takes its handle, so an object held there
      // earlier is no longer selected by mistake.
      case 49: {
        GdiObject o;
        o.kind = GdiObject::kOther;
        add(r.U(8), std::move(o));
        break;
      }
      case 40: objects.erase(r.U(8)); break;
      case 41: {  // ANGLEARC: centre, radius, start and sweep in degrees
        const QPointF centre = r.Point(8);
        const double radius = r.U(16);
        const double start = r.F(20), sweep = r.F(24);
        const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        // The path serves only to find the starting point, which the current position is joined to
        // by a line before the arc.
        QPainterPath path;
        path.arcMoveTo(box, start);
        const QPointF first = path.currentPosition();
        painter.LineTo(first);
        // Angles run counterclockwise while y grows downward, hence the minus sign on the sine.
        // With centre (100, 100), radius 50, start 0 and sweep 90, the arc goes from (150, 100) to
        // (100, 50).
        const double end = (start + sweep) * M_PI / 180;
        const QPointF last = centre + QPointF(radius * std::cos(end), -radius * std::sin(end));
        painter.SetArcClockwise(sweep < 0);
        painter.Arc(box, first, last, Arc::kArcTo);
        painter.SetArcClockwise(false);
        break;
      }
      case 42: painter.Ellipse(r.Box(8)); break;
      case 43: painter.Rectangle(r.Box(8)); break;
      case 44: painter.RoundRect(r.Box(8), r.I(24), r.I(28)); break;
      case 45: painter.Arc(r.Box(8), r.Point(24), r.Point(32), Arc::kArc); break;
      case 46: painter.Arc(r.Box(8), r.Point(24), r.Point(32), Arc::kChord); break;
      case 47: painter.Arc(r.Box(8), r.Point(24), r.Point(32), Arc::kPie); break;
      case 55: painter.Arc(r.Box(8), r.Point(24), r.Point(32), Arc::kArcTo); break;
      case 54: painter.LineTo(r.Point(8)); break;
      case 57: painter.SetArcClockwise(r.I(8) == 2); break;
      case 59: painter.BeginPath(); break;
      case 60: painter.EndPath(); break;
      case 61: painter.CloseFigure(); break;
      case 62: painter.FillPath(); break;
      case 63: painter.StrokeAndFillPath(); break;
      case 64: painter.StrokePath(); break;
      case 67: painter.SelectClipPath(r.I(8)); break;
      case 68: painter.AbortPath(); break;
      case 71: {  // FILLRGN: the region with a brush of the table
        const auto brush = objects.find(r.U(28));
        if (brush == objects.end() || brush->second.kind != GdiObject::kBrush) break;
        // This region is in logical units, unlike the clip region below, so it is read with an
        // identity transform and left for the painter to map.
        const QRegion logical = DeviceRegion(r, 32, QTransform());
        painter.FillRegion(logical, brush->second.brush);
        break;
      }
      case 75: {  // EXTSELECTCLIPRGN: rectangles in device pixels
        // Fewer than 32 bytes cannot hold even the region's header: the record carries no region,
        // and a null pointer is passed on with the mode.
        if (r.U(8) < 32) {
          painter.SelectClip(nullptr, r.I(12));
          break;
        }
        const QRegion region = DeviceRegion(r, 16, mapping.deviceToPicture);
        painter.SelectClip(&region, r.I(12));
        break;
      }
      case 76:
      case 77:
      case 114:
      case 116: {  // BITBLT, STRETCHBLT, ALPHABLEND, TRANSPARENTBLT
        const QRectF to(r.I(24), r.I(28), r.I(32), r.I(36));
        const bool stretched = type != 76;
        QImage source = counting ? QImage() : r.Bitmap(84);
        // The unstretched record has no source size of its own, so the source takes the
        // destination's width and height.
        const QRectF from(r.I(44), r.I(48), stretched ? r.I(100) : r.I(32),
                          stretched ? r.I(104) : r.I(36));
        uint32_t rop = r.U(40);
        // For this type the field at 40 is the colour to leave out, and for 114 it holds the blend
        // settings. Neither is a raster operation, so rop is replaced by a fixed one below.
        if (type == 116 && !source.isNull()) source = TransparentWhere(source, r.U(40));
        if (type == 114 && (r.U(40) >> 24 & 1)) source = WithAlpha(r, 84, std::move(source));
        if (type == 114 || type == 116) rop = 0x00CC0020;
        // Tests the header length in the record, not the image, because the image is also null
        // while counting. Types 76 and 77 go on without a bitmap, since some of their operations
        // need no source.
        if (r.U(88) == 0 && type != 76 && type != 77) break;
        painter.Blit(to, source, from, rop);
        break;
      }
      case 80: {  // SETDIBITSTODEVICE
        const QRectF from(r.I(32), r.I(36), r.I(40), r.I(44));
        // The record has a single size, used for both source and destination, so nothing is
        // scaled.
        painter.Blit(QRectF(r.I(24), r.I(28), r.I(40), r.I(44)), counting ? QImage() : r.Bitmap(48),
                     from, 0x00CC0020);
        break;
      }
      case 81: {  // STRETCHDIBITS
        const QRectF from(r.I(32), r.I(36), r.I(40), r.I(44));
        painter.Blit(QRectF(r.I(24), r.I(28), r.I(72), r.I(76)), counting ? QImage() : r.Bitmap(48),
                     from, r.U(68));
        break;
      }
      case 83: PlayText(painter, r, false); break;
      case 84: PlayText(painter, r, true); break;
      default: break;
    }
  }
}

// The picture's size in pixels and how the reference device's pixels reach it: its frame
// (hundredths of a millimetre) at the resolution of the device it was made for fills the
// picture, else its bounds in that device's pixels.
bool Frame(const unsigned char* h, int32_t& width, int32_t& height, Mapping& mapping) {
  const double devicePxW = ReadI32(h + 72), devicePxH = ReadI32(h + 76);
  const double deviceMmW = ReadI32(h + 80), deviceMmH = ReadI32(h + 84);
  const bool knownDevice = devicePxW > 0 && devicePxH > 0 && deviceMmW > 0 && deviceMmH > 0;
  const double pxPerMmW = knownDevice ? devicePxW / deviceMmW : kScreenDpi / kMillimetresPerInch;
  const double pxPerMmH = knownDevice ? devicePxH / deviceMmH : kScreenDpi / kMillimetresPerInch;
  mapping.pixelsPerMm = QSizeF(pxPerMmW, pxPerMmH);
  // Hundredths of a millimetre become device pixels: on a device 1000 pixels and 250 mm wide there
  // are 4 pixels per millimetre, so a frame edge at 5000 lies at 50 * 4 = 200.
  const double frameL = ReadI32(h + 24) / 100.0 * pxPerMmW,
               frameT = ReadI32(h + 28) / 100.0 * pxPerMmH;
  const double frameR = ReadI32(h + 32) / 100.0 * pxPerMmW,
               frameB = ReadI32(h + 36) / 100.0 * pxPerMmH;
  QRectF frame(QPointF(frameL, frameT), QPointF(frameR, frameB));
  double naturalW = frame.width(), naturalH = frame.height();
  if (!(frame.width() > 0 && frame.height() > 0)) {
    // The bounds include their last pixel, so 0 to 99 is 100 wide. The sum is done in double
    // because adding 1 to the largest 32-bit value would overflow.
    frame = QRectF(QPointF(ReadI32(h + 8), ReadI32(h + 12)),
                   QPointF(static_cast<double>(ReadI32(h + 16)) + 1,
                           static_cast<double>(ReadI32(h + 20)) + 1));
    naturalW = frame.width();
    naturalH = frame.height();
  }
  if (!(frame.width() > 0 && frame.height() > 0) ||
      !FitMetafileSize(naturalW, naturalH, width, height))
    return false;
  // Qt applies the left factor first: the frame's corner moves to the origin, then the size is
  // scaled. With a frame from 100 to 300 and a picture 400 wide, x = 150 becomes 50 and then 100.
  mapping.deviceToPicture = QTransform::fromTranslate(-frame.left(), -frame.top()) *
                            QTransform::fromScale(width / frame.width(), height / frame.height());
  return true;
}

}  // namespace

// Everything after the first step reads the sanitized copy, never the caller's bytes. The callback
// captures that copy and the mapping by reference, and sets the mapping before playing because the
// records' coordinates depend on it.
bool DrawEmf(const unsigned char* data, size_t size, Surface& out, std::string* error) {
  std::vector<unsigned char> clean;
  if (!SanitizeEmf(data, size, clean, error)) return false;
  int32_t width = 0, height = 0;
  Mapping mapping;
  if (!Frame(clean.data(), width, height, mapping))
    return SetError(error, "the enhanced metafile has no size");
  return DrawMetafile(
      QSize(width, height),
      [&](GdiPainter& painter) {
        painter.UseDeviceMapping(mapping.deviceToPicture, mapping.pixelsPerMm);
        Play(clean, mapping, painter);
      },
      out, error);
}

}  // namespace pimbly::picture_io
