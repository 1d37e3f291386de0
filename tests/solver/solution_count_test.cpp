/*
 * Tests a solution counter that stops at a limit, 2 unless another is given, so a count of 2 means
 * at least two completions. The expected counts run from none to the limit, and a count of one
 * must come with that solution. With several, the first completion found must be full, keep the
 * rules and agree with the clues.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/rules.h"
#include "solver/solver.h"

namespace {

const std::string kSolution =
    "487561239123879654695423178564138792738692415912754386379245861251386947846917523";
const std::string kMask =
    "101100100001101010111010000101100010010000010010001101000010111010101100001001101";

// A 1 in the mask keeps the solution's digit at that place; otherwise the cell is 0, empty.
Cells masked(const std::string& mask) {
  Cells cells{};
  for (std::size_t i = 0; i < 81; ++i) cells[i] = mask[i] == '1' ? kSolution[i] - '0' : 0;
  return cells;
}

}  // namespace

TEST(SolutionCountTest, CountsUpToTheLimitAndGivesTheOnlySolution) {
  const Cells solution = cells_of(kSolution);
  struct Case {
    const char* name;
    Cells grid;
    int count;
  };
  Cells one_row{};
  for (std::size_t i = 0; i < 9; ++i) one_row[i] = solution[i];
  // The last cell of row 1 has 1 to 8 in its row and 9 below it in its column, so nothing fits.
  Cells no_completion = cells_of("12345678.........9" + std::string(63, '.'));
  const Case cases[] = {
      {"puzzle with one solution", masked(kMask), 1},
      {"full grid", solution, 1},
      {"one row of clues", one_row, 2},
      {"empty grid", Cells{}, 2},
      {"no completion", no_completion, 0},
      {"conflicting clues", cells_of("11" + std::string(79, '.')), 0},
  };
  for (const Case& c : cases) {
    const SolutionCount n = count_solutions(c.grid);
    EXPECT_EQ(n.count, c.count) << c.name;
    if (c.count == 1) {
      EXPECT_EQ(n.first, solution) << c.name;
    }
  }
  EXPECT_EQ(count_solutions(Cells{}, 5).count, 5);
}

// With several completions the first one found is still given (a walkthrough prints it): it must
// be a completion of the grid.
TEST(SolutionCountTest, FirstOfSeveralCompletesTheGrid) {
  Cells sparse = masked(kMask);
  // Dropping clues can only add completions, which is how a one-solution puzzle comes to have
  // several.
  for (std::size_t i = 0; i < 81; i += 4) sparse[i] = 0;
  const Cells three_clues =
      cells_of("......6....................................................9..........1..........");
  for (const Cells& grid : {Cells{}, sparse, three_clues}) {
    const SolutionCount n = count_solutions(grid, 3);
    ASSERT_EQ(n.count, 3);
    EXPECT_TRUE(keeps_rule(n.first));
    for (std::size_t i = 0; i < 81; ++i) {
      EXPECT_NE(n.first[i], 0) << i;
      if (grid[i] != 0) {
        EXPECT_EQ(n.first[i], grid[i]) << i;
      }
    }
  }
}
