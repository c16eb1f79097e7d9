// Feeds arbitrary bytes to the picture readers: whatever comes in must be refused or become a
// sane picture, without a crash, a leak of sanity checks or a giant allocation.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "surface/io/picture_io.h"

// Fontconfig keeps its configuration for the life of the process: not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Damaged input makes Qt's readers warn on nearly every run.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // Metafile text needs Qt's fonts, which need an application object, as in the program.
  static int qtArgc = 1;
  static char* qtArgv[] = {(*argv)[0], nullptr};
  static QGuiApplication* app = new QGuiApplication(qtArgc, qtArgv);
  (void)app;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pimbly::Surface picture;
  std::string error;
  if (!pimbly::LoadPictureFromMemory(data, size, picture, &error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const int64_t w = picture.Width(), h = picture.Height();
  if (w <= 0 || h <= 0 || w > pimbly::kMaxPictureSide || h > pimbly::kMaxPictureSide ||
      w * h > pimbly::kMaxPicturePixels)
    std::abort();
  // Read every pixel: a buffer smaller than the picture shows up under the address sanitizer.
  uint32_t any = 0;
  for (int64_t i = 0; i < w * h; ++i) any |= picture.Bits()[i];
  if (any >> 24) std::abort();  // the top byte of a pixel is always 0
  return 0;
}
