#pragma once
// The control kinds painted here: picture boxes and images (including the canvas), labels,
// frames, shapes, lines and the status bar.
#include <QRegion>
#include <array>
#include <string>

#include "ui/control_view.h"
#include "ui/figure_text.h"

namespace pimbly::ui {

class PictureView : public DrawnView {
  Q_OBJECT
 public:
  PictureView(PictureBox& box, ControlHost& host, ControlView* parent, QWidget* parentWidget);
  QPoint ClientOrigin() const override;
  void RepaintNow() override;
  // True when the box shows its surface rather than its colour and picture file.
  bool ShowsSurface() const;

 protected:
  QRect ModelGeometry() const override;
  void SyncKind() override;
  void Paint(QPainter& painter, const QRect& exposed) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // What was painted last; the picture file is compared in place, not copied, on each Sync.
  struct Look {
    Color back = 0;
    std::string file;
    int32_t border = 0;
    bool surface = false;
    int32_t width = 0, height = 0;
  };
  bool LookChanged() const;
  void ApplyPointer();
  QSize PictureSize() const;  // of the surface shown, or of the picture drawn on demand
  void ClearChanged();        // what changed has been taken for repainting

  PictureBox& box_;
  Look look_;
  bool painted_ = false;
  int32_t pointer_ = -1;
  const PointerIcon* icon_ = nullptr;
  QRegion pending_;        // changed since the last paint
  QRegion exposedRegion_;  // during a paint: the rectangles it covers, not only their bounds
};

class LabelView : public DrawnView {
  Q_OBJECT
 public:
  LabelView(Control& label, ControlHost& host, ControlView* parent, QWidget* parentWidget);

 protected:
  void SyncKind() override;
  void Paint(QPainter& painter, const QRect& exposed) override;

 private:
  std::string caption_;
  Color back_ = -2, fore_ = -2;
  int32_t border_ = -1;
  FontInfo font_;
};

class FrameView : public DrawnView {
  Q_OBJECT
 public:
  FrameView(Control& frame, ControlHost& host, ControlView* parent, QWidget* parentWidget);

 protected:
  void SyncKind() override;
  void Paint(QPainter& painter, const QRect& exposed) override;

 private:
  std::string caption_;
  Color back_ = -2, fore_ = -2;
  FontInfo font_;
};

// Shapes and lines are drawn over their container and never take the pointer.
class ShapeView : public DrawnView {
  Q_OBJECT
 public:
  ShapeView(Shape& shape, ControlHost& host, ControlView* parent, QWidget* parentWidget);

 protected:
  void SyncPointer() override {}
  void SyncKind() override;
  void Paint(QPainter& painter, const QRect& exposed) override;

 private:
  Shape& shape_;
  std::array<int32_t, 4> look_{-2, -2, -2, -2};  // border colour, width, fill colour, style
};

class LineView : public DrawnView {
  Q_OBJECT
 public:
  LineView(LineControl& line, ControlHost& host, ControlView* parent, QWidget* parentWidget);

 protected:
  QRect ModelGeometry() const override;
  void SyncPointer() override {}
  void SyncKind() override;
  void Paint(QPainter& painter, const QRect& exposed) override;

 private:
  QLine Ends() const;  // in the parent widget's pixels
  LineControl& line_;
  std::array<int32_t, 7> look_{};
  bool synced_ = false;
};

class StatusBarView : public DrawnView {
  Q_OBJECT
 public:
  StatusBarView(StatusBar& bar, ControlHost& host, ControlView* parent, QWidget* parentWidget);
  // The panels' rectangles and texts, as drawn.
  std::array<QRect, 3> PanelRects() const;
  QString PanelText(int i) const { return QString::fromStdString(shown_.at(i).Text); }

 protected:
  void SyncKind() override;
  void Paint(QPainter& painter, const QRect& exposed) override;

 private:
  StatusBar& bar_;
  std::array<StatusPanel, 3> shown_;
  // Each panel's text as drawn, elided to its width, and the width it was elided for: a pointer
  // move that changes only the position re-elides and repaints only that panel.
  std::array<QString, 3> elided_;
  std::array<int, 3> elidedFor_{-1, -1, -1};
  FigureText figures_;  // the position and the size, drawn without the text layout
  bool synced_ = false;
};

}  // namespace pimbly::ui
