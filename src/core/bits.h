// Sets of digits and of cells as bits, and how many bits a set holds.
//
//   A cell's candidates, the digits placed in a unit, a set of digits tried by a subset search:
//   bit d for digit d, bit 0 unused.
//
//        bit   9 8 7 6 5 4 3 2 1 0
//      digit   9 8 7 6 5 4 3 2 1 -
//
//   The cells of a row holding a digit: bit c for column c; of a column: bit l for row l.  Row
//   and column masks keep the numbering of their lines, 1..9, like the digits:
//
//        bit   9 8 7 6 5 4 3 2 1 0
//   row cell   9 8 7 6 5 4 3 2 1 -      (shifted right once, a row mask lines up with a box mask)
//
//   The cells of a box holding a digit: bit i for cell i of the box's walk, i = 0..8, row by row
//   and left to right:
//
//        0 1 2
//        3 4 5
//        6 7 8
//
//   A set of cells of the whole grid (CellSet): cell n = 9(l-1)+c at bit n - 1, cells 1..64 in
//   one word, 65..81 in the next.  The solver keeps its own layout: bit d - 1 for digit d, and
//   its bands of 27 cells as drawn in solver/solver.cpp.
#pragma once

#include <array>
#include <cstdint>

// The build targets processors without a population-count instruction, where the compiler's
// builtin is a library call and these few word operations are faster.
constexpr int bit_count(std::uint32_t b) {
  b -= (b >> 1) & 0x55555555u;
  b = (b & 0x33333333u) + ((b >> 2) & 0x33333333u);
  return int(((b + (b >> 4)) & 0x0F0F0F0Fu) * 0x01010101u >> 24);
}

// The same for the 9-bit masks of the hot searches, by table: the cells of a unit (bits 0..8),
// or digits, row cells and column cells (bits 1..9).
inline constexpr auto nine_bit_counts = [] {
  std::array<std::uint8_t, 512> t{};
  for (std::size_t m = 1; m < t.size(); ++m) t[m] = std::uint8_t(t[m >> 1] + (m & 1));
  return t;
}();
inline int cells_in(unsigned places) { return nine_bit_counts[places & 0x1ffu]; }
inline int digits_in(unsigned digits) { return nine_bit_counts[(digits >> 1) & 0x1ffu]; }
