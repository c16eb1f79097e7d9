#pragma once
// The main window: its controls, its variables and its procedures, grouped by the chapter
// that owns them. The procedures are defined across the subsystem folders, one file per
// concern (app/startup.cpp, document/history.cpp, tools/pointer_engine.cpp ...); this class
// is the window and those files are its chapters. Nothing here knows Qt: outside services go
// through Platform.
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/controls.h"
#include "app/platform.h"
#include "app/random.h"
#include "document/snapshot.h"
#include "surface/io/masked_picture.h"
#include "tools/tool.h"

namespace pimbly {

constexpr const char* kAppTitle = "Pimbly Paint";

struct ColorArray;  // filters/filter_passes.h

// Mouse buttons and shift state as the handlers receive them.
enum MouseButtonCode : int32_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftCode : int32_t { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };
enum WindowStateCode : int32_t { kNormal = 0, kMinimized = 1, kMaximized = 2 };

// A pointer position in single precision.
struct PointF {
  float X = 0, Y = 0;
};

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

  // ======== Application shell ========

  // ---- The form itself (twips) ----
  int32_t Left = 0, Top = 0, Width = 15870, Height = 8700;
  int32_t WindowState = kNormal;
  std::string Caption;
  Color BackColor = 0xFF0000;
  int32_t ScaleWidth() const;   // inner width: the form less its borders
  int32_t ScaleHeight() const;  // inner height: less borders, title and menu bar

  // ---- Start-up, layout and shutdown (app/startup.cpp, app/layout.cpp) ----
  PictureBox Picture5;         // grey backdrop of the work area, behind the canvas
  bool blnFormSizing = false;  // start-up is sizing the window: Form_Resize keeps out
  int32_t lngMaxWidth = 0;     // the window's largest size, fixed at start-up
  double varMaxHeight = 0;
  void Form_Load();
  void Form_Resize();
  void Form_Unload(bool& Cancel);
  void mnuExit_Click();
  int32_t GetTaskBarSize();
  void ApplyLayout();              // places every panel for the window's size
  void PlaceLineStyleSamples();    // the line style rows' sample lines
  void PlaceScrollBarsAndHelp();   // the canvas's scroll bars and the help panel
  void ComputeDefaultPaintSize();  // a fresh canvas fills the free work area

  // ---- Status bar (app/status_bar.cpp) ----
  StatusBar sta;  // hint, pointer position, dragged size
  void UpdateStatusBar(int32_t intInfo, float X, float Y, int16_t intPercentage, bool blnClear);
  const char* ToolHint() const;
  void fraStandardToolBar_MouseMove();
  void sta_MouseMove();
  void fraStandardToolBar_Click();

  // ---- Failure messages and utilities (app/errors.cpp) ----
  void ShowErrMessage(int32_t intErr, const std::string& strErrMessage);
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

  // ---- Toolbar and menus (app/commands.cpp, app/menus.cpp) ----
  PictureBox fraStandardToolBar;                          // the green strip along the top
  std::array<std::unique_ptr<PictureBox>, 18> Picture13;  // toolbar buttons
  // The toolbar's buttons: picture, tooltip, and the entry whose action and state it shares.
  struct ToolbarButton {
    const char* picture;  // icons/toolbar/<picture>.bmp
    const char* tooltip;
    Control* entry;  // a menu entry, or the hidden Command1
  };
  std::array<ToolbarButton, 18> toolbar{};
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
  // Opening these menus empties the status bar.
  void mnuFile_Click();
  void mnuEdit_Click();
  void mnuEffect_Click();
  void mnuFilter_Click();
  void mnuHelp_Click();

  // ======== Document and canvas ========

  // ---- Document (document/document.cpp) ----
  PictureBox picPaint;  // the canvas
  std::string strCurrentFile;
  bool blnModified = false;
  int32_t conDefaultPaintWidth = 0, conDefaultPaintHeight = 0;
  int32_t StandardDrawingAreawidth = 0, StandardDrawingAreaHeight = 0;
  void UpdateCaption();

  // ---- History (document/history.cpp) ----
  std::vector<std::unique_ptr<BufferSlot>> picBuffer;  // undo slots 0..10
  int16_t intBufferIndex = 0, intBufferLast = 0, intBufferFirst = 0;
  // The slot whose picture the canvas holds, valid while the canvas's change count is still
  // the one recorded: Undo and Redo then copy only the tiles that differ.
  int16_t intShownSlot = -1;
  uint64_t lngShownChanges = 0;
  void SetImageBuffer();
  void ResetImageBuffer();
  void mnuUndo_Click();
  void mnuRedo_Click();
  void StoreCanvasInSlot(int32_t slot, const Snapshot* previous);
  void ShowBufferSlot();             // the canvas takes the picture and size of slot intBufferIndex
  size_t HistoryPixelCount() const;  // pixels the history really holds, shared tiles once

  // ---- File commands (document/file_commands.cpp) ----
  CommonDialog cdlOpen, cdlSave;
  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuSave_Click();
  void mnuSaveAs_Click();
  // A picture named from outside (the command line, a drop on the window): Open's save
  // prompt, loading and failure rules, without its dialog.
  void OpenNamedFile(const std::string& path);
  void LoadIntoCanvas(const std::string& path);

  // ---- Viewport (document/viewport.cpp) ----
  ScrollBar hscPaint{ControlKind::HScrollBar};
  ScrollBar vscPaint{ControlKind::VScrollBar};
  std::array<std::unique_ptr<PictureBox>, 3> picPaintResize;  // right, bottom, corner handles
  bool blnPaintResized = false;
  void AdjustPaintResizeBox();  // also sets the scroll bars for the canvas's size
  void picPaint_Resize();
  void picPaintResize_MouseDown(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void picPaintResize_MouseMove(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void picPaintResize_MouseUp(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void hscPaint_Change();
  void vscPaint_Change();
  // The scroll bars fit what is shown (the magnified view, else the canvas) against the
  // standard drawing area, and that picture sits where their values put it.
  void AdjustScrollBars();

  // ======== Drawing tools ========

  // ---- Toolbox and pointers (tools/toolbox.cpp) ----
  PictureBox fraTools;  // the toolbox panel on the left
  std::array<std::unique_ptr<PictureBox>, kToolCount> optTools;
  std::array<std::unique_ptr<Shape>, kToolCount> Shape2;  // the chosen tool's frame
  int32_t intTool = 0;
  const ToolRow& CurrentToolRow() const { return ToolRowFor(intTool); }
  ToolId CurrentTool() const { return CurrentToolRow().id; }
  void optTools_Click(int32_t Index);
  void SelectTool(int32_t Index) { optTools_Click(Index); }
  void optTools_MouseDown(int32_t Index);
  void SetToolCursor();
  void fraTools_Click();
  void fraTools_MouseMove();

  // ---- Canvas pointer engine (tools/pointer_engine.cpp) ----
  bool blnDrawing = false;  // a button went down on the canvas and is still held
  int32_t lngX1 = 0, lngY1 = 0, lngX2 = 0, lngY2 = 0;
  bool blnPreviewShown = false;  // a rubber band is on the canvas, ending at:
  int32_t lngPreviewX2 = 0, lngPreviewY2 = 0;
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
  PictureBox Picture8;  // the eraser square on the canvas
  Random rng;           // the one uniform generator: airbrush and Diffuse draw from it
  void SprayPaint(int16_t X, int16_t Y, int16_t Size);
  void ShowEraserSquare(float X, float Y);  // centres Picture8 on the pointer and shows it

  // ---- Shape tools (tools/shapes.cpp) ----
  void DrawArrow(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

  // ---- Polygon and curve (tools/polygon_curve.cpp) ----
  bool blnPolygonStarted = false;
  std::vector<PointL> ptPolygon;
  std::array<std::unique_ptr<PictureBox>, 4> imgBezier;  // the curve's four control handles
  bool blnMouseDown = false;                             // a handle is being dragged from:
  int32_t lngStartX = 0, lngStartY = 0;
  void DrawPolygon(bool blnFinal, bool varLastEdge);
  void DrawCurve(bool blnNew, bool blnFinal, float X, float Y);
  void AbandonCurve();  // erases an unfinished curve's preview, then hides its handles
  void imgBezier_MouseDown(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void imgBezier_MouseMove(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void imgBezier_MouseUp(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);

  // ---- Text tool and font (tools/text.cpp) ----
  TextBox txtText;  // the one-line box the text is typed into, on the canvas
  Control lblTextSize{ControlKind::Label};  // hidden: measures the box's text in its font
  CommonDialog cdlFonts;
  void txtText_KeyDown(int32_t KeyCode, int32_t Shift);
  void txtText_KeyUp(int32_t KeyCode, int32_t Shift);
  void txtText_DblClick();
  void txtText_LostFocus();
  void mnuFont_Click();
  void SizeTextBox(const char* strExtra);  // the box fits its text followed by strExtra
  void CommitText();                       // prints the box's text into the picture

  // ---- Magnifier (tools/magnifier.cpp) ----
  PictureBox ZoomPic;  // the magnified view over the work area
  double dblZoomStep = 0;
  int32_t intZoomLevel = 0;
  // The scroll bars as they were when the magnifier was chosen, for the way back.
  double varSavedVValue = 0, varSavedVMax = 0, varSavedHValue = 0;
  int32_t intSavedHMax = 0;
  bool blnSavedVEnabled = false, blnSavedHEnabled = false;
  void RedrawZoom();      // the magnified view catches up with the canvas, when it is shown
  void ShowZoomedView();  // sizes, places, redraws and shows the view for intZoomLevel
  // Positions between the magnified view's pixels and the canvas's pixels, in single
  // precision; both sides take what they get (no rounding).
  PointF ZoomToCanvas(float X, float Y) const;
  PointF CanvasToZoom(float X, float Y) const;
  void ZoomPic_MouseDown(int32_t Button, int32_t Shift, float X, float Y);
  void ZoomPic_MouseMove(int32_t Button, int32_t Shift, float X, float Y);
  void ZoomPic_MouseUp(int32_t Button, int32_t Shift, float X, float Y);
  void ZoomPic_Click();
  void ZoomPic_DblClick();
  // What the view was last drawn from, so a redraw copies only what changed since.
  int32_t lngZoomSourceWidth = 0, lngZoomSourceHeight = 0;

  // ---- Stamp tool (tools/stamp.cpp) ----
  PictureBox Picture1;  // the stamp's shadow, following the pointer over the canvas
  PictureBox Picture2;  // the chosen sticker at its own size, hidden on the canvas
  double varStampGrow = 0, varStampWidth = 0;
  int32_t lngStampHeight = 0;

  // ======== Selection and clipboard (selection/) ========
  PictureBox picSelect;     // the floating selection over the canvas
  PictureBox picClipboard;  // the copied picture; the system clipboard is not used
  PictureBox Picture33;     // the floating selection's stand-in in the magnified view
  bool blnSelectionInPlace = false, blnMovingSelection = false;
  float sngProxyGrabX = 0, sngProxyGrabY = 0;
  void DrawSelectionRect();     // toggles the frame and marks the selection changed
  void ToggleSelectionFrame();  // toggles the frame alone
  void SetSelectionPicture(const Surface& picture);  // the selection takes the picture's size
  void CommitSelection();
  // The canvas as the child sees it: without the frame, with the floating selection on it.
  Surface PictureAsShown() const;
  void picSelect_MouseDown(int32_t Button, int32_t Shift, float X, float Y);
  void picSelect_MouseMove(int32_t Button, int32_t Shift, float X, float Y);
  void picSelect_MouseUp(int32_t Button, int32_t Shift, float X, float Y);
  void ShowSelectionProxy();  // the proxy in the magnified view, over the selection's place
  void Picture33_MouseDown(int32_t Button, int32_t Shift, float X, float Y);
  void Picture33_MouseMove(int32_t Button, int32_t Shift, float X, float Y);
  void Picture33_MouseUp(int32_t Button, int32_t Shift, float X, float Y);
  void mnuCopy_Click();
  void mnuCut_Click();
  void mnuPaste_Click();
  void mnuDelete_Click();
  void mnuCrop_Click();

  // ======== Effects (effects/) ========
  PictureBox picImageEffect;  // scratch surface of resize and rotate
  float sngResizeWidth = 0, sngResizeHeight = 0;
  bool blnRotateClockWise = false;
  float sngRotateAngle = 0;
  int32_t lngEffectAngle = 0;
  void DoEffect(int32_t intEffect, float sngAmount, float sngAngle);
  void ApplyEffect(int32_t intEffect, PictureBox& pic, PictureBox& picTemp);
  void RotatePicture(PictureBox& picSource, PictureBox& picTarget, float& sngAngle,
                     bool blnClockwise);
  void SetPictureSize(PictureBox& target, int32_t width, int32_t height);  // in pixels
  // Shared with the filters: the floating selection if shown, else the canvas (an open
  // polygon or curve closed first); and the finish, one undo step on the canvas.
  PictureBox& EffectTarget();
  void FinishEffect();
  void mnuResizeBy_Click(int32_t Index);
  void mnuResizeMode_Click(MenuItem& chosen);  // Both, Width or Height
  void mnuFlipHorizontal_Click();
  void mnuFlipVertical_Click();
  void mnuRotateBy_Click(int32_t Index);
  void mnuRotateDirection_Click(bool clockwise);
  void mnuClear_Click();
  void mnuInvertColors_Click();

  // ======== Filters (filters/) ========
  Color lngReplacedColor = 0, lngReplaceWithColor = 0;
  void DoFilter(int32_t intFilter);
  // x1, y1, X2, Y2 all -1: the whole target, and they come back as its rectangle.
  void ApplyFilter(int32_t intFilter, PictureBox& pic, int32_t& x1, int32_t& y1, int32_t& X2,
                   int32_t& Y2);
  void GetColorArray(const Surface& pic, ColorArray& colors, int32_t& x1, int32_t& y1, int32_t& X2,
                     int32_t& Y2, bool blnWholeColor, bool blnShowProgress);
  void mnuFilterEntry_Click(int32_t intFilter);  // any entry of the Filter menu

  // ======== Colours and styles (styles/) ========

  // ---- Colour panel ----
  PictureBox colorBox;                                   // the panel on the right
  PictureBox Picture16;                                  // holds the palette
  std::array<std::unique_ptr<PictureBox>, 16> lblColor;  // palette swatches
  Control lblForeColor{ControlKind::Label};              // the foreground colour
  Control lblFillColor{ControlKind::Label};              // the fill colour
  Shape Shape3;                                          // frame around the two colours
  Control Frame1{ControlKind::Frame};                    // "Draw Width"
  Slider Slider1;
  LineControl Line1;                   // the width sample
  Control Frame2{ControlKind::Frame};  // "Line Style"
  PictureBox Picture9;                 // line style button
  LineControl Line2;                   // its sample
  Control Frame5{ControlKind::Frame};  // "Fill Style"
  PictureBox Picture12;                // fill style button
  Shape Shape6;                        // its sample
  CommonDialog cdlColor;
  // On a screen too short for the whole panel (a small laptop), the panel is made wider by
  // this bar, which slides its contents up so the style frames stay reachable.
  ScrollBar vscColorBox{ControlKind::VScrollBar};
  int32_t lngColorBoxScroll = 0;  // twips the contents are slid up by now
  void FitColorBox();
  void vscColorBox_Change();

  // ---- Line style pop-up ----
  PictureBox Picture3;
  std::array<std::unique_ptr<PictureBox>, 6> Picture6;  // rows
  std::array<std::unique_ptr<LineControl>, 6> Line3;    // their samples
  Shape Shape5;                                         // marks the current row
  // ---- Fill style pop-up ----
  PictureBox fraStyle;
  Control Frame3{ControlKind::Frame};
  std::array<std::unique_ptr<PictureBox>, 8> Picture4;  // cells
  std::array<std::unique_ptr<Shape>, 8> Shape1;         // their samples
  Shape Shape4;                                         // marks the current cell
  std::array<std::unique_ptr<PictureBox>, 6> Image1;    // plain and highlighted button pictures

  int16_t intBorderStyle = 0;
  int16_t intFillStyle = 0;
  int32_t lngShapeFill = 1;  // how closed shapes are painted (styles/shape_fill.h)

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

  // ======== Clip-art library (library/) ========

  // ---- Brush album (library/brush_album.cpp) ----
  PictureBox PicAlbum;  // shown with the brush tool, over the colour panel's lower part
  Control Frame7{ControlKind::Frame};
  std::array<std::unique_ptr<PictureBox>, 8> Picture24;  // album cells
  std::array<std::unique_ptr<PictureBox>, 8> Image5;     // the brushes in the foreground colour
  std::array<PictureBox*, 8> picBrushes{};  // "pic_0" to "pic_7": the brushes as stored
  PictureBox Picture22, Picture23;          // brush work surfaces; Picture23 is the brush stamp
  int32_t lngBrush = 0;
  void LoadBrushPictures();  // the album's stored pictures
  void Image5_Click(int32_t Index);
  void RecolourBrushAlbum(Color lngColor);  // album in a new foreground colour, stamp too

  // ---- Sticker strip and catalogue ----
  PictureBox fraStamp;                 // the strip shown with the stamp and background tools
  PictureBox Picture10;                // library indicator: red without a library, green with one
  Control Frame4{ControlKind::Frame};  // "Sprites" or "Scenery"
  ListControl Combo1{ControlKind::ComboBox};  // categories
  Control Frame6{ControlKind::Frame};
  PictureBox Picture14, Picture15;  // the strip's window and its sliding contents
  std::vector<std::unique_ptr<PictureBox>> Picture11;  // sticker cells
  std::vector<std::unique_ptr<PictureBox>> Image2;     // sticker images
  ScrollBar VScroll1{ControlKind::VScrollBar};
  PictureBox Picture25;  // the last chosen scene
  PictureBox Picture7;   // hidden container of the catalogue and library lists
  Timer Timer1;          // loads a chosen category a moment later
  ListControl StampList{ControlKind::ListBox};
  ListControl BackgroundList{ControlKind::ListBox};

  // ---- Library folders (library/library_folders.cpp) ----
  ListControl StampAddress{ControlKind::ListBox};       // parent folder of each StampList entry
  ListControl BackgroundAddress{ControlKind::ListBox};  // the same for BackgroundList
  void LoadingBackgroundAndStamp();
  bool FolderExists(const std::string& SFullPath);
  // The folder of library entry j: its parent folder and the display text without its suffix.
  std::string LibraryEntryFolder(const ListControl& address, int32_t j,
                                 const std::string& display) const;

  // ---- Catalogue (library/catalogue.cpp) ----
  void LoadingStickerNames();
  void LoadingBackgroundNames();
  void Combo1_Click();
  void Timer1_Timer();
  void LoadingClipart(const std::string& TempSt);
  void ResizeStrip(int32_t n);  // Picture11 and Image2 grow or shrink to n cells
  void RecomputeStripLength();

  // ---- Sticker strip (library/sticker_strip.cpp) ----
  MaskedPicture StickerPicture;   // Picture2's picture with what its file leaves transparent
  MaskedPicture StampAtSize;      // the sticker stretched to the shadow's size, made when needed
  PictureBox zoomStamp;           // the stamp's shadow in the magnified view
  MaskedPicture ZoomStampAtSize;  // the sticker at zoomStamp's size
  void Image2_Click(int32_t Index);
  void VScroll1_Change();
  void fraStamp_Click();
  void fraStamp_MouseMove();

  // ======== Help (help/) ========
  PictureBox Picture18;                     // the help panel
  PictureBox Picture20;                     // its title bar
  Shape Shape7;                             // its frame
  Control Label1{ControlKind::Label};       // "Help"
  PictureBox Picture21;                     // close box
  Control Label2{ControlKind::Label};       // "X"
  ListControl List1{ControlKind::ListBox};  // topics
  PictureBox Picture19;                     // the text area's frame
  Control Label3{ControlKind::Label};       // topic title
  TextBox Text1;                            // topic text
  void OpenHelp();  // the topic names of the help file, read once at start-up
  void List1_Click();
  void mnuAbout_Click();
  void Picture21_Click();
  void Label2_Click();
  std::string HelpFilePath();

  // ======== Output (output/) ========
  Control Command1{ControlKind::CommandButton};  // hidden "Set as Background"
  CommonDialog cdlPrint;
  void mnuPrint_Click();
  void Command1_Click();
  std::string WallpaperPath();  // where Command1 writes the picture

  std::vector<std::unique_ptr<PictureBox>> runtimeControls;  // controls created at run time

  // The controls the view shows, in stacking order: a container before what it holds, and
  // among the controls of one container from the bottom of the stack to the top. The design
  // records them; a control created at run time is appended, and taken out when it goes.
  std::vector<Control*> controls;
  void AddControl(Control& c) { controls.push_back(&c); }
  void RemoveControl(const Control& c) { std::erase(controls, &c); }

 private:
  void BuildDesign();  // design-time properties of every control (app/design.cpp)
  void BuildMenus();   // the menu bar (app/menus.cpp)
  Platform& platform_;
};

}  // namespace pimbly
