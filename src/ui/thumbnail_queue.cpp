/*
 * Reads thumbnails on a worker thread and passes them to the callbacks on the thread this object
 * lives on. Read replaces the queue and raises a generation number; Work takes one request at a
 * time and stores its result; Post queues a single HandOver, which empties the results in a batch.
 * The mutex guards the queues, callbacks and generation, but is released during reading and
 * callbacks, so a callback may itself call Read.
 */
#include "ui/thumbnail_queue.h"

#include <QMetaObject>
#include <QTimer>

namespace pimbly::ui {

// The worker starts here, so worker_ must stay the last member: Work uses the ones declared before
// it.
ThumbnailQueue::ThumbnailQueue(std::function<void()> afterBatch)
    : afterBatch_(std::move(afterBatch)), worker_([this] { Work(); }) {}

ThumbnailQueue::~ThumbnailQueue() {
  {
    const std::lock_guard<std::mutex> hold(mutex_);
    stop_ = true;
    waiting_.clear();
  }
  wake_.notify_all();
  server_.Interrupt();  // a thumbnail being read is not waited for
  worker_.join();
}

void ThumbnailQueue::Read(std::vector<PictureRequest> requests, Platform::ThumbnailTaker onEach,
                          std::function<void()> onDone) {
  {
    const std::lock_guard<std::mutex> hold(mutex_);
    ++generation_;
    waiting_.clear();
    done_.clear();
    for (size_t i = 0; i < requests.size(); ++i) waiting_.emplace_back(i, std::move(requests[i]));
    onEach_ = std::move(onEach);
    onDone_ = std::move(onDone);
    if (waiting_.empty()) {
      done_.push_back({generation_, kAllTried, {}});
      Post();
    }
  }
  wake_.notify_all();
}

void ThumbnailQueue::Post() {
  if (handOverPosted_) return;
  handOverPosted_ = true;
  QMetaObject::invokeMethod(
      this, [this] { HandOver(); }, Qt::QueuedConnection);
}

void ThumbnailQueue::Work() {
  PictureServer& server = server_;
  while (true) {
    std::pair<size_t, PictureRequest> next;
    uint64_t generation = 0;
    {
      std::unique_lock<std::mutex> hold(mutex_);
      // The reader is let go while there is nothing to read.
      if (waiting_.empty() && !stop_) {
        // Read may add requests while the mutex is free; the wait below checks the queue before
        // sleeping, so they are not missed.
        hold.unlock();
        server.Stop();
        hold.lock();
      }
      wake_.wait(hold, [this] { return stop_ || !waiting_.empty(); });
      if (stop_) return;
      next = std::move(waiting_.front());
      waiting_.pop_front();
      generation = generation_;
    }
    MaskedPicture thumbnail;
    const bool read = server.Read(next.second, thumbnail, nullptr);
    const std::lock_guard<std::mutex> hold(mutex_);
    // Read replaced the list meanwhile, so this index would point into the wrong one.
    if (generation != generation_) continue;
    if (read) done_.push_back({generation, next.first, std::move(thumbnail)});
    // A failed read leaves no entry: if the second of three fails, the taker gets 0 and 2, then
    // onDone runs.
    if (waiting_.empty()) done_.push_back({generation, kAllTried, {}});
    if (!done_.empty()) Post();
  }
}

void ThumbnailQueue::HandOver() {
  std::vector<Done> batch;
  Platform::ThumbnailTaker onEach;
  std::function<void()> onDone;
  uint64_t generation = 0;
  {
    const std::lock_guard<std::mutex> hold(mutex_);
    handOverPosted_ = false;
    // The flag stays set so that Post adds no second call while the timer retries.
    if (handingOver_) {
      // Asked again from inside a taker's own event loop: the outer hand-over goes on first.
      handOverPosted_ = true;
      QTimer::singleShot(50, this, [this] { HandOver(); });
      return;
    }
    batch.swap(done_);
    onEach = onEach_;
    onDone = onDone_;
    generation = generation_;
  }
  handingOver_ = true;
  for (Done& d : batch) {
    // A newer request may have come while this batch was handed over.
    {
      const std::lock_guard<std::mutex> hold(mutex_);
      if (generation_ != generation) break;
    }
    if (d.generation != generation) continue;
    if (d.index == kAllTried) {
      if (onDone) onDone();
    } else if (onEach) {
      onEach(d.index, d.thumbnail);
    }
  }
  handingOver_ = false;
  if (afterBatch_) afterBatch_();
}

}  // namespace pimbly::ui
