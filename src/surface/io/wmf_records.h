#pragma once
// Checking a Windows metafile before libwmf sees it (no Qt, no libwmf here).
#include <cstddef>
#include <string>
#include <vector>

namespace pimbly::picture_io {

// Walks the records of `data` and builds in `clean` a copy libwmf can play safely: every record
// inside the file, text escaped for XML, headers telling the real size and largest record,
// ending with an end record (a truncated file keeps its whole records). False, with a reason,
// for what is no metafile or carries a bitmap too large to open.
bool SanitizeWmf(const unsigned char* data, size_t size, std::vector<unsigned char>& clean,
                 std::string* error);

// Appends to `out` the text record `record` (TEXTOUT, EXTTEXTOUT) with its string XML-escaped,
// or nothing when the record is too damaged to play. False for records that are not text.
bool RewriteTextRecord(const unsigned char* record, size_t bytes, std::vector<unsigned char>& out);
// libwmf's SVG carries the metafile's text in the Windows code page; XML wants UTF-8.
std::string CodePageToUtf8(const std::string& text);

}  // namespace pimbly::picture_io
