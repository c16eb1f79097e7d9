// Printing to a PDF file and setting the wallpaper through GNOME's settings, by the same code
// the program runs, read back with poppler and gsettings.
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/paint_window.h"
#include "output/output.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"
#include "ui/qt_output.h"

namespace pimbly::ui {
namespace {

using pimbly::testing::TempFolder;

// The printer is a PDF file on letter paper; the dialog answers with the orientation given.
class PdfPlatform : public pimbly::testing::FakePlatform {
 public:
  // Must be set before printing starts: ShowPrinter hands it to the printer it makes, and a later
  // change would not reach that printer.
  std::string pdf;
  // Lets the fake dialog answer first and fill in `dlg`; if it answers false, no printer is made
  // and `bottom` is left to the base. Otherwise a new printer is set up from the answer, replacing
  // the one from any earlier print.
  bool ShowPrinter(CommonDialog& dlg, double& bottom) override {
    if (!FakePlatform::ShowPrinter(dlg, bottom)) return false;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(pdf));
    printer_->setPageSize(QPageSize(QPageSize::Letter));
    // Puts the origin at the paper's corner instead of the corner inside the margins, so positions
    // on the page can be compared with inches from the page's edge.
    printer_->setFullPage(true);
    // The page is turned before PageBottom looks at it, because a turned letter page is 8.5 inches
    // high instead of 11. Any orientation other than 2 counts as portrait.
    printer_->setPageOrientation(dlg.Orientation == 2 ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait);
    bottom = PageBottom(*printer_);
    return true;
  }
  // Draws on the printer ShowPrinter made, so it may only run after a ShowPrinter that returned
  // true; before that `printer_` is null.
  void PrintPage(const PrintJob& job) override { PaintPage(*printer_, job); }

 private:
  std::unique_ptr<QPrinter> printer_;
};

// Runs a program to its end and gives back what it wrote to standard output, which may be empty. A
// program that cannot start, runs longer than a minute or exits with a code other than 0 gives
// nullopt.
std::optional<QByteArray> RunProgram(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return std::nullopt;
  return p.readAllStandardOutput();
}

struct Box {
  double left, top, right, bottom;  // inches from the page's top-left edge
};

// The dark pixels of the page rendered at `dpi`.
std::optional<Box> InkOnPage(const std::string& pdf, const TempFolder& folder, int dpi) {
  // The name has no extension because pdftoppm adds one itself: with -gray it writes a PGM file,
  // and -singlefile keeps a page number out of the name, so the result is page.pgm.
  const QString out = QString::fromStdString((folder / "page").string());
  if (!RunProgram(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                   QStringLiteral("-singlefile"), QString::fromStdString(pdf), out}))
    return std::nullopt;
  const QImage page(out + QStringLiteral(".pgm"));
  if (page.isNull()) return std::nullopt;
  // Starts with an inside-out box, so the first dark pixel sets all four sides. If there is none,
  // maxX stays -1, which marks a blank page.
  int minX = page.width(), minY = page.height(), maxX = -1, maxY = -1;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  // A blank page is a result, not a failure: the caller sees a box of zeros that misses its
  // expected edges, while nullopt is kept for a PDF that could not be rendered.
  if (maxX < 0) return Box{0, 0, 0, 0};
  // The 1 added on the right and at the bottom turns the last dark pixel into the far edge of the
  // ink. At 200 dpi a last dark row of 1499 gives 1500 / 200 = 7.5 inches.
  return Box{minX / double(dpi), minY / double(dpi), (maxX + 1) / double(dpi),
             (maxY + 1) / double(dpi)};
}

// Prints a wholly black picture through the window's own print command, then measures the ink on
// the rendered page. Position, size and paper orientation are all checked from the finished file.
TEST(PrintToPdf, A400By300PictureLandsAtItsInchesInBothOrientations) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  struct Case {
    int32_t orientation;
    Box expected;
    const char* pageSize;
  };
  // In landscape the height from 1.0 to 7.5 is 6.5 inches, leaving one inch of the 8.5 inch page.
  // The width shrinks by the same factor, 9.69 * 6.5 / 7.2675 = 8.667, so the right edge is at
  // 9.667. In portrait the picture is 7.27 by 5.4525 inches, the same 4 to 3 shape.
  const Case cases[] = {
      // Landscape on letter paper: made smaller to keep the one-inch margin at the bottom.
      {2, {1.0, 1.0, 1.0 + 9.69 * 6.5 / 7.2675, 7.5}, "792 x 612"},
      {1, {0.5, 0.5, 7.77, 5.9525}, "612 x 792"},
  };
  // Each orientation gets its own folder, platform and window, so the second case cannot read the
  // PDF or page image of the first.
  for (const Case& c : cases) {
    TempFolder folder;
    PdfPlatform platform;
    platform.pdf = (folder / "page.pdf").string();
    PaintWindow f(platform);
    f.OnLoad();
    f.SetPictureSize(f.canvas, 400, 300);
    // Black right up to the edges makes the ink's box the same as the picture's box; white parts
    // would not be found by InkOnPage.
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) f.canvas.Image.SetPixel(x, y, 0x000000);
    // The dialog's answer has to be waiting before OnPrint, which asks for it while it runs.
    platform.printers = {pimbly::testing::FakePlatform::PrinterChoice{1, c.orientation}};
    f.OnPrint();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages[0].text;

    const auto info = RunProgram(QStringLiteral("pdfinfo"), {QString::fromStdString(platform.pdf)});
    ASSERT_TRUE(info);
    // pdfinfo gives the size in points, 72 to the inch: 8.5 by 11 inches is 612 by 792, and
    // landscape swaps the two.
    EXPECT_TRUE(info->contains(QByteArray(c.pageSize) + " pts")) << info->data();
    // At 200 dpi a pixel is 0.005 inch, so the tolerance of 0.02 below allows four pixels of
    // rounding and smoothing at each edge.
    const std::optional<Box> ink = InkOnPage(platform.pdf, folder, 200);
    ASSERT_TRUE(ink) << "the PDF could not be rendered";
    EXPECT_NEAR(ink->left, c.expected.left, 0.02) << c.orientation;
    EXPECT_NEAR(ink->top, c.expected.top, 0.02) << c.orientation;
    EXPECT_NEAR(ink->right, c.expected.right, 0.02) << c.orientation;
    EXPECT_NEAR(ink->bottom, c.expected.bottom, 0.02) << c.orientation;
  }
}

// The dialog still answers normally; only the painting fails. That failure has to come back
// through OnPrint as exactly one message, and only its main sentence is looked for.
TEST(PrintToPdf, APrinterThatCannotStartShowsCodeTwo) {
  // A printer with no output file (what the dialog gives without any printer installed).
  class NoPrinter : public pimbly::testing::FakePlatform {
   public:
    void PrintPage(const PrintJob& job) override {
      QPrinter printer;
      printer.setOutputFormat(QPrinter::PdfFormat);
      PaintPage(printer, job);
    }
  } platform;
  PaintWindow f(platform);
  f.OnLoad();
  platform.printers = {pimbly::testing::FakePlatform::PrinterChoice{1, 1}};
  f.OnPrint();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].text.find("Cannot print the file."), std::string::npos);
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  // Remembers the old value before overwriting it. Only the pointer to the name is kept, so the
  // name must outlive this object, as string literals do.
  void Set(const char* name, const QByteArray& value) {
    saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    qputenv(name, value);
  }
  ~ScopedEnv() {
    // Goes backwards so that a variable set twice ends with its first value: if it was "a", then
    // set to "b" and "c", the loop puts back "b" and then "a".
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->was)
        qputenv(it->name, it->value);
      else
        qunsetenv(it->name);
    }
  }

 private:
  struct Saved {
    const char* name;
    QByteArray value;
    // Tells a variable that was unset from one that was set but empty; qgetenv gives an empty
    // value for both.
    bool was;
  };
  std::vector<Saved> saved_;
};

TEST(Wallpaper, GnomeSettingsTakeTheFileAndTheSecondUseOverwritesIt) {
  if (QStandardPaths::findExecutable(QStringLiteral("gsettings")).isEmpty())
    GTEST_SKIP() << "gsettings is not installed";
  TempFolder folder;
  // Declared after the folder, so it is destroyed first and the old environment is back before the
  // folder that the variables point into goes away.
  ScopedEnv env;
  // The keyfile backend keeps settings in a file under XDG_CONFIG_HOME. With that inside the
  // temporary folder, the wallpaper of whoever runs the tests stays as it is, and the later
  // `gsettings get` reads the same file.
  env.Set("GSETTINGS_BACKEND", "keyfile");
  env.Set("XDG_CONFIG_HOME", QByteArray::fromStdString((folder / "config").string()));
  env.Set("XDG_CURRENT_DESKTOP", "GNOME");
  // No session bus: the desktop portal is not there.
  env.Set("DBUS_SESSION_BUS_ADDRESS",
          QByteArray::fromStdString("unix:path=" + (folder / "no-bus").string()));
  // gsettings fails for a schema that is not installed, so this separates a machine without
  // GNOME's settings, where the test is skipped, from a real failure.
  if (!RunProgram(QStringLiteral("gsettings"),
                  {QStringLiteral("list-keys"), QStringLiteral("org.gnome.desktop.background")}))
    GTEST_SKIP() << "GNOME's background settings are not installed";

  // Sends the window's wallpaper request on to the real desktop function; everything else stays
  // fake.
  class Desktop : public pimbly::testing::FakePlatform {
   public:
    bool SetWallpaper(const std::string& path) override {
      return SetDesktopWallpaper(QString::fromStdString(path));
    }
  } platform;
  PaintWindow f(platform);
  f.OnLoad();
  platform.programFolder = (folder / "program").string();
  std::filesystem::create_directories(platform.programFolder);
  // A stroke makes the picture modified, so the check further down can show that setting the
  // wallpaper does not count as saving.
  f.OnCanvasPress(kLeftButton, 0, 10, 10);
  f.OnCanvasRelease(kLeftButton, 0, 20, 20);
  // Button 9, counted from 0, is Set Desktop. The second press has to write over the file of the
  // first.
  f.OnToolbarButton(9);
  f.OnToolbarButton(9);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(f.document.modified);
  // Counts the entries in the program folder: one file after two uses means that no second name
  // was made up.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(platform.programFolder),
                          std::filesystem::directory_iterator()),
            1);
  const auto uri =
      RunProgram(QStringLiteral("gsettings"),
                 {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.background"),
                  QStringLiteral("picture-uri")});
  ASSERT_TRUE(uri);
  // gsettings prints a string value in single quotes with a line end after it, hence the quotes
  // here and the trimming below.
  const std::string expected =
      "'file://" + (std::filesystem::path(platform.programFolder) / "MyFile.jpg").string() + "'";
  EXPECT_EQ(uri->trimmed().toStdString(), expected);
}

TEST(Wallpaper, NoDesktopServiceAtAllShowsError) {
  TempFolder folder;
  ScopedEnv env;
  // The folder is empty, so a search along PATH finds no helper program; with the bus address also
  // leading nowhere, the function has to return false.
  env.Set("PATH", QByteArray::fromStdString(folder.str()));  // no gsettings, no xfconf-query
  env.Set("DBUS_SESSION_BUS_ADDRESS",
          QByteArray::fromStdString("unix:path=" + (folder / "no-bus").string()));
  EXPECT_FALSE(SetDesktopWallpaper(QString::fromStdString((folder / "MyFile.jpg").string())));
}

}  // namespace
}  // namespace pimbly::ui
