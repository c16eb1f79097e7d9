/*
 * Lets the user pick a font, its effects and a colour, with a sample that follows every change.
 * SetChoice loads the starting values, and Font and Colour read the result back. The widgets
 * themselves hold the font choice, while the colour lives in colour_ because no widget stores it.
 * The sample is drawn from Font(), so it shows the same fallback size a caller would receive.
 */
#include "ui/font_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/units.h"

namespace pimbly::ui {

FontDialog::FontDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("FontDialog", "Font"));
  family_ = new QFontComboBox(this);
  family_->setEditable(false);  // only fonts that are installed can be chosen
  size_ = new QComboBox(this);
  // The standard sizes are only suggestions; anything may be typed, and Font() decides what
  // counts.
  size_->setEditable(true);
  for (int s : QFontDatabase::standardSizes()) size_->addItem(QString::number(s));
  bold_ = new QCheckBox(QCoreApplication::translate("FontDialog", "&Bold"), this);
  italic_ = new QCheckBox(QCoreApplication::translate("FontDialog", "&Italic"), this);
  underline_ = new QCheckBox(QCoreApplication::translate("FontDialog", "&Underline"), this);
  strikeout_ = new QCheckBox(QCoreApplication::translate("FontDialog", "Stri&keout"), this);
  colourButton_ = new QPushButton(this);
  colourButton_->setText(QCoreApplication::translate("FontDialog", "&Color..."));
  sample_ = new QLabel(QStringLiteral("AaBbYyZz"), this);
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setMinimumSize(240, 70);
  // Without this the label would not paint the white background that UpdateSample puts in its
  // palette.
  sample_->setAutoFillBackground(true);

  auto* form = new QFormLayout;
  form->addRow(QCoreApplication::translate("FontDialog", "&Font:"), family_);
  form->addRow(QCoreApplication::translate("FontDialog", "&Size:"), size_);
  auto* effects =
      new QGroupBox(QCoreApplication::translate("FontDialog", "Style and effects"), this);
  auto* effectRows = new QHBoxLayout(effects);
  for (QCheckBox* box : {bold_, italic_, underline_, strikeout_}) effectRows->addWidget(box);
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(new QLabel(QCoreApplication::translate("FontDialog", "Color:"), this));
  colourRow->addWidget(colourButton_);
  colourRow->addStretch();
  auto* sampleBox = new QGroupBox(QCoreApplication::translate("FontDialog", "Sample"), this);
  (new QVBoxLayout(sampleBox))->addWidget(sample_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(effects);
  layout->addLayout(colourRow);
  layout->addWidget(sampleBox);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(colourButton_, &QPushButton::clicked, this, [this] {
    const QColor c =
        QColorDialog::getColor(colour_, this, QCoreApplication::translate("FontDialog", "Color"));
    // Cancelling the colour dialog gives an invalid colour, and the previous one is kept.
    if (!c.isValid()) return;
    colour_ = c;
    ShowColour();
    UpdateSample();
  });
  connect(family_, &QFontComboBox::currentFontChanged, this, [this] { UpdateSample(); });
  // Connected only after the sizes were added, since filling an empty combo box changes its
  // current text and would update the sample too early.
  connect(size_, &QComboBox::currentTextChanged, this, [this] { UpdateSample(); });
  for (QCheckBox* box : {bold_, italic_, underline_, strikeout_})
    connect(box, &QCheckBox::toggled, this, [this] { UpdateSample(); });
}

// Setters that change a value may already refresh the sample with half the choice loaded. The last
// call settles it, and is needed because unchanged values and the colour send no signal.
void FontDialog::SetChoice(const FontInfo& font, Color colour) {
  // QFontInfo names the face that is really used, which is always an installed one.
  family_->setCurrentFont(QFont(QFontInfo(ToQFont(font)).family()));
  // A size of zero or less is shown as 8.
  size_->setCurrentText(QString::number(font.Size > 0 ? font.Size : 8.0));
  bold_->setChecked(font.Bold);
  italic_->setChecked(font.Italic);
  underline_->setChecked(font.Underline);
  strikeout_->setChecked(font.Strikethrough);
  colour_ = ToQColor(colour);
  ShowColour();
  UpdateSample();
}

FontInfo FontDialog::Font() const {
  FontInfo f;
  f.Name = family_->currentFont().family().toStdString();
  bool ok = false;
  // Parsed with a point as the decimal sign, matching what QString::number writes in SetChoice. So
  // "12.5" gives 12.5, while "12,5", "0.5" and "2000" all end up as 9.75.
  const double size = size_->currentText().toDouble(&ok);
  // A size that is no number, or none a font could have, keeps the usual text size.
  f.Size = ok && size >= 1 && size <= 1638 ? size : 9.75;
  f.Bold = bold_->isChecked();
  f.Italic = italic_->isChecked();
  f.Underline = underline_->isChecked();
  f.Strikethrough = strikeout_->isChecked();
  return f;
}

Color FontDialog::Colour() const { return FromQColor(colour_); }

// The button's icon is a snapshot, so this must run after each change to colour_.
void FontDialog::ShowColour() {
  QPixmap swatch(24, 14);
  swatch.fill(colour_);
  colourButton_->setIcon(QIcon(swatch));
}

// The palette is copied, altered and set back, which keeps its other colours. The background is
// fixed to white whatever the desktop theme.
void FontDialog::UpdateSample() {
  sample_->setFont(ToQFont(Font()));
  QPalette p = sample_->palette();
  p.setColor(QPalette::WindowText, colour_);
  p.setColor(QPalette::Window, Qt::white);
  sample_->setPalette(p);
}

}  // namespace pimbly::ui
