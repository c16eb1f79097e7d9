#pragma once
// The window's outside services on Qt: message boxes, the file and colour dialogs, the
// screen, the program folder, repainting on demand.
#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

class QPrinter;

namespace pimbly::ui {

class MainWindow;
class ThumbnailQueue;

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;
  // The window that dialogs belong to and that Refresh, SetFocus and CloseWindow act on.
  void Attach(MainWindow* window) { window_ = window; }

  MsgAnswer MessageBox(const std::string& text, MsgStyle style, const std::string& title) override;
  ScreenMetrics Screen() override;
  int32_t FrameExtraWidth() override;
  int32_t FrameExtraHeight() override;
  std::string ProgramFolder() override;
  bool ShowOpen(CommonDialog& dlg) override;
  SaveChoice ShowSave(CommonDialog& dlg) override;
  bool ShowColor(CommonDialog& dlg) override;
  bool ShowFont(CommonDialog& dlg) override;
  void Refresh(const Control& control) override;
  void SetFocus(const Control& control) override;
  void CloseWindow() override;
  void RunBusy(const std::function<void()>& work) override;
  ReadOutcome ReadPicture(const PictureRequest& request, MaskedPicture& out,
                          std::string& why) override;
  void ReadThumbnails(std::vector<PictureRequest> requests, ThumbnailTaker onEach,
                      std::function<void()> onDone, ThumbnailLane lane) override;
  uint32_t ClockSeed() override;
  std::vector<std::string> LibraryBases() override;
  bool OwnPicture(const std::string& name, std::vector<unsigned char>& bytes) override;

  // Printing and the desktop background (ui/qt_output.cpp does the work).
  bool ShowPrinter(CommonDialog& dlg, double& pageBottom) override;
  void PrintPage(const PrintJob& job) override;
  std::string UserDataFolder() override;
  std::string CacheFolder() override;
  bool SetWallpaper(const std::string& path) override;

 private:
  MainWindow* window_ = nullptr;
  std::shared_ptr<QPrinter> printer_;              // the printer chosen in the last print dialog
  std::unique_ptr<ThumbnailQueue> thumbnails_[2];  // one for each lane, made on first use
};

// "label|*.a;*.b|label|*.c" as Qt's name filters: "label (*.a *.A *.b *.B)". Patterns match
// either case, since pictures from cameras and other systems often carry upper-case names.
QStringList NameFilters(const std::string& filter);
// A message's line breaks as Qt shows them.
QString MessageText(const std::string& text);

}  // namespace pimbly::ui
