// The window's session: the game kept and resumed, the choices kept, the pad, the pause and the
// record of finished games.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "io/game_file.h"
#include "io/records_file.h"
#include "window_fixture.h"

namespace {

class SessionTest : public NewbieGameTest {
 protected:
  QTemporaryDir dir;
  MemoryPreferenceStore store;
  sudoku::SessionFiles files{dir.filePath("data/game.sdx"), dir.filePath("data/records.txt")};

  // A window of its own, started as the program starts.
  std::unique_ptr<sudoku> started(bool force_new = false, const QString& named = {}) {
    auto window = std::make_unique<sudoku>(dialogs, clipboard, hasard, printer, desktop);
    window->start_session(store, files, force_new, named);
    return window;
  }
  static std::string digits(const sudoku& window) { return window.partie().grid(); }
  void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // The Newbie game with one digit of the player, saved as the autosave.
  std::string save_newbie(int open_cells) {
    std::array<CaseJeu, 81> cells{};
    for (std::size_t k = 0; k < 81; ++k) {
      if (k < std::size_t(open_cells)) continue;
      cells[k].chiffre = kNewbieSolution[qsizetype(k)].digitValue();
      cells[k].origine = kNewbieMask[qsizetype(k)] == '1' ? Origine::indice : Origine::joueur;
    }
    GameDetails d;
    d.num_niveau = 3;
    d.couleur_indices = couleur_de_niveau[3];
    d.seconds = 600;
    d.chaine_solution = kNewbieSolution.toStdString();
    write(files.autosave, QByteArray::fromStdString(game_file_image(cells, detail_lines(d))));
    std::string grid;
    for (const CaseJeu& x : cells) grid += x.chiffre ? char('0' + x.chiffre) : '.';
    return grid;
  }
};

}  // namespace

TEST_F(SessionTest, StartResumesOnlyAnUnfinishedGameAndSetsADamagedOneAside) {
  const std::string unfinished = save_newbie(2);
  auto window = started();
  EXPECT_EQ(digits(*window), unfinished);
  EXPECT_EQ(window->partie().couleur_indices(), couleur_de_niveau[3]);
  EXPECT_EQ(window->partie().num_niveau(), 1);  // the level chosen for the next puzzle
  EXPECT_EQ(window->Niveau->currentData().toInt(), 1);
  EXPECT_EQ(window->partie().chaine_solution(), kNewbieSolution.toStdString());
  EXPECT_GE(window->clock().elapsed(std::chrono::steady_clock::now()).count(), 600);
  EXPECT_EQ(window->note->text(), QStringLiteral("Partie reprise là où vous l'aviez laissée."));
  EXPECT_EQ(window->historique().count(), 0);

  const std::string finished = save_newbie(0);
  EXPECT_NE(digits(*started()), finished);
  save_newbie(2);
  EXPECT_NE(digits(*started(true)), unfinished);  // --new

  write(files.autosave, "\x01 no game here");
  window = started();
  EXPECT_EQ(window->partie().filled_count(), 30);  // the Easy puzzle of the start
  const QStringList aside = QDir(dir.filePath("data")).entryList({"game-damaged-*.sdx"});
  ASSERT_EQ(aside.size(), 1);
  EXPECT_TRUE(window->note->text().contains(aside[0])) << window->note->text().toStdString();
  QFile kept(dir.filePath("data/" + aside[0]));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "\x01 no game here");

  QDir(dir.filePath("data")).removeRecursively();
  EXPECT_EQ(started()->partie().filled_count(), 30);  // nothing saved: a new puzzle
}

TEST_F(SessionTest, QuitAndComeBackToTheGameTheLanguageAndTheChoices) {
  auto first = started();
  first->langage("En");
  first->Niveau_Click(first->Niveau->findData(4));
  first->Check1->setChecked(true);
  first->eclairer_unites->setChecked(false);
  first->montrer_temps->setChecked(false);
  first->MSF->set_current(8, 8);
  first->pad_digit(5);
  const std::string left = digits(*first);
  first->save_session();
  first.reset();

  auto again = started();
  EXPECT_EQ(digits(*again), left);
  EXPECT_EQ(again->langue(), Langue::en);
  EXPECT_EQ(again->Command1->toolTip(), "New puzzle");
  EXPECT_EQ(again->partie().num_niveau(), 4);
  EXPECT_TRUE(again->Check1->isChecked());
  EXPECT_FALSE(again->eclairer_unites->isChecked());
  EXPECT_TRUE(again->eclairer_chiffre->isChecked());
  EXPECT_FALSE(again->montrer_temps->isChecked());
  EXPECT_EQ(again->note->text(), "Game resumed where you left it.");
}

TEST_F(SessionTest, FirstStartIsFrenchEasyOneGrid) {
  auto window = started();
  EXPECT_EQ(window->langue(), Langue::fr);
  EXPECT_EQ(window->partie().num_niveau(), 1);
  EXPECT_FALSE(window->Check2->isChecked());
  EXPECT_TRUE(window->Check3->isChecked());
  EXPECT_EQ(window->largeur(), 10035);
  EXPECT_TRUE(window->note->text().isEmpty());
}

TEST_F(NewbieGameTest, PadDigitsAndMarksAreMovesOfTheCurrentCell) {
  const int moves = w.historique().count();
  w.MSF->set_current(0, 1);
  w.pad->digit_button(8)->click();
  EXPECT_EQ(w.partie().chiffre(0, 1), 8);
  EXPECT_EQ(w.MSF->text_colour(0, 1), QColor(0, 128, 0));
  EXPECT_EQ(w.pad->left(8), 9 - 3);  // the puzzle's own two 8s, and this one
  w.pad->digit_button(3)->click();   // another digit replaces it
  EXPECT_EQ(w.partie().chiffre(0, 1), 3);
  w.pad->erase_button()->click();
  EXPECT_EQ(w.partie().chiffre(0, 1), 0);
  w.pad->marks_button()->click();
  w.pad->digit_button(2)->click();
  w.pad->digit_button(6)->click();
  EXPECT_EQ(w.partie().cell(0, 1).marques, (1u << 2) | (1u << 6));
  ASSERT_EQ(w.historique().count(), moves + 5);
  w.annuler->trigger();
  w.annuler->trigger();
  w.annuler->trigger();
  EXPECT_EQ(w.partie().chiffre(0, 1), 3);
  EXPECT_EQ(w.partie().cell(0, 1).marques, 0u);
  w.annuler->trigger();
  w.annuler->trigger();
  EXPECT_EQ(w.partie().chiffre(0, 1), 0);
  EXPECT_EQ(w.pad->left(8), 7);
  w.pad->digit_button(4)->click();  // on a protected clue: nothing
  w.MSF->set_current(0, 0);
  w.pad->marks_button()->click();
  w.pad->digit_button(1)->click();
  EXPECT_EQ(w.partie().chiffre(0, 0), 4);
}

// The pad's cross empties the cell, its pencil marks too, in either mode; Delete takes the digit
// alone, as it always has.
TEST_F(NewbieGameTest, PadEraseTakesTheMarksOfTheCellDeleteLeavesThem) {
  for (bool marks_mode : {false, true}) {
    w.MSF->set_current(0, 1);
    w.partie().bascule_marque(2);
    w.partie().bascule_marque(6);
    if (w.pad->marks_mode() != marks_mode) w.pad->marks_button()->click();
    w.pad->erase_button()->click();
    EXPECT_EQ(w.partie().cell(0, 1).marques, 0u) << marks_mode;
    w.annuler->trigger();
    EXPECT_EQ(w.partie().cell(0, 1).marques, (1u << 2) | (1u << 6)) << marks_mode;
    QTest::keyClick(w.MSF, Qt::Key_Delete);
    EXPECT_EQ(w.partie().cell(0, 1).marques, (1u << 2) | (1u << 6)) << marks_mode;
    w.partie().efface_marques({0, 1}, {0, 1});
  }
}

TEST_F(NewbieGameTest, PauseHidesTheGridAndIgnoresThePad_PauseAndMinimiseStopTheClock) {
  w.show();
  w.pause_action->trigger();
  EXPECT_TRUE(w.paused());
  EXPECT_FALSE(w.clock().running());
  EXPECT_TRUE(w.voile_pause->isVisible());
  EXPECT_FALSE(w.MSF->isVisible());
  EXPECT_FALSE(w.pad->digit_button(1)->isEnabled());
  w.MSF->set_current(0, 1);
  w.pad_digit(8);
  EXPECT_EQ(w.partie().chiffre(0, 1), 0);
  const std::string hidden = w.partie().grid();
  for (Qt::Key key : {Qt::Key_5, Qt::Key_Right, Qt::Key_6, Qt::Key_Delete}) {
    QTest::keyClick(w.MSF, key);
  }
  QTest::keyClick(w.MSF, Qt::Key_7, Qt::ControlModifier);
  EXPECT_EQ(w.partie().grid(), hidden);
  EXPECT_EQ(w.partie().cell(0, 1).marques, 0u);
  EXPECT_EQ(w.partie().courante(), (Cellule{0, 1}));
  w.pad->pause_button()->click();
  EXPECT_FALSE(w.paused());
  QApplication::setActiveWindow(&w);
  w.MSF->setFocus();
  QTest::keyClick(w.MSF, Qt::Key_P);  // the key, from the grid
  EXPECT_TRUE(w.paused());
  QTest::keyClick(&w, Qt::Key_P);
  EXPECT_FALSE(w.paused());
  w.showMinimized();
  EXPECT_FALSE(w.clock().running());
  w.showNormal();
  EXPECT_TRUE(w.clock().running());
  EXPECT_TRUE(w.clock().running());
  EXPECT_TRUE(w.MSF->isVisible());
  EXPECT_FALSE(w.voile_pause->isVisible());
  EXPECT_TRUE(w.pad->digit_button(1)->isEnabled());
}

TEST_F(SessionTest, FinishedGameJoinsTheRecordOfItsLevelOnce) {
  auto window = started();
  window->show_records();
  std::string grid = kNewbieSolution.toStdString();
  grid[1] = ' ';
  window->partie().nouvelle_grille(grid, kNewbieSolution.toStdString());
  window->MSF->set_current(0, 1);
  window->pad_digit(8);
  window->MSF->set_current(0, 1);
  window->pad->erase_button()->click();
  window->pad_digit(8);  // finished again: counted once
  window->Niveau_Click(window->Niveau->findData(4));
  window->Command1_Click();
  window->annuler->trigger();  // back to the finished game, its level with it
  window->MSF->set_current(0, 1);
  window->pad->erase_button()->click();
  window->pad_digit(8);
  EXPECT_EQ(window->records().summary(1, false).count, 1);
  EXPECT_EQ(window->records().summary(4, false).count, 0);
  EXPECT_FALSE(window->clock().running());
  EXPECT_EQ(window->records_existant()->cell_text(1, 0), "1");
  EXPECT_EQ(load_records(files.records).games().size(), 1u);
}

TEST_F(SessionTest, GridSolvedByTheProgramStopsTheClockButJoinsNoRecord) {
  auto window = started();
  window->Bouton_GO_Click();
  ASSERT_EQ(window->partie().filled_count(), 81);
  EXPECT_FALSE(window->clock().running());
  EXPECT_TRUE(window->records().games().empty());
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().text, "Grille terminée!!");
}

TEST_F(WindowTest, ToolbarButtonsHaveAccessibleNamesInTheLanguageShown) {
  EXPECT_EQ(w.Command1->accessibleName(), "Nouvelle grille");
  EXPECT_EQ(w.Command8->accessibleName(), "Faire une suggestion");
  w.langage("En");
  EXPECT_EQ(w.Command1->accessibleName(), "New puzzle");
  EXPECT_EQ(w.Command3->accessibleName(), "Quit");
  EXPECT_EQ(w.Command8->accessibleName(), "Give a hint");
  EXPECT_EQ(w.pad->erase_button()->accessibleName(), "Clear the cell");
}

// A screen reader names both grids, and reads a candidate cell by its row, column and candidates.
TEST_F(NewbieGameTest, GridsAndCandidateCellsHaveSpokenNames) {
  EXPECT_EQ(w.MSF->accessibleName(), "Grille de jeu");
  EXPECT_EQ(w.MSR->accessibleName(), "Grille des candidats");
  const auto spoken = [this](int row, int col) {
    return w.MSR->model()->index(row, col).data(Qt::AccessibleTextRole).toString().toStdString();
  };
  EXPECT_EQ(spoken(0, 1), "Ligne 1, colonne 2 : candidats 8");
  w.langage("En");
  EXPECT_EQ(w.MSF->accessibleName(), "Playing grid");
  EXPECT_EQ(w.MSR->accessibleName(), "Candidate grid");
  EXPECT_EQ(spoken(0, 0), "Row 1, column 1: 4");
  EXPECT_EQ(spoken(0, 1), "Row 1, column 2: candidates 8");
}
