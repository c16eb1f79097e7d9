// The program's side of the reader process, and the message the reader answers with.
#include "surface/io/picture_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "surface/io/masked_picture.h"
#include "surface/io/picture_io_internal.h"
#include "surface/io/plain_file.h"
#include "surface/io/reader_sandbox.h"

extern char** environ;

namespace pimbly {
namespace {

std::mutex programMutex;
std::string& ProgramSetting() {
  static auto* program = new std::string;
  return *program;
}

int64_t NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

std::string FolderOfProgram() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  std::string self(buffer, static_cast<size_t>(n));
  return self.substr(0, self.rfind('/'));
}

bool IsProgram(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// A descriptor moved above the ones the reader is given, so that placing one cannot close
// the other.
int Above(int fd) {
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 10);
  close(fd);
  return moved;
}

// Why a reader ended without answering, from how it ended.
std::string EndedBecause(int status) {
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    if (sig == SIGXCPU || sig == SIGKILL)
      return "the reader was stopped: it used more processor time than a picture may";
    if (sig == SIGSYS) return "the reader was stopped by its system-call filter";
    return std::string("the reader crashed (") + strsignal(sig) + ")";
  }
  if (WIFEXITED(status))
    return "the reader ended without an answer (exit code " + std::to_string(WEXITSTATUS(status)) +
           ")";
  return "the reader ended without an answer";
}

// Wall-clock time a blocking read waits: a reader that sleeps instead of working is not caught
// by its processor-time limit.
constexpr int64_t kWaitLimitMs = int64_t{picture_io::kReaderCpuSeconds} * 3 * 1000;

}  // namespace

void PictureReader::SetProgram(const std::string& path) {
  const std::lock_guard<std::mutex> hold(programMutex);
  ProgramSetting() = path;
}

std::string PictureReader::Program() {
  {
    const std::lock_guard<std::mutex> hold(programMutex);
    if (!ProgramSetting().empty()) return ProgramSetting();
  }
  // The end-to-end checks put a stand-in in its place, to see a read that takes its time.
  if (const char* chosen = std::getenv("PIMBLY_PICTURE_READER"); chosen && *chosen) return chosen;
  const std::string folder = FolderOfProgram();
  for (const std::string& candidate :
       {folder + "/pimbly-paint-reader", folder + "/../libexec/pimbly-paint/pimbly-paint-reader"})
    if (IsProgram(candidate)) return candidate;
  return folder + "/pimbly-paint-reader";
}

void ReaderReply::Close() {
  if (pixelsFd >= 0) close(pixelsFd);
  if (maskFd >= 0) close(maskFd);
  pixelsFd = maskFd = -1;
}

PictureReader::~PictureReader() {
  Cancel();
  reply_.Close();
}

namespace {

// Starts the reader program with `file` (or nothing) as its descriptor 3 and one end of a new
// socket pair as 4; the other end is `socket`.
bool Spawn(const std::vector<std::string>& arguments, int file, pid_t& pid, int& socket,
           std::string* error) {
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0)
    return picture_io::SetError(error,
                                std::string("cannot start the reader: ") + std::strerror(errno));
  const int theirs = Above(pair[1]);
  socket = pair[0];
  const std::string program = PictureReader::Program();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (file >= 0)
    posix_spawn_file_actions_adddup2(&actions, file, picture_io::kReaderFileFd);
  else
    posix_spawn_file_actions_addopen(&actions, picture_io::kReaderFileFd, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, theirs, picture_io::kReaderSocketFd);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The reader starts with default signal handling, whatever the program has set.
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_setsigdefault(&attributes, &all);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(theirs);
  if (spawned != 0) {
    pid = -1;
    close(socket);
    socket = -1;
    return picture_io::SetError(
        error, "cannot start the reader " + program + ": " + std::strerror(spawned));
  }
  return true;
}

// False while nothing has come; true once an answer, or the end of the socket, has.
bool Receive(int socket, ReaderReply& got) {
  picture_io::ReaderAnswer answer;
  alignas(cmsghdr) char control[CMSG_SPACE(2 * sizeof(int))];
  iovec part{&answer, sizeof answer};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  const ssize_t n = recvmsg(socket, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return false;
  int fds[2] = {-1, -1};
  int fdCount = 0;
  for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
    if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
    const int count = static_cast<int>((c->cmsg_len - CMSG_LEN(0)) / sizeof(int));
    for (int i = 0; i < count; ++i) {
      int fd;
      std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
      if (fdCount < 2)
        fds[fdCount++] = fd;
      else
        close(fd);
    }
  }
  if (n == static_cast<ssize_t>(sizeof answer) && answer.magic == answer.kMagic &&
      !(message.msg_flags & (MSG_TRUNC | MSG_CTRUNC))) {
    got.answered = true;
    got.ok = answer.ok != 0;
    got.width = answer.width;
    got.height = answer.height;
    answer.reason[sizeof answer.reason - 1] = '\0';
    got.reason = answer.reason;
    got.pixelsFd = fds[0];
    got.maskFd = answer.masked ? fds[1] : -1;
    if (!answer.masked && fds[1] >= 0) close(fds[1]);
  } else {
    for (int fd : fds)
      if (fd >= 0) close(fd);
  }
  return true;
}

// The picture of an answer, its memory taken over.
bool TakeAnswer(ReaderReply& got, MaskedPicture& out, std::string* error) {
  struct Closer {
    ReaderReply& got;
    ~Closer() { got.Close(); }
  } closer{got};
  if (!got.answered || !got.ok)
    return picture_io::SetError(error,
                                got.reason.empty() ? "the reader gave no answer" : got.reason);
  if (got.width <= 0 || got.height <= 0 || got.width > kMaxPictureSide ||
      got.height > kMaxPictureSide || int64_t{got.width} * got.height > kMaxPicturePixels ||
      got.pixelsFd < 0)
    return picture_io::SetError(error, "the reader's answer makes no sense");
  const size_t count = static_cast<size_t>(got.width) * got.height;
  void* pixels = MapSharedPixelMemory(got.pixelsFd, count * sizeof(uint32_t));
  if (!pixels) return picture_io::SetError(error, "the reader's pixels cannot be mapped");
  MaskedPicture picture;
  if (!picture.Image.AdoptPixels(got.width, got.height, pixels))
    return picture_io::SetError(error, "the reader's pixels cannot be taken over");
  if (got.maskFd >= 0) {
    struct stat info {};
    if (fstat(got.maskFd, &info) != 0 || static_cast<size_t>(info.st_size) < count)
      return picture_io::SetError(error, "the reader's mask is short");
    void* mask = mmap(nullptr, count, PROT_READ, MAP_SHARED, got.maskFd, 0);
    if (mask == MAP_FAILED)
      return picture_io::SetError(error, "the reader's mask cannot be mapped");
    const auto* bytes = static_cast<const uint8_t*>(mask);
    picture.Opaque.assign(bytes, bytes + count);
    munmap(mask, count);
  }
  out = std::move(picture);
  return true;
}

// The most memory process `pid` has held, in kilobytes; 0 when it cannot be told.
int64_t PeakKb(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/status";
  FILE* status = std::fopen(path.c_str(), "re");
  if (!status) return 0;
  char line[256];
  long long kb = 0;
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmHWM: %lld", &kb) == 1) break;
  std::fclose(status);
  return kb;
}

// Ends a reader (or waits for one that ends by itself) and collects it; how it ended, and
// the most memory it held (kilobytes) in `peakKb`.
std::string EndReader(pid_t& pid, bool kill, int64_t* peakKb = nullptr) {
  if (pid <= 0) return {};
  // Read while the reader still lives: the kernel's account at its end would count the
  // program's memory too, which the reader saw for a moment before it began.
  if (peakKb) *peakKb = PeakKb(pid);
  int status = 0;
  if (!kill) {
    // It closed its end: it is ending, or it means to go on without answering. It gets a
    // moment to end, not the window's patience.
    for (int i = 0; i < 40; ++i) {
      const pid_t ended = waitpid(pid, &status, WNOHANG);
      if (ended == pid) {
        pid = -1;
        return EndedBecause(status);
      }
      if (ended < 0 && errno != EINTR) break;
      usleep(5000);
    }
  }
  ::kill(pid, SIGKILL);
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  pid = -1;
  return kill ? EndedBecause(status) : "the reader stopped answering and was ended";
}

}  // namespace

bool PictureReader::Start(const PictureRequest& request, std::string* error) {
  int file =
      OpenPlainFile(request.path, picture_io::kMaxPictureFileBytes, request.followLink, error);
  if (file < 0) return false;
  file = Above(file);
  const bool started = Spawn({request.masked ? "--masked" : "--picture",
                              std::to_string(request.width), std::to_string(request.height)},
                             file, pid_, socket_, error);
  close(file);
  startedMs_ = NowMs();
  return started;
}

bool PictureReader::Finished() {
  if (finished_) return true;
  if (socket_ < 0) return finished_ = true;
  if (!Receive(socket_, reply_)) return false;
  finished_ = true;
  // Once the answer is in, the reader has nothing more to do: it is ended rather than waited
  // for, so that nothing it might still do can touch the pixels the program takes over.
  const std::string ended = EndReader(pid_, reply_.answered, &peakKb_);
  if (!reply_.answered) reply_.reason = ended;
  close(socket_);
  socket_ = -1;
  return true;
}

void PictureReader::Cancel() {
  if (pid_ > 0) {
    EndReader(pid_, true, &peakKb_);
    reply_.answered = false;
    reply_.reason = "the read was cancelled";
  }
  if (socket_ >= 0) close(socket_);
  socket_ = -1;
  finished_ = true;
}

bool PictureReader::Take(MaskedPicture& out, std::string* error) {
  ReaderReply got = std::exchange(reply_, {});
  return TakeAnswer(got, out, error);
}

bool PictureReader::Read(const PictureRequest& request, MaskedPicture& out, std::string* error) {
  PictureReader reader;
  if (!reader.Start(request, error)) return false;
  while (!reader.Finished()) {
    const int64_t left = kWaitLimitMs - (NowMs() - reader.startedMs_);
    if (left <= 0) {
      reader.Cancel();
      return picture_io::SetError(error, "the reader took too long and was stopped");
    }
    pollfd wait{reader.WaitFd(), POLLIN, 0};
    poll(&wait, 1, static_cast<int>(left));
  }
  return reader.Take(out, error);
}

void PictureServer::Stop() {
  pid_t pid = pid_.exchange(-1);
  EndReader(pid, true);
  if (socket_ >= 0) close(socket_);
  socket_ = -1;
}

void PictureServer::Interrupt() {
  const pid_t pid = pid_.load();
  if (pid > 0) kill(pid, SIGKILL);
}

bool PictureServer::Read(const PictureRequest& request, MaskedPicture& out, std::string* error) {
  const int file =
      OpenPlainFile(request.path, picture_io::kMaxPictureFileBytes, request.followLink, error);
  if (file < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{file};
  if (pid_ <= 0) {
    pid_t pid = -1;
    if (!Spawn({"--serve", "0", "0"}, -1, pid, socket_, error)) return false;
    pid_ = pid;
  }
  picture_io::ReaderRequest ask;
  ask.masked = request.masked ? 1 : 0;
  ask.width = request.width;
  ask.height = request.height;
  iovec part{&ask, sizeof ask};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  cmsghdr* c = CMSG_FIRSTHDR(&message);
  c->cmsg_level = SOL_SOCKET;
  c->cmsg_type = SCM_RIGHTS;
  c->cmsg_len = CMSG_LEN(sizeof(int));
  std::memcpy(CMSG_DATA(c), &file, sizeof file);
  if (sendmsg(socket_, &message, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof ask)) {
    Stop();
    return picture_io::SetError(error, "the reader has gone");
  }
  const int64_t started = NowMs();
  ReaderReply got;
  while (!Receive(socket_, got)) {
    const int64_t left = kWaitLimitMs - (NowMs() - started);
    if (left <= 0) {
      Stop();
      return picture_io::SetError(error, "the reader took too long and was stopped");
    }
    pollfd wait{socket_, POLLIN, 0};
    poll(&wait, 1, static_cast<int>(left));
  }
  if (!got.answered) {
    // Ended without answering: stopped by a limit, or crashed on this picture. The next
    // picture gets a fresh reader.
    pid_t pid = pid_.exchange(-1);
    got.reason = EndReader(pid, false);
    Stop();
  }
  return TakeAnswer(got, out, error);
}

namespace picture_io {

namespace {
// A memory file holding `bytes`, or -1.
int MemoryFileOf(const void* data, size_t bytes) {
  const int fd = memfd_create("pimbly-mask", MFD_CLOEXEC);
  if (fd < 0) return -1;
  const auto* p = static_cast<const char*>(data);
  size_t done = 0;
  while (done < bytes) {
    const ssize_t n = write(fd, p + done, bytes - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fd);
      return -1;
    }
    done += static_cast<size_t>(n);
  }
  return fd;
}
}  // namespace

bool SendReaderAnswer(int socket, const MaskedPicture* picture, const std::string& reason) {
  ReaderAnswer answer;
  std::strncpy(answer.reason, reason.c_str(), sizeof answer.reason - 1);
  int fds[2] = {-1, -1};
  int owned = -1;
  int fdCount = 0;
  if (picture) {
    const Surface& image = picture->Image;
    answer.width = image.Width();
    answer.height = image.Height();
    fds[0] = SharedPixelMemoryFd(image.Bits());
    const size_t count = static_cast<size_t>(image.Width()) * image.Height();
    if (fds[0] < 0) fds[0] = owned = MemoryFileOf(image.Bits(), count * sizeof(uint32_t));
    fdCount = 1;
    if (!picture->Opaque.empty() && picture->Opaque.size() == count) {
      fds[1] = MemoryFileOf(picture->Opaque.data(), count);
      answer.masked = fds[1] >= 0 ? 1 : 0;
      fdCount = fds[1] >= 0 ? 2 : 1;
    }
    answer.ok = fds[0] >= 0 ? 1 : 0;
    if (!answer.ok) std::strncpy(answer.reason, "no memory to hand the picture over", 100);
  }
  iovec part{&answer, sizeof answer};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(2 * sizeof(int))] = {};
  if (answer.ok) {
    message.msg_control = control;
    message.msg_controllen = CMSG_SPACE(fdCount * sizeof(int));
    cmsghdr* c = CMSG_FIRSTHDR(&message);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(fdCount * sizeof(int));
    std::memcpy(CMSG_DATA(c), fds, fdCount * sizeof(int));
  }
  const bool sent = sendmsg(socket, &message, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof answer);
  if (owned >= 0) close(owned);
  if (fds[1] >= 0) close(fds[1]);
  return sent;
}

}  // namespace picture_io
}  // namespace pimbly
