#pragma once
// The small control model of the main window: plain objects holding the properties the
// window's procedures read and write. The Qt view mirrors them on screen; nothing here knows Qt.
// Geometry of window controls is in twips (15 to the pixel); surfaces inside are in pixels.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "surface/surface.h"

namespace pimbly {

constexpr int32_t kTwipsPerPixel = 15;
constexpr Color kSystemFace = 0xC0C0C0;  // the light grey of plain controls

enum class ControlKind {
  Form,
  PictureBox,
  Image,
  Label,
  Frame,
  Shape,
  Line,
  Menu,
  StatusBar,
  ComboBox,
  ListBox,
  TextBox,
  HScrollBar,
  VScrollBar,
  Slider,
  Timer,
  CommandButton,
  CommonDialog
};

// Mouse buttons and shift state as the controls' event handlers receive them.
enum MouseButtonCode : int32_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftCode : int32_t { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

enum MousePointerCode : int32_t {
  kPointerDefault = 0,
  kPointerArrow = 1,
  kPointerSizeNS = 7,
  kPointerSizeWE = 9,
  kPointerSizeNWSE = 8,
  kPointerSizeAll = 15,
  kPointerCustom = 99
};

struct FontInfo {
  std::string Name = "MS Sans Serif";
  double Size = 9.75;
  bool Bold = false, Italic = false, Strikethrough = false, Underline = false;
};

struct PointerIcon;  // a loaded pointer file (picture and hot spot); see tools/cursors.h

struct Control {
  explicit Control(ControlKind k) : Kind(k) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind;
  std::string Name;
  int32_t Index = -1;            // position in its control array, -1 when not in one
  Control* Container = nullptr;  // the control it sits in; nullptr: on the form itself
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Enabled = true;
  Color BackColor = kSystemFace;
  Color ForeColor = kBlack;
  std::string Tag;
  std::string ToolTipText;
  std::string AccessibleName;  // what a screen reader calls it ("Pencil", "Red")
  std::string Caption;
  int32_t BorderStyle = 0;      // 0 none, 1 single line
  bool CentredCaption = false;  // a label's caption centred across it rather than at its left
  FontInfo Font;
  // What choosing a menu entry or a command button does; a toolbar button runs its entry's.
  // Other controls leave it empty: the view routes their events to their handlers.
  std::function<void()> Action;

  int32_t Right() const { return Left + Width; }
  int32_t Bottom() const { return Top + Height; }
};

// A picture drawn part by part as the screen shows it, rather than kept whole: the magnified
// view of a photo would otherwise keep a copy four times the photo's size.
struct PictureOnDemand {
  int32_t width = 0, height = 0;  // in pixels
  // Writes the picture's pixels in `part` (inside width x height) to `out`, `stride` a row.
  std::function<void(const RectL& part, uint32_t* out, ptrdiff_t stride)> draw;
  DirtyRects changed;  // since the view last took them
  void MarkChanged(const RectL& r) {
    const RectL c{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width),
                  std::min(r.bottom, height)};
    if (!c.Empty()) changed.Add(c);
  }
};

// A picture box or an image: a surface of its own, optionally showing a picture file.
struct PictureBox : Control {
  explicit PictureBox(ControlKind k = ControlKind::PictureBox) : Control(k) {}
  Surface Image;             // the persistent image (pixels)
  PictureOnDemand OnDemand;  // shown instead of Image while its `draw` is set; Image stays empty
  std::string PictureFile;   // a file shown instead of the surface (button pictures)
  bool AutoSize = false;
  bool HasPicture = false;  // a picture was assigned (for images and buttons)
  // The surface last assigned as the picture, compared by identity only (never read), so a
  // hover can tell "already showing it" without comparing pixels.
  const Surface* PictureSource = nullptr;
  bool ScalePixels = false;  // children are placed in pixels, not twips
  int32_t MousePointer = kPointerDefault;
  std::shared_ptr<const PointerIcon> MouseIcon;
  // Makes the outer size w x h twips and the surface the matching pixel size.
  void SetSize(int32_t wTwips, int32_t hTwips);
  // Assigns a picture: replaces the image; an auto-sizing box takes the picture's size.
  void AssignPicture(const Surface& picture);
  // A picture read from a file, taken over rather than copied where the box takes its size.
  void AssignPicture(Surface&& picture);
};

struct Shape : Control {
  Shape() : Control(ControlKind::Shape) {}
  Color BorderColor = kBlack;
  int32_t BorderWidth = 1;
  Color FillColor = kBlack;
  int32_t FillStyle = kFillTransparent;
};

struct LineControl : Control {
  LineControl() : Control(ControlKind::Line) {}
  int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  Color BorderColor = kBlack;
  int32_t BorderWidth = 1;
  int32_t LineStyle = kSolid;
};

struct MenuItem : Control {
  MenuItem() : Control(ControlKind::Menu) {}
  bool Checked = false;
  std::string Shortcut;  // "Ctrl+Z", "Del", empty for none
  bool Separator() const { return Caption == "-"; }
  std::vector<MenuItem*> Items;  // entries of a menu or submenu, in order
};

struct StatusPanel {
  std::string Text;
  int32_t Width = 1440;
};

struct StatusBar : Control {
  StatusBar() : Control(ControlKind::StatusBar) {}
  std::array<StatusPanel, 3> Panels;
};

struct ListControl : Control {  // combo box and list box
  explicit ListControl(ControlKind k) : Control(k) {}
  std::vector<std::string> List;
  int32_t ListIndex = -1;
  std::string Text;
  void AddItem(const std::string& s) { List.push_back(s); }
  void Clear() {
    List.clear();
    ListIndex = -1;
  }
};

struct TextBox : Control {
  TextBox() : Control(ControlKind::TextBox) {}
  std::string Text;
  // A read-only page that scrolls (the help text), rather than the one line a child types
  // into. Fixed at design: the box's size changes with its font and says nothing of its use.
  bool MultiLine = false;
};

struct ScrollBar : Control {
  explicit ScrollBar(ControlKind k) : Control(k) {}
  int32_t Value = 0, Min = 0, Max = 0, SmallChange = 1, LargeChange = 1;
};

struct Slider : Control {
  Slider() : Control(ControlKind::Slider) {}
  int32_t Value = 0, Min = 0, Max = 10;
};

struct Timer : Control {
  Timer() : Control(ControlKind::Timer) {}
  int32_t Interval = 0;
};

struct CommonDialog : Control {
  CommonDialog() : Control(ControlKind::CommonDialog) {}
  std::string DialogTitle;
  std::string Filter;  // "label|patterns|label|patterns"
  int32_t FilterIndex = 1;
  std::string FileName;
  std::string DefaultExt;
  Color ColorValue = kBlack;
  int32_t Copies = 1;
  int32_t Orientation = 1;  // 1 portrait, 2 landscape
};

}  // namespace pimbly
