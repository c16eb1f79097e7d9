// Feeds arbitrary bytes to the picture readers: whatever comes in must be refused or become a
// sane picture, without a crash, a leak of sanity checks or a giant allocation.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "surface/io/picture_io.h"
#include "surface/io/picture_io_internal.h"

namespace {
// Pictures are refused beyond a megapixel and metafiles drawn at most 512 pixels a side: the
// readers' paths are the same at any size, and small pictures keep each run to milliseconds,
// so an hour tries millions of inputs. The budgets (scans, chunks, shapes) still hold: a run
// over 2 s or 512 MB (libFuzzer's -timeout and -rss_limit_mb) is a failure.
constexpr int64_t kFuzzPixels = 1024 * 1024;
constexpr int32_t kFuzzMetafileSide = 512;
}  // namespace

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
  pimbly::picture_io::SetReadLimitsForFuzzing(kFuzzPixels, kFuzzMetafileSide);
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
      w * h > kFuzzPixels)
    std::abort();
  // Read every pixel: a buffer smaller than the picture shows up under the address sanitizer.
  uint32_t any = 0;
  for (int64_t i = 0; i < w * h; ++i) any |= picture.Bits()[i];
  if (any >> 24) std::abort();  // the top byte of a pixel is always 0
  return 0;
}

// --- Metafile-aware mutation ----------------------------------------------------------------
// Random bytes rarely keep a metafile record's framing intact, so coverage alone seldom steers
// libFuzzer past the record walk into the players' handlers. Half the mutations
// of a metafile therefore insert a whole record: a real record type, a correct size, and
// parameters drawn from the values that trip readers (0, 1, sizes, extremes).

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24; }

uint32_t TrickyValue(std::minstd_rand& rng, bool wide) {
  static const uint32_t kValues[] = {0,  1,  2,   3,   4,   8,      12,     16,
                                     24, 40, 100, 255, 256, 0x7FFF, 0x8000, 0xFFFF};
  if (rng() % 4 == 0) return wide ? static_cast<uint32_t>(rng()) : rng() & 0xFFFF;
  const uint32_t v = kValues[rng() % std::size(kValues)];
  return wide && rng() % 4 == 0 ? v | 0x7FFF0000u : v;
}

// Byte offsets where records start, after the header(s); the last is the end of the walk.
std::vector<size_t> RecordStarts(const uint8_t* data, size_t size, bool emf) {
  std::vector<size_t> starts;
  size_t pos = emf ? 0 : (Le32(data) == 0x9AC6CDD7u ? 22 + 18 : 18);
  while (pos + 8 <= size && starts.size() < 4096) {
    const uint64_t bytes = emf ? Le32(data + pos + 4) : uint64_t{Le32(data + pos)} * 2;
    if (bytes < 6 || bytes > size - pos) break;
    starts.push_back(pos);
    pos += bytes;
  }
  starts.push_back(pos);
  if (emf && !starts.empty()) starts.erase(starts.begin());  // never before the header record
  return starts;
}

std::vector<uint8_t> RandomRecord(std::minstd_rand& rng, bool emf) {
  static const uint16_t kWmfFunctions[] = {
      0x0324, 0x0325, 0x0538, 0x0521, 0x0A32, 0x0940, 0x0B41, 0x0F43, 0x0D33, 0x0142,
      0x02FB, 0x02FC, 0x02FA, 0x012D, 0x01F0, 0x0817, 0x081A, 0x0830, 0x061C, 0x0419,
      0x0548, 0x0626, 0x0922, 0x0B23, 0x01F9, 0x06FF, 0x0234, 0x0127, 0x00F7, 0x0139,
      0x0436, 0x020B, 0x020C, 0x020E, 0x0211, 0x0418, 0x041B, 0x0416, 0x0415, 0x0412};
  const size_t count = rng() % 48;
  std::vector<uint8_t> r;
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) r.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  if (emf) {
    put(2 + rng() % 121, 4);
    put(static_cast<uint32_t>(8 + 4 * count), 4);
    for (size_t i = 0; i < count; ++i) put(TrickyValue(rng, true), 4);
  } else {
    put(static_cast<uint32_t>(3 + count), 4);
    put(kWmfFunctions[rng() % std::size(kWmfFunctions)], 2);
    for (size_t i = 0; i < count; ++i) put(TrickyValue(rng, false), 2);
  }
  return r;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  std::minstd_rand rng(seed);
  const bool wmf = size >= 40 && (Le32(data) == 0x9AC6CDD7u || (Le32(data) & 0xFFFFFF) == 0x090001);
  const bool emf = size >= 88 && Le32(data) == 1 && std::memcmp(data + 40, " EMF", 4) == 0;
  if ((!wmf && !emf) || rng() % 2) return LLVMFuzzerMutate(data, size, maxSize);
  const std::vector<size_t> starts = RecordStarts(data, size, emf);
  const std::vector<uint8_t> record = RandomRecord(rng, emf);
  if (starts.empty() || size + record.size() > maxSize)
    return LLVMFuzzerMutate(data, size, maxSize);
  const size_t at = starts[rng() % starts.size()];
  std::memmove(data + at + record.size(), data + at, size - at);
  std::memcpy(data + at, record.data(), record.size());
  return size + record.size();
}
