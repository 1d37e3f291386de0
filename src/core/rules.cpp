#include "core/rules.h"

#include <array>

bool digit_repeats(const Cells& grid, int k) {
  const int v = grid[std::size_t(k)];
  if (v == 0) return false;
  const int l = k / 9, c = k % 9, l1 = l - l % 3, c1 = c - c % 3;
  for (int i = 0; i < 9; ++i) {
    const int in_row = 9 * l + i, in_column = 9 * i + c;
    const int in_box = 9 * (l1 + i / 3) + c1 + i % 3;
    for (int other : {in_row, in_column, in_box}) {
      if (other != k && grid[std::size_t(other)] == v) return true;
    }
  }
  return false;
}

// The digits seen so far in each row, column and box, as bits: a digit met again in a unit
// repeats.  The whole grid is walked without a branch on the way.
bool keeps_rule(const Cells& grid) {
  std::array<unsigned, 9> rows{}, columns{}, boxes{};
  unsigned repeated = 0;
  for (std::size_t l = 0; l < 9; ++l) {
    for (std::size_t c = 0; c < 9; ++c) {
      const int v = grid[9 * l + c];
      const unsigned bit = v >= 1 && v <= 9 ? 1u << v : 0;
      unsigned& box = boxes[3 * (l / 3) + c / 3];
      repeated |= (rows[l] | columns[c] | box) & bit;
      rows[l] |= bit;
      columns[c] |= bit;
      box |= bit;
    }
  }
  return repeated == 0;
}
