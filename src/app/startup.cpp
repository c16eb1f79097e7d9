// Start-up, the size clamp and the close prompt of the main window.
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/frm_paint.h"
#include "surface/numbers.h"

namespace pimbly {

frmPaint::frmPaint(Platform& platform) : platform_(platform) { BuildDesign(); }

frmPaint::~frmPaint() = default;

int32_t frmPaint::GetTaskBarSize() {
  const ScreenMetrics s = platform_.Screen();
  return (s.heightPx - s.workAreaHeightPx) * kTwipsPerPixel;
}

void frmPaint::Form_Load() {
  Guarded([&] {
    dblZoomStep = 0.2;

    LoadBrushPictures();
    for (int i = 0; i < 8; ++i) {
      auto pic = std::make_unique<PictureBox>();
      pic->Name = "pic_" + std::to_string(i);
      pic->Visible = false;
      pic->AutoSize = true;
      pic->AssignPicture(Image5[i]->Image);
      picBrushes[i] = pic.get();
      runtimeControls.push_back(std::move(pic));
    }

    blnFormSizing = true;
    const ScreenMetrics screen = platform_.Screen();
    Left = 0;
    Top = 0;
    Width = screen.widthPx * kTwipsPerPixel;
    Height = screen.heightPx * kTwipsPerPixel - GetTaskBarSize();
    blnFormSizing = false;
    varMaxHeight = Height;
    lngMaxWidth = Width;

    ApplyLayout();

    // Only the library's folder names are read here; no picture is decoded until a category
    // is chosen. Without a library there is no entry to select.
    LoadingBackgroundAndStamp();
    for (const auto& entry : StampList.List) Combo1.AddItem(entry);
    if (!Combo1.List.empty()) {
      Combo1.Text = Combo1.List[0];
      Combo1.ListIndex = 0;
      Timer1.Enabled = true;
    }

    PlaceLineStyleSamples();
    LoadButtonPictures();
    mnuNew_Click();

    intTool = ToolIndex(ToolId::Pencil);
    lngBrush = 0;
    intFillStyle = 1;
    lngShapeFill = 0;
    picPaint.BorderStyle = 1;
    Picture8.BackColor = lblFillColor.BackColor;

    // The dialogs' own defaults already ask before overwriting a file and accept only
    // existing files to open, so they need no flags.

    picPaint.Font = txtText.Font;

    ComputeDefaultPaintSize();
    picPaint.SetSize(conDefaultPaintWidth, conDefaultPaintHeight);
    picPaint.Left = fraTools.Width;
    picPaint.Top = fraStandardToolBar.Height;

    StoreCanvasInSlot(0, nullptr);
    AdjustPaintResizeBox();

    StandardDrawingAreawidth = conDefaultPaintWidth;
    StandardDrawingAreaHeight = conDefaultPaintHeight;

    PlaceScrollBarsAndHelp();
    hscPaint.Visible = vscPaint.Visible = true;
    hscPaint.Enabled = vscPaint.Enabled = false;

    OpenHelp();
    if (!List1.List.empty()) {
      List1.ListIndex = 0;
      List1_Click();
    }

    Image5_Click(lngBrush);
    sta.Panels[0].Width = sta.Width / 4;
    UpdateStatusBar(0, 0, 0, 0, false);
    SetToolCursor();
    Frame1.Caption = "Draw Width (" + std::to_string(picPaint.Image.DrawWidth) + ")";
    mnuFS_Click(0);
  });
  // A start-up that stopped early must not leave the window unable to take its size.
  blnFormSizing = false;
}

void frmPaint::Form_Resize() {
  if (WindowState == kMinimized || blnFormSizing) return;
  const int32_t w = Width;
  const int32_t h = CLng(Height);
  WindowState = kNormal;
  if (w > lngMaxWidth) Width = lngMaxWidth;
  if (h > varMaxHeight) Height = CLng(varMaxHeight);
  if (w == lngMaxWidth) Left = 0;
  if (h == varMaxHeight) Top = 0;
}

void frmPaint::Form_Unload(bool& Cancel) {
  Guarded([&] {
    if (!blnModified) return;
    switch (platform_.MessageBox("Do you want to save the changes?", MsgStyle::YesNoCancelWarning,
                                 kAppTitle)) {
      case MsgAnswer::No: blnModified = false; break;
      case MsgAnswer::Yes:
        mnuSave_Click();
        Cancel = blnModified;
        break;
      default: Cancel = true; break;
    }
  });
}

void frmPaint::mnuExit_Click() {
  Guarded([this] { platform_.CloseWindow(); });
}

}  // namespace pimbly
