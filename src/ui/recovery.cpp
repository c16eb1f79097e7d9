#include "ui/recovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "app/paint_window.h"
#include "surface/io/masked_picture.h"
#include "surface/io/picture_io.h"
#include "surface/io/picture_reader.h"
#include "surface/io/plain_file.h"
#include "ui/main_window.h"

namespace pimbly::ui {

namespace {

const char* const kOfferText = QT_TRANSLATE_NOOP(
    "Recovery",
    "Pimbly Paint was closed before your picture was saved. Do you want to get it back?");
const char* const kDamagedText =
    QT_TRANSLATE_NOOP("Recovery", "Sorry, that picture cannot be got back: its copy is damaged.");
// The copy's name file holds one path.
constexpr int64_t kMaxNameBytes = 4096;

qint64 NowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// The copy's original file name travels beside it; the picture is written after it, so a copy
// never exists without its name.
bool WriteName(const QString& path, const std::string& name) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(name.data(), static_cast<qint64>(name.size()));
  return file.commit();
}

std::unique_ptr<QLockFile> Lock(const QString& base) {
  auto lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
  // Only a lock whose program has ended is stale, however long its program has been running.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

void RemoveFiles(const QString& base) {
  QFile::remove(base + QStringLiteral(".bmp"));
  QFile::remove(base + QStringLiteral(".name"));
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(PaintWindow& form, MainWindow* window, QString folder,
                               std::function<CopyAnswer(const QString&)> ask)
    : form_(form), window_(window), folder_(std::move(folder)), ask_(std::move(ask)) {
  base_ =
      folder_ + QStringLiteral("/copy-%1-%2").arg(QCoreApplication::applicationPid()).arg(NowMs());
  if (!ask_) {
    ask_ = [this](const QString& text) {
      QMessageBox box(QMessageBox::Question, QString::fromLatin1(kAppTitle), text,
                      QMessageBox::Yes | QMessageBox::No, window_);
      QPushButton* away = box.addButton(QCoreApplication::translate("Recovery", "Throw it away"),
                                        QMessageBox::RejectRole);
      box.setDefaultButton(QMessageBox::Yes);
      box.exec();
      if (box.clickedButton() == away) return CopyAnswer::ThrowAway;
      return box.clickedButton() == box.button(QMessageBox::Yes) ? CopyAnswer::Restore
                                                                 : CopyAnswer::Keep;
    };
  }
  timer_.setInterval(kPollMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  timer_.start();
}

RecoveryKeeper::~RecoveryKeeper() { Wait(); }

QString RecoveryKeeper::DefaultFolder() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const QString folder = data + QStringLiteral("/pimbly-paint/recovery");
  MoveEarlierCopies(data + QStringLiteral("/Pimbly Paint/recovery"), folder);
  return folder;
}

// Earlier versions kept their copies under the program's display name, while its settings
// used "pimbly-paint". A copy left there by a program that has ended moves to the one folder,
// so it is still offered back; one whose program still runs stays where that program writes.
void RecoveryKeeper::MoveEarlierCopies(const QString& from, const QString& to) {
  QDir earlier(from);
  if (!earlier.exists()) return;
  const QFileInfoList copies = earlier.entryInfoList(
      {QStringLiteral("copy-*.bmp"), QStringLiteral("damaged-*.bmp")}, QDir::Files);
  if (!copies.isEmpty() && !QDir().mkpath(to)) return;
  for (const QFileInfo& copy : copies) {
    const QString base = copy.absolutePath() + QLatin1Char('/') + copy.completeBaseName();
    const QString moved = to + QLatin1Char('/') + copy.completeBaseName();
    auto lock = Lock(base);
    if (!lock) continue;
    QFile::rename(base + QStringLiteral(".name"), moved + QStringLiteral(".name"));
    QFile::rename(base + QStringLiteral(".bmp"), moved + QStringLiteral(".bmp"));
    lock->unlock();
  }
  // Only empty folders go; anything else in them is left as it is.
  if (earlier.rmdir(from)) earlier.rmdir(QFileInfo(from).absolutePath());
}

void RecoveryKeeper::Wait() {
  if (writing_.valid()) writing_.wait();
  Collect();
}

bool RecoveryKeeper::Collect() {
  if (!writing_.valid()) return true;
  if (writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  switch (writing_.get()) {
    case WriteResult::Written:
      haveCopy_ = true;
      writtenTiles_ = std::move(tilesBeingWritten_);
      break;
    case WriteResult::Failed:
      NoteFailure();
      writtenTiles_ = {};
      break;
    case WriteResult::Stale:
      writtenTiles_ = {};
      copiedChanges_ = 0;  // looked at again at the next poll
      break;
  }
  tilesBeingWritten_ = {};
  return true;
}

// Drawing goes on; the status bar says so once, rather than a message box every time.
void RecoveryKeeper::NoteFailure() {
  if (noted_) return;
  noted_ = true;
  form_.statusBar.Panels[0].Text =
      QCoreApplication::translate("Recovery", "Your picture cannot be kept safe until it is saved.")
          .toStdString();
  if (window_) window_->Sync();
}

void RecoveryKeeper::Poll() {
  if (!Collect()) return;  // one write at a time; the next poll looks again
  if (!form_.document.modified) {
    if (haveCopy_) RemoveOwnCopy();
    return;
  }
  const uint64_t changes = form_.canvas.Image.ChangeCount();
  if (haveCopy_ && changes == copiedChanges_ && form_.document.fileName == copiedName_) return;
  if (lastWriteMs_ >= 0 && NowMs() - lastWriteMs_ < minGapMs_) return;
  if (!lock_) {
    if (!QDir().mkpath(folder_) || !(lock_ = Lock(base_))) {
      NoteFailure();
      lastWriteMs_ = NowMs();
      return;
    }
  }
  // Finding what changed and copying those pixels is the only work on this thread; encoding
  // and writing are not. A copy on disk is brought up to date by the tiles that changed since
  // it was written; the first copy, a new size, or a change of most of the picture is written
  // whole, atomically.
  std::optional<Surface> composed;
  if (form_.floatingSelection.Visible) composed.emplace(form_.PictureAsShown());
  const Surface& shown = composed ? *composed : form_.canvas.Image;
  TileDigests tiles = TileDigests::Of(shown);
  std::vector<RectL> areas;
  bool whole = !haveCopy_ || writtenTiles_.Empty();
  if (!whole) {
    areas = writtenTiles_.ChangedAreas(tiles);
    int64_t changed = 0;
    for (const RectL& a : areas) changed += int64_t{a.right - a.left} * (a.bottom - a.top);
    whole = changed * 2 > int64_t{shown.Width()} * shown.Height();
  }
  auto picture = std::make_shared<Surface>();
  auto patches = std::make_shared<std::vector<std::pair<RectL, std::vector<uint32_t>>>>();
  if (whole) {
    if (composed)
      *picture = std::move(*composed);
    else
      picture->SetPicture(shown);
  } else {
    const uint32_t* bits = shown.Bits();
    for (const RectL& a : areas) {
      std::vector<uint32_t> pixels;
      pixels.reserve(static_cast<size_t>(a.right - a.left) * (a.bottom - a.top));
      for (int32_t y = a.top; y < a.bottom; ++y) {
        const uint32_t* row = bits + static_cast<size_t>(y) * shown.Width();
        pixels.insert(pixels.end(), row + a.left, row + a.right);
      }
      patches->emplace_back(a, std::move(pixels));
    }
  }
  const int32_t width = shown.Width(), height = shown.Height();
  const bool renamed = !haveCopy_ || form_.document.fileName != copiedName_;
  tilesBeingWritten_ = std::move(tiles);
  copiedChanges_ = changes;
  copiedName_ = form_.document.fileName;
  lastWriteMs_ = NowMs();
  const QString base = base_;
  const std::string name = copiedName_;
  writing_ = std::async(std::launch::async, [=] {
    if ((renamed || whole) && !WriteName(base + QStringLiteral(".name"), name))
      return WriteResult::Failed;
    const std::string path = (base + QStringLiteral(".bmp")).toStdString();
    if (whole) return SavePicture(*picture, path) ? WriteResult::Written : WriteResult::Failed;
    BitmapPatch copy;
    std::string why;
    if (!copy.Open(path, width, height, &why)) {
      PaintWindow::LogFailure("recovery copy: " + why);
      return WriteResult::Stale;
    }
    for (const auto& [area, pixels] : *patches) {
      const int32_t w = area.right - area.left;
      for (int32_t y = area.top; y < area.bottom; ++y)
        if (!copy.Write(area.left, y, pixels.data() + static_cast<size_t>(y - area.top) * w, w))
          return WriteResult::Failed;
    }
    return copy.Finish() ? WriteResult::Written : WriteResult::Failed;
  });
}

void RecoveryKeeper::RemoveOwnCopy() {
  Wait();
  RemoveFiles(base_);
  haveCopy_ = false;
  writtenTiles_ = {};
  copiedName_.clear();
}

void RecoveryKeeper::Discard() {
  timer_.stop();
  RemoveOwnCopy();
  if (lock_) lock_->unlock();
}

bool RecoveryKeeper::OfferLeftCopies() {
  // Newest first; a copy whose lock cannot be taken belongs to a program still running.
  const QFileInfoList copies =
      QDir(folder_).entryInfoList({QStringLiteral("copy-*.bmp")}, QDir::Files, QDir::Time);
  for (const QFileInfo& copy : copies) {
    const QString base = copy.absolutePath() + QLatin1Char('/') + copy.completeBaseName();
    if (base == base_) continue;
    auto lock = Lock(base);
    if (!lock) continue;
    switch (ask_(QCoreApplication::translate("Recovery", kOfferText))) {
      case CopyAnswer::Keep: continue;
      case CopyAnswer::ThrowAway: RemoveFiles(base); continue;
      case CopyAnswer::Restore: break;
    }
    switch (Restore(base)) {
      case Restored::Yes: RemoveFiles(base); return true;
      case Restored::Cancelled: continue;  // kept for the next start
      case Restored::Damaged: {
        // Set aside under a name never offered, not deleted; the child is told.
        const QString aside = folder_ + QStringLiteral("/damaged-") + QFileInfo(base).fileName();
        QFile::rename(base + QStringLiteral(".bmp"), aside + QStringLiteral(".bmp"));
        QFile::rename(base + QStringLiteral(".name"), aside + QStringLiteral(".name"));
        form_.platform().MessageBox(
            QCoreApplication::translate("Recovery", kDamagedText).toStdString(), MsgStyle::OkPlain,
            kAppTitle);
        continue;
      }
    }
  }
  return false;
}

RecoveryKeeper::Restored RecoveryKeeper::Restore(const QString& base) {
  MaskedPicture picture;
  PictureRequest request;
  request.path = (base + QStringLiteral(".bmp")).toStdString();
  request.followLink = false;
  std::string why;
  switch (form_.platform().ReadPicture(request, picture, why)) {
    case ReadOutcome::Read: break;
    case ReadOutcome::Cancelled: return Restored::Cancelled;
    case ReadOutcome::Refused:
      PaintWindow::LogFailure("recovery copy " + request.path + ": " + why);
      return Restored::Damaged;
  }
  // A name that is not a plain file of a path's size is left out: the picture comes back
  // untitled.
  std::vector<unsigned char> nameBytes;
  std::string name;
  if (ReadPlainFile((base + QStringLiteral(".name")).toStdString(), kMaxNameBytes, false, nameBytes,
                    &why))
    name.assign(nameBytes.begin(), nameBytes.end());
  else
    PaintWindow::LogFailure("recovery copy's name: " + why);
  bool done = false;
  form_.Guarded([&] {
    form_.document.modified = false;
    form_.OnNew();
    form_.canvas.AssignPicture(std::move(picture.Image));
    form_.OnCanvasResized();
    form_.document.fileName = name;
    form_.UpdateCaption();
    form_.ResetHistory();
    form_.document.modified = true;
    form_.OnResize();
    form_.PlaceResizeHandles();
    done = true;
  });
  if (window_) window_->Sync();
  return done ? Restored::Yes : Restored::Damaged;
}

}  // namespace pimbly::ui
