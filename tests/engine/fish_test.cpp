#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "fixtures.h"

// On an empty grid every digit fills every line, so no digit but the ones a test thins out can
// form a fish or a finned X-wing.
class FishTest : public EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    engine.hint_mode = true;
    load(std::string(81, '.'));
  }

  // The cell where base line `base` meets cover line `cover`: rows are the base lines when
  // `rows`, columns otherwise, so one pattern can be laid in both directions.
  static CellCoord at(bool rows, int base, int cover) {
    return rows ? CellCoord{std::uint8_t(base), std::uint8_t(cover)}
                : CellCoord{std::uint8_t(cover), std::uint8_t(base)};
  }

  // Digit d stays a candidate of base-kind line `line` only where it meets these cover lines.
  void keep(int d, bool rows, int line, std::initializer_list<int> covers) {
    for (int j = 1; j <= 9; ++j) {
      if (std::find(covers.begin(), covers.end(), j) != covers.end()) continue;
      const CellCoord x = at(rows, line, j);
      remove_candidate(x.l, x.c, d);
    }
  }

  static std::string token(CellCoord x, int d) {
    return "r" + std::to_string(x.l) + "c" + std::to_string(x.c) + "-" + std::to_string(d);
  }

  // The candidates one call removes, sorted by row, column and digit; empty when it finds
  // nothing, and then the store must be untouched.
  std::vector<std::string> removals(bool (HintEngine::*technique)()) {
    const CandidateStore before = engine.candidate_store;
    const bool used = (engine.*technique)();
    std::vector<std::string> removed;
    for (int l = 1; l <= 9; ++l) {
      for (int c = 1; c <= 9; ++c) {
        for (int k = 1; k <= 9; ++k) {
          if (before(l, c, k) == 1 && engine.candidate_store(l, c, k) == 0) {
            removed.push_back(token({std::uint8_t(l), std::uint8_t(c)}, k));
          }
        }
      }
    }
    EXPECT_EQ(used, !removed.empty());
    if (!used) {
      EXPECT_TRUE(before == engine.candidate_store);
    }
    return removed;
  }

  std::vector<std::string> tokens(bool rows, std::initializer_list<std::pair<int, int>> cells,
                                  int d) {
    std::vector<std::string> t;
    for (auto [base, cover] : cells) t.push_back(token(at(rows, base, cover), d));
    std::sort(t.begin(), t.end());
    return t;
  }

  // Painted on the playing grid as a pattern cell.
  bool marked(int l, int c) const {
    return engine.display().pattern_cells.contains(cell_number(l, c));
  }
};

using Removed = std::vector<std::string>;

// An X-wing on digit d: base lines 2 and 8 hold it only where they meet cover lines 3 and 6,
// and cover line 6 holds it nowhere else.
class XWingTest : public FishTest {
 protected:
  void lay_x_wing(int d, bool rows) {
    keep(d, rows, 2, {3, 6});
    keep(d, rows, 8, {3, 6});
    keep(d, !rows, 6, {2, 8});
  }
};

TEST_F(XWingTest, RemovesTheDigitFromTheCoverColumnsAndMarksTheCorners) {
  lay_x_wing(7, true);
  keep(7, false, 3, {2, 5, 8});
  EXPECT_EQ(removals(&HintEngine::x_wing), Removed{"r5c3-7"});
  for (auto [l, c] : {std::pair{2, 3}, {2, 6}, {8, 3}, {8, 6}}) EXPECT_TRUE(marked(l, c));
  EXPECT_FALSE(marked(5, 3));
  EXPECT_EQ(engine.candidate_store(5, 3, count_plane), 8);  // counts refreshed
}

TEST_F(XWingTest, PatternWithNothingToRemoveIsPassedOverInBothPhases) {
  lay_x_wing(7, true);
  keep(7, false, 3, {2, 8});
  EXPECT_TRUE(removals(&HintEngine::x_wing).empty());
}

TEST_F(XWingTest, RowsOnDifferentColumnPairsFormNone) {
  keep(7, true, 2, {3, 6});
  keep(7, true, 8, {3, 7});
  keep(7, false, 3, {2, 5, 8});
  keep(7, false, 6, {2, 5});
  keep(7, false, 7, {5, 8});
  EXPECT_TRUE(removals(&HintEngine::x_wing).empty());
}

TEST_F(XWingTest, ColumnBasedPatternClearsTheTwoRows) {
  lay_x_wing(1, false);  // row 6 holds 1 only in columns 2 and 8, row 3 everywhere
  Removed expected;
  for (int col : {1, 3, 4, 5, 6, 7, 9}) expected.push_back(token(at(true, 3, col), 1));
  EXPECT_EQ(removals(&HintEngine::x_wing), expected);
}

TEST_F(XWingTest, RowBasedOnAnyDigitBeforeColumnBased) {
  lay_x_wing(1, false);
  lay_x_wing(9, true);
  keep(9, false, 3, {2, 5, 8});
  EXPECT_EQ(removals(&HintEngine::x_wing), Removed{"r5c3-9"});
}

TEST_F(XWingTest, SmallerDigitThenEarlierBaseLinesWin) {
  lay_x_wing(6, true);
  keep(6, false, 3, {2, 5, 8});
  keep(4, true, 4, {1, 9});
  keep(4, true, 7, {1, 9});
  keep(4, true, 5, {1, 9});  // rows 4, 5, 7 pair up three ways; 4 and 5 come first
  keep(4, false, 1, {3, 4, 5, 7});
  keep(4, false, 9, {4, 5, 7});
  EXPECT_EQ(removals(&HintEngine::x_wing), (Removed{"r3c1-4", "r7c1-4", "r7c9-4"}));
}

// A swordfish on digit d: base line 1 holds it at cover lines 2 and 6, line 5 at 6 and 8, line 9
// at 2, 6 and 8; cover lines 2 and 8 hold it nowhere else.
class SwordfishTest : public FishTest {
 protected:
  void lay_swordfish(int d, bool rows) {
    keep(d, rows, 1, {2, 6});
    keep(d, rows, 5, {6, 8});
    keep(d, rows, 9, {2, 6, 8});
    keep(d, !rows, 2, {1, 9});
    keep(d, !rows, 8, {5, 9});
  }
};

TEST_P(SwordfishTest, RemovesTheDigitFromTheCoverLines) {
  const bool rows = GetParam();
  lay_swordfish(4, rows);
  keep(4, !rows, 6, {1, 3, 5, 9});
  EXPECT_EQ(removals(&HintEngine::swordfish), tokens(rows, {{3, 6}}, 4));
}

TEST_P(SwordfishTest, ColoursOnlyTheCrossingsHoldingTheDigit) {
  const bool rows = GetParam();
  lay_swordfish(4, rows);
  keep(4, !rows, 6, {1, 3, 5, 9});
  ASSERT_TRUE(engine.swordfish());
  for (int base : {1, 5, 9}) {
    for (int cover : {2, 6, 8}) {
      const CellCoord x = at(rows, base, cover);
      const bool holds = !((base == 1 && cover == 8) || (base == 5 && cover == 2));
      EXPECT_EQ(marked(x.l, x.c), holds) << base << ' ' << cover;
    }
  }
}

TEST_P(SwordfishTest, UnusablePatternIsPassedOverAndTheSearchGoesOn) {
  const bool rows = GetParam();
  lay_swordfish(4, rows);
  keep(4, !rows, 6, {1, 5, 9});
  EXPECT_TRUE(removals(&HintEngine::swordfish).empty());
  lay_swordfish(6, rows);
  keep(6, !rows, 6, {1, 5, 7, 9});
  EXPECT_EQ(removals(&HintEngine::swordfish), tokens(rows, {{7, 6}}, 6));
}

INSTANTIATE_TEST_SUITE_P(RowsAndColumns, SwordfishTest, ::testing::Bool());

TEST_F(SwordfishTest, SmallerDigitWinsWhateverTheDirection) {
  lay_swordfish(3, false);
  keep(3, true, 6, {1, 3, 5, 9});
  lay_swordfish(7, true);
  keep(7, false, 6, {1, 3, 5, 9});
  EXPECT_EQ(removals(&HintEngine::swordfish), tokens(false, {{3, 6}}, 3));
}

TEST_F(SwordfishTest, RowBasedBeforeColumnBasedForOneDigit) {
  lay_swordfish(2, true);
  keep(2, false, 6, {1, 3, 5, 9});
  keep(2, false, 1, {3, 4});  // columns 1, 4, 7 hold 2 in rows 3, 4, 7 only
  keep(2, false, 4, {4, 7});
  keep(2, false, 7, {3, 7});
  EXPECT_EQ(removals(&HintEngine::swordfish), tokens(true, {{3, 6}}, 2));
}

TEST_F(SwordfishTest, RemovalProceduresTakeRowsAndColumnsInPairs) {
  engine.eliminate_swordfish_columns(5, 1, 4, 2, 5, 3, 6);  // base columns 4, 5, 6
  for (int c = 1; c <= 9; ++c) {
    const bool base = c >= 4 && c <= 6;
    EXPECT_EQ(engine.candidate_store(1, c, 5), base ? 1 : 0) << c;
    EXPECT_EQ(engine.candidate_store(4, c, 5), 1) << c;
  }
  engine.eliminate_jellyfish_rows(8, 1, 2, 3, 4, 5, 6, 7, 8);  // base rows 1, 3, 5, 7
  EXPECT_EQ(engine.candidate_store(2, 2, 8), 0);
  EXPECT_EQ(engine.candidate_store(3, 2, 8), 1);
  EXPECT_EQ(engine.candidate_store(2, 3, 8), 1);
  EXPECT_EQ(engine.candidate_store(9, 8, 8), 0);
}

// Base lines 2, 4, 6 and 8 hold digit 5 at cover lines 1, 3, 5 and 7 only, line 8 at all four;
// cover line 5 also holds it at line 9.
class JellyfishTest : public FishTest {};

TEST_P(JellyfishTest, FourLinesOfEachKindAndABaseLineOfFourCells) {
  const bool rows = GetParam();
  keep(5, rows, 2, {1, 3});
  keep(5, rows, 4, {5, 7});
  keep(5, rows, 6, {1, 5});
  keep(5, rows, 8, {1, 3, 5, 7});
  keep(5, !rows, 1, {2, 6, 8});
  keep(5, !rows, 3, {2, 8});
  keep(5, !rows, 5, {4, 6, 8, 9});
  keep(5, !rows, 7, {4, 8});
  EXPECT_TRUE(removals(&HintEngine::swordfish).empty());
  EXPECT_EQ(removals(&HintEngine::jellyfish), tokens(rows, {{9, 5}}, 5));
}

INSTANTIATE_TEST_SUITE_P(RowsAndColumns, JellyfishTest, ::testing::Bool());

// Finned X-wing on digit 5: base lines 2 and 6 at cover lines 3 and 7, fins at (2, 8) and
// (2, 9) in box 3; cover line 7 also holds 5 at (1, 7), (3, 7) and (8, 7), cover line 3 nowhere
// else.  Spread over two boxes, the extra cells of line 7 are no fins of a crosswise pattern.
class FinnedXWingTest : public FishTest {
 protected:
  void lay_finned(int d, bool rows, std::initializer_list<int> base_2) {
    keep(d, rows, 2, base_2);
    keep(d, rows, 6, {3, 7});
    keep(d, !rows, 3, {2, 6});
    keep(d, !rows, 7, {1, 2, 3, 6, 8});
  }
};

TEST_P(FinnedXWingTest, FinsInTheTargetsBoxRemoveOneCellPerCall) {
  const bool rows = GetParam();
  lay_finned(5, rows, {3, 7, 8, 9});
  EXPECT_EQ(removals(&HintEngine::finned_x_wing), tokens(rows, {{1, 7}}, 5));
  EXPECT_EQ(removals(&HintEngine::finned_x_wing), tokens(rows, {{3, 7}}, 5));
  EXPECT_TRUE(removals(&HintEngine::finned_x_wing).empty());  // (8, 7) lies outside box 3
}

TEST_P(FinnedXWingTest, ExtraFinOutsideTheBoxRejectsEveryTarget) {
  const bool rows = GetParam();
  lay_finned(5, rows, {3, 5, 7, 8, 9});
  EXPECT_TRUE(removals(&HintEngine::finned_x_wing).empty());
}

TEST_P(FinnedXWingTest, ThreeCornersSufficeAndAllFourAreMarked) {
  const bool rows = GetParam();
  lay_finned(5, rows, {7, 8, 9});
  EXPECT_EQ(removals(&HintEngine::finned_x_wing), tokens(rows, {{1, 7}}, 5));
  for (int base : {2, 6}) {
    for (int cover : {3, 7}) {
      const CellCoord x = at(rows, base, cover);
      EXPECT_TRUE(marked(x.l, x.c));
    }
  }
}

TEST_P(FinnedXWingTest, BaseLineWithASingleCellIsNoBaseLine) {
  const bool rows = GetParam();
  lay_finned(5, rows, {3, 7, 8, 9});
  keep(5, rows, 6, {7});
  EXPECT_TRUE(removals(&HintEngine::finned_x_wing).empty());
}

TEST_P(FinnedXWingTest, TwoCornersAreNoPattern) {
  // Cover lines 3 and 7 hold only two corners, so the first pattern is on cover lines 3 and 8.
  const bool rows = GetParam();
  keep(5, rows, 1, {3, 8});
  keep(5, rows, 2, {3, 9});
  EXPECT_EQ(removals(&HintEngine::finned_x_wing), tokens(rows, {{3, 8}}, 5));
}

INSTANTIATE_TEST_SUITE_P(RowsAndColumns, FinnedXWingTest, ::testing::Bool());

TEST_F(FinnedXWingTest, TargetsOfTheFirstCoverLineComeFirst) {
  keep(5, true, 2, {7, 8, 9});  // fin (2, 9) in box 3
  keep(5, true, 6, {7, 8});
  keep(5, false, 7, {2, 3, 6});
  keep(5, false, 8, {1, 2, 6});
  EXPECT_EQ(removals(&HintEngine::finned_x_wing), Removed{"r3c7-5"});
}

TEST_F(FinnedXWingTest, RowBasedOnAnyDigitBeforeColumnBased) {
  lay_finned(1, false, {3, 7, 8, 9});
  lay_finned(8, true, {3, 7, 8, 9});
  EXPECT_EQ(removals(&HintEngine::finned_x_wing), Removed{"r1c7-8"});
}

TEST_F(FinnedXWingTest, RemovesWithoutMarkingWhenNotSuggesting) {
  engine.hint_mode = false;
  lay_finned(5, true, {3, 7, 8, 9});
  EXPECT_EQ(removals(&HintEngine::finned_x_wing), Removed{"r1c7-5"});
  EXPECT_FALSE(marked(2, 3));
}
