#include "core/rules.h"

#include <array>

bool se_repete(const Cells& grid, int k) {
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

// The digits seen so far in each of the 27 units, as bits: a digit met twice in a unit repeats.
bool sans_conflit(const Cells& grid) {
  std::array<unsigned, 27> seen{};
  for (int k = 0; k < 81; ++k) {
    const int v = grid[std::size_t(k)];
    if (v < 1 || v > 9) continue;
    const unsigned bit = 1u << v;
    const int l = k / 9, c = k % 9;
    for (const int u : {l, 9 + c, 18 + 3 * (l / 3) + c / 3}) {
      if (seen[std::size_t(u)] & bit) return false;
      seen[std::size_t(u)] |= bit;
    }
  }
  return true;
}
