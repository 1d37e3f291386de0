#include "fixtures.h"

class DisplayTest : public EngineTest {};

TEST_F(DisplayTest, CandidateTextIsThreeLinesOfThreePieces) {
  load("6" + std::string(80, '.'));
  set_candidates(2, 2, {1, 5, 9});
  set_candidates(3, 3, {});
  engine.trace_possibles();
  show();
  EXPECT_EQ(game.candidate_text(8, 8), " 1  2  3 \r 4  5  6 \r 7  8  9 ");
  EXPECT_EQ(game.candidate_text(1, 1), " 1  .  . \r .  5  . \r .  .  9 ");
  EXPECT_EQ(game.candidate_text(2, 2), " .  .  . \r .  .  . \r .  .  . ");
  EXPECT_EQ(highlight(9, 9), code_efface);
  EXPECT_EQ(game.candidate_text(0, 0), "6");
  EXPECT_EQ(highlight(1, 1), code_gris_clair);
}

TEST_F(DisplayTest, ColourCodesPaintTheirGrids) {
  std::string puzzle(81, '.');
  puzzle[9 * 3 + 1] = '6';  // the cell code 4 paints stays a clue
  load(puzzle);
  for (int code : {code_magenta, code_vert_clair, code_gris_clair, code_jaune}) {
    engine.colore_cellule(code, 2, code);
    EXPECT_EQ(highlight(code, 2), code) << code;
  }
  show();
  const CaseJeu& hinted = game.cell(3, 1);
  EXPECT_TRUE(hinted.indice());
  EXPECT_EQ(hinted.encre, Encre::vert);
  EXPECT_EQ(hinted.corps, Corps::suggestion);
  EXPECT_EQ(game.courante(), (Cellule{3, 1}));
  EXPECT_EQ(game.cell(2, 1).encre, Encre::noir);
  EXPECT_EQ(game.cell(2, 1).corps, Corps::grille);

  engine.colore_cellule(1, 1, 1);
  engine.colore_cellule(1, 1, 2);
  EXPECT_EQ(highlight(1, 1), code_efface);
  show();
  EXPECT_EQ(game.courante(), (Cellule{3, 1}));
  engine.colore_cellule(3, 2, code_efface);
  EXPECT_EQ(highlight(3, 2), code_efface);
}

TEST_F(DisplayTest, ClearingHighlightsKeepsFilledAndEmptiedCells) {
  load("6" + std::string(80, '.'));
  engine.trace_possibles();
  set_candidates(5, 5, {});
  engine.colore_cellule(5, 5, code_magenta);
  engine.colore_cellule(5, 6, code_vert_clair);
  engine.efface_couleurs();
  EXPECT_EQ(highlight(1, 1), code_gris_clair);
  EXPECT_EQ(highlight(5, 5), code_magenta);
  EXPECT_EQ(highlight(5, 6), code_efface);
}
