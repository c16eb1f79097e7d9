// Drawing a converted metafile: Qt's SVG renderer on a white image of the metafile's size.
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "surface/io/picture_io_qt.h"
#include "surface/io/svg_cost.h"

namespace pimbly::picture_io {
namespace {

// Qt's font database, which text needs, aborts the process when no QGuiApplication exists (a
// command-line tool, a test). Without one the words are left out and the shapes drawn.
void DropText(std::string& svg) {
  size_t from = 0;
  while ((from = svg.find("<text", from)) != std::string::npos) {
    const size_t close = svg.find("</text>", from);
    const size_t selfClose = svg.find("/>", from);
    const size_t tagEnd = svg.find('>', from);
    size_t end;
    if (tagEnd != std::string::npos && selfClose != std::string::npos && selfClose + 1 == tagEnd)
      end = tagEnd + 1;
    else if (close != std::string::npos)
      end = close + 7;
    else
      end = svg.size();
    svg.erase(from, end - from);
  }
}

// The elements the metafile converters write. Anything else (scripts, styles that may import,
// foreign content, links) is dropped with all it holds.
constexpr std::array<const char*, 20> kKnownElements = {
    "svg",   "g",       "defs",   "clipPath",       "mask",           "pattern", "path",
    "rect",  "ellipse", "circle", "line",           "polyline",       "polygon", "text",
    "tspan", "image",   "use",    "linearGradient", "radialGradient", "stop"};

bool Known(QStringView name) {
  for (const char* known : kKnownElements)
    if (name == QLatin1StringView(known)) return true;
  return false;
}

// A reference the renderer would follow out of the picture: a link to anything but a place
// inside this SVG or data carried in it, or a CSS url() or @import that is not such a place.
bool ReachesOutside(QStringView name, QStringView value) {
  const QString v = value.trimmed().toString().toLower();
  if (name == u"href") return !v.startsWith(u'#') && !v.startsWith(u"data:image/");
  if (v.contains(u"@import")) return true;
  qsizetype at = 0;
  while ((at = v.indexOf(u"url(", at)) >= 0) {
    at += 4;
    while (at < v.size() && (v[at] == u' ' || v[at] == u'"' || v[at] == u'\'')) ++at;
    if (at >= v.size() || v[at] != u'#') return true;
  }
  return false;
}

}  // namespace

// The SVG the converters wrote, written again through an XML writer: every text escaped (so
// text a metafile smuggled out of its CDATA section is only text or a shape of the file
// itself), no document type (so no entities, external or not), no comments or processing
// instructions, only known elements, and no attribute that points outside the picture
// (`xml:base` included). False when the SVG is not well-formed.
//
// It also counts what drawing the SVG will cost and refuses one over the budgets of
// picture_io_internal.h.
bool ConfineSvg(const std::string& in, std::string& out, int canvasWidth, int canvasHeight,
                std::string* error) {
  const int64_t canvasPixels = int64_t{canvasWidth} * canvasHeight;
  std::optional<SvgDrawCost> cost;
  if (canvasPixels > 0) cost.emplace(canvasWidth, canvasHeight);
  QXmlStreamReader reader(QByteArray::fromRawData(in.data(), static_cast<qsizetype>(in.size())));
  QByteArray written;
  QXmlStreamWriter writer(&written);
  writer.writeStartDocument();
  int skipping = 0;  // depth inside an element being dropped
  bool root = false;
  int64_t depth = 0, elements = 0, textChars = 0, numbers = 0;
  auto over = [&](const char* what) {
    return SetError(error, std::string("the metafile is too costly to draw (") + what + ")");
  };
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement: {
        if (skipping || !Known(reader.name()) || (!root && reader.name() != u"svg")) {
          ++skipping;
          break;
        }
        if (++depth > kMaxMetafileNesting) return over("nesting");
        if (++elements > kMaxMetafileShapes ||
            elements * std::max<int64_t>(canvasPixels, 1) > kMaxMetafileDrawnPixels)
          return over("shapes");
        for (const QXmlStreamAttribute& a : reader.attributes())
          if (a.name() == u"d" || a.name() == u"points") {
            const QByteArray text = a.value().toLatin1();
            const char* p = text.constData();
            const char* end = p + text.size();
            while (p < end) {
              if (!std::isdigit(static_cast<unsigned char>(*p)) && *p != '-' && *p != '.') {
                ++p;
                continue;
              }
              char* after = nullptr;
              const double v = std::strtod(p, &after);
              p = after > p ? after : p + 1;
              if (++numbers > kMaxMetafilePointNumbers) return over("points");
              if (!(std::fabs(v) <= kMaxMetafileCoordinate)) return over("points far outside");
            }
          }
        if (cost) {
          cost->Enter(reader.name(), reader.attributes());
          if (cost->Broken()) return over("points not numbers");
          if (cost->Spent() > kMaxMetafileOutlineCost) return over("outlines");
        }
        writer.writeStartElement(reader.name().toString());
        if (!root) {
          writer.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
          writer.writeNamespace(QStringLiteral("http://www.w3.org/1999/xlink"),
                                QStringLiteral("xlink"));
        }
        root = true;
        for (const QXmlStreamAttribute& a : reader.attributes()) {
          if (a.name() == u"base" || ReachesOutside(a.name(), a.value())) continue;
          if (a.namespaceUri().isEmpty())
            writer.writeAttribute(a.name().toString(), a.value().toString());
          else
            writer.writeAttribute(a.namespaceUri().toString(), a.name().toString(),
                                  a.value().toString());
        }
        break;
      }
      case QXmlStreamReader::EndElement:
        if (skipping) {
          --skipping;
        } else {
          --depth;
          if (cost) cost->Leave();
          writer.writeEndElement();
        }
        break;
      case QXmlStreamReader::Characters:
        if (skipping) break;
        if (!reader.isWhitespace() && (textChars += reader.text().size()) > kMaxMetafileTextChars)
          return over("text");
        writer.writeCharacters(reader.text().toString());
        break;
      default: break;  // document type, entity references, comments, instructions
    }
  }
  if (reader.hasError() || !root) return false;
  writer.writeEndDocument();
  out.assign(written.constData(), static_cast<size_t>(written.size()));
  return true;
}

namespace {

bool HaveGuiApplication() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

bool RenderSvg(const SvgPicture& picture, Surface& out, std::string* error) {
  std::string svg;
  std::string why = "the metafile could not be drawn";
  if (!ConfineSvg(picture.svg, svg, picture.width, picture.height, &why))
    return SetError(error, why);
  if (!HaveGuiApplication()) DropText(svg);
  QSvgRenderer renderer(QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size())));
  if (!renderer.isValid()) return SetError(error, "the metafile could not be drawn");

  QImage image(picture.width, picture.height, QImage::Format_RGBX8888);
  if (image.isNull()) return SetError(error, "not enough memory for the metafile");
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, picture.width, picture.height));
  painter.end();
  return ImageToSurface(std::move(image), nullptr, out, error);
}

}  // namespace pimbly::picture_io
