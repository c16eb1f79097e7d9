/*
 * Builds picture files in memory that cost a decoder much work or memory: huge counts of records,
 * far coordinates, large text, big canvases, long metadata or data cut short. The metafile makers
 * append little-endian records to a byte vector and hand them to Emf or Wmf, which add the header,
 * the end record and the sizes. The PNG maker has its own big-endian writers, and the JPEG maker
 * adds segments to a picture encoded by Qt. The shapes follow from their index alone, so a test
 * can ask where the last one lies and in what colour without drawing anything.
 */
#include "support/hostile_makers.h"

#include <zlib.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cstring>

namespace pimbly::hostile {

// Low byte first, and the upper sixteen bits are dropped. A negative int cast to uint32_t
// therefore comes out as its 16-bit two's complement: -5 gives FB FF.
void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}

// Low byte first: 0x464D4520 is written as 20 45 4D 46, which reads " EMF".
void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

Bytes Repeated(const Bytes& record, int times) {
  Bytes all;
  // A negative count must become zero before the cast, or it would turn into an enormous size to
  // reserve. The loop then adds nothing and the result is empty.
  all.reserve(record.size() * static_cast<size_t>(std::max(times, 0)));
  for (int i = 0; i < times; ++i) all.insert(all.end(), record.begin(), record.end());
  return all;
}

// The caller's count must match the records it passes, for it is written to the header unchecked.
// The frame is in hundredths of a millimetre.
Bytes Emf(const Bytes& records, uint32_t count, uint32_t frameW, uint32_t frameH) {
  Bytes h;
  Put32(h, 1);
  Put32(h, 88);
  for (uint32_t v : {0u, 0u, 199u, 99u}) Put32(h, v);       // bounds, device pixels
  for (uint32_t v : {0u, 0u, frameW, frameH}) Put32(h, v);  // frame
  Put32(h, 0x464D4520u);                                    // " EMF"
  Put32(h, 0x10000);
  // The 88 bytes of this header, the records and the 20 bytes of the end record: 108 for a file
  // without records.
  Put32(h, static_cast<uint32_t>(88 + records.size() + 20));
  // The header and the end record count as records too.
  Put32(h, count + 2);
  Put32(h, 1);                                               // handles (16 bits) and reserved
  for (int i = 0; i < 3; ++i) Put32(h, 0);                   // description, palette
  for (uint32_t v : {1024u, 768u, 271u, 203u}) Put32(h, v);  // device size, pixels and mm
  h.insert(h.end(), records.begin(), records.end());
  // The end record: its type, its size, no palette entries, their offset, and the size once more
  // as the last four bytes.
  for (uint32_t v : {14u, 20u, 0u, 16u, 20u}) Put32(h, v);
  return h;
}

// The size counts the type and size fields themselves, so two fields make a record of 16 bytes.
Bytes EmfRecord(uint32_t type, std::initializer_list<uint32_t> fields) {
  Bytes r;
  Put32(r, type);
  Put32(r, static_cast<uint32_t>(8 + 4 * fields.size()));
  for (uint32_t v : fields) Put32(r, v);
  return r;
}

Bytes Wmf(const Bytes& records) {
  Bytes w;
  Put32(w, 0x9AC6CDD7u);
  for (uint32_t v : {0u, 0u, 0u, 4096u, 4096u, 96u, 0u, 0u}) Put16(w, v);  // box, 96 an inch
  uint16_t checksum = 0;
  // The checksum is the exclusive or of the ten 16-bit words before it, so it must be taken while
  // the buffer holds just those 20 bytes.
  for (size_t i = 0; i < 20; i += 2) checksum ^= static_cast<uint16_t>(w[i] | w[i + 1] << 8);
  Put16(w, checksum);
  for (uint32_t v : {1u, 9u, 0x0300u, 0u, 0u, 1u, 7u, 0u, 0u}) Put16(w, v);  // header
  w.insert(w.end(), records.begin(), records.end());
  for (uint32_t v : {3u, 0u, 0u}) Put16(w, v);  // end
  // The length is in 16-bit words and leaves out the 22 bytes of the placeable header. It is known
  // only now, so it replaces the zeros at byte 6 of the header proper. Without records it is 12:
  // nine words of header and three of end.
  const auto words = static_cast<uint32_t>((w.size() - 22) / 2);
  for (int i = 0; i < 4; ++i) w[22 + 6 + i] = static_cast<unsigned char>(words >> (8 * i));
  return w;
}

Bytes WmfOfRectangles(int count) {
  Bytes r;
  for (uint32_t v : {0x0007u, 0x0000u, 0x02FCu, 0u, 0x00FFu, 0u, 0u}) Put16(r, v);  // red brush
  for (uint32_t v : {0x0004u, 0x0000u, 0x012Du, 0u}) Put16(r, v);                   // select it
  // Each rectangle covers the whole 4096 by 4096 box, so a file of 14 bytes per rectangle asks for
  // a full repaint each time. The corners are stored in reverse: bottom, right, top, left.
  for (int i = 0; i < count; ++i)
    for (uint32_t v : {0x0007u, 0x0000u, 0x041Bu, 4096u, 4096u, 0u, 0u}) Put16(r, v);
  return Wmf(r);
}

// Nothing restores what is saved, so a player that keeps each state holds as many as there are
// records.
Bytes WmfOfSaveDc(int count) {
  Bytes saveDc;
  for (uint32_t v : {0x0003u, 0x0000u, 0x001Eu}) Put16(saveDc, v);
  return Wmf(Repeated(saveDc, count));
}

Bytes WmfOfTextLines(int count) {
  const std::string line = "a line of words, one of very many";
  Bytes r;
  for (int i = 0; i < count; ++i) {
    // Strings are padded to whole words, while the count written below leaves the padding out.
    // These 33 letters take 34 bytes, so the record is 3 + 1 + 17 + 2 = 23 words.
    const size_t padded = line.size() + (line.size() & 1);
    Put32(r, static_cast<uint32_t>(3 + 1 + padded / 2 + 2));
    Put16(r, 0x0521);  // TEXTOUT: count, string, y, x
    Put16(r, static_cast<uint32_t>(line.size()));
    r.insert(r.end(), line.begin(), line.end());
    if (line.size() & 1) r.push_back(0);
    // The rows step down by 13 and wrap at 4000, so the text stays within the box however many
    // lines there are.
    Put16(r, static_cast<uint32_t>((i * 13) % 4000));
    Put16(r, 10);
  }
  return Wmf(r);
}

Bytes WmfOfLargeText(int pixels, int letters) {
  Bytes r;
  Put32(r, 3 + 5 + 4 + 16);  // CREATEFONTINDIRECT: height, width, angles, weight, ..., face
  Put16(r, 0x02FB);
  // A negative height asks for that size of the letters themselves rather than of the whole line
  // cell.
  for (int v : {-pixels, 0, 0, 0, 400}) Put16(r, static_cast<uint32_t>(v));
  const std::string face = "DejaVu Sans";
  Bytes tail(8, 0);
  tail.insert(tail.end(), face.begin(), face.end());
  // The face name fills a field of 32 bytes, zeros after its 11 letters. With the 8 bytes before
  // it this makes the 4 + 16 words counted in the record's size.
  tail.resize(8 + 32, 0);
  r.insert(r.end(), tail.begin(), tail.end());
  for (uint32_t v : {4u, 0u, 0x012Du, 0u}) Put16(r, v);  // SELECTOBJECT 0
  const std::string line(200, 'W');
  // Letters come in whole lines of 200, so the number is rounded up: 450 asked for gives three
  // lines and 600 letters.
  for (int done = 0; done < letters; done += static_cast<int>(line.size())) {
    Put32(r, static_cast<uint32_t>(3 + 1 + line.size() / 2 + 2));
    Put16(r, 0x0521);
    Put16(r, static_cast<uint32_t>(line.size()));
    r.insert(r.end(), line.begin(), line.end());
    Put16(r, static_cast<uint32_t>((done / 200 * 37) % 4000));
    Put16(r, 0);
  }
  return Wmf(r);
}

Bytes EmfOfFarClipPath() {
  Bytes r = EmfRecord(59, {});                                              // BEGINPATH
  // 0xFFEDB080 is -1200000 as a signed number, so the ellipse reaches far beyond both sides of the
  // canvas.
  const Bytes ellipse = EmfRecord(42, {0xFFEDB080u, 0, 1200000u, 15000u});  // 2.4 million wide
  r.insert(r.end(), ellipse.begin(), ellipse.end());
  // The path is closed off and becomes the clip, mode 5 replacing any earlier one; only then is a
  // rectangle drawn through it. With the two records before, that makes the five given to Emf.
  for (const Bytes& b : {EmfRecord(60, {}), EmfRecord(67, {5}), EmfRecord(43, {0, 0, 4095, 4095})})
    r.insert(r.end(), b.begin(), b.end());
  return Emf(r, 5, kFrame4096, kFrame4096);
}

Bytes EmfOfPolygonPoints(int points) {
  Bytes r;
  Put32(r, 86);  // POLYGON16: bounds, count, points
  // 28 bytes come before the points: type and size, four bounds and the count. Each point adds two
  // 16-bit numbers.
  Put32(r, static_cast<uint32_t>(28 + 4 * static_cast<size_t>(points)));
  for (uint32_t v : {0u, 0u, 4095u, 4095u}) Put32(r, v);
  Put32(r, static_cast<uint32_t>(points));
  for (int i = 0; i < points; ++i) {
    // The two coordinates wrap at different points, so the outline keeps jumping back across the
    // canvas and crosses itself: point 586 has x = 4102 % 4096 = 6.
    Put16(r, static_cast<uint32_t>((i * 7) % 4096));
    Put16(r, static_cast<uint32_t>((i * 13) % 4096));
  }
  return Emf(r, 1, kFrame4096, kFrame4096);
}

// Moving the pen draws nothing, so the cost lies in the number of records alone, at 16 bytes each.
Bytes EmfOfRecords(int count) {
  return Emf(Repeated(EmfRecord(27, {10, 10}), count), static_cast<uint32_t>(count), kFrame4096,
             kFrame4096);  // MOVETOEX
}

namespace {

// PNG stores its numbers high byte first, unlike the metafiles and bitmaps here.
void PutBe32(Bytes& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
}

void Chunk(Bytes& png, const char* type, const Bytes& body) {
  PutBe32(png, static_cast<uint32_t>(body.size()));
  // Taken after the length is written, because the checksum covers the type and the body but not
  // the length.
  const size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), body.begin(), body.end());
  const auto crc = crc32(0, png.data() + start, static_cast<uInt>(png.size() - start));
  PutBe32(png, static_cast<uint32_t>(crc));
}

}  // namespace

Bytes Png(int width, int height, int bits, bool cut) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBe32(header, static_cast<uint32_t>(width));
  PutBe32(header, static_cast<uint32_t>(height));
  // Depth, colour type 6 (red, green, blue and alpha), then the standard compression and
  // filtering, not interlaced.
  for (unsigned char v :
       {static_cast<unsigned char>(bits), uint8_t{6}, uint8_t{0}, uint8_t{0}, uint8_t{0}})
    header.push_back(v);
  Chunk(png, "IHDR", header);
  // Rows of a soft gradient, compressed as they are made.
  const size_t rowBytes = 1 + static_cast<size_t>(width) * 4 * (bits / 8);
  Bytes row(rowBytes), data;
  z_stream z{};
  deflateInit(&z, 1);
  Bytes out(1 << 20);
  // A full output buffer may mean that more is waiting, so deflate is called again until it leaves
  // room. When finishing, it must go on until the stream reports its end, or the tail would be
  // lost.
  auto drain = [&](int flush) {
    int status = Z_OK;
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      status = deflate(&z, flush);
      data.insert(data.end(), out.data(), out.data() + (out.size() - z.avail_out));
    } while (z.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
  };
  for (int y = 0; y < height; ++y) {
    row[0] = 0;
    for (size_t i = 1; i < rowBytes; ++i)
      row[i] = static_cast<unsigned char>((i / 64 + static_cast<size_t>(y) / 16) & 0xFF);
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    drain(Z_NO_FLUSH);
  }
  drain(Z_FINISH);
  deflateEnd(&z);
  // The cut comes before the chunk is framed, so its length and checksum fit the half that is
  // left. The chunk looks sound, and the loss shows only when the compressed rows run out.
  if (cut) data.resize(data.size() / 2);
  Chunk(png, "IDAT", data);
  if (!cut) Chunk(png, "IEND", {});
  return png;
}

Bytes JpegWithExif(size_t exifBytes) {
  QImage small(16, 16, QImage::Format_RGB32);
  small.fill(Qt::darkGreen);
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  small.save(&buffer, "JPEG");
  Bytes jpeg(encoded.begin(), encoded.begin() + 2);  // SOI
  constexpr size_t kSegment = 65533;                 // the most a segment's length allows
  // The segments go between the start marker and the rest of the picture, and are whole ones:
  // 100000 bytes asked for gives two, 131066 bytes. Zero leaves the picture as encoded.
  for (size_t done = 0; done < exifBytes; done += kSegment) {
    jpeg.push_back(0xFF);
    jpeg.push_back(0xE1);
    jpeg.push_back(0xFF);
    jpeg.push_back(0xFF);  // length 65535: itself and 65533 bytes
    const char exif[] = "Exif\0\0";
    jpeg.insert(jpeg.end(), exif, exif + 6);
    // The six bytes of the mark are part of the 65533, so only the remainder is filled up. One
    // byte more or less and the next marker would not be where the length says.
    jpeg.resize(jpeg.size() + kSegment - 6, 0x2A);
  }
  jpeg.insert(jpeg.end(), encoded.begin() + 2, encoded.end());
  return jpeg;
}

Bytes Bitmap(int width, int height) {
  // Rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16.
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  const size_t pixels = stride * static_cast<size_t>(height);
  Bytes b = {'B', 'M'};
  Put32(b, static_cast<uint32_t>(54 + pixels));
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(width));
  Put32(b, static_cast<uint32_t>(height));
  Put16(b, 1);
  Put16(b, 24);
  for (int i = 0; i < 6; ++i) Put32(b, 0);
  const size_t at = b.size();
  b.resize(at + pixels);
  // The value rises by one every 291 bytes and wraps after 255.
  for (size_t i = 0; i < pixels; ++i) b[at + i] = static_cast<unsigned char>(i / 3 / 97);
  return b;
}

namespace {

// The shapes' places, sizes and colours: the same every run.
struct ShapeDice {
  uint32_t state;
  int Next(int below) {
    state = state * 1103515245u + 12345u;
    // The lowest bits of such a generator repeat after a few steps, so they are shifted away. The
    // result runs from 0 to below - 1, and below must be positive.
    return static_cast<int>((state >> 8) % static_cast<uint32_t>(below));
  }
};

struct Shape {
  int kind, x, y, radius;
  uint32_t colour;
};

// The dice are seeded from the index, so a shape can be found without making those before it. The
// order of the draws is part of the result: moving one changes every shape. Every tenth shape is a
// word.
Shape NthShape(int i, int width, int height) {
  ShapeDice dice{static_cast<uint32_t>(i) * 2654435761u + 1};
  Shape s;
  s.kind = i % 10 == 9 ? 4 : dice.Next(4);
  s.radius = 20 + dice.Next(100);
  // Keeps the whole shape on the canvas where it fits. On a smaller canvas the draw can only give
  // 0 and the centre lies one radius, 20 to 119, from the edge.
  s.x = s.radius + dice.Next(std::max(1, width - 2 * s.radius));
  s.y = s.radius + dice.Next(std::max(1, height - 2 * s.radius));
  s.colour = static_cast<uint32_t>(dice.Next(0x1000000));
  return s;
}

Bytes Record16(uint32_t type, const std::vector<std::pair<int, int>>& points) {
  Bytes r;
  Put32(r, type);
  Put32(r, static_cast<uint32_t>(28 + 4 * points.size()));
  for (int i = 0; i < 4; ++i) Put32(r, 0);  // bounds
  Put32(r, static_cast<uint32_t>(points.size()));
  for (const auto& [x, y] : points) {
    Put16(r, static_cast<uint32_t>(x));
    Put16(r, static_cast<uint32_t>(y));
  }
  return r;
}

}  // namespace

// The size of the canvas changes only the range of two draws, not their number, so the colour is
// the same for any size and 1 by 1 will do. At least one shape is needed.
uint32_t LastShapeColour(int shapes) { return NthShape(shapes - 1, 1, 1).colour; }

// The centre is in canvas pixels, not in the finer units in which the records are written.
std::pair<int, int> LastShapeCentre(int shapes, int width, int height) {
  const Shape s = NthShape(shapes - 1, width, height);
  return {s.x, s.y};
}

Bytes EmfOfShapes(int shapes, int width, int height) {
  Bytes records;
  uint32_t count = 0;
  // Counts as it appends, because Emf writes the count it is given into the header; records added
  // any other way would make it wrong.
  auto add = [&](const Bytes& r) {
    records.insert(records.end(), r.begin(), r.end());
    ++count;
  };
  const auto u = [](int v) { return static_cast<uint32_t>(v); };
  // Twentieths of a pixel, or as fine as 16-bit points reach on a larger canvas.
  const int k = std::min(20, 32000 / std::max(width, height));
  // The mode comes first, since the window and viewport sizes have no effect in the default one.
  add(EmfRecord(17, {8}));                           // MM_ANISOTROPIC
  add(EmfRecord(9, {u(width * k), u(height * k)}));  // window
  add(EmfRecord(11, {u(width), u(height)}));         // viewport
  add(EmfRecord(39, {1, 0, 0xF0E0D0, 0}));           // a pale background
  add(EmfRecord(37, {1}));
  add(EmfRecord(37, {0x80000008u}));  // NULL_PEN
  add(EmfRecord(43, {0, 0, u(width * k), u(height * k)}));
  // Frees slot 1, which each shape below uses again for its brush.
  add(EmfRecord(40, {1}));
  for (int i = 0; i < shapes; ++i) {
    const bool last = i == shapes - 1;
    const Shape s = NthShape(i, width, height);
    const int x = s.x * k, y = s.y * k, r = s.radius * k;
    add(EmfRecord(33, {}));                                            // SAVEDC
    add(EmfRecord(39, {1, 0, s.colour, 0}));                           // its brush
    // Halving the colour as one number lets the low bit of a channel fall into the next; the mask
    // removes it. 0x0301FF gives 0x0180FF, then 0x01007F.
    add(EmfRecord(38, {2, 0, u(2 * k), 0, s.colour / 2 & 0x7F7F7F}));  // a darker pen
    add(EmfRecord(37, {1}));
    add(EmfRecord(37, {2}));
    // The last shape is a blob whatever its kind says. It is filled at its centre and nothing is
    // drawn after it, so the place and colour the two functions above report can be found in the
    // picture.
    switch (last ? 0 : s.kind) {
      case 0:  // a blob of four curves, as a path
        add(EmfRecord(59, {}));
        add(EmfRecord(27, {u(x + r), u(y)}));
        // Each curve takes two control points and an end, so twelve points go once round and come
        // back to where the move began.
        add(Record16(88, {{x + r, y + r / 2},
                          {x + r / 2, y + r},
                          {x, y + r},
                          {x - r / 2, y + r},
                          {x - r, y + r / 2},
                          {x - r, y},
                          {x - r, y - r / 2},
                          {x - r / 2, y - r},
                          {x, y - r},
                          {x + r / 2, y - r},
                          {x + r, y - r / 2},
                          {x + r, y}}));
        add(EmfRecord(61, {}));
        add(EmfRecord(60, {}));
        add(EmfRecord(63, {0, 0, 0, 0}));  // STROKEANDFILLPATH
        break;
      case 1: add(EmfRecord(42, {u(x - r), u(y - r / 2), u(x + r), u(y + r / 2)})); break;
      case 2:
        add(Record16(86, {{x - r, y + r}, {x, y - r}, {x + r, y + r}, {x, y + r / 3}}));
        break;
      case 3:
        add(EmfRecord(44, {u(x - r), u(y - r), u(x + r), u(y + r), u(r / 2), u(r / 2)}));
        break;
      default: {  // a word
        Bytes t;
        Put32(t, 84);
        // 76 bytes of fixed fields, then the five letters at two bytes each with two of padding,
        // then five spacings of four bytes. The offsets 76 and 88 below point to the letters and
        // the spacings.
        Put32(t, 76 + 12 + 4 * 5);
        for (uint32_t v : {0u, 0u, 0u, 0u, 1u, 0u, 0u}) Put32(t, v);
        for (uint32_t v : {u(x - r), u(y), 5u, 76u, 0u, 0u, 0u, 0u, 0u, 88u}) Put32(t, v);
        for (char c : std::string("Shape")) Put16(t, static_cast<unsigned char>(c));
        Put16(t, 0);
        for (int j = 0; j < 5; ++j) Put32(t, u(s.radius * k / 3));
        add(t);
        break;
      }
    }
    // Restoring puts the earlier brush and pen back, so the shape's own are no longer in use when
    // they are deleted.
    add(EmfRecord(34, {0xFFFFFFFFu}));  // RESTOREDC -1
    add(EmfRecord(40, {1}));
    add(EmfRecord(40, {2}));
  }
  // Scales the frame from that of a 4096-pixel canvas; 64 bits keep the product from overflowing
  // before the division.
  const uint32_t frameW = static_cast<uint32_t>(int64_t{width} * kFrame4096 / 4096);
  const uint32_t frameH = static_cast<uint32_t>(int64_t{height} * kFrame4096 / 4096);
  Bytes emf = Emf(records, count, frameW, frameH);
  // Emf wrote 1 in this field, the low byte of which lies 56 bytes into the header.
  emf[56] = 3;  // handles: the two objects and the header's place
  return emf;
}

}  // namespace pimbly::hostile
