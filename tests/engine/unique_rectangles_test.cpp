/*
 * Exercises unique_rectangle on grids laid out by hand. A rectangle is two rows by two columns
 * whose corners share two digits; a typical test sets corners, may confine digits to a few cells
 * of a unit, copies the store, calls the technique and lists the cells that changed. The cases
 * cover the removals (extras in one corner, a shared extra digit, a locked roof, a cross digit, a
 * corner opposite a bivalue one), the rectangles that must not act, the order of the search and
 * the painting.
 */
#include <string>
#include <vector>

#include "fixtures.h"

namespace {

// Unit indexes for confine: rows 0 to 8, columns 9 to 17, boxes 18 to 26. The locked roof test
// relies on rows lying below column(1), which is 9.
constexpr int row(int l) { return l - 1; }
constexpr int column(int c) { return 8 + c; }
constexpr int box(int b) { return 17 + b; }

}  // namespace

// Most fixtures start from an empty grid, where every cell has nine candidates and every digit
// nine places in each unit, so nothing but the cells a test lays out can form a pattern.
class UniqueRectangleTest : public EngineTest {
 protected:
  // Tests that loop over cases load the empty grid again at each turn, since the turn before has
  // changed the candidates.
  void SetUp() override {
    engine.hint_mode = true;
    load(std::string(81, '.'));
  }

  // The corners (r1, c1), (r1, c2), (r2, c1), (r2, c2), in this order.
  void corners(int r1, int r2, int c1, int c2,
               std::initializer_list<std::initializer_list<int>> sets) {
    // Sets pair up with corners by position: corners(2, 3, 3, 8, ...) fills (2, 3), (2, 8), (3, 3)
    // and (3, 8) in turn. Pass at most four sets, as there are four entries here.
    const std::pair<int, int> at[4] = {{r1, c1}, {r1, c2}, {r2, c1}, {r2, c2}};
    int i = 0;
    for (std::initializer_list<int> digits : sets) {
      set_candidates(at[i].first, at[i].second, digits);
      ++i;
    }
  }

  // Leaves digit k in the unit only in the cells kept.
  void confine(int unit, int k, std::initializer_list<std::pair<int, int>> kept) {
    // Kept cells are matched by coordinates, not by place in the unit, so one list serves both the
    // row and the box that a roof lies in.
    for (CellCoord x : unit_cells[std::size_t(unit)]) {
      bool keep = false;
      for (auto [l, c] : kept) keep = keep || (x.l == l && x.c == c);
      if (!keep) remove_candidate(x.l, x.c, k);
    }
  }

  // Digits come in ascending order without separators, and a cell with no candidates gives an
  // empty string.
  std::string candidates(int l, int c) const {
    std::string s;
    for (int k = 1; k <= 9; ++k) {
      if (engine.candidate_store(l, c, k) == 1) s += char('0' + k);
    }
    return s;
  }

  // The cells whose candidates differ from `before`, as "l c candidates" lines.
  std::vector<std::string> changed_since(const CandidateStore& before) const {
    // Filled row by row, then column by column. Expected lists must follow this order, because
    // vectors are compared element by element.
    std::vector<std::string> out;
    for (int l = 1; l <= 9; ++l) {
      for (int c = 1; c <= 9; ++c) {
        // Only the nine candidate flags are compared, so a change in the count alone does not list
        // a cell.
        bool same = true;
        for (int k = 1; k <= 9; ++k)
          same = same && before(l, c, k) == engine.candidate_store(l, c, k);
        if (!same)
          out.push_back(std::to_string(l) + ' ' + std::to_string(c) + ' ' + candidates(l, c));
      }
    }
    return out;
  }

  using Lines = std::vector<std::string>;
};

// Four corners holding just {4, 7} could swap their digits, which a puzzle with one solution rules
// out. The technique then removes nothing, returns false, marks the corners in either mode and
// looks no further.
TEST_F(UniqueRectangleTest, FourBivalueCornersPaintAndStopTheSearch) {
  for (bool suggesting : {true, false}) {
    load(std::string(81, '.'));
    engine.hint_mode = suggesting;
    corners(2, 3, 3, 8, {{4, 7}, {4, 7}, {4, 7}, {4, 7}});
    corners(5, 6, 1, 4, {{1, 2}, {1, 2}, {1, 2}, {1, 2, 3}});  // a later rectangle, usable
    const CandidateStore before = engine.candidate_store;
    EXPECT_FALSE(engine.unique_rectangle());
    EXPECT_EQ(engine.candidate_store, before);
    for (auto [l, c] : {std::pair{2, 3}, {2, 8}, {3, 3}, {3, 8}}) {
      EXPECT_EQ(highlight(l, c), code_magenta) << l << c;
    }
    EXPECT_EQ(highlight(6, 4), code_clear);

    // Breaking the first pattern lets the search reach the second, where {1, 2, 3} loses 1 and 2.
    // The line "2 3 49" is this edit itself, since the store was copied before it.
    set_candidates(2, 3, {4, 9});
    EXPECT_TRUE(engine.unique_rectangle());
    EXPECT_EQ(changed_since(before), (Lines{"2 3 49", "6 4 3"}));
  }
}

// A 4 or 7 in the corner with extras would leave only these two digits in all four corners, so
// both go and {1, 4, 7, 9} becomes {1, 9}.
TEST_F(UniqueRectangleTest, OneCornerWithExtrasLosesBothDigits) {
  struct Target {
    int l, c;
  };
  for (Target t : {Target{3, 8}, {3, 3}, {2, 8}, {2, 3}}) {
    load(std::string(81, '.'));
    corners(2, 3, 3, 8, {{4, 7}, {4, 7}, {4, 7}, {4, 7}});
    set_candidates(t.l, t.c, {1, 4, 7, 9});
    const CandidateStore before = engine.candidate_store;
    EXPECT_TRUE(engine.unique_rectangle());
    EXPECT_EQ(changed_since(before),
              Lines{std::to_string(t.l) + ' ' + std::to_string(t.c) + " 19"});
    for (auto [l, c] : {std::pair{2, 3}, {2, 8}, {3, 3}, {3, 8}}) {
      const bool target = l == t.l && c == t.c;
      EXPECT_EQ(highlight(l, c), target ? code_magenta : code_light_green) << l << c;
    }
  }
}

TEST_F(UniqueRectangleTest, HighlightsOnlyWhileSuggesting) {
  engine.hint_mode = false;
  corners(2, 3, 3, 8, {{4, 7}, {4, 7}, {4, 7}, {1, 4, 7, 9}});
  EXPECT_TRUE(engine.unique_rectangle());
  EXPECT_EQ(candidates(3, 8), "19");
  for (auto [l, c] : {std::pair{2, 3}, {2, 8}, {3, 3}, {3, 8}}) {
    EXPECT_EQ(highlight(l, c), code_clear) << l << c;
  }
}

// Rows in two bands and columns in two stacks: swapping the digits breaks the boxes, so the
// rectangle proves nothing, neither a removal nor a stop.
TEST_F(UniqueRectangleTest, FourBoxRectangleIsNeverUsed) {
  // Rows 2 and 5 with columns 3 and 8 put the corners in boxes 1, 3, 4 and 6.
  corners(2, 5, 3, 8, {{4, 7}, {4, 7}, {4, 7}, {1, 4, 7, 9}});
  const CandidateStore before = engine.candidate_store;
  EXPECT_FALSE(engine.unique_rectangle());
  EXPECT_EQ(engine.candidate_store, before);

  // Even four bivalue corners must not end the search here, so the later rectangle still takes 1
  // and 2 from (8, 4).
  corners(2, 5, 3, 8, {{4, 7}, {4, 7}, {4, 7}, {4, 7}});
  corners(7, 8, 1, 4, {{1, 2}, {1, 2}, {1, 2}, {1, 2, 3}});
  const CandidateStore bivalue = engine.candidate_store;
  EXPECT_TRUE(engine.unique_rectangle());
  EXPECT_EQ(changed_since(bivalue), Lines{"8 4 3"});
  EXPECT_EQ(highlight(2, 3), code_clear);
}

// Box 1 holds all four corners but has room for only one 4 and one 7, so the swappable pattern
// cannot arise.
TEST_F(UniqueRectangleTest, OneBoxRectangleIsNeverUsed) {
  corners(1, 2, 1, 2, {{4, 7}, {4, 7}, {4, 7}, {1, 4, 7, 9}});
  EXPECT_FALSE(engine.unique_rectangle());
  EXPECT_EQ(candidates(2, 2), "1479");
}

// Rows 3 and 8, columns 3 and 6: (3, 6), (8, 3) and (8, 6) hold exactly {4, 6} and (3, 3) holds
// {2, 4, 6}.  Taken as a rectangle, (3, 3) would lose its own solution digit 6.
TEST_F(UniqueRectangleTest, FourBoxRectangleKeepsTheSolutionDigit) {
  const std::string puzzle =
      ".15.8.73....7..61..3.1..59.2....7..367...8.......3......7..29...9....321..859...7";
  const std::string solution =
      "415689732982753614736124598251967843673418259849235176167342985594876321328591467";
  load(puzzle);
  // The test means something only with this layout, so it stops here if loading gives other
  // candidates.
  ASSERT_EQ(candidates(3, 3), "246");
  ASSERT_EQ(candidates(3, 6), "46");
  ASSERT_EQ(candidates(8, 3), "46");
  ASSERT_EQ(candidates(8, 6), "46");
  // The result is ignored, since what counts is that each open cell keeps its solution digit,
  // whatever else is removed.
  engine.unique_rectangle();
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      // The solution is read row by row from index 0: (3, 3) is 9 * 2 + 3 - 1 = 20, the digit 6.
      const int d = solution[std::size_t(9 * (l - 1) + c - 1)] - '0';
      if (engine.candidate_store(l, c, digit_plane) == 0) {
        EXPECT_EQ(engine.candidate_store(l, c, d), 1) << l << c;
      }
    }
  }
}

// An 8 must stand at (1, 2) or (1, 3), or the corners would be left with 3 and 6 alone. So it
// leaves the rest of row 1 and of box 1.
TEST_F(UniqueRectangleTest, SharedExtraDigitLeavesTheCellsSeeingBothCarriers) {
  corners(1, 4, 2, 3, {{3, 6, 8}, {3, 6, 8}, {3, 6}, {3, 6}});
  EXPECT_TRUE(engine.unique_rectangle());
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      const bool corner = (l == 1 || l == 4) && (c == 2 || c == 3);
      const bool sees = !corner && (l == 1 || box_at(l, c) == 1);
      // A cell lacks 8 for one of two reasons: it sees both carriers, or it is a corner in row 4,
      // laid out without it.
      EXPECT_EQ(engine.candidate_store(l, c, 8), sees || (l == 4 && corner) ? 0 : 1) << l << c;
      const int expected = sees ? code_magenta : corner ? code_light_green : code_clear;
      EXPECT_EQ(highlight(l, c), expected) << l << c;
    }
  }
}

TEST_F(UniqueRectangleTest, DiagonalCarriersClearOnlyCellsSeeingBoth) {
  corners(2, 3, 3, 8, {{4, 5, 7}, {4, 7}, {4, 7}, {4, 5, 7}});
  const CandidateStore before = engine.candidate_store;
  EXPECT_TRUE(engine.unique_rectangle());
  // 5 must stand at (2, 3) or (3, 8), and these four cells see both. The corners (2, 8) and (3, 3)
  // do too but hold no 5.
  const Lines expected = {"2 7 12346789", "2 9 12346789", "3 1 12346789", "3 2 12346789"};
  EXPECT_EQ(changed_since(before), expected);
}

TEST_F(UniqueRectangleTest, SharedExtraDigitMarksTheCellsEvenWhenNotSuggesting) {
  engine.hint_mode = false;
  corners(2, 3, 3, 8, {{4, 5, 7}, {4, 7}, {4, 7}, {4, 5, 7}});
  EXPECT_TRUE(engine.unique_rectangle());
  EXPECT_EQ(highlight(2, 7), code_magenta);
  EXPECT_EQ(highlight(2, 3), code_clear);
}

TEST_F(UniqueRectangleTest, DifferentExtraDigitsFallThroughToTheLockedRoof) {
  corners(2, 3, 3, 8, {{4, 5, 7}, {4, 7, 9}, {4, 7}, {4, 7}});
  // One roof cell must now be the 4 of row 2. A 7 in the other would complete the swappable
  // pattern, so both lose 7.
  confine(row(2), 4, {{2, 3}, {2, 8}});
  const CandidateStore before = engine.candidate_store;
  EXPECT_TRUE(engine.unique_rectangle());
  EXPECT_EQ(changed_since(before), (Lines{"2 3 45", "2 8 49"}));
}

TEST_F(UniqueRectangleTest, LockedRoofLosesTheOtherDigitOnEachRoof) {
  struct Roof {
    std::pair<int, int> p, q;
    int unit;
  };
  // Roofs in rows span two boxes; roofs in columns lie in one box and must be locked there too.
  for (Roof t : {Roof{{2, 3}, {2, 8}, row(2)}, Roof{{3, 3}, {3, 8}, row(3)},
                 Roof{{2, 3}, {3, 3}, column(3)}, Roof{{2, 8}, {3, 8}, column(8)}}) {
    load(std::string(81, '.'));
    corners(2, 3, 3, 8, {{4, 7}, {4, 7}, {4, 7}, {4, 7}});
    set_candidates(t.p.first, t.p.second, {1, 4, 7});
    set_candidates(t.q.first, t.q.second, {4, 7, 9});
    confine(t.unit, 4, {t.p, t.q});
    // A column roof lies in one box, where 4 still has other places, so the lock in the column
    // alone must find nothing. Confining 4 in the box as well makes it work.
    if (t.unit >= column(1)) {
      EXPECT_FALSE(engine.unique_rectangle());
      confine(box(box_at(t.p.first, t.p.second)), 4, {t.p, t.q});
    }
    const CandidateStore before = engine.candidate_store;
    EXPECT_TRUE(engine.unique_rectangle());
    const auto line = [](std::pair<int, int> x, const char* left) {
      return std::to_string(x.first) + ' ' + std::to_string(x.second) + ' ' + left;
    };
    EXPECT_EQ(changed_since(before), (Lines{line(t.p, "14"), line(t.q, "49")}));
  }
}

TEST_F(UniqueRectangleTest, LockedRoofInOneBoxNeedsTheDigitTwiceInTheBox) {
  corners(3, 7, 1, 2, {{2, 5, 6}, {2, 5, 8}, {2, 5}, {2, 5}});
  confine(row(3), 2, {{3, 1}, {3, 2}});
  confine(row(3), 5, {{3, 1}, {3, 2}});
  EXPECT_FALSE(engine.unique_rectangle());  // 2 and 5 are in box 1 eight times
  EXPECT_EQ(highlight(3, 1), code_clear);

  // 5 is now locked in row and box while 2 still has eight places in the box, so 2 is the digit
  // that goes: {2, 5, 6} becomes {5, 6}.
  confine(box(1), 5, {{3, 1}, {3, 2}});
  EXPECT_TRUE(engine.unique_rectangle());
  EXPECT_EQ(candidates(3, 1), "56");
  EXPECT_EQ(candidates(3, 2), "58");

  load(std::string(81, '.'));
  corners(3, 7, 1, 2, {{2, 5, 6}, {2, 5, 8}, {2, 5}, {2, 5}});
  for (int k : {2, 5}) {
    confine(row(3), k, {{3, 1}, {3, 2}});
    confine(box(1), k, {{3, 1}, {3, 2}});
  }
  EXPECT_TRUE(engine.unique_rectangle());  // a before b: 2 locked, 5 goes
  EXPECT_EQ(candidates(3, 1), "26");
  EXPECT_EQ(candidates(3, 2), "28");
}

TEST_F(UniqueRectangleTest, ExtraDigitOfThreeCarriersLeavesTheCellsSeeingAllThree) {
  corners(2, 3, 3, 8, {{4, 5, 7}, {4, 5, 7}, {4, 7}, {4, 5, 7}});
  const CandidateStore before = engine.candidate_store;
  EXPECT_TRUE(engine.unique_rectangle());
  // Only these two cells see (2, 3), (2, 8) and (3, 8) at once: (3, 1) misses (2, 8), and (3, 7)
  // misses (2, 3).
  EXPECT_EQ(changed_since(before), (Lines{"2 7 12346789", "2 9 12346789"}));
}

// With 7 confined to the rectangle, a 7 at (2, 3) forces one at (3, 8) and leaves 4 for the other
// two corners, so both corners with extras lose 7. When 4 is confined too, it is tried first and
// is the digit lost.
TEST_F(UniqueRectangleTest, CrossDigitLeavesTheTwoCornersWithExtras) {
  struct Cross {
    std::vector<int> digits;  // confined to the rectangle in its rows and columns
    Lines expected;
  };
  for (const Cross& t : {Cross{{7}, {"2 3 14", "3 8 49"}}, Cross{{7, 4}, {"2 3 17", "3 8 79"}}}) {
    load(std::string(81, '.'));
    corners(2, 3, 3, 8, {{1, 4, 7}, {4, 7}, {4, 7}, {4, 7, 9}});
    for (int k : t.digits) {
      // A row index is the row number less one, so unit + 1 gives the row of the kept cells.
      for (int unit : {row(2), row(3)}) confine(unit, k, {{unit + 1, 3}, {unit + 1, 8}});
      for (int c : {3, 8}) confine(column(c), k, {{2, c}, {3, c}});
    }
    const CandidateStore before = engine.candidate_store;
    EXPECT_TRUE(engine.unique_rectangle());
    EXPECT_EQ(changed_since(before), t.expected);
  }
}

// Take {4, 7} at (2, 3) and 7 locked in row 3 and column 8. A 4 at (3, 8) would force 7 into (3,
// 3) and (2, 8) and 4 into (2, 3), so (3, 8) loses 4. The two remaining corners may hold any other
// candidates.
TEST_F(UniqueRectangleTest, HiddenRectangleTakesTheOtherDigitFromTheOppositeCorner) {
  struct Hidden {
    std::pair<int, int> bivalue, opposite;
  };
  struct Lock {
    std::vector<int> digits;  // twice in the row and the column of the opposite corner
    const char* left;         // the opposite corner's candidates afterwards
  };
  for (Hidden t : {Hidden{{2, 3}, {3, 8}}, {{3, 8}, {2, 3}}, {{2, 8}, {3, 3}}, {{3, 3}, {2, 8}}}) {
    // With both digits locked the smaller one is used first: 4 is the lock, and 7 is removed.
    for (const Lock& lock : {Lock{{7}, "12356789"}, Lock{{7, 4}, "12345689"}}) {
      load(std::string(81, '.'));
      set_candidates(t.bivalue.first, t.bivalue.second, {4, 7});
      const auto [l, c] = t.opposite;
      for (int k : lock.digits) {
        confine(row(l), k, {{l, 3}, {l, 8}});
        confine(column(c), k, {{2, c}, {3, c}});
      }
      const CandidateStore before = engine.candidate_store;
      EXPECT_TRUE(engine.unique_rectangle());
      EXPECT_EQ(changed_since(before),
                Lines{std::to_string(l) + ' ' + std::to_string(c) + ' ' + lock.left});
    }
  }
}

// Rows 2 and 3 offer only the hidden rectangle, while rows 5 and 6 offer one corner with extras.
// The first still wins, so (6, 4) keeps {1, 2, 3}: the steps are tried on one rectangle before the
// search moves to the next.
TEST_F(UniqueRectangleTest, EarlierRectangleWinsOverAnEarlierStepOfALaterOne) {
  set_candidates(2, 3, {4, 7});
  confine(row(3), 7, {{3, 3}, {3, 8}});
  confine(column(8), 7, {{2, 8}, {3, 8}});
  corners(5, 6, 1, 4, {{1, 2}, {1, 2}, {1, 2}, {1, 2, 3}});
  const CandidateStore before = engine.candidate_store;
  EXPECT_TRUE(engine.unique_rectangle());
  EXPECT_EQ(changed_since(before), Lines{"3 8 12356789"});
}
