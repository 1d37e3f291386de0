/*
 * Checks the naked and hidden pair, triple and quad techniques of the engine on candidate stores
 * built by hand. A table row is laid onto a freshly loaded grid, the store is copied, the
 * technique is called once, and the difference between copy and store is compared with the
 * expected removals, then the painted cells with the expected ones. Further tests pin down side
 * effects that separate pairs from triples: highlight resets, count refreshes and stale counts.
 * The last two play whole puzzles, one through the journal of a game, the other on two engines in
 * step.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "fixtures.h"
#include "generator/bank.h"
#include "solver/solver.h"

namespace {

// Cell (l, c) gets exactly these candidates.
struct Cell {
  // Row and column count from 1 to 9, as in the r5c2 notation of the expected strings.
  int l, c;
  std::vector<int> digits;
};

// Clears these digits from every cell of a unit (0..26, as in unites) but those at the kept
// places (1..9 along it).
struct Confine {
  int unit;
  // Both lists count from 1. Unit row(4) with digits {2, 8} and keep {3, 7} takes 2 and 8 from
  // every cell of row 4 but r4c3 and r4c7. A kept cell is not given the digits, it only escapes
  // the removal.
  std::vector<int> digits, keep;
};

// These turn a number from 1 to 9 into an index of unit_cells: rows take 0 to 8, columns 9 to 17,
// boxes 18 to 26, so box(9) is 17 + 9 = 26.
constexpr int row(int l) { return l - 1; }
constexpr int column(int c) { return 8 + c; }
constexpr int box(int b) { return 17 + b; }

// The expected strings are compared whole with the output of removed_between and painted, so their
// order and spacing count. The one case that sets a puzzle places a 9 in row 1, so that {1, 2, 9}
// is not taken for a triple of that row.
struct SubsetCase {
  const char* what;
  bool (HintEngine::*technique)();
  std::vector<Cell> cells;
  std::vector<Confine> confined;
  std::string removed;  // empty: the technique finds nothing
  std::string kept;     // painted code 4
  std::string losers;   // painted code 3
  std::string puzzle = std::string(81, '.');
};

// clang-format off
const SubsetCase subset_cases[] = {
    {"naked pair: rows before columns", &HintEngine::naked_pair,
     {{2, 1, {1, 2}}, {7, 1, {1, 2}}, {5, 2, {3, 7}}, {5, 8, {3, 7}}}, {},
     "r5c1-3 r5c1-7 r5c3-3 r5c3-7 r5c4-3 r5c4-7 r5c5-3 r5c5-7 r5c6-3 r5c6-7 r5c7-3 r5c7-7 "
     "r5c9-3 r5c9-7",
     "r5c2 r5c8", "r5c1 r5c3 r5c4 r5c5 r5c6 r5c7 r5c9"},
    {"naked pair whose digits are nowhere else is passed over", &HintEngine::naked_pair,
     {{1, 1, {4, 6}}, {1, 5, {4, 6}}, {2, 9, {1, 2}}, {8, 9, {1, 2}}}, {{row(1), {4, 6}, {1, 5}}},
     "r1c9-1 r1c9-2 r3c9-1 r3c9-2 r4c9-1 r4c9-2 r5c9-1 r5c9-2 r6c9-1 r6c9-2 r7c9-1 r7c9-2 "
     "r9c9-1 r9c9-2",
     "r2c9 r8c9", "r1c9 r3c9 r4c9 r5c9 r6c9 r7c9 r9c9"},
    {"three cells exactly {4, 6} are no naked pair", &HintEngine::naked_pair,
     {{3, 1, {4, 6}}, {3, 4, {4, 6}}, {3, 7, {4, 6}}}, {}, "", "", ""},
    {"naked triple: members need not hold all three digits", &HintEngine::naked_triple,
     {{4, 1, {1, 2}}, {4, 2, {2, 3}}, {4, 9, {1, 3}}}, {},
     "r4c3-1 r4c3-2 r4c3-3 r4c4-1 r4c4-2 r4c4-3 r4c5-1 r4c5-2 r4c5-3 r4c6-1 r4c6-2 r4c6-3 "
     "r4c7-1 r4c7-2 r4c7-3 r4c8-1 r4c8-2 r4c8-3",
     "r4c1 r4c2 r4c9", "r4c3 r4c4 r4c5 r4c6 r4c7 r4c8"},
    {"fruitless naked triple leaves no marks and the search goes on", &HintEngine::naked_triple,
     {{4, 1, {1, 2}}, {4, 2, {2, 3}}, {4, 9, {1, 3}}, {1, 7, {4, 5}}, {2, 7, {5, 6}},
      {9, 7, {4, 6}}},
     {{row(4), {1, 2, 3}, {1, 2, 9}}},
     "r3c7-4 r3c7-5 r3c7-6 r4c7-4 r4c7-5 r4c7-6 r5c7-4 r5c7-5 r5c7-6 r6c7-4 r6c7-5 r6c7-6 "
     "r7c7-4 r7c7-5 r7c7-6 r8c7-4 r8c7-5 r8c7-6",
     "r1c7 r2c7 r9c7", "r3c7 r4c7 r5c7 r6c7 r7c7 r8c7"},
    {"fruitless naked triple alone gives false", &HintEngine::naked_triple,
     {{4, 1, {1, 2}}, {4, 2, {2, 3}}, {4, 9, {1, 3}}}, {{row(4), {1, 2, 3}, {1, 2, 9}}}, "", "", ""},
    {"naked quad", &HintEngine::naked_quad,
     {{6, 1, {1, 2}}, {6, 2, {3, 4}}, {6, 3, {1, 3}}, {6, 9, {2, 4}}}, {},
     "r6c4-1 r6c4-2 r6c4-3 r6c4-4 r6c5-1 r6c5-2 r6c5-3 r6c5-4 r6c6-1 r6c6-2 r6c6-3 r6c6-4 "
     "r6c7-1 r6c7-2 r6c7-3 r6c7-4 r6c8-1 r6c8-2 r6c8-3 r6c8-4",
     "r6c1 r6c2 r6c3 r6c9", "r6c4 r6c5 r6c6 r6c7 r6c8"},
    {"five cells within four digits are no naked quad", &HintEngine::naked_quad,
     {{6, 1, {1, 2}}, {6, 2, {3, 4}}, {6, 3, {1, 3}}, {6, 4, {2, 4}}, {6, 5, {1, 4}}}, {}, "",
     "", ""},
    {"hidden pair: both cells stripped to the pair", &HintEngine::hidden_pair, {},
     {{row(4), {2, 8}, {3, 7}}},
     "r4c3-1 r4c3-3 r4c3-4 r4c3-5 r4c3-6 r4c3-7 r4c3-9 r4c7-1 r4c7-3 r4c7-4 r4c7-5 r4c7-6 "
     "r4c7-7 r4c7-9",
     "r4c3 r4c7", ""},
    {"hidden pair with nothing to strip is passed over unmarked; columns before boxes",
     &HintEngine::hidden_pair, {{4, 3, {2, 8}}, {4, 7, {2, 8}}},
     {{row(4), {2, 8}, {3, 7}}, {box(9), {3, 4}, {2, 4}}, {column(1), {5, 6}, {1, 9}}},
     "r1c1-1 r1c1-2 r1c1-3 r1c1-4 r1c1-7 r1c1-8 r1c1-9 r9c1-1 r9c1-2 r9c1-3 r9c1-4 r9c1-7 "
     "r9c1-8 r9c1-9",
     "r1c1 r9c1", ""},
    {"two digits in two cells each, not the same two, are no hidden pair",
     &HintEngine::hidden_pair, {}, {{row(4), {2}, {3, 7}}, {row(4), {8}, {3, 5}}}, "", "", ""},
    {"a digit placed in the unit rules out a hidden triple", &HintEngine::hidden_triple, {},
     {{row(1), {1, 2}, {1, 2, 3}}}, "", "", "", "........9" + std::string(72, '.')},
    {"hidden triple {1, 5, 9} in column 6", &HintEngine::hidden_triple,
     {{2, 6, {1, 5}}, {5, 6, {4, 5, 7, 9}}, {8, 6, {1, 9}}}, {{column(6), {1, 5, 9}, {2, 5, 8}}},
     "r5c6-4 r5c6-7",
     "r2c6 r5c6 r8c6", ""},
    {"fruitless hidden triple leaves no marks", &HintEngine::hidden_triple,
     {{2, 6, {1, 5}}, {5, 6, {5, 9}}, {8, 6, {1, 9}}}, {{column(6), {1, 5, 9}, {2, 5, 8}}}, "",
     "", ""},
    {"hidden quad", &HintEngine::hidden_quad, {}, {{row(9), {1, 2, 3, 4}, {1, 4, 6, 8}}},
     "r9c1-5 r9c1-6 r9c1-7 r9c1-8 r9c1-9 r9c4-5 r9c4-6 r9c4-7 r9c4-8 r9c4-9 r9c6-5 r9c6-6 "
     "r9c6-7 r9c6-8 r9c6-9 r9c8-5 r9c8-6 r9c8-7 r9c8-8 r9c8-9",
     "r9c1 r9c4 r9c6 r9c8", ""},
};
// clang-format on

}  // namespace

class SubsetsTest : public EngineTest {
 protected:
  // The expected highlights need hint mode; the test of removals without painting turns it off
  // again for itself.
  void SetUp() override { engine.hint_mode = true; }

  // The order matters: loading would undo the rest, and the confinements come last so that they
  // also act on the cells laid out by hand, unless their place is kept.
  void lay(const SubsetCase& t) {
    load(t.puzzle);
    for (const Cell& x : t.cells) {
      set_candidates(x.l, x.c, {});
      for (int k : x.digits) engine.candidate_store(x.l, x.c, k) = 1;
      // Flags written straight into the store do not move the count, so it is set to match: {4, 5,
      // 7, 9} gives 4.
      engine.candidate_store(x.l, x.c, count_plane) = std::uint8_t(x.digits.size());
    }
    for (const Confine& r : t.confined) {
      for (int i = 1; i <= 9; ++i) {
        if (std::find(r.keep.begin(), r.keep.end(), i) != r.keep.end()) continue;
        // Places count from 1 but unit_cells from 0, so place 5 of row(1) is unit_cells[0][4],
        // which is r1c5.
        const CellCoord x = unit_cells[std::size_t(r.unit)][std::size_t(i - 1)];
        for (int k : r.digits) remove_candidate(x.l, x.c, k);
      }
    }
  }
};

TEST_F(SubsetsTest, FirstUsefulSubsetIsRemovedAndPainted) {
  for (const SubsetCase& t : subset_cases) {
    lay(t);
    // Copied after laying, so that digits taken out by the set-up do not pass for removals of the
    // technique.
    const CandidateStore before = engine.candidate_store;
    // The result must be true exactly when the case expects a removal. The first case also lays
    // {1, 2} in column 1, yet only {3, 7} of row 5 may act: one call ends with its first useful
    // subset.
    EXPECT_EQ((engine.*t.technique)(), !t.removed.empty()) << t.what;
    EXPECT_EQ(removed_between(before, engine.candidate_store), t.removed) << t.what;
    EXPECT_EQ(painted(engine, code_light_green), t.kept) << t.what;
    EXPECT_EQ(painted(engine, code_magenta), t.losers) << t.what;
  }
}

TEST_F(SubsetsTest, OnlyFruitlessTriplesAndQuadsResetTheHighlights) {
  // The flag says whether a fruitless attempt wipes highlights that were there before: the hidden
  // pair leaves them, the hidden triple clears them.
  const std::pair<bool (HintEngine::*)(), bool> techniques[] = {{&HintEngine::hidden_pair, false},
                                                                {&HintEngine::hidden_triple, true}};
  for (const auto& [technique, resets] : techniques) {
    load(std::string(81, '.'));
    // Row 4 is laid so that neither technique has anything to strip: {1, 2} fills r4c1 and r4c2,
    // and with the 3 of r4c3 the triple fills three cells.
    for (int c : {1, 2}) set_candidates(4, c, {1, 2});
    for (int c = 3; c <= 9; ++c) {
      for (int k : {1, 2}) remove_candidate(4, c, k);
    }
    set_candidates(4, 3, {3});
    for (int c = 4; c <= 9; ++c) remove_candidate(4, c, 3);  // {1, 2, 3} fills three cells
    // This mark lies outside row 4 and belongs to no subset, so its survival depends only on
    // whether the attempt resets the highlights.
    engine.colour_cell(9, 9, code_magenta);
    EXPECT_FALSE((engine.*technique)());
    EXPECT_EQ(painted(engine, code_magenta), resets ? "" : "r9c9");
  }
}

// subset_cases[0], [3] and [8]: the first naked pair, naked triple and hidden pair of the table.
TEST_F(SubsetsTest, NakedPairLeavesCountsToTheNextRefreshWhileTheTripleRefreshes) {
  lay(subset_cases[0]);
  ASSERT_TRUE(engine.naked_pair());
  // r5c1 has lost 3 and 7 and holds seven candidates, but the pair leaves the count plane alone
  // and it still reads 9. Code that reads counts right after a pair must allow for that.
  EXPECT_EQ(engine.candidate_store(5, 1, count_plane), 9);
  lay(subset_cases[3]);
  ASSERT_TRUE(engine.naked_triple());
  // The triple has already refreshed the count of r4c3, which lost 1, 2 and 3: 9 - 3 = 6.
  EXPECT_EQ(engine.candidate_store(4, 3, count_plane), 6);
}

TEST_F(SubsetsTest, RemovalsWithoutPaintingOutsideHintMode) {
  engine.hint_mode = false;
  // The table is read by position here and in the test above, so a row inserted ahead of these
  // entries means changing the indexes too.
  for (const SubsetCase& t : {subset_cases[0], subset_cases[3], subset_cases[8]}) {
    lay(t);
    const CandidateStore before = engine.candidate_store;
    EXPECT_TRUE((engine.*t.technique)()) << t.what;
    EXPECT_EQ(removed_between(before, engine.candidate_store), t.removed) << t.what;
    EXPECT_EQ(painted(engine, code_light_green) + painted(engine, code_magenta), "") << t.what;
  }
}

// Found by fuzzing the techniques on laid stores: a count left stale by an earlier removal made
// the refresh after a fruitless pair or triple look like a removal, and the technique reported a
// finding that removed nothing.
TEST_F(SubsetsTest, StaleCountIsNoRemovalOfASubset) {
  struct StaleCase {
    bool (HintEngine::*technique)();
    std::vector<Cell> cells;  // row 4 holds 1, 2 and 3 only in these cells
    int l, c, count;          // a count not refreshed since the cell lost candidates
  };
  // In the first entry r4c1 holds {1, 2} but claims 3 candidates; in the second r4c5 is down to 6
  // candidates but claims 9. Both subsets are fruitless, so only the wrong count could look like a
  // change.
  const StaleCase stale_cases[] = {
      {&HintEngine::hidden_pair, {{4, 1, {1, 2}}, {4, 2, {1, 2}}}, 4, 1, 3},
      {&HintEngine::naked_triple, {{4, 1, {1, 2}}, {4, 2, {2, 3}}, {4, 9, {1, 3}}}, 4, 5, 9},
  };
  for (const StaleCase& t : stale_cases) {
    load(std::string(81, '.'));
    for (const Cell& x : t.cells) set_candidates(x.l, x.c, {});
    for (int c = 1; c <= 9; ++c) {
      for (int k : {1, 2, 3}) remove_candidate(4, c, k);
    }
    for (const Cell& x : t.cells) {
      for (int k : x.digits) engine.candidate_store(x.l, x.c, k) = 1;
      engine.candidate_store(x.l, x.c, count_plane) = std::uint8_t(x.digits.size());
    }
    // Must follow the loop above, which would overwrite the wrong count of r4c1 with 2.
    engine.candidate_store(t.l, t.c, count_plane) = std::uint8_t(t.count);
    const CandidateStore before = engine.candidate_store;
    EXPECT_FALSE((engine.*t.technique)());
    EXPECT_EQ(removed_between(before, engine.candidate_store), "");
  }
}

// A search that starts on a store the refresh would still change (r4c9 holds 9, its peers keep 9
// as a candidate) refreshes after a fruitless attempt, and what the refresh takes out of the unit
// counts as the technique's finding.
TEST_F(SubsetsTest, FruitlessSubsetOnAStoreDueForARefreshReportsTheRefreshsRemovals) {
  for (bool (HintEngine::*technique)() : {&HintEngine::naked_triple, &HintEngine::hidden_triple}) {
    load(std::string(81, '.'));
    // With columns 1 to 3 holding pairs out of {1, 2, 3} and no other cell of row 4 keeping these
    // digits, naked and hidden triple alike have nothing of their own to remove.
    for (int c = 4; c <= 8; ++c) {
      for (int k : {1, 2, 3}) remove_candidate(4, c, k);
    }
    set_candidates(4, 1, {1, 2});
    set_candidates(4, 2, {2, 3});
    set_candidates(4, 3, {1, 3});
    set_candidates(4, 9, {});
    // Writing the digit plane directly leaves the 9 in the peers, which is what makes the store
    // due for a refresh.
    engine.candidate_store(4, 9, digit_plane) = 9;
    const CandidateStore before = engine.candidate_store;
    EXPECT_TRUE((engine.*technique)());
    // These are 17 removals: eight in column 9, five in r4c4 to r4c8 and four in the rest of box
    // 6. r4c1 to r4c3 held no 9 to lose.
    EXPECT_EQ(removed_between(before, engine.candidate_store),
              "r1c9-9 r2c9-9 r3c9-9 r4c4-9 r4c5-9 r4c6-9 r4c7-9 r4c8-9 r5c7-9 r5c8-9 r5c9-9 "
              "r6c7-9 r6c8-9 r6c9-9 r7c9-9 r8c9-9 r9c9-9");
  }
}

TEST_F(SubsetsTest, HintsPlayToTheEndThroughLockedCandidatesAndSubsets) {
  const std::pair<std::string, std::set<std::string>> plays[] = {
      {"48....2....3.79..4..5...1.85...38..........1.9.275.....7..45......38......6....2.",
       {"Paire_Nue", "Pointage_Ligne", "Reduction_Ligne"}},
      {".875.1.3.......65.6..4...78.6..3.........2......75..8637.....6.25....9......1...3",
       {"Paire_Cachee", "Pointage_Colonne", "Pointage_Ligne", "Reduction_Ligne"}},
  };
  for (const auto& [puzzle, fired] : plays) {
    lay_puzzle(puzzle);
    EXPECT_EQ(game.play_hints(), HintEnd::completed);
    EXPECT_EQ(game.grid(), kNewbieSolution);
    // A set ignores how often and in what order techniques fired. It is compared for equality, so
    // an unexpected technique fails the test just as a missing one does.
    std::set<std::string> names;
    for (const JournalStep& step : game.journal().steps()) {
      if (step.kind == JournalStep::Kind::technique) names.insert(step.technique);
    }
    EXPECT_EQ(names, fired);
  }
}

// An engine keeping its findings paints cell after cell; one that does not skips the work of the
// subset attempts that remove nothing.  Every run of the bank's hint sequences must show the same.
TEST(SubsetAttemptsTest, RunsShowTheSameWhetherFindingsAreKeptOrNot) {
  // The engines share no state and differ only in keep_findings, so a difference between their
  // runs comes from that setting.
  const auto keeping = std::make_unique<HintEngine>(), plain = std::make_unique<HintEngine>();
  keeping->keep_findings = true;
  keeping->hint_mode = plain->hint_mode = true;
  for (std::size_t i = 0; i < puzzle_bank.size(); ++i) {
    const Cells puzzle = cells_of(masked(puzzle_bank[i].mask, puzzle_bank[i].solution));
    // Pointers, because both move on to a new run at each step and a reference cannot be reseated.
    const HintRun* kept = &keeping->next_hint(puzzle, Tier::chain);
    const HintRun* run = &plain->next_hint(puzzle, Tier::chain);
    for (int step = 0;; ++step) {
      SCOPED_TRACE("bank entry " + std::to_string(i + 1) + ", run " + std::to_string(step));
      expect_same_run(*kept, *run);
      // A fatal failure inside expect_same_run would only leave that function, so it is asked for
      // here; otherwise the loop would go on with engines that have diverged. Without one, a
      // sequence ends at the first run that does not end in a single.
      if (HasFatalFailure() || run->end != HintEnd::single) break;
      kept = &keeping->next_hint_after_single(Tier::chain);
      run = &plain->next_hint_after_single(Tier::chain);
    }
  }
}
