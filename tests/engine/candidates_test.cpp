#include <random>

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
  game.place_suggestion(0, 2, 7);
  engine.init_possibles(game.digits());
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

// The engine keeps the store of its last refresh and of its last new run, to rework only what
// changed since; whatever is written into the store or the grid in between, its results are
// those of an engine without a past.
class RefreshMemoryTest : public EngineTest {
 protected:
  std::mt19937 random{2024};

  int below(int n) { return int(random() % unsigned(n)); }

  Possibles earlier = engine.possibles;

  // One write into the store: a flag cleared or set, a count or a digit overwritten, or the whole
  // store copied.
  void scribble() {
    const int l = below(9) + 1, c = below(9) + 1;
    switch (below(8)) {
      case 0:
        engine.possibles(l, c, plan_compte) = std::uint8_t(below(10));
        break;
      case 1:
        engine.possibles(l, c, plan_chiffre) = std::uint8_t(below(10));
        break;
      case 2:
        engine.possibles(l, c, below(9) + 1) = 1;
        break;
      case 3:  // the whole store put back as it was some writes ago
        engine.possibles = earlier;
        break;
      case 4:
        earlier = engine.possibles;
        break;
      default:
        engine.possibles(l, c, below(9) + 1) = 0;
    }
  }

  void expect_masks_of_store() {
    const CandidateMasks& kept = engine.candidate_masks();
    const CandidateMasks read(engine.possibles);
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        ASSERT_EQ(kept.digits(i, j), engine.possibles.flags(i, j)) << i << j;
        ASSERT_EQ(kept.row(i, j), read.row(i, j)) << i << j;
        ASSERT_EQ(kept.column(i, j), read.column(i, j)) << i << j;
        ASSERT_EQ(kept.box(i, j), read.box(i, j)) << i << j;
      }
    }
    ASSERT_TRUE(kept.filled() == read.filled());
    ASSERT_TRUE(kept.counted() == read.counted());
    ASSERT_TRUE(kept.singles() == read.singles());
  }
};

TEST_F(RefreshMemoryTest, RefreshAfterAnyWritesMatchesAFreshEngine) {
  load(masked(kNewbieMask, kNewbieSolution));
  for (int step = 0; step < 400; ++step) {
    for (int n = below(4); n >= 0; --n) scribble();
    expect_masks_of_store();
    PasAPas fresh;
    fresh.possibles = engine.possibles;
    engine.maj_possibles();
    fresh.maj_possibles();
    ASSERT_TRUE(engine.possibles == fresh.possibles) << "step " << step;
    expect_masks_of_store();
  }
}

TEST_F(RefreshMemoryTest, NewRunMatchesAFreshEngineWhateverTheGridBecame) {
  lay_puzzle(masked(kNewbieMask, kNewbieSolution));
  for (int step = 0; step < 200; ++step) {
    // Mostly a digit placed in an empty cell, as an accepted single does; sometimes one cleared
    // or changed, as the player may do between two hints, or a value no digit at all.
    const int row = below(9), col = below(9);
    const int digit = below(4) == 0                      ? below(11)
                      : game.cell(row, col).chiffre == 0 ? below(9) + 1
                                                         : 0;
    if (digit != 0 || below(3) == 0) game.place_suggestion(row, col, digit);
    if (below(5) == 0) scribble();  // a store left as a technique left it
    engine.init_possibles(game.digits());
    engine.maj_possibles();
    PasAPas fresh;
    fresh.init_possibles(game.digits());
    fresh.maj_possibles();
    ASSERT_TRUE(engine.possibles == fresh.possibles) << "step " << step;
    expect_masks_of_store();
  }
}
