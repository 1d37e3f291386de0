#include "solver/solver.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "solver/reference_search.h"

namespace {

const std::string kEmpty(81, '.');
const std::string kEmptySolved =
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
const std::string kFull =
    "235179468147268935689435172314592687526781394798346251471653829853924716962817543";
// kFull with the corners of a swappable rectangle (r1c1 r1c4 r2c1 r2c4) emptied: two completions.
const std::string kTwoCompletions =
    ".35.79468.47.68935689435172314592687526781394798346251471653829853924716962817543";
const std::string kSmallerOfTwo =
    "135279468247168935689435172314592687526781394798346251471653829853924716962817543";
// Three clues: many completions.
const std::string kSparse =
    "......6....................................................9..........1..........";
// Ten clues, many completions, and over a thousand search steps to find the smallest.
const std::string kLongSearch =
    ".41............8......2.......3..1......5.......2..6.5..6....9..........3....9...";
// Sparse, and several hundred search steps to the smallest completion.
const std::string kManySteps =
    ".5...1.........64........7........2.2..9..76.....6............3....3..5..........";

std::string text_of(const Cells& cells) {
  std::string text;
  for (int v : cells) text += v == 0 ? '.' : char('0' + v);
  return text;
}

std::string solved(const std::string& grid) {
  const SolveResult result = smallest_completion(cells_of(grid));
  return result.status == SolveStatus::solved ? text_of(result.cells) : "no solution";
}

}  // namespace

TEST(SolverTest, GivesTheSmallestCompletion) {
  EXPECT_EQ(solved(kEmpty), kEmptySolved);
  EXPECT_EQ(solved(kFull), kFull);
  EXPECT_EQ(solved(kTwoCompletions), kSmallerOfTwo);
  // Checked once against the reading-order search, which needs over a billion steps for it.
  EXPECT_EQ(solved(kLongSearch),
            "241568379537914826689723451425396187163857942798241635816472593974135268352689714");
}

TEST(SolverTest, NoCompletion_NoSolution) {
  const std::string cases[] = {
      // r1c9 can hold nothing: 1-8 in its row, 9 in its column.
      "12345678.........9" + kEmpty.substr(18),
      // A puzzle of ours with a wrong clue added (r1c1): nothing conflicts, only search shows it.
      "4...9.8...2...83......4...2..2...9..69.21..7.85.......5....1......9..6..941.63...",
  };
  for (const std::string& grid : cases) EXPECT_EQ(solved(grid), "no solution") << grid;
}

TEST(SolverTest, ConflictingCluesOrBadValues_NoSolution) {
  std::string same_row = kEmpty, same_column = kEmpty, same_box = kEmpty, full = kFull;
  same_row[0] = same_row[8] = '5';
  same_column[4] = same_column[76] = '5';
  same_box[60] = same_box[80] = '5';
  std::swap(full[0], full[1]);
  for (const std::string& grid : {same_row, same_column, same_box, full}) {
    EXPECT_EQ(solved(grid), "no solution") << grid;
  }
  Cells bad = cells_of(kEmpty);
  bad[40] = 10;
  EXPECT_EQ(smallest_completion(bad).status, SolveStatus::no_solution);
  bad[40] = -1;
  EXPECT_EQ(smallest_completion(bad).status, SolveStatus::no_solution);
}

// Sparse grids whose completions in reading order run into dead ends that singles see only deep
// down: the answers were checked against a search of another kind (cells fixed in reading order,
// each to its smallest digit with which an exact-cover search still completes the grid).
TEST(SolverTest, SparseGridsWithHiddenDeadEnds_GiveTheSmallestCompletion) {
  const struct {
    const char* grid;
    const char* smallest;
  } cases[] = {
      // Row 1 starting 1 8 2 leaves 1, 2 and 6 of box 7 the same two cells.
      {".8..................6...............2......976.1...........16.2..................",
       "183245769425679138796138245349527816258316497671894523534981672812763954967452381"},
      {".8...1.........65.................2.......56..............26..3..................",
       "283561479147239658569478132314685927728193564695742381451826793836917245972354816"},
      {".8...1.........65.................2......956..............26..3..................",
       "283561479147293658569478132314685927728139564695742381451826793836917245972354816"},
      {kManySteps.c_str(),
       "354671892127389645689245371436718529218953764795462138562197483941836257873524916"},
      {"9.......1......63.1...............2........6.......3...3..26......9..............",
       "923465781457182639168379452314657928279834165586291347731526894642918573895743216"},
  };
  for (const auto& c : cases) EXPECT_EQ(solved(c.grid), c.smallest) << c.grid;
}

TEST(SolverTest, StopCheck_AskedDuringTheSearchAndStopsItAtOnce) {
  const Cells grid = cells_of(kManySteps);
  int asked = 0;
  StopCheck never{[&asked] {
                    ++asked;
                    return false;
                  },
                  std::chrono::steady_clock::duration::zero()};
  EXPECT_EQ(smallest_completion(grid, never).cells, smallest_completion(grid).cells);
  EXPECT_GE(asked, 3);

  asked = 0;
  StopCheck third{[&asked] { return ++asked == 3; }, std::chrono::steady_clock::duration::zero()};
  const SolveResult stopped = smallest_completion(grid, third);
  EXPECT_EQ(stopped.status, SolveStatus::stopped);
  EXPECT_EQ(stopped.cells, grid);
  EXPECT_EQ(asked, 3);

  asked = 0;
  StopCheck later{[&asked] {
                    ++asked;
                    return true;
                  },
                  std::chrono::hours(1)};
  EXPECT_EQ(smallest_completion(grid, later).status, SolveStatus::solved);
  EXPECT_EQ(asked, 0);
}

TEST(SolverTest, AgreesWithTheReadingOrderSearch) {
  const std::string grids[] = {
      kEmpty,
      kSparse,
      kTwoCompletions,
      "4.75..2....38.9.5.695.2....5.41...9..3.....1..1...43.6....4.861.5.3.69....6..75.3",
      "129.4...8.4.....5....2..........7.9.6854......9..5..1..5..8.9....6....43..2.6...1",
      ".2......8.....6.....9...34...4.9..6....1.82....8...5.38....1.5.3..7.5....7..62...",
      "12..4...8.4.....5....2..........7.9.685..........5..1..5..8.9....6....43..2.6...1",
      "....9.8...2...83..........2..2......69.2...7.85.......5....1......9..6..941.63...",
      "1...6........342...87.....6.1.........5............5.1..1....4.9..2......5.....6.",
      "........8.....6.....9....4...4.9..6......82....8.............5.3....5....7..62...",
  };
  for (const std::string& grid : grids) {
    const SolveResult expected = plain_completion(cells_of(grid));
    ASSERT_EQ(expected.status, SolveStatus::solved) << grid;
    EXPECT_EQ(solved(grid), text_of(expected.cells)) << grid;
  }
}
