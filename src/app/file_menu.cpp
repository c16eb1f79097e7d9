// New, Open, Save and Save As, and the caption that names the open file.
#include <stdexcept>
#include <utility>

#include "app/paint_window.h"
#include "platform/translate.h"
#include "surface/io/masked_picture.h"
#include "surface/io/picture_io.h"
#include "surface/io/picture_reader.h"

namespace pimbly {

namespace {

// Translated whole: a translator keeps the patterns after each "|" as they are.
const char* const kOpenFilter =
    TR_NOOP("Files",
            "All Picture Files|*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.jpe;*.wmf;*.emf;*.ico;*.cur;*.png"
            "|Bitmaps (*.bmp;*.dib)|*.bmp;*.dib"
            "|GIF Images (*.gif)|*.gif"
            "|JPEG Images (*.jpg)|*.jpg;*.jpeg;*.jpe"
            "|MetaFiles (*.wmf;*.emf)|*.wmf;*.emf"
            "|Icons (*.ico;*.cur)|*.ico;*.cur"
            "|PNG Images (*.png)|*.png"
            "|All Files (*.*)|*.*");
// Save As writes either kind; the name's extension says which.
const char* const kSaveFilter =
    TR_NOOP("Files", "Bitmap Files (*.bmp)|*.bmp|PNG Images (*.png)|*.png");
constexpr int32_t kBitmapFilter = 1, kPngFilter = 2;

// The same folder and name as a PNG: "photo.jpg" gives "photo.png".
std::string AsPngName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (hasExt ? path.substr(0, dot) : path) + ".png";
}

}  // namespace

// Asks to save unsaved changes. Returns false when the command must not go on: the user
// cancelled, or answered Yes and the picture is still unsaved (Save As cancelled or failed),
// which would otherwise throw the child's picture away.
static bool SavePrompt(PaintWindow& f) {
  if (!f.document.modified) return true;
  switch (f.platform().MessageBox(Tr("Messages", "Do you want to save the changes?"),
                                  MsgStyle::YesNoCancelWarning, kAppTitle)) {
    case MsgAnswer::Yes: f.OnSave(); return !f.document.modified;
    case MsgAnswer::No: return true;
    default: return false;
  }
}

void PaintWindow::UpdateCaption() {
  Guarded([this] { Caption = document.Caption(); });
}

void PaintWindow::OnNew() {
  Guarded([this] {
    if (!SavePrompt(*this)) return;
    canvas.Image.Cls();
    document.modified = false;
    document.fileName.clear();
    UpdateCaption();
    gesture.polygonStarted = false;
    gesture.polygonPoints.assign(1, PointL{});
    for (auto& h : curveHandles) h->Visible = false;
    PlaceResizeHandles();
    ResetHistory();
    floatingSelection.Visible = false;
    SetSelectionCommandsEnabled(false);
  });
}

// Open's third step: New, then the picture at `path` with its name in the caption. A failure
// throws, after New has run.
void PaintWindow::LoadIntoCanvas(const std::string& path) {
  document.modified = false;
  OnNew();
  MaskedPicture picture;
  std::string why;
  PictureRequest request;
  request.path = path;
  // The reason goes to the log; the child sees the one message about the file. A read the
  // child ended leaves the new picture, with nothing to tell.
  switch (platform_.ReadPicture(request, picture, why)) {
    case ReadOutcome::Read: break;
    case ReadOutcome::Cancelled: LogFailure("opening " + path + " was cancelled"); return;
    case ReadOutcome::Refused: throw std::runtime_error("cannot open " + path + ": " + why);
  }
  canvas.AssignPicture(std::move(picture.Image));
  OnCanvasResized();
  document.fileName = path;
  UpdateCaption();
  ResetHistory();
  SelectTool(ToolIndex(ToolId::Magnifier));
}

void PaintWindow::OnOpen() {
  // Every failure of Open, the file's or not, gives the one message about the file.
  Guarded(
      [this] {
        if (SavePrompt(*this)) {
          openDialog.Filter = Tr("Files", kOpenFilter);
          openDialog.FilterIndex = 1;
          if (platform_.ShowOpen(openDialog) && !openDialog.FileName.empty())
            LoadIntoCanvas(openDialog.FileName);
        }
        OnResize();
        PlaceResizeHandles();
      },
      3);
}

void PaintWindow::OpenNamedFile(const std::string& path) {
  Guarded(
      [this, &path] {
        if (SavePrompt(*this) && !path.empty()) LoadIntoCanvas(path);
        OnResize();
        PlaceResizeHandles();
      },
      3);
}

void PaintWindow::OnSave() {
  const std::string& fileName = document.fileName;
  if (fileName.empty()) {
    OnSaveAs();
    return;
  }
  // Writing a bitmap or PNG over a photo would destroy it and leave a file that lies about its
  // type: another picture is saved as a new PNG beside it instead.
  const std::optional<SaveFormat> format = SaveFormatOf(fileName);
  if (!format) {
    saveDialog.FileName = AsPngName(fileName);
    OnSaveAs();
    return;
  }
  std::string why;
  // What is saved is what the child sees: a floating selection included, its frame not.
  if (!SavePicture(PictureAsShown(), fileName, &why, *format)) {
    ReportFailure(1, fileName + ": " + why);
    return;
  }
  document.modified = false;
  UpdateCaption();
}

void PaintWindow::OnSaveAs() {
  Guarded(
      [this] {
        saveDialog.DialogTitle = Tr("Files", "Save As");
        saveDialog.Filter = Tr("Files", kSaveFilter);
        // The type shown first is the offered name's; a bare name gets the chosen type's
        // extension.
        const std::optional<SaveFormat> offered = SaveFormatOf(saveDialog.FileName);
        if (offered)
          saveDialog.FilterIndex = *offered == SaveFormat::kPng ? kPngFilter : kBitmapFilter;
        if (saveDialog.FilterIndex != kPngFilter) saveDialog.FilterIndex = kBitmapFilter;
        saveDialog.DefaultExt = saveDialog.FilterIndex == kPngFilter ? "png" : "bmp";
        // A name the user may not write ends Save As quietly: the dialog already said why.
        if (platform_.ShowSave(saveDialog) != SaveChoice::Chosen || saveDialog.FileName.empty())
          return;
        if (!SaveFormatOf(saveDialog.FileName))
          saveDialog.FileName += saveDialog.FilterIndex == kPngFilter ? ".png" : ".bmp";
        document.fileName = saveDialog.FileName;
        OnSave();
      },
      1);
}

}  // namespace pimbly
