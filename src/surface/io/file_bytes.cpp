// Reading a whole file into memory. Opened without blocking and checked to be a plain file
// first: a named pipe or a device chosen in the Open dialog must not hang the program.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <utility>

#include "surface/io/picture_io_internal.h"
#include "surface/io/plain_file.h"

namespace pimbly {

namespace {
// Returns false so a caller can report and leave in one statement; a null `error` just drops the
// words.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}
}  // namespace

// Gives a descriptor the caller must close, or -1 with the reason in `error`. Type and size are
// checked on the open descriptor rather than the path, so the file that was checked is the one
// that gets read.
int OpenPlainFile(const std::string& path, int64_t maxBytes, bool followLink, std::string* error) {
  const int fd = ::open(
      path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followLink ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    // With O_NOFOLLOW, ELOOP means the last part of the path is a symbolic link. When links are
    // followed it means too long a chain of them, and the system's own words serve.
    Fail(error, errno == ELOOP && !followLink ? "a link, not a plain file" : std::strerror(errno));
    return -1;
  }
  struct stat info {};
  std::string why;
  if (::fstat(fd, &info) != 0)
    why = std::string("cannot read: ") + std::strerror(errno);
  else if (!S_ISREG(info.st_mode))
    why = "not a plain file";
  else if (info.st_size > maxBytes)
    why = "too large to be a file this program opens";
  // The reason was put together before this close, which may change errno.
  if (!why.empty()) {
    ::close(fd);
    Fail(error, why);
    return -1;
  }
  // Reads of a plain file never block; the flag only kept the open itself from waiting.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Reads from the descriptor's current position and leaves closing to the caller. Type and size are
// checked again here, as the descriptor may not come from OpenPlainFile() and the file may have
// grown since.
bool ReadOpenFile(int fd, int64_t maxBytes, std::vector<unsigned char>& bytes, std::string* error) {
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    return Fail(error, std::string("cannot read: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return Fail(error, "not a plain file");
  if (info.st_size > maxBytes) return Fail(error, "too large to be a file this program opens");
  // The size is fixed here: bytes added to the file during the read are left out.
  bytes.resize(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    // A signal interrupted the call before it read anything, so the same read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(error, std::string("cannot read: ") + std::strerror(errno));
    if (n == 0) break;  // shrank while being read: take what is there
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return true;
}

namespace {
// Guards the list in Mapped(); hold it for every look or change.
std::mutex mappedMutex;
std::vector<std::pair<const unsigned char*, size_t>>& Mapped() {
  // Allocated and never freed, so the list still exists while other static objects are destroyed
  // at exit.
  static auto* mapped = new std::vector<std::pair<const unsigned char*, size_t>>;
  return *mapped;
}
}  // namespace

// True when the whole range lies in one live mapping. Comparing the offset with `bytes - size`
// avoids a sum that could overflow: in a mapping of 100 bytes, offset 90 with size 10 passes (90
// <= 90) and size 11 fails (90 <= 89).
bool IsMappedFile(const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  const std::lock_guard<std::mutex> hold(mappedMutex);
  for (const auto& [at, bytes] : Mapped())
    if (p >= at && size <= bytes && static_cast<size_t>(p - at) <= bytes - size) return true;
  return false;
}

// Drops only pages lying wholly inside the range, since neighbours on a shared page may be in use.
// With pages of 4096, 10000 bytes from address 5000 give start 8192 and end 12288: one page. Pages
// of a file mapping are read from the file again when next touched.
void ForgetMappedPages(const void* from, size_t bytes) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = (reinterpret_cast<uintptr_t>(from) + page - 1) & ~(page - 1);
  const auto end = (reinterpret_cast<uintptr_t>(from) + bytes) & ~(page - 1);
  if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

// Replaces any earlier mapping, even if the new one then fails. The mapping does not depend on
// `fd` staying open.
bool MappedFile::Map(int fd, int64_t maxBytes, std::string* error) {
  Unmap();
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    return Fail(error, std::string("cannot read: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return Fail(error, "not a plain file");
  if (info.st_size > maxBytes) return Fail(error, "too large to be a file this program opens");
  // mmap refuses a length of zero, so an empty file succeeds with null data and size 0.
  if (info.st_size == 0) return true;
  void* p = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  if (p == MAP_FAILED) return Fail(error, std::string("cannot read: ") + std::strerror(errno));
  data_ = static_cast<const unsigned char*>(p);
  size_ = static_cast<size_t>(info.st_size);
  const std::lock_guard<std::mutex> hold(mappedMutex);
  Mapped().emplace_back(data_, size_);
  return true;
}

void MappedFile::Unmap() {
  if (data_) {
    {
      // The entry goes before the memory does, so IsMappedFile() cannot answer yes for a range
      // already unmapped.
      const std::lock_guard<std::mutex> hold(mappedMutex);
      auto& all = Mapped();
      for (auto it = all.begin(); it != all.end(); ++it)
        if (it->first == data_) {
          all.erase(it);
          break;
        }
    }
    ::munmap(const_cast<unsigned char*>(data_), size_);
  }
  // Cleared so that a second Unmap() does nothing.
  data_ = nullptr;
  size_ = 0;
}

bool ReadPlainFile(const std::string& path, int64_t maxBytes, bool followLink,
                   std::vector<unsigned char>& bytes, std::string* error) {
  const int fd = OpenPlainFile(path, maxBytes, followLink, error);
  if (fd < 0) return false;
  const bool read = ReadOpenFile(fd, maxBytes, bytes, error);
  ::close(fd);
  return read;
}

namespace picture_io {

bool ReadFileBytes(const std::string& path, int64_t maxBytes, std::vector<unsigned char>& bytes,
                   std::string* error) {
  // Kept apart from `error` because the text is compared below: it must match the wording in
  // OpenPlainFile() and ReadOpenFile() letter for letter.
  std::string why;
  if (ReadPlainFile(path, maxBytes, true, bytes, &why)) return true;
  // The readers' callers have always been told a picture's own words.
  if (why == "too large to be a file this program opens")
    why = "too large to be a picture this program opens";
  return SetError(error, why);
}

}  // namespace picture_io
}  // namespace pimbly
