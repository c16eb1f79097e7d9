// Design-time properties of every control: what the window looks like before start-up lays
// it out. Sizes are twips unless the container places its children in pixels.
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "app/paint_window.h"
#include "platform/translate.h"

namespace pimbly {

namespace {

using W = PaintWindow;

constexpr Color kGreen = 0x008000;
constexpr Color kLightGreen = 0x00C000;
constexpr Color kToolFace = 0xC0FFFF;
constexpr Color kOrange = 0x0080FF;
constexpr Color kBlue = 0xFF0000;
constexpr Color kNavy = 0x800000;
constexpr Color kRed = 0x0000FF;
constexpr Color kGrey = 0x808080;
constexpr Color kDarkOlive = 0x2F6B55;
constexpr Color kYellow = 0x00FFFF;
constexpr Color kUnchanged = -1;

// A control a row sets up, with the kinds of it whose own properties a row may set.
struct Designed {
  Control& control;
  PictureBox* picture = nullptr;
  Shape* shape = nullptr;
  LineControl* line = nullptr;
  ScrollBar* scrollBar = nullptr;
};

template <class T>
Designed Design(T& c) {
  Designed d{c};
  if constexpr (std::is_base_of_v<PictureBox, T>) d.picture = &c;
  if constexpr (std::is_base_of_v<Shape, T>) d.shape = &c;
  if constexpr (std::is_base_of_v<LineControl, T>) d.line = &c;
  if constexpr (std::is_base_of_v<ScrollBar, T>) d.scrollBar = &c;
  return d;
}

template <auto member>
Designed One(W& w, int32_t) {
  return Design(w.*member);
}

// Copy i of an array of controls, made here.
template <auto member>
Designed Each(W& w, int32_t i) {
  auto& copies = w.*member;
  using Made = typename std::remove_reference_t<decltype(copies[0])>::element_type;
  if constexpr (requires { copies.push_back(nullptr); }) {
    if (copies.size() <= static_cast<size_t>(i)) copies.resize(i + 1);
  }
  copies[i] = std::make_unique<Made>();
  return Design(*copies[i]);
}

template <auto member>
constexpr int32_t Copies() {
  using Array = std::remove_reference_t<decltype(std::declval<W&>().*member)>;
  // The sticker strip starts with one cell; the catalogue makes the rest as it fills it.
  if constexpr (requires(Array a) { a.push_back(nullptr); })
    return 1;
  else
    return static_cast<int32_t>(std::tuple_size_v<Array>);
}

// The container of copy i: the control itself, or copy i of an array.
template <auto member>
Control* In(W& w, int32_t i) {
  auto& container = w.*member;
  if constexpr (std::is_base_of_v<Control, std::remove_reference_t<decltype(container)>>)
    return &container;
  else
    return container[i].get();
}

struct ControlRef {
  Designed (*get)(W&, int32_t);
  int32_t copies;  // 0: a single control, not in an array
};

// Where copy i of an array sits, from its row's left and top.
struct Offset {
  int32_t dx = 0, dy = 0;
};

template <int32_t dx>
Offset Across(int32_t i) {
  return {dx * i, 0};
}

template <int32_t dy>
Offset Down(int32_t i) {
  return {0, dy * i};
}

template <int32_t perColumn, int32_t dx, int32_t dy>
Offset Columns(int32_t i) {
  return {dx * (i / perColumn), dy * (i % perColumn)};
}

template <int32_t perRow, int32_t dx, int32_t dy>
Offset Rows(int32_t i) {
  return {dx * (i % perRow), dy * (i / perRow)};
}

// The tool table says where each tool's button sits.
Offset InToolboxCell(int32_t i) {
  const ToolboxCell cell = ToolRowFor(i).cell;
  return {750 * cell.column, 750 * cell.row};
}

// The properties that differ from a fresh control's, in the order a row may name them.
struct Look {
  Offset (*step)(int32_t i) = nullptr;  // where each copy of an array sits
  bool alongside = false;   // the copies are made with the row above's, one in each of them
  bool neverShown = false;  // a hidden holder, a work surface or a dialog: not in the view
  bool hidden = false;
  bool disabled = false;
  bool image = false;  // a picture with no box around it
  Color back = kUnchanged;
  Color fore = kUnchanged;
  Color imageBack = kUnchanged;
  int32_t borderStyle = 0;
  const char* caption = nullptr;  // translated in the "Window" context
  const char* accessibleName = nullptr;
  const char* tag = nullptr;
  bool scalePixels = false;
  bool autoSize = false;
  int32_t pointer = kPointerDefault;
  Color borderColor = kUnchanged;
  int32_t borderWidth = 0;
  int32_t fillStyle = -1;
  Color fillColor = kUnchanged;
  int32_t smallChange = 0, largeChange = 0;
  void (*finish)(W&, int32_t i) = nullptr;  // what is not a property
};

struct DesignRow {
  ControlRef control;
  const char* name;
  Control* (*container)(W&, int32_t);  // nullptr: the form
  int32_t left, top, width, height;
  Look look = {};
};

// The member and its name, written once.
#define ONE(member) ControlRef{&One<&W::member>, 0}, #member
#define EACH(member) ControlRef{&Each<&W::member>, Copies<&W::member>()}, #member
#define IN(member) &In<&W::member>
constexpr Control* (*kForm)(W&, int32_t) = nullptr;

// ---- What the rows do besides setting properties ----

void ClearCanvas(W& w, int32_t) { w.canvas.Image.Cls(); }

// Yellow grips with a dark rim, easy to see on any picture.
void DrawCurveGrip(W& w, int32_t i) {
  PictureBox& handle = *w.curveHandles[i];
  Surface& grip = handle.Image;
  grip.Resize(12, 12);
  grip.FillColor = 0x00FFFF;
  grip.FillStyle = kFillSolid;
  grip.Box(0, 0, 11, 11, 0x404040);
  handle.HasPicture = true;
}

// West-east, north-south and diagonal sizing arrows.
void ShowSizingPointer(W& w, int32_t i) {
  static constexpr int32_t kSizePointers[3] = {kPointerSizeWE, kPointerSizeNS, kPointerSizeNWSE};
  w.resizeHandles[i]->MousePointer = kSizePointers[i];
}

void ShowToolbarCommand(W& w, int32_t i) {
  PictureBox& b = *w.toolbarButtons[i];
  b.PictureFile = std::string("icons/toolbar/") + w.toolbarCommands[i].picture + ".bmp";
  b.ToolTipText = b.AccessibleName = Tr("Toolbar", w.toolbarCommands[i].tooltip);
}

void ShowTool(W& w, int32_t i) {
  PictureBox& b = *w.toolButtons[i];
  const ToolRow& tool = ToolRowFor(i);
  b.ToolTipText = Tr("Tools", tool.tooltip);
  b.AccessibleName = Tr("Tools", tool.name);
  if (*tool.picture) b.PictureFile = std::string("icons/toolbox/") + tool.picture + ".bmp";
  b.Visible = tool.id != ToolId::Unused;
}

void ShowSwatch(W& w, int32_t i) {
  char file[32];
  std::snprintf(file, sizeof file, "palette/swatch%02d.bmp", i);
  w.swatches[i]->PictureFile = file;
  w.swatches[i]->AccessibleName = Tr("Colours", kPaletteColourNames[i]);
}

// The boxes' colours and their names.
void ShowColours(W& w, int32_t) {
  w.SetForegroundColour(w.style.foreground);
  w.SetFillColour(w.style.fill);
}

void ShowWidthRange(W& w, int32_t) {
  w.widthSlider.Min = kMinDrawWidth;
  w.widthSlider.Max = kMaxDrawWidth;
  w.widthSlider.Value = w.style.width;
}

void DrawWidthSample(W& w, int32_t) {
  LineControl& l = w.widthSample;
  l.X1 = 240;
  l.X2 = 1710;
  l.Y1 = l.Y2 = 810;
}

void NameLineStyle(W& w, int32_t) {
  w.lineStyleFrame.AccessibleName = w.lineStyleButton.AccessibleName =
      Fill(Tr("Window", "Line style: %1"),
           {Tr("Line styles", kLineStyleNames[w.style.lineStyle].tooltip)});
}

void NameLineStyleRow(W& w, int32_t i) {
  w.lineStyleRows[i]->ToolTipText = Tr("Line styles", kLineStyleNames[i].tooltip);
}

void DrawLineStyleSample(W& w, int32_t i) {
  LineControl& l = *w.lineStyleRowSamples[i];
  l.X1 = 240;
  l.X2 = 1365;
  l.Y1 = l.Y2 = 165;
  l.LineStyle = i;
}

void ShowFillStyleSample(W& w, int32_t i) { w.fillStyleCellSamples[i]->FillStyle = i; }

void WaitBeforeLoadingCategory(W& w, int32_t) { w.categoryTimer.Interval = 50; }

// The same in every language.
void MarkClose(W& w, int32_t) { w.helpCloseMark.Caption = "X"; }

void SetTopicsFont(W& w, int32_t) { w.helpTopics.Font = {"MS Sans Serif", 12, true}; }

void SetTopicTitleFont(W& w, int32_t) {
  w.helpTopicTitle.Font.Bold = true;
  w.helpTopicTitle.CentredCaption = true;
}

void SetHelpPage(W& w, int32_t) {
  w.helpText.Font = {"Monospace", 12, true};
  w.helpText.MultiLine = true;
}

// Every control in stacking order: a container before what it holds, and among the controls
// of one container from the bottom of the stack to the top. The view shows them in this order.
// clang-format off
constexpr DesignRow kDesign[] = {
    // Work area and canvas, below every panel so that a large picture slides under them.
    {ONE(workArea), kForm, 0, 0, 15870, 7500, {.back = kGrey}},
    {ONE(canvas), kForm, 1695, 975, 8265, 6030,
     {.back = kWhite, .imageBack = kWhite, .scalePixels = true, .autoSize = true,
      .finish = ClearCanvas}},
    // What lies on the canvas, from the bottom of the stack to the top, placed in pixels; the
    // view shows the magnified view above the canvas. The selection's events arrive in its own
    // pixels, and it can be dragged.
    {ONE(floatingSelection), IN(canvas), 0, 0, 0, 0,
     {.hidden = true, .imageBack = kWhite, .scalePixels = true, .autoSize = true,
      .pointer = kPointerSizeAll}},
    // The stamp shadow and the eraser square only show where the tool acts: the pointer goes
    // through them to the canvas.
    {ONE(stampShadow), IN(canvas), 0, 0, 32, 32, {.hidden = true, .disabled = true}},
    {EACH(curveHandles), IN(canvas), 0, 0, 12, 12,
     {.hidden = true, .image = true, .finish = DrawCurveGrip}},
    {ONE(eraserSquare), IN(canvas), 0, 0, 13, 13,
     {.hidden = true, .disabled = true, .borderStyle = 1}},
    {ONE(textBox), IN(canvas), 0, 0, 100, 20, {.hidden = true}},
    {ONE(textMeasure), IN(canvas), 0, 0, 0, 0, {.neverShown = true, .hidden = true}},
    {ONE(zoomView), kForm, 0, 0, 0, 0, {.hidden = true, .scalePixels = true}},
    {ONE(zoomSelection), IN(zoomView), 0, 0, 0, 0,
     {.hidden = true, .scalePixels = true, .pointer = kPointerSizeAll}},
    {ONE(zoomTextBox), IN(zoomView), 0, 0, 100, 20, {.hidden = true}},
    // Like the canvas's stamp shadow, it lets the pointer through to the view.
    {ONE(zoomStampShadow), IN(zoomView), 0, 0, 0, 0, {.hidden = true, .disabled = true}},
    {ONE(canvasHScroll), kForm, 0, 0, 4000, 300, {.smallChange = 15, .largeChange = 100}},
    {ONE(canvasVScroll), kForm, 0, 0, 300, 4000, {.smallChange = 15, .largeChange = 1000}},
    {EACH(resizeHandles), kForm, 0, 0, 70, 70, {.back = kNavy, .finish = ShowSizingPointer}},

    // Toolbar strip and its buttons.
    {ONE(toolbarStrip), kForm, 0, 0, 15870, 975, {.back = kGreen}},
    {EACH(toolbarButtons), IN(toolbarStrip), 120, 120, 735, 735,
     {.step = Across<840>, .back = kGreen, .finish = ShowToolbarCommand}},
    {ONE(setBackgroundButton), kForm, 0, 0, 1500, 375,
     {.neverShown = true, .hidden = true, .caption = TR_NOOP("Window", "Set as Background")}},

    // Toolbox, its buttons from the tool table, each with the frame that marks the chosen tool.
    {ONE(toolbox), kForm, 0, 975, 1695, 6900, {.back = kLightGreen}},
    {EACH(toolButtons), IN(toolbox), 120, 120, 705, 705,
     {.step = InToolboxCell, .back = kToolFace, .finish = ShowTool}},
    {EACH(toolFrames), IN(toolButtons), 0, 0, 705, 705,
     {.alongside = true, .hidden = true, .borderColor = kBlue, .borderWidth = 2}},

    // Colour panel.
    {ONE(colourPanel), kForm, 13680, 975, 2190, 6900, {.back = kLightGreen}},
    {ONE(palettePanel), IN(colourPanel), 0, 0, 2190, 4200, {.back = kLightGreen}},
    {EACH(swatches), IN(palettePanel), 120, 120, 975, 495,
     {.step = Columns<8, 975, 510>, .finish = ShowSwatch}},
    {ONE(colourBoxesFrame), IN(colourPanel), 120, 4260, 1950, 795,
     {.borderColor = kWhite, .borderWidth = 2}},
    {ONE(foregroundColourBox), IN(colourPanel), 240, 4320, 975, 495, {.borderStyle = 1}},
    {ONE(fillColourBox), IN(colourPanel), 960, 4440, 975, 495,
     {.borderStyle = 1, .finish = ShowColours}},
    {ONE(widthFrame), IN(colourPanel), 120, 5160, 1950, 1020,
     {.back = kLightGreen, .caption = TR_NOOP("Window", "Draw Width")}},
    {ONE(widthSlider), IN(widthFrame), 120, 300, 1710, 375, {.finish = ShowWidthRange}},
    {ONE(widthSample), IN(widthFrame), 0, 0, 0, 0, {.borderWidth = 3, .finish = DrawWidthSample}},
    {ONE(lineStyleFrame), IN(colourPanel), 120, 6270, 1950, 780,
     {.back = kLightGreen, .caption = TR_NOOP("Window", "Line Style"), .finish = NameLineStyle}},
    {ONE(lineStyleButton), IN(lineStyleFrame), 0, 0, 1605, 330},
    {ONE(lineStyleSample), IN(lineStyleButton), 0, 0, 0, 0},
    {ONE(fillStyleFrame), IN(colourPanel), 120, 7140, 1950, 1140,
     {.back = kLightGreen, .caption = TR_NOOP("Window", "Fill Style")}},
    {ONE(fillStyleButton), IN(fillStyleFrame), 127, 240, 1695, 855},
    {ONE(fillStyleSample), IN(fillStyleButton), 240, 120, 1215, 615, {.fillStyle = kFillSolid}},
    {ONE(colourPanelScroll), IN(colourPanel), 0, 0, 255, 0,
     {.hidden = true, .smallChange = 1, .largeChange = 20}},

    {ONE(statusBar), kForm, 0, 0, 15870, 375},

    // Line style pop-up.
    {ONE(lineStylePopup), kForm, 0, 0, 1725, 2250, {.hidden = true, .back = kOrange, .tag = "1"}},
    {EACH(lineStyleRows), IN(lineStylePopup), 60, 60, 1605, 330,
     {.step = Down<360>, .finish = NameLineStyleRow}},
    {EACH(lineStyleRowSamples), IN(lineStyleRows), 0, 0, 0, 0,
     {.alongside = true, .finish = DrawLineStyleSample}},
    {ONE(lineStyleMark), IN(lineStylePopup), 0, 0, 0, 0, {.borderColor = kBlue, .borderWidth = 2}},

    // Fill style pop-up; its mark is a little larger than a cell.
    {ONE(fillStylePopup), kForm, 0, 0, 2310, 3375, {.hidden = true, .back = kToolFace}},
    {ONE(fillStylePopupFrame), IN(fillStylePopup), 120, 60, 2070, 3195,
     {.back = kToolFace, .caption = TR_NOOP("Window", "Fill Style")}},
    {EACH(fillStyleCells), IN(fillStylePopupFrame), 120, 300, 855, 615,
     {.step = Rows<2, 975, 720>, .back = kWhite}},
    {EACH(fillStyleCellSamples), IN(fillStyleCells), 0, 0, 855, 615,
     {.alongside = true, .fillColor = kOrange, .finish = ShowFillStyleSample}},
    {ONE(fillStyleMark), IN(fillStylePopupFrame), 0, 0, 855 + 40, 615 + 40,
     {.borderColor = kBlue, .borderWidth = 2}},
    {EACH(styleButtonPictures), kForm, 0, 0, 0, 0,
     {.neverShown = true, .hidden = true, .image = true}},

    // Brush album: in the colour panel, over its lower frames, so it scrolls with them on a
    // short screen.
    {ONE(brushAlbum), IN(colourPanel), 0, 0, 2190, 4200, {.hidden = true, .back = kLightGreen}},
    {ONE(brushAlbumFrame), IN(brushAlbum), 0, 0, 1950, 3840,
     {.back = kLightGreen, .caption = TR_NOOP("Window", "Brushes")}},
    {EACH(brushCells), IN(brushAlbumFrame), 0, 0, 735, 735, {.back = kWhite}},
    {EACH(brushImages), IN(brushCells), 0, 0, 480, 480, {.alongside = true, .image = true}},
    {ONE(brushWork), kForm, 0, 0, 480, 480, {.neverShown = true, .hidden = true, .back = kWhite}},
    {ONE(brushStamp), kForm, 0, 0, 480, 480, {.neverShown = true, .hidden = true, .back = kWhite}},

    // Sticker strip.
    {ONE(stickerStrip), kForm, 0, 0, 2190, 6900, {.hidden = true, .back = kLightGreen}},
    {ONE(libraryIndicator), IN(stickerStrip), 0, 0, 135, 135, {.back = kRed}},
    {ONE(stickerCategoryFrame), IN(stickerStrip), 0, 120, 1950, 840,
     {.back = kLightGreen, .caption = TR_NOOP("Window", "Sprite")}},
    {ONE(stickerCategories), IN(stickerCategoryFrame), 120, 300, 1710, 315,
     {.accessibleName = TR_NOOP("Window", "Sticker category")}},
    {ONE(stickerListFrame), IN(stickerStrip), 0, 0, 1950, 7000, {.back = kLightGreen}},
    {ONE(stickerWindow), IN(stickerListFrame), 0, 0, 1335, 6640},
    {ONE(stickerContents), IN(stickerWindow), 0, 0, 1335, 6640},
    {ONE(stickerScroll), IN(stickerListFrame), 0, 0, 255, 6640},
    {EACH(stickerCells), IN(stickerContents), 0, 100, 1335, 990, {.back = kWhite}},
    {EACH(stickerImages), IN(stickerCells), 0, 0, 1335, 990, {.alongside = true, .image = true}},

    // Help panel.
    {ONE(helpPanel), kForm, 0, 0, 7200, 5400, {.hidden = true, .back = kToolFace}},
    {ONE(helpFrame), IN(helpPanel), 0, 0, 0, 0},
    {ONE(helpTitleBar), IN(helpPanel), 0, 0, 7200, 500, {.back = kBlue}},
    {ONE(helpTitle), IN(helpTitleBar), 0, 0, 900, 285,
     {.back = kBlue, .fore = kWhite, .caption = TR_NOOP("Window", "Help")}},
    {ONE(helpCloseBox), IN(helpTitleBar), 0, 0, 375, 375,
     {.back = kRed, .accessibleName = TR_NOOP("Window", "Close the help")}},
    {ONE(helpCloseMark), IN(helpCloseBox), 0, 0, 195, 255,
     {.back = kRed, .fore = kWhite, .finish = MarkClose}},
    {ONE(helpTopics), IN(helpPanel), 120, 620, 2400, 4600,
     {.accessibleName = TR_NOOP("Window", "Help topics"), .finish = SetTopicsFont}},
    {ONE(helpTextFrame), IN(helpPanel), 2640, 620, 4440, 4660, {.back = kSystemFace}},
    {ONE(helpTopicTitle), IN(helpTextFrame), 120, 60, 4200, 300,
     {.back = kDarkOlive, .fore = kYellow, .finish = SetTopicTitleFont}},
    {ONE(helpText), IN(helpTextFrame), 120, 420, 4200, 4120, {.finish = SetHelpPage}},

    // Hidden container of the catalogue.
    {ONE(catalogueHolder), kForm, 0, 0, 1000, 1000, {.neverShown = true, .hidden = true}},
    {ONE(categoryTimer), IN(catalogueHolder), 0, 0, 0, 0,
     {.disabled = true, .finish = WaitBeforeLoadingCategory}},
    {ONE(stickerNames), IN(catalogueHolder), 0, 0, 0, 0, {.neverShown = true}},
    {ONE(sceneNames), IN(catalogueHolder), 0, 0, 0, 0, {.neverShown = true}},

    // Companions of the canvas that never show.
    {ONE(effectScratch), kForm, 0, 0, 0, 0,
     {.neverShown = true, .hidden = true, .imageBack = kWhite}},
    {ONE(lastScene), kForm, 0, 0, 0, 0, {.neverShown = true, .hidden = true, .autoSize = true}},

    // Dialogs.
    {ONE(openDialog), kForm, 0, 0, 0, 0, {.neverShown = true}},
    {ONE(saveDialog), kForm, 0, 0, 0, 0, {.neverShown = true}},
    {ONE(fontDialog), kForm, 0, 0, 0, 0, {.neverShown = true}},
    {ONE(printDialog), kForm, 0, 0, 0, 0, {.neverShown = true}},
    {ONE(colourDialog), kForm, 0, 0, 0, 0, {.neverShown = true}},
};
// clang-format on

#undef ONE
#undef EACH
#undef IN

void SetUp(W& w, const DesignRow& row, int32_t i) {
  const Designed d = row.control.get(w, i);
  const Look& look = row.look;
  Control& c = d.control;
  c.Name = row.name;
  c.Container = row.container ? row.container(w, i) : nullptr;
  c.Index = row.control.copies ? i : -1;
  const Offset offset = look.step ? look.step(i) : Offset{};
  c.Left = row.left + offset.dx;
  c.Top = row.top + offset.dy;
  if (d.picture) {
    d.picture->SetSize(row.width, row.height);
  } else {
    c.Width = row.width;
    c.Height = row.height;
  }
  if (!look.neverShown) w.controls.push_back(&c);

  // A property the control does not have is a mistake in its row.
  assert(d.picture || (look.imageBack == kUnchanged && !look.scalePixels && !look.autoSize &&
                       look.pointer == kPointerDefault && !look.image));
  assert(d.shape ||
         (look.borderColor == kUnchanged && look.fillStyle < 0 && look.fillColor == kUnchanged));
  assert(d.shape || d.line || !look.borderWidth);
  assert(d.scrollBar || (!look.smallChange && !look.largeChange));

  if (look.hidden) c.Visible = false;
  if (look.disabled) c.Enabled = false;
  if (look.image) c.Kind = ControlKind::Image;
  if (look.back != kUnchanged) c.BackColor = look.back;
  if (look.fore != kUnchanged) c.ForeColor = look.fore;
  if (look.borderStyle) c.BorderStyle = look.borderStyle;
  if (look.caption) c.Caption = Tr("Window", look.caption);
  if (look.accessibleName) c.AccessibleName = Tr("Window", look.accessibleName);
  if (look.tag) c.Tag = look.tag;
  if (PictureBox* p = d.picture) {
    if (look.imageBack != kUnchanged) p->Image.BackColor = look.imageBack;
    if (look.scalePixels) p->ScalePixels = true;
    if (look.autoSize) p->AutoSize = true;
    if (look.pointer != kPointerDefault) p->MousePointer = look.pointer;
  }
  if (Shape* s = d.shape) {
    if (look.borderColor != kUnchanged) s->BorderColor = look.borderColor;
    if (look.borderWidth) s->BorderWidth = look.borderWidth;
    if (look.fillStyle >= 0) s->FillStyle = look.fillStyle;
    if (look.fillColor != kUnchanged) s->FillColor = look.fillColor;
  }
  if (d.line && look.borderWidth) d.line->BorderWidth = look.borderWidth;
  if (ScrollBar* bar = d.scrollBar) {
    if (look.smallChange) bar->SmallChange = look.smallChange;
    if (look.largeChange) bar->LargeChange = look.largeChange;
  }
  if (look.finish) look.finish(w, i);
}

}  // namespace

void PaintWindow::BuildDesign() {
  Caption = kAppTitle;
  BuildToolbar();
  const std::span<const DesignRow> rows = kDesign;
  for (size_t r = 0; r < rows.size();) {
    // An array's rows: its own, then those made alongside it, copy by copy.
    size_t end = r + 1;
    while (end < rows.size() && rows[end].look.alongside) ++end;
    const int32_t copies = rows[r].control.copies;
    for (int32_t i = 0; i < std::max(copies, 1); ++i)
      for (size_t k = r; k < end; ++k) SetUp(*this, rows[k], i);
    r = end;
  }
  BuildMenus();
  // The buttons take their entries' states: Paste waits for the first Copy or Cut.
  DisableCommandsWithoutAction();
  NameRegions();
}

}  // namespace pimbly
