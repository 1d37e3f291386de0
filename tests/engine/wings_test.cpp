#include <vector>

#include "fixtures.h"

namespace {

struct Cell {
  int l, c;
};

struct Candidates {
  Cell cell;
  std::initializer_list<int> digits;
};

}  // namespace

// An empty grid (nine candidates everywhere) with a few cells set by hand.
class WingsTest : public EngineTest {
 protected:
  void SetUp() override {
    load(std::string(81, '.'));
    engine.hint_mode = true;
  }

  void set(std::initializer_list<Candidates> cells) {
    for (const Candidates& x : cells) set_candidates(x.cell.l, x.cell.c, x.digits);
  }

  // Leaves digit k in unit u (index into unites) only in the cells of rows or columns `keep`.
  void keep_only(int k, int u, std::initializer_list<int> keep) {
    for (int i = 0; i < 9; ++i) {
      bool kept = false;
      for (int j : keep) kept = kept || j == i + 1;
      if (!kept) remove_candidate(unit_cells[u][i].l, unit_cells[u][i].c, k);
    }
  }

  // Runs the technique; its result must say whether it removed anything.
  std::string removed_by(bool (HintEngine::*technique)()) {
    const CandidateStore before = engine.candidate_store;
    const bool result = (engine.*technique)();
    std::string removed = removed_between(before, engine.candidate_store);
    EXPECT_EQ(result, !removed.empty());
    return removed;
  }

  std::vector<std::string> links() {
    std::vector<std::string> found;
    for (int i = 1; i <= 81; ++i) {
      for (int j = 1; j <= 81; ++j) {
        for (int k = 1; k <= 10; ++k) {
          if (engine.strong_link_flag(i, j, k) != 0) {
            found.push_back(std::to_string(i) + "-" + std::to_string(j) + ":" + std::to_string(k));
          }
        }
      }
    }
    return found;
  }
};

TEST_F(WingsTest, XYWing_TakesZFromTheCellsThatSeeBothWings) {
  set({{{1, 1}, {3, 7}}, {{1, 5}, {3, 9}}, {{2, 2}, {7, 9}}});
  EXPECT_EQ(removed_by(&HintEngine::xy_wing), "r1c2-9 r1c3-9 r2c4-9 r2c5-9 r2c6-9");
  EXPECT_EQ(highlight(1, 1), code_light_green);
  EXPECT_EQ(highlight(1, 5), code_yellow);
  EXPECT_EQ(highlight(2, 2), code_yellow);
  EXPECT_EQ(highlight(2, 5), code_magenta);
  EXPECT_EQ(highlight(1, 4), code_clear);  // sees the wing (1, 5) only
}

// Wings {1, 3} at (1, 5), (5, 1) and {2, 3} at (1, 8), (8, 1): the four mixed pairs act in one
// call; (5, 5) sees both {1, 3} wings and (8, 8) both {2, 3} wings, and they keep their 3.
TEST_F(WingsTest, XYWing_EveryPairOfWingsFromBothListsActs) {
  set({{{1, 1}, {1, 2}}, {{1, 5}, {1, 3}}, {{5, 1}, {1, 3}}, {{1, 8}, {2, 3}}, {{8, 1}, {2, 3}}});
  EXPECT_EQ(removed_by(&HintEngine::xy_wing),
            "r1c2-3 r1c3-3 r1c4-3 r1c6-3 r1c7-3 r1c9-3 r2c1-3 r3c1-3 r4c1-3 r5c8-3 r6c1-3 r7c1-3 "
            "r8c5-3 r9c1-3");
}

TEST_F(WingsTest, XYWing_NothingWithoutAWingOnEachSide) {
  set({{{1, 1}, {1, 2}}, {{1, 5}, {1, 3}}, {{5, 1}, {1, 3}}});
  EXPECT_EQ(removed_by(&HintEngine::xy_wing), "");
}

// (1, 4) sees the pivot and the wing (1, 2) but not the wing (2, 1).
TEST_F(WingsTest, XYZWing_TargetsAlsoSeeThePivot) {
  set({{{1, 1}, {3, 7, 9}}, {{1, 2}, {3, 9}}, {{2, 1}, {7, 9}}});
  EXPECT_EQ(removed_by(&HintEngine::xyz_wing), "r1c3-9 r2c2-9 r2c3-9 r3c1-9 r3c2-9 r3c3-9");
}

// Pivot {2, 5, 8}: z is 8, then 2, then 5.  With the wings {2, 8} and {5, 8} far apart along
// row 1 and column 1, the z = 8 wing sees no target and z = 2 comes next (before z = 5, which
// would take 5 from (2, 1) and (3, 1)).
TEST_F(WingsTest, XYZWing_RotationsTryTheLargestThenTheSmallestThenTheMiddleDigit) {
  struct Case {
    std::initializer_list<Candidates> wings;
    std::string removed;
  };
  const Case cases[] = {
      {{{{1, 2}, {2, 8}}, {{2, 1}, {5, 8}}, {{2, 2}, {2, 5}}},
       "r1c3-8 r2c3-8 r3c1-8 r3c2-8 r3c3-8"},
      {{{{1, 5}, {2, 8}}, {{5, 1}, {5, 8}}, {{2, 2}, {2, 5}}}, "r1c2-2 r1c3-2"},
  };
  for (const Case& x : cases) {
    load(std::string(81, '.'));
    set_candidates(1, 1, {2, 5, 8});
    set(x.wings);
    EXPECT_EQ(removed_by(&HintEngine::xyz_wing), x.removed);
  }
}

// Eleven {1, 3} wings (more than a consistent grid can hold) and one {2, 3} wing: the eleventh,
// (4, 1), still pairs, and only it takes 3 from (5, 1) to (8, 1).
TEST_F(WingsTest, XYWing_WingListsHoldEveryWingOfAnInconsistentGrid) {
  set_candidates(1, 1, {1, 2});
  for (int c = 2; c <= 9; ++c) set_candidates(1, c, {1, 3});
  set({{{2, 2}, {1, 3}}, {{2, 3}, {1, 3}}, {{4, 1}, {1, 3}}, {{9, 1}, {2, 3}}});
  EXPECT_EQ(removed_by(&HintEngine::xy_wing),
            "r2c1-3 r3c1-3 r5c1-3 r6c1-3 r7c1-3 r7c2-3 r7c3-3 r8c1-3 r8c2-3 r8c3-3 r9c2-3 "
            "r9c3-3 r9c4-3 r9c5-3 r9c6-3 r9c7-3 r9c8-3 r9c9-3");
}

// Digit 5 only twice in box 1 but three times in row 1; digit 7 only at both ends of row 3;
// digit 4 only twice in columns 1 and 4, whose cells (1, 1) and (2, 4) do not see each other.
TEST_F(WingsTest, StrongLinks_TableHoldsEveryLinkBothWaysAndNothingElse) {
  engine.strong_link_flag(3, 3, 10) = 1;  // a previous build's leftovers go
  engine.strong_link_flag(80, 81, 6) = 1;
  keep_only(5, 18 + 0, {1, 2});  // box 1: (1, 1), (1, 2)
  keep_only(5, 0, {1, 2, 5});
  keep_only(7, 2, {1, 9});
  keep_only(4, 9 + 0, {1, 5});
  keep_only(4, 9 + 3, {2, 6});
  EXPECT_FALSE(engine.build_strong_links());
  const std::vector<std::string> expected = {"1-2:5",   "1-37:4",  "2-1:5",  "13-49:4",
                                             "19-27:7", "27-19:7", "37-1:4", "49-13:4"};
  EXPECT_EQ(links(), expected);
}

// The table read after one build, then written to, shows only the next build's links.
TEST_F(WingsTest, StrongLinks_EachBuildReplacesTheTableAsItWasRead) {
  keep_only(7, 2, {1, 9});
  engine.build_strong_links();
  EXPECT_EQ(links(), (std::vector<std::string>{"19-27:7", "27-19:7"}));
  engine.strong_link_flag(5, 6, 2) = 1;
  load(std::string(81, '.'));
  keep_only(3, 9 + 8, {4, 5});
  engine.build_strong_links();
  EXPECT_EQ(links(), (std::vector<std::string>{"36-45:3", "45-36:3"}));
}

// A = (2, 1) and B = (8, 9) hold {4, 8}; the link cells are (2, 5) and (8, 5), or (2, 6) and
// (8, 6); the cells that see both A and B are (2, 9) and (8, 1).
TEST_F(WingsTest, WWing_TakesTheOtherDigitOfTheLinkFromCellsSeeingBothEnds) {
  struct Link {
    int digit, column;
  };
  struct Case {
    std::initializer_list<Link> links;
    std::string removed;
  };
  const Case cases[] = {
      {{{8, 5}}, "r2c9-4 r8c1-4"},
      {{{4, 5}}, "r2c9-8 r8c1-8"},
      {{{4, 5}, {8, 5}}, ""},               // linked on both digits: not used
      {{{8, 5}, {4, 6}}, "r2c9-4 r8c1-4"},  // the first link pair makes all removals
  };
  for (const Case& x : cases) {
    load(std::string(81, '.'));
    set({{{2, 1}, {4, 8}}, {{8, 9}, {4, 8}}});
    for (const Link& link : x.links) keep_only(link.digit, 9 + link.column - 1, {2, 8});
    engine.build_strong_links();
    EXPECT_EQ(removed_by(&HintEngine::w_wing), x.removed);
  }
}

TEST_F(WingsTest, WWing_HighlightsTheTargetsThenTheFourPatternCells) {
  set({{{2, 1}, {4, 8}}, {{8, 9}, {4, 8}}});
  keep_only(8, 9 + 4, {2, 8});
  engine.build_strong_links();
  EXPECT_TRUE(engine.w_wing());
  EXPECT_EQ(highlight(2, 9), code_magenta);
  EXPECT_EQ(highlight(8, 1), code_magenta);
  EXPECT_EQ(highlight(2, 1), code_light_green);
  EXPECT_EQ(highlight(8, 9), code_yellow);
  EXPECT_EQ(highlight(2, 5), code_yellow);
  EXPECT_EQ(highlight(8, 5), code_light_green);
  EXPECT_EQ(engine.display().current, cell_number(8, 5));  // painted last
}

// {4, 8} and {4, 9} are no pair; A and B in one row are (a naked pair), and the cells between
// them lose 4 through the link of 8 on row 5.
TEST_F(WingsTest, WWing_NeedsTheSameTwoDigitsWhereverTheCellsLie) {
  set({{{2, 1}, {4, 8}}, {{8, 9}, {4, 9}}});
  keep_only(4, 9 + 4, {2, 8});
  engine.build_strong_links();
  EXPECT_EQ(removed_by(&HintEngine::w_wing), "");

  load(std::string(81, '.'));
  set({{{2, 1}, {4, 8}}, {{2, 9}, {4, 8}}});
  keep_only(8, 4, {1, 9});
  engine.build_strong_links();
  EXPECT_EQ(removed_by(&HintEngine::w_wing), "r2c2-4 r2c3-4 r2c4-4 r2c5-4 r2c6-4 r2c7-4 r2c8-4");
}
