// What the desktop hands the window from outside: the data folder it starts from, and picture
// files dropped on it.
#include <sys/stat.h>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "ui/data_folder.h"
#include "ui/qt_platform.h"
#include "view_fixture.h"

namespace pimbly::ui::testing {
namespace {

// Ends in a slash because Copy puts the fixture's name straight after it.
const QString kFormats = QStringLiteral(PIMBLY_TEST_DATA "/picture_io/formats/");

TEST(DataFolder, IsBesideTheExecutableInTheBuildAndUnderShareWhenInstalled) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString build = root.filePath(QStringLiteral("build"));
  const QString prefix = root.filePath(QStringLiteral("stage/usr/local"));
  ASSERT_TRUE(QDir().mkpath(build + QStringLiteral("/LICENSES")));
  ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/bin")));
  ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/share/pimbly-paint/LICENSES")));
  // The LICENSES folder is what marks a data folder: beside the executable it makes that folder
  // the answer, otherwise the one in ../share/pimbly-paint does.
  EXPECT_EQ(DataFolderFor(build), build);
  EXPECT_EQ(DataFolderFor(prefix + QStringLiteral("/bin")),
            prefix + QStringLiteral("/share/pimbly-paint"));
  // A share folder of another program's is not taken for ours.
  const QString other = root.filePath(QStringLiteral("other"));
  ASSERT_TRUE(QDir().mkpath(other + QStringLiteral("/bin")));
  ASSERT_TRUE(QDir().mkpath(other + QStringLiteral("/share/pimbly-paint")));
  // The share folder exists here but holds no LICENSES, so the answer falls back to the
  // executable's own folder.
  EXPECT_EQ(DataFolderFor(other + QStringLiteral("/bin")), other + QStringLiteral("/bin"));
}

// The pictures the program comes with are compiled in, byte for byte as in assets/, so the
// real program opens no file for them; a picture added to assets/ is built in too.
TEST(OwnPictures, EveryPictureInTheAssetsIsBuiltIn) {
  QtPlatform platform;
  int count = 0;
  for (const char* folder : {"Cursors", "brushes", "palette", "icons/toolbar", "icons/toolbox"}) {
    const QDir dir(QStringLiteral(PIMBLY_ASSETS "/") + QLatin1String(folder));
    for (const QString& name : dir.entryList(QDir::Files)) {
      QFile file(dir.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
      const QByteArray expected = file.readAll();
      std::vector<unsigned char> bytes;
      // Built-in pictures are asked for by their path below the assets folder, with forward
      // slashes, for example "brushes/" and the file's name.
      const std::string own = std::string(folder) + "/" + name.toStdString();
      ASSERT_TRUE(platform.OwnPicture(own, bytes)) << own;
      EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                           static_cast<qsizetype>(bytes.size())),
                expected)
          << own;
      ++count;
    }
  }
  // A missing folder lists no files, and the loop would then pass without comparing anything. This
  // floor catches that.
  EXPECT_GE(count, 60);
  std::vector<unsigned char> bytes;
  // The application's icon lies outside the folders walked above, so it is asked for by name.
  EXPECT_TRUE(platform.OwnPicture("icons/app/pimbly-paint-48.png", bytes));
  // A folder, an empty name and a path that climbs out of the assets must fail just as an unknown
  // file does.
  for (const char* missing : {"brushes/none.bmp", "brushes", "", "../Help.txt"})
    EXPECT_FALSE(platform.OwnPicture(missing, bytes)) << missing;
}

// Plays a drag from the desktop by sending the window the two Qt events itself, so no real drag or
// second program is needed. The files dropped live in a temporary folder that goes away with the
// test.
class DropView : public ViewTest {
 public:
  void SetUp() override {
    ViewTest::SetUp();
    ASSERT_TRUE(dir.isValid());
  }
  // Drags `urls` over the window and, when it is accepted, drops them; true when accepted.
  bool Drop(const QList<QUrl>& urls) {
    // Both events keep a pointer to this object and do not own it, so it has to outlive the two
    // sends. sendEvent returns after delivery, which makes a local enough.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    // A window that refuses the enter event gets no drop from Qt either, so the sequence ends
    // here.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    // Lets work that the drop left in the event queue run before the caller looks at the form.
    QCoreApplication::processEvents();
    return drop.isAccepted();
  }
  QString Copy(const QString& fixture, const QString& name) {
    const QString path = dir.filePath(name);
    // QFile::copy does not overwrite, so a test needs a new name for each copy it makes.
    QFile::copy(kFormats + fixture, path);
    return path;
  }
  QTemporaryDir dir;
};

// Judged by its content, as Open judges it: a name without a known extension is no reason to
// refuse a picture.
TEST_F(DropView, APictureFileOpensAsOpenWould) {
  // A name with a space and a letter outside ASCII, one with no extension and one with an unknown
  // extension; the content is the same PNG in all three.
  for (const char* name : {"bild ü.png", "scan from the camera", "photo.picture"}) {
    const QString png = Copy(QStringLiteral("quadrants.png"), QString::fromUtf8(name));
    ASSERT_TRUE(Drop({QUrl::fromLocalFile(png)})) << name;
    EXPECT_EQ(form->Caption, png.toStdString() + " - Pimbly Paint") << name;
    // Being unmodified after opening also matters for the next round: a changed picture would
    // bring up the save question, and the message list has to stay empty to the end.
    EXPECT_FALSE(form->document.modified) << name;
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DropView, AChangedPictureIsOfferedForSavingFirst) {
  const QString png = Copy(QStringLiteral("quadrants.png"), QStringLiteral("drop.png"));
  // The pixel is written straight into the model; recording the undo step completes the change, so
  // that the picture counts as modified.
  form->canvas.Image.SetPixel(3, 3, 0);
  form->RecordUndoStep();
  platform.answers = {MsgAnswer::Cancel};
  // The drop counts as accepted even though the answer is Cancel: the window takes the file first
  // and asks afterwards.
  ASSERT_TRUE(Drop({QUrl::fromLocalFile(png)}));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Do you want to save the changes?");
  EXPECT_EQ(form->Caption, "Untitled - Pimbly Paint");
  EXPECT_TRUE(form->document.modified);

  // Cancel left the picture modified, so the same drop has to ask again. This time No discards the
  // change and the file opens.
  platform.answers = {MsgAnswer::No};
  ASSERT_TRUE(Drop({QUrl::fromLocalFile(png)}));
  EXPECT_EQ(form->Caption, png.toStdString() + " - Pimbly Paint");
}

TEST_F(DropView, AnythingButAPictureFileIsRefused) {
  QFile text(dir.filePath(QStringLiteral("notes.txt")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("hello");
  // Closing writes out the buffered text, so that the copy made next has the content.
  text.close();
  ASSERT_TRUE(text.copy(dir.filePath(QStringLiteral("notes.png"))));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
  // mkfifo takes a byte string, so the name goes through Qt's file name encoding, and back through
  // decodeName for the URL. Opening a pipe that nobody writes to would normally block, so a check
  // that simply opened the file could hang this test.
  const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe.png")));
  ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
  const struct {
    const char* what;
    QList<QUrl> urls;
  } cases[] = {
      {"a text file", {QUrl::fromLocalFile(text.fileName())}},
      {"a text file named like a picture",
       {QUrl::fromLocalFile(dir.filePath(QStringLiteral("notes.png")))}},
      {"a pipe named like a picture", {QUrl::fromLocalFile(QFile::decodeName(fifo))}},
      {"a folder named like a picture",
       {QUrl::fromLocalFile(dir.filePath(QStringLiteral("folder.png")))}},
      {"a web address", {QUrl(QStringLiteral("https://example.org/picture.png"))}},
      {"a missing file", {QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png")))}},
      {"nothing", {}},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Drop(c.urls)) << c.what;
    EXPECT_EQ(form->Caption, "Untitled - Pimbly Paint") << c.what;
  }
  // A refusal is silent: the drag is turned down and no message box appears.
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DropView, ADamagedPictureGivesTheOpenFailure) {
  QFile broken(dir.filePath(QStringLiteral("broken.bmp")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  // The leading "BM" is the signature of a bitmap, enough for the drop to be accepted, while the
  // rest can't be decoded. The failure therefore comes from opening, with a message, unlike the
  // silent refusals above.
  broken.write("BM not really a bitmap");
  broken.close();
  ASSERT_TRUE(Drop({QUrl::fromLocalFile(broken.fileName())}));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "Cannot open the file.\r\n\r\nThe file may be corrupt or not a valid picture file.");
  EXPECT_EQ(form->Caption, "Untitled - Pimbly Paint");
}

}  // namespace
}  // namespace pimbly::ui::testing
