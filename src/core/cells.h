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
constexpr int carre_de(int l, int c) { return 3 * ((l - 1) / 3) + (c - 1) / 3 + 1; }
constexpr int l1_carre_de(int l, int) { return 3 * ((l - 1) / 3) + 1; }
constexpr int l3_carre_de(int l, int c) { return l1_carre_de(l, c) + 2; }
constexpr int c1_carre_de(int, int c) { return 3 * ((c - 1) / 3) + 1; }
constexpr int c3_carre_de(int l, int c) { return c1_carre_de(l, c) + 2; }
constexpr bool box_valid(int b) { return b >= 1 && b <= 9; }
constexpr int l1_carre(int b) { return box_valid(b) ? 3 * ((b - 1) / 3) + 1 : 0; }
constexpr int l2_carre(int b) { return box_valid(b) ? l1_carre(b) + 1 : 0; }
constexpr int l3_carre(int b) { return box_valid(b) ? l1_carre(b) + 2 : 0; }
constexpr int c1_carre(int b) { return box_valid(b) ? 3 * ((b - 1) % 3) + 1 : 0; }
constexpr int c2_carre(int b) { return box_valid(b) ? c1_carre(b) + 1 : 0; }
constexpr int c3_carre(int b) { return box_valid(b) ? c1_carre(b) + 2 : 0; }

constexpr int ligne_de(int n) { return (n - 1) / 9 + 1; }
constexpr int colonne_de(int n) { return n - 9 * ((n - 1) / 9); }
constexpr int numero_de(int l, int c) { return 9 * l + c - 9; }
constexpr bool meme_ligne(int i, int j) { return ligne_de(i) == ligne_de(j); }
constexpr bool meme_colonne(int i, int j) { return colonne_de(i) == colonne_de(j); }
constexpr bool meme_carre(int i, int j) {
  return carre_de(ligne_de(i), colonne_de(i)) == carre_de(ligne_de(j), colonne_de(j));
}
constexpr bool se_voient_num(int i, int j) {
  return meme_carre(i, j) || meme_colonne(i, j) || meme_ligne(i, j);
}

struct Case {
  std::uint8_t l, c;
};

// The 27 units in search order (rows 1..9, columns 1..9, boxes 1..9), each listing its cells in
// walk order: a row by column, a column by row, a box row by row and left to right.
inline constexpr auto unites = [] {
  std::array<std::array<Case, 9>, 27> u{};
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      u[i][j] = {std::uint8_t(i + 1), std::uint8_t(j + 1)};
      u[9 + i][j] = {std::uint8_t(j + 1), std::uint8_t(i + 1)};
      u[18 + i][j] = {std::uint8_t(l1_carre(i + 1) + j / 3), std::uint8_t(c1_carre(i + 1) + j % 3)};
    }
  }
  return u;
}();

// voisins[n]: the cells that see cell n, n itself included (se_voient_num).
inline constexpr auto voisins = [] {
  std::array<CellSet, 82> v{};
  for (int i = 1; i <= 81; ++i) {
    for (int j = 1; j <= 81; ++j) {
      if (se_voient_num(i, j)) v[i] = v[i].with(j);
    }
  }
  return v;
}();
