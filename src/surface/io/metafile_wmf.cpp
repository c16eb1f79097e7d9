// Windows metafiles through libwmf's SVG device layer (its raster layer leaves filled ellipses
// hollow). libwmf's headers define U8/U16/U32, so this file includes nothing from Qt and keeps
// libwmf's headers last.
#include <dlfcn.h>

#include <cstring>
#include <memory>
#include <type_traits>

#include "surface/io/metafile_records.h"
#include "surface/io/picture_io_internal.h"

// clang-format off
#include <libwmf/api.h>
#include <libwmf/svg.h>
// clang-format on

namespace pimbly::picture_io {
namespace {

constexpr double kScreenDpi = 96.0;

// libwmf is needed only when a metafile is opened, so it is loaded then (with libwmflite)
// rather than with the program, which starts with two libraries fewer to map and relocate.
struct WmfLibrary {
  decltype(&::wmf_api_create) api_create = nullptr;
  decltype(&::wmf_api_destroy) api_destroy = nullptr;
  decltype(&::wmf_mem_open) mem_open = nullptr;
  decltype(&::wmf_scan) scan = nullptr;
  decltype(&::wmf_display_size) display_size = nullptr;
  decltype(&::wmf_stream_create) stream_create = nullptr;
  decltype(&::wmf_stream_destroy) stream_destroy = nullptr;
  decltype(&::wmf_play) play = nullptr;
  decltype(&::wmf_free) free = nullptr;
  decltype(&::wmf_svg_function) svg_function = nullptr;
};

// Null when the library or one of its functions is missing.
const WmfLibrary* Wmf() {
  static const WmfLibrary* const library = []() -> const WmfLibrary* {
    void* handle = ::dlopen("libwmf-0.2.so.7", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    static WmfLibrary wmf;
    bool found = true;
    const auto find = [&](auto& function, const char* name) {
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
      found = found && function;
    };
    find(wmf.api_create, "wmf_api_create");
    find(wmf.api_destroy, "wmf_api_destroy");
    find(wmf.mem_open, "wmf_mem_open");
    find(wmf.scan, "wmf_scan");
    find(wmf.display_size, "wmf_display_size");
    find(wmf.stream_create, "wmf_stream_create");
    find(wmf.stream_destroy, "wmf_stream_destroy");
    find(wmf.play, "wmf_play");
    find(wmf.free, "wmf_free");
    find(wmf.svg_function, "wmf_svg_function");
    return found ? &wmf : nullptr;
  }();
  return library;
}

struct ApiDestroyer {
  void operator()(wmfAPI* api) const { Wmf()->api_destroy(api); }
};
using ApiPtr = std::unique_ptr<wmfAPI, ApiDestroyer>;

// Plays a checked metafile through the SVG device layer.
bool PlayToSvg(std::vector<unsigned char>& clean, SvgPicture& out, std::string* error) {
  const WmfLibrary* wmf = Wmf();
  if (!wmf) return SetError(error, "the metafile reader is not installed");
  wmfAPI_Options options;
  std::memset(&options, 0, sizeof options);
  options.function = wmf->svg_function;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* raw = nullptr;
  const wmf_error_t created = wmf->api_create(&raw, flags, &options);
  ApiPtr api(raw);
  if (created != wmf_E_None || !api) return SetError(error, "the metafile reader could not start");

  wmfD_Rect bounds;
  unsigned int width = 0, height = 0;
  if (wmf->mem_open(api.get(), clean.data(), static_cast<long>(clean.size())) != wmf_E_None ||
      wmf->scan(api.get(), 0, &bounds) != wmf_E_None ||
      wmf->display_size(api.get(), &width, &height, kScreenDpi, kScreenDpi) != wmf_E_None)
    return SetError(error, "the metafile is damaged");
  if (!FitMetafileSize(width, height, out.width, out.height))
    return SetError(error, "the metafile has no size");

  wmf_svg_t* device = WMF_SVG_GetData(api.get());
  device->out = wmf->stream_create(api.get(), nullptr);
  if (!device->out) return SetError(error, "not enough memory for the metafile");
  device->Description = const_cast<char*>("metafile");
  device->bbox = bounds;
  device->width = static_cast<unsigned int>(out.width);
  device->height = static_cast<unsigned int>(out.height);
  device->flags |= WMF_SVG_INLINE_IMAGES;
  const wmf_error_t played = wmf->play(api.get(), 0, &bounds);

  char* svg = nullptr;
  unsigned long length = 0;
  wmf->stream_destroy(api.get(), device->out, &svg, &length);
  if (played != wmf_E_None || !svg || length == 0) {
    if (svg) wmf->free(api.get(), svg);
    return SetError(error, "the metafile is damaged");
  }
  out.svg = CodePageToUtf8(std::string(svg, length));
  wmf->free(api.get(), svg);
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
