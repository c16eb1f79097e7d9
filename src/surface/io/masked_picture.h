#pragma once
// Pictures that keep what their file marks as transparent: stickers and scenes of the clip-art
// library. The pixels read as white where the file is transparent, and a mask says which pixels
// cover what lies under them.
#include <cstdint>
#include <string>
#include <vector>

#include "surface/surface.h"

namespace pimbly {

struct MaskedPicture {
  Surface Image;                // transparent pixels are white
  std::vector<uint8_t> Opaque;  // 1 where the pixel covers; empty when every pixel does
  bool Covers(int32_t x, int32_t y) const {
    return Opaque.empty() || Opaque[static_cast<size_t>(y) * Image.Width() + x] != 0;
  }
};

// Reads a picture with its transparency: a GIF's transparent colour, alpha below 128 in PNG and
// icons. Pictures without transparency (bitmaps, JPEG, metafiles) cover everywhere. With a size
// given (both above 0) the picture is read stretched to that size, a JPEG decoded reduced, so
// a thumbnail of a large photo costs little time and memory.
bool LoadMaskedPicture(const std::string& path, MaskedPicture& out, int32_t width = 0,
                       int32_t height = 0, std::string* error = nullptr);

bool LoadMaskedPictureFromMemory(const std::vector<unsigned char>& data, MaskedPicture& out,
                                 int32_t width = 0, int32_t height = 0,
                                 std::string* error = nullptr);
bool LoadMaskedPictureFromMemory(const unsigned char* data, size_t size, MaskedPicture& out,
                                 int32_t width = 0, int32_t height = 0,
                                 std::string* error = nullptr);

// The picture stretched smoothly to w x h: colours averaged over the covering pixels only (a
// transparent white border does not bleed into the figure), a pixel covering where at least
// half of what it stands for covers.
MaskedPicture StretchSmooth(const MaskedPicture& src, int32_t w, int32_t h);

}  // namespace pimbly
