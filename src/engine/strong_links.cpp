// The strong-link table: two cells are linked on digit k when they are the only two places of k
// in a row, column or box they share; built unit by unit, which gives the same table as testing
// every pair of cells that see each other.
#include <cstring>

#include "engine/digit_cells.h"

// Always false: the table is the result, and the driver ignores the Boolean.
bool PasAPas::calcule_liens_forts() {
  liens_.fill(0);
  for (const auto& unit : unites) {
    for (int k = 1; k <= 9; ++k) {
      int places[2];
      int found = 0;
      for (Case x : unit) {
        if (possibles(x.l, x.c, k) != 1) continue;
        if (++found > 2) break;
        places[found - 1] = numero_de(x.l, x.c);
      }
      if (found != 2) continue;
      liens_forts(places[0], places[1], k) = 1;
      liens_forts(places[1], places[0], k) = 1;
    }
  }
  return false;
}

// Row by row: the columns holding k are gathered without a branch, then added.
CellSet candidate_cells(const PasAPas& engine, int k) {
  CellSet s;
  for (int l = 1; l <= 9; ++l) {
    unsigned columns = 0;
    for (int c = 1; c <= 9; ++c) columns |= unsigned(engine.possibles(l, c, k) == 1) << c;
    for (; columns != 0; columns &= columns - 1) s = s.with(9 * (l - 1) + __builtin_ctz(columns));
  }
  return s;
}

// Cell by cell: each cell's flags are read as one word.
std::array<CellSet, 10> candidate_cells_by_digit(const PasAPas& engine) {
  std::array<CellSet, 10> cells{};
  for (int n = 1; n <= 81; ++n) {
    for (unsigned k = engine.possibles.flags(ligne_de(n), colonne_de(n)); k != 0; k &= k - 1)
      cells[std::size_t(__builtin_ctz(k))] = cells[std::size_t(__builtin_ctz(k))].with(n);
  }
  return cells;
}

namespace {

// Most rows of the table are empty: test eight entries at a time before looking at each.
bool row_is_empty(const std::uint8_t* row) {
  std::uint64_t any = row[80];
  for (int w = 0; w < 10; ++w) {
    std::uint64_t eight;
    std::memcpy(&eight, row + 8 * w, sizeof eight);
    any |= eight;
  }
  return any == 0;
}

}  // namespace

DigitLinks strong_links_of(PasAPas& engine, int k) {
  DigitLinks links{};
  for (int i = 1; i <= 81; ++i) {
    const std::uint8_t* row = &engine.liens_forts(i, 1, k);
    if (row_is_empty(row)) continue;
    for (int j = 1; j <= 81; ++j) {
      if (row[j - 1] != 0) links[i] = links[i].with(j);
    }
  }
  return links;
}
