#include "ui/qt_platform.h"

#include <chrono>
#include <future>
#include <optional>
#include <stdexcept>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QResource>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>

#include "controls/controls.h"
#include "surface/io/picture_reader.h"
#include "ui/data_folder.h"
#include "ui/font_dialog.h"
#include "ui/main_window.h"
#include "ui/qt_output.h"
#include "ui/read_watch.h"
#include "ui/thumbnail_queue.h"
#include "ui/units.h"

namespace pimbly::ui {

QString MessageText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QStringList NameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString label = parts[i];
    label.remove(trailingPatterns);
    label = label.trimmed();
    QStringList patterns;
    for (QString p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      p = p.trimmed();
      if (p == QStringLiteral("*.*")) p = QStringLiteral("*");
      if (!patterns.contains(p)) patterns << p;
      const QString upper = p.toUpper();
      if (!patterns.contains(upper)) patterns << upper;
    }
    out << QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')));
  }
  return out;
}

namespace {

// The extension of a name filter's first pattern ("PNG Images (*.png *.PNG)" gives "png"); empty
// when it has none (such as "*").
QString FilterSuffix(const QString& filter) {
  static const QRegularExpression first(QStringLiteral("\\*\\.(\\w+)"));
  const QRegularExpressionMatch match = first.match(filter);
  return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// A dialog runs the event loop: the window is brought up to date with the model first, so
// what shows behind the dialog is the current picture.
QWidget* Parent(MainWindow* w) {
  if (w) w->Sync();
  return w;
}

// The folder of the last name chosen; the first time, the user's pictures (or home) rather
// than wherever the program happened to be started from.
QString DialogFolder(const CommonDialog& dlg) {
  if (!dlg.FileName.empty()) return QFileInfo(QString::fromStdString(dlg.FileName)).absolutePath();
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
  return QDir::homePath();
}

}  // namespace

MsgAnswer QtPlatform::MessageBox(const std::string& text, MsgStyle style,
                                 const std::string& title) {
  QMessageBox box(Parent(window_));
  box.setWindowTitle(QString::fromStdString(title));
  box.setText(MessageText(text));
  switch (style) {
    case MsgStyle::OkError:
      box.setIcon(QMessageBox::Critical);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MsgStyle::OkPlain:
      box.setIcon(QMessageBox::NoIcon);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MsgStyle::YesNoCancelWarning:
      box.setIcon(QMessageBox::Warning);
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return style == MsgStyle::YesNoCancelWarning ? MsgAnswer::Cancel : MsgAnswer::Ok;
  }
}

ScreenMetrics QtPlatform::Screen() {
  const QScreen* screen =
      window_ && window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect all = screen->geometry(), work = screen->availableGeometry();
  return {all.width(), all.height(), work.height()};
}

int32_t QtPlatform::FrameExtraWidth() {
  if (!window_) return 0;
  const QMargins d = window_->Decorations();
  return Twips(d.left() + d.right());
}

int32_t QtPlatform::FrameExtraHeight() {
  if (!window_) return 0;
  const QMargins d = window_->Decorations();
  return Twips(d.top() + d.bottom() + window_->MenuBarHeight());
}

std::string QtPlatform::ProgramFolder() { return DataFolder().toStdString(); }

namespace {

// Qt's own dialog asks each entry's icon and type name from its icon provider, and the default
// one guesses the type by reading the file: a device or a /proc entry that never answers
// (/proc/kmsg) would freeze the dialog for good. This one looks at names and kinds only.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
 public:
  NameOnlyIconProvider() { setOptions(DontUseCustomDirectoryIcons); }
  QIcon icon(IconType type) const override {
    QStyle* style = QApplication::style();
    switch (type) {
      case Computer: return style->standardIcon(QStyle::SP_ComputerIcon);
      case Desktop: return style->standardIcon(QStyle::SP_DesktopIcon);
      case Trashcan: return style->standardIcon(QStyle::SP_TrashIcon);
      case Network: return style->standardIcon(QStyle::SP_DriveNetIcon);
      case Drive: return style->standardIcon(QStyle::SP_DriveHDIcon);
      case Folder: return style->standardIcon(QStyle::SP_DirIcon);
      case File: break;
    }
    return style->standardIcon(QStyle::SP_FileIcon);
  }
  QIcon icon(const QFileInfo& info) const override {
    if (info.isRoot()) return icon(Drive);
    return icon(info.isDir() ? Folder : File);
  }
  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return QCoreApplication::translate("Files", "Drive");
    if (info.isDir()) return QCoreApplication::translate("Files", "Folder");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QCoreApplication::translate("Files", "File")
                            : QCoreApplication::translate("Files", "%1 File").arg(suffix.toUpper());
  }
};

// Both file dialogs start in the folder of the last name, with the filters of the dialog
// control and its chosen filter selected; the user's choice of filter is kept for next time.
std::optional<QString> RunFileDialog(QWidget* parent, CommonDialog& dlg, bool save) {
  const QString fallback = save ? QCoreApplication::translate("Files", "Save As")
                                : QCoreApplication::translate("Files", "Open");
  QFileDialog dialog(parent,
                     dlg.DialogTitle.empty() ? fallback : QString::fromStdString(dlg.DialogTitle),
                     DialogFolder(dlg));
  // A desktop portal's native dialog ignores both; Qt's own dialog, where there is none, needs
  // them so that a folder such as /proc cannot hang it.
  static NameOnlyIconProvider icons;
  dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
  dialog.setIconProvider(&icons);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = NameFilters(dlg.Filter);
  dialog.setNameFilters(filters);
  if (dlg.FilterIndex >= 1 && dlg.FilterIndex <= filters.size())
    dialog.selectNameFilter(filters[dlg.FilterIndex - 1]);
  if (save) {
    // A bare name gets the extension of the type chosen in the dialog.
    const QString fallback = QString::fromStdString(dlg.DefaultExt);
    auto follow = [&dialog, fallback](const QString& filter) {
      const QString suffix = FilterSuffix(filter);
      dialog.setDefaultSuffix(suffix.isEmpty() ? fallback : suffix);
    };
    follow(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
  }
  // The name of the dialog's previous use in this run is offered again, not just its folder.
  if (!dlg.FileName.empty())
    dialog.selectFile(QFileInfo(QString::fromStdString(dlg.FileName)).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  dlg.FilterIndex = static_cast<int32_t>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return dialog.selectedFiles().first();
}

}  // namespace

bool QtPlatform::ShowOpen(CommonDialog& dlg) {
  const std::optional<QString> name = RunFileDialog(Parent(window_), dlg, false);
  if (!name) return false;
  dlg.FileName = name->toStdString();
  return true;
}

SaveChoice QtPlatform::ShowSave(CommonDialog& dlg) {
  const std::optional<QString> chosen = RunFileDialog(Parent(window_), dlg, true);
  if (!chosen) return SaveChoice::Cancelled;
  QString name = *chosen;
  // A desktop portal's dialog may return a bare name: it gets the chosen type's extension.
  const QStringList filters = NameFilters(dlg.Filter);
  QString suffix = dlg.FilterIndex >= 1 && dlg.FilterIndex <= filters.size()
                       ? FilterSuffix(filters[dlg.FilterIndex - 1])
                       : QString();
  if (suffix.isEmpty()) suffix = QString::fromStdString(dlg.DefaultExt);
  if (!suffix.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += QLatin1Char('.') + suffix;
  // A name the user may not write ends the command here, after saying why.
  const QFileInfo info(name);
  const bool writable =
      info.exists() ? info.isWritable() : QFileInfo(info.absolutePath()).isWritable();
  if (!writable) {
    QMessageBox::warning(Parent(window_), QCoreApplication::translate("Files", "Save As"),
                         QCoreApplication::translate(
                             "Files", "%1\nYou do not have permission to save in this place.")
                             .arg(info.fileName()));
    return SaveChoice::Denied;
  }
  dlg.FileName = name.toStdString();
  return SaveChoice::Chosen;
}

bool QtPlatform::ShowColor(CommonDialog& dlg) {
  const QColor chosen = QColorDialog::getColor(ToQColor(dlg.ColorValue), Parent(window_));
  if (!chosen.isValid()) return false;
  dlg.ColorValue = FromQColor(chosen);
  return true;
}

bool QtPlatform::ShowFont(CommonDialog& dlg) {
  FontDialog dialog(Parent(window_));
  dialog.SetChoice(dlg.Font, dlg.ColorValue);
  if (dialog.exec() != QDialog::Accepted) return false;
  dlg.Font = dialog.Font();
  dlg.ColorValue = dialog.Colour();
  return true;
}

void QtPlatform::Refresh(const Control& control) {
  if (window_) window_->RefreshControl(control);
}

// A control shown by the same handler that focuses it must be on screen first: a hidden
// widget takes no focus.
void QtPlatform::SetFocus(const Control& control) {
  if (!window_) return;
  window_->Sync();
  if (QWidget* w = window_->WidgetFor(control)) w->setFocus(Qt::OtherFocusReason);
}

void QtPlatform::CloseWindow() {
  if (window_) window_->close();
}

uint32_t QtPlatform::ClockSeed() {
  return static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

// The work runs on a worker thread while this thread keeps repainting under the busy
// pointer. Input waits in the queue until the work is done, so no second command can start
// half-way through the one that asked; quick work never shows the pointer at all.
void QtPlatform::RunBusy(const std::function<void()>& work) {
  std::future<void> done = std::async(std::launch::async, work);
  using namespace std::chrono_literals;
  if (done.wait_for(30ms) != std::future_status::ready) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (done.wait_for(0ms) == std::future_status::ready) loop.quit();
    });
    poll.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
  }
  done.get();
}

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::ReadThumbnails(std::vector<PictureRequest> requests, ThumbnailTaker onEach,
                                std::function<void()> onDone, ThumbnailLane lane) {
  std::unique_ptr<ThumbnailQueue>& queue = thumbnails_[lane == ThumbnailLane::Refill ? 1 : 0];
  if (!queue)
    queue = std::make_unique<ThumbnailQueue>([this] {
      if (window_) window_->Sync();
    });
  queue->Read(std::move(requests), std::move(onEach), std::move(onDone));
}

// A reader process decodes the picture; this thread waits for it with the window alive.
ReadOutcome QtPlatform::ReadPicture(const PictureRequest& request, MaskedPicture& out,
                                    std::string& why) {
  PictureReader reader;
  if (!reader.Start(request, &why)) return ReadOutcome::Refused;
  if (WaitForReader(reader, window_) == ReadOutcome::Cancelled) return ReadOutcome::Cancelled;
  return reader.Take(out, &why) ? ReadOutcome::Read : ReadOutcome::Refused;
}

// Printer, copies and orientation only: no page range, no selection.
bool QtPlatform::ShowPrinter(CommonDialog& dlg, double& pageBottom) {
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  printer->setFullPage(true);
  printer->setCopyCount(dlg.Copies > 0 ? dlg.Copies : 1);
  printer->setPageOrientation(dlg.Orientation == 2 ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
  QPrintDialog dialog(printer.get(), Parent(window_));
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  dlg.Copies = printer->copyCount();
  dlg.Orientation = printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
  pageBottom = PageBottom(*printer);
  printer_ = std::move(printer);
  return true;
}

void QtPlatform::PrintPage(const PrintJob& job) {
  if (!printer_)
    throw std::runtime_error(QT_TRANSLATE_NOOP("Messages", "No printer has been chosen."));
  PaintPage(*printer_, job);
}

std::string QtPlatform::UserDataFolder() {
  // The same folder name as the settings and the recovery copies, not the display name.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/pimbly-paint");
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
  return folder.toStdString();
}

std::string QtPlatform::CacheFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                         QStringLiteral("/pimbly-paint");
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
  return folder.toStdString();
}

bool QtPlatform::SetWallpaper(const std::string& path) {
  return SetDesktopWallpaper(QString::fromStdString(path));
}
// Where a clip-art library is installed on Linux: a system-wide package, then a local one.
std::vector<std::string> QtPlatform::LibraryBases() { return {"/opt/", "/usr/local/share/"}; }

// The program's own pictures are compiled in (the "pimbly_pictures" resource), so starting
// opens no file for them and a damaged data folder cannot take them away.
bool QtPlatform::OwnPicture(const std::string& name, std::vector<unsigned char>& bytes) {
  const QResource resource(QStringLiteral(":/pimbly/") + QString::fromStdString(name));
  if (!resource.isValid()) return false;
  const QByteArray data = resource.uncompressedData();
  bytes.assign(data.cbegin(), data.cend());
  return !bytes.empty();
}

}  // namespace pimbly::ui
