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


const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kEasy(255, 255, 192);

class PlayTest : public WindowTest {
 protected:
  // Row 1 of the puzzle: 4 . 7 5 . . 2 . .
  QString puzzle;
  void SetUp() override {
    for (int k = 0; k < 81; ++k) puzzle += kNewbieMask[k] == '1' ? kNewbieSolution[k] : QChar(' ');
    lay(w, puzzle, kNewbieSolution);
  }

  void type(int row, int col, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    w.controls().MSF->set_current(row, col);
    QTest::keyClick(w.controls().MSF, key, mods);
  }

  // A digit the cell may take by the rules that is not its solution digit.
  QString wrong_candidate(int row, int col) {
    for (int k = 1; k <= 9; ++k) {
      if (w.moteur().possibles(row + 1, col + 1, k) == 1 &&
          kNewbieSolution[9 * row + col] != QChar('0' + k)) {
        return QString::number(k);
      }
    }
    return {};
  }

  // Sends the close event the window system sends for the close box.
  bool close_box() {
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(&w, &event);  // as the window system delivers it: sendEvent would unmark it
    return event.isAccepted();
  }

  QString grid_text() const {
    QString s;
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) s += w.controls().MSF->text(r, c);
    }
    return s;
  }
};

TEST_F(PlayTest, Digit_GoesIntoAnOpenCellInGreenButNotOverAProtectedClue) {
  type(0, 1, Qt::Key_8);
  EXPECT_EQ(w.controls().MSF->text(0, 1), "8");
  EXPECT_EQ(w.controls().MSF->text_colour(0, 1), kGreen);
  EXPECT_EQ(w.controls().Label->text(), " 35 indices");
  EXPECT_EQ(w.controls().MSR->text(0, 1), "8");  // the candidate grid follows

  type(0, 0, Qt::Key_9);
  EXPECT_EQ(w.controls().MSF->text(0, 0), "4");
  EXPECT_EQ(w.controls().MSF->background(0, 0), kEasy);

  w.controls().Check3->setChecked(false);
  type(0, 0, Qt::Key_4);
  EXPECT_EQ(w.controls().MSF->text(0, 0), "4");
  EXPECT_EQ(w.controls().MSF->background(0, 0), QColor(Qt::white));
  EXPECT_EQ(w.controls().MSF->text_colour(0, 0), kGreen);
  EXPECT_TRUE(w.controls().MSF->hasFocus() || !w.isVisible());
}

TEST_F(PlayTest, Digit_KeypadAndMainKeyboardWriteTheSameDigitZeroAndLettersNothing) {
  type(0, 1, Qt::Key_8, Qt::KeypadModifier);
  EXPECT_EQ(w.controls().MSF->text(0, 1), "8");
  type(0, 4, Qt::Key_0);
  type(0, 5, Qt::Key_X);
  type(0, 7, Qt::Key_0, Qt::KeypadModifier);
  EXPECT_EQ(w.controls().MSF->text(0, 4), " ");
  EXPECT_EQ(w.controls().MSF->text(0, 5), " ");
  EXPECT_EQ(w.controls().MSF->text(0, 7), " ");
}

TEST_F(PlayTest, VerificationOnTheFly_MarksByTheSolutionOnlyWhileTheGridHasNoConflict) {
  w.controls().Check1->setChecked(true);
  EXPECT_TRUE(w.partie().verif_continue());
  type(0, 1, Qt::Key_8);
  EXPECT_EQ(w.controls().MSF->text_colour(0, 1), kGreen);
  const QString wrong = wrong_candidate(0, 4);  // no rule broken, but not the solution
  ASSERT_FALSE(wrong.isEmpty());
  type(0, 4, Qt::Key(Qt::Key_0 + wrong.toInt()));
  EXPECT_EQ(w.controls().MSF->text_colour(0, 4), kRed);
  type(0, 4, Qt::Key_6);
  EXPECT_EQ(w.controls().MSF->text_colour(0, 4), kGreen);
  type(0, 5, Qt::Key_4);  // breaks row 1: red from the rule check
  EXPECT_EQ(w.controls().MSF->text_colour(0, 5), kRed);
  type(0, 5, Qt::Key_Delete);
  w.controls().Check1->setChecked(false);
  type(0, 5, Qt::Key(Qt::Key_0 + wrong_candidate(0, 5).toInt()));
  EXPECT_NE(w.controls().MSF->text(0, 5), " ");
  EXPECT_EQ(w.controls().MSF->text_colour(0, 5), kGreen);
}

// The option and the command change colours at once, and the player's cell stays where it was.
TEST_F(PlayTest, VerificationSwitchedAndShowBadValuesRecolourAtOnceAndKeepTheCell) {
  type(0, 4, Qt::Key(Qt::Key_0 + wrong_candidate(0, 4).toInt()));
  ASSERT_EQ(w.controls().MSF->text_colour(0, 4), kGreen);
  w.controls().Check1->setChecked(true);
  EXPECT_EQ(w.controls().MSF->text_colour(0, 4), kRed);
  w.controls().Check1->setChecked(false);
  EXPECT_EQ(w.controls().MSF->text_colour(0, 4), kGreen);
  const QString last = w.controls().MSF->text(8, 8);
  w.controls().MSF->set_current(0, 1);
  w.Command7_Click();
  EXPECT_EQ(w.controls().MSF->text_colour(0, 4), kRed);
  EXPECT_EQ(w.controls().MSF->current(), (Cellule{0, 1}));
  QTest::keyClick(w.controls().MSF, Qt::Key_8);  // lands where the player was
  EXPECT_EQ(w.controls().MSF->text(0, 1), "8");
  EXPECT_EQ(w.controls().MSF->text(8, 8), last);
}

TEST_F(PlayTest, VerificationOnTheFly_WithNoKnownSolutionMarksNothingWrong) {
  lay(w, puzzle);
  w.controls().Check1->setChecked(true);
  type(0, 4, Qt::Key(Qt::Key_0 + wrong_candidate(0, 4).toInt()));
  EXPECT_EQ(w.controls().MSF->text_colour(0, 4), kGreen);
}

TEST_F(PlayTest, Delete_ClearsTheRangeFromTheCurrentCellButKeepsProtectedClues) {
  type(0, 1, Qt::Key_8);
  type(1, 1, Qt::Key_2);
  w.controls().MSF->select_range({0, 0}, {1, 2});
  QTest::keyClick(w.controls().MSF, Qt::Key_Delete);
  EXPECT_EQ(w.controls().MSF->text(0, 0), "4");
  EXPECT_EQ(w.controls().MSF->text(0, 1), " ");
  EXPECT_EQ(w.controls().MSF->text(1, 1), " ");
  EXPECT_EQ(w.controls().MSF->text(0, 2), "7");
  EXPECT_EQ(w.controls().MSF->current(), (Cellule{0, 0}));
  EXPECT_EQ(w.controls().Label->text(), " 34 indices");

  w.controls().Check3->setChecked(false);
  type(0, 0, Qt::Key_Backspace);
  EXPECT_EQ(w.controls().MSF->text(0, 0), " ");
  EXPECT_EQ(w.controls().MSF->background(0, 0), kEasy);  // clearing keeps the clue colour
  w.controls().Check3->setChecked(true);
  type(0, 0, Qt::Key_4);
  EXPECT_EQ(w.controls().MSF->text(0, 0), " ");
}

TEST_F(PlayTest, Delete_OverAReversedRangeClearsNothing) {
  type(0, 1, Qt::Key_8);
  w.controls().Check3->setChecked(false);
  w.controls().MSF->select_range({2, 2}, {0, 0});
  QTest::keyClick(w.controls().MSF, Qt::Key_Delete);
  EXPECT_EQ(grid_text().count(' '), 81 - 35);
}

TEST_F(PlayTest, CtrlC_CopiesWholeRowsFromTheCurrentRowToTheSelectionEnd) {
  QString rows;
  for (int k = 0; k < 18; ++k) {
    rows += kNewbieMask[k] == '1' ? kNewbieSolution[k] : QChar(' ');
    rows += k % 9 == 8 ? QStringLiteral("\r\n") : QStringLiteral("\t");
  }
  w.controls().MSF->select_range({0, 4}, {1, 5});
  QTest::keyClick(w.controls().MSF, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.text, rows);

  w.controls().MSF->select_range({2, 0}, {0, 8});
  QTest::keyClick(w.controls().MSF, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.text, "");
}

TEST_F(PlayTest, CtrlShiftCAndCtrlShiftA_DoNothing) {
  w.controls().MSF->set_current(4, 4);
  QTest::keyClick(w.controls().MSF, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(w.controls().MSF, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(clipboard.text, "before");
  EXPECT_EQ(w.controls().MSF->current(), (Cellule{4, 4}));
  EXPECT_EQ(w.controls().MSF->selection_end(), (Cellule{4, 4}));
}

TEST_F(PlayTest, CtrlA_SelectsEverythingAndLeavesTheClipboardAlone) {
  w.controls().MSF->set_current(4, 4);
  QTest::keyClick(w.controls().MSF, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(w.controls().MSF->current(), (Cellule{0, 0}));
  EXPECT_EQ(w.controls().MSF->selection_end(), (Cellule{8, 8}));
  EXPECT_EQ(clipboard.text, "before");
}

// A completed grid also tells the time it took.
TEST_F(PlayTest, FullGrid_ShowsTheCompletionMessageInEitherLanguage) {
  struct Case {
    const char* langue;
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
    w.langage(k.langue);
    QString grid = kNewbieSolution;
    if (!k.valid) grid[0] = '8';
    grid[1] = ' ';
    lay(w, grid);
    dialogs.shown.clear();
    type(0, 1, Qt::Key_8);
    ASSERT_EQ(dialogs.shown.size(), 1u) << k.langue;
    EXPECT_TRUE(QRegularExpression(k.text).match(dialogs.shown[0].text).hasMatch())
        << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(dialogs.shown[0].title, "SuDoKu 1.0.0");
    EXPECT_EQ(dialogs.shown[0].icon, k.valid ? Icone::aucune : Icone::exclamation);
    EXPECT_EQ(dialogs.shown[0].buttons, Boutons::ok);
    EXPECT_EQ(w.controls().Label->text(), " 81 indices");
  }
}

TEST_F(PlayTest, HintButton_AnsweredYesPlaysThePuzzleToTheEnd) {
  w.controls().Command8->click();
  EXPECT_EQ(grid_text(), kNewbieSolution);
  ASSERT_GE(dialogs.shown.size(), 48u);
  EXPECT_EQ(dialogs.shown[0].text.left(16), " Singleton nu L1");
  EXPECT_EQ(dialogs.shown[0].buttons, Boutons::oui_non);
  EXPECT_EQ(dialogs.shown[0].title, "SuDoKu 1.0.0");
  // Told once, as the last digit goes in.
  EXPECT_EQ(dialogs.shown.back().text, "Grille terminée!! en 00:00");
  EXPECT_EQ(dialogs.shown[dialogs.shown.size() - 2].buttons, Boutons::oui_non);
  EXPECT_EQ(w.controls().Label->text(), " 81 indices");
  EXPECT_EQ(w.controls().MSF->text_colour(0, 1), kGreen);
}

TEST_F(PlayTest, HintButton_OnAFullGridThatBreaksARuleSaysItCannotBeSolved) {
  QString grid = kNewbieSolution;
  std::swap(grid[0], grid[1]);
  lay(w, grid);
  dialogs.shown.clear();
  w.Command8_Click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Grille impossible à résoudre");
  EXPECT_EQ(dialogs.shown[0].buttons, Boutons::ok);
  EXPECT_EQ(grid_text(), grid);
}

TEST_F(PlayTest, HintButton_AnsweredNoStopsAtTheFirstHint) {
  dialogs.answer = [](const ShownBox&) { return Reponse::non; };
  const QString before = grid_text();
  w.Command8_Click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(grid_text(), before);
  const Cellule hinted = w.controls().MSF->current();
  EXPECT_EQ(w.controls().MSF->font_size(hinted.row, hinted.col), 20);
}

TEST_F(PlayTest, Clear_WithoutProtectionLeavesNoPuzzleAndNoSolution) {
  type(0, 1, Qt::Key_9);
  w.controls().Check3->setChecked(false);
  w.controls().Command2->click();
  EXPECT_EQ(grid_text(), QString(81, ' '));
  EXPECT_EQ(w.controls().MSF->background(0, 0), QColor(Qt::white));
  EXPECT_TRUE(w.controls().Command8->isHidden());
  EXPECT_TRUE(w.chaine_solution().isEmpty());
  EXPECT_EQ(w.controls().Label->text(), " 0 indices");
  EXPECT_EQ(w.controls().MSF->text_colour(0, 1), kRed);  // colours stay as they were
  w.Command7_Click();
  EXPECT_EQ(w.controls().MSF->text_colour(0, 1), kRed);
  EXPECT_EQ(w.controls().MSF->text_colour(0, 0), QColor(Qt::black));
}

TEST_F(PlayTest, Clear_WithProtectionKeepsTheClues) {
  type(0, 1, Qt::Key_8);
  w.Command2_Click();
  EXPECT_EQ(w.controls().MSF->text(0, 1), " ");
  EXPECT_EQ(w.controls().MSF->text(0, 0), "4");
  EXPECT_FALSE(w.controls().Command8->isHidden());
  EXPECT_EQ(w.chaine_solution(), kNewbieSolution);
  EXPECT_EQ(w.controls().Label->text(), " 34 indices");
}

TEST_F(PlayTest, ShowBadValues_SaysSoWhenEveryDigitIsRight) {
  type(0, 1, Qt::Key_8);
  dialogs.shown.clear();
  w.controls().Command7->click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Tous les chiffres sont justes.");
  type(0, 4, Qt::Key_9);
  dialogs.shown.clear();
  w.controls().Command7->click();
  EXPECT_TRUE(dialogs.shown.empty());  // the red digit says it
}

TEST_F(PlayTest, ShowBadValues_ColoursByTheSolution) {
  type(0, 1, Qt::Key_8);
  type(0, 4, Qt::Key_9);
  w.controls().Command7->click();
  EXPECT_EQ(w.controls().MSF->text_colour(0, 1), kGreen);
  EXPECT_EQ(w.controls().MSF->text_colour(0, 4), kRed);
  EXPECT_EQ(w.controls().MSF->text_colour(0, 0), QColor(Qt::black));
  EXPECT_EQ(w.controls().MSF->text(0, 4), "9");
}

TEST_F(PlayTest, Niveau_SetsTheLevelForTheNextPuzzleOnly) {
  const QString before = grid_text();
  w.controls().Niveau->setCurrentIndex(3);
  emit w.controls().Niveau->activated(3);
  EXPECT_EQ(w.partie().num_niveau(), 3);
  EXPECT_EQ(w.partie().couleur_niveau(), (Rgb{255, 192, 192}));
  EXPECT_EQ(grid_text(), before);
  w.Niveau_Click(-1);
  EXPECT_EQ(w.partie().num_niveau(), 3);
  w.controls().Command1->click();
  EXPECT_EQ(w.controls().Label->text(), " 25 indices");
}

TEST_F(PlayTest, Quit_AsksFromTheButtonAndTheCloseBox) {
  QSignalSpy ended(&w, &sudoku::fin_programme);
  dialogs.answer = [](const ShownBox&) { return Reponse::non; };
  w.controls().Command3->click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Voulez-vous vraiment quitter SuDoKu 1.0.0? ");
  EXPECT_EQ(dialogs.shown[0].icon, Icone::question);
  EXPECT_EQ(dialogs.shown[0].buttons, Boutons::oui_non);
  EXPECT_EQ(ended.count(), 0);

  w.langage("En");
  EXPECT_FALSE(close_box());
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].text, "Really want to quit SuDoKu 1.0.0? ");
  EXPECT_EQ(ended.count(), 0);
  EXPECT_EQ(w.chaine_solution(), kNewbieSolution);

  dialogs.answer = nullptr;
  w.Command3_Click();
  EXPECT_EQ(ended.count(), 1);
  EXPECT_TRUE(close_box());
  EXPECT_EQ(ended.count(), 2);
}

TEST_F(PlayTest, Close_FromCodeOrOtherMeansAsksNothing) {
  w.show();
  EXPECT_TRUE(w.close());
  bool cancel = false;
  w.DoUnLoadPreCheck(1, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(dialogs.shown.empty());
  w.DoUnLoadPreCheck(3, cancel);
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace

namespace {

// A puzzle typed in from a paper: the rating line answers each digit, a pasted line fills the
// grid to be checked, and Play makes it the game, one move back from the typing.
TEST_F(PlayTest, OwnPuzzle_TypedOrPasted_ThenPlayed) {
  w.langage("En");
  EXPECT_FALSE(w.controls().jouer_composee->isVisible());
  w.controls().composer->trigger();
  EXPECT_TRUE(w.controls().jouer_composee->isVisible());
  EXPECT_EQ(w.partie().filled_count(), 0);
  EXPECT_TRUE(w.controls().Command8->isHidden());
  EXPECT_FALSE(w.controls().bouton_jouer->isHidden());
  EXPECT_FALSE(w.controls().bouton_jouer->isEnabled());
  EXPECT_EQ(w.controls().note_difficulte->text(), "Your puzzle: several solutions, add clues");
  type(0, 0, Qt::Key_4);
  type(0, 1, Qt::Key_4);
  EXPECT_EQ(w.controls().note_difficulte->text(), "Your puzzle: no solution");
  QString line = puzzle;
  line.replace(QLatin1Char(' '), QLatin1Char('.'));
  clipboard.text = line;
  QTest::keyClick(w.controls().MSF, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.controls().note_difficulte->text(), "Your puzzle: one solution, ready to play");
  EXPECT_FALSE(w.partie().cell(0, 0).indice());  // not yet a clue
  ASSERT_TRUE(w.controls().bouton_jouer->isEnabled());
  w.controls().bouton_jouer->click();
  EXPECT_TRUE(w.controls().bouton_jouer->isHidden());
  EXPECT_TRUE(w.partie().cell(0, 0).indice());
  EXPECT_EQ(w.controls().MSF->background(0, 0), qcolour(couleur_grille_lue));
  EXPECT_EQ(w.controls().note_difficulte->text(), "Difficulty 1.2: Hidden single in a box");
  EXPECT_FALSE(w.controls().Command8->isHidden());
  EXPECT_EQ(w.chaine_solution(), kNewbieSolution);
  EXPECT_EQ(w.controls().annuler->text(), "Undo Play my puzzle");
  w.controls().annuler->trigger();
  EXPECT_FALSE(w.controls().bouton_jouer->isHidden());
  EXPECT_EQ(w.partie().filled_count(), 34);
}

}  // namespace
