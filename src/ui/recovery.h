#pragma once
// Keeps a child's unsaved picture safe from a crash, a power cut or a killed program: while the
// picture has unsaved changes, a copy is written to the user's state folder a few seconds after
// each change (on a worker thread; whole and atomically at first, then only where the picture
// changed, tile by tile), and removed once the picture is saved or
// discarded or the program closes normally. At the next start a copy left behind is offered
// back. Each running program keeps its own copy, marked by a lock file it holds.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "document/tile_digests.h"

class QLockFile;

namespace pimbly {
class PaintWindow;
}

namespace pimbly::ui {

class MainWindow;

// The answers to the start-up offer of a copy: get it back (Yes), keep it for the next start
// (No), or throw it away.
enum class CopyAnswer { Restore, Keep, ThrowAway };

class RecoveryKeeper : public QObject {
 public:
  // `ask` puts the question of the start-up offer.
  RecoveryKeeper(PaintWindow& form, MainWindow* window, QString folder = DefaultFolder(),
                 std::function<CopyAnswer(const QString&)> ask = {});
  ~RecoveryKeeper() override;

  static QString DefaultFolder();  // <GenericDataLocation>/pimbly-paint/recovery
  static constexpr int kPollMs = 1000, kMinGapMs = 3000;

  // Offers back each copy a program left without closing normally, the newest first, until
  // one is restored: Yes restores it as an unsaved picture with its original name (read like
  // any picture from outside, in the reader process; a damaged copy is said to be so and set
  // aside), No keeps it for the next start, and it can be thrown away. Only plain files are
  // read, never through a link. Returns true when one was restored.
  bool OfferLeftCopies();
  // Looks at the picture now: writes, or removes, the copy as its state asks.
  void Poll();
  // Waits for a copy being written.
  void Wait();
  // The program closes normally: the copy goes.
  void Discard();

  // The shortest time between two writes (kMinGapMs unless a test asks otherwise).
  void SetMinimumGap(int ms) { minGapMs_ = ms; }

  QString CopyPath() const { return base_ + QStringLiteral(".bmp"); }
  bool WriteFailed() const { return noted_; }

 private:
  // How a write ended: a copy that changed beneath it (gone, or of another size) is written
  // whole at the next poll rather than reported.
  enum class WriteResult { Written, Failed, Stale };
  bool Collect();  // takes the result of a finished write; false while one is running
  void RemoveOwnCopy();
  void NoteFailure();
  enum class Restored { Yes, Damaged, Cancelled };
  Restored Restore(const QString& base);
  static void MoveEarlierCopies(const QString& from, const QString& to);

  PaintWindow& form_;
  MainWindow* window_;
  QString folder_, base_;
  std::function<CopyAnswer(const QString&)> ask_;
  std::unique_ptr<QLockFile> lock_;
  QTimer timer_;
  std::future<WriteResult> writing_;
  // What the copy on disk holds, tile by tile, and what the write under way will make it.
  TileDigests writtenTiles_, tilesBeingWritten_;
  bool haveCopy_ = false, noted_ = false;
  uint64_t copiedChanges_ = 0;
  std::string copiedName_;
  qint64 lastWriteMs_ = -1;
  int minGapMs_ = kMinGapMs;
};

}  // namespace pimbly::ui
