#pragma once
// Every service from outside the window: message boxes, dialogs, the screen, the program
// folder, the clock. The Qt view implements it; tests use a scripted fake.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pimbly {

struct Control;
struct CommonDialog;
class Surface;
struct MaskedPicture;
struct PictureRequest;  // surface/io/picture_reader.h

enum class MsgStyle { OkError, OkPlain, YesNoCancelWarning };
enum class MsgAnswer { Ok, Yes, No, Cancel };

// How a Save dialog ended: a name chosen, cancelled, or a name the user may not write (the
// dialog has already said so).
enum class SaveChoice { Chosen, Cancelled, Denied };

// How reading a picture ended: read, refused (the reason says why), or ended by the person.
enum class ReadOutcome { Read, Refused, Cancelled };

// One printed page: the picture stretched into a rectangle measured in inches from the
// paper's top-left edge. Without a picture the page is ended empty.
struct PrintJob {
  int32_t copies = 1;
  int32_t orientation = 1;  // 1 portrait, 2 landscape
  const Surface* picture = nullptr;
  double left = 0, top = 0, width = 0, height = 0;
};

struct ScreenMetrics {
  int32_t widthPx = 0, heightPx = 0;
  int32_t workAreaHeightPx = 0;  // the screen less the panel along its bottom edge
};

// The few services every window needs are pure; the rest do nothing until a platform (or a
// test that cares) says otherwise, so a new service is one declaration and its real body.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual MsgAnswer MessageBox(const std::string& text, MsgStyle style,
                               const std::string& title) = 0;
  virtual ScreenMetrics Screen() = 0;
  // What the window's borders, title and menu bar take from its outer size, in twips.
  virtual int32_t FrameExtraWidth() { return 0; }
  virtual int32_t FrameExtraHeight() { return 0; }
  // Folder of the program's runtime data (pointer files, help, pictures), ending without "/".
  virtual std::string ProgramFolder() = 0;

  // Common dialogs. Each returns false when the user cancels; the dialog control carries the
  // settings in and the result out (FileName, ColorValue, Font ...).
  virtual bool ShowOpen(CommonDialog&) { return false; }
  virtual SaveChoice ShowSave(CommonDialog&) { return SaveChoice::Cancelled; }
  virtual bool ShowColor(CommonDialog&) { return false; }
  // The font dialog: Font (name, size, bold, italic, underline, strikethrough) and ColorValue
  // in and out; only installed fonts can be chosen.
  virtual bool ShowFont(CommonDialog&) { return false; }

  // Shows `control` on screen as it is now (long loops repaint as they go).
  virtual void Refresh(const Control&) {}
  virtual void SetFocus(const Control&) {}
  // Closes the main window (its unload prompt runs first).
  virtual void CloseWindow() {}
  virtual uint32_t ClockSeed() { return 0; }
  // Runs `work`, which touches nothing of the window, so that the window stays alive while it
  // lasts (a picture that takes seconds to decode); a failure it throws is thrown here. Where
  // nothing is on screen it simply runs.
  virtual void RunBusy(const std::function<void()>& work) { work(); }
  // Reads a picture from a file the program did not make (Open, the command line, a drop,
  // clip-art, recovery copies). The real program decodes it in a limited reader process while
  // the window stays alive, shows a busy indicator with progress for a read of over a second,
  // and ends the read at once on Escape or the indicator's Cancel button. Here it is read in
  // this process, inside RunBusy.
  virtual ReadOutcome ReadPicture(const PictureRequest& request, MaskedPicture& out,
                                  std::string& why);
  // Reads clip-art thumbnails one after another without holding the window: `onEach` is
  // called on the window's thread with the index and the thumbnail of each request that
  // could be read, in their order, and `onDone` once every request was tried. A later call
  // drops what is left of an earlier one, whose callbacks are then not called again. The real
  // program reads them in the background, in one reader process, a few at a time as the window
  // takes them; here they are all read before it returns.
  // Two lanes run side by side, each dropping only its own earlier requests: the catalogue's
  // reading of a whole category, and thumbnails read again for places scrolled back into view.
  using ThumbnailTaker = std::function<void(size_t index, MaskedPicture& thumbnail)>;
  enum class ThumbnailLane { Catalogue, Refill };
  virtual void ReadThumbnails(std::vector<PictureRequest> requests, ThumbnailTaker onEach,
                              std::function<void()> onDone,
                              ThumbnailLane lane = ThumbnailLane::Catalogue);

  // ---- Output: printing and the desktop background ----
  // The printer dialog: Copies and Orientation in and out; false when the user cancels. On
  // success `pageBottom` is the height of the chosen paper as it lies, in inches: the line
  // below which a picture would run off the page.
  virtual bool ShowPrinter(CommonDialog&, double& pageBottom) {
    pageBottom = 0;
    return false;
  }
  // Sends one page to the printer chosen last; throws when it cannot.
  virtual void PrintPage(const PrintJob&);
  // The folder for files the program writes for its user, created if need be; "" if none.
  virtual std::string UserDataFolder() { return {}; }
  // The folder for files the program can always make again (the older undo steps of a large
  // picture), created if need be; "" if none.
  virtual std::string CacheFolder() { return {}; }
  // Makes the picture file the current user's desktop wallpaper, keeping its placement;
  // false when no desktop service took it.
  virtual bool SetWallpaper(const std::string&) { return false; }
  // Clip-art library: the folders that may hold "Zorvane/", in the order they are tried, each
  // ending in "/". None: the program runs without a library.
  virtual std::vector<std::string> LibraryBases() { return {}; }

  // ---- The program's own pictures ----
  // The bytes of a picture the program comes with (button icons, palette swatches, brushes,
  // pointers), named by its place below the program folder ("brushes/sun.bmp"); false when
  // there is none. Read from the program folder unless the platform has them built in, as the
  // real program does so that starting opens no file for them.
  virtual bool OwnPicture(const std::string& name, std::vector<unsigned char>& bytes);
};

}  // namespace pimbly
