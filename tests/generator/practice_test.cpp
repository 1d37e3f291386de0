/*
 * Checks the stored practice puzzles and the disguised copies made from them. The solver counts
 * solutions and chain_use tells whether the solving steps complete the grid and use the named
 * technique; both are asked afresh, so nothing rests on the bank's own word. Random draws come
 * from a seeded source, which lets one test play the same draws twice.
 */
#include "generator/practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/chain_use.h"
#include "solver/solver.h"

namespace {

// Reads exactly 81 characters row by row, so the text must be at least that long; a dot becomes 0,
// an empty cell.
std::array<std::uint8_t, 81> grid_of(std::string_view text) {
  std::array<std::uint8_t, 81> g{};
  for (std::size_t i = 0; i < 81; ++i) g[i] = text[i] == '.' ? 0 : std::uint8_t(text[i] - '0');
  return g;
}

// A source that always plays the same draws for a seed.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  void reseed() override {}
  // The shift keeps the top 53 bits, as many as a double holds exactly, and the factor 2^-53
  // brings them into [0, 1).
  double next() override { return double(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};

std::string puzzle_text(const GeneratedSolution& solution, const GeneratedMask& mask) {
  std::string t;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) t += mask(l, c) ? char('0' + solution(l, c)) : '.';
  }
  return t;
}

TEST(PracticeBank, HoldsThirtyPuzzlesWithOneSolutionNeedingEachTechnique) {
  for (const TechniqueInfo& t : techniques) {
    if (t.stage != Stage::chain) continue;
    SCOPED_TRACE(std::string(t.name));
    const std::vector<PracticeEntry> entries = practice_entries(t.name);
    EXPECT_GE(entries.size(), 30u);
    for (const PracticeEntry& e : entries) {
      SCOPED_TRACE(std::string(e.puzzle));
      Cells clues{};
      const std::array<std::uint8_t, 81> g = grid_of(e.puzzle);
      std::copy(g.begin(), g.end(), clues.begin());
      const SolutionCount count = count_solutions(clues);
      ASSERT_EQ(count.count, 1);
      for (std::size_t i = 0; i < 81; ++i) EXPECT_EQ(count.first[i], e.solution[i] - '0');
      const ChainUse use = chain_use(g);
      EXPECT_TRUE(use.completed());
      EXPECT_TRUE(use.uses_technique(t.name));
    }
  }
}

TEST(PracticeBank, GivesADisguisedPuzzleThatStillNeedsItsTechnique) {
  for (const char* technique : {"X_Wing", "W_Wing", "Quadruplet_Cache", "Coloriage"}) {
    SCOPED_TRACE(technique);
    // Two sources with one seed: the second replays the draws the first has used up.
    SeededRandom random(7), again(7);
    GeneratedSolution solution, other_solution;
    GeneratedMask mask, other_mask;
    const int clues = practice_puzzle(technique, random, solution, mask);
    const std::string puzzle = puzzle_text(solution, mask);
    EXPECT_EQ(clues, 81 - int(std::count(puzzle.begin(), puzzle.end(), '.')));
    const ChainUse use = chain_use(grid_of(puzzle));
    EXPECT_TRUE(use.completed());
    EXPECT_TRUE(use.uses_technique(technique));
    bool in_bank = false;
    for (const PracticeEntry& e : practice_entries(technique))
      in_bank = in_bank || e.puzzle == puzzle;
    EXPECT_FALSE(in_bank) << "not disguised";
    // The same draws give the same puzzle.
    practice_puzzle(technique, again, other_solution, other_mask);
    EXPECT_EQ(puzzle_text(other_solution, other_mask), puzzle);
  }
  SeededRandom random(1);
  GeneratedSolution solution;
  GeneratedMask mask;
  // A name without practice puzzles is answered with 0 clues.
  EXPECT_EQ(practice_puzzle("calcule_liens_forts", random, solution, mask), 0);
}

}  // namespace
