#include "fixtures.h"

class CandidatesTest : public EngineTest {};

TEST_F(CandidatesTest, LoneFiveRemovesItsDigitFromRowColumnAndBox) {
  load("5" + std::string(80, '.'));
  int losers = 0;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      if (l == 1 && c == 1) continue;
      const bool sees = l == 1 || c == 1 || (l <= 3 && c <= 3);
      losers += sees ? 1 : 0;
      EXPECT_EQ(engine.possibles(l, c, 5), sees ? 0 : 1) << l << c;
      EXPECT_EQ(engine.possibles(l, c, plan_compte), sees ? 8 : 9) << l << c;
    }
  }
  EXPECT_EQ(losers, 20);
  EXPECT_EQ(engine.possibles(1, 1, plan_chiffre), 5);
  EXPECT_EQ(engine.possibles(1, 1, plan_compte), 0);
  EXPECT_EQ(engine.nb_possibles_cellule(1, 1), 0);
}

TEST_F(CandidatesTest, BuildGivesNineCandidatesUntilTheFirstRefresh) {
  lay_puzzle("5..x" + std::string(77, '.'));  // any symbol but a digit is an empty cell
  game.cell(0, 2).chiffre = 7;
  engine.init_possibles();
  EXPECT_EQ(engine.possibles(1, 2, plan_chiffre), 0);
  EXPECT_EQ(engine.possibles(1, 2, plan_compte), 9);
  EXPECT_EQ(engine.possibles(1, 2, 5), 1);
  EXPECT_EQ(engine.possibles(1, 3, plan_chiffre), 7);
  EXPECT_EQ(engine.possibles(1, 3, plan_compte), 0);
  EXPECT_EQ(engine.possibles(1, 4, plan_chiffre), 0);
}

TEST_F(CandidatesTest, RefreshNeverRestoresAndLeavesContradictionsAlone) {
  load(std::string(81, '.'));
  engine.possibles(5, 5, 3) = 0;  // removed by a technique
  for (int k = 1; k <= 9; ++k) engine.possibles(7, 7, k) = k == 2;
  engine.possibles(9, 9, plan_compte) = 0;  // an empty cell without candidates
  for (int k = 1; k <= 9; ++k) engine.possibles(9, 9, k) = 1;
  engine.maj_possibles();
  EXPECT_EQ(engine.possibles(5, 5, 3), 0);
  EXPECT_EQ(engine.possibles(5, 5, plan_compte), 8);
  EXPECT_EQ(engine.possibles(7, 7, plan_compte), 1);  // now a naked single for the driver
  EXPECT_EQ(engine.possibles(9, 9, plan_compte), 0);
  EXPECT_EQ(engine.nb_possibles_cellule(9, 9), 9);
}
