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
      EXPECT_EQ(engine.candidate_store(l, c, 5), sees ? 0 : 1) << l << c;
      EXPECT_EQ(engine.candidate_store(l, c, count_plane), sees ? 8 : 9) << l << c;
    }
  }
  EXPECT_EQ(losers, 20);
  EXPECT_EQ(engine.candidate_store(1, 1, digit_plane), 5);
  EXPECT_EQ(engine.candidate_store(1, 1, count_plane), 0);
  EXPECT_EQ(engine.candidate_count_in_cell(1, 1), 0);
}

TEST_F(CandidatesTest, BuildGivesNineCandidatesUntilTheFirstRefresh) {
  lay_puzzle("5..x" + std::string(77, '.'));  // any symbol but a digit is an empty cell
  game.place_hint(0, 2, 7);
  engine.init_candidates(game.digits());
  EXPECT_EQ(engine.candidate_store(1, 2, digit_plane), 0);
  EXPECT_EQ(engine.candidate_store(1, 2, count_plane), 9);
  EXPECT_EQ(engine.candidate_store(1, 2, 5), 1);
  EXPECT_EQ(engine.candidate_store(1, 3, digit_plane), 7);
  EXPECT_EQ(engine.candidate_store(1, 3, count_plane), 0);
  EXPECT_EQ(engine.candidate_store(1, 4, digit_plane), 0);
}

TEST_F(CandidatesTest, RefreshNeverRestoresAndLeavesContradictionsAlone) {
  load(std::string(81, '.'));
  engine.candidate_store(5, 5, 3) = 0;  // removed by a technique
  for (int k = 1; k <= 9; ++k) engine.candidate_store(7, 7, k) = k == 2;
  engine.candidate_store(9, 9, count_plane) = 0;  // an empty cell without candidates
  for (int k = 1; k <= 9; ++k) engine.candidate_store(9, 9, k) = 1;
  engine.refresh_candidates();
  EXPECT_EQ(engine.candidate_store(5, 5, 3), 0);
  EXPECT_EQ(engine.candidate_store(5, 5, count_plane), 8);
  EXPECT_EQ(engine.candidate_store(7, 7, count_plane), 1);  // now a naked single for the driver
  EXPECT_EQ(engine.candidate_store(9, 9, count_plane), 0);
  EXPECT_EQ(engine.candidate_count_in_cell(9, 9), 9);
}

// The engine keeps the store of its last refresh and of its last new run, to rework only what
// changed since; whatever is written into the store or the grid in between, its results are
// those of an engine without a past.
class RefreshMemoryTest : public EngineTest {
 protected:
  std::mt19937 random{2024};

  int below(int n) { return int(random() % unsigned(n)); }

  CandidateStore earlier = engine.candidate_store;

  // One write into the store: a flag cleared or set, a count or a digit overwritten, or the whole
  // store copied.
  void scribble() {
    const int l = below(9) + 1, c = below(9) + 1;
    switch (below(8)) {
      case 0:
        engine.candidate_store(l, c, count_plane) = std::uint8_t(below(10));
        break;
      case 1:
        engine.candidate_store(l, c, digit_plane) = std::uint8_t(below(10));
        break;
      case 2:
        engine.candidate_store(l, c, below(9) + 1) = 1;
        break;
      case 3:  // the whole store put back as it was some writes ago
        engine.candidate_store = earlier;
        break;
      case 4:
        earlier = engine.candidate_store;
        break;
      default:
        engine.candidate_store(l, c, below(9) + 1) = 0;
    }
  }

  void expect_masks_of_store() {
    const CandidateMasks& kept = engine.candidate_masks();
    const CandidateMasks read(engine.candidate_store);
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        ASSERT_EQ(kept.digits(i, j), engine.candidate_store.flags(i, j)) << i << j;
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
    HintEngine fresh;
    fresh.candidate_store = engine.candidate_store;
    engine.refresh_candidates();
    fresh.refresh_candidates();
    ASSERT_TRUE(engine.candidate_store == fresh.candidate_store) << "step " << step;
    expect_masks_of_store();
  }
}

TEST_F(RefreshMemoryTest, NewRunMatchesAFreshEngineWhateverTheGridBecame) {
  lay_puzzle(masked(kNewbieMask, kNewbieSolution));
  for (int step = 0; step < 200; ++step) {
    // Mostly a digit placed in an empty cell, as an accepted single does; sometimes one cleared
    // or changed, as the player may do between two hints, or a value no digit at all.
    const int row = below(9), col = below(9);
    const int digit = below(4) == 0 ? below(11) : game.cell(row, col).digit == 0 ? below(9) + 1 : 0;
    if (digit != 0 || below(3) == 0) game.place_hint(row, col, digit);
    if (below(5) == 0) scribble();  // a store left as a technique left it
    engine.init_candidates(game.digits());
    engine.refresh_candidates();
    HintEngine fresh;
    fresh.init_candidates(game.digits());
    fresh.refresh_candidates();
    ASSERT_TRUE(engine.candidate_store == fresh.candidate_store) << "step " << step;
    expect_masks_of_store();
  }
}
