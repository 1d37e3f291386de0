/*
 * Checks how a stored puzzle is picked for a level and then disguised by transposing, exchanging
 * lines and blocks, and renumbering digits. Scripted draws make each choice predictable, so the
 * result can be compared cell by cell with the stored entry; seeded draws then cover many
 * combinations, where only validity and clue count are checked. Solution and mask travel together
 * through every step, since a clue is a mask cell laid over a solution digit.
 */
#include "generator/puzzle_dealer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "generator/bank.h"
#include "scripted_random.h"
#include "solver/solver.h"

namespace {

struct Tables {
  GeneratedSolution solution;
  GeneratedMask mask;
};

// A complete grid obeying every row, column and box rule.
bool valid_solution(const GeneratedSolution& s) {
  // Each u from 0 to 8 stands for one row, one column and one box at once, and k walks its nine
  // cells. For u = 4 and k = 5 the box cell is row 5, column 6.
  for (int u = 0; u < 9; ++u) {
    unsigned row = 0, column = 0, box = 0;
    for (int k = 0; k < 9; ++k) {
      row |= 1u << s(u + 1, k + 1);
      column |= 1u << s(k + 1, u + 1);
      box |= 1u << s(3 * (u / 3) + k / 3 + 1, 3 * (u % 3) + k % 3 + 1);
    }
    // 0x3FE has bits 1 to 9 set. Nine cells can fill all nine bits only without a repeat, and a 0
    // left in a cell would set bit 0 and fail too.
    if (row != 0x3FE || column != 0x3FE || box != 0x3FE) return false;
  }
  return true;
}

int clue_count(const GeneratedMask& m) {
  int n = 0;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) n += m(l, c) ? 1 : 0;
  }
  return n;
}

// Entries are numbered from 1, and their texts run row by row: p = 10 is row 2, column 2.
Tables entry_tables(int entry) {
  Tables t;
  const BankEntry& e = puzzle_bank[std::size_t(entry - 1)];
  for (int p = 0; p < 81; ++p) {
    t.mask(p / 9 + 1, p % 9 + 1) = e.mask[p] == '1';
    t.solution(p / 9 + 1, p % 9 + 1) = std::uint8_t(e.solution[p] - '0');
  }
  return t;
}

// clang-format off
constexpr std::array<std::array<int, 8>, 5> kCluesPerLevel = {{
    {34, 35, 35, 35, 36, 38, 37, 30},
    {30, 32, 28, 31, 32, 32, 29, 32},
    {28, 27, 26, 26, 27, 26, 29, 28},
    {25, 25, 26, 26, 26, 23, 27, 28},
    {21, 17, 17, 17, 17, 17, 17, 21},
}};
// clang-format on

TEST(Bank, EveryEntryIsAValidGridWithItsLevelsClueCount) {
  for (int entry = 1; entry <= 40; ++entry) {
    const Tables t = entry_tables(entry);
    EXPECT_TRUE(valid_solution(t.solution)) << "entry " << entry;
    // Eight entries make a level: entry 12 is level 1, place 3, and so has 31 clues.
    EXPECT_EQ(clue_count(t.mask),
              kCluesPerLevel[std::size_t((entry - 1) / 8)][std::size_t((entry - 1) % 8)])
        << "entry " << entry;
  }
}

// A puzzle with several solutions is no puzzle: its hints end without a word of why.
TEST(Bank, EveryEntrysCluesHaveItsSolutionAndNoOther) {
  for (const BankEntry& e : puzzle_bank) {
    std::string clues(81, '.');
    for (std::size_t k = 0; k < clues.size(); ++k) {
      if (e.mask[k] == '1') clues[k] = e.solution[k];
    }
    const SolutionCount count = count_solutions(cells_of(clues));
    EXPECT_EQ(count.count, 1) << clues;
    EXPECT_EQ(count.first, cells_of(e.solution)) << clues;
  }
}

TEST(PickPuzzle, DrawsTheLevelsEntriesFromFirstToLastAndReseeds) {
  for (int level = 0; level < 5; ++level) {
    // The draw picks place floor(8 r) among the level's eight entries: 0.5 gives 4 and 0.9999
    // gives 7, the last. At level 2 a draw of 0.5 therefore means entry 21.
    for (const auto& [draw, offset] : {std::pair{0.0, 0}, {0.5, 4}, {0.9999, 7}}) {
      ScriptedRandom random;
      random.script({draw});
      PuzzleDealer dealer(random);
      Tables got;
      const int clues = dealer.pick_puzzle(level, got.solution, got.mask);
      const int entry = 8 * level + 1 + offset;
      const Tables want = entry_tables(entry);
      EXPECT_EQ(clues, kCluesPerLevel[std::size_t(level)][std::size_t(offset)]);
      EXPECT_EQ(random.reseeds(), 1);
      for (int l = 1; l <= 9; ++l) {
        for (int c = 1; c <= 9; ++c) {
          ASSERT_EQ(got.solution(l, c), want.solution(l, c)) << "entry " << entry;
          ASSERT_EQ(got.mask(l, c), want.mask(l, c)) << "entry " << entry;
        }
      }
    }
  }
}

// All draws 0: transposed, every shuffle of three reversed (outer lines and blocks exchanged),
// and the digits renumbered d -> 10 - d.  Row l, column c then holds 10 - S(10 - c, 10 - l).
TEST(Disguise, AllZeroDrawsTransposeReverseAndRenumber) {
  ScriptedRandom random(0.0);
  PuzzleDealer dealer(random);
  Tables t;
  EXPECT_EQ(dealer.new_puzzle(4, t.solution, t.mask), 21);
  const Tables entry = entry_tables(33);
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      EXPECT_EQ(t.solution(l, c), 10 - entry.solution(10 - c, 10 - l)) << l << "," << c;
      EXPECT_EQ(t.mask(l, c), entry.mask(10 - c, 10 - l)) << l << "," << c;
    }
  }
}

// The rule "exchange block i with A(i) when i < A(i)" turns the six shuffles into five
// arrangements: (3,1,2) gives 3,2,1 like (3,2,1) itself.
TEST(Disguise, SixShufflesOfTheStacksGiveTheirArrangements) {
  // The expected shuffles follow from filling position 3, then 2, then 1: the item at index
  // floor(r i) of those left is taken out and the gap closes. With draws 0.0 and 0.9, item 1 goes
  // to position 3, then 3 out of {2, 3} goes to position 2, which gives 2, 3, 1. Exchanging items
  // instead of closing the gap would give 3, 2, 1.
  struct Case {
    double first, second;  // the draws of positions 3 and 2
    std::array<int, 3> shuffle, stacks;
  };
  // clang-format off
  const Case cases[] = {
      {0.9, 0.9, {1, 2, 3}, {1, 2, 3}},
      {0.5, 0.9, {1, 3, 2}, {1, 3, 2}},
      {0.9, 0.0, {2, 1, 3}, {2, 1, 3}},
      {0.0, 0.9, {2, 3, 1}, {2, 3, 1}},
      {0.5, 0.0, {3, 1, 2}, {3, 2, 1}},
      {0.0, 0.0, {3, 2, 1}, {3, 2, 1}},
  };
  // clang-format on
  for (const Case& k : cases) {
    ScriptedRandom random(kKeepOrder);
    PuzzleDealer dealer(random);
    // Position 1 uses up a draw as well, though only one item is left. Without the third value
    // here the queue and the shuffle would fall out of step.
    random.script({k.first, k.second, 0.0});
    std::array<int, 3> list{1, 2, 3};
    dealer.shuffle_items(list);
    EXPECT_EQ(list, k.shuffle);

    // The first draw declines the transposition and the next three shuffle the stacks. After that
    // the source falls back to kKeepOrder, so the other shuffles and the digits stay as they were.
    random.script({kKeepOrder, k.first, k.second, 0.0});
    const Tables before = entry_tables(9);
    Tables t = before;
    dealer.disguise(t.solution, t.mask);
    for (int stack = 1; stack <= 3; ++stack) {
      // Columns before the source stack: stack 3 gives 6, so its columns are 7 to 9.
      const int from = 3 * (k.stacks[std::size_t(stack - 1)] - 1);
      for (int l = 1; l <= 9; ++l) {
        for (int j = 1; j <= 3; ++j) {
          ASSERT_EQ(t.solution(l, 3 * (stack - 1) + j), before.solution(l, from + j));
        }
      }
    }
  }
}

TEST(SwapLines, HorizontalExchangesColumnsVerticalRowsInBothTables) {
  const Tables before = entry_tables(1);
  Tables t = before;
  PuzzleDealer::swap_lines_or_columns(t.solution, t.mask, Direction::horizontal, 1, 4);
  for (int l = 1; l <= 9; ++l) {
    EXPECT_EQ(t.solution(l, 1), before.solution(l, 4));
    EXPECT_EQ(t.solution(l, 4), before.solution(l, 1));
    EXPECT_EQ(t.mask(l, 1), before.mask(l, 4));
    EXPECT_EQ(t.mask(l, 4), before.mask(l, 1));
    // Column 2 stands for the columns that the exchange must leave alone.
    EXPECT_EQ(t.solution(l, 2), before.solution(l, 2));
  }
  t = before;
  PuzzleDealer::swap_bands_or_stacks(t.solution, t.mask, Direction::vertical, 1, 3);
  for (int c = 1; c <= 9; ++c) {
    for (int j = 1; j <= 3; ++j) {
      // Bands 1 and 3 change places, so row j now holds row 6 + j, while the middle band stays.
      EXPECT_EQ(t.solution(j, c), before.solution(6 + j, c));
      EXPECT_EQ(t.mask(6 + j, c), before.mask(j, c));
      EXPECT_EQ(t.solution(3 + j, c), before.solution(3 + j, c));
    }
  }
}

TEST(Renumber, MapsEveryDigitAndLeavesTheCluesWhereTheyAre) {
  const Tables before = entry_tables(12);
  Tables t = before;
  // Digit d becomes p[d - 1]: every 1 turns into 5 and every 2 into 9. The list must be a
  // permutation, or two digits would merge.
  const std::array<int, 9> p{5, 9, 1, 3, 2, 8, 7, 4, 6};
  PuzzleDealer::renumber(p, t.solution);
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      EXPECT_EQ(t.solution(l, c), p[std::size_t(before.solution(l, c) - 1)]);
      EXPECT_EQ(t.mask(l, c), before.mask(l, c));
    }
  }
}

// A seeded generator stands in for the clock, so that a failure can be replayed.
class SeededRandom : public RandomSource {
 public:
  // Picking a puzzle reseeds the source; an engine restarted there would replay the same draws for
  // every puzzle.
  void reseed() override {}
  double next() override { return double(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_{20240611};
};

TEST(NewPuzzle, ManyDrawsStayValidSudokusWithTheDrawnEntrysClueCount) {
  SeededRandom random;
  PuzzleDealer dealer(random);
  for (int level = 0; level < 5; ++level) {
    const auto& counts = kCluesPerLevel[std::size_t(level)];
    for (int i = 0; i < 400; ++i) {
      Tables t;
      const int clues = dealer.new_puzzle(level, t.solution, t.mask);
      ASSERT_TRUE(valid_solution(t.solution));
      ASSERT_EQ(clue_count(t.mask), clues);
      // The drawn entry is not known here, so the count need only be one of the eight that its
      // level allows.
      ASSERT_NE(std::find(counts.begin(), counts.end(), clues), counts.end());
    }
  }
}

TEST(ClockRandom, DrawsLieInTheUnitInterval) {
  ClockRandom random;
  random.reseed();
  for (int i = 0; i < 10000; ++i) {
    const double r = random.next();
    ASSERT_GE(r, 0.0);
    // 1.0 must stay out: floor(r i) would then be i, one past the last index.
    ASSERT_LT(r, 1.0);
  }
}

}  // namespace
