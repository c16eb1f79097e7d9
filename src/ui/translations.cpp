#include "ui/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <cstring>

#include "platform/translate.h"
#include "ui/data_folder.h"

namespace pimbly::ui {

namespace {

std::string TranslateWithQt(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

std::vector<std::string> LanguageWishes(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) return {argv[i + 1]};
    if (std::strncmp(argv[i], "--lang=", 7) == 0) return {argv[i] + 7};
  }
  return DesktopLanguageWishes(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                               std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string InstallTranslations(const std::vector<std::string>& wishes) {
  // They live as long as the program: the application only keeps pointers to them.
  static QTranslator own, qt;
  const QString folder = DataFolder() + QStringLiteral("/translations/");
  for (const std::string& language : LanguageCandidates(wishes)) {
    if (language == "en") break;
    const QString code = QString::fromStdString(language);
    // Asked by the exact name, so that "de_AT" never falls back to a file of another name.
    const QString file = folder + QStringLiteral("pimbly-paint_%1.qm").arg(code);
    if (!QFileInfo(file).isFile() || !own.load(file)) continue;
    QCoreApplication::installTranslator(&own);
    // Qt's dialogs (files, colours, fonts, printing, the answers of a message box) speak
    // from Qt's own catalogue, where the system has one for the language.
    if (qt.load(QStringLiteral("qtbase_") + code,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&qt);
    QLocale::setDefault(QLocale(code));
    SetTranslator(&TranslateWithQt);
    SetUiLanguage(language);
    return language;
  }
  return "en";
}

}  // namespace pimbly::ui
