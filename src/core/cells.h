// The geometry of the grid, without Qt and without a store: the cells of each row, column and box,
// the cells each cell sees, and a grid of digits.
//
//   Cells are (l, c), rows and columns 1..9, row 1 at the top.   Cell numbers n = 9(l-1)+c:
//
//          c 1 2 3   4 5 6   7 8 9               1  2  3 |  4  5  6 |  7  8  9
//   l 1..3   box 1 | box 2 | box 3              10 11 12 | 13 14 15 | 16 17 18
//   l 4..6   box 4 | box 5 | box 6               ...
//   l 7..9   box 7 | box 8 | box 9              73 74 75 | 76 77 78 | 79 80 81
#pragma once

#include <array>
#include <cstdint>

#include "core/cell_set.h"

// The 81 cells in reading order (row 1 left to right, then row 2, ...), 0 for an empty cell.
using Cells = std::array<int, 81>;

// Pure procedures on coordinates.  Those taking a box return 0 for a box outside 1..9.
constexpr int box_at(int l, int c) { return 3 * ((l - 1) / 3) + (c - 1) / 3 + 1; }
constexpr int box_first_row_at(int l, int) { return 3 * ((l - 1) / 3) + 1; }
constexpr int box_last_row_at(int l, int c) { return box_first_row_at(l, c) + 2; }
constexpr int box_first_column_at(int, int c) { return 3 * ((c - 1) / 3) + 1; }
constexpr int box_last_column_at(int l, int c) { return box_first_column_at(l, c) + 2; }
constexpr bool box_valid(int b) { return b >= 1 && b <= 9; }
constexpr int box_first_row(int b) { return box_valid(b) ? 3 * ((b - 1) / 3) + 1 : 0; }
constexpr int box_middle_row(int b) { return box_valid(b) ? box_first_row(b) + 1 : 0; }
constexpr int box_last_row(int b) { return box_valid(b) ? box_first_row(b) + 2 : 0; }
constexpr int box_first_column(int b) { return box_valid(b) ? 3 * ((b - 1) % 3) + 1 : 0; }
constexpr int box_middle_column(int b) { return box_valid(b) ? box_first_column(b) + 1 : 0; }
constexpr int box_last_column(int b) { return box_valid(b) ? box_first_column(b) + 2 : 0; }

constexpr int row_of(int n) { return (n - 1) / 9 + 1; }
constexpr int column_of(int n) { return n - 9 * ((n - 1) / 9); }
constexpr int cell_number(int l, int c) { return 9 * l + c - 9; }
constexpr bool in_same_row(int i, int j) { return row_of(i) == row_of(j); }
constexpr bool in_same_column(int i, int j) { return column_of(i) == column_of(j); }
constexpr bool in_same_box(int i, int j) {
  return box_at(row_of(i), column_of(i)) == box_at(row_of(j), column_of(j));
}
constexpr bool numbers_see_each_other(int i, int j) {
  return in_same_box(i, j) || in_same_column(i, j) || in_same_row(i, j);
}

struct CellCoord {
  std::uint8_t l, c;
};

// The 27 units in search order (rows 1..9, columns 1..9, boxes 1..9), each listing its cells in
// walk order: a row by column, a column by row, a box row by row and left to right.
inline constexpr auto unit_cells = [] {
  std::array<std::array<CellCoord, 9>, 27> u{};
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      u[i][j] = {std::uint8_t(i + 1), std::uint8_t(j + 1)};
      u[9 + i][j] = {std::uint8_t(j + 1), std::uint8_t(i + 1)};
      u[18 + i][j] = {std::uint8_t(box_first_row(i + 1) + j / 3),
                      std::uint8_t(box_first_column(i + 1) + j % 3)};
    }
  }
  return u;
}();

// voisins[n]: the cells that see cell n, n itself included (numbers_see_each_other).
inline constexpr auto peer_sets = [] {
  std::array<CellSet, 82> v{};
  for (int i = 1; i <= 81; ++i) {
    for (int j = 1; j <= 81; ++j) {
      if (numbers_see_each_other(i, j)) v[i] = v[i].with(j);
    }
  }
  return v;
}();
