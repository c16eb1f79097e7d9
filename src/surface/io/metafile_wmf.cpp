// Windows metafiles through libwmf's SVG device layer (its raster layer leaves filled ellipses
// hollow). libwmf's headers define U8/U16/U32, so this file includes nothing from Qt and keeps
// libwmf's headers last.
#include <cstring>
#include <memory>

#include "surface/io/metafile_records.h"
#include "surface/io/picture_io_internal.h"

// clang-format off
#include <libwmf/api.h>
#include <libwmf/svg.h>
// clang-format on

namespace pimbly::picture_io {
namespace {

constexpr double kScreenDpi = 96.0;

struct ApiDestroyer {
  void operator()(wmfAPI* api) const { wmf_api_destroy(api); }
};
using ApiPtr = std::unique_ptr<wmfAPI, ApiDestroyer>;

// Plays a checked metafile through the SVG device layer.
bool PlayToSvg(std::vector<unsigned char>& clean, SvgPicture& out, std::string* error) {
  wmfAPI_Options options;
  std::memset(&options, 0, sizeof options);
  options.function = wmf_svg_function;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* raw = nullptr;
  const wmf_error_t created = wmf_api_create(&raw, flags, &options);
  ApiPtr api(raw);
  if (created != wmf_E_None || !api) return SetError(error, "the metafile reader could not start");

  wmfD_Rect bounds;
  unsigned int width = 0, height = 0;
  if (wmf_mem_open(api.get(), clean.data(), static_cast<long>(clean.size())) != wmf_E_None ||
      wmf_scan(api.get(), 0, &bounds) != wmf_E_None ||
      wmf_display_size(api.get(), &width, &height, kScreenDpi, kScreenDpi) != wmf_E_None)
    return SetError(error, "the metafile is damaged");
  if (!FitMetafileSize(width, height, out.width, out.height))
    return SetError(error, "the metafile has no size");

  wmf_svg_t* device = WMF_SVG_GetData(api.get());
  device->out = wmf_stream_create(api.get(), nullptr);
  if (!device->out) return SetError(error, "not enough memory for the metafile");
  device->Description = const_cast<char*>("metafile");
  device->bbox = bounds;
  device->width = static_cast<unsigned int>(out.width);
  device->height = static_cast<unsigned int>(out.height);
  device->flags |= WMF_SVG_INLINE_IMAGES;
  const wmf_error_t played = wmf_play(api.get(), 0, &bounds);

  char* svg = nullptr;
  unsigned long length = 0;
  wmf_stream_destroy(api.get(), device->out, &svg, &length);
  if (played != wmf_E_None || !svg || length == 0) {
    if (svg) wmf_free(api.get(), svg);
    return SetError(error, "the metafile is damaged");
  }
  out.svg = CodePageToUtf8(std::string(svg, length));
  wmf_free(api.get(), svg);
  return true;
}

}  // namespace

bool WmfToSvg(const unsigned char* data, size_t size, SvgPicture& out, std::string* error) {
  std::vector<unsigned char> clean;
  bool hadText = false;
  if (!SanitizeWmf(data, size, clean, error, true, &hadText)) return false;
  if (PlayToSvg(clean, out, error)) return true;
  // libwmf gives up on the whole metafile at a text record it cannot play (a string it finds
  // too long for its record, a font it cannot load). The drawing without its words beats none.
  if (!hadText || !SanitizeWmf(data, size, clean, error, false)) return false;
  return PlayToSvg(clean, out, error);
}

}  // namespace pimbly::picture_io
