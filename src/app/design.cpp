// Design-time properties of every control: what the window looks like before start-up lays
// it out. Sizes are twips unless the container places its children in pixels.
#include <string>

#include "app/frm_paint.h"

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

void frmPaint::BuildDesign() {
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
  SetupPicture(Picture5, "Picture5", nullptr, 0, 0, 15870, 7500);
  Picture5.BackColor = kGrey;
  SetupPicture(picPaint, "picPaint", nullptr, 1695, 975, 8265, 6030);
  picPaint.BackColor = picPaint.Image.BackColor = kWhite;
  picPaint.ScalePixels = true;
  picPaint.AutoSize = true;
  picPaint.Image.Cls();
  // What lies on the canvas, from the bottom of the stack to the top; the view shows the
  // magnified view above the canvas. Those on the canvas are placed in pixels.
  Setup(picSelect, "picSelect", &picPaint, 0, 0, 0, 0);
  picSelect.Visible = false;
  picSelect.AutoSize = true;
  picSelect.ScalePixels = true;              // its events arrive in its own pixels
  picSelect.MousePointer = kPointerSizeAll;  // it can be dragged
  picSelect.Image.BackColor = kWhite;
  Setup(Picture2, "Picture2", &picPaint, 0, 0, 0, 0);
  Picture2.Visible = false;
  Picture2.AutoSize = true;
  // The stamp shadow and the eraser square only show where the tool acts: the pointer goes
  // through them to the canvas.
  Setup(Picture1, "Picture1", &picPaint, 0, 0, 32, 32);
  Picture1.Enabled = false;
  Picture1.Visible = false;
  for (int i = 0; i < 4; ++i) {
    imgBezier[i] = std::make_unique<PictureBox>(ControlKind::Image);
    Setup(*imgBezier[i], "imgBezier", &picPaint, 0, 0, 12, 12, i);
    imgBezier[i]->Visible = false;
    // Yellow grips with a dark rim, easy to see on any picture.
    Surface& grip = imgBezier[i]->Image;
    grip.Resize(12, 12);
    grip.FillColor = 0x00FFFF;
    grip.FillStyle = kFillSolid;
    grip.Box(0, 0, 11, 11, 0x404040);
    imgBezier[i]->HasPicture = true;
  }
  Setup(Picture8, "Picture8", &picPaint, 0, 0, 13, 13);
  Picture8.Visible = false;
  Picture8.Enabled = false;
  Picture8.BorderStyle = 1;
  Setup(txtText, "txtText", &picPaint, 0, 0, 100, 20);
  txtText.Visible = false;
  Place(lblTextSize, "lblTextSize", &picPaint, 0, 0, 0, 0);
  lblTextSize.Visible = false;
  Setup(ZoomPic, "ZoomPic", nullptr, 0, 0, 0, 0);
  ZoomPic.Visible = false;
  ZoomPic.ScalePixels = true;
  Setup(Picture33, "Picture33", &ZoomPic, 0, 0, 0, 0);
  Picture33.Visible = false;
  Picture33.ScalePixels = true;
  Picture33.MousePointer = kPointerSizeAll;
  // Like the canvas's stamp shadow, it lets the pointer through to the view.
  Setup(zoomStamp, "zoomStamp", &ZoomPic, 0, 0, 0, 0);
  zoomStamp.Visible = false;
  zoomStamp.Enabled = false;
  Setup(hscPaint, "hscPaint", nullptr, 0, 0, 4000, 300);
  hscPaint.SmallChange = 15;
  hscPaint.LargeChange = 100;
  Setup(vscPaint, "vscPaint", nullptr, 0, 0, 300, 4000);
  vscPaint.SmallChange = 15;
  vscPaint.LargeChange = 1000;
  for (int i = 0; i < 3; ++i) {
    picPaintResize[i] = std::make_unique<PictureBox>();
    SetupPicture(*picPaintResize[i], "picPaintResize", nullptr, 0, 0, 70, 70, i);
    picPaintResize[i]->BackColor = 0x800000;
    // West-east, north-south and diagonal sizing arrows.
    static const int32_t kSizePointers[3] = {kPointerSizeWE, kPointerSizeNS, kPointerSizeNWSE};
    picPaintResize[i]->MousePointer = kSizePointers[i];
  }

  // Toolbar strip and its buttons.
  SetupPicture(fraStandardToolBar, "fraStandardToolBar", nullptr, 0, 0, 15870, 975);
  fraStandardToolBar.BackColor = kGreen;
  for (int i = 0; i < 18; ++i) {
    Picture13[i] = std::make_unique<PictureBox>();
    auto& b = *Picture13[i];
    SetupPicture(b, "Picture13", &fraStandardToolBar, 120 + 840 * i, 120, 735, 735, i);
    b.PictureFile = std::string("icons/toolbar/") + toolbar[i].picture + ".bmp";
    b.ToolTipText = toolbar[i].tooltip;
    b.BackColor = kGreen;
  }
  Place(Command1, "Command1", nullptr, 0, 0, 1500, 375);
  Command1.Caption = "Set as Background";
  Command1.Visible = false;

  // Toolbox.
  SetupPicture(fraTools, "fraTools", nullptr, 0, 975, 1695, 6900);
  fraTools.BackColor = kLightGreen;
  for (int i = 0; i < kToolCount; ++i) {
    const bool left = i <= 8;
    const int row = left ? i : (i >= ToolIndex(ToolId::Unused) ? 8 : i - 9);
    optTools[i] = std::make_unique<PictureBox>();
    auto& b = *optTools[i];
    SetupPicture(b, "optTools", &fraTools, left ? 120 : 870, 120 + 750 * row, 705, 705, i);
    b.BackColor = kToolFace;
    const ToolRow& tool = ToolRowFor(i);
    b.ToolTipText = tool.tooltip;
    if (*tool.picture) b.PictureFile = std::string("icons/toolbox/") + tool.picture + ".bmp";
    b.Visible = tool.id != ToolId::Unused;
    Shape2[i] = std::make_unique<Shape>();
    auto& s = *Shape2[i];
    Setup(s, "Shape2", &b, 0, 0, 705, 705, i);
    s.BorderColor = kBlue;
    s.BorderWidth = 2;
    s.Visible = false;
  }

  // Colour panel.
  SetupPicture(colorBox, "colorBox", nullptr, 13680, 975, 2190, 6900);
  colorBox.BackColor = kLightGreen;
  SetupPicture(Picture16, "Picture16", &colorBox, 0, 0, 2190, 4200);
  Picture16.BackColor = kLightGreen;
  for (int i = 0; i < 16; ++i) {
    lblColor[i] = std::make_unique<PictureBox>();
    auto& c = *lblColor[i];
    SetupPicture(c, "lblColor", &Picture16, 120 + 975 * (i / 8), 120 + 510 * (i % 8), 975, 495, i);
    char file[32];
    std::snprintf(file, sizeof file, "palette/swatch%02d.bmp", i);
    c.PictureFile = file;
  }
  Setup(Shape3, "Shape3", &colorBox, 120, 4260, 1950, 795);
  Shape3.BorderColor = kWhite;
  Shape3.BorderWidth = 2;
  Setup(lblForeColor, "lblForeColor", &colorBox, 240, 4320, 975, 495);
  lblForeColor.BackColor = kBlack;
  lblForeColor.BorderStyle = 1;
  Setup(lblFillColor, "lblFillColor", &colorBox, 960, 4440, 975, 495);
  lblFillColor.BackColor = kWhite;
  lblFillColor.BorderStyle = 1;

  Setup(Frame1, "Frame1", &colorBox, 120, 5160, 1950, 1020).Caption = "Draw Width";
  Frame1.BackColor = kLightGreen;
  Setup(Slider1, "Slider1", &Frame1, 120, 300, 1710, 375);
  Slider1.Min = 1;
  Slider1.Max = 10;
  Slider1.Value = 3;
  Setup(Line1, "Line1", &Frame1, 0, 0, 0, 0);
  Line1.X1 = 240;
  Line1.X2 = 1710;
  Line1.Y1 = Line1.Y2 = 810;
  Line1.BorderWidth = 3;

  Setup(Frame2, "Frame2", &colorBox, 120, 6270, 1950, 780).Caption = "Line Style";
  Frame2.BackColor = kLightGreen;
  SetupPicture(Picture9, "Picture9", &Frame2, 0, 0, 1605, 330);
  Setup(Line2, "Line2", &Picture9, 0, 0, 0, 0);

  Setup(Frame5, "Frame5", &colorBox, 120, 7140, 1950, 1140).Caption = "Fill Style";
  Frame5.BackColor = kLightGreen;
  SetupPicture(Picture12, "Picture12", &Frame5, 127, 240, 1695, 855);
  Setup(Shape6, "Shape6", &Picture12, 240, 120, 1215, 615);
  Shape6.FillStyle = kFillSolid;
  Setup(vscColorBox, "vscColorBox", &colorBox, 0, 0, 255, 0);
  vscColorBox.Visible = false;
  vscColorBox.SmallChange = 1;
  vscColorBox.LargeChange = 20;

  Setup(sta, "sta", nullptr, 0, 0, 15870, 375);

  // Line style pop-up.
  SetupPicture(Picture3, "Picture3", nullptr, 0, 0, 1725, 2250);
  Picture3.BackColor = kOrange;
  Picture3.Visible = false;
  Picture3.Tag = "1";
  for (int i = 0; i < 6; ++i) {
    Picture6[i] = std::make_unique<PictureBox>();
    SetupPicture(*Picture6[i], "Picture6", &Picture3, 60, 60 + 360 * i, 1605, 330, i);
    Line3[i] = std::make_unique<LineControl>();
    auto& l = *Line3[i];
    Setup(l, "Line3", Picture6[i].get(), 0, 0, 0, 0, i);
    l.X1 = 240;
    l.X2 = 1365;
    l.Y1 = l.Y2 = 165;
    l.LineStyle = i;
  }
  static const char* const kRowTips[6] = {"Solid",    "Dash",         "Dot",
                                          "Dash-Dot", "Dash-Dot-Dot", "None"};
  for (int i = 0; i < 6; ++i) Picture6[i]->ToolTipText = kRowTips[i];
  Setup(Shape5, "Shape5", &Picture3, 0, 0, 0, 0);
  Shape5.BorderColor = kBlue;
  Shape5.BorderWidth = 2;

  // Fill style pop-up.
  SetupPicture(fraStyle, "fraStyle", nullptr, 0, 0, 2310, 3375);
  fraStyle.BackColor = kToolFace;
  fraStyle.Visible = false;
  Setup(Frame3, "Frame3", &fraStyle, 120, 60, 2070, 3195).Caption = "Fill Style";
  Frame3.BackColor = kToolFace;
  for (int i = 0; i < 8; ++i) {
    Picture4[i] = std::make_unique<PictureBox>();
    SetupPicture(*Picture4[i], "Picture4", &Frame3, i % 2 ? 1095 : 120, 300 + 720 * (i / 2), 855,
                 615, i);
    Picture4[i]->BackColor = kWhite;
    Shape1[i] = std::make_unique<Shape>();
    auto& s = *Shape1[i];
    Setup(s, "Shape1", Picture4[i].get(), 0, 0, 855, 615, i);
    s.FillStyle = i;
    s.FillColor = kOrange;
  }
  Setup(Shape4, "Shape4", &Frame3, 0, 0, 855 + 40, 615 + 40);
  Shape4.BorderColor = kBlue;
  Shape4.BorderWidth = 2;
  for (int i = 0; i < 6; ++i) {
    Image1[i] = std::make_unique<PictureBox>(ControlKind::Image);
    Place(*Image1[i], "Image1", nullptr, 0, 0, 0, 0, i);
    Image1[i]->Visible = false;
  }

  // Brush album.
  // In the colour panel, over its lower frames, so it scrolls with them on a short screen.
  SetupPicture(PicAlbum, "PicAlbum", &colorBox, 0, 0, 2190, 4200);
  PicAlbum.BackColor = kLightGreen;
  PicAlbum.Visible = false;
  Setup(Frame7, "Frame7", &PicAlbum, 0, 0, 1950, 3840).Caption = "Brushes";
  Frame7.BackColor = kLightGreen;
  for (int i = 0; i < 8; ++i) {
    Picture24[i] = std::make_unique<PictureBox>();
    SetupPicture(*Picture24[i], "Picture24", &Frame7, 0, 0, 735, 735, i);
    Picture24[i]->BackColor = kWhite;
    Image5[i] = std::make_unique<PictureBox>(ControlKind::Image);
    SetupPicture(*Image5[i], "Image5", Picture24[i].get(), 0, 0, 480, 480, i);
  }
  PlacePicture(Picture22, "Picture22", nullptr, 0, 0, 480, 480);
  PlacePicture(Picture23, "Picture23", nullptr, 0, 0, 480, 480);
  Picture22.Visible = Picture23.Visible = false;
  Picture22.BackColor = Picture23.BackColor = kWhite;

  // Sticker strip.
  SetupPicture(fraStamp, "fraStamp", nullptr, 0, 0, 2190, 6900);
  fraStamp.BackColor = kLightGreen;
  fraStamp.Visible = false;
  SetupPicture(Picture10, "Picture10", &fraStamp, 0, 0, 135, 135);
  Picture10.BackColor = kRed;
  Setup(Frame4, "Frame4", &fraStamp, 0, 120, 1950, 840).Caption = "Sprite";
  Frame4.BackColor = kLightGreen;
  Setup(Combo1, "Combo1", &Frame4, 120, 300, 1710, 315);
  Setup(Frame6, "Frame6", &fraStamp, 0, 0, 1950, 7000);
  Frame6.BackColor = kLightGreen;
  SetupPicture(Picture14, "Picture14", &Frame6, 0, 0, 1335, 6640);
  SetupPicture(Picture15, "Picture15", &Picture14, 0, 0, 1335, 6640);
  Setup(VScroll1, "VScroll1", &Frame6, 0, 0, 255, 6640);
  Picture11.push_back(std::make_unique<PictureBox>());
  SetupPicture(*Picture11[0], "Picture11", &Picture15, 0, 100, 1335, 990, 0);
  Picture11[0]->BackColor = kWhite;
  Image2.push_back(std::make_unique<PictureBox>(ControlKind::Image));
  SetupPicture(*Image2[0], "Image2", Picture11[0].get(), 0, 0, 1335, 990, 0);

  // Help panel.
  SetupPicture(Picture18, "Picture18", nullptr, 0, 0, 7200, 5400);
  Picture18.BackColor = kToolFace;
  Picture18.Visible = false;
  Setup(Shape7, "Shape7", &Picture18, 0, 0, 0, 0);
  SetupPicture(Picture20, "Picture20", &Picture18, 0, 0, 7200, 500);
  Picture20.BackColor = kBlue;
  Setup(Label1, "Label1", &Picture20, 0, 0, 900, 285).Caption = "Help";
  Label1.BackColor = kBlue;
  Label1.ForeColor = kWhite;
  SetupPicture(Picture21, "Picture21", &Picture20, 0, 0, 375, 375);
  Picture21.BackColor = kRed;
  Setup(Label2, "Label2", &Picture21, 0, 0, 195, 255).Caption = "X";
  Label2.BackColor = kRed;
  Label2.ForeColor = kWhite;
  Setup(List1, "List1", &Picture18, 120, 620, 2400, 4600);
  SetupPicture(Picture19, "Picture19", &Picture18, 2640, 620, 4440, 4660);
  Picture19.BackColor = kSystemFace;
  Setup(Label3, "Label3", &Picture19, 120, 60, 4200, 300);
  Setup(Text1, "Text1", &Picture19, 120, 420, 4200, 4120);
  List1.Font = {"MS Sans Serif", 12, true};
  Label3.BackColor = kDarkOlive;
  Label3.ForeColor = kYellow;
  Label3.Font.Bold = true;
  Text1.Font = {"Monospace", 12, true};

  // Hidden container of the catalogue.
  PlacePicture(Picture7, "Picture7", nullptr, 0, 0, 1000, 1000);
  Picture7.Visible = false;
  Setup(Timer1, "Timer1", &Picture7, 0, 0, 0, 0);
  Timer1.Interval = 50;
  Timer1.Enabled = false;
  Place(StampList, "StampList", &Picture7, 0, 0, 0, 0);
  Place(BackgroundList, "BackgroundList", &Picture7, 0, 0, 0, 0);

  // Companions of the canvas that never show.
  picBuffer.push_back(std::make_unique<BufferSlot>());
  PlacePicture(*picBuffer[0], "picBuffer", nullptr, 0, 0, 0, 0, 0);
  picBuffer[0]->Visible = false;
  picBuffer[0]->AutoSize = true;
  picBuffer[0]->Image.BackColor = kWhite;
  Place(picClipboard, "picClipboard", nullptr, 0, 0, 0, 0);
  picClipboard.Visible = false;
  picClipboard.AutoSize = true;
  picClipboard.Image.BackColor = kWhite;
  Place(picImageEffect, "picImageEffect", nullptr, 0, 0, 0, 0);
  picImageEffect.Visible = false;
  picImageEffect.Image.BackColor = kWhite;
  Place(Picture25, "Picture25", nullptr, 0, 0, 0, 0);
  Picture25.Visible = false;
  Picture25.AutoSize = true;

  // Dialogs.
  Place(cdlOpen, "cdlOpen", nullptr, 0, 0, 0, 0);
  Place(cdlSave, "cdlSave", nullptr, 0, 0, 0, 0);
  Place(cdlFonts, "cdlFonts", nullptr, 0, 0, 0, 0);
  Place(cdlPrint, "cdlPrint", nullptr, 0, 0, 0, 0);
  Place(cdlColor, "cdlColor", nullptr, 0, 0, 0, 0);

  BuildMenus();
  // The buttons take their entries' states: Paste waits for the first Copy or Cut.
  DisableCommandsWithoutAction();
}

}  // namespace pimbly
