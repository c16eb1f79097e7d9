// Reading a whole picture file into memory. Opened without blocking and checked to be a plain
// file first: a named pipe or a device chosen in the Open dialog must not hang the program.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "surface/io/picture_io_internal.h"

namespace pimbly::picture_io {

bool ReadFileBytes(const std::string& path, int64_t maxBytes, std::vector<unsigned char>& bytes,
                   std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return SetError(error, std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    return SetError(error, std::string("cannot read: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return SetError(error, "not a plain file");
  if (info.st_size > maxBytes)
    return SetError(error, "too large to be a picture this program opens");
  bytes.resize(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SetError(error, std::string("cannot read: ") + std::strerror(errno));
    if (n == 0) break;  // shrank while being read: take what is there
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return true;
}

}  // namespace pimbly::picture_io
