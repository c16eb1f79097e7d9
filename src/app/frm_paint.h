#pragma once
// The main window: its controls, its variables and its procedures. The procedures are
// defined across the subsystem folders, one file per concern (app/startup.cpp,
// document/history.cpp, tools/pointer_engine.cpp ...); this class is the window and those
// files are its chapters. Nothing here knows Qt: outside services go through Platform.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/controls/controls.h"
#include "app/platform.h"
#include "app/random.h"
#include "document/snapshot.h"
#include "tools/tool.h"

namespace pimbly {

constexpr const char* kAppTitle = "Pimbly Paint";

// Mouse buttons and shift state as the handlers receive them.
enum MouseButtonCode : int32_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftCode : int32_t { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };
enum WindowStateCode : int32_t { kNormal = 0, kMinimized = 1, kMaximized = 2 };

using Variant = std::variant<std::monostate, double, std::string>;

// An undo slot: a snapshot of the canvas and the canvas's outer size in twips.
struct BufferSlot : PictureBox {
  Snapshot Picture;
  int32_t CanvasWidth = 0, CanvasHeight = 0;
};

class frmPaint {
 public:
  explicit frmPaint(Platform& platform);
  ~frmPaint();
  frmPaint(const frmPaint&) = delete;
  frmPaint& operator=(const frmPaint&) = delete;

  Platform& platform() { return platform_; }

  // ---- The form itself (twips) ----
  int32_t Left = 0, Top = 0, Width = 15870, Height = 8700;
  int32_t WindowState = kNormal;
  std::string Caption;
  Color BackColor = 0xFF0000;
  int32_t ScaleWidth() const;   // inner width: the form less its borders
  int32_t ScaleHeight() const;  // inner height: less borders, title and menu bar

  // ---- Panels of the window ----
  PictureBox fraStandardToolBar;
  std::array<std::unique_ptr<PictureBox>, 18> Picture13;  // toolbar buttons
  Control Command1{ControlKind::CommandButton};           // hidden "Set as Background"
  PictureBox fraTools;
  std::array<std::unique_ptr<PictureBox>, kToolCount> optTools;
  std::array<std::unique_ptr<Shape>, kToolCount> Shape2;
  PictureBox colorBox;
  StatusBar sta;
  PictureBox Picture5;  // grey backdrop of the work area
  PictureBox picPaint;  // the canvas
  ScrollBar hscPaint{ControlKind::HScrollBar};
  ScrollBar vscPaint{ControlKind::VScrollBar};
  std::array<std::unique_ptr<PictureBox>, 3> picPaintResize;

  // Colour panel.
  PictureBox Picture16;  // holds the palette
  std::array<std::unique_ptr<PictureBox>, 16> lblColor;
  Control lblForeColor{ControlKind::Label};
  Control lblFillColor{ControlKind::Label};
  Shape Shape3;
  Control Frame1{ControlKind::Frame};  // "Draw Width"
  Slider Slider1;
  LineControl Line1;
  Control Frame2{ControlKind::Frame};  // "Line Style"
  PictureBox Picture9;
  LineControl Line2;
  Control Frame5{ControlKind::Frame};  // "Fill Style"
  PictureBox Picture12;
  Shape Shape6;

  // Line style pop-up.
  PictureBox Picture3;
  std::array<std::unique_ptr<PictureBox>, 6> Picture6;
  std::array<std::unique_ptr<LineControl>, 6> Line3;
  Shape Shape5;
  // Fill style pop-up.
  PictureBox fraStyle;
  Control Frame3{ControlKind::Frame};
  std::array<std::unique_ptr<PictureBox>, 8> Picture4;
  std::array<std::unique_ptr<Shape>, 8> Shape1;
  Shape Shape4;
  std::array<std::unique_ptr<PictureBox>, 6> Image1;  // plain and highlighted button pictures

  // Brush album.
  PictureBox PicAlbum;
  Control Frame7{ControlKind::Frame};
  std::array<std::unique_ptr<PictureBox>, 8> Picture24;
  std::array<std::unique_ptr<PictureBox>, 8> Image5;
  std::array<PictureBox*, 8> picBrushes{};  // "pic_0" to "pic_7", created at start-up
  std::vector<std::unique_ptr<PictureBox>> runtimeControls;  // controls created at run time
  PictureBox Picture22, Picture23;  // brush work surfaces; Picture23 is the brush stamp

  // Sticker strip.
  PictureBox fraStamp;
  PictureBox Picture10;  // library indicator
  Control Frame4{ControlKind::Frame};
  ListControl Combo1{ControlKind::ComboBox};
  Control Frame6{ControlKind::Frame};
  PictureBox Picture14, Picture15;
  std::vector<std::unique_ptr<PictureBox>> Picture11;  // sticker cells
  std::vector<std::unique_ptr<PictureBox>> Image2;     // sticker images
  ScrollBar VScroll1{ControlKind::VScrollBar};

  // Help panel.
  PictureBox Picture18;
  PictureBox Picture20;
  Shape Shape7;
  Control Label1{ControlKind::Label};
  PictureBox Picture21;
  Control Label2{ControlKind::Label};
  ListControl List1{ControlKind::ListBox};
  PictureBox Picture19;
  Control Label3{ControlKind::Label};
  TextBox Text1;

  // Hidden container of the catalogue and library lists.
  PictureBox Picture7;
  Timer Timer1;
  ListControl StampList{ControlKind::ListBox};
  ListControl BackgroundList{ControlKind::ListBox};

  // Companions of the canvas.
  std::vector<std::unique_ptr<BufferSlot>> picBuffer;  // undo slots 0..10
  PictureBox picSelect, picClipboard, ZoomPic, picImageEffect;
  PictureBox Picture8;  // eraser square
  PictureBox Picture1, Picture2, Picture25, Picture33;
  std::array<std::unique_ptr<PictureBox>, 4> imgBezier;
  TextBox txtText;

  // Dialogs.
  CommonDialog cdlOpen, cdlSave, cdlFonts, cdlPrint, cdlColor;

  // ---- Menus ----
  MenuItem mnuFile, mnuNew, mnuOpen, mnuSave, mnuSaveAs, mnuPrint, mnuExit;
  MenuItem mnuEdit, mnuUndo, mnuRedo, mnuCut, mnuCopy, mnuPaste, mnuDelete, mnuCrop;
  MenuItem mnuFormat, mnuBorderStyle, mnuFillStyle, mnuForegroundColor, mnuFillColor, mnuFont;
  std::array<std::unique_ptr<MenuItem>, 6> mnuBS;
  std::array<std::unique_ptr<MenuItem>, 8> mnuFS;
  MenuItem mnuEffect, mnuResize, mnuFlip, mnuFlipHorizontal, mnuFlipVertical, mnuRotate, mnuClear;
  std::array<std::unique_ptr<MenuItem>, 7> mnuResizeBy;  // 25% .. 200%
  MenuItem mnuResizeBoth, mnuResizeWidth, mnuResizeHeight;
  std::array<std::unique_ptr<MenuItem>, 7> mnuRotateBy;  // 45 .. 315 degrees
  MenuItem mnuRotateClockwise, mnuRotateAntiClockwise;
  MenuItem mnuFilter, mnuBlacknWhite, mnuBlur, mnuBrightness, mnuCrease, mnuDarkness, mnuDiffuse,
      mnuEmboss, mnuGrayBlacknWhite, mnuGrayscale, mnuInvertColors, mnuReplaceColors, mnuSharpen,
      mnuSnow, mnuWave;
  MenuItem mnuHelp, mnuAbout;
  std::vector<MenuItem*> menuBar;  // the top-level menus in order
  std::vector<std::unique_ptr<MenuItem>> separators;

  // ---- Variables of the window ----
  std::string strCurrentFile;
  bool blnModified = false;
  int32_t conDefaultPaintWidth = 0, conDefaultPaintHeight = 0;
  int32_t StandardDrawingAreawidth = 0, StandardDrawingAreaHeight = 0;
  int16_t intBufferIndex = 0, intBufferLast = 0, intBufferFirst = 0;
  bool blnPaintResized = false;
  bool blnFormSizing = false;
  int32_t lngMaxWidth = 0;
  double varMaxHeight = 0;
  int32_t intTool = 0;
  int32_t lngBrush = 0;
  int16_t intBorderStyle = 0;
  int16_t intFillStyle = 0;
  int32_t lngShapeFill = 1;
  double dblZoomStep = 0;
  int32_t intZoomLevel = 0;
  bool blnMouseDown = false;
  int32_t lngStartX = 0, lngStartY = 0;
  bool blnDrawing = false;
  int32_t lngX1 = 0, lngY1 = 0, lngX2 = 0, lngY2 = 0;
  bool blnPreviewShown = false;  // a shape's rubber band is on the canvas, ending at:
  int32_t lngPreviewX2 = 0, lngPreviewY2 = 0;
  bool blnPolygonStarted = false;
  std::vector<PointL> ptPolygon;
  double varStampGrow = 0, varStampWidth = 0;
  int32_t lngStampHeight = 0;
  double varSavedVValue = 0, varSavedVMax = 0, varSavedHValue = 0;
  int32_t intSavedHMax = 0;
  bool blnSavedVEnabled = false, blnSavedHEnabled = false;
  bool blnSelectionInPlace = false, blnMovingSelection = false;
  float sngProxyGrabX = 0, sngProxyGrabY = 0;
  float sngResizeWidth = 0, sngResizeHeight = 0;
  bool blnRotateClockWise = false;
  float sngRotateAngle = 0;
  int32_t lngEffectAngle = 0;
  Color lngReplacedColor = 0, lngReplaceWithColor = 0;
  Random rng;  // the one uniform generator: airbrush and Diffuse draw from it

  // ---- Start-up, layout and shutdown (app/startup.cpp, app/layout.cpp) ----
  void Form_Load();
  void Form_Resize();
  void Form_Unload(bool& Cancel);
  void mnuExit_Click();
  int32_t GetTaskBarSize();
  void ApplyLayout();          // the layout rules of start-up step 4
  void PlaceLineStyleSamples();  // start-up step 6
  void PlaceScrollBarsAndHelp();  // start-up step 17

  // ---- Status bar (app/status_bar.cpp) ----
  void UpdateStatusBar(int32_t intInfo, float X, float Y, int16_t intPercentage, bool blnClear);
  const char* ToolHint() const;
  void fraStandardToolBar_MouseMove();
  void sta_MouseMove();
  void fraStandardToolBar_Click();
  void mnuFile_Click();
  void mnuEdit_Click();
  void mnuEffect_Click();
  void mnuFilter_Click();
  void mnuHelp_Click();

  // ---- Failure messages and utilities (app/errors.cpp) ----
  void ShowErrMessage(int32_t intErr, const std::string& strErrMessage);
  static Variant varIIf(bool blnCondition, const Variant& varTrue, const Variant& varFalse);
  // Runs `body` with the failure convention: a failure stops it where it happened, nothing is
  // rolled back, and it is reported once, with code 0 and its description or with `intErr`.
  template <class F>
  void Guarded(F&& body, int32_t intErr = 0) {
    try {
      body();
    } catch (const std::exception& e) {
      ReportFailure(intErr, e.what());
    } catch (...) {
      ReportFailure(intErr, "The command could not be completed.");
    }
  }
  // Logs the reason and shows the message of `intErr` (code 0 shows the reason itself).
  void ReportFailure(int32_t intErr, const std::string& reason);
  // Logs a failure the user is not told about.
  static void LogFailure(const std::string& reason);

  // ---- Toolbar and command routing (app/commands.cpp) ----
  // The toolbar's buttons: picture, tooltip, and the entry whose action and state it shares.
  struct ToolbarButton {
    const char* picture;  // icons/toolbar/<picture>.png
    const char* tooltip;
    Control* entry;  // a menu entry, or the hidden Command1
  };
  std::array<ToolbarButton, 18> toolbar{};
  void BuildToolbar();
  void Picture13_Click(int32_t Index);
  // Enables or disables a command's entry and its button together; an entry without an
  // action stays disabled.
  void SetCommandEnabled(Control& entry, bool on);
  void DisableCommandsWithoutAction();
  void SetUndoEnabled(bool on);
  void SetRedoEnabled(bool on);
  void SetSelectionCommandsEnabled(bool on);  // Cut, Copy, Delete, Crop with buttons 3, 4
  void SetPasteEnabled(bool on);

  // ---- Document (document/document.cpp) ----
  void UpdateCaption();
  void ComputeDefaultPaintSize();

  // ---- History (document/history.cpp) ----
  void SetImageBuffer();
  void ResetImageBuffer();
  void mnuUndo_Click();
  void mnuRedo_Click();
  void StoreCanvasInSlot(int32_t slot, const Snapshot* previous);
  void ShowBufferSlot();  // the canvas takes the picture and size of slot intBufferIndex
  // The slot whose picture the canvas holds, valid while the canvas's change count is still
  // the one recorded: Undo and Redo then copy only the tiles that differ.
  int16_t intShownSlot = -1;
  uint64_t lngShownChanges = 0;
  void RedrawZoom();      // the magnified view shows the whole canvas again, when it is shown
  size_t HistoryPixelCount() const;  // pixels the history really holds, shared tiles once

  // ---- File commands (document/file_commands.cpp) ----
  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuSave_Click();
  void mnuSaveAs_Click();

  // ---- Viewport (document/viewport.cpp) ----
  void AdjustPaintResizeBox();
  void picPaint_Resize();

  // ---- Toolbox and pointers (tools/toolbox.cpp) ----
  const ToolRow& CurrentToolRow() const { return ToolRowFor(intTool); }
  ToolId CurrentTool() const { return CurrentToolRow().id; }
  void optTools_Click(int32_t Index);
  void SelectTool(int32_t Index) { optTools_Click(Index); }
  void optTools_MouseDown(int32_t Index);
  void SetToolCursor();
  void fraTools_Click();
  void fraTools_MouseMove();

  // ---- Canvas pointer engine (tools/pointer_engine.cpp) ----
  void picPaint_MouseDown(int32_t Button, int32_t Shift, float X, float Y);
  void picPaint_MouseMove(int32_t Button, int32_t Shift, float X, float Y);
  void picPaint_MouseUp(int32_t Button, int32_t Shift, float X, float Y);
  void picPaint_MouseLeave();
  void picPaint_Click();
  void picPaint_DblClick();
  void picPaint_KeyUp(int32_t KeyCode, int32_t Shift);
  void picPaint_KeyPress(int32_t KeyAscii);
  void ConstrainEndPoint(float X, float Y, int32_t Shift, bool blnAllowCtrl);

  // ---- Freehand tools (tools/freehand.cpp) ----
  void SprayPaint(int16_t X, int16_t Y, int16_t Size);
  void ShowEraserSquare(float X, float Y);  // centres Picture8 on the pointer and shows it

  // ---- Selection (selection/) ----
  void CommitSelection();

  // ---- Colours and styles (styles/) ----
  void DrawPendingShape();
  void mnuBS_Click(int32_t Index);
  void mnuFS_Click(int32_t Index);
  void Slider1_Change();
  void lblColor_MouseDown(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void lblColor_MouseMove(int32_t Index);
  void lblForeColor_MouseMove();
  void lblFillColor_MouseMove();
  void lblForeColor_DblClick();
  void lblFillColor_DblClick();
  void mnuForegroundColor_Click();
  void mnuFillColor_Click();
  Color SwatchColor(int32_t Index);  // centre pixel of the swatch picture, read when first needed
  void Picture9_MouseDown(int32_t Button, int32_t Shift, float X, float Y);
  void Picture12_MouseDown(int32_t Button, int32_t Shift, float X, float Y);
  void Picture6_MouseDown(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void Picture6_Click(int32_t Index);
  void Picture4_MouseDown(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void Picture3_LostFocus();
  void fraStyle_LostFocus();
  void Frame2_Click();
  void fraStyle_Click();
  void Picture9_MouseMove();
  void Picture12_MouseMove();
  void Picture6_MouseMove(int32_t Index);
  void Picture3_MouseMove();
  void Frame2_MouseMove();
  void Frame5_MouseMove();
  void fraStyle_MouseMove();
  void colorBox_MouseMove();
  void LoadButtonPictures();  // Image1(0, 1, 4, 5); the plain ones onto the buttons and rows
  void ShowButtonPicture(PictureBox& target, int32_t Index);  // Image1(Index), if it differs

  // ---- Shape tools (tools/shapes.cpp) ----
  void DrawArrow(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

  // ---- Polygon and curve (tools/polygon_curve.cpp) ----
  void DrawPolygon(bool blnFinal, bool varLastEdge);
  void DrawCurve(bool blnNew, bool blnFinal, float X, float Y);
  void AbandonCurve();  // erases an unfinished curve's preview, then hides its handles
  void imgBezier_MouseDown(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void imgBezier_MouseMove(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void imgBezier_MouseUp(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);

  // ---- Brush album (library/brush_album.cpp) ----
  void LoadBrushPictures();  // start-up step 2: the album's stored pictures
  void Image5_Click(int32_t Index);
  void RecolourBrushAlbum(Color lngColor);  // album in a new foreground colour, stamp too

  // ---- Help (help/) ----
  void LoadHelpTopics();

 private:
  void BuildDesign();  // design-time properties of every control (app/design.cpp)
  void BuildMenus();   // the menu bar (app/menus.cpp)
  Platform& platform_;
};

}  // namespace pimbly
