#pragma once
// The font dialog: family (installed fonts only), size, bold, italic, underline,
// strikethrough and a colour in one dialog, built from the platform's own widgets. Qt's font
// dialog has no colour, and the text tool needs both at once.
#include <QColor>
#include <QDialog>

#include "controls/controls.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;

namespace pimbly::ui {

class FontDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FontDialog(QWidget* parent = nullptr);

  // The dialog's choice as the window model holds it; a font that is not installed shows as
  // the face the desktop would use for it.
  void SetChoice(const FontInfo& font, Color colour);
  FontInfo Font() const;
  Color Colour() const;

  QFontComboBox* FamilyBox() const { return family_; }
  QComboBox* SizeBox() const { return size_; }
  QPushButton* ColourButton() const { return colourButton_; }

 private:
  void ShowColour();
  void UpdateSample();

  QFontComboBox* family_;
  QComboBox* size_;
  QCheckBox *bold_, *italic_, *underline_, *strikeout_;
  QPushButton* colourButton_;
  QLabel* sample_;
  QColor colour_;
};

}  // namespace pimbly::ui
