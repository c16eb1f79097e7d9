// Pimbly Paint: one window, built from the window model and shown through Qt Widgets.
#include <QApplication>
#include <QIcon>

#include "app/frm_paint.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(pimbly::kAppTitle));
  QApplication::setDesktopFileName(QStringLiteral("pimbly-paint"));
  QApplication::setWindowIcon(
      QIcon(QApplication::applicationDirPath() + QStringLiteral("/icons/toolbox/brush.png")));

  pimbly::ui::QtPlatform platform;
  pimbly::frmPaint form(platform);
  pimbly::ui::MainWindow window(form);
  platform.Attach(&window);

  // Start-up lays the window out for the screen before anything is shown.
  form.Form_Load();
  window.Start();
  return QApplication::exec();
}
