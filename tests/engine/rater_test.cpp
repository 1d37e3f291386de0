/*
 * Checks the rating of puzzles from end to end, then the searches behind it one by one. The first
 * tests turn puzzle strings into grids, rate them and compare the value, the hardest step and the
 * summary text, including grids without exactly one solution. The later ones call the searches
 * directly on a ScaleGrid of digits and candidate masks, and check each ScaleFind against the
 * known solution or against a pattern laid by hand. The last test covers the tenths added for the
 * length of a chain.
 */
#include "engine/rater.h"
#include "engine/scale_chains.h"
#include "engine/scale_grid.h"
#include "engine/scale_patterns.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Characters other than 1 to 9 leave a 0, the mark of an empty cell. The string must hold at least
// 81 characters, as its length is not checked.
std::array<std::uint8_t, 81> grid_of(const std::string& puzzle) {
  std::array<std::uint8_t, 81> g{};
  for (std::size_t i = 0; i < 81; ++i) {
    if (puzzle[i] >= '1' && puzzle[i] <= '9') g[i] = std::uint8_t(puzzle[i] - '0');
  }
  return g;
}

struct Rated {
  const char* puzzle;
  const char* rating;  // as the sample of rated puzzles gives it
  RatedStep hardest;
};

// clang-format off
const Rated rated[] = {
    {"57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19", "2.5", RatedStep::direct_hidden_triple},
    {"6...5...7.3........8.4.92...153.......8...3.......759...95.1.3........8.2...7...4", "2.6", RatedStep::pointing},
    {"...7.9...2...8...3.7.2.4.5.8.......1...5.1...16..7..45.5.....3..3.....1.6.4.9.5.8", "2.8", RatedStep::claiming},
    {"....5.......2.6....64...39..45...81.....2.......1.7....53...98..9.8.4.6.1...3...4", "3.0", RatedStep::naked_pair},
    {"97.3.6.428.5...1.9....5....2.7...3.4.1..2..8.4..738..1...9.5............1..847..3", "3.2", RatedStep::x_wing},
    {".8.2..4..57....1....23.....82..9...5...715...7...2..41.....67....3....18..7..9.5.", "3.4", RatedStep::hidden_pair},
    {".13.9.46.8.......5....4....2.......197..1..43.6.7.5.9..894.371.............678...", "3.6", RatedStep::naked_triple},
    {"..96.3..4.1.7...8.4...8...3......641..5...2..164......6...1...2.5...2.6.3..4.75..", "3.8", RatedStep::swordfish},
    {".4........861...34..15..26....3.584.....4.....589.2....95..83..16...945........1.", "4.0", RatedStep::skyscraper},
    {"..41.52...........9..823..4.4.....6..3.218.7.7.8...5.3...5.1.............25...94.", "4.0", RatedStep::hidden_triple},
    {".24...65.1.......7..8.1.9...........26..9..83.8.5.1.7.6..9.3..8..28547......7....", "4.1", RatedStep::two_string_kite},
    {".6..5..3....3.6.....7...4...3.....6..14.2.79.7.......1.........9..147..5.516.987.", "4.2", RatedStep::xy_wing},
    {".24..9.3....6..974....8..2...1.4....2.7.5.8.9....6.7...7..9....539..6....8.1..29.", "4.4", RatedStep::xyz_wing},
    {"9..8.1..5...6.7...87.....6949.....57.8.....2....375....4.....7...8.6.9..1.9...6.3", "4.5", RatedStep::unique_rectangle},
    {".4.....9.....5....8.6...4.7....8......5.2.7....21659....76.35..6.9.7.3.2.........", "5.0", RatedStep::naked_quad},
    {"82....7...6...712...9.1.4.6.9..8.......341.......7..1.4.2.5.9...587...4...7....52", "5.2", RatedStep::jellyfish},
    {"1.3.7...2.......4..9...5..1.2.1..5.3..7...2..4.5..2.6.2..8...3..5.......8...2.7.9", "5.4", RatedStep::three_link_fish},
    {"3......5..4.6...7.5.7.386....9.....1.53...96.6.....8....589.7.2.3...5.8..9......6", "5.4", RatedStep::three_link_fish},
};
// clang-format on

TEST(Rater, RatesEachPuzzleByTheHardestStepOfTheEasiestSolve) {
  // One Rater serves all the puzzles, so the test also fails if a rating is disturbed by the one
  // before it.
  Rater rater;
  for (const Rated& r : rated) {
    SCOPED_TRACE(r.puzzle);
    const Rating rating = rater.rate(grid_of(r.puzzle));
    EXPECT_EQ(rating.end, Rating::End::solved);
    // The rating is kept as a whole number of tenths, so 25 reads as "2.5" and no floating-point
    // comparison is needed.
    EXPECT_EQ(tenths_text(rating.tenths, '.'), r.rating);
    EXPECT_EQ(rating.hardest, r.hardest);
    EXPECT_GE(rating.uses[std::size_t(r.hardest)], 1);
  }
}

TEST(Rater, SummaryListsTheStepsInScaleOrderWithTheirCounts) {
  Rater rater;
  // Entry 11 is the xy_wing puzzle; it is picked by position, so reordering the table breaks this
  // test. Its 27 clues leave 54 cells open, which is the sum of the two hidden single counts, 45
  // and 9.
  EXPECT_EQ(rating_summary(rater.rate(grid_of(rated[11].puzzle))),
            "4.2 hidden_single_box:45 hidden_single_line:9 direct_hidden_pair:2 "
            "direct_hidden_triple:1 claiming:1 xy_wing:1");
}

// Very hard puzzles still get a number, and grids without one solution say why.
TEST(Rater, GivesEveryGridOfOneSolutionANumber) {
  Rater rater;
  for (const char* hard : {
           "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1",
           "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3.."}) {
    SCOPED_TRACE(hard);
    const Rating r = rater.rate(grid_of(hard));
    EXPECT_EQ(r.end, Rating::End::solved);
    EXPECT_GE(r.tenths, 85);
  }
  std::string twice(81, '.');
  // Two 5s in row 1 contradict each other before any solving starts.
  twice[0] = twice[1] = '5';
  EXPECT_EQ(rating_summary(rater.rate(grid_of(twice))), "= no solution");
  EXPECT_EQ(rating_summary(rater.rate(grid_of(std::string(81, '.')))), "= several solutions");
  std::string two = rated[11].puzzle;  // one clue fewer leaves several solutions
  // The first character that is not a dot is the 6 at index 1, so that clue is the one dropped.
  two[std::size_t(two.find_first_not_of('.'))] = '.';
  // Only the leading '=' is compared; it marks a summary that gives a reason instead of a number.
  EXPECT_EQ(rating_summary(rater.rate(grid_of(two))).front(), '=');
  // A full, correct grid needs no step.
  const std::string solved =
      "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
  // With no step taken the value is 0 and no step names follow it.
  EXPECT_EQ(rating_summary(rater.rate(grid_of(solved))), "0.0");
}

// Each of the scale's searches, run on the candidates the clues leave, takes away no digit of
// the solution and places only digits of the solution.
TEST(Rater, ScaleSearchesKeepTheSolution) {
  using Search = std::function<bool(const ScaleGrid&, ScaleFind&)>;
  // Searches that need further arguments are wrapped to share one signature. In the wing entry the
  // second size is tried only when the first finds nothing.
  const std::vector<Search> searches = {
      find_turbot_fish, find_unique_rectangle, find_bug, find_aligned_pair, find_forcing_chain,
      find_nishio, find_multiple_chain,
      [](const ScaleGrid& g, ScaleFind& f) { return find_wing(g, 4, f) || find_wing(g, 5, f); },
      [](const ScaleGrid& g, ScaleFind& f) { return find_x_chain(g, 10, 55, f); },
      [](const ScaleGrid& g, ScaleFind& f) { return find_dynamic_chain(g, 0, f); },
      [](const ScaleGrid& g, ScaleFind& f) { return find_dynamic_chain(g, 1, f); },
  };
  for (const Rated& r : rated) {
    SCOPED_TRACE(r.puzzle);
    const std::array<std::uint8_t, 81> clues = grid_of(r.puzzle);
    Cells cells{};
    std::copy(clues.begin(), clues.end(), cells.begin());
    const SolutionCount solution = count_solutions(cells);
    // The checks below compare with the first solution found, which proves a step wrong only if
    // there is no other solution.
    ASSERT_EQ(solution.count, 1);
    ScaleGrid g;
    for (int n = 0; n < 81; ++n) {
      g.digit[std::size_t(n)] = clues[std::size_t(n)];
      if (clues[std::size_t(n)] != 0) continue;
      unsigned m = 0x3fe;
      // Starts from bits 1 to 9 and drops each digit seen in a peer: peers holding 2 and 5 turn
      // 0x3fe into 0x3da. An empty peer clears bit 0, which was never set, so it needs no test.
      for (int q : scale_geometry.peers[std::size_t(n)]) m &= ~(1u << clues[std::size_t(q)]);
      g.cand[std::size_t(n)] = std::uint16_t(m);
    }
    for (const Search& search : searches) {
      // A fresh find for each search keeps removals of one from being charged to the next.
      ScaleFind f;
      // Finding nothing is no failure here; only the finds that are reported get checked.
      if (!search(g, f)) continue;
      for (const auto& [cell, d] : f.removals) EXPECT_NE(solution.first[std::size_t(cell)], d);
      // A negative place_cell means that the find places no digit.
      if (f.place_cell >= 0) {
        EXPECT_EQ(solution.first[std::size_t(f.place_cell)], f.place_digit);
      }
      // A search that returns true must have something to show for it, or a caller could repeat it
      // without progress.
      EXPECT_TRUE(!f.removals.empty() || f.place_cell >= 0);
    }
  }
}

// Digit 1 in an X-wing of rows 1 and 5, columns 1 and 5, the columns holding it once more each:
// the loop through the four corners takes 1 from those two cells, as a cycle of four nodes.
TEST(Rater, CyclesTakeWhatBothWaysRoundTheLoopRemove) {
  ScaleGrid g;
  // Cells count from 0 by row, so 0, 4, 36 and 40 are the corners. Cells 18 and 58 are the extra
  // places in columns 1 and 5; 25 and 62 give rows 3 and 7 a second place, so that neither 18 nor
  // 58 is the only one in its row.
  for (int cell : {0, 4, 36, 40, 18, 25, 58, 62}) g.cand[std::size_t(cell)] = 1u << 1;
  ScaleFind f;
  ASSERT_TRUE(find_forcing_chain(g, f));
  EXPECT_EQ(f.kind, int(ChainFind::x_cycle));
  EXPECT_EQ(f.tenths, 65);
  EXPECT_EQ(f.nodes, 4);
  // The vectors are compared element by element, so the order of the removals counts too.
  const std::vector<std::pair<int, int>> removed = {{18, 1}, {58, 1}};
  EXPECT_EQ(f.removals, removed);
}

// A chain's length adds a tenth each time it passes 4, 6, 8, 12, 16, 24, 32 (nodes less 2).
TEST(Rater, ChainsGrowInValueByTheLengthRule) {
  // Most entries sit on either side of a limit: 6 nodes less 2 is 4, which does not pass 4 and
  // adds nothing, while 7 nodes give 5 and add one tenth.
  const std::pair<int, int> table[] = {{4, 0}, {6, 0}, {7, 1}, {8, 1}, {9, 2}, {10, 2}, {11, 3},
                                       {14, 3}, {15, 4}, {18, 4}, {19, 5}, {26, 5}, {27, 6},
                                       {34, 6}, {35, 7}};
  for (const auto& [nodes, added] : table) EXPECT_EQ(length_tenths(nodes), added) << nodes;
}

}  // namespace
