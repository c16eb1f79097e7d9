// pimbly-paint-reader: decodes one picture for Pimbly Paint and hands it back, in a process
// that a damaged or hostile file may crash, swell or spin without harm to the program. Started
// by the program only (picture_reader.h): the file on descriptor 3, the answer on 4.
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QImageReader>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "surface/io/masked_picture.h"
#include "surface/io/picture_io.h"
#include "surface/io/picture_io_internal.h"
#include "surface/io/picture_reader.h"
#include "surface/io/plain_file.h"
#include "surface/io/reader_sandbox.h"

#include "surface/sanitized_build.h"

namespace {

using namespace pimbly;

// Where the reader may still read once confined: the libraries (the metafile libraries are
// loaded on first use) and the fonts with their caches, which metafile text needs.
std::vector<std::string> ReadablePlaces() {
  std::vector<std::string> places = {"/usr", "/etc/fonts", "/etc/ld.so.cache",
                                     "/var/cache/fontconfig"};
  FcConfig* config = FcConfigGetCurrent();
  for (FcStrList* list : {FcConfigGetFontDirs(config), FcConfigGetCacheDirs(config)}) {
    if (!list) continue;
    while (FcChar8* dir = FcStrListNext(list)) places.emplace_back(reinterpret_cast<char*>(dir));
    FcStrListDone(list);
  }
  return places;
}

// Once the answer is sent there is nothing left to free or flush: the reader waits for the
// program to take it (and, having looked at what the reader spent, to end it), then ends.
[[noreturn]] void Answer(const MaskedPicture* picture, const std::string& reason) {
  if (!picture_io::SendReaderAnswer(picture_io::kReaderSocketFd, picture, reason)) _exit(1);
  char nothing;
  while (read(picture_io::kReaderSocketFd, &nothing, 1) < 0 && errno == EINTR) {
  }
  _exit(0);
}

bool Decode(const MappedFile& file, int fd, bool masked, int32_t width, int32_t height,
            MaskedPicture& picture, std::string* why) {
  // A JPEG's bulky metadata is left out reading the file, not the mapping.
  std::vector<unsigned char> lean;
  if (file.size() >= 2 && file.data()[0] == 0xFF && file.data()[1] == 0xD8 &&
      picture_io::JpegFileWithoutBulkyMetadata(fd, file.size(), lean)) {
    if (masked) return LoadMaskedPictureFromMemory(lean, picture, width, height, why);
    return LoadPictureFromMemory(lean.data(), lean.size(), picture.Image, why);
  }
  if (masked)
    return LoadMaskedPictureFromMemory(file.data(), file.size(), picture, width, height, why);
  return LoadPictureFromMemory(file.data(), file.size(), picture.Image, why);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4 || isatty(picture_io::kReaderSocketFd)) {
    std::fprintf(stderr, "%s is started by Pimbly Paint to read pictures; it is not run by hand\n",
                 argv[0]);
    return 2;
  }
  // Nothing the program holds open is for the reader's eyes.
  close_range(picture_io::kReaderSocketFd + 1, ~0U, 0);
  // A reader whose program has gone has no one to answer.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() == 1) return 1;
  const bool serve = std::strcmp(argv[1], "--serve") == 0;
  const bool masked = std::strcmp(argv[1], "--masked") == 0;
  const int32_t width = std::atoi(argv[2]), height = std::atoi(argv[3]);

  // One heap for every thread: each further arena reserves 64 MiB of address space, which
  // the limit below counts.
  mallopt(M_ARENA_MAX, 1);
  // Qt draws metafiles and needs fonts for their text, but no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("DISPLAY");
  qunsetenv("WAYLAND_DISPLAY");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  FcInit();
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication app(qtArgc, qtArgv);
  // The image plugins are found and loaded now, while the folders can still be listed.
  (void)QImageReader::supportedImageFormats();

  // The file is mapped, not read: a decoder that skips a part of it never brings it in.
  MappedFile file;
  std::string why;
  if (!serve && !file.Map(picture_io::kReaderFileFd, picture_io::kMaxPictureFileBytes, &why))
    Answer(nullptr, why);

#if !defined(PIMBLY_SANITIZED)  // their shadow memory alone is terabytes of address space
  const int cpu = serve ? picture_io::kServingReaderCpuSeconds : picture_io::kReaderCpuSeconds;
  if (!picture_io::LimitReader(picture_io::kReaderMemoryBytes, cpu, &why)) Answer(nullptr, why);
#endif
  const std::string confined = picture_io::ConfineReader(ReadablePlaces());
  if (std::getenv("PIMBLY_READER_REPORT"))
    std::fprintf(stderr, "pimbly-paint-reader: confined by %s\n",
                 confined.empty() ? "nothing" : confined.c_str());
  UseSharedPixelMemory(true);

  if (!serve) {
    MaskedPicture picture;
    const bool read = Decode(file, picture_io::kReaderFileFd, masked, width, height, picture, &why);
    file.Unmap();
    if (read) Answer(&picture, {});
    Answer(nullptr, why);
  }

  // Serving: one request after another, each with its file, until the program closes the
  // socket.
  while (true) {
    picture_io::ReaderRequest request;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
    iovec part{&request, sizeof request};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t n = recvmsg(picture_io::kReaderSocketFd, &message, MSG_CMSG_CLOEXEC);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) _exit(0);
    int fileFd = -1;
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c))
      if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS)
        std::memcpy(&fileFd, CMSG_DATA(c), sizeof fileFd);
    if (n != static_cast<ssize_t>(sizeof request) || request.magic != request.kMagic ||
        fileFd < 0) {
      if (fileFd >= 0) close(fileFd);
      if (!picture_io::SendReaderAnswer(picture_io::kReaderSocketFd, nullptr, "bad request"))
        _exit(1);
      continue;
    }
    MaskedPicture picture;
    MappedFile mapped;
    bool read = mapped.Map(fileFd, picture_io::kMaxPictureFileBytes, &why);
    if (read)
      read = Decode(mapped, fileFd, request.masked, request.width, request.height, picture, &why);
    close(fileFd);
    mapped.Unmap();
    if (!picture_io::SendReaderAnswer(picture_io::kReaderSocketFd, read ? &picture : nullptr,
                                      read ? std::string() : why))
      _exit(1);
  }
}
