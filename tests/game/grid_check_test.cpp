/*
 * Checks what is reported once a grid can no longer be completed. The tests on whole grids lay
 * clues, add entries where the case needs them, and hand the result of check_completion to
 * no_completion_text, whose wording follows the verdict and the game's language. The cases differ
 * in whether the clues alone have one solution, several or none, because wrong digits can be named
 * only against a single solution.
 */
#include "game/grid_check.h"

#include <gtest/gtest.h>

#include <string>

#include "../engine/fixtures.h"
#include "core/rules.h"

namespace {

// Row 1 holds 1 to 8, and the 9 it lacks stands in column 9 below: no completion, no conflict.
const std::string kNoCompletion = "12345678.........9" + std::string(63, '.');

class GridCheckTest : public ::testing::Test {
 protected:
  GameModel game;

  void type(int row, int col, int digit) {
    game.select({row, col}, {row, col});
    game.type_digit(digit);
  }

  // A digit that breaks no rule in the cell but is not the solution's.
  int wrong_digit(int row, int col) {
    // Each trial works on a fresh copy of the digits, so a rejected k leaves nothing behind and
    // the game itself is not changed.
    for (int k = 1; k <= 9; ++k) {
      Cells grid = game.digits();
      grid[std::size_t(9 * row + col)] = k;
      if (!digit_repeats(grid, 9 * row + col) &&
          kNewbieSolution[std::size_t(9 * row + col)] != '0' + k)
        return k;
    }
    // 0 means that no such digit exists; the caller has to rule it out before using the result as
    // an entry.
    return 0;
  }
};

}  // namespace

TEST_F(GridCheckTest, WrongEntryOnAPuzzleWithOneSolutionIsNamedRightOnesAreNot) {
  game.lay(masked(kNewbieMask, kNewbieSolution), loaded_grid_colour);
  // The solution is a string of digit characters indexed by 9 * row + col, so index 1 is cell (0,
  // 1) and subtracting '0' gives the number.
  type(0, 1, kNewbieSolution[1] - '0');
  EXPECT_EQ(check_completion(game).verdict, Completion::possible);
  const int wrong = wrong_digit(0, 4);
  ASSERT_NE(wrong, 0);
  game.accept_hint({0, 4}, wrong);  // a hint's digit is the player's as well
  const GridCheck check = check_completion(game);
  EXPECT_EQ(check.verdict, Completion::wrong_entries);
  ASSERT_EQ(check.wrong.size(), 1u);
  EXPECT_EQ(check.wrong[0], (CellPos{0, 4}));
  const std::string digit(1, char('0' + wrong));
  // Positions are held from 0 and written from 1: {0, 4} reads L1C5.
  EXPECT_EQ(no_completion_text(check, game),
            "This grid has no solution any more. Digits that differ from the solution: " + digit +
                " in L1C5");
  game.set_language(Language::fr);
  EXPECT_EQ(no_completion_text(check, game),
            "Cette grille n'a plus de solution. Chiffres différents de la solution : " + digit +
                " en L1C5");
}

TEST_F(GridCheckTest, EntriesBreakingEverySolutionOfCluesWithSeveralGetTheGeneralText) {
  // An empty grid has many solutions, so there is none to compare the entries with, and the list
  // of wrong cells stays empty.
  game.lay(std::string(81, '.'), loaded_grid_colour);
  for (int k = 0; k < 81; ++k) {
    if (kNoCompletion[std::size_t(k)] != '.')
      type(k / 9, k % 9, kNoCompletion[std::size_t(k)] - '0');
  }
  const GridCheck check = check_completion(game);
  EXPECT_EQ(check.verdict, Completion::entry_breaks_all);
  EXPECT_TRUE(check.wrong.empty());
  EXPECT_EQ(no_completion_text(check, game),
            "This grid has no solution any more: one of your entries breaks every solution of "
            "the puzzle.");
}

TEST_F(GridCheckTest, CluesWithoutSolutionGetMessage13) {
  // The same digits as in the test above, now laid as clues, give another verdict. The first grid
  // breaks no rule yet cannot be filled; the second already repeats 1 in its first row.
  for (const std::string& clues : {kNoCompletion, "11" + std::string(79, '.')}) {
    game.lay(clues, loaded_grid_colour);
    const GridCheck check = check_completion(game);
    EXPECT_EQ(check.verdict, Completion::clues_unsolvable) << clues;
    EXPECT_EQ(no_completion_text(check, game), "Impossible to solve this puzzle");
  }
}

TEST_F(GridCheckTest, ContradictionTextNamesTheCell) {
  Messages m;
  m.set_language(Language::en);
  EXPECT_EQ(contradiction_text({3, 5}, m), "The hints stop here: cell L4C6 has no candidate left.");
  m.set_language(Language::fr);
  EXPECT_EQ(contradiction_text({3, 5}, m),
            "Les indices s'arrêtent ici : la case L4C6 n'a plus aucun candidat.");
}
