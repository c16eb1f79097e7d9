// Drawing a converted metafile: Qt's SVG renderer on a white image of the metafile's size.
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include "surface/io/picture_io_qt.h"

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

bool HaveGuiApplication() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

bool RenderSvg(const SvgPicture& picture, Surface& out, std::string* error) {
  std::string svg = picture.svg;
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
