// The text tool and the Font command: the box's life and sizing, what a commit prints and
// records, and the Font dialog's seven steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/paint_window.h"
#include "support/pixels.h"
#include "support/started_form.h"
#include "surface/numbers.h"
#include "tools/text_raster.h"

namespace pimbly {
namespace {

using testing::Ink;
using testing::InkCount;
using testing::Pixels;

constexpr int32_t kEnter = 13, kEscape = 27, kLetterH = 72;

struct TextForm : testing::StartedForm {
  TextForm() {
    f().canvas.SetSize(200 * kTwipsPerPixel, 100 * kTwipsPerPixel);
    f().ResetHistory();
    f().SelectTool(ToolIndex(ToolId::Text));
  }
  Surface& canvas() { return f().canvas.Image; }
  void Press(float x, float y) {
    f().OnCanvasPress(kLeftButton, 0, x, y);
    f().OnCanvasRelease(kLeftButton, 0, x, y);
  }
  // Typing as the view reports it: key down before the letter lands, key up after.
  void Type(const std::string& text) {
    for (char ch : text) {
      f().OnTextKeyDown(kLetterH, 0);
      f().textBox.Text += ch;
      f().OnTextKeyUp(kLetterH, 0);
    }
  }
};

TEST(TextTool, APressOpensAnEmptyBoxInTheCanvasColoursAndFocusesIt) {
  TextForm s;
  PaintWindow& f = s.f();
  f.style.foreground = 0x0000FF;
  f.textBox.Text = "left over";
  s.Press(30, 40);
  EXPECT_TRUE(f.textBox.Visible);
  EXPECT_EQ(f.textBox.Left, 30);
  EXPECT_EQ(f.textBox.Top, 40);
  EXPECT_EQ(f.textBox.Text, "");
  EXPECT_EQ(f.textBox.BackColor, f.canvas.BackColor);
  EXPECT_EQ(f.textBox.ForeColor, 0x0000FF);
  EXPECT_EQ(s.platform.focused.back(), "textBox");
  EXPECT_FALSE(f.undoEntry.Enabled) << "the release of the text tool records nothing";
  EXPECT_EQ(f.statusBar.Panels[0].Text, "Press ENTER or double-click to finish inserting the text");
}

TEST(TextTool, TheBoxIsOneWideLetterLongerThanItsText) {
  TextForm s;
  PaintWindow& f = s.f();
  s.Press(10, 10);
  f.textBox.Text = "Hello";
  f.OnTextKeyDown(kLetterH, 0);
  const TextExtent down = MeasureText(f.textBox.Font, "HelloM");
  EXPECT_EQ(f.textMeasure.Caption, "HelloM");
  EXPECT_EQ(f.textBox.Width, down.Width);
  EXPECT_EQ(f.textBox.Height, down.Height);
  f.OnTextKeyUp(kLetterH, 0);
  EXPECT_EQ(f.textMeasure.Caption, "HelloO");
  EXPECT_EQ(f.textBox.Width, MeasureText(f.textBox.Font, "HelloO").Width);
  EXPECT_GT(f.textBox.Width, MeasureText(f.textBox.Font, "Hello").Width);
}

TEST(TextTool, EnterPrintsTheTextInTheForegroundColourAsOneUndoStep) {
  TextForm s;
  PaintWindow& f = s.f();
  const auto blank = Pixels(s.canvas());
  s.Press(20, 30);
  s.Type("Hello");
  f.style.foreground = 0x00FF00;  // the colour at the commit counts, not the box's
  f.OnTextKeyUp(kEnter, 0);
  EXPECT_FALSE(f.textBox.Visible);
  EXPECT_EQ(s.platform.focused.back(), "canvas");
  const RectL ink = Ink(s.canvas());
  ASSERT_FALSE(ink.Empty());
  EXPECT_GE(ink.left, 20);
  EXPECT_GE(ink.top, 30);
  EXPECT_LT(ink.right, 20 + f.textBox.Width + 4);
  EXPECT_LE(ink.bottom, 30 + f.textBox.Height + 1);
  EXPECT_FALSE(testing::PixelsOf(s.canvas(), 0x00FF00).empty());
  EXPECT_EQ(f.document.history.Current(), 1) << "one snapshot for the whole text";
  EXPECT_TRUE(f.document.modified);
  f.OnUndo();
  EXPECT_EQ(Pixels(s.canvas()), blank);
}

TEST(TextTool, EdgesAreGreyLevelsBetweenTheColourAndTheBackground) {
  TextForm s;
  PaintWindow& f = s.f();
  f.canvas.Font.Size = 20;
  f.style.foreground = 0x0000FF;  // red: a sub-pixel fringe would tint green or blue
  s.Press(5, 5);
  s.Type("Wave");
  f.OnTextKeyUp(kEnter, 0);
  int64_t partial = 0;
  for (int32_t y = 0; y < s.canvas().Height(); ++y)
    for (int32_t x = 0; x < s.canvas().Width(); ++x) {
      const Color c = s.canvas().Point(x, y);
      ASSERT_EQ(Green(c), Blue(c)) << x << "," << y;
      ASSERT_EQ(Red(c), 255) << x << "," << y;
      if (c != kWhite && c != 0x0000FF) ++partial;
    }
  EXPECT_GT(partial, 0) << "edges are smoothed";
}

// A colour emoji prints in its own colours, as the box showed it, not as a solid shape in the
// pen's colour; the letters beside it stay grey levels of the pen.
TEST(TextRaster, ColourGlyphsKeepTheirColoursAndLettersThePens) {
  Surface canvas(160, 80, kWhite);
  const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600, a yellow face
  ASSERT_FALSE(PrintText(canvas, 4, 4, FontInfo{"MS Sans Serif", 36}, kBlack, "Hi").Empty());
  // The desktop's colour emoji face, which the text box falls back to for emoji.
  ASSERT_FALSE(PrintText(canvas, 60, 4, FontInfo{"Noto Color Emoji", 36}, kBlack, smile).Empty());
  int64_t coloured = 0;
  for (int32_t y = 0; y < canvas.Height(); ++y)
    for (int32_t x = 0; x < canvas.Width(); ++x) {
      const Color c = canvas.Point(x, y);
      const int32_t hi = std::max({Red(c), Green(c), Blue(c)});
      const int32_t lo = std::min({Red(c), Green(c), Blue(c)});
      if (hi - lo > 60) ++coloured;
    }
  EXPECT_GT(coloured, 100) << "the face came out in the pen's colour";
  // The letters, left of the face: grey levels only.
  for (int32_t y = 0; y < canvas.Height(); ++y)
    for (int32_t x = 0; x < 20; ++x) {
      const Color c = canvas.Point(x, y);
      ASSERT_TRUE(Red(c) == Green(c) && Green(c) == Blue(c)) << x << "," << y;
    }
}

TEST(TextTool, EnterInAnEmptyBoxRecordsAStepAndEscapeRecordsNone) {
  struct Case {
    const char* typed;
    int32_t key;
    int16_t steps;
    bool inked;
  } cases[] = {{"", kEnter, 1, false}, {"Hello", kEscape, 0, false}, {"Hi", kEnter, 1, true}};
  for (const Case& c : cases) {
    TextForm s;
    PaintWindow& f = s.f();
    s.Press(10, 10);
    s.Type(c.typed);
    f.OnTextKeyUp(c.key, 0);
    EXPECT_FALSE(f.textBox.Visible) << c.typed;
    EXPECT_EQ(f.document.history.Current(), c.steps) << c.typed;
    EXPECT_EQ(f.undoEntry.Enabled, c.steps > 0) << c.typed;
    EXPECT_EQ(InkCount(s.canvas()) > 0, c.inked) << c.typed;
    EXPECT_EQ(s.platform.focused.back(), "canvas") << c.typed;
  }
}

TEST(TextTool, LosingTheFocusCommitsExceptToThePressThatMovesTheBox) {
  // The view reports the focus leaving before a press on the canvas: the text is printed
  // and the press opens a new, empty box.
  {
    TextForm s;
    PaintWindow& f = s.f();
    s.Press(10, 10);
    s.Type("One");
    f.OnTextLostFocus();
    s.Press(60, 50);
    EXPECT_EQ(f.document.history.Current(), 1);
    EXPECT_LT(Ink(s.canvas()).right, 60);
    EXPECT_TRUE(f.textBox.Visible);
    EXPECT_EQ(f.textBox.Text, "");
    EXPECT_EQ(f.textBox.Left, 60);
  }
  // A press handled first marks the box as moving: it moves with its text and the loss of
  // focus that follows prints nothing.
  {
    TextForm s;
    PaintWindow& f = s.f();
    s.Press(10, 10);
    s.Type("One");
    s.Press(60, 50);
    EXPECT_EQ(f.textBox.Tag, "moving");
    f.OnTextLostFocus();
    EXPECT_EQ(f.textBox.Tag, "");
    EXPECT_TRUE(f.textBox.Visible);
    EXPECT_EQ(f.textBox.Text, "One");
    EXPECT_EQ(f.textBox.Left, 60);
    EXPECT_EQ(f.textBox.Top, 50);
    EXPECT_EQ(InkCount(s.canvas()), 0);
    EXPECT_EQ(f.document.history.Current(), 0);
  }
}

TEST(TextTool, AToolboxClickPrintsTheTextBeforeTheNewToolIsCurrent) {
  TextForm s;
  PaintWindow& f = s.f();
  s.Press(10, 10);
  s.Type("Hi");
  // The toolbox button takes the focus before it is clicked.
  f.OnTextLostFocus();
  f.OnToolChosen(ToolIndex(ToolId::Pencil));
  EXPECT_GT(InkCount(s.canvas()), 0);
  EXPECT_EQ(f.document.history.Current(), 1);
  EXPECT_FALSE(f.textBox.Visible);
  EXPECT_EQ(f.CurrentTool(), ToolId::Pencil);
}

TEST(TextTool, DoubleClickOnTheBoxCommits) {
  TextForm s;
  s.Press(10, 10);
  s.Type("Hi");
  s.f().OnTextDoubleClick();
  EXPECT_FALSE(s.f().textBox.Visible);
  EXPECT_GT(InkCount(s.canvas()), 0);
  EXPECT_EQ(s.f().document.history.Current(), 1);
}

TEST(TextTool, HardTextsCommitAsOneStep) {
  const std::string cases[] = {
      std::string(10000, 'W'),
      "smile \xF0\x9F\x98\x80 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",  // emoji, one with a skin tone
      "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85",  // Hebrew and Arabic
      "e\xCC\x81\xCC\x81\xCC\x81 a\xCD\xA3\xCD\xA3",  // stacked combining marks
      "\xFF\xFE broken UTF-8 \xC3",
  };
  for (const std::string& text : cases) {
    TextForm s;
    s.Press(150, 90);  // near the corner: most of it falls outside the canvas
    s.f().textBox.Text = text;
    s.f().OnTextKeyDown(kLetterH, 0);
    s.f().OnTextKeyUp(kEnter, 0);
    EXPECT_EQ(s.f().document.history.Current(), 1) << text.substr(0, 20);
    EXPECT_FALSE(s.f().textBox.Visible);
  }
}

TEST(FontCommand, TheChoiceGoesToCanvasBoxLabelAndForegroundColour) {
  TextForm s;
  PaintWindow& f = s.f();
  f.style.foreground = 0x123456;
  s.Press(10, 10);
  s.Type("Hello");
  const int32_t before = f.textBox.Width;
  FontInfo bold24;
  bold24.Name = "DejaVu Serif";
  bold24.Size = 24;
  bold24.Bold = true;
  bold24.Underline = true;
  s.platform.fonts.push_back(testing::FakePlatform::FontChoice{bold24, 0x0000FF});
  f.OnFont();

  ASSERT_EQ(s.platform.offeredFonts.size(), 1u);
  EXPECT_EQ(s.platform.offeredFonts[0].font.Name, "MS Sans Serif");
  EXPECT_EQ(s.platform.offeredFonts[0].font.Size, 9.75);
  EXPECT_EQ(s.platform.offeredFonts[0].colour, 0x123456);
  for (const FontInfo* font : {&f.canvas.Font, &f.textBox.Font, &f.textMeasure.Font}) {
    EXPECT_EQ(font->Name, "DejaVu Serif");
    EXPECT_EQ(font->Size, 24);
    EXPECT_TRUE(font->Bold);
    EXPECT_TRUE(font->Underline);
    EXPECT_FALSE(font->Italic);
  }
  EXPECT_EQ(f.textBox.ForeColor, 0x0000FF);
  EXPECT_EQ(f.style.foreground, 0x0000FF) << "the colour is every tool's foreground";
  // The open box fits its text and one M in the new font at once.
  EXPECT_EQ(f.textBox.Width, MeasureText(bold24, "HelloM").Width);
  EXPECT_EQ(f.textBox.Height, MeasureText(bold24, "HelloM").Height);
  EXPECT_GT(f.textBox.Width, before);
  EXPECT_GT(f.textBox.Height, MeasureText(FontInfo{}, "HelloM").Height);
}

TEST(FontCommand, CancelWritesTheOldValuesBack) {
  TextForm s;
  PaintWindow& f = s.f();
  f.canvas.Font.Italic = true;
  // A colour chosen in the colour dialog leaves the canvas pen in its exclusive-or colour;
  // Cancel must not turn that into the foreground colour.
  s.platform.colors.push_back(0x00AA00);
  f.OnForegroundBoxDoubleClick();
  ASSERT_EQ(f.style.foreground, 0x00AA00);
  ASSERT_NE(f.canvas.Image.ForeColor, 0x00AA00);
  f.OnFont();  // no answer scripted: the user cancels
  EXPECT_EQ(f.style.foreground, 0x00AA00);
  EXPECT_TRUE(f.canvas.Font.Italic);
  EXPECT_TRUE(f.textBox.Font.Italic);
  EXPECT_TRUE(f.textMeasure.Font.Italic);
  EXPECT_EQ(f.textBox.ForeColor, 0x00AA00);
}

TEST(FontCommand, PrintsInTheChosenFont) {
  TextForm small, big;
  FontInfo large;
  large.Size = 30;
  big.platform.fonts.push_back(testing::FakePlatform::FontChoice{large, kBlack});
  big.f().OnFont();
  for (TextForm* s : {&small, &big}) {
    s->Press(5, 5);
    s->Type("Tall");
    s->f().OnTextKeyUp(kEnter, 0);
  }
  const RectL a = Ink(small.canvas()), b = Ink(big.canvas());
  EXPECT_GT(b.bottom - b.top, 2 * (a.bottom - a.top));
}

}  // namespace
}  // namespace pimbly
