// Enhanced metafiles through libemf2svg, after the walk in emf_records.cpp has made sure each
// record lies inside the file and every embedded bitmap is one we open.
#include <dlfcn.h>
#include <emf2svg.h>

#include <cstdlib>
#include <memory>

#include "surface/io/metafile_records.h"
#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {
namespace {

constexpr double kMillimetresPerInch = 25.4, kScreenDpi = 96.0;

// The picture's size in pixels: its frame (hundredths of a millimetre) at the resolution of the
// device it was made for, else the bounds in that device's pixels.
bool NaturalSize(const unsigned char* h, SvgPicture& out) {
  const double frameW = static_cast<double>(ReadI32(h + 32)) - ReadI32(h + 24);
  const double frameH = static_cast<double>(ReadI32(h + 36)) - ReadI32(h + 28);
  const double devicePxW = ReadI32(h + 72), devicePxH = ReadI32(h + 76);
  const double deviceMmW = ReadI32(h + 80), deviceMmH = ReadI32(h + 84);
  const bool knownDevice = devicePxW > 0 && devicePxH > 0 && deviceMmW > 0 && deviceMmH > 0;
  const double pxPerMmW = knownDevice ? devicePxW / deviceMmW : kScreenDpi / kMillimetresPerInch;
  const double pxPerMmH = knownDevice ? devicePxH / deviceMmH : kScreenDpi / kMillimetresPerInch;
  if (frameW > 0 && frameH > 0 &&
      FitMetafileSize(frameW / 100 * pxPerMmW, frameH / 100 * pxPerMmH, out.width, out.height))
    return true;
  const double boundsW = static_cast<double>(ReadI32(h + 16)) - ReadI32(h + 8);
  const double boundsH = static_cast<double>(ReadI32(h + 20)) - ReadI32(h + 12);
  return FitMetafileSize(boundsW, boundsH, out.width, out.height);
}

// libemf2svg is needed only when an enhanced metafile is opened, so it is loaded then (with
// libuemf) rather than with the program. Null when it is missing.
decltype(&::emf2svg) Emf2Svg() {
  static const auto function = []() -> decltype(&::emf2svg) {
    void* handle = ::dlopen("libemf2svg.so.1", RTLD_NOW | RTLD_LOCAL);
    return handle ? reinterpret_cast<decltype(&::emf2svg)>(::dlsym(handle, "emf2svg")) : nullptr;
  }();
  return function;
}

struct Freer {
  void operator()(char* p) const { std::free(p); }
};

}  // namespace

bool EmfToSvg(const unsigned char* data, size_t size, SvgPicture& out, std::string* error) {
  std::vector<unsigned char> clean;
  if (!SanitizeEmf(data, size, clean, error)) return false;
  if (!NaturalSize(clean.data(), out)) return SetError(error, "the enhanced metafile has no size");

  const auto convert = Emf2Svg();
  if (!convert) return SetError(error, "the enhanced metafile reader is not installed");
  generatorOptions options{};
  options.nameSpace = const_cast<char*>("");
  options.svgDelimiter = true;
  options.emfplus = false;  // EMF+ comments repeat the drawing; the plain records suffice
  char* svg = nullptr;
  size_t length = 0;
  const int converted =
      convert(reinterpret_cast<char*>(clean.data()), clean.size(), &svg, &length, &options);
  std::unique_ptr<char, Freer> owned(svg);
  if (converted != 1 || !svg || length == 0)
    return SetError(error, "the enhanced metafile is damaged");
  out.svg.assign(svg, length);
  return true;
}

}  // namespace pimbly::picture_io
