#include "document/spill_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace pimbly {

SpillFile::SpillFile(std::function<std::string()> folder) : folder_(std::move(folder)) {}

SpillFile::~SpillFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool SpillFile::Open() {
  if (fd_ >= 0) return true;
  if (failed_) return false;
  failed_ = true;  // one try: a folder that cannot take the file keeps the tiles in memory
  const std::string folder = folder_ ? folder_() : std::string();
  if (folder.empty()) return false;
  // An unnamed file where the kernel offers one; else a named one, unlinked at once.
  fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    std::string path = folder + "/history-XXXXXX";
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ >= 0) ::unlink(name.data());
  }
  if (fd_ < 0) return false;
  failed_ = false;
  return true;
}

int64_t SpillFile::Write(const void* data, size_t bytes) {
  if (!Open()) return -1;
  const int64_t at = end_;
  const char* p = static_cast<const char*>(data);
  size_t done = 0;
  while (done < bytes) {
    const ssize_t n = ::pwrite(fd_, p + done, bytes - done, static_cast<off_t>(at + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return -1;  // a full disk: the tile stays in memory
    done += static_cast<size_t>(n);
  }
  end_ += static_cast<int64_t>(bytes);
  return at;
}

bool SpillFile::Read(int64_t offset, void* data, size_t bytes) const {
  char* p = static_cast<char*>(data);
  size_t done = 0;
  while (done < bytes) {
    const ssize_t n = ::pread(fd_, p + done, bytes - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void SpillFile::Release(int64_t offset, size_t bytes) {
  if (fd_ < 0 || offset < 0) return;
  // The disk space of steps gone is given back at once; where the file system cannot punch
  // holes, it is given back when the file closes.
  ::fallocate(fd_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset),
              static_cast<off_t>(bytes));
}

}  // namespace pimbly
