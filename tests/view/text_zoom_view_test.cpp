// The text box, the font dialog and the magnified view on screen: typing reaches the model,
// the focus order commits the text before a press elsewhere acts, the dialog gives back what
// it was given, and a drag in the view draws on the canvas.
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLineEdit>

#include "ui/font_dialog.h"
#include "view_fixture.h"

namespace pimbly::ui::testing {
namespace {

class TextZoomView : public ViewTest {
 public:
  QLineEdit* Box() const { return qobject_cast<QLineEdit*>(W(form->textBox)); }
  QLineEdit* ZoomBox() const { return qobject_cast<QLineEdit*>(W(form->zoomTextBox)); }
  // The scripted platform only records where the window puts the focus; this puts it there,
  // as the real platform does.
  void FollowFocus() {
    if (platform.focused.empty()) return;
    const std::string name = platform.focused.back();
    platform.focused.clear();
    if (name == "textBox") Box()->setFocus(Qt::OtherFocusReason);
    if (name == "zoomTextBox") ZoomBox()->setFocus(Qt::OtherFocusReason);
    if (name == "canvas") W(form->canvas)->setFocus(Qt::OtherFocusReason);
  }
  // Opens the box with a press on the canvas and types `text` into it.
  void OpenAndType(QPoint at, const QString& text) {
    Click(W(*form->toolButtons[ToolIndex(ToolId::Text)]));
    Click(W(form->canvas), CanvasPoint(at.x(), at.y()));
    FollowFocus();
    ASSERT_TRUE(form->textBox.Visible);
    ASSERT_TRUE(Box()->hasFocus());
    QTest::keyClicks(Box(), text);
  }
};

TEST_F(TextZoomView, TheBoxShowsTheCanvasColoursAndEnterPrintsWhatWasTyped) {
  form->style.foreground = 0x0000FF;
  OpenAndType({40, 30}, QStringLiteral("Hi"));
  EXPECT_EQ(form->textBox.Text, "Hi");
  EXPECT_EQ(Box()->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(Box()->palette().color(QPalette::Base), QColor(255, 255, 255));
  EXPECT_GE(Box()->width(), QFontMetrics(Box()->font()).horizontalAdvance("HiO"));
  QTest::keyClick(Box(), Qt::Key_Return);
  EXPECT_FALSE(form->textBox.Visible);
  EXPECT_FALSE(Ink(form->canvas.Image).Empty());
  EXPECT_TRUE(form->undoEntry.Enabled);
  EXPECT_EQ(platform.focused.back(), "canvas");
}

// A box made tall by a large font is still the one-line box a child types into, not the
// read-only page of the help panel: the first box of the run is made after the font is chosen.
TEST_F(TextZoomView, ALargeFontStillGivesABoxToTypeInto) {
  platform.fonts = {pimbly::testing::FakePlatform::FontChoice{{"DejaVu Sans", 400}, 0}};
  form->OnFont();
  OpenAndType({10, 10}, QStringLiteral("Big"));
  ASSERT_NE(Box(), nullptr);
  EXPECT_FALSE(Box()->isReadOnly());
  EXPECT_EQ(form->textBox.Text, "Big");
  QTest::keyClick(Box(), Qt::Key_Return);
  EXPECT_FALSE(form->textBox.Visible);
  EXPECT_FALSE(Ink(form->canvas.Image).Empty());
}

TEST_F(TextZoomView, APressElsewhereCommitsTheTextFirst) {
  // On the canvas: the text is printed and a new, empty box opens at the press.
  OpenAndType({20, 20}, QStringLiteral("One"));
  Click(W(form->canvas), CanvasPoint(200, 120));
  FollowFocus();
  EXPECT_EQ(form->document.history.Current(), 1);
  EXPECT_LT(Ink(form->canvas.Image).right, 200);
  EXPECT_TRUE(form->textBox.Visible);
  EXPECT_EQ(form->textBox.Text, "");
  EXPECT_EQ(form->textBox.Left, 200);
  // On a toolbox button: printed before the new tool is current.
  QTest::keyClicks(Box(), QStringLiteral("Two"));
  Click(W(*form->toolButtons[ToolIndex(ToolId::Pencil)]));
  EXPECT_EQ(form->document.history.Current(), 2);
  EXPECT_GT(Ink(form->canvas.Image).right, 200);
  EXPECT_FALSE(form->textBox.Visible);
  EXPECT_EQ(form->CurrentTool(), ToolId::Pencil);
}

TEST_F(TextZoomView, FontDialogGivesBackWhatItWasGivenInInstalledFaces) {
  FontDialog dialog;
  FontInfo font;  // the design's face, which is not installed
  font.Size = 24;
  font.Bold = font.Strikethrough = true;
  dialog.SetChoice(font, 0x336699);
  const FontInfo got = dialog.Font();
  EXPECT_TRUE(QFontDatabase::families().contains(QString::fromStdString(got.Name))) << got.Name;
  EXPECT_EQ(got.Size, 24);
  EXPECT_TRUE(got.Bold);
  EXPECT_TRUE(got.Strikethrough);
  EXPECT_FALSE(got.Italic);
  EXPECT_FALSE(got.Underline);
  EXPECT_EQ(dialog.Colour(), 0x336699);
  EXPECT_FALSE(dialog.FamilyBox()->isEditable()) << "only installed fonts can be chosen";
  dialog.SizeBox()->setCurrentText(QStringLiteral("big"));
  EXPECT_EQ(dialog.Font().Size, 9.75) << "a size that is no number keeps the usual size";
}

TEST_F(TextZoomView, ADragInTheMagnifiedViewDrawsOnTheCanvas) {
  Click(W(*form->toolButtons[ToolIndex(ToolId::Magnifier)]));
  // Clicks apart from each other, so that no two make a double-click.
  for (int i = 0; i < 5; ++i)
    Click(W(i == 0 ? form->canvas : form->zoomView), QPoint(30 + 40 * i, 30));
  ASSERT_EQ(form->zoom.Level(), 5);
  QWidget* view = W(form->zoomView);
  ASSERT_TRUE(view->isVisible());
  Click(W(*form->toolButtons[ToolIndex(ToolId::Pencil)]));
  Press(view, Qt::LeftButton, {}, {100, 80});
  for (int x = 110; x <= 200; x += 10) Move(view, {x, 80});
  Release(view, Qt::LeftButton, {}, {200, 80});
  const RectL ink = Ink(form->canvas.Image);
  EXPECT_EQ(ink.left, 50 - 1);  // the pencil's width 3 around its path
  EXPECT_EQ(ink.right, 100 + 2);
  // On screen the view shows it at its own pixels.
  const QImage shot = OnScreen(view);
  EXPECT_EQ(FromQColor(shot.pixelColor(150, 80)), kBlack);
  EXPECT_EQ(FromQColor(shot.pixelColor(150, 100)), kWhite);
}

// In the magnified view the box shows over the view, at the mapped place and the view's scale,
// while it is typed into; Enter prints the text on the canvas as everywhere.
TEST_F(TextZoomView, TheBoxShowsInTheMagnifiedViewWhileTyping) {
  Click(W(*form->toolButtons[ToolIndex(ToolId::Magnifier)]));
  Click(W(form->canvas), QPoint(30, 30));
  Click(W(form->zoomView), QPoint(90, 30));
  ASSERT_EQ(form->zoom.Level(), 2);
  QWidget* view = W(form->zoomView);
  ASSERT_TRUE(view->isVisible());
  Click(W(*form->toolButtons[ToolIndex(ToolId::Text)]));
  Click(view, QPoint(140, 70));
  FollowFocus();
  ASSERT_TRUE(form->textBox.Visible);
  ASSERT_NE(ZoomBox(), nullptr);
  ASSERT_TRUE(ZoomBox()->isVisible()) << "the box is hidden behind the view";
  ASSERT_TRUE(ZoomBox()->hasFocus());
  const double scale = static_cast<double>(form->zoomView.Width) / form->canvas.Width;
  EXPECT_NEAR(ZoomBox()->x(), form->textBox.Left * scale, 1.5);
  EXPECT_NEAR(ZoomBox()->y(), form->textBox.Top * scale, 1.5);
  EXPECT_NEAR(ZoomBox()->font().pointSizeF(), form->textBox.Font.Size * scale, 0.01);
  QTest::keyClicks(ZoomBox(), QStringLiteral("Hi"));
  EXPECT_EQ(ZoomBox()->text(), QStringLiteral("Hi"));
  EXPECT_EQ(form->textBox.Text, "Hi");
  QTest::keyClick(ZoomBox(), Qt::Key_Return);
  EXPECT_FALSE(form->textBox.Visible);
  EXPECT_FALSE(ZoomBox()->isVisible());
  EXPECT_FALSE(Ink(form->canvas.Image).Empty());
}

}  // namespace
}  // namespace pimbly::ui::testing
