// Events from the screen reach the window's handlers with the model's codes and units.
#include <QSlider>

#include "view/view_fixture.h"

namespace pimbly::ui::testing {
namespace {

using E = ControlEvent;

// Listens in on the window's routes: Record adds the chosen events of a control to the log, and
// the tests then act on the widgets and compare what arrived, in order.
class EventView : public ViewTest {
 protected:
  void RecordCanvas() {
    Record(window->Routes(), form->canvas,
           {E::MouseDown, E::MouseMove, E::MouseUp, E::Click, E::DblClick, E::KeyUp, E::KeyPress},
           log);
  }
  std::vector<ControlEvent> Events() const {
    // Drops the arguments, for tests that care about the order of events alone.
    std::vector<ControlEvent> out;
    for (const auto& r : log) out.push_back(r.event);
    return out;
  }
  // Shared by all the controls a test records, so the order of events between different controls
  // shows too.
  std::vector<Recorded> log;
};

void ExpectArgs(const Recorded& r, ControlEvent e, int32_t button, int32_t shift, float x,
                float y) {
  EXPECT_EQ(r.event, e);
  EXPECT_EQ(r.args.button, button);
  EXPECT_EQ(r.args.shift, shift);
  EXPECT_FLOAT_EQ(r.args.x, x);
  EXPECT_FLOAT_EQ(r.args.y, y);
}

TEST_F(EventView, CanvasDragReportsButtonsShiftAndPicturePixels) {
  RecordCanvas();
  QWidget* canvas = W(form->canvas);
  struct Drag {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    // The numbers the handler should see: the button's bit, then Shift 1, Control 2 and Alt 4
    // added up, so Shift with Control is 3.
    int32_t code, shift;
    // The left button's release is followed by a Click, which makes four entries; the other two
    // buttons stop at three.
    bool clicks;
  };
  const Drag drags[] = {
      {Qt::LeftButton, Qt::NoModifier, 1, 0, true},
      {Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, 2, 3, false},
      {Qt::MiddleButton, Qt::AltModifier, 4, 4, false},
  };
  for (const auto& d : drags) {
    // Brings the pointer to the start first. The move this may report is cleared away, so that
    // log[0] is the press.
    Move(canvas, CanvasPoint(10, 20));
    log.clear();
    Press(canvas, d.button, d.modifiers, CanvasPoint(10, 20));
    Move(canvas, CanvasPoint(30, 45));
    Release(canvas, d.button, d.modifiers, CanvasPoint(30, 45));
    ASSERT_EQ(log.size(), d.clicks ? 4u : 3u) << d.code;
    ExpectArgs(log[0], E::MouseDown, d.code, d.shift, 10, 20);
    // The button held is reported during the move, but the shift state is 0 in all three drags,
    // because Move is given no modifiers.
    ExpectArgs(log[1], E::MouseMove, d.code, 0, 30, 45);
    ExpectArgs(log[2], E::MouseUp, d.code, d.shift, 30, 45);
    if (d.clicks) {
      EXPECT_EQ(log[3].event, E::Click);
    }
  }
}

TEST_F(EventView, HoverOverTheCanvasReportsNoButton) {
  RecordCanvas();
  Move(W(form->canvas), CanvasPoint(5, 7));
  ASSERT_EQ(log.size(), 1u);
  ExpectArgs(log[0], E::MouseMove, 0, 0, 5, 7);
}

// A quick move from the canvas onto a button or the menu bar crosses no panel: the canvas's
// own leave event takes the eraser square away.
TEST_F(EventView, LeavingTheCanvasHidesTheEraserSquare) {
  // The square belongs to the eraser, so the tool has to be chosen before a move over the canvas
  // can show it.
  form->OnToolChosen(ToolIndex(ToolId::Eraser));
  window->Sync();
  Move(W(form->canvas), CanvasPoint(20, 20));
  ASSERT_TRUE(form->eraserSquare.Visible);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(W(form->canvas), &leave);
  EXPECT_FALSE(form->eraserSquare.Visible);
  // No Sync is called after the leave event, so this also checks that the window carries the
  // handler's change over to the widget by itself.
  EXPECT_FALSE(W(form->eraserSquare)->isVisible());
}

TEST_F(EventView, DoubleClickIsReportedAsTheWindowsOwnSequence) {
  RecordCanvas();
  Move(W(form->canvas), CanvasPoint(3, 4));
  log.clear();
  DoubleClick(W(form->canvas), CanvasPoint(3, 4));
  // Press, release, click, double-click, release: the second press is the double-click.
  EXPECT_EQ(Events(), (std::vector<ControlEvent>{E::MouseDown, E::MouseUp, E::Click, E::DblClick,
                                                 E::MouseUp}));
}

TEST_F(EventView, CanvasKeysArriveAsKeyCodesAndCharacters) {
  RecordCanvas();
  QWidget* canvas = W(form->canvas);
  canvas->setFocus();
  QTest::keyClick(canvas, Qt::Key_Return);
  QTest::keyClick(canvas, Qt::Key_Plus, Qt::NoModifier);
  QTest::keyClick(canvas, Qt::Key_Minus, Qt::NoModifier);
  std::vector<std::pair<ControlEvent, int32_t>> got;
  for (const auto& r : log) got.emplace_back(r.event, r.args.key);
  // KeyPress carries the character and KeyUp the virtual key code. They agree for Return, 13 in
  // both, but plus arrives as the character '+', which is 43, and then as key code 107.
  EXPECT_EQ(got, (std::vector<std::pair<ControlEvent, int32_t>>{{E::KeyPress, 13},
                                                                {E::KeyUp, 13},
                                                                {E::KeyPress, '+'},
                                                                {E::KeyUp, 107},
                                                                {E::KeyPress, '-'},
                                                                {E::KeyUp, 109}}));
}

TEST_F(EventView, PencilStrokeShowsWhatTheModelDrew) {
  QWidget* canvas = W(form->canvas);
  const QImage before = OnScreen(canvas);  // painted once: later paints are partial
  Press(canvas, Qt::LeftButton, {}, CanvasPoint(20, 20));
  EXPECT_TRUE(form->gesture.drawing);
  EXPECT_EQ(form->gesture.startX, 20);
  EXPECT_EQ(form->gesture.startY, 20);
  // Twenty moves of two pixels each, from 22 to 60, with the button held since the press at 20.
  for (int x = 22; x <= 60; x += 2) Move(canvas, CanvasPoint(x, 20));
  Release(canvas, Qt::LeftButton, {}, CanvasPoint(60, 20));
  EXPECT_FALSE(form->gesture.drawing);

  const Surface& picture = form->canvas.Image;
  const QImage shot = OnScreen(canvas);
  // Cuts the picture's area out of the screenshot. CanvasPoint(0, 0) is where the picture's first
  // pixel lies in the widget, so the two surfaces compare pixel for pixel.
  const Surface shown =
      PictureOf(shot, QRect(CanvasPoint(0, 0), QSize(picture.Width(), picture.Height())));
  EXPECT_EQ(art::CountDifferent(shown, picture), 0) << "the screen must show the model's picture";
  // Two blank pictures would be equal as well, so the ink count and a point halfway along the
  // stroke make sure that something was drawn.
  EXPECT_GT(InkCount(picture), 0);
  EXPECT_NE(picture.Point(40, 20), kWhite);
  EXPECT_NE(before, shot);
}

TEST_F(EventView, ToolbarButtonRunsItsCommandAndDisabledOnesPassToTheStrip) {
  Record(window->Routes(), form->toolbarStrip, {E::Click}, log);
  // New (button 0) clears the canvas.
  form->canvas.Image.SetPixel(5, 5, kBlack);
  // The pixel was set behind the window's back. Sync brings the widgets in line with the model
  // before the click.
  window->Sync();
  Click(W(*form->toolbarButtons[0]));
  EXPECT_EQ(form->canvas.Image.Point(5, 5), kWhite);
  EXPECT_EQ(FromQColor(OnScreen(W(form->canvas)).pixelColor(CanvasPoint(5, 5))), kWhite);
  // An enabled button keeps its click, and the strip around it must not hear of it.
  EXPECT_TRUE(log.empty());

  // Undo (button 6) is disabled: the click lands on the strip around it.
  Record(window->Routes(), *form->toolbarButtons[6], {E::Click}, log);
  Click(W(*form->toolbarButtons[6]));
  // The strip and the button now share the log, so one entry means the click was reported once and
  // not by both.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].event, E::Click);
  log.clear();
  form->SetUndoEnabled(true);
  // The model's enabled flag takes effect on the widget at the next Sync; without it the click
  // would still meet a disabled button.
  window->Sync();
  Click(W(*form->toolbarButtons[6]));
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(EventView, ToolButtonPressComesBeforeItsClick) {
  const PictureBox& rectangle = *form->toolButtons[ToolIndex(ToolId::Rectangle)];
  Record(window->Routes(), rectangle, {E::MouseDown, E::Click}, log);
  Click(W(rectangle));
  // The release is missing from this list because it was not among the recorded events.
  EXPECT_EQ(Events(), (std::vector<ControlEvent>{E::MouseDown, E::Click}));
}

TEST_F(EventView, ChoosingAToolRunsTheToolbox) {
  Click(W(*form->toolButtons[ToolIndex(ToolId::Line)]));
  EXPECT_EQ(form->toolIndex, ToolIndex(ToolId::Line));
}

TEST_F(EventView, HoverOverPanelsReachesTheirHandlers) {
  Record(window->Routes(), form->toolbox, {E::MouseMove}, log);
  Record(window->Routes(), form->statusBar, {E::MouseMove}, log);
  // Points are given to the widget in pixels and reported in twips, 15 to the pixel: x is 3 * 15 =
  // 45 and y is 400 * 15 = 6000.
  Move(W(form->toolbox), QPoint(3, 400));
  Move(W(form->statusBar), QPoint(600, 5));
  ASSERT_EQ(log.size(), 2u);
  // Panels measure in twips.
  EXPECT_FLOAT_EQ(log[0].args.x, 45);
  EXPECT_FLOAT_EQ(log[0].args.y, 6000);
}

TEST_F(EventView, OpeningAMenuRunsItsTitleHandler) {
  struct Case {
    MenuItem PaintWindow::*menu;
    // Whether opening the menu empties the hint in the first status panel. Format is the one menu
    // here that leaves it standing.
    bool clears;
  };
  const Case cases[] = {{&PaintWindow::fileMenu, true},    {&PaintWindow::editMenu, true},
                        {&PaintWindow::formatMenu, false}, {&PaintWindow::effectMenu, true},
                        {&PaintWindow::filterMenu, true},  {&PaintWindow::helpMenu, true}};
  for (const auto& c : cases) {
    // Puts the hint back in each round; otherwise a panel emptied by the menu before would pass
    // for this one's work.
    form->UpdateStatusBar(StatusHint::Tool);
    window->Sync();
    QMenu* menu = window->ActionFor(form.get()->*c.menu)->menu();
    // popup returns at once, where exec would wait for a choice and stop the test.
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(Status().PanelText(0).isEmpty(), c.clears) << (form.get()->*c.menu).Name;
    menu->hide();
  }
}

TEST_F(EventView, StyleMenuKeepsTheModelsCheckMarks) {
  QAction* dot = window->ActionFor(*form->lineStyleEntries[2]);
  dot->trigger();
  EXPECT_EQ(form->style.lineStyle, 2);
  // One mark out of six: choosing an entry has to take the mark off the one before.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(window->ActionFor(*form->lineStyleEntries[i])->isChecked(), i == 2) << i;
  dot->trigger();  // Qt would take the mark away; the chosen style keeps it
  EXPECT_TRUE(dot->isChecked());
}

TEST_F(EventView, UndoShortcutWorksOnlyWhileUndoIsEnabled) {
  window->activateWindow();
  // Qt delivers shortcuts in the active window, so the test waits until this window is active
  // before pressing keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  // With Undo disabled the shortcut does nothing: the history stays at its start and there is
  // nothing to redo.
  EXPECT_EQ(form->document.history.Current(), 0);
  EXPECT_FALSE(form->redoEntry.Enabled);

  form->RecordUndoStep();  // a completed change: Undo becomes possible
  window->Sync();
  ASSERT_TRUE(window->ActionFor(form->undoEntry)->isEnabled());
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  // The position is 0 again, the same as before the step was recorded, so it is the enabled Redo
  // below that proves the undo ran.
  EXPECT_EQ(form->document.history.Current(), 0);
  EXPECT_TRUE(form->redoEntry.Enabled);
  EXPECT_TRUE(window->ActionFor(form->redoEntry)->isEnabled());
  EXPECT_FALSE(window->ActionFor(form->undoEntry)->isEnabled());
}

// Ctrl+Q leaves as File > Exit does (through the window's close, and so the save question);
// F1 opens the help panel.
TEST_F(EventView, CtrlQQuitsAndF1OpensTheHelp) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // Hidden first, so that F1 has something to change.
  form->helpPanel.Visible = false;
  window->Sync();
  QTest::keyClick(window.get(), Qt::Key_F1);
  EXPECT_TRUE(form->helpPanel.Visible);
  // F1 must not ask to close; the count then goes from 0 to 1 with Ctrl+Q.
  EXPECT_EQ(platform.closeRequests, 0);
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(platform.closeRequests, 1);
}

TEST_F(EventView, SliderChangesTheDrawWidth) {
  Record(window->Routes(), form->widthSlider, {E::Change}, log);
  auto* slider = qobject_cast<QSlider*>(W(form->widthSlider));
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->value(), 3);
  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_Right);
  EXPECT_EQ(form->widthSlider.Value, 4);
  EXPECT_EQ(log.size(), 1u);
  // A value set on the control is shown without being reported back.
  form->widthSlider.Value = 9;
  window->Sync();
  EXPECT_EQ(slider->value(), 9);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(EventView, ClosingAsksAboutUnsavedChanges) {
  // Set directly, without drawing: the question on closing depends on this flag.
  form->document.modified = true;
  EXPECT_FALSE(window->close());  // no answer queued: Cancel
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].style, MsgStyle::YesNoCancelWarning);

  // With No as the answer the window closes without saving. Before, close() returned false because
  // the close event was refused.
  platform.answers.push_back(MsgAnswer::No);
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
}

// The line style pop-up opens from its button, closes on a choice inside it, and closes
// without a change when the focus goes elsewhere.
TEST_F(EventView, LineStylePopUpClosesOnAChoiceOrWhenLeft) {
  Click(W(form->lineStyleButton));
  QWidget* popup = W(form->lineStylePopup);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->isVisible());
  // The test's platform notes the name of the control that should get the focus and leaves the
  // focus itself alone.
  ASSERT_EQ(platform.focused.back(), "lineStylePopup");
  popup->setFocus();  // what the real platform does with that request
  Click(W(*form->lineStyleRows[2]));
  EXPECT_EQ(form->style.lineStyle, 2);
  EXPECT_FALSE(popup->isVisible());

  Click(W(form->lineStyleButton));
  ASSERT_TRUE(popup->isVisible());
  popup->setFocus();
  // The click takes the focus from the pop-up to the canvas, and that closes it. The style chosen
  // before, 2, must survive.
  Click(W(form->canvas), CanvasPoint(400, 300), Qt::RightButton);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(form->style.lineStyle, 2);
}

// The eraser square under the pointer only shows where the eraser acts: presses on it are
// the canvas's.
TEST_F(EventView, OverlaysWithoutHandlersLetThePointerThroughToTheCanvas) {
  RecordCanvas();
  // The square covers columns 10 to 28 and rows 40 to 58, so the press at (20, 50) lands well
  // inside it.
  form->eraserSquare.Left = 10;
  form->eraserSquare.Top = 40;
  form->eraserSquare.Width = form->eraserSquare.Height = 19;
  form->eraserSquare.Visible = true;
  window->Sync();
  Move(W(form->canvas), CanvasPoint(20, 50));
  log.clear();
  Press(W(form->canvas), Qt::LeftButton, {}, CanvasPoint(20, 50));
  ASSERT_EQ(log.size(), 1u);
  ExpectArgs(log[0], E::MouseDown, 1, 0, 20, 50);
  // Ends the stroke that the press began.
  Release(W(form->canvas), Qt::LeftButton, {}, CanvasPoint(20, 50));
}

TEST_F(EventView, CurveHandlesReportCanvasPixels) {
  Record(window->Routes(), *form->curveHandles[1], {E::MouseDown}, log);
  form->curveHandles[1]->Left = 40;
  form->curveHandles[1]->Top = 50;
  form->curveHandles[1]->Visible = true;
  window->Sync();
  // The point is counted from the handle's own corner and stays in pixels: neither 43, 54 as
  // measured on the canvas nor 45, 60 as twips would be.
  Click(W(*form->curveHandles[1]), QPoint(3, 4));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_FLOAT_EQ(log[0].args.x, 3);
  EXPECT_FLOAT_EQ(log[0].args.y, 4);
}

}  // namespace
}  // namespace pimbly::ui::testing
