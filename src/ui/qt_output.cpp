#include "ui/qt_output.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDateTime>
#include <QEventLoop>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <stdexcept>

#include "surface/surface.h"

namespace pimbly::ui {

Q_LOGGING_CATEGORY(lcOutput, "pimbly.output")

void PaintPage(QPrinter& printer, const PrintJob& job) {
  printer.setFullPage(true);
  printer.setCopyCount(job.copies > 0 ? job.copies : 1);
  printer.setPageOrientation(job.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer))
    throw std::runtime_error(QT_TRANSLATE_NOOP("Messages", "The printer cannot start a page."));
  if (job.picture && job.picture->Width() > 0 && job.picture->Height() > 0) {
    const Surface& s = *job.picture;
    // The surface's fourth byte is not alpha: the copy is made opaque for the printer.
    const QImage image = QImage(reinterpret_cast<const uchar*>(s.Bits()), s.Width(), s.Height(),
                                static_cast<qsizetype>(s.Width()) * 4, QImage::Format_RGBX8888)
                             .convertToFormat(QImage::Format_RGB32);
    const double dpi = printer.resolution();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(job.left * dpi, job.top * dpi, job.width * dpi, job.height * dpi),
                      image);
  }
  if (!painter.end())
    throw std::runtime_error(QT_TRANSLATE_NOOP("Messages", "The printer did not take the page."));
}

double PageBottom(const QPrinter& printer) {
  return printer.pageLayout().fullRect(QPageLayout::Inch).height();
}

namespace {

// A program that is not there, fails or hangs counts as not done.
bool Run(const QString& program, const QStringList& args, QByteArray* output = nullptr) {
  const QString path = QStandardPaths::findExecutable(program);
  if (path.isEmpty()) return false;
  QProcess p;
  p.start(path, args);
  if (!p.waitForFinished(15000)) {
    p.kill();
    p.waitForFinished(1000);
    qCInfo(lcOutput) << program << "did not finish";
    return false;
  }
  if (output) *output = p.readAllStandardOutput();
  const bool ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (!ok) qCInfo(lcOutput) << program << args << "failed:" << p.readAllStandardError();
  return ok;
}

// The desktop the session says it runs, or "" when it does not say.
QString Desktop() { return qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper(); }

// Settings of one desktop are only written in that desktop's session (or when the session
// does not say which it is): GNOME's settings exist on many systems that show another desktop.
bool DesktopMayBe(const QStringList& names) {
  const QString d = Desktop();
  if (d.isEmpty()) return true;
  for (const QString& n : names)
    if (d.contains(n)) return true;
  return false;
}

// Receives the portal's answer to one request.
class PortalAnswer : public QObject {
  Q_OBJECT
 public:
  uint response = 2;
  QEventLoop loop;
 public slots:
  void Response(uint r, const QVariantMap&) {
    response = r;
    loop.quit();
  }
};

bool PortalWallpaper(const QUrl& url) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusInterface portal(QStringLiteral("org.freedesktop.portal.Desktop"),
                        QStringLiteral("/org/freedesktop/portal/desktop"),
                        QStringLiteral("org.freedesktop.portal.Wallpaper"), bus);
  if (!portal.isValid()) return false;
  const QString token = QStringLiteral("pimbly%1").arg(QDateTime::currentMSecsSinceEpoch());
  QString sender = bus.baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  const QString handle =
      QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
  PortalAnswer answer;
  bus.connect(QStringLiteral("org.freedesktop.portal.Desktop"), handle,
              QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), &answer,
              SLOT(Response(uint, QVariantMap)));
  const QVariantMap options{{QStringLiteral("handle_token"), token},
                            {QStringLiteral("show-preview"), false},
                            {QStringLiteral("set-on"), QStringLiteral("background")}};
  const QDBusReply<QDBusObjectPath> reply = portal.call(
      QStringLiteral("SetWallpaperURI"), QString(), url.toString(QUrl::FullyEncoded), options);
  if (!reply.isValid()) {
    qCInfo(lcOutput) << "portal:" << reply.error().message();
    return false;
  }
  // The portal may ask the user first; a request nobody answers is given up after a while.
  QTimer::singleShot(120000, &answer.loop, &QEventLoop::quit);
  answer.loop.exec();
  return answer.response == 0;
}

// A string as gsettings prints it: in single quotes, or double quotes when it holds one.
QByteArray Unquoted(QByteArray s) {
  s = s.trimmed();
  if (s.size() >= 2 && (s.front() == '\'' || s.front() == '"') && s.back() == s.front())
    return s.mid(1, s.size() - 2);
  return s;
}

bool GnomeWallpaper(const QUrl& url) {
  if (!DesktopMayBe({QStringLiteral("GNOME"), QStringLiteral("UNITY"), QStringLiteral("BUDGIE"),
                     QStringLiteral("CINNAMON")}))
    return false;
  const QString uri = url.toString(QUrl::FullyEncoded);
  const QString schema = QStringLiteral("org.gnome.desktop.background");
  if (!Run(QStringLiteral("gsettings"),
           {QStringLiteral("set"), schema, QStringLiteral("picture-uri"), uri}))
    return false;
  // Without a session bus GSettings takes the value and quietly loses it: only a value that
  // reads back counts.
  QByteArray now;
  if (!Run(QStringLiteral("gsettings"),
           {QStringLiteral("get"), schema, QStringLiteral("picture-uri")}, &now) ||
      Unquoted(now) != uri.toUtf8())
    return false;
  // Only newer GNOME has the dark-style key.
  Run(QStringLiteral("gsettings"),
      {QStringLiteral("set"), schema, QStringLiteral("picture-uri-dark"), uri});
  return true;
}

bool XfceWallpaper(const QString& path) {
  if (!DesktopMayBe({QStringLiteral("XFCE")})) return false;
  const QString channel = QStringLiteral("xfce4-desktop");
  QByteArray list;
  if (!Run(QStringLiteral("xfconf-query"), {QStringLiteral("-c"), channel, QStringLiteral("-l")},
           &list))
    return false;
  bool any = false;
  for (const QByteArray& line : list.split('\n')) {
    const QString property = QString::fromUtf8(line.trimmed());
    if (!property.endsWith(QStringLiteral("/last-image"))) continue;
    any = Run(QStringLiteral("xfconf-query"), {QStringLiteral("-c"), channel, QStringLiteral("-p"),
                                               property, QStringLiteral("-s"), path}) ||
          any;
  }
  return any;
}

bool PlasmaWallpaper(const QUrl& url) {
  if (!DesktopMayBe({QStringLiteral("KDE")})) return false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusInterface shell(QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
                       QStringLiteral("org.kde.PlasmaShell"), bus);
  if (!shell.isValid()) return false;
  // The address is fully percent-encoded, so it holds no quote or backslash to escape; the
  // fill mode is left as the user set it.
  const QString script =
      QStringLiteral(
          "var all = desktops();"
          "for (var i = 0; i < all.length; i++) {"
          "  var d = all[i];"
          "  d.wallpaperPlugin = 'org.kde.image';"
          "  d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];"
          "  d.writeConfig('Image', '%1');"
          "}")
          .arg(QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded)).remove(QLatin1Char('\'')));
  const QDBusMessage reply = shell.call(QStringLiteral("evaluateScript"), script);
  if (reply.type() == QDBusMessage::ErrorMessage) {
    qCInfo(lcOutput) << "plasma:" << reply.errorMessage();
    return false;
  }
  return true;
}

}  // namespace

bool SetDesktopWallpaper(const QString& path) {
  const QUrl url = QUrl::fromLocalFile(path);
  return PortalWallpaper(url) || GnomeWallpaper(url) || XfceWallpaper(path) || PlasmaWallpaper(url);
}

}  // namespace pimbly::ui

#include "qt_output.moc"
