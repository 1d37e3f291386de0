/*
 * Builds the constant tables that tie cells 0..80 to their units and peers, so that searches look
 * them up instead of redoing the arithmetic.
 */
#include "engine/scale_grid.h"

namespace {

ScaleGeometry make_geometry() {
  ScaleGeometry g;
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      g.unit[std::size_t(i)][std::size_t(j)] = std::uint8_t(9 * i + j);
      g.unit[std::size_t(9 + i)][std::size_t(j)] = std::uint8_t(9 * j + i);
      // Box i is walked row by row: i = 4, j = 5 gives r = 4, c = 5, so cell 41.
      const int r = 3 * (i / 3) + j / 3, c = 3 * (i % 3) + j % 3;
      g.unit[std::size_t(18 + i)][std::size_t(j)] = std::uint8_t(9 * r + c);
    }
  }
  for (int cell = 0; cell < 81; ++cell) {
    const int r = cell / 9, c = cell % 9;
    // boxes first, then rows and columns, the order the scale reads a cell's units in
    g.units_of[std::size_t(cell)] = {std::uint8_t(18 + 3 * (r / 3) + c / 3), std::uint8_t(r),
                                     std::uint8_t(9 + c)};
    int n = 0;
    for (int q = 0; q < 81; ++q) {
      const bool seen = q != cell && (q / 9 == r || q % 9 == c ||
                                      (q / 27 == cell / 27 && q % 9 / 3 == c / 3));
      g.sees[std::size_t(cell)][std::size_t(q)] = seen;
      // n ends at 20 (8 in the row, 8 in the column, 4 more in the box), exactly filling the
      // array, in ascending cell order.
      if (seen) g.peers[std::size_t(cell)][std::size_t(n++)] = std::uint8_t(q);
    }
  }
  return g;
}

}  // namespace

// Initializers of globals in other source files can't rely on this being filled yet.
const ScaleGeometry scale_geometry = make_geometry();
