// Design-time properties of every control: what the window looks like before start-up lays
// it out. Sizes are twips unless the container places its children in pixels.
#include <string>

#include "app/paint_window.h"
#include "platform/translate.h"

namespace pimbly {

namespace {

template <class T>
T& Place(T& c, const std::string& name, Control* container, int32_t l, int32_t t, int32_t w,
         int32_t h, int32_t index = -1) {
  c.Name = name;
  c.Container = container;
  c.Index = index;
  c.Left = l;
  c.Top = t;
  c.Width = w;
  c.Height = h;
  return c;
}

PictureBox& PlacePicture(PictureBox& p, const std::string& name, Control* container, int32_t l,
                         int32_t t, int32_t w, int32_t h, int32_t index = -1) {
  Place(p, name, container, l, t, 0, 0, index);
  p.SetSize(w, h);
  return p;
}

constexpr Color kGreen = 0x008000;
constexpr Color kLightGreen = 0x00C000;
constexpr Color kToolFace = 0xC0FFFF;
constexpr Color kOrange = 0x0080FF;
constexpr Color kBlue = 0xFF0000;
constexpr Color kRed = 0x0000FF;
constexpr Color kGrey = 0x808080;
constexpr Color kDarkOlive = 0x2F6B55;
constexpr Color kYellow = 0x00FFFF;

}  // namespace

void PaintWindow::BuildDesign() {
  // Every control is set up in stacking order: a container before what it holds, and among
  // the controls of one container from the bottom of the stack to the top. Setup records the
  // controls the view shows, in that order; Place sets up those that never show.
  const auto Setup = [this](auto& c, const std::string& name, Control* container, int32_t l,
                            int32_t t, int32_t w, int32_t h, int32_t index = -1) -> auto& {
    controls.push_back(&c);
    return Place(c, name, container, l, t, w, h, index);
  };
  const auto SetupPicture = [this](PictureBox& p, const std::string& name, Control* container,
                                   int32_t l, int32_t t, int32_t w, int32_t h,
                                   int32_t index = -1) -> PictureBox& {
    controls.push_back(&p);
    return PlacePicture(p, name, container, l, t, w, h, index);
  };

  Caption = kAppTitle;
  BuildToolbar();

  // Work area and canvas, below every panel so that a large picture slides under them.
  SetupPicture(workArea, "workArea", nullptr, 0, 0, 15870, 7500);
  workArea.BackColor = kGrey;
  SetupPicture(canvas, "canvas", nullptr, 1695, 975, 8265, 6030);
  canvas.BackColor = canvas.Image.BackColor = kWhite;
  canvas.ScalePixels = true;
  canvas.AutoSize = true;
  canvas.Image.Cls();
  // What lies on the canvas, from the bottom of the stack to the top; the view shows the
  // magnified view above the canvas. Those on the canvas are placed in pixels.
  Setup(floatingSelection, "floatingSelection", &canvas, 0, 0, 0, 0);
  floatingSelection.Visible = false;
  floatingSelection.AutoSize = true;
  floatingSelection.ScalePixels = true;              // its events arrive in its own pixels
  floatingSelection.MousePointer = kPointerSizeAll;  // it can be dragged
  floatingSelection.Image.BackColor = kWhite;
  // The stamp shadow and the eraser square only show where the tool acts: the pointer goes
  // through them to the canvas.
  Setup(stampShadow, "stampShadow", &canvas, 0, 0, 32, 32);
  stampShadow.Enabled = false;
  stampShadow.Visible = false;
  for (int i = 0; i < 4; ++i) {
    curveHandles[i] = std::make_unique<PictureBox>(ControlKind::Image);
    Setup(*curveHandles[i], "curveHandles", &canvas, 0, 0, 12, 12, i);
    curveHandles[i]->Visible = false;
    // Yellow grips with a dark rim, easy to see on any picture.
    Surface& grip = curveHandles[i]->Image;
    grip.Resize(12, 12);
    grip.FillColor = 0x00FFFF;
    grip.FillStyle = kFillSolid;
    grip.Box(0, 0, 11, 11, 0x404040);
    curveHandles[i]->HasPicture = true;
  }
  Setup(eraserSquare, "eraserSquare", &canvas, 0, 0, 13, 13);
  eraserSquare.Visible = false;
  eraserSquare.Enabled = false;
  eraserSquare.BorderStyle = 1;
  Setup(textBox, "textBox", &canvas, 0, 0, 100, 20);
  textBox.Visible = false;
  Place(textMeasure, "textMeasure", &canvas, 0, 0, 0, 0);
  textMeasure.Visible = false;
  Setup(zoomView, "zoomView", nullptr, 0, 0, 0, 0);
  zoomView.Visible = false;
  zoomView.ScalePixels = true;
  Setup(zoomSelection, "zoomSelection", &zoomView, 0, 0, 0, 0);
  zoomSelection.Visible = false;
  zoomSelection.ScalePixels = true;
  zoomSelection.MousePointer = kPointerSizeAll;
  // Like the canvas's stamp shadow, it lets the pointer through to the view.
  Setup(zoomTextBox, "zoomTextBox", &zoomView, 0, 0, 100, 20);
  zoomTextBox.Visible = false;
  Setup(zoomStampShadow, "zoomStampShadow", &zoomView, 0, 0, 0, 0);
  zoomStampShadow.Visible = false;
  zoomStampShadow.Enabled = false;
  Setup(canvasHScroll, "canvasHScroll", nullptr, 0, 0, 4000, 300);
  canvasHScroll.SmallChange = 15;
  canvasHScroll.LargeChange = 100;
  Setup(canvasVScroll, "canvasVScroll", nullptr, 0, 0, 300, 4000);
  canvasVScroll.SmallChange = 15;
  canvasVScroll.LargeChange = 1000;
  for (int i = 0; i < 3; ++i) {
    resizeHandles[i] = std::make_unique<PictureBox>();
    SetupPicture(*resizeHandles[i], "resizeHandles", nullptr, 0, 0, 70, 70, i);
    resizeHandles[i]->BackColor = 0x800000;
    // West-east, north-south and diagonal sizing arrows.
    static const int32_t kSizePointers[3] = {kPointerSizeWE, kPointerSizeNS, kPointerSizeNWSE};
    resizeHandles[i]->MousePointer = kSizePointers[i];
  }

  // Toolbar strip and its buttons.
  SetupPicture(toolbarStrip, "toolbarStrip", nullptr, 0, 0, 15870, 975);
  toolbarStrip.BackColor = kGreen;
  for (int i = 0; i < 18; ++i) {
    toolbarButtons[i] = std::make_unique<PictureBox>();
    auto& b = *toolbarButtons[i];
    SetupPicture(b, "toolbarButtons", &toolbarStrip, 120 + 840 * i, 120, 735, 735, i);
    b.PictureFile = std::string("icons/toolbar/") + toolbarCommands[i].picture + ".bmp";
    b.ToolTipText = b.AccessibleName = Tr("Toolbar", toolbarCommands[i].tooltip);
    b.BackColor = kGreen;
  }
  Place(setBackgroundButton, "setBackgroundButton", nullptr, 0, 0, 1500, 375);
  setBackgroundButton.Caption = Tr("Window", "Set as Background");
  setBackgroundButton.Visible = false;

  // Toolbox.
  SetupPicture(toolbox, "toolbox", nullptr, 0, 975, 1695, 6900);
  toolbox.BackColor = kLightGreen;
  for (int i = 0; i < kToolCount; ++i) {
    const bool left = i <= 8;
    const int row = left ? i : (i >= ToolIndex(ToolId::Unused) ? 8 : i - 9);
    toolButtons[i] = std::make_unique<PictureBox>();
    auto& b = *toolButtons[i];
    SetupPicture(b, "toolButtons", &toolbox, left ? 120 : 870, 120 + 750 * row, 705, 705, i);
    b.BackColor = kToolFace;
    const ToolRow& tool = ToolRowFor(i);
    b.ToolTipText = Tr("Tools", tool.tooltip);
    b.AccessibleName = Tr("Tools", tool.name);
    if (*tool.picture) b.PictureFile = std::string("icons/toolbox/") + tool.picture + ".bmp";
    b.Visible = tool.id != ToolId::Unused;
    toolFrames[i] = std::make_unique<Shape>();
    auto& s = *toolFrames[i];
    Setup(s, "toolFrames", &b, 0, 0, 705, 705, i);
    s.BorderColor = kBlue;
    s.BorderWidth = 2;
    s.Visible = false;
  }

  // Colour panel.
  SetupPicture(colourPanel, "colourPanel", nullptr, 13680, 975, 2190, 6900);
  colourPanel.BackColor = kLightGreen;
  SetupPicture(palettePanel, "palettePanel", &colourPanel, 0, 0, 2190, 4200);
  palettePanel.BackColor = kLightGreen;
  for (int i = 0; i < 16; ++i) {
    swatches[i] = std::make_unique<PictureBox>();
    auto& c = *swatches[i];
    SetupPicture(c, "swatches", &palettePanel, 120 + 975 * (i / 8), 120 + 510 * (i % 8), 975, 495,
                 i);
    char file[32];
    std::snprintf(file, sizeof file, "palette/swatch%02d.bmp", i);
    c.PictureFile = file;
    c.AccessibleName = Tr("Colours", kPaletteColourNames[i]);
  }
  Setup(colourBoxesFrame, "colourBoxesFrame", &colourPanel, 120, 4260, 1950, 795);
  colourBoxesFrame.BorderColor = kWhite;
  colourBoxesFrame.BorderWidth = 2;
  Setup(foregroundColourBox, "foregroundColourBox", &colourPanel, 240, 4320, 975, 495);
  foregroundColourBox.BackColor = style.foreground;
  foregroundColourBox.BorderStyle = 1;
  Setup(fillColourBox, "fillColourBox", &colourPanel, 960, 4440, 975, 495);
  fillColourBox.BackColor = style.fill;
  fillColourBox.BorderStyle = 1;
  SetForegroundColour(style.foreground);  // their names too
  SetFillColour(style.fill);

  Setup(widthFrame, "widthFrame", &colourPanel, 120, 5160, 1950, 1020).Caption =
      Tr("Window", "Draw Width");
  widthFrame.BackColor = kLightGreen;
  Setup(widthSlider, "widthSlider", &widthFrame, 120, 300, 1710, 375);
  widthSlider.Min = kMinDrawWidth;
  widthSlider.Max = kMaxDrawWidth;
  widthSlider.Value = style.width;
  Setup(widthSample, "widthSample", &widthFrame, 0, 0, 0, 0);
  widthSample.X1 = 240;
  widthSample.X2 = 1710;
  widthSample.Y1 = widthSample.Y2 = 810;
  widthSample.BorderWidth = 3;

  Setup(lineStyleFrame, "lineStyleFrame", &colourPanel, 120, 6270, 1950, 780).Caption =
      Tr("Window", "Line Style");
  lineStyleFrame.BackColor = kLightGreen;
  lineStyleFrame.AccessibleName = lineStyleButton.AccessibleName =
      Fill(Tr("Window", "Line style: %1"),
           {Tr("Line styles", kLineStyleNames[style.lineStyle].tooltip)});
  SetupPicture(lineStyleButton, "lineStyleButton", &lineStyleFrame, 0, 0, 1605, 330);
  Setup(lineStyleSample, "lineStyleSample", &lineStyleButton, 0, 0, 0, 0);

  Setup(fillStyleFrame, "fillStyleFrame", &colourPanel, 120, 7140, 1950, 1140).Caption =
      Tr("Window", "Fill Style");
  fillStyleFrame.BackColor = kLightGreen;
  SetupPicture(fillStyleButton, "fillStyleButton", &fillStyleFrame, 127, 240, 1695, 855);
  Setup(fillStyleSample, "fillStyleSample", &fillStyleButton, 240, 120, 1215, 615);
  fillStyleSample.FillStyle = kFillSolid;
  Setup(colourPanelScroll, "colourPanelScroll", &colourPanel, 0, 0, 255, 0);
  colourPanelScroll.Visible = false;
  colourPanelScroll.SmallChange = 1;
  colourPanelScroll.LargeChange = 20;

  Setup(statusBar, "statusBar", nullptr, 0, 0, 15870, 375);

  // Line style pop-up.
  SetupPicture(lineStylePopup, "lineStylePopup", nullptr, 0, 0, 1725, 2250);
  lineStylePopup.BackColor = kOrange;
  lineStylePopup.Visible = false;
  lineStylePopup.Tag = "1";
  for (int i = 0; i < 6; ++i) {
    lineStyleRows[i] = std::make_unique<PictureBox>();
    SetupPicture(*lineStyleRows[i], "lineStyleRows", &lineStylePopup, 60, 60 + 360 * i, 1605, 330,
                 i);
    lineStyleRowSamples[i] = std::make_unique<LineControl>();
    auto& l = *lineStyleRowSamples[i];
    Setup(l, "lineStyleRowSamples", lineStyleRows[i].get(), 0, 0, 0, 0, i);
    l.X1 = 240;
    l.X2 = 1365;
    l.Y1 = l.Y2 = 165;
    l.LineStyle = i;
  }
  for (int i = 0; i < kLineStyleCount; ++i)
    lineStyleRows[i]->ToolTipText = Tr("Line styles", kLineStyleNames[i].tooltip);
  Setup(lineStyleMark, "lineStyleMark", &lineStylePopup, 0, 0, 0, 0);
  lineStyleMark.BorderColor = kBlue;
  lineStyleMark.BorderWidth = 2;

  // Fill style pop-up.
  SetupPicture(fillStylePopup, "fillStylePopup", nullptr, 0, 0, 2310, 3375);
  fillStylePopup.BackColor = kToolFace;
  fillStylePopup.Visible = false;
  Setup(fillStylePopupFrame, "fillStylePopupFrame", &fillStylePopup, 120, 60, 2070, 3195).Caption =
      Tr("Window", "Fill Style");
  fillStylePopupFrame.BackColor = kToolFace;
  for (int i = 0; i < 8; ++i) {
    fillStyleCells[i] = std::make_unique<PictureBox>();
    SetupPicture(*fillStyleCells[i], "fillStyleCells", &fillStylePopupFrame, i % 2 ? 1095 : 120,
                 300 + 720 * (i / 2), 855, 615, i);
    fillStyleCells[i]->BackColor = kWhite;
    fillStyleCellSamples[i] = std::make_unique<Shape>();
    auto& s = *fillStyleCellSamples[i];
    Setup(s, "fillStyleCellSamples", fillStyleCells[i].get(), 0, 0, 855, 615, i);
    s.FillStyle = i;
    s.FillColor = kOrange;
  }
  Setup(fillStyleMark, "fillStyleMark", &fillStylePopupFrame, 0, 0, 855 + 40, 615 + 40);
  fillStyleMark.BorderColor = kBlue;
  fillStyleMark.BorderWidth = 2;
  for (int i = 0; i < 6; ++i) {
    styleButtonPictures[i] = std::make_unique<PictureBox>(ControlKind::Image);
    Place(*styleButtonPictures[i], "styleButtonPictures", nullptr, 0, 0, 0, 0, i);
    styleButtonPictures[i]->Visible = false;
  }

  // Brush album.
  // In the colour panel, over its lower frames, so it scrolls with them on a short screen.
  SetupPicture(brushAlbum, "brushAlbum", &colourPanel, 0, 0, 2190, 4200);
  brushAlbum.BackColor = kLightGreen;
  brushAlbum.Visible = false;
  Setup(brushAlbumFrame, "brushAlbumFrame", &brushAlbum, 0, 0, 1950, 3840).Caption =
      Tr("Window", "Brushes");
  brushAlbumFrame.BackColor = kLightGreen;
  for (int i = 0; i < 8; ++i) {
    brushCells[i] = std::make_unique<PictureBox>();
    SetupPicture(*brushCells[i], "brushCells", &brushAlbumFrame, 0, 0, 735, 735, i);
    brushCells[i]->BackColor = kWhite;
    brushImages[i] = std::make_unique<PictureBox>(ControlKind::Image);
    SetupPicture(*brushImages[i], "brushImages", brushCells[i].get(), 0, 0, 480, 480, i);
  }
  PlacePicture(brushWork, "brushWork", nullptr, 0, 0, 480, 480);
  PlacePicture(brushStamp, "brushStamp", nullptr, 0, 0, 480, 480);
  brushWork.Visible = brushStamp.Visible = false;
  brushWork.BackColor = brushStamp.BackColor = kWhite;

  // Sticker strip.
  SetupPicture(stickerStrip, "stickerStrip", nullptr, 0, 0, 2190, 6900);
  stickerStrip.BackColor = kLightGreen;
  stickerStrip.Visible = false;
  SetupPicture(libraryIndicator, "libraryIndicator", &stickerStrip, 0, 0, 135, 135);
  libraryIndicator.BackColor = kRed;
  Setup(stickerCategoryFrame, "stickerCategoryFrame", &stickerStrip, 0, 120, 1950, 840).Caption =
      Tr("Window", "Sprite");
  stickerCategoryFrame.BackColor = kLightGreen;
  Setup(stickerCategories, "stickerCategories", &stickerCategoryFrame, 120, 300, 1710, 315);
  stickerCategories.AccessibleName = Tr("Window", "Sticker category");
  Setup(stickerListFrame, "stickerListFrame", &stickerStrip, 0, 0, 1950, 7000);
  stickerListFrame.BackColor = kLightGreen;
  SetupPicture(stickerWindow, "stickerWindow", &stickerListFrame, 0, 0, 1335, 6640);
  SetupPicture(stickerContents, "stickerContents", &stickerWindow, 0, 0, 1335, 6640);
  Setup(stickerScroll, "stickerScroll", &stickerListFrame, 0, 0, 255, 6640);
  stickerCells.push_back(std::make_unique<PictureBox>());
  SetupPicture(*stickerCells[0], "stickerCells", &stickerContents, 0, 100, 1335, 990, 0);
  stickerCells[0]->BackColor = kWhite;
  stickerImages.push_back(std::make_unique<PictureBox>(ControlKind::Image));
  SetupPicture(*stickerImages[0], "stickerImages", stickerCells[0].get(), 0, 0, 1335, 990, 0);

  // Help panel.
  SetupPicture(helpPanel, "helpPanel", nullptr, 0, 0, 7200, 5400);
  helpPanel.BackColor = kToolFace;
  helpPanel.Visible = false;
  Setup(helpFrame, "helpFrame", &helpPanel, 0, 0, 0, 0);
  SetupPicture(helpTitleBar, "helpTitleBar", &helpPanel, 0, 0, 7200, 500);
  helpTitleBar.BackColor = kBlue;
  Setup(helpTitle, "helpTitle", &helpTitleBar, 0, 0, 900, 285).Caption = Tr("Window", "Help");
  helpTitle.BackColor = kBlue;
  helpTitle.ForeColor = kWhite;
  SetupPicture(helpCloseBox, "helpCloseBox", &helpTitleBar, 0, 0, 375, 375);
  helpCloseBox.BackColor = kRed;
  Setup(helpCloseMark, "helpCloseMark", &helpCloseBox, 0, 0, 195, 255).Caption = "X";
  helpCloseMark.BackColor = kRed;
  helpCloseMark.ForeColor = kWhite;
  Setup(helpTopics, "helpTopics", &helpPanel, 120, 620, 2400, 4600);
  helpTopics.AccessibleName = Tr("Window", "Help topics");
  helpCloseBox.AccessibleName = Tr("Window", "Close the help");
  SetupPicture(helpTextFrame, "helpTextFrame", &helpPanel, 2640, 620, 4440, 4660);
  helpTextFrame.BackColor = kSystemFace;
  Setup(helpTopicTitle, "helpTopicTitle", &helpTextFrame, 120, 60, 4200, 300);
  Setup(helpText, "helpText", &helpTextFrame, 120, 420, 4200, 4120);
  helpTopics.Font = {"MS Sans Serif", 12, true};
  helpTopicTitle.BackColor = kDarkOlive;
  helpTopicTitle.ForeColor = kYellow;
  helpTopicTitle.Font.Bold = true;
  helpTopicTitle.CentredCaption = true;
  helpText.Font = {"Monospace", 12, true};
  helpText.MultiLine = true;

  // Hidden container of the catalogue.
  PlacePicture(catalogueHolder, "catalogueHolder", nullptr, 0, 0, 1000, 1000);
  catalogueHolder.Visible = false;
  Setup(categoryTimer, "categoryTimer", &catalogueHolder, 0, 0, 0, 0);
  categoryTimer.Interval = 50;
  categoryTimer.Enabled = false;
  Place(stickerNames, "stickerNames", &catalogueHolder, 0, 0, 0, 0);
  Place(sceneNames, "sceneNames", &catalogueHolder, 0, 0, 0, 0);

  // Companions of the canvas that never show.
  Place(effectScratch, "effectScratch", nullptr, 0, 0, 0, 0);
  effectScratch.Visible = false;
  effectScratch.Image.BackColor = kWhite;
  Place(lastScene, "lastScene", nullptr, 0, 0, 0, 0);
  lastScene.Visible = false;
  lastScene.AutoSize = true;

  // Dialogs.
  Place(openDialog, "openDialog", nullptr, 0, 0, 0, 0);
  Place(saveDialog, "saveDialog", nullptr, 0, 0, 0, 0);
  Place(fontDialog, "fontDialog", nullptr, 0, 0, 0, 0);
  Place(printDialog, "printDialog", nullptr, 0, 0, 0, 0);
  Place(colourDialog, "colourDialog", nullptr, 0, 0, 0, 0);

  BuildMenus();
  // The buttons take their entries' states: Paste waits for the first Copy or Cut.
  DisableCommandsWithoutAction();
  NameRegions();
}

}  // namespace pimbly
