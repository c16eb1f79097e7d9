#pragma once
// Pictures from files the program did not make are decoded in a reader process of its own
// (the program pimbly-paint-reader), held by hard limits and confined (reader_sandbox.h). A
// decoder that loops, swells or crashes takes only the reader with it; the program hears
// "refused" with the reason, and can end a read that takes too long at any moment. The
// pixels come back in memory both processes map, taken over without a copy.
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace pimbly {

struct MaskedPicture;

struct PictureRequest {
  std::string path;
  int32_t width = 0, height = 0;  // a thumbnail's size; 0: the picture's own
  bool masked = false;            // keep what the file marks as transparent (clip-art)
  bool followLink = true;         // false: a symbolic link in the last place is refused
};

// A reader's answer as it came from the socket: the picture's size and its pixels (and mask)
// as memory files, or why there is none.
struct ReaderReply {
  bool answered = false, ok = false;
  int32_t width = 0, height = 0;
  int pixelsFd = -1, maskFd = -1;
  std::string reason;
  void Close();  // the memory files, when they are not taken
};

class PictureReader {
 public:
  PictureReader() = default;
  PictureReader(const PictureReader&) = delete;
  PictureReader& operator=(const PictureReader&) = delete;
  ~PictureReader();  // ends a reader still at work

  // Opens the file (a plain file within the size limit) and starts a reader on it. False,
  // with the reason, when the file cannot be opened or no reader can be started.
  bool Start(const PictureRequest& request, std::string* error);
  // Readable once the reader has answered or ended: for the caller's event loop.
  int WaitFd() const { return socket_; }
  // Takes the answer if it has come, without waiting: true once the read is over.
  bool Finished();
  // The read's outcome, once Finished: the picture, or false with the reason (the file
  // refused, a limit met, a crash).
  bool Take(MaskedPicture& out, std::string* error);
  // Ends the reader at once.
  void Cancel();
  // Once finished: the most memory the reader held (resident, kilobytes).
  int64_t ReaderPeakKb() const { return peakKb_; }

  // Runs a read to its end on this thread (tests, a worker thread).
  static bool Read(const PictureRequest& request, MaskedPicture& out, std::string* error);

  // The reader program: the one set here, else the one PIMBLY_PICTURE_READER names, else
  // pimbly-paint-reader beside the running program or in ../libexec/pimbly-paint/ from its
  // folder.
  static void SetProgram(const std::string& path);
  static std::string Program();

 private:
  pid_t pid_ = -1;
  int socket_ = -1;
  bool finished_ = false;
  ReaderReply reply_;
  int64_t startedMs_ = 0;
  int64_t peakKb_ = 0;
};

// A reader that stays to read many small pictures one after another (clip-art thumbnails),
// for a thread of its own: starting a process for each would cost more than most thumbnails.
// Each read waits at most as long as a single reader's; a reader that is stopped, crashes or
// takes too long fails only the picture it was reading, and a fresh one reads the next.
class PictureServer {
 public:
  PictureServer() = default;
  PictureServer(const PictureServer&) = delete;
  PictureServer& operator=(const PictureServer&) = delete;
  ~PictureServer() { Stop(); }
  bool Read(const PictureRequest& request, MaskedPicture& out, std::string* error);
  void Stop();
  // From another thread: ends the reader now, so that a Read under way returns at once.
  void Interrupt();

 private:
  std::atomic<pid_t> pid_{-1};
  int socket_ = -1;
};

namespace picture_io {

// What the program asks a reader that stays (PictureServer): one message, with the file's
// descriptor attached.
struct ReaderRequest {
  static constexpr uint32_t kMagic = 0x51424D50;  // "PMBQ"
  uint32_t magic = kMagic;
  int32_t masked = 0;
  int32_t width = 0, height = 0;
};

// What the reader sends back: one message, with the memory files of the pixels and the mask
// (when there is one) attached.
struct ReaderAnswer {
  static constexpr uint32_t kMagic = 0x52424D50;  // "PMBR"
  uint32_t magic = kMagic;
  int32_t ok = 0;
  int32_t width = 0, height = 0;
  int32_t masked = 0;
  char reason[400] = {};
};

// The reader's side: sends the picture (or the reason it was refused) to the program.
bool SendReaderAnswer(int socket, const MaskedPicture* picture, const std::string& reason);

// The reader's file descriptors: the picture file and the socket to the program.
constexpr int kReaderFileFd = 3, kReaderSocketFd = 4;

}  // namespace picture_io
}  // namespace pimbly
