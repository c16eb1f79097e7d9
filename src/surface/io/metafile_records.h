#pragma once
// Checking metafiles before they are played (no Qt here). The players follow the sizes and
// offsets a file states; these walks hand them a copy where every record lies
// inside the file and every embedded bitmap is one we open.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pimbly::picture_io {

// Walks the records of `data` and builds in `clean` a copy that is safe to play: every record
// inside the file, bitmaps that are damaged or too large left out (a pattern brush becomes a
// hollow one, keeping its place in the object table), headers telling the real size and
// largest record, ending with an end record (a truncated file keeps its whole records). The
// budgets of picture_io_internal.h are counted on the way. False, with a reason, for what is
// no metafile or too costly.
bool SanitizeWmf(const unsigned char* data, size_t size, std::vector<unsigned char>& clean,
                 std::string* error);

// The same for an enhanced metafile: records inside the file, records with
// unusable bitmaps left out (a pattern brush becomes a hollow one, keeping its handle), the
// header's counts and stray offsets corrected, an end record at the end.
bool SanitizeEmf(const unsigned char* data, size_t size, std::vector<unsigned char>& clean,
                 std::string* error);

}  // namespace pimbly::picture_io
