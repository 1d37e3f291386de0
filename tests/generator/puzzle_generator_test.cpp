/*
 * Checks that generated puzzles have one solution, hold no spare clue, follow the symmetry asked
 * for and meet the requested rating or technique. Each property is measured again on the finished
 * puzzle with the solver or chain_use. Seeds are fixed, so a run can be repeated. A request that
 * finds no puzzle, or is told to stop, gives an empty optional.
 */
#include "generator/puzzle_generator.h"

#include <gtest/gtest.h>

#include <atomic>

#include <algorithm>

#include "engine/chain_use.h"
#include "solver/solver.h"

namespace {

int solutions(const std::array<std::uint8_t, 81>& clues) {
  Cells grid{};
  std::copy(clues.begin(), clues.end(), grid.begin());
  // Counting ends at 2, enough to tell one solution from several; a result of 2 means two or more.
  return count_solutions(grid, 2).count;
}

// The cell a clue at i goes with.
int image(Symmetry s, int i) {
  // Cell 1, the second of the top row, goes with 79 in central symmetry, 9 in diagonal and 7 in
  // mirror.
  const int r = i / 9, c = i % 9;
  return s == Symmetry::central    ? 80 - i
         : s == Symmetry::diagonal ? 9 * c + r
         : s == Symmetry::mirror   ? 9 * r + 8 - c
                                   : i;
}

TEST(PuzzleGenerator, MakesMinimalPuzzlesWithOneSolutionInEachSymmetry) {
  for (Symmetry s : {Symmetry::none, Symmetry::central, Symmetry::diagonal, Symmetry::mirror}) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(int(s) * 100 + int(seed));
      PuzzleGenerator g(seed);
      const GeneratedPuzzle p = g.minimal(s);
      EXPECT_EQ(solutions(p.clues), 1);
      // A full grid counts as solved once only if it breaks no rule, so this checks the solution
      // itself.
      EXPECT_EQ(solutions(p.solution), 1);
      for (int i = 0; i < 81; ++i) {
        if (p.clues[std::size_t(i)] == 0) continue;
        EXPECT_EQ(p.clues[std::size_t(i)], p.solution[std::size_t(i)]);
        ASSERT_NE(p.clues[std::size_t(image(s, i))], 0) << "cell " << i << " has no image";
        // No clue, with its image, can go.
        std::array<std::uint8_t, 81> fewer = p.clues;
        // A clue and its image go together, so minimal is meant pair by pair. A cell that is its
        // own image, such as 40 in central symmetry, goes alone.
        fewer[std::size_t(i)] = fewer[std::size_t(image(s, i))] = 0;
        EXPECT_EQ(solutions(fewer), 2) << "cell " << i << " can go";
      }
    }
  }
}

TEST(PuzzleGenerator, TheSameSeedGivesTheSamePuzzles) {
  PuzzleGenerator a(42), b(42), c(43);
  const GeneratedPuzzle first = a.minimal(Symmetry::none);
  EXPECT_EQ(first.clues, b.minimal(Symmetry::none).clues);
  EXPECT_NE(first.clues, c.minimal(Symmetry::none).clues);
  // Seeding again must undo the draws already made by the first puzzle.
  a.seed(42);
  EXPECT_EQ(a.minimal(Symmetry::none).clues, first.clues);
}

TEST(PuzzleGenerator, KeepsOnlyPuzzlesOfTheRatingAndTechniqueAsked) {
  PuzzleGenerator g(5);
  PuzzleRequest r;
  r.min_tenths = 30;
  r.max_tenths = 42;
  const GeneratedPuzzle rated = g.generate(r).value();
  EXPECT_EQ(rated.rating.end, Rating::End::solved);
  EXPECT_GE(rated.rating.tenths, 30);
  EXPECT_LE(rated.rating.tenths, 42);

  PuzzleRequest wing;
  wing.technique = "XY_Wing";
  wing.symmetry = Symmetry::central;
  const ChainUse use = chain_use(g.generate(wing).value().clues);
  EXPECT_TRUE(use.completed());
  EXPECT_TRUE(use.uses_technique("XY_Wing"));
}

// A band random minimal puzzles seldom reach is climbed to: the puzzle stays minimal, with one
// solution.
TEST(PuzzleGenerator, ClimbsToHardBandsKeepingOneSolutionAndNoClueToSpare) {
  PuzzleGenerator g(3);
  PuzzleRequest r;
  r.min_tenths = PuzzleGenerator::climb_from_tenths;
  r.max_tenths = r.min_tenths + 9;
  r.tries = 100;
  const GeneratedPuzzle p = g.generate(r).value();
  EXPECT_EQ(p.rating.end, Rating::End::solved);
  EXPECT_GE(p.rating.tenths, r.min_tenths);
  EXPECT_LE(p.rating.tenths, r.max_tenths);
  EXPECT_EQ(solutions(p.clues), 1);
  for (int i = 0; i < 81; ++i) {
    if (p.clues[std::size_t(i)] == 0) continue;
    EXPECT_EQ(p.clues[std::size_t(i)], p.solution[std::size_t(i)]);
    std::array<std::uint8_t, 81> fewer = p.clues;
    fewer[std::size_t(i)] = fewer[std::size_t(image(r.symmetry, i))] = 0;
    EXPECT_EQ(solutions(fewer), 2) << "cell " << i << " can go";
  }
}

TEST(PuzzleGenerator, GivesUpOnARequestNoPuzzleMeets) {
  PuzzleGenerator g(5);
  PuzzleRequest r;
  r.technique = "Jellyfish";
  r.max_tenths = 20;  // a puzzle that needs a jellyfish is never this easy
  r.tries = 50;
  EXPECT_FALSE(g.generate(r).has_value());
}

}  // namespace

// Asked to stop, the search gives up before its next try.
TEST(PuzzleGenerator, StopsWhenAsked) {
  PuzzleGenerator generator(1);
  std::atomic<bool> stop{true};
  PuzzleRequest request;
  // The request holds only a pointer: the flag must outlive the search, and clearing it below lets
  // the same request run again.
  request.stop = &stop;
  EXPECT_FALSE(generator.generate(request));
  stop = false;
  EXPECT_TRUE(generator.generate(request));
}
