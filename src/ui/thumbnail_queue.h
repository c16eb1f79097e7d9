#pragma once
// Clip-art thumbnails read in the background: a thread of its own asks one reader process for
// them in turn, and the window takes them a batch at a time, between its other events.
#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "surface/io/masked_picture.h"
#include "surface/io/picture_reader.h"

namespace pimbly::ui {

class ThumbnailQueue : public QObject {
 public:
  // `afterBatch` runs on the window's thread once a batch of thumbnails has been handed over
  // (the view shows them).
  explicit ThumbnailQueue(std::function<void()> afterBatch);
  ~ThumbnailQueue() override;

  // Replaces what is left to read; thumbnails of earlier requests are no longer handed over.
  // `onDone` follows the last thumbnail.
  void Read(std::vector<PictureRequest> requests, Platform::ThumbnailTaker onEach,
            std::function<void()> onDone);

 private:
  void Work();
  void HandOver();
  void Post();  // with the mutex held

  std::function<void()> afterBatch_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  uint64_t generation_ = 0;  // of the requests in `waiting_`
  std::deque<std::pair<size_t, PictureRequest>> waiting_;
  Platform::ThumbnailTaker onEach_;
  std::function<void()> onDone_;
  static constexpr size_t kAllTried = static_cast<size_t>(-1);  // an index: onDone's turn
  // Read, not yet handed over: generation, index, thumbnail.
  struct Done {
    uint64_t generation;
    size_t index;
    MaskedPicture thumbnail;
  };
  std::vector<Done> done_;
  bool handOverPosted_ = false;
  bool handingOver_ = false;  // a taker that runs the event loop must not start another
  PictureServer server_;
  std::thread worker_;
};

}  // namespace pimbly::ui
