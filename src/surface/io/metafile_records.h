#pragma once
// Checking metafiles before libwmf and libemf2svg see them (no Qt, no libwmf here). Both
// libraries follow the sizes and offsets a file states; these walks hand them a copy where
// every record lies inside the file and every embedded bitmap is one we open.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pimbly::picture_io {

// Walks the records of `data` and builds in `clean` a copy libwmf can play safely: every record
// inside the file, text escaped for XML, bitmaps that are damaged or too large left out,
// headers telling the real size and largest record, ending with an end record (a truncated
// file keeps its whole records). With `keepText` false, text records are left out too;
// `hadText` (may be null) tells whether there were any. False, with a reason, for what is no
// metafile.
bool SanitizeWmf(const unsigned char* data, size_t size, std::vector<unsigned char>& clean,
                 std::string* error, bool keepText = true, bool* hadText = nullptr);

// The same for libemf2svg and an enhanced metafile: records inside the file, records with
// unusable bitmaps left out (a pattern brush becomes a hollow one, keeping its handle), the
// header's counts and stray offsets corrected, an end record at the end.
bool SanitizeEmf(const unsigned char* data, size_t size, std::vector<unsigned char>& clean,
                 std::string* error);

// True for the records that write text (TEXTOUT, EXTTEXTOUT).
bool IsTextRecord(const unsigned char* record);
// Appends to `out` the text record `record` with its markup characters defused, or nothing when the
// record is too damaged to play. False for records that are not text.
bool RewriteTextRecord(const unsigned char* record, size_t bytes, std::vector<unsigned char>& out);
// libwmf's SVG carries the metafile's text in the Windows code page; XML wants UTF-8.
std::string CodePageToUtf8(const std::string& text);

}  // namespace pimbly::picture_io
