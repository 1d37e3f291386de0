/*
 * Counts completions by backtracking on one grid changed in place. The digits used in each row,
 * column and box are kept as bit masks beside the cells; marking and unmarking update both
 * together, so they agree at every step. The clues must be laid before the search, which reads the
 * masks alone to know what a cell may take.
 */
#include "io/solution_count.h"

#include <cstdint>

namespace {

// Depth first, always on the empty cell with the fewest digits left (bit d-1 for digit d).
class Counter {
 public:
  Counter(const Cells& grid, int limit) : cells_(grid), limit_(limit) {}

  bool lay_clues() {
    for (int i = 0; i < 81; ++i) {
      const int d = cells_[std::size_t(i)];
      if (d == 0) continue;
      // The range is tested first, as the shift needs a digit from 1 to 9. A bit already set means
      // an earlier clue in the same row, column or box has this digit.
      if (d < 0 || d > 9 || (used(i) >> (d - 1) & 1u) != 0) return false;
      mark(i, d);
    }
    return true;
  }

  void search() {
    int best = -1, best_count = 10;
    unsigned best_free = 0;
    // A cell with a single digit left cannot be bettered, so the scan stops there.
    for (int i = 0; i < 81 && best_count > 1; ++i) {
      if (cells_[std::size_t(i)] != 0) continue;
      const unsigned free = ~used(i) & 0x1FFu;
      const int n = __builtin_popcount(free);
      // An empty cell with no digit left: this branch has no completion.
      if (n == 0) return;
      if (n < best_count) best = i, best_count = n, best_free = free;
    }
    // No empty cell remains, so the grid is a completion; only the first is copied.
    if (best < 0) {
      if (result.count++ == 0) result.first = cells_;
      return;
    }
    // Takes the lowest digit, then clears its bit: free bits 000100100 give 3, then 6. The limit
    // is tested before each digit, so every level of the recursion stops once it is reached.
    for (unsigned f = best_free; f != 0 && result.count < limit_; f &= f - 1) {
      const int d = __builtin_ctz(f) + 1;
      mark(best, d);
      search();
      unmark(best, d);
    }
  }

  SolutionCount result;

 private:
  // Boxes run 0 to 8 in reading order: cell 40 gives 40 / 27 * 3 + 40 % 9 / 3 = 3 + 1 = 4, the
  // centre.
  static int box(int i) { return i / 27 * 3 + i % 9 / 3; }
  unsigned used(int i) const { return rows_[i / 9] | columns_[i % 9] | boxes_[box(i)]; }
  void mark(int i, int d) {
    const auto bit = std::uint16_t(1u << (d - 1));
    cells_[std::size_t(i)] = d;
    rows_[i / 9] |= bit, columns_[i % 9] |= bit, boxes_[box(i)] |= bit;
  }
  // Clearing the bits outright is right because a digit is marked only where its row, column and
  // box lacked it.
  void unmark(int i, int d) {
    const auto keep = std::uint16_t(~(1u << (d - 1)));
    cells_[std::size_t(i)] = 0;
    rows_[i / 9] &= keep, columns_[i % 9] &= keep, boxes_[box(i)] &= keep;
  }

  Cells cells_;
  int limit_;
  std::uint16_t rows_[9]{}, columns_[9]{}, boxes_[9]{};
};

}  // namespace

SolutionCount count_solutions(const Cells& grid, int limit) {
  Counter counter(grid, limit);
  // Clues that clash skip the search and leave the count at 0.
  if (counter.lay_clues()) counter.search();
  return counter.result;
}
