/*
 * Checks the four techniques that use a digit confined to the crossing of a box and a line, on an
 * empty grid with chosen candidates taken away. Each entry of the table pairs a setup and a
 * technique with the expected removals and painted cells, written as text. One test walks the
 * table and compares the store before and after the call; two more cover a repeated call and a run
 * with hint mode off.
 */
#include <vector>

#include "fixtures.h"

namespace {

// Clears digit k from the cells of a unit (0..26, as in unites) at these places (1..9 along it).
struct Clear {
  int unit, k;
  std::vector<int> at;
};

struct LockedCase {
  const char* what;
  bool (HintEngine::*technique)();
  std::vector<Clear> setup;
  std::string removed;  // empty: the technique finds nothing
  std::string kept;     // painted code 4
  std::string losers;   // painted code 3
};

// Units count rows as 0..8, columns as 9..17 and boxes as 18..26, so these turn a number from 1 to
// 9 into a unit: column(5) is 13 and box(1) is 18.
constexpr int row(int l) { return l - 1; }
constexpr int column(int c) { return 8 + c; }
constexpr int box(int b) { return 17 + b; }

// The lists name the places cleared, so the digit stays in what they leave out: box_rows_1_3 keeps
// places 4 to 6, the middle row of a box.
const std::vector<int> box_rows_1_3{1, 2, 3, 7, 8, 9}, box_rows_1_2{1, 2, 3, 4, 5, 6};
const std::vector<int> outside_box_1{4, 5, 6, 7, 8, 9};

// clang-format off
const LockedCase locked_cases[] = {
    {"a digit of box 1 only in row 2 leaves the rest of row 2", &HintEngine::pointing_row,
     {{box(1), 4, box_rows_1_3}},
     "r2c4-4 r2c5-4 r2c6-4 r2c7-4 r2c8-4 r2c9-4", "r2c1 r2c2 r2c3",
     "r2c4 r2c5 r2c6 r2c7 r2c8 r2c9"},
    {"a row with nothing outside the box is passed over", &HintEngine::pointing_row,
     {{box(1), 1, box_rows_1_3}, {row(2), 1, outside_box_1}, {box(3), 2, box_rows_1_2}},
     "r3c1-2 r3c2-2 r3c3-2 r3c4-2 r3c5-2 r3c6-2", "r3c7 r3c8 r3c9",
     "r3c1 r3c2 r3c3 r3c4 r3c5 r3c6"},
    {"box 1 wins over box 2 and its smaller digit", &HintEngine::pointing_row,
     {{box(2), 1, {4, 5, 6, 7, 8, 9}}, {box(1), 5, box_rows_1_2}},
     "r3c4-5 r3c5-5 r3c6-5 r3c7-5 r3c8-5 r3c9-5", "r3c1 r3c2 r3c3",
     "r3c4 r3c5 r3c6 r3c7 r3c8 r3c9"},
    {"within a box the smaller digit wins", &HintEngine::pointing_row,
     {{box(1), 7, {4, 5, 6, 7, 8, 9}}, {box(1), 2, box_rows_1_3}},
     "r2c4-2 r2c5-2 r2c6-2 r2c7-2 r2c8-2 r2c9-2", "r2c1 r2c2 r2c3",
     "r2c4 r2c5 r2c6 r2c7 r2c8 r2c9"},
    {"pointing along a column paints nothing", &HintEngine::pointing_column,
     {{box(1), 4, {1, 3, 4, 6, 7, 9}}},
     "r4c2-4 r5c2-4 r6c2-4 r7c2-4 r8c2-4 r9c2-4", "", ""},
    {"a column with nothing outside the box is passed over", &HintEngine::pointing_column,
     {{box(4), 3, {1, 3, 4, 6, 7, 9}}, {column(2), 3, {1, 2, 3, 7, 8, 9}}}, "", "", ""},
    {"a digit of row 2 only in box 1 leaves the rest of box 1", &HintEngine::claiming_row,
     {{row(2), 3, outside_box_1}},
     "r1c1-3 r1c2-3 r1c3-3 r3c1-3 r3c2-3 r3c3-3", "r2c1 r2c2 r2c3",
     "r1c1 r1c2 r1c3 r3c1 r3c2 r3c3"},
    {"a box with nothing outside the row is passed over", &HintEngine::claiming_row,
     {{box(1), 3, box_rows_1_3}, {row(2), 3, outside_box_1}, {row(8), 6, {1, 2, 3, 4, 5, 6}}},
     "r7c7-6 r7c8-6 r7c9-6 r9c7-6 r9c8-6 r9c9-6", "r8c7 r8c8 r8c9",
     "r7c7 r7c8 r7c9 r9c7 r9c8 r9c9"},
    {"box 1 wins over box 2 in a reduction", &HintEngine::claiming_row,
     {{row(1), 1, {1, 2, 3, 7, 8, 9}}, {row(3), 9, outside_box_1}},
     "r1c1-9 r1c2-9 r1c3-9 r2c1-9 r2c2-9 r2c3-9", "r3c1 r3c2 r3c3",
     "r1c1 r1c2 r1c3 r2c1 r2c2 r2c3"},
    {"a digit of column 5 only in box 5 leaves the rest of box 5", &HintEngine::claiming_column,
     {{column(5), 8, {1, 2, 3, 7, 8, 9}}},
     "r4c4-8 r4c6-8 r5c4-8 r5c6-8 r6c4-8 r6c6-8", "r4c5 r5c5 r6c5",
     "r4c4 r4c6 r5c4 r5c6 r6c4 r6c6"},
};
// clang-format on

}  // namespace

class LockedCandidatesTest : public EngineTest {
 protected:
  void SetUp() override { engine.hint_mode = true; }

  void lay(const std::vector<Clear>& setup) {
    // The empty puzzle gives each setup a full set of candidates again, so nothing removed for an
    // earlier case can affect this one.
    load(std::string(81, '.'));
    for (const Clear& clear : setup) {
      for (int i : clear.at) {
        // Places count from 1 but the table from 0: place 7 of box 1 is unit_cells[18][6], which
        // is cell (3, 1).
        const CellCoord x = unit_cells[std::size_t(clear.unit)][std::size_t(i - 1)];
        remove_candidate(x.l, x.c, clear.k);
      }
    }
  }
};

// Some entries fix the search order. With digit 1 confined in box 2 and digit 5 in box 1,
// pointing_row has to report digit 5, so boxes are walked before digits.
TEST_F(LockedCandidatesTest, FirstFindIsRemovedAndPaintedAsItsTechniqueDoes) {
  for (const LockedCase& t : locked_cases) {
    lay(t.setup);
    const CandidateStore before = engine.candidate_store;
    // An empty removal text doubles as the expectation that the technique returns false.
    EXPECT_EQ((engine.*t.technique)(), !t.removed.empty()) << t.what;
    // The tokens come out by row, then column, then digit, and the table's texts have to follow
    // that order.
    EXPECT_EQ(removed_between(before, engine.candidate_store), t.removed) << t.what;
    EXPECT_EQ(painted(engine, code_light_green), t.kept) << t.what;
    EXPECT_EQ(painted(engine, code_magenta), t.losers) << t.what;
  }
}

TEST_F(LockedCandidatesTest, PointingRow_SecondCallFindsNothingAndCountsWaitForTheRefresh) {
  lay({{box(1), 4, box_rows_1_3}});
  ASSERT_TRUE(engine.pointing_row());
  // Digit 4 has just left (2, 7), yet its count still reads 9: the technique clears flags only.
  EXPECT_EQ(engine.candidate_store(2, 7, count_plane), 9);
  const CandidateStore after_first = engine.candidate_store;
  EXPECT_FALSE(engine.pointing_row());
  EXPECT_EQ(engine.candidate_store, after_first);
}

TEST_F(LockedCandidatesTest, RemovalsWithoutPaintingOutsideHintMode) {
  engine.hint_mode = false;
  for (bool (HintEngine::*technique)() :
       {&HintEngine::pointing_row, &HintEngine::claiming_column}) {
    // Each pass lays a find for both techniques: digit 4 in box 1 for pointing_row, digit 8 in
    // column 5 for claiming_column.
    lay({{box(1), 4, box_rows_1_3}, {column(5), 8, {1, 2, 3, 7, 8, 9}}});
    const CandidateStore before = engine.candidate_store;
    EXPECT_TRUE((engine.*technique)());
    EXPECT_FALSE(engine.candidate_store == before);
    EXPECT_EQ(painted(engine, code_light_green) + painted(engine, code_magenta), "");
  }
}
