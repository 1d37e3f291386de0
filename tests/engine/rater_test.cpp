/*
 * Rates puzzles given as 81-character strings and checks how the solve ended, the rating as text,
 * the hardest step and the step counts. Each string is turned into an array of digits for the
 * rater, and a summary function renders the result as one line. The table holds puzzles that are
 * solved, while the last test covers the other endings and a grid that is already full.
 */
#include "engine/rater.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Characters other than '1' to '9' leave a 0, the empty cell. All 81 positions are read, so the
// string must not be shorter.
std::array<std::uint8_t, 81> grid_of(const std::string& puzzle) {
  std::array<std::uint8_t, 81> g{};
  for (std::size_t i = 0; i < 81; ++i) {
    if (puzzle[i] >= '1' && puzzle[i] <= '9') g[i] = std::uint8_t(puzzle[i] - '0');
  }
  return g;
}

// The rating alone does not settle the hardest step: 4.0 stands in the table for both
// sashimi_x_wing and hidden_triple, so both fields are checked.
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
    {".4........861...34..15..26....3.584.....4.....589.2....95..83..16...945........1.", "4.0", RatedStep::sashimi_x_wing},
    {"..41.52...........9..823..4.4.....6..3.218.7.7.8...5.3...5.1.............25...94.", "4.0", RatedStep::hidden_triple},
    {".24...65.1.......7..8.1.9...........26..9..83.8.5.1.7.6..9.3..8..28547......7....", "4.1", RatedStep::finned_x_wing},
    {".6..5..3....3.6.....7...4...3.....6..14.2.79.7.......1.........9..147..5.516.987.", "4.2", RatedStep::xy_wing},
    {".24..9.3....6..974....8..2...1.4....2.7.5.8.9....6.7...7..9....539..6....8.1..29.", "4.4", RatedStep::xyz_wing},
    {"9..8.1..5...6.7...87.....6949.....57.8.....2....375....4.....7...8.6.9..1.9...6.3", "4.5", RatedStep::unique_rectangle},
    {"...8.23..4......5...7...129.9.4.5..1..1...5..6..9.3.4.534...7...1......2..23.4...", "4.6", RatedStep::w_wing},
    {".4.....9.....5....8.6...4.7....8......5.2.7....21659....76.35..6.9.7.3.2.........", "5.0", RatedStep::naked_quad},
    {"82....7...6...712...9.1.4.6.9..8.......341.......7..1.4.2.5.9...587...4...7....52", "5.2", RatedStep::jellyfish},
    {"1.3.7...2.......4..9...5..1.2.1..5.3..7...2..4.5..2.6.2..8...3..5.......8...2.7.9", "5.4", RatedStep::colour_wrap},
    {"3......5..4.6...7.5.7.386....9.....1.53...96.6.....8....589.7.2.3...5.8..9......6", "5.4", RatedStep::colour_trap},
};
// clang-format on

TEST(Rater, RatesEachPuzzleByTheHardestStepOfTheEasiestSolve) {
  // One rater serves the whole table, so a result must not depend on the puzzles rated before.
  Rater rater;
  for (const Rated& r : rated) {
    SCOPED_TRACE(r.puzzle);
    const Rating rating = rater.rate(grid_of(r.puzzle));
    EXPECT_EQ(rating.end, Rating::End::solved);
    EXPECT_EQ(tenths_text(rating.tenths, '.'), r.rating);
    EXPECT_EQ(rating.hardest, r.hardest);
    // The counts are indexed by the step's enum value.
    EXPECT_GE(rating.uses[std::size_t(r.hardest)], 1);
  }
}

TEST(Rater, SummaryListsTheStepsInScaleOrderWithTheirCounts) {
  Rater rater;
  // Entry 11 is the 4.2 puzzle, picked by position, so a row inserted above it would change the
  // subject. Its 45 and 9 hidden singles add up to 54, the empty cells left by its 27 clues.
  EXPECT_EQ(rating_summary(rater.rate(grid_of(rated[11].puzzle))),
            "4.2 hidden_single_box:45 hidden_single_line:9 direct_hidden_pair:2 "
            "direct_hidden_triple:1 claiming:1 xy_wing:1");
}

TEST(Rater, EndsBeyondOurTechniquesOrOnAContradiction) {
  Rater rater;
  const Rating beyond = rater.rate(
      grid_of("78.....2196..5..84.........3..6.9..8.97.8.13.1...3...6.3.8.6.1...62.19..........."));
  EXPECT_EQ(beyond.end, Rating::End::beyond);
  // Only the mark, the rating and a blank are compared; the step counts after them are left open.
  EXPECT_EQ(rating_summary(beyond).substr(0, 5), ">2.8 ");

  std::string twice(81, '.');
  // Two 5s in the first two cells clash in both their row and their box.
  twice[0] = twice[1] = '5';
  EXPECT_EQ(rating_summary(rater.rate(grid_of(twice))), "= contradiction");
  // A full, correct grid needs no step.
  const std::string solved =
      "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
  EXPECT_EQ(rating_summary(rater.rate(grid_of(solved))), "0.0");
}

}  // namespace
