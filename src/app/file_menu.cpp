// New, Open, Save and Save As, and the caption that names the open file.
#include <cctype>
#include <stdexcept>

#include "app/paint_window.h"
#include "surface/io/picture_io.h"

namespace pimbly {

namespace {

const char* const kOpenFilter =
    "All Picture Files|*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.jpe;*.wmf;*.emf;*.ico;*.cur;*.png"
    "|Bitmaps (*.bmp;*.dib)|*.bmp;*.dib"
    "|GIF Images (*.gif)|*.gif"
    "|JPEG Images (*.jpg)|*.jpg;*.jpeg;*.jpe"
    "|MetaFiles (*.wmf;*.emf)|*.wmf;*.emf"
    "|Icons (*.ico;*.cur)|*.ico;*.cur"
    "|PNG Images (*.png)|*.png"
    "|All Files (*.*)|*.*";
const char* const kSaveFilter = "Bitmap Files (*.bmp) |*.bmp";

// Save writes bitmap data; only a bitmap's name may receive it.
bool IsBitmapName(const std::string& path) {
  const size_t dot = path.find_last_of("./");
  if (dot == std::string::npos || path[dot] != '.') return false;
  std::string ext = path.substr(dot + 1);
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ext == "bmp" || ext == "dib";
}

// The same folder and name as a bitmap: "photo.jpg" gives "photo.bmp".
std::string AsBitmapName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (hasExt ? path.substr(0, dot) : path) + ".bmp";
}

}  // namespace

// Asks to save unsaved changes. Returns false when the command must not go on: the user
// cancelled, or answered Yes and the picture is still unsaved (Save As cancelled or failed),
// which would otherwise throw the child's picture away.
static bool SavePrompt(PaintWindow& f) {
  if (!f.document.modified) return true;
  switch (f.platform().MessageBox("Do you want to save the changes?", MsgStyle::YesNoCancelWarning,
                                  kAppTitle)) {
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
  Surface picture;
  std::string why;
  // The reason goes to the log; the child sees the one message about the file.
  bool read = false;
  platform_.RunBusy([&] { read = LoadPicture(path, picture, &why); });
  if (!read) throw std::runtime_error("cannot open " + path + ": " + why);
  canvas.AssignPicture(picture);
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
          openDialog.Filter = kOpenFilter;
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
  // Writing bitmap data over a photo would destroy it and leave a file that lies about its
  // type: another picture is saved as a new bitmap beside it instead.
  if (!IsBitmapName(fileName)) {
    saveDialog.FileName = AsBitmapName(fileName);
    OnSaveAs();
    return;
  }
  std::string why;
  // What is saved is what the child sees: a floating selection included, its frame not.
  if (!SavePicture(PictureAsShown(), fileName, &why)) {
    ReportFailure(1, fileName + ": " + why);
    return;
  }
  document.modified = false;
  UpdateCaption();
}

void PaintWindow::OnSaveAs() {
  Guarded(
      [this] {
        saveDialog.DialogTitle = "Save As";
        saveDialog.Filter = kSaveFilter;
        saveDialog.DefaultExt = "bmp";
        // A name the user may not write ends Save As quietly: the dialog already said why.
        if (platform_.ShowSave(saveDialog) != SaveChoice::Chosen || saveDialog.FileName.empty())
          return;
        if (!IsBitmapName(saveDialog.FileName)) saveDialog.FileName += ".bmp";
        document.fileName = saveDialog.FileName;
        OnSave();
      },
      1);
}

}  // namespace pimbly
