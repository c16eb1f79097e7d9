#pragma once
// Helpers shared by the picture reader and writer tests.
#include <cstdint>
#include <string>
#include <vector>

#include "surface/io/picture_io.h"

namespace pimbly::test {

std::string PictureData(const std::string& relative);  // under tests/data/picture_io/
std::vector<unsigned char> ReadBytes(const std::string& path);
std::vector<std::string> FilesIn(const std::string& folder, const std::string& suffix);

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
Rgb ToRgb(Color c);
struct Sample {
  int x, y;
  Rgb colour;
};
// Largest channel difference.
int Distance(Rgb a, Rgb b);

// A binary PPM (P6, maxval 255) as 0x00BBGGRR pixels; false when the file is not one.
bool ReadPpm(const std::string& path, Surface& out);

// Decodes bytes from memory. A successful read must be a sane picture: within the limits and
// with a pixel buffer of its size (checked here, so every caller checks it).
bool LoadBytes(const std::vector<unsigned char>& bytes, Surface& out, std::string* error = nullptr);

// Appends a number of 2 or 4 bytes, least significant first (Le) or most significant first
// (Be), as the file formats under test store them.
void PutLe16(std::vector<unsigned char>& b, uint32_t v);
void PutLe32(std::vector<unsigned char>& b, uint32_t v);
void PutBe16(std::vector<unsigned char>& b, uint32_t v);
void PutBe32(std::vector<unsigned char>& b, uint32_t v);

// Appends a PNG chunk of `type` holding `body`, with its length and checksum.
void PngChunk(std::vector<unsigned char>& png, const char* type,
              const std::vector<unsigned char>& body);

// Set (to anything) in a child run of this program that must have no QGuiApplication.
constexpr const char* kNoGuiAppVariable = "PIMBLY_TEST_NO_GUI_APP";

}  // namespace pimbly::test
