// Saving: a 24-bit bottom-up Windows bitmap (or a PNG, png_writer.cpp), every colour of the
// canvas kept exactly. The bytes go to a fresh file beside the target, reach the disk, and only
// then take the target's name, so a full disk or a crash mid-save never leaves a half-written
// picture where the old one was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "surface/io/picture_io_internal.h"

namespace pimbly {
namespace {

using picture_io::SetError;

constexpr uint32_t kFileHeaderBytes = 14, kInfoHeaderBytes = 40;
constexpr int32_t kPixelsPerMetre = 3780;  // 96 dots per inch
constexpr size_t kWriteChunk = 1 << 20;

std::string Reason(const std::string& what) { return what + ": " + std::strerror(errno); }

// The mode a newly created file gets from this process. Read rather than set: umask() changes a
// process-wide value other threads may be creating files under.
mode_t NewFileMode() {
  mode_t mask = 022;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) {
      mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
      break;
    }
  return 0666 & ~mask;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Output through a buffer, retrying short and interrupted writes.
class FileWriter {
 public:
  explicit FileWriter(int fd) : fd_(fd) { buffer_.reserve(kWriteChunk); }
  bool Put(const unsigned char* bytes, size_t n) {
    buffer_.insert(buffer_.end(), bytes, bytes + n);
    return buffer_.size() < kWriteChunk || Flush();
  }
  bool Flush() {
    size_t done = 0;
    while (done < buffer_.size()) {
      const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0) errno = EIO;
        return false;
      }
      done += static_cast<size_t>(n);
    }
    buffer_.clear();
    return true;
  }

 private:
  int fd_;
  std::vector<unsigned char> buffer_;
};

void Put16(unsigned char*& p, uint32_t v) {
  *p++ = static_cast<unsigned char>(v);
  *p++ = static_cast<unsigned char>(v >> 8);
}
void Put32(unsigned char*& p, uint32_t v) {
  Put16(p, v & 0xFFFF);
  Put16(p, v >> 16);
}

// Rows of a 24-bit bitmap are padded to whole 32-bit words.
uint64_t BitmapStride(uint64_t width) { return (width * 3 + 3) & ~uint64_t{3}; }

void PutPixels(const uint32_t* src, uint32_t count, unsigned char* out) {
  for (uint32_t x = 0; x < count; ++x) {
    const uint32_t c = src[x];  // 0x00BBGGRR; a bitmap stores blue, green, red
    out[3 * x] = static_cast<unsigned char>(c >> 16);
    out[3 * x + 1] = static_cast<unsigned char>(c >> 8);
    out[3 * x + 2] = static_cast<unsigned char>(c);
  }
}

void PutHeader(unsigned char* p, uint32_t width, uint32_t height) {
  const auto stride = static_cast<uint32_t>(BitmapStride(width));
  const uint32_t pixelsAt = kFileHeaderBytes + kInfoHeaderBytes;
  *p++ = 'B';
  *p++ = 'M';
  Put32(p, pixelsAt + stride * height);
  Put32(p, 0);  // reserved
  Put32(p, pixelsAt);
  Put32(p, kInfoHeaderBytes);
  Put32(p, width);
  Put32(p, height);  // positive: rows run bottom to top
  Put16(p, 1);       // planes
  Put16(p, 24);      // bits per pixel
  Put32(p, 0);       // BI_RGB
  Put32(p, stride * height);
  Put32(p, kPixelsPerMetre);
  Put32(p, kPixelsPerMetre);
  Put32(p, 0);  // colours used
  Put32(p, 0);  // colours important
}

bool WriteBitmap(int fd, const Surface& picture) {
  const uint32_t width = static_cast<uint32_t>(picture.Width()),
                 height = static_cast<uint32_t>(picture.Height());
  const auto stride = static_cast<uint32_t>(BitmapStride(width));
  unsigned char header[kFileHeaderBytes + kInfoHeaderBytes];
  PutHeader(header, width, height);
  FileWriter out(fd);
  if (!out.Put(header, sizeof header)) return false;
  std::vector<unsigned char> row(stride, 0);
  for (uint32_t y = height; y-- > 0;) {
    const uint32_t* src = picture.Bits() + static_cast<size_t>(y) * width;
    PutPixels(src, width, row.data());
    if (!out.Put(row.data(), row.size())) return false;
  }
  return out.Flush();
}

// The rule the kernel's protected-symlinks setting applies when opening: in a sticky folder
// anyone may write to (such as /tmp), a link is followed only when it belongs to the user or
// to the folder's owner. Another user's link there may point at any of the user's files.
bool MayFollow(const std::string& link, const struct stat& linkInfo) {
  struct stat folder {};
  if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == folder.st_uid;
}

// Follows the links that name the file to save, refusing a planted one. Empty on refusal.
std::string ResolveTarget(const std::string& path, std::string* error) {
  std::string at = path;
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
    if (hops >= 40) {
      SetError(error, path + ": too many links");
      return {};
    }
    if (!MayFollow(at, info)) {
      SetError(error, path + " is a link another user made in a shared folder");
      return {};
    }
    std::string to(PATH_MAX, '\0');
    const ssize_t n = ::readlink(at.c_str(), to.data(), to.size());
    if (n <= 0) break;
    to.resize(static_cast<size_t>(n));
    at = to[0] == '/' ? to : FolderOf(at) + "/" + to;
  }
  // The folders on the way may be links too; the file's own name stays as found.
  if (char* real = realpath(at.c_str(), nullptr)) {
    at = real;
    std::free(real);
  }
  return at;
}

// Gives the finished unnamed file a hidden name in `folder`, to be renamed over the target.
bool LinkIn(int fd, const std::string& folder, std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = folder + "/.pimbly-save-" + std::to_string(::getpid()) + "-" +
           std::to_string(std::rand() & 0xFFFFFF);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

}  // namespace

std::optional<SaveFormat> SaveFormatOf(const std::string& path) {
  const size_t dot = path.find_last_of("./");
  if (dot == std::string::npos || path[dot] != '.') return std::nullopt;
  std::string ext = path.substr(dot + 1);
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (ext == "bmp" || ext == "dib") return SaveFormat::kBitmap;
  if (ext == "png") return SaveFormat::kPng;
  return std::nullopt;
}

bool SavePicture(const Surface& picture, const std::string& path, std::string* error,
                 SaveFormat format) {
  if (picture.IsEmpty()) return SetError(error, "the picture is empty");
  const uint64_t stride = BitmapStride(uint64_t(picture.Width()));
  if (format == SaveFormat::kBitmap &&
      kFileHeaderBytes + kInfoHeaderBytes + stride * uint64_t(picture.Height()) > UINT32_MAX)
    return SetError(error, "the picture is too large for a bitmap file");
  if (path.empty()) return SetError(error, "no file name");

  // Saving through a symbolic link replaces the file it points to and keeps the link.
  const std::string target = ResolveTarget(path, error);
  if (target.empty()) return false;
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode)) return SetError(error, path + " is a folder");
  if (existed && !S_ISREG(old.st_mode)) return SetError(error, path + " is not a plain file");
  if (existed && ::access(target.c_str(), W_OK) != 0)
    return SetError(error, Reason("cannot replace " + path));

  // The new file is written unnamed, so a save killed half-way leaves nothing behind; it gets
  // a name only once complete. A file system without unnamed files gets a hidden named one.
  const std::string folder = FolderOf(target);
  std::string temp;
  bool unnamed = true;
  int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    unnamed = false;
    temp = folder + "/.pimbly-save-XXXXXX";
    fd = ::mkstemp(temp.data());
  }
  if (fd < 0) return SetError(error, Reason("cannot write into the folder of " + path));
  auto fail = [&](const std::string& what) {
    const std::string why = Reason(what);
    ::close(fd);
    if (!unnamed) ::unlink(temp.c_str());
    return SetError(error, why);
  };

  // Only the permission bits: a setuid or setgid bit on the old file is not carried over to
  // pixels written by someone else.
  const mode_t mode = existed ? (old.st_mode & 0777) : NewFileMode();
  if (::fchmod(fd, mode) != 0) return fail("cannot set the permissions of " + path);
  if (existed && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
    // Only an administrator may give a file away; anyone else saves a file of their own.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;
    // Changing the owner may set the mode again; setuid and setgid stay off.
    ::fchmod(fd, mode);
  }
  const bool written =
      format == SaveFormat::kPng ? picture_io::WritePng(fd, picture) : WriteBitmap(fd, picture);
  if (!written) return fail("cannot write " + path);
  if (::fsync(fd) != 0) return fail("cannot write " + path);
  if (unnamed && !LinkIn(fd, folder, temp)) return fail("cannot write into the folder of " + path);
  unnamed = false;  // from here on it has a name to remove on failure
  if (::close(fd) != 0) {
    const std::string why = Reason("cannot write " + path);
    ::unlink(temp.c_str());
    return SetError(error, why);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const std::string why = Reason("cannot replace " + path);
    ::unlink(temp.c_str());
    return SetError(error, why);
  }
  // Make the new name itself durable; the data already is, so a failure here changes nothing.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

BitmapPatch::~BitmapPatch() {
  if (fd_ >= 0) ::close(fd_);
}

bool BitmapPatch::Open(const std::string& path, int32_t width, int32_t height, std::string* error) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) return SetError(error, Reason("cannot open " + path));
  struct stat info {};
  const uint64_t pixelsAt = kFileHeaderBytes + kInfoHeaderBytes;
  unsigned char expected[kFileHeaderBytes + kInfoHeaderBytes], found[sizeof expected];
  if (width <= 0 || height <= 0) return SetError(error, "the picture is empty");
  PutHeader(expected, static_cast<uint32_t>(width), static_cast<uint32_t>(height));
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<uint64_t>(info.st_size) != pixelsAt + BitmapStride(width) * height ||
      ::pread(fd_, found, sizeof found, 0) != static_cast<ssize_t>(sizeof found) ||
      std::memcmp(found, expected, sizeof found) != 0)
    return SetError(error, path + " is not the bitmap of this picture");
  width_ = width;
  height_ = height;
  return true;
}

bool BitmapPatch::Write(int32_t x, int32_t y, const uint32_t* pixels, int32_t count,
                        std::string* error) {
  if (fd_ < 0 || x < 0 || y < 0 || y >= height_ || count < 0 || count > width_ - x)
    return SetError(error, "outside the bitmap");
  row_.resize(static_cast<size_t>(count) * 3);
  PutPixels(pixels, static_cast<uint32_t>(count), row_.data());
  // Rows run bottom to top.
  off_t at = static_cast<off_t>(kFileHeaderBytes + kInfoHeaderBytes +
                                BitmapStride(width_) * static_cast<uint64_t>(height_ - 1 - y) +
                                3 * static_cast<uint64_t>(x));
  for (size_t done = 0; done < row_.size();) {
    const ssize_t n = ::pwrite(fd_, row_.data() + done, row_.size() - done, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return SetError(error, Reason("cannot write the bitmap"));
    done += static_cast<size_t>(n);
    at += n;
  }
  return true;
}

bool BitmapPatch::Finish(std::string* error) {
  if (fd_ < 0) return SetError(error, "no bitmap open");
  const bool synced = ::fdatasync(fd_) == 0;
  if (!synced) SetError(error, Reason("cannot write the bitmap"));
  ::close(fd_);
  fd_ = -1;
  return synced;
}

}  // namespace pimbly
