// Pimbly Paint: one window, built from the window model and shown through Qt Widgets.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QRect>
#include <QSettings>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "app/paint_window.h"
#include "ui/data_folder.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"
#include "ui/recovery.h"
#include "ui/translations.h"

namespace {

// Qt's own texts of --help that some of Qt's catalogues leave in English: found by the
// translation tools here, and answered by the program's translation where Qt's has none.
[[maybe_unused]] constexpr const char* kQtHelpTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options.")};

// In the language chosen for this start once a translation is installed.
void DescribeCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine", "A paint program for beginners and children."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(QCommandLineOption(
      QStringLiteral("lang"),
      QCoreApplication::translate("CommandLine",
                                  "Show the program in this language (de, en, es, fr) instead "
                                  "of the desktop's."),
      QCoreApplication::translate("CommandLine", "language")));
  parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "file"),
                               QCoreApplication::translate("CommandLine", "A picture to open."),
                               QCoreApplication::translate("CommandLine", "[file]"));
}

// --help and --version answer on the terminal; no window, so no display is needed for them.
bool AsksForTerminalAnswer(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray a(argv[i]);
    if (a == "--") break;
    if (a == "-h" || a == "--help" || a == "-?" || a == "--help-all" || a == "-v" ||
        a == "--version")
      return true;
  }
  return false;
}

// Options the window system reads for itself, which the parser learns of only once they are
// taken out of the arguments by QApplication.
bool OnlyQtOptionsUnknown(const QCommandLineParser& parser) {
  static const QStringList qtOwn = {
      QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
      QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
      QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
      QStringLiteral("qwindowtitle"),    QStringLiteral("reverse"),
      QStringLiteral("session"),         QStringLiteral("display"),
      QStringLiteral("geometry"),        QStringLiteral("style"),
      QStringLiteral("stylesheet"),      QStringLiteral("widgetcount"),
      QStringLiteral("qmljsdebugger"),   QStringLiteral("nograb"),
      QStringLiteral("dograb"),          QStringLiteral("sync")};
  const QStringList unknown = parser.unknownOptionNames();
  return !unknown.isEmpty() && std::all_of(unknown.begin(), unknown.end(), [](const QString& o) {
    return qtOwn.contains(o.section(QLatin1Char('='), 0, 0));
  });
}

// A file manager may hand over a file: URL; everything else is a path, made absolute so the
// caption names the file as Open would.
QString PicturePath(const QString& argument) {
  if (argument.startsWith(QStringLiteral("file:"))) return QUrl(argument).toLocalFile();
  return QFileInfo(argument).absoluteFilePath();
}

// Compiled in with the program's other pictures; the theme's copies are for the desktop (docks
// and switchers find the large sizes there, by the desktop file's name, so the window carries
// up to 128 pixels: the 256-pixel one alone would hold a quarter of a megabyte).
// Read as PNG by name: QIcon::addFile would ask every image plugin whether it knows the file,
// loading them all at start.
QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) {
    QImageReader reader(QStringLiteral(":/pimbly/icons/app/pimbly-paint-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

// The window's place and size between runs, in the window model's twips.
QSettings WindowSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("pimbly-paint"),
                   QStringLiteral("pimbly-paint"));
}

// The last place is taken back only where it fits this screen's largest window and is no
// smaller than a usable window; otherwise the window starts as the layout makes it.
void RestoreWindowPlace(pimbly::PaintWindow& form) {
  const QRect r = WindowSettings().value(QStringLiteral("window/geometry")).toRect();
  constexpr int kTwips = 15, kSmallest = 400 * kTwips;
  const int maxHeight = static_cast<int>(form.maxWindowHeight);
  if (!r.isValid() || r.width() < kSmallest || r.height() < kSmallest * 3 / 4 ||
      r.width() > form.maxWindowWidth || r.height() > maxHeight)
    return;
  form.Left = std::clamp(r.x(), 0, form.maxWindowWidth - r.width());
  form.Top = std::clamp(r.y(), 0, maxHeight - r.height());
  form.Width = r.width();
  form.Height = r.height();
}

void SaveWindowPlace(const pimbly::PaintWindow& form) {
  if (form.WindowState != pimbly::kNormal) return;
  WindowSettings().setValue(QStringLiteral("window/geometry"),
                            QRect(form.Left, form.Top, form.Width, form.Height));
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QString::fromLatin1(pimbly::kAppTitle));
  QCoreApplication::setApplicationVersion(QStringLiteral(PIMBLY_VERSION));
  const std::vector<std::string> languages = pimbly::ui::LanguageWishes(argc, argv);
  if (AsksForTerminalAnswer(argc, argv)) {
    QCoreApplication terminal(argc, argv);
    pimbly::ui::InstallTranslations(languages);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(terminal);  // prints the answer and exits
    return 0;
  }
  // A mistyped option is answered before the window system starts, so it gets the same usage
  // line and exit code with a display or without one.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    if (!parser.parse(arguments) && !OnlyQtOptionsUnknown(parser)) {
      // Said again in the person's language, which needs an application to hold it.
      QCoreApplication terminal(argc, argv);
      pimbly::ui::InstallTranslations(languages);
      QCommandLineParser translated;
      DescribeCommandLine(translated);
      translated.parse(arguments);
      const QString usage = translated.helpText().section(QLatin1Char('\n'), 0, 0);
      std::fprintf(stderr, "%s: %s\n%s\n", argv[0], qPrintable(translated.errorText()),
                   qPrintable(usage));
      return 1;
    }
  }

  // Reading the font configuration (some fifty files of XML, about 9 ms here) is the costliest
  // single step of a Qt start, and nothing needs it before the first text is measured: a second
  // core reads it while the display connection is made and the window is built (fontconfig
  // guards it: a first use before it is done only reads it again). Nothing of Qt runs there, so
  // an early exit (an unknown option) cannot find the thread inside Qt's globals.
  std::thread fonts([] { FcInit(); });
  QApplication app(argc, argv);
  pimbly::ui::InstallTranslations(languages);
  QCommandLineParser parser;
  DescribeCommandLine(parser);
  parser.process(app);  // with Qt's own options (-platform, -style, ...) taken out by now
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1)
    std::fprintf(stderr, "%s: only the first picture, %s, is opened\n", argv[0],
                 qPrintable(files.first()));
  QApplication::setDesktopFileName(QStringLiteral("pimbly-paint"));

  pimbly::ui::QtPlatform platform;
  pimbly::PaintWindow form(platform);
  pimbly::ui::MainWindow window(form);
  platform.Attach(&window);

  // Start-up lays the window out for the screen before anything is shown.
  form.OnLoad();
  RestoreWindowPlace(form);
  window.Start();
  // What the first picture on screen does not need waits until it is there.
  std::unique_ptr<pimbly::ui::RecoveryKeeper> recovery;
  window.AfterFirstPaint([&] {
    // Six sizes to decode, for the window manager alone: the canvas comes first.
    QApplication::setWindowIcon(ProgramIcon());
    // A picture left unsaved by a program that did not close normally is offered back first.
    recovery = std::make_unique<pimbly::ui::RecoveryKeeper>(form, &window);
    recovery->OfferLeftCopies();
    // Keys go back to the window once a question was answered, also without a window manager.
    window.activateWindow();
    // A picture named on the command line (the first, when several are) opens once the window
    // is up, through Open's own rules.
    if (!files.isEmpty()) {
      form.OpenNamedFile(PicturePath(files.first()).toStdString());
      window.Sync();
    }
  });
  const int code = QApplication::exec();
  fonts.join();
  // Closed normally: whatever the answer to "save changes?" was.
  if (recovery) recovery->Discard();
  SaveWindowPlace(form);
  return code;
}
