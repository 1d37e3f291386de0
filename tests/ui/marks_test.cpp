// The player's pencil marks: Ctrl+digit, hidden under a digit, clashes, auto-clean, the menu's
// commands, undo, and no effect on hints or Solve.
#include <QAction>
#include <QTest>
#include <QToolButton>

#include "window_fixture.h"

namespace {

class MarksTest : public NewbieGameTest {
 protected:
  unsigned marks(int row, int col) const {
    return w.controls().MSF->model()->data(w.controls().MSF->model()->index(row, col), GridModel::MarksRole).toUInt();
  }
  unsigned clash(int row, int col) const {
    return w.controls().MSF->model()->data(w.controls().MSF->model()->index(row, col), GridModel::ClashRole).toUInt();
  }
  static unsigned bits(std::initializer_list<int> digits) {
    unsigned b = 0;
    for (int d : digits) b |= 1u << d;
    return b;
  }
};

TEST_F(MarksTest, CtrlDigitTogglesAMarkFromEitherKeyboard) {
  type(0, 1, Qt::Key_3, Qt::ControlModifier);
  type(0, 1, Qt::Key_8, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(marks(0, 1), bits({3, 8}));
  EXPECT_EQ(w.partie().cell(0, 1).chiffre, 0);
  type(0, 1, Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(marks(0, 1), bits({8}));
  type(0, 0, Qt::Key_3, Qt::ControlModifier);  // a clue takes no mark
  EXPECT_EQ(w.partie().cell(0, 0).marques, 0);
}

TEST_F(MarksTest, ADigitHidesTheMarksAndClearingShowsThemAgain) {
  type(0, 1, Qt::Key_1, Qt::ControlModifier);
  type(0, 1, Qt::Key_8);
  EXPECT_EQ(marks(0, 1), 0u);
  type(0, 1, Qt::Key_Delete);
  EXPECT_EQ(marks(0, 1), bits({1}));
}

TEST_F(MarksTest, AMarkThatClashesWithAPlacedDigitIsRed) {
  type(0, 1, Qt::Key_7, Qt::ControlModifier);  // row 1 holds a 7
  type(0, 1, Qt::Key_8, Qt::ControlModifier);
  EXPECT_EQ(clash(0, 1), bits({7}));
  type(0, 4, Qt::Key_8);  // now 8 is placed in the row too
  EXPECT_EQ(clash(0, 1), bits({7, 8}));
}

TEST_F(MarksTest, AutoCleanTakesAPlacedDigitsMarkFromTheCellsItSeesWhenOn) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    SetUp();
    w.controls().nettoyer_marques->setChecked(on);
    const Cellule seeing[] = {{0, 1}, {3, 4}, {1, 4}};  // the row, the column, the box of L1C5
    for (Cellule c : seeing) type(c.row, c.col, Qt::Key_8, Qt::ControlModifier);
    type(4, 0, Qt::Key_8, Qt::ControlModifier);  // elsewhere
    type(0, 4, Qt::Key_8);
    for (Cellule c : seeing) EXPECT_EQ(marks(c.row, c.col), on ? 0u : bits({8}));
    EXPECT_EQ(marks(4, 0), bits({8}));
  }
  w.controls().nettoyer_marques->setChecked(false);
}

TEST_F(MarksTest, FillGivesTheCandidatesOfTheGridAndClearCommandsEmptyThem) {
  w.controls().remplir_marques->trigger();
  for (int k = 0; k < 81; ++k) {
    const int l = k / 9 + 1, c = k % 9 + 1;
    const unsigned expected =
        w.partie().cell(l - 1, c - 1).chiffre == 0 ? w.moteur().possibles.flags(l, c) : 0u;
    EXPECT_EQ(w.partie().cell(l - 1, c - 1).marques, expected) << k;
  }
  w.controls().MSF->select_range({0, 0}, {0, 8});
  w.controls().effacer_marques->trigger();
  for (int c = 0; c < 9; ++c) EXPECT_EQ(w.partie().cell(0, c).marques, 0) << c;
  EXPECT_NE(w.partie().cell(1, 1).marques, 0);
  w.controls().effacer_toutes_marques->trigger();
  for (int k = 0; k < 81; ++k) EXPECT_EQ(w.partie().cell(k / 9, k % 9).marques, 0) << k;
}

TEST_F(MarksTest, EveryMarkMoveIsUndoneAndRedone) {
  const std::pair<const char*, std::function<void()>> moves[] = {
      {"toggle", [&] { type(0, 1, Qt::Key_5, Qt::ControlModifier); }},
      {"clear all", [&] { w.controls().effacer_toutes_marques->trigger(); }},
      {"fill", [&] { w.controls().remplir_marques->trigger(); }},
      {"clear selected",
       [&] {
         w.controls().MSF->select_range({0, 0}, {2, 2});
         w.controls().effacer_marques->trigger();
       }},
      {"clear the grid", [&] { w.controls().Command2->click(); }},
  };
  for (const auto& [name, move] : moves) {
    SCOPED_TRACE(name);
    const std::array<CaseJeu, 81> before = w.partie().cells();
    move();
    const std::array<CaseJeu, 81> after = w.partie().cells();
    ASSERT_NE(after, before);
    w.controls().annuler->trigger();
    EXPECT_EQ(w.partie().cells(), before);
    w.controls().retablir->trigger();
    EXPECT_EQ(w.partie().cells(), after);
  }
}

TEST_F(MarksTest, NewPuzzleAndLoadRemoveTheMarks) {
  w.controls().remplir_marques->trigger();
  w.controls().Command1->click();
  for (int k = 0; k < 81; ++k) EXPECT_EQ(w.partie().cell(k / 9, k % 9).marques, 0) << k;
}

TEST_F(MarksTest, HintsAndSolveIgnoreTheMarks) {
  const auto hints = [&] {
    std::vector<QString> seen;
    dialogs.answer = [&seen](const ShownBox& b) {
      if (b.buttons == Boutons::oui_non) seen.push_back(b.text);
      return b.buttons == Boutons::oui_non ? Reponse::oui : Reponse::ok;
    };
    w.controls().Command8->click();
    return seen;
  };
  const std::vector<QString> plain = hints();
  SetUp();
  type(0, 1, Qt::Key_1, Qt::ControlModifier);  // a wrong mark
  w.controls().remplir_marques->trigger();
  type(4, 4, Qt::Key_9, Qt::ControlModifier);
  EXPECT_EQ(hints(), plain);
  SetUp();
  w.controls().remplir_marques->trigger();
  w.controls().Bouton_GO->click();
  EXPECT_EQ(w.chaine_grille(), kNewbieSolution);
}

}  // namespace
