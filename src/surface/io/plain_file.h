#pragma once
// Opening files that may be anything: a named pipe, a device, a link put where a file was
// expected, or a file far larger than it should be. Only plain files are read, opened without
// blocking, so nothing waits on a pipe that no one writes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pimbly {

// Opens a plain file of at most `maxBytes` for reading (close-on-exec); -1 with `error` set
// otherwise. With `followLink` false a symbolic link as the last part of the path is refused.
int OpenPlainFile(const std::string& path, int64_t maxBytes, bool followLink, std::string* error);
// Reads the whole of an open file (from where it stands), at most `maxBytes`.
bool ReadOpenFile(int fd, int64_t maxBytes, std::vector<unsigned char>& bytes, std::string* error);
// An open plain file mapped for reading (at most `maxBytes`): its pages come in as they are
// touched, so what a decoder skips (metadata, frames never shown) takes no memory.
class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() { Unmap(); }
  bool Map(int fd, int64_t maxBytes, std::string* error);
  void Unmap();
  const unsigned char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  const unsigned char* data_ = nullptr;
  size_t size_ = 0;
};

// Whether [data, data + size) lies in a file mapped by a MappedFile now; for such bytes a
// reader may let go of the pages it has passed (ForgetMappedPages): they are read again from
// the file, should they be needed again.
bool IsMappedFile(const void* data, size_t size);
void ForgetMappedPages(const void* from, size_t bytes);

// Both at once; the file is closed again.
bool ReadPlainFile(const std::string& path, int64_t maxBytes, bool followLink,
                   std::vector<unsigned char>& bytes, std::string* error);

}  // namespace pimbly
