#include "surface/io/svg_cost.h"

#include <QByteArray>
#include <QPolygonF>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace pimbly::picture_io {
namespace {

using Affine = SvgDrawCost::Affine;
using L1 = QLatin1StringView;

// `outer` applied after `inner`.
Affine Then(const Affine& outer, const Affine& inner) {
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          outer.a * inner.e + outer.c * inner.f + outer.e,
          outer.b * inner.e + outer.d * inner.f + outer.f};
}

// How much the transform stretches a pen, as the painter reckons it.
double Stretch(const Affine& m) {
  return std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
}

// Reads the numbers of an attribute one at a time, skipping anything between them.
class Numbers {
 public:
  explicit Numbers(QStringView text) : bytes_(text.toLatin1()), p_(bytes_.constData()) {}

  // The next number, skipping separators; false at a letter or the end.
  bool Next(double& v) {
    while (p_ < end() && (*p_ == ' ' || *p_ == ',' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
      ++p_;
    if (p_ >= end() ||
        !(std::isdigit(static_cast<unsigned char>(*p_)) || *p_ == '-' || *p_ == '+' || *p_ == '.'))
      return false;
    char* after = nullptr;
    v = std::strtod(p_, &after);
    p_ = after > p_ ? after : p_ + 1;
    return true;
  }
  // The next letter (a path command or a transform's name), or 0 at the end.
  char Letter() {
    while (p_ < end() && !std::isalpha(static_cast<unsigned char>(*p_))) {
      if (std::isdigit(static_cast<unsigned char>(*p_)) || *p_ == '-' || *p_ == '+' || *p_ == '.')
        return 0;
      ++p_;
    }
    return p_ < end() ? *p_++ : 0;
  }
  bool AtEnd() const { return p_ >= end(); }
  void Skip() {
    if (p_ < end()) ++p_;
  }
  // Skips to just past `c`.
  void SkipPast(char c) {
    while (p_ < end() && *p_ != c) ++p_;
    if (p_ < end()) ++p_;
  }
  // The letters from here to the next non-letter.
  QByteArray Word() {
    const char* from = p_;
    while (p_ < end() && std::isalpha(static_cast<unsigned char>(*p_))) ++p_;
    return QByteArray(from, static_cast<qsizetype>(p_ - from));
  }
  void SkipSeparators() {
    while (p_ < end() && !std::isalpha(static_cast<unsigned char>(*p_))) ++p_;
  }

 private:
  const char* end() const { return bytes_.constData() + bytes_.size(); }
  QByteArray bytes_;
  const char* p_;
};

// The attribute without a namespace prefix (or an xlink one) of that name, or null.
const QXmlStreamAttribute* Find(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
  for (const QXmlStreamAttribute& a : attributes)
    if (a.name() == name) return &a;
  return nullptr;
}

QStringView Value(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
  const QXmlStreamAttribute* found = Find(attributes, name);
  return found ? found->value() : QStringView();
}

double Number(const QXmlStreamAttributes& attributes, QLatin1StringView name, double fallback) {
  const QXmlStreamAttribute* found = Find(attributes, name);
  if (!found) return fallback;
  double v = fallback;
  Numbers(found->value()).Next(v);
  return v;
}

// The transform attribute's functions, applied in order.
Affine Transform(QStringView text) {
  Affine m;
  Numbers in(text);
  while (true) {
    in.SkipSeparators();
    if (in.AtEnd()) break;
    const QByteArray name = in.Word();
    in.SkipPast('(');
    double v[6] = {0, 0, 0, 0, 0, 0};
    int n = 0;
    while (n < 6 && in.Next(v[n])) ++n;
    in.SkipPast(')');
    Affine t;
    if (name == "matrix" && n == 6) {
      t = {v[0], v[1], v[2], v[3], v[4], v[5]};
    } else if (name == "translate" && n >= 1) {
      t.e = v[0];
      t.f = n >= 2 ? v[1] : 0;
    } else if (name == "scale" && n >= 1) {
      t.a = v[0];
      t.d = n >= 2 ? v[1] : v[0];
    } else if (name == "rotate" && n >= 1) {
      const double r = v[0] * M_PI / 180, cx = n >= 3 ? v[1] : 0, cy = n >= 3 ? v[2] : 0;
      t = {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
      t.e = cx - t.a * cx - t.c * cy;
      t.f = cy - t.b * cx - t.d * cy;
    } else if (name == "skewX" && n >= 1) {
      t.c = std::tan(v[0] * M_PI / 180);
    } else if (name == "skewY" && n >= 1) {
      t.b = std::tan(v[0] * M_PI / 180);
    }
    m = Then(m, t);
  }
  return m;
}

// A presentation property, from its attribute or else from the style attribute.
QString Property(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
  if (const QXmlStreamAttribute* found = Find(attributes, name))
    return found->value().trimmed().toString();
  for (QStringView item : Value(attributes, QLatin1StringView("style")).split(u';')) {
    const qsizetype colon = item.indexOf(u':');
    if (colon > 0 && item.first(colon).trimmed() == name)
      return item.sliced(colon + 1).trimmed().toString();
  }
  return {};
}

}  // namespace

SvgDrawCost::SvgDrawCost(int canvasWidth, int canvasHeight)
    : width_(std::max(canvasWidth, 1)),
      height_(std::max(canvasHeight, 1)),
      rowDelta_(static_cast<size_t>(height_) + 1, 0),
      rowLow_(height_) {}

void SvgDrawCost::Enter(QStringView name, const QXmlStreamAttributes& attributes) {
  Affine m = stack_.empty() ? Affine{} : stack_.back();
  if (stack_.empty()) {
    // The renderer fits the view box (else the width and height) to the canvas.
    double box[4] = {0, 0, Number(attributes, L1("width"), 0), Number(attributes, L1("height"), 0)};
    Numbers viewBox(Value(attributes, L1("viewBox")));
    for (double& v : box)
      if (!viewBox.Next(v)) break;
    if (box[2] > 0 && box[3] > 0 && std::isfinite(box[2]) && std::isfinite(box[3])) {
      m.a = width_ / box[2];
      m.d = height_ / box[3];
      m.e = -box[0] * m.a;
      m.f = -box[1] * m.d;
    }
  }
  if (Find(attributes, L1("transform"))) m = Then(m, Transform(Value(attributes, L1("transform"))));
  stack_.push_back(m);
  spentAtEnter_.push_back(spent_);
  ids_.push_back(Value(attributes, L1("id")).toString().toStdString());
  Walk(name, attributes, m);
}

void SvgDrawCost::Leave() {
  if (stack_.empty()) return;
  if (!ids_.back().empty()) costOfId_[ids_.back()] = spent_ - spentAtEnter_.back();
  stack_.pop_back();
  spentAtEnter_.pop_back();
  ids_.pop_back();
}

void SvgDrawCost::Walk(QStringView name, const QXmlStreamAttributes& attributes, const Affine& m) {
  if (name == u"use") {
    const QStringView link = Value(attributes, L1("href"));
    if (link.startsWith(u'#')) {
      const auto found = costOfId_.find(link.mid(1).toString().toStdString());
      if (found != costOfId_.end()) spent_ += found->second;
    }
    return;
  }
  // Fill is black unless said otherwise, the stroke none.
  const bool filled = Property(attributes, L1("fill")) != u"none" && name != u"line";
  const QString stroke = Property(attributes, L1("stroke"));
  const bool stroked = !stroke.isEmpty() && stroke != u"none";
  double penWidth = 1;
  Numbers(Property(attributes, L1("stroke-width"))).Next(penWidth);
  margin_ = std::fabs(penWidth) * Stretch(m) / 2 + 1;
  // A pen no wider than a pixel on an unsheared canvas is drawn line by line, each clipped to
  // the canvas, not as an outline to fill.
  thinPen_ = std::fabs(penWidth) * Stretch(m) <= 1 && m.b == 0 && m.c == 0;
  if (!std::isfinite(margin_)) margin_ = height_;
  auto at = [&](double x, double y, double& outX, double& outY) {
    outX = m.a * x + m.c * y + m.e;
    outY = m.b * x + m.d * y + m.f;
  };
  auto box = [&](double x0, double y0, double x1, double y1) {
    double ax, ay, bx, by, cx, cy, dx, dy;
    at(x0, y0, ax, ay);
    at(x1, y0, bx, by);
    at(x1, y1, cx, cy);
    at(x0, y1, dx, dy);
    Edge(ax, ay, bx, by);
    Edge(bx, by, cx, cy);
    Edge(cx, cy, dx, dy);
    Edge(dx, dy, ax, ay);
  };
  if (name == u"path") {
    PathData(Value(attributes, L1("d")), m, filled);
  } else if (name == u"polyline" || name == u"polygon") {
    Numbers in(Value(attributes, L1("points")));
    double x, y, firstX = 0, firstY = 0, lastX = 0, lastY = 0;
    bool first = true;
    while (in.Next(x) && in.Next(y)) {
      double dx, dy;
      at(x, y, dx, dy);
      if (first) {
        firstX = dx, firstY = dy;
      } else {
        Edge(lastX, lastY, dx, dy);
      }
      first = false;
      lastX = dx, lastY = dy;
    }
    if (!first && (filled || name == u"polygon")) Edge(lastX, lastY, firstX, firstY);
  } else if (name == u"line") {
    double ax, ay, bx, by;
    at(Number(attributes, L1("x1"), 0), Number(attributes, L1("y1"), 0), ax, ay);
    at(Number(attributes, L1("x2"), 0), Number(attributes, L1("y2"), 0), bx, by);
    Edge(ax, ay, bx, by);
  } else if (name == u"rect") {
    const double x = Number(attributes, L1("x"), 0), y = Number(attributes, L1("y"), 0);
    box(x, y, x + Number(attributes, L1("width"), 0), y + Number(attributes, L1("height"), 0));
  } else if (name == u"ellipse" || name == u"circle") {
    const double cx = Number(attributes, L1("cx"), 0), cy = Number(attributes, L1("cy"), 0);
    const double r = Number(attributes, L1("r"), 0);
    const double rx = name == u"circle" ? r : Number(attributes, L1("rx"), 0);
    const double ry = name == u"circle" ? r : Number(attributes, L1("ry"), 0);
    box(cx - rx, cy - ry, cx + rx, cy + ry);  // as long as the ellipse along x plus along y
  }
  EndShape(filled, stroked);
}

// Curves are counted by their control polygons (never shorter than the curve, never
// narrower), an arc by a square around it.
void SvgDrawCost::PathData(QStringView d, const Affine& m, bool closeAll) {
  Numbers in(d);
  double curX = 0, curY = 0, startX = 0, startY = 0;  // in the path's own units
  bool open = false;
  auto to = [&](double x, double y) {
    Edge(m.a * curX + m.c * curY + m.e, m.b * curX + m.d * curY + m.f, m.a * x + m.c * y + m.e,
         m.b * x + m.d * y + m.f);
    curX = x, curY = y;
    open = true;
  };
  auto close = [&] {
    if (open && (curX != startX || curY != startY)) to(startX, startY);
    open = false;
  };
  char command = 0;
  while (!in.AtEnd() && !broken_) {
    if (const char letter = in.Letter()) {
      command = letter;
      if (command == 'Z' || command == 'z') {
        close();
      }
      continue;
    }
    if (in.AtEnd()) break;
    const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
    const double baseX = relative ? curX : 0, baseY = relative ? curY : 0;
    double v[7];
    auto read = [&](int n) {
      for (int i = 0; i < n; ++i)
        if (!in.Next(v[i])) return false;
      return true;
    };
    bool ok = true;
    switch (std::toupper(static_cast<unsigned char>(command))) {
      case 'M':
        if ((ok = read(2))) {
          if (closeAll) close();
          curX = startX = baseX + v[0];
          curY = startY = baseY + v[1];
          open = true;
          command = relative ? 'l' : 'L';  // pairs after a move are lines
        }
        break;
      case 'L':
      case 'T':
        if ((ok = read(2))) to(baseX + v[0], baseY + v[1]);
        break;
      case 'H':
        if ((ok = read(1))) to(baseX + v[0], curY);
        break;
      case 'V':
        if ((ok = read(1))) to(curX, (relative ? curY : 0) + v[0]);
        break;
      case 'C':
        if ((ok = read(6)))
          for (int i = 0; i < 6; i += 2) to(baseX + v[i], baseY + v[i + 1]);
        break;
      case 'S':
      case 'Q':
        if ((ok = read(4)))
          for (int i = 0; i < 4; i += 2) to(baseX + v[i], baseY + v[i + 1]);
        break;
      case 'A':
        if ((ok = read(7))) {
          const double endX = baseX + v[5], endY = baseY + v[6];
          const double chord = std::hypot(endX - curX, endY - curY);
          const double radius = std::max(std::fabs(v[0]), std::fabs(v[1]));
          // A small arc keeps within its chord of the chord's middle, a large one within
          // twice its radius.
          const double reach = v[3] != 0 ? 2 * std::max(radius, chord / 2) : chord;
          const double midX = (curX + endX) / 2, midY = (curY + endY) / 2;
          curX = midX - reach, curY = midY - reach;
          to(midX + reach, midY - reach);
          to(midX + reach, midY + reach);
          to(midX - reach, midY + reach);
          to(midX - reach, midY - reach);
          curX = endX, curY = endY;
        }
        break;
      default: in.Skip(); break;
    }
    if (!ok) break;  // a command without all its numbers ends the path, as in the renderer
  }
  if (closeAll) close();
}

// The metafile painter draws without anti-aliasing: Qt's aliased rasteriser passes over rows
// outside the canvas at once, walks each edge's rows inside it and sorts each row's crossings;
// a pen one pixel wide is drawn line by line. Measured with Qt 6.4 on this project's small
// machines and rounded up, in nanoseconds: an edge's row 8, a pair of crossings in a row 0.5,
// a pixel of a thin line 4; a wide pen is filled as an outline of two sides.
void SvgDrawCost::Outline(const QPainterPath& path, bool filled, double penWidth) {
  margin_ = std::max(penWidth, 0.0) / 2 + 1;
  thinPen_ = penWidth <= 1;
  for (const QPolygonF& polygon : path.toSubpathPolygons()) {
    for (qsizetype i = 0; i + 1 < polygon.size(); ++i)
      Edge(polygon[i].x(), polygon[i].y(), polygon[i + 1].x(), polygon[i + 1].y());
    if (filled && polygon.size() > 2)
      Edge(polygon.last().x(), polygon.last().y(), polygon.first().x(), polygon.first().y());
  }
  if (edges_ > 0) {
    int64_t crossing = 0;
    double edgeRows = 0, pairs = 0;
    for (int row = rowLow_; row <= rowHigh_; ++row) {
      crossing += rowDelta_[static_cast<size_t>(row)];
      rowDelta_[static_cast<size_t>(row)] = 0;
      edgeRows += static_cast<double>(crossing);
      pairs +=
          static_cast<double>(crossing) * static_cast<double>(std::min<int64_t>(crossing, width_));
    }
    const double outline = edgeRows * 8 + pairs * 0.5;
    if (filled) spent_ += outline;
    if (penWidth > 0) spent_ += thinPen_ ? inside_ * 4 : 2 * outline + inside_ * 4;
  }
  inside_ = outside_ = 0;
  edges_ = 0;
  rowLow_ = height_;
  rowHigh_ = -1;
}

void SvgDrawCost::Edge(double x0, double y0, double x1, double y1) {
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
    broken_ = true;
    return;
  }
  const double low = std::min(y0, y1) - margin_, high = std::max(y0, y1) + margin_;
  if (high < 0 || low >= height_) return;  // the rasteriser passes over it at once
  const double length = std::fabs(x1 - x0) + std::fabs(y1 - y0);
  const double inside =
      (std::min(high, static_cast<double>(height_)) - std::max(low, 0.0)) / (high - low);
  inside_ += length * inside;
  outside_ += length * (1 - inside);
  ++edges_;
  const int first = static_cast<int>(std::max(low, 0.0));
  const int last = static_cast<int>(std::min(high, height_ - 1.0));
  ++rowDelta_[static_cast<size_t>(first)];
  --rowDelta_[static_cast<size_t>(last) + 1];
  rowLow_ = std::min(rowLow_, first);
  rowHigh_ = std::max(rowHigh_, last + 1);
}

// Nanoseconds, measured on this project's small machines with Qt 6.4 and rounded up: a pixel of
// edge inside the canvas rows costs about 200 ns, one beyond them 40 ns, both more as more
// edges share a row of a taller canvas (the rasteriser then splits the canvas into more bands
// and walks each edge once per band); a filled outline also sorts each row's crossings, about
// 70 ns a pair. A stroke is filled as an outline of two sides, unless its pen is thin enough
// to be drawn line by line.
void SvgDrawCost::EndShape(bool filled, bool stroked) {
  if (edges_ > 0) {
    int64_t crossing = 0, busiest = 0;
    double pairs = 0;
    for (int row = rowLow_; row <= rowHigh_; ++row) {
      crossing += rowDelta_[static_cast<size_t>(row)];
      rowDelta_[static_cast<size_t>(row)] = 0;
      busiest = std::max(busiest, crossing);
      pairs +=
          static_cast<double>(crossing) * static_cast<double>(std::min<int64_t>(crossing, width_));
    }
    const double rows = height_;
    auto outline = [&](double sides, int64_t sharing) {
      const double c = static_cast<double>(std::min<int64_t>(sharing, 200));
      return sides * (inside_ * 200 * std::max(1 + c / 50, c * rows / 4200) +
                      outside_ * 40 * std::max(1.0, c * rows / 150));
    };
    if (filled) spent_ += outline(1, busiest) + pairs * 70;
    if (stroked) spent_ += thinPen_ ? inside_ * 200 + outside_ * 10 : outline(2, 2 * busiest);
  }
  inside_ = outside_ = 0;
  edges_ = 0;
  rowLow_ = height_;
  rowHigh_ = -1;
}

}  // namespace pimbly::picture_io
