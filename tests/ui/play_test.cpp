/*
 * Plays a known puzzle with keys and button clicks and checks what the window shows for it:
 * digits, colours, counts and message boxes. A key acts on the current cell, so the cell is chosen
 * before the key is sent. A digit that breaks a rule turns red by itself, another wrong one only
 * when it is checked against the solution, so several tests look for a digit that is allowed yet
 * wrong. Message boxes are answered by dialogs.answer and kept in dialogs.shown, which some tests
 * empty before they count.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QToolButton>

#include "window_fixture.h"

namespace {


// The player's digits are green, wrong ones red, and the clues stand on the pale yellow kEasy;
// clue digits themselves are black.
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kEasy(255, 255, 192);

// Starts on 34 clues in the 81 cells, laid with the solution so that wrong values can be told. The
// grid strings hold 81 characters, row by row, with a space for an empty cell, so cell (row, col)
// is at 9 * row + col.
class PlayTest : public WindowTest {
 protected:
  // Row 1 of the puzzle: 4 . 7 5 . . 2 . .
  QString puzzle;
  // kNewbieMask has a 1 where the solution digit is given as a clue. The loop appends, so it
  // counts on puzzle being empty and may run only once for a fixture.
  void SetUp() override {
    for (int k = 0; k < 81; ++k) puzzle += kNewbieMask[k] == '1' ? kNewbieSolution[k] : QChar(' ');
    lay(w, puzzle, kNewbieSolution);
  }

  void type(int row, int col, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    w.controls().playing_view->set_current(row, col);
    QTest::keyClick(w.controls().playing_view, key, mods);
  }

  // A digit the cell may take by the rules that is not its solution digit.
  QString wrong_candidate(int row, int col) {
    // The candidate store counts from 1 and the solution string from 0, hence the + 1 on row and
    // column. The lowest fitting digit is returned, or an empty text when the cell allows nothing
    // but its solution digit; toInt() turns that into 0, and typing 0 writes nothing.
    for (int k = 1; k <= 9; ++k) {
      if (w.engine().candidate_store(row + 1, col + 1, k) == 1 &&
          kNewbieSolution[9 * row + col] != QChar('0' + k)) {
        return QString::number(k);
      }
    }
    return {};
  }

  // Sends the close event the window system sends for the close box.
  bool close_box() {
    // A close event from the window system is marked spontaneous, which is how the window can tell
    // the close box from a close() in code. The event counts as accepted unless the window refuses
    // it.
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(&w, &event);  // as the window system delivers it: sendEvent would unmark it
    return event.isAccepted();
  }

  QString grid_text() const {
    QString s;
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) s += w.controls().playing_view->text(r, c);
    }
    return s;
  }
};

TEST_F(PlayTest, Digit_GoesIntoAnOpenCellInGreenButNotOverAProtectedClue) {
  type(0, 1, Qt::Key_8);
  EXPECT_EQ(w.controls().playing_view->text(0, 1), "8");
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 1), kGreen);
  EXPECT_EQ(w.controls().clue_count_label->text(), " 35 indices");
  EXPECT_EQ(w.controls().candidate_view->text(0, 1), "8");  // the candidate grid follows

  type(0, 0, Qt::Key_9);
  EXPECT_EQ(w.controls().playing_view->text(0, 0), "4");
  EXPECT_EQ(w.controls().playing_view->background(0, 0), kEasy);

  // Typing the same 4 changes the owner, not the digit: an unprotected clue that is typed over
  // turns into the player's digit, green on white.
  w.controls().protect_box->setChecked(false);
  type(0, 0, Qt::Key_4);
  EXPECT_EQ(w.controls().playing_view->text(0, 0), "4");
  EXPECT_EQ(w.controls().playing_view->background(0, 0), QColor(Qt::white));
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 0), kGreen);
  EXPECT_TRUE(w.controls().playing_view->hasFocus() || !w.isVisible());
}

TEST_F(PlayTest, Digit_KeypadAndMainKeyboardWriteTheSameDigitZeroAndLettersNothing) {
  type(0, 1, Qt::Key_8, Qt::KeypadModifier);
  EXPECT_EQ(w.controls().playing_view->text(0, 1), "8");
  type(0, 4, Qt::Key_0);
  type(0, 5, Qt::Key_X);
  type(0, 7, Qt::Key_0, Qt::KeypadModifier);
  EXPECT_EQ(w.controls().playing_view->text(0, 4), " ");
  EXPECT_EQ(w.controls().playing_view->text(0, 5), " ");
  EXPECT_EQ(w.controls().playing_view->text(0, 7), " ");
}

// The digits in L1C5 and L1C6 separate the two checks: an allowed but wrong digit and the
// solution's 6 are judged by the solution, the second 4 of row 1 by the rule. With the option off,
// the last wrong digit stays green.
TEST_F(PlayTest, VerificationOnTheFly_MarksByTheSolutionOnlyWhileTheGridHasNoConflict) {
  w.controls().verify_box->setChecked(true);
  EXPECT_TRUE(w.game().verify_on_the_fly());
  type(0, 1, Qt::Key_8);
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 1), kGreen);
  const QString wrong = wrong_candidate(0, 4);  // no rule broken, but not the solution
  ASSERT_FALSE(wrong.isEmpty());
  type(0, 4, Qt::Key(Qt::Key_0 + wrong.toInt()));
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 4), kRed);
  type(0, 4, Qt::Key_6);
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 4), kGreen);
  type(0, 5, Qt::Key_4);  // breaks row 1: red from the rule check
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 5), kRed);
  type(0, 5, Qt::Key_Delete);
  w.controls().verify_box->setChecked(false);
  type(0, 5, Qt::Key(Qt::Key_0 + wrong_candidate(0, 5).toInt()));
  // Makes sure a digit was written: had there been no wrong candidate, the key would have been 0
  // and the cell would still be empty.
  EXPECT_NE(w.controls().playing_view->text(0, 5), " ");
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 5), kGreen);
}

// The option and the command change colours at once, and the player's cell stays where it was.
TEST_F(PlayTest, VerificationSwitchedAndShowBadValuesRecolourAtOnceAndKeepTheCell) {
  type(0, 4, Qt::Key(Qt::Key_0 + wrong_candidate(0, 4).toInt()));
  ASSERT_EQ(w.controls().playing_view->text_colour(0, 4), kGreen);
  w.controls().verify_box->setChecked(true);
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 4), kRed);
  w.controls().verify_box->setChecked(false);
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 4), kGreen);
  // If recolouring moved the current cell to the end of the grid, the 8 typed below would land in
  // L9C9; its text is kept to rule that out.
  const QString last = w.controls().playing_view->text(8, 8);
  w.controls().playing_view->set_current(0, 1);
  w.show_wrong_values();
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 4), kRed);
  EXPECT_EQ(w.controls().playing_view->current(), (CellPos{0, 1}));
  QTest::keyClick(w.controls().playing_view, Qt::Key_8);  // lands where the player was
  EXPECT_EQ(w.controls().playing_view->text(0, 1), "8");
  EXPECT_EQ(w.controls().playing_view->text(8, 8), last);
}

// The puzzle is laid again without its solution, so the option has nothing to compare with and a
// wrong digit that breaks no rule stays green.
TEST_F(PlayTest, VerificationOnTheFly_WithNoKnownSolutionMarksNothingWrong) {
  lay(w, puzzle);
  w.controls().verify_box->setChecked(true);
  type(0, 4, Qt::Key(Qt::Key_0 + wrong_candidate(0, 4).toInt()));
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 4), kGreen);
}

TEST_F(PlayTest, Delete_ClearsTheRangeFromTheCurrentCellButKeepsProtectedClues) {
  type(0, 1, Qt::Key_8);
  type(1, 1, Qt::Key_2);
  w.controls().playing_view->select_range({0, 0}, {1, 2});
  QTest::keyClick(w.controls().playing_view, Qt::Key_Delete);
  EXPECT_EQ(w.controls().playing_view->text(0, 0), "4");
  EXPECT_EQ(w.controls().playing_view->text(0, 1), " ");
  EXPECT_EQ(w.controls().playing_view->text(1, 1), " ");
  EXPECT_EQ(w.controls().playing_view->text(0, 2), "7");
  EXPECT_EQ(w.controls().playing_view->current(), (CellPos{0, 0}));
  EXPECT_EQ(w.controls().clue_count_label->text(), " 34 indices");

  w.controls().protect_box->setChecked(false);
  type(0, 0, Qt::Key_Backspace);
  EXPECT_EQ(w.controls().playing_view->text(0, 0), " ");
  EXPECT_EQ(w.controls().playing_view->background(0, 0), kEasy);  // clearing keeps the clue colour
  // The cell is empty now but still counts as protected, so it refuses even the digit it held
  // before.
  w.controls().protect_box->setChecked(true);
  type(0, 0, Qt::Key_4);
  EXPECT_EQ(w.controls().playing_view->text(0, 0), " ");
}

// The range starts at L3C3 and ends at L1C1. Protection is off, so the clues inside would go too
// if the range were turned round; all 34 clues and the 8 have to stay, which leaves 81 - 35 = 46
// empty cells.
TEST_F(PlayTest, Delete_OverAReversedRangeClearsNothing) {
  type(0, 1, Qt::Key_8);
  w.controls().protect_box->setChecked(false);
  w.controls().playing_view->select_range({2, 2}, {0, 0});
  QTest::keyClick(w.controls().playing_view, Qt::Key_Delete);
  EXPECT_EQ(grid_text().count(' '), 81 - 35);
}

TEST_F(PlayTest, CtrlC_CopiesWholeRowsFromTheCurrentRowToTheSelectionEnd) {
  QString rows;
  // The first 18 cells make two rows, with a tab between cells and a line break after every ninth.
  // Only columns 5 and 6 are selected, but the copy takes whole rows.
  for (int k = 0; k < 18; ++k) {
    rows += kNewbieMask[k] == '1' ? kNewbieSolution[k] : QChar(' ');
    rows += k % 9 == 8 ? QStringLiteral("\r\n") : QStringLiteral("\t");
  }
  w.controls().playing_view->select_range({0, 4}, {1, 5});
  QTest::keyClick(w.controls().playing_view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.text, rows);

  // From row 3 back to row 1 there is no row to copy, and the old text is replaced by an empty
  // one.
  w.controls().playing_view->select_range({2, 0}, {0, 8});
  QTest::keyClick(w.controls().playing_view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.text, "");
}

TEST_F(PlayTest, CtrlShiftCAndCtrlShiftA_DoNothing) {
  w.controls().playing_view->set_current(4, 4);
  QTest::keyClick(w.controls().playing_view, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(w.controls().playing_view, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(clipboard.text, "before");
  EXPECT_EQ(w.controls().playing_view->current(), (CellPos{4, 4}));
  EXPECT_EQ(w.controls().playing_view->selection_end(), (CellPos{4, 4}));
}

TEST_F(PlayTest, CtrlA_SelectsEverythingAndLeavesTheClipboardAlone) {
  w.controls().playing_view->set_current(4, 4);
  QTest::keyClick(w.controls().playing_view, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(w.controls().playing_view->current(), (CellPos{0, 0}));
  EXPECT_EQ(w.controls().playing_view->selection_end(), (CellPos{8, 8}));
  EXPECT_EQ(clipboard.text, "before");
}

// A completed grid also tells the time it took.
TEST_F(PlayTest, FullGrid_ShowsTheCompletionMessageInEitherLanguage) {
  struct Case {
    const char* language;
    bool valid;
    QString text;
  };
  const Case cases[] = {
      {"En", true, "^Puzzle completed!! in 00:0\\d$"},
      {"En", false, "^Impossible to solve this puzzle$"},
      {"Fr", true, "^Grille terminée!! en 00:0\\d$"},
      {"Fr", false, "^Grille impossible à résoudre$"},
  };
  for (const Case& k : cases) {
    w.set_language(k.language);
    // Row 1 of the solution starts with 4 and 8. Emptying L1C2 and typing 8 completes the grid;
    // with the 4 replaced by 8, the same key completes it with two 8s in row 1. The patterns for a
    // valid grid allow up to nine seconds on the clock.
    QString grid = kNewbieSolution;
    if (!k.valid) grid[0] = '8';
    grid[1] = ' ';
    lay(w, grid);
    dialogs.shown.clear();
    type(0, 1, Qt::Key_8);
    ASSERT_EQ(dialogs.shown.size(), 1u) << k.language;
    EXPECT_TRUE(QRegularExpression(k.text).match(dialogs.shown[0].text).hasMatch())
        << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(dialogs.shown[0].title, "SuDoKu 1.0.0");
    EXPECT_EQ(dialogs.shown[0].icon, k.valid ? MessageIcon::none : MessageIcon::exclamation);
    EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::ok);
    EXPECT_EQ(w.controls().clue_count_label->text(), " 81 indices");
  }
}

TEST_F(PlayTest, HintButton_AnsweredYesPlaysThePuzzleToTheEnd) {
  w.controls().hint_button->click();
  EXPECT_EQ(grid_text(), kNewbieSolution);
  // 47 cells are empty, each filled after one question, and the completion message makes 48.
  ASSERT_GE(dialogs.shown.size(), 48u);
  EXPECT_EQ(dialogs.shown[0].text.left(16), " Singleton nu L1");
  EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::yes_no);
  EXPECT_EQ(dialogs.shown[0].title, "SuDoKu 1.0.0");
  // Told once, as the last digit goes in.
  EXPECT_EQ(dialogs.shown.back().text, "Grille terminée!! en 00:00");
  EXPECT_EQ(dialogs.shown[dialogs.shown.size() - 2].buttons, MessageButtons::yes_no);
  EXPECT_EQ(w.controls().clue_count_label->text(), " 81 indices");
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 1), kGreen);
}

TEST_F(PlayTest, HintButton_OnAFullGridThatBreaksARuleSaysItCannotBeSolved) {
  QString grid = kNewbieSolution;
  // The swap keeps all nine digits in row 1 but breaks columns 1 and 2, so the grid is full and
  // wrong.
  std::swap(grid[0], grid[1]);
  lay(w, grid);
  dialogs.shown.clear();
  w.give_hint();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Grille impossible à résoudre");
  EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::ok);
  EXPECT_EQ(grid_text(), grid);
}

TEST_F(PlayTest, HintButton_AnsweredNoStopsAtTheFirstHint) {
  dialogs.answer = [](const ShownBox&) { return Reply::no; };
  const QString before = grid_text();
  w.give_hint();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(grid_text(), before);
  // A refused hint writes nothing, yet the grid stays on the hinted cell, which is shown at size
  // 20.
  const CellPos hinted = w.controls().playing_view->current();
  EXPECT_EQ(w.controls().playing_view->font_size(hinted.row, hinted.col), 20);
}

TEST_F(PlayTest, Clear_WithoutProtectionLeavesNoPuzzleAndNoSolution) {
  // Verification is off, so the red of this 9 comes from the rule check. Clearing drops the
  // solution as well, and with nothing to compare, showing the wrong values leaves the colours as
  // they are.
  type(0, 1, Qt::Key_9);
  w.controls().protect_box->setChecked(false);
  w.controls().clear_button->click();
  EXPECT_EQ(grid_text(), QString(81, ' '));
  EXPECT_EQ(w.controls().playing_view->background(0, 0), QColor(Qt::white));
  EXPECT_TRUE(w.controls().hint_button->isHidden());
  EXPECT_TRUE(w.solution_digits().isEmpty());
  EXPECT_EQ(w.controls().clue_count_label->text(), " 0 indices");
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 1), kRed);  // colours stay as they were
  w.show_wrong_values();
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 1), kRed);
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 0), QColor(Qt::black));
}

TEST_F(PlayTest, Clear_WithProtectionKeepsTheClues) {
  type(0, 1, Qt::Key_8);
  w.clear_grid();
  EXPECT_EQ(w.controls().playing_view->text(0, 1), " ");
  EXPECT_EQ(w.controls().playing_view->text(0, 0), "4");
  EXPECT_FALSE(w.controls().hint_button->isHidden());
  EXPECT_EQ(w.solution_digits(), kNewbieSolution);
  EXPECT_EQ(w.controls().clue_count_label->text(), " 34 indices");
}

TEST_F(PlayTest, ShowBadValues_SaysSoWhenEveryDigitIsRight) {
  type(0, 1, Qt::Key_8);
  dialogs.shown.clear();
  w.controls().wrong_values_button->click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Tous les chiffres sont justes.");
  type(0, 4, Qt::Key_9);
  dialogs.shown.clear();
  w.controls().wrong_values_button->click();
  EXPECT_TRUE(dialogs.shown.empty());  // the red digit says it
}

TEST_F(PlayTest, ShowBadValues_ColoursByTheSolution) {
  type(0, 1, Qt::Key_8);
  type(0, 4, Qt::Key_9);
  w.controls().wrong_values_button->click();
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 1), kGreen);
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 4), kRed);
  EXPECT_EQ(w.controls().playing_view->text_colour(0, 0), QColor(Qt::black));
  EXPECT_EQ(w.controls().playing_view->text(0, 4), "9");
}

TEST_F(PlayTest, LevelList_SetsTheLevelForTheNextPuzzleOnly) {
  const QString before = grid_text();
  w.controls().level_list->setCurrentIndex(3);
  // Setting the index in code does not send activated, which Qt keeps for a choice by the user, so
  // the test sends the signal itself.
  emit w.controls().level_list->activated(3);
  EXPECT_EQ(w.game().chosen_level(), 3);
  EXPECT_EQ(w.game().level_colour(), (Rgb{255, 192, 192}));
  EXPECT_EQ(grid_text(), before);
  w.level_chosen(-1);
  EXPECT_EQ(w.game().chosen_level(), 3);
  w.controls().new_button->click();
  EXPECT_EQ(w.controls().clue_count_label->text(), " 25 indices");
}

TEST_F(PlayTest, Quit_AsksFromTheButtonAndTheCloseBox) {
  QSignalSpy ended(&w, &MainWindow::quit_confirmed);
  dialogs.answer = [](const ShownBox&) { return Reply::no; };
  w.controls().quit_button->click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Voulez-vous vraiment quitter SuDoKu 1.0.0? ");
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::question);
  EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::yes_no);
  EXPECT_EQ(ended.count(), 0);

  w.set_language("En");
  EXPECT_FALSE(close_box());
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].text, "Really want to quit SuDoKu 1.0.0? ");
  EXPECT_EQ(ended.count(), 0);
  EXPECT_EQ(w.solution_digits(), kNewbieSolution);

  // With no answer function set, the question is accepted. Each acceptance sends quit_confirmed,
  // once from ask_to_quit and once from the close box, so the count reaches 2.
  dialogs.answer = nullptr;
  w.ask_to_quit();
  EXPECT_EQ(ended.count(), 1);
  EXPECT_TRUE(close_box());
  EXPECT_EQ(ended.count(), 2);
}

TEST_F(PlayTest, Close_FromCodeOrOtherMeansAsksNothing) {
  w.show();
  // close() called from code sends an event that is not spontaneous, so no question comes up.
  EXPECT_TRUE(w.close());
  bool cancel = false;
  w.confirm_close(1, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(dialogs.shown.empty());
  w.confirm_close(3, cancel);
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace

namespace {

// A puzzle typed in from a paper: the rating line answers each digit, a pasted line fills the
// grid to be checked, and Play makes it the game, one move back from the typing.
TEST_F(PlayTest, OwnPuzzle_TypedOrPasted_ThenPlayed) {
  w.set_language("En");
  EXPECT_FALSE(w.controls().play_composed_action->isVisible());
  w.controls().compose_action->trigger();
  EXPECT_TRUE(w.controls().play_composed_action->isVisible());
  EXPECT_EQ(w.game().filled_count(), 0);
  EXPECT_TRUE(w.controls().hint_button->isHidden());
  EXPECT_FALSE(w.controls().play_button->isHidden());
  EXPECT_FALSE(w.controls().play_button->isEnabled());
  EXPECT_EQ(w.controls().rating_label->text(), "Your puzzle: several solutions, add clues");
  // Two 4s in row 1 leave no solution; the paste below then replaces both along with the rest of
  // the grid.
  type(0, 0, Qt::Key_4);
  type(0, 1, Qt::Key_4);
  EXPECT_EQ(w.controls().rating_label->text(), "Your puzzle: no solution");
  QString line = puzzle;
  line.replace(QLatin1Char(' '), QLatin1Char('.'));
  clipboard.text = line;
  QTest::keyClick(w.controls().playing_view, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.controls().rating_label->text(), "Your puzzle: one solution, ready to play");
  EXPECT_FALSE(w.game().cell(0, 0).clue());  // not yet a clue
  ASSERT_TRUE(w.controls().play_button->isEnabled());
  w.controls().play_button->click();
  EXPECT_TRUE(w.controls().play_button->isHidden());
  EXPECT_TRUE(w.game().cell(0, 0).clue());
  EXPECT_EQ(w.controls().playing_view->background(0, 0), qcolour(loaded_grid_colour));
  EXPECT_EQ(w.controls().rating_label->text(), "Difficulty 1.2: Hidden single in a box");
  EXPECT_FALSE(w.controls().hint_button->isHidden());
  EXPECT_EQ(w.solution_digits(), kNewbieSolution);
  EXPECT_EQ(w.controls().undo_action->text(), "Undo Play my puzzle");
  // The undo takes back Play alone: composing goes on with the 34 digits still in place.
  w.controls().undo_action->trigger();
  EXPECT_FALSE(w.controls().play_button->isHidden());
  EXPECT_EQ(w.game().filled_count(), 34);
}

}  // namespace
