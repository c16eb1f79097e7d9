/*
 * Turns test files and hand-built byte vectors into pictures and pixel values that the tests can
 * compare, and starts the Qt application that some of them depend on. Paths from PictureData feed
 * ReadBytes, whose result a test may alter or extend with the Put helpers before LoadBytes decodes
 * it from memory. ReadPpm is a small separate parser, so its pixels do not come through the
 * picture readers. The Qt set-up is registered while globals are initialised, so it must be linked
 * into the test program and runs before the first test.
 */
#include "picture_io/picture_test_support.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace pimbly::test {

std::string PictureData(const std::string& relative) {
  return std::string(PIMBLY_TEST_DATA) + "/picture_io/" + relative;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FilesIn(const std::string& folder, const std::string& suffix) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().string();
    if (name.size() >= suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      files.push_back(name);
  }
  // Directory iteration has no specified order; sorting makes runs repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

// Red sits in the low byte, so 0x00FF0000 becomes {0, 0, 255}, pure blue.
Rgb ToRgb(Color c) { return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}; }

int Distance(Rgb a, Rgb b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// `out` is replaced only after the header and the sample count have passed, so a false return
// leaves it as it was.
bool ReadPpm(const std::string& path, Surface& out) {
  const std::vector<unsigned char> bytes = ReadBytes(path);
  size_t pos = 0;
  auto token = [&]() {
    while (pos < bytes.size() && std::isspace(bytes[pos])) ++pos;
    std::string t;
    while (pos < bytes.size() && !std::isspace(bytes[pos])) t += static_cast<char>(bytes[pos++]);
    return t;
  };
  if (token() != "P6") return false;
  const int width = std::stoi(token()), height = std::stoi(token());
  if (token() != "255") return false;
  ++pos;  // the single whitespace before the samples
  // Three bytes per pixel: 2 x 3 needs 18. The cast makes the whole product size_t, not int.
  if (bytes.size() - pos < static_cast<size_t>(width) * height * 3) return false;
  out = Surface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, pos += 3)
      out.SetPixel(x, y, bytes[pos] | bytes[pos + 1] << 8 | bytes[pos + 2] << 16);
  return true;
}

bool LoadBytes(const std::vector<unsigned char>& bytes, Surface& out, std::string* error) {
  const bool ok = LoadPictureFromMemory(bytes.data(), bytes.size(), out, error);
  // These checks are non-fatal: a breach fails the running test, yet the caller still gets true
  // and the picture.
  if (ok) {
    EXPECT_GT(out.Width(), 0);
    EXPECT_GT(out.Height(), 0);
    EXPECT_LE(out.Width(), kMaxPictureSide);
    EXPECT_LE(out.Height(), kMaxPictureSide);
    EXPECT_LE(int64_t{out.Width()} * out.Height(), kMaxPicturePixels);
    EXPECT_NE(out.Bits(), nullptr);
  }
  return ok;
}

namespace {

uint32_t Crc32(const unsigned char* p, size_t n) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    // The subtraction yields all ones when the low bit is set and zero otherwise, so the
    // polynomial is applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

}  // namespace

void PutLe16(std::vector<unsigned char>& b, uint32_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
void PutLe32(std::vector<unsigned char>& b, uint32_t v) {
  PutLe16(b, v & 0xFFFF);
  PutLe16(b, v >> 16);
}
void PutBe16(std::vector<unsigned char>& b, uint32_t v) {
  b.push_back(static_cast<unsigned char>(v >> 8));
  b.push_back(static_cast<unsigned char>(v));
}
void PutBe32(std::vector<unsigned char>& b, uint32_t v) {
  PutBe16(b, v >> 16);
  PutBe16(b, v & 0xFFFF);
}

// `type` must have at least four characters. The length counts the body alone while the checksum
// covers type and body, so an empty body still appends 12 bytes.
void PngChunk(std::vector<unsigned char>& png, const char* type,
              const std::vector<unsigned char>& body) {
  const uint32_t n = static_cast<uint32_t>(body.size());
  for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<unsigned char>(n >> s));
  // An offset, not a pointer, because the inserts may reallocate the vector.
  const size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), body.begin(), body.end());
  const uint32_t crc = Crc32(png.data() + start, png.size() - start);
  for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<unsigned char>(crc >> s));
}

namespace {

// Metafile text needs Qt's font database, which needs a QGuiApplication: the program has one,
// and so does this test run (on the offscreen platform), except in the child run that checks
// life without one.
class GuiApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Damaged files make Qt's readers complain on every run; only a fatal message shows.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
      if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    if (std::getenv(kNoGuiAppVariable)) return;
    // The final 0 keeps a platform already set in the environment. Qt reads the variable when the
    // application is constructed, so this comes first.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  // QGuiApplication holds on to argc and argv by reference, so they are members that outlive it.
  int argc_ = 1;
  char name_[16] = "picture_io";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kGuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

}  // namespace
}  // namespace pimbly::test
