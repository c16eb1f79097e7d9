// Start-up, the size clamp and the close prompt of the main window.
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/paint_window.h"
#include "app/window_tool_context.h"
#include "platform/translate.h"
#include "surface/numbers.h"

namespace pimbly {

PaintWindow::PaintWindow(Platform& platform)
    : tools_(MakeWindowToolContext(*this)), platform_(platform) {
  BuildDesign();
}

PaintWindow::~PaintWindow() = default;

int32_t PaintWindow::GetTaskBarSize() {
  const ScreenMetrics s = platform_.Screen();
  return (s.heightPx - s.workAreaHeightPx) * kTwipsPerPixel;
}

void PaintWindow::OnLoad() {
  Guarded([&] {
    zoom.step = 0.2;

    LoadBrushPictures();
    for (int i = 0; i < 8; ++i) {
      auto pic = std::make_unique<PictureBox>();
      pic->Name = "pic_" + std::to_string(i);
      pic->Visible = false;
      pic->AutoSize = true;
      pic->AssignPicture(brushImages[i]->Image);
      storedBrushes[i] = pic.get();
      runtimeControls.push_back(std::move(pic));
    }

    sizingAtStartup = true;
    const ScreenMetrics screen = platform_.Screen();
    Left = 0;
    Top = 0;
    Width = screen.widthPx * kTwipsPerPixel;
    Height = screen.heightPx * kTwipsPerPixel - GetTaskBarSize();
    sizingAtStartup = false;
    maxWindowHeight = Height;
    maxWindowWidth = Width;

    ApplyLayout();

    // Only the library's folder names are read here; no picture is decoded until a category
    // is chosen. Without a library there is no entry to select.
    LoadingBackgroundAndStamp();
    for (const auto& entry : stickerNames.List) stickerCategories.AddItem(entry);
    if (!stickerCategories.List.empty()) {
      stickerCategories.Text = stickerCategories.List[0];
      stickerCategories.ListIndex = 0;
      categoryTimer.Enabled = true;
    }

    PlaceLineStyleSamples();
    LoadButtonPictures();
    OnNew();

    toolIndex = ToolIndex(ToolId::Pencil);
    brushIndex = 0;
    style.fillStyle = 1;
    style.shapeFill = 0;
    canvas.BorderStyle = 1;
    eraserSquare.BackColor = style.fill;

    // The dialogs' own defaults already ask before overwriting a file and accept only
    // existing files to open, so they need no flags.

    canvas.Font = textBox.Font;

    ComputeDefaultPaintSize();
    canvas.SetSize(defaultCanvasWidth, defaultCanvasHeight);
    canvas.Left = toolbox.Width;
    canvas.Top = toolbarStrip.Height;

    document.history.Reset(canvas.Image, {canvas.Width, canvas.Height});
    PlaceResizeHandles();

    drawingAreaWidth = defaultCanvasWidth;
    drawingAreaHeight = defaultCanvasHeight;

    PlaceScrollBarsAndHelp();
    canvasHScroll.Visible = canvasVScroll.Visible = true;
    canvasHScroll.Enabled = canvasVScroll.Enabled = false;

    OpenHelp();
    if (!helpTopics.List.empty()) {
      helpTopics.ListIndex = 0;
      OnHelpTopicChosen();
    }

    OnBrushChosen(brushIndex);
    UpdateStatusBar(StatusHint::Tool);
    SetToolCursor();
    ShowDrawWidth();
    NameCanvas();
    OnFillStyleChosen(0);
  });
  // A start-up that stopped early must not leave the window unable to take its size.
  sizingAtStartup = false;
}

void PaintWindow::OnResize() {
  if (WindowState == kMinimized || sizingAtStartup) return;
  const int32_t w = Width;
  const int32_t h = CLng(Height);
  WindowState = kNormal;
  if (w > maxWindowWidth) Width = maxWindowWidth;
  if (h > maxWindowHeight) Height = CLng(maxWindowHeight);
  if (w == maxWindowWidth) Left = 0;
  if (h == maxWindowHeight) Top = 0;
}

void PaintWindow::OnClose(bool& Cancel) {
  Guarded([&] {
    if (!document.modified) return;
    switch (platform_.MessageBox(Tr("Messages", "Do you want to save the changes?"),
                                 MsgStyle::YesNoCancelWarning, kAppTitle)) {
      case MsgAnswer::No: document.modified = false; break;
      case MsgAnswer::Yes:
        OnSave();
        Cancel = document.modified;
        break;
      default: Cancel = true; break;
    }
  });
}

void PaintWindow::OnExit() {
  Guarded([this] { platform_.CloseWindow(); });
}

}  // namespace pimbly
