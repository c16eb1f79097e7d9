#pragma once
// The main window: it composes the models (the drawing style, the gesture, the stamp ...),
// holds the controls that show them, and handles their events. Its handlers are defined in
// app/, one file per concern (app/startup.cpp, app/canvas_events.cpp, app/filter_menu.cpp
// ...); the tools see it only through the ToolContext it answers. Nothing here knows Qt:
// outside services go through Platform.
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "controls/controls.h"
#include "document/document.h"
#include "effects/transform.h"
#include "filters/filter_table.h"
#include "help/help_book.h"
#include "library/sticker_shelf.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/translate.h"
#include "selection/floating_selection.h"
#include "styles/drawing_style.h"
#include "surface/io/masked_picture.h"
#include "tools/gesture.h"
#include "tools/pointer_engine.h"
#include "tools/stamp_model.h"
#include "tools/tool.h"
#include "tools/tool_context.h"
#include "tools/zoom_model.h"

namespace pimbly {

enum WindowStateCode : int32_t { kNormal = 0, kMinimized = 1, kMaximized = 2 };

// What the status bar's hint panel says: the tool's hint (with the pointer position or the
// dragged size beside it), a colour control's hint, or the progress of a long filter.
enum class StatusHint : int32_t { Tool, Swatch, ForegroundBox, FillBox, Filtering, ReadingColours };

// Controls the Tab key visits as one stop; the arrow keys move among its members. Tab enters
// a group at its chosen member (the tool in use, the foreground colour's swatch) when it has
// one, else where the focus last left it.
struct FocusStop {
  std::vector<Control*> members;
  Control* chosen = nullptr;
};

class PaintWindow {
  // First, so that the pointer engine below can hold it.
  std::unique_ptr<ToolContext> tools_;

 public:
  explicit PaintWindow(Platform& platform);
  ~PaintWindow();
  PaintWindow(const PaintWindow&) = delete;
  PaintWindow& operator=(const PaintWindow&) = delete;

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
  PictureBox workArea;           // grey backdrop of the work area, behind the canvas
  bool sizingAtStartup = false;  // start-up is sizing the window: OnResize keeps out
  int32_t maxWindowWidth = 0;    // the window's largest size, fixed at start-up
  double maxWindowHeight = 0;
  void OnLoad();
  void OnResize();
  void OnClose(bool& Cancel);
  void OnExit();
  int32_t GetTaskBarSize();
  void ApplyLayout();              // places every panel for the window's size
  void PlaceLineStyleSamples();    // the line style rows' sample lines
  void PlaceScrollBarsAndHelp();   // the canvas's scroll bars and the help panel
  void ComputeDefaultPaintSize();  // a fresh canvas fills the free work area

  // ---- Status bar (app/status_bar.cpp) ----
  StatusBar statusBar;  // hint, pointer position, dragged size
  void UpdateStatusBar(StatusHint hint, float X = 0, float Y = 0, int16_t percent = 0);
  void ClearStatusBar();  // every panel empty, as when a menu opens
  const char* ToolHint();
  // Once a paste, a finished shape or a filter has changed what the tool does next, its hint
  // says so at once, not at the next pointer move; the position panels keep what they show.
  void ShowToolHint();
  void OnToolbarHover();
  void OnStatusBarHover();
  void OnToolbarClick();

  // ---- Failure messages and utilities (app/errors.cpp) ----
  void ShowErrorMessage(int32_t errorCode, const std::string& message);
  // Runs `body` with the failure convention: a failure stops it where it happened, nothing is
  // rolled back, and it is reported once, with code 0 and its description or with `errorCode`.
  template <class F>
  void Guarded(F&& body, int32_t errorCode = 0) {
    try {
      body();
    } catch (const std::exception& e) {
      ReportFailure(errorCode, e.what());
    } catch (...) {
      ReportFailure(errorCode, TR_NOOP("Messages", "The command could not be completed."));
    }
  }
  // Logs the reason and shows the message of `errorCode` (code 0 shows the reason itself).
  void ReportFailure(int32_t errorCode, const std::string& reason);
  // Logs a failure the user is not told about.
  static void LogFailure(const std::string& reason);

  // ---- Toolbar and menus (app/commands.cpp, app/menus.cpp) ----
  PictureBox toolbarStrip;  // the green strip along the top
  static constexpr size_t kToolbarButtonCount = 18;
  std::array<std::unique_ptr<PictureBox>, kToolbarButtonCount> toolbarButtons;
  // The toolbar's buttons: picture, tooltip, and the entry whose action and state it shares.
  struct ToolbarButton {
    const char* picture;  // icons/toolbar/<picture>.bmp
    const char* tooltip;
    Control* entry;  // a menu entry, or the hidden setBackgroundButton
  };
  std::array<ToolbarButton, kToolbarButtonCount> toolbarCommands{};
  MenuItem fileMenu, newEntry, openEntry, saveEntry, saveAsEntry, printEntry, exitEntry;
  MenuItem editMenu, undoEntry, redoEntry, cutEntry, copyEntry, pasteEntry, deleteEntry, cropEntry;
  MenuItem formatMenu, lineStyleMenu, fillStyleMenu, foregroundColourEntry, fillColourEntry,
      fontEntry;
  std::array<std::unique_ptr<MenuItem>, kLineStyleCount> lineStyleEntries;
  std::array<std::unique_ptr<MenuItem>, kFillStyleCount> fillStyleEntries;
  MenuItem effectMenu, resizeMenu, flipMenu, flipHorizontalEntry, flipVerticalEntry, rotateMenu,
      clearEntry;
  std::array<std::unique_ptr<MenuItem>, kResizePercents.size()> resizeByEntries;
  MenuItem resizeBothEntry, resizeWidthEntry, resizeHeightEntry;
  std::array<std::unique_ptr<MenuItem>, kRotateSteps> rotateByEntries;
  MenuItem rotateClockwiseEntry, rotateAntiClockwiseEntry;
  MenuItem filterMenu;
  std::array<MenuItem, kFilterCount> filterEntries;  // by filter number (filters/filter_table.h)
  MenuItem helpMenu, aboutEntry;
  std::vector<MenuItem*> menuBar;  // the top-level menus in order
  std::vector<std::unique_ptr<MenuItem>> separators;
  void BuildToolbar();
  void OnToolbarButton(int32_t Index);
  // Enables or disables a command's entry and its button together; an entry without an
  // action stays disabled.
  void SetCommandEnabled(Control& entry, bool on);
  void DisableCommandsWithoutAction();
  void SetUndoEnabled(bool on);
  void SetRedoEnabled(bool on);
  void SetSelectionCommandsEnabled(bool on);  // Cut, Copy, Delete, Crop with buttons 3, 4
  void SetPasteEnabled(bool on);
  // Opening these menus empties the status bar.
  void OnFileMenuOpened();
  void OnEditMenuOpened();
  void OnEffectMenuOpened();
  void OnFilterMenuOpened();
  void OnHelpMenuOpened();

  // ======== Document and canvas ========

  // ---- Document and its history (app/edit_history.cpp) ----
  PictureBox canvas;  // the canvas
  Document document;  // the canvas's file name, unsaved changes and undo steps
  int32_t defaultCanvasWidth = 0, defaultCanvasHeight = 0;
  int32_t drawingAreaWidth = 0, drawingAreaHeight = 0;
  void RecordUndoStep();
  void ResetHistory();
  void BudgetHistory();
  void OnUndo();
  void OnRedo();
  void ShowCurrentStep();  // the canvas takes the picture and size of the history's current step

  // ---- File commands (app/file_menu.cpp) ----
  CommonDialog openDialog, saveDialog;
  void UpdateCaption();
  void OnNew();
  void OnOpen();
  void OnSave();
  void OnSaveAs();
  // A picture named from outside (the command line, a drop on the window): Open's save
  // prompt, loading and failure rules, without its dialog.
  void OpenNamedFile(const std::string& path);
  void LoadIntoCanvas(const std::string& path);

  // ---- Viewport (app/canvas_viewport.cpp) ----
  ScrollBar canvasHScroll{ControlKind::HScrollBar};
  ScrollBar canvasVScroll{ControlKind::VScrollBar};
  std::array<std::unique_ptr<PictureBox>, 3> resizeHandles;  // right, bottom, corner handles
  bool canvasResized = false;
  void PlaceResizeHandles();  // also sets the scroll bars for the canvas's size
  void NameCanvas();
  void OnCanvasResized();
  void OnResizeHandlePress(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void OnResizeHandleMove(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void OnResizeHandleRelease(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void OnCanvasHScroll();
  void OnCanvasVScroll();
  // The scroll bars fit what is shown (the magnified view, else the canvas) against the
  // standard drawing area, and that picture sits where their values put it.
  void AdjustScrollBars();

  // ======== Drawing tools ========

  // What the tools see of the window (app/window_tool_context.cpp).
  ToolContext& Tools() { return *tools_; }

  // ---- Toolbox and pointers (app/toolbox_panel.cpp) ----
  PictureBox toolbox;  // the toolbox panel on the left
  std::array<std::unique_ptr<PictureBox>, kToolCount> toolButtons;
  std::array<std::unique_ptr<Shape>, kToolCount> toolFrames;  // the chosen tool's frame
  int32_t toolIndex = 0;
  const ToolRow& CurrentToolRow() const { return ToolRowFor(toolIndex); }
  ToolId CurrentTool() const { return CurrentToolRow().id; }
  void OnToolChosen(int32_t Index);
  void SelectTool(int32_t Index) { OnToolChosen(Index); }
  void OnToolButtonPress(int32_t Index);
  void SetToolCursor();
  void OnToolboxClick();
  void OnToolboxHover();

  // ---- The canvas's pointer events (app/canvas_events.cpp) ----
  Gesture gesture;
  PointerEngine pointerEngine{*tools_};
  void OnCanvasPress(int32_t Button, int32_t Shift, float X, float Y);
  void OnCanvasMove(int32_t Button, int32_t Shift, float X, float Y);
  void OnCanvasRelease(int32_t Button, int32_t Shift, float X, float Y);
  void OnCanvasLeave();
  void OnCanvasClick();
  void OnCanvasDoubleClick();
  void OnCanvasKeyUp(int32_t KeyCode, int32_t Shift);
  void OnCanvasKeyPress(int32_t KeyAscii);

  // ---- Overlays the tools show on the canvas ----
  PictureBox eraserSquare;
  Random rng;                 // the one uniform generator: airbrush and Diffuse draw from it
  CurveHandles curveHandles;  // the curve's four control handles
  void OnCurveHandlePress(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void OnCurveHandleMove(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void OnCurveHandleRelease(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);

  // ---- Text tool's box and font (app/text_box.cpp) ----
  TextBox textBox;  // the one-line box the text is typed into, on the canvas
  // The same box as the magnified view shows it, over the canvas it covers: at the mapped
  // place and the view's scale, typed into while the view is open.
  TextBox zoomTextBox;
  void ShowTextBoxInZoom();
  void OnZoomTextChanged();
  Control textMeasure{ControlKind::Label};  // hidden: measures the box's text in its font
  CommonDialog fontDialog;
  void OnTextKeyDown(int32_t KeyCode, int32_t Shift);
  void OnTextKeyUp(int32_t KeyCode, int32_t Shift);
  void OnTextDoubleClick();
  void OnTextLostFocus();
  void OnFont();
  void OpenTextBox(int32_t x, int32_t y);  // empty, at (x, y)
  void MoveTextBox(int32_t x, int32_t y);  // with its text, to (x, y)
  void SizeTextBox(const char* extra);     // the box fits its text followed by extra
  void CommitText();                       // prints the box's text into the picture

  // ---- Magnified view (app/zoom_view.cpp; its model in tools/zoom_model.h) ----
  ZoomModel zoom;
  PictureBox zoomView;  // shows the zoom model over the work area, drawn part by part
  void ZoomIn();
  void ZoomOut();
  void RedrawZoom();      // the magnified view catches up with the canvas, when it is shown
  void ShowZoomedView();  // sizes, places, redraws and shows the view for the zoom's level
  // Positions between the magnified view's pixels and the canvas's pixels.
  PointF ZoomToCanvas(float X, float Y) const;
  PointF CanvasToZoom(float X, float Y) const;
  void OnZoomPress(int32_t Button, int32_t Shift, float X, float Y);
  void OnZoomMove(int32_t Button, int32_t Shift, float X, float Y);
  void OnZoomRelease(int32_t Button, int32_t Shift, float X, float Y);
  void OnZoomClick();
  void OnZoomDoubleClick();

  // ---- Stamp tool ----
  StampModel stamp;
  PictureBox stampShadow;  // the stamp's shadow, following the pointer over the canvas

  // ======== Selection and clipboard (app/floating_selection.cpp, app/clipboard_commands.cpp)
  // ========
  FloatingSelection selection;   // its state and rules, and the clipboard's picture
  PictureBox floatingSelection;  // the floating selection over the canvas
  PictureBox zoomSelection;      // the floating selection's stand-in in the magnified view
  RectL SelectionPlace() const;  // where the floating selection lies on the canvas
  void DrawSelectionRect();      // toggles the frame and marks the selection changed
  void ToggleSelectionFrame();   // toggles the frame alone
  void SetSelectionPicture(const Surface& picture);  // the selection takes the picture's size
  void CutSelectionHole();  // a selection in place leaves its place empty once it changes
  void CommitSelection();
  void DropSelection();  // no selection, none lifted
  void LiftSelection(int32_t left, int32_t top, int32_t width, int32_t height);
  // The canvas as the child sees it: without the frame, with the floating selection on it.
  Surface PictureAsShown() const;
  void OnSelectionPress(int32_t Button, int32_t Shift, float X, float Y);
  void OnSelectionMove(int32_t Button, int32_t Shift, float X, float Y);
  void OnSelectionRelease(int32_t Button, int32_t Shift, float X, float Y);
  void ShowSelectionProxy();  // the proxy in the magnified view, over the selection's place
  void OnZoomSelectionPress(int32_t Button, int32_t Shift, float X, float Y);
  void OnZoomSelectionMove(int32_t Button, int32_t Shift, float X, float Y);
  void OnZoomSelectionRelease(int32_t Button, int32_t Shift, float X, float Y);
  void OnCopy();
  void OnCut();
  void OnPaste();
  void OnDelete();
  void OnCrop();

  // ======== Effects (app/effect_menu.cpp; the pixel work in effects/) ========
  PictureBox effectScratch;  // scratch surface of resize and rotate
  float resizeWidth = 0, resizeHeight = 0;
  bool rotateClockwise = false;
  float rotateAngle = 0;
  int32_t effectAngle = 0;
  void DoEffect(int32_t effect, float amount, float angle);
  void ApplyEffect(int32_t effect, PictureBox& pic, PictureBox& scratch);
  void RotatePicture(PictureBox& source, PictureBox& target, float& angle, bool clockwise);
  void SetPictureSize(PictureBox& target, int32_t width, int32_t height);  // in pixels
  // Shared with the filters: the floating selection if shown, else the canvas (an open
  // polygon or curve closed first); and the finish, one undo step on the canvas.
  PictureBox& EffectTarget();
  void FinishEffect();
  // The frame every effect and filter runs in: choose the target, apply, finish.
  template <class F>
  void WorkOnTarget(F&& apply) {
    Guarded([&] {
      PictureBox& target = EffectTarget();
      apply(target);
      FinishEffect();
      ShowToolHint();
    });
  }
  void OnResizeBy(int32_t Index);
  void OnResizeMode(MenuItem& chosen);  // Both, Width or Height
  void OnFlipHorizontal();
  void OnFlipVertical();
  void OnRotateBy(int32_t Index);
  void OnRotateDirection(bool clockwise);
  void OnClear();
  void OnInvertColours();

  // ======== Filters (app/filter_menu.cpp; the passes in filters/) ========
  Color replacedColour = 0, replacementColour = 0;
  void DoFilter(int32_t filter);
  // x1, y1, X2, Y2 all -1: the whole target, and they come back as its rectangle.
  void ApplyFilter(int32_t filter, PictureBox& pic, int32_t& x1, int32_t& y1, int32_t& X2,
                   int32_t& Y2);
  void OnFilterEntry(int32_t filter);  // any entry of the Filter menu

  // ======== Colours and styles (app/palette_panel.cpp, colour_boxes.cpp, style_panel.cpp,
  // style_popups.cpp; the drawing style in styles/) ========

  // ---- Colour panel ----
  PictureBox colourPanel;                                          // the panel on the right
  PictureBox palettePanel;                                         // holds the palette
  std::array<std::unique_ptr<PictureBox>, kPaletteSize> swatches;  // palette swatches
  Control foregroundColourBox{ControlKind::Label};                 // the foreground colour
  Control fillColourBox{ControlKind::Label};                       // the fill colour
  Shape colourBoxesFrame;                                          // frame around the two colours
  Control widthFrame{ControlKind::Frame};                          // "Draw Width"
  Slider widthSlider;
  LineControl widthSample;                     // the width sample
  Control lineStyleFrame{ControlKind::Frame};  // "Line Style"
  PictureBox lineStyleButton;                  // line style button
  LineControl lineStyleSample;                 // its sample
  Control fillStyleFrame{ControlKind::Frame};  // "Fill Style"
  PictureBox fillStyleButton;                  // fill style button
  Shape fillStyleSample;                       // its sample
  CommonDialog colourDialog;
  // On a screen too short for the whole panel (a small laptop), the panel is made wider by
  // this bar, which slides its contents up so the style frames stay reachable.
  ScrollBar colourPanelScroll{ControlKind::VScrollBar};
  int32_t colourPanelOffset = 0;  // twips the contents are slid up by now
  void FitColorBox();
  void OnColourPanelScroll();

  // ---- Line style pop-up ----
  PictureBox lineStylePopup;
  std::array<std::unique_ptr<PictureBox>, kLineStyleCount> lineStyleRows;         // rows
  std::array<std::unique_ptr<LineControl>, kLineStyleCount> lineStyleRowSamples;  // their samples
  Shape lineStyleMark;  // marks the current row
  // ---- Fill style pop-up ----
  PictureBox fillStylePopup;
  Control fillStylePopupFrame{ControlKind::Frame};
  std::array<std::unique_ptr<PictureBox>, kFillStyleCount> fillStyleCells;   // cells
  std::array<std::unique_ptr<Shape>, kFillStyleCount> fillStyleCellSamples;  // their samples
  Shape fillStyleMark;  // marks the current cell
  // The style buttons' pictures, plain and highlighted (0, 1, 4 and 5 are loaded).
  static constexpr size_t kStyleButtonPictureCount = 6;
  std::array<std::unique_ptr<PictureBox>, kStyleButtonPictureCount> styleButtonPictures;

  DrawingStyle style;  // the colour panel and the style pop-ups show it
  void SetForegroundColour(Color colour);
  void SetFillColour(Color colour);

  void DrawPendingShape();
  void OnLineStyleChosen(int32_t Index);
  void OnFillStyleChosen(int32_t Index);
  void OnWidthChanged();
  void ShowDrawWidth();
  void OnSwatchPress(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void OnSwatchHover(int32_t Index);
  void OnForegroundBoxHover();
  void OnFillBoxHover();
  void OnForegroundBoxDoubleClick();
  void OnFillBoxDoubleClick();
  void OnForegroundColourEntry();
  void OnFillColourEntry();
  Color SwatchColor(int32_t Index);  // the palette table's colour
  void OnLineStyleButtonPress(int32_t Button, int32_t Shift, float X, float Y);
  void OnFillStyleButtonPress(int32_t Button, int32_t Shift, float X, float Y);
  void OnLineStyleRowPress(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void OnLineStyleRowClick(int32_t Index);
  void OnFillStyleCellPress(int32_t Index, int32_t Button, int32_t Shift, float X, float Y);
  void OnLineStylePopupLostFocus();
  void OnFillStylePopupLostFocus();
  void OnLineStyleFrameClick();
  void OnFillStylePopupClick();
  void OnLineStyleButtonHover();
  void OnFillStyleButtonHover();
  void OnLineStyleRowHover(int32_t Index);
  void OnLineStylePopupHover();
  void OnLineStyleFrameHover();
  void OnFillStyleFrameHover();
  void OnFillStylePopupHover();
  void OnColourPanelHover();
  void LoadButtonPictures();  // styleButtonPictures(0, 1, 4, 5); the plain ones onto the buttons
                              // and rows
  void ShowButtonPicture(PictureBox& target,
                         int32_t Index);  // styleButtonPictures(Index), if it differs

  // ======== Clip-art library ========

  // ---- Brush album (app/brush_album_panel.cpp) ----
  PictureBox brushAlbum;  // shown with the brush tool, over the colour panel's lower part
  Control brushAlbumFrame{ControlKind::Frame};
  static constexpr int32_t kBrushCount = 8;
  std::array<std::unique_ptr<PictureBox>, kBrushCount> brushCells;  // album cells
  // The brushes in the foreground colour.
  std::array<std::unique_ptr<PictureBox>, kBrushCount> brushImages;
  std::array<PictureBox*, kBrushCount> storedBrushes{};  // "pic_0" to "pic_7": as stored
  PictureBox brushWork, brushStamp;  // brush work surfaces; brushStamp is the brush stamp
  int32_t brushIndex = 0;
  void LoadBrushPictures();  // the album's stored pictures
  void OnBrushChosen(int32_t Index);
  void RecolourBrushAlbum(Color colour);  // album in a new foreground colour, stamp too

  // ---- Sticker strip and catalogue ----
  PictureBox stickerStrip;      // the strip shown with the stamp and background tools
  PictureBox libraryIndicator;  // library indicator: red without a library, green with one
  Control stickerCategoryFrame{ControlKind::Frame};      // "Sprites" or "Scenery"
  ListControl stickerCategories{ControlKind::ComboBox};  // categories
  Control stickerListFrame{ControlKind::Frame};
  PictureBox stickerWindow, stickerContents;  // the strip's window and its sliding contents
  // The cells show the places of the shelf in view: as many as fill the window, moved along
  // the sliding contents and given other places as it scrolls.
  std::vector<std::unique_ptr<PictureBox>> stickerCells;   // sticker cells
  std::vector<std::unique_ptr<PictureBox>> stickerImages;  // sticker images
  StickerShelf stickerShelf;  // the stickers or scenes of the category shown
  ScrollBar stickerScroll{ControlKind::VScrollBar};
  PictureBox lastScene;        // the last chosen scene
  PictureBox catalogueHolder;  // hidden container of the catalogue and library lists
  Timer categoryTimer;         // loads a chosen category a moment later
  ListControl stickerNames{ControlKind::ListBox};
  ListControl sceneNames{ControlKind::ListBox};

  // ---- Library folders (app/library_lists.cpp; the listing in library/) ----
  ListControl stickerFolders{ControlKind::ListBox};  // parent folder of each stickerNames entry
  ListControl sceneFolders{ControlKind::ListBox};    // the same for sceneNames
  void LoadingBackgroundAndStamp();
  bool FolderExists(const std::string& SFullPath);
  // The folder of library entry j: its parent folder and the display text without its suffix.
  std::string LibraryEntryFolder(const ListControl& address, int32_t j,
                                 const std::string& display) const;

  // ---- Catalogue (app/sticker_categories.cpp) ----
  void LoadingStickerNames();
  void LoadingBackgroundNames();
  void OnCategoryChosen();
  void OnCategoryTimer();
  void LoadingClipart(const std::string& TempSt);
  // A thumbnail read for the strip: it takes the next place.
  void AddStripThumbnail(const std::string& path, MaskedPicture& thumbnail);
  void ClearStripCell(size_t i);
  uint64_t stripGeneration_ = 0;  // counts the strip's loads: a late thumbnail of an earlier
                                  // category is not added
  // The places the strip's length is for: while a category loads, those of the one before
  // if it had more, so the strip keeps its place until every file was tried.
  size_t stripPlaces_ = 1;
  std::vector<size_t> cellPlaces_;  // the place each cell shows
  void ResizeStrip(int32_t n);      // stickerCells and stickerImages grow or shrink to n cells
  void RecomputeStripLength();
  int32_t StripPitch() const;  // twips from one cell's top to the next
  // The cells take the places in view (and thumbnails of places near are read again).
  void ShowStripPlaces();
  void ShowStripPlace(size_t cell, size_t place);

  // ---- Sticker strip (app/sticker_strip.cpp) ----
  PictureBox zoomStampShadow;  // the stamp's shadow in the magnified view
  void OnStickerChosen(int32_t Index);
  void ChooseStripCell(int32_t Index);  // the choice without moving the keyboard focus
  void ChooseStripPlace(size_t place);  // a sticker of the category, shown or not
  void ShowStripCell(int32_t Index);
  void OnStickerScroll();
  void OnStickerStripClick();
  void OnStickerStripHover();

  // ======== Help (app/help_panel.cpp; the help book and file in help/) ========
  HelpBook helpBook;                             // the panel shows it
  PictureBox helpPanel;                          // the help panel
  PictureBox helpTitleBar;                       // its title bar
  Shape helpFrame;                               // its frame
  Control helpTitle{ControlKind::Label};         // "Help"
  PictureBox helpCloseBox;                       // close box
  Control helpCloseMark{ControlKind::Label};     // "X"
  ListControl helpTopics{ControlKind::ListBox};  // topics
  PictureBox helpTextFrame;                      // the text area's frame
  Control helpTopicTitle{ControlKind::Label};    // topic title
  TextBox helpText;                              // topic text
  void OpenHelp();                               // the book's topics, read once at start-up
  void ShowHelpPage();                           // the chosen topic's title and page
  void OnHelpTopicChosen();
  void OnAbout();
  void OnHelpCloseBox();
  void OnHelpCloseMark();
  std::string HelpFilePath();

  // ======== Output (app/print_command.cpp, app/desktop_background.cpp) ========
  Control setBackgroundButton{ControlKind::CommandButton};  // hidden "Set as Background"
  CommonDialog printDialog;
  void OnPrint();
  void OnSetBackground();
  std::string WallpaperPath();  // where setBackgroundButton writes the picture

  std::vector<std::unique_ptr<PictureBox>> runtimeControls;  // controls created at run time

  // The controls the view shows, in stacking order: a container before what it holds, and
  // among the controls of one container from the bottom of the stack to the top. The design
  // records them; a control created at run time is appended, and taken out when it goes.
  std::vector<Control*> controls;
  // What Tab and Shift+Tab visit, in order, as things are now (app/keyboard_focus.cpp); the
  // view skips hidden and disabled members.
  std::vector<FocusStop> FocusStops();
  void AddControl(Control& c) { controls.push_back(&c); }
  void RemoveControl(const Control& c) { std::erase(controls, &c); }

 private:
  void BuildDesign();  // design-time properties of every control (app/design.cpp)
  void NameRegions();  // for screen readers (app/screen_reader_names.cpp)
  void BuildMenus();   // the menu bar (app/menus.cpp)
  Platform& platform_;
};

}  // namespace pimbly
