// The grid as the scale rater's own searches read it: cells 0..80 in reading order, each with
// the digits it may still hold as bits 1..9 (0 once a digit is placed), and what a search finds:
// its value on the scale, its number of nodes, and the candidates it takes away.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct ScaleGrid {
  std::array<std::uint16_t, 81> cand{};
  std::array<std::uint8_t, 81> digit{};  // 0 for an empty cell
};

// The 27 units (rows, columns, boxes), each with its cells in walk order, and the three units
// and 20 peers of each cell.
struct ScaleGeometry {
  std::array<std::array<std::uint8_t, 9>, 27> unit{};
  std::array<std::array<std::uint8_t, 3>, 81> units_of{};
  std::array<std::array<std::uint8_t, 20>, 81> peers{};
  std::array<std::array<bool, 81>, 81> sees{};  // a cell does not see itself
};
extern const ScaleGeometry scale_geometry;

// The cells of unit u holding digit d, as bits of the unit's walk.
inline unsigned places_in(const ScaleGrid& g, int u, int d) {
  unsigned bits = 0;
  for (int i = 0; i < 9; ++i)
    bits |= unsigned(g.cand[scale_geometry.unit[std::size_t(u)][std::size_t(i)]] >> d & 1u) << i;
  return bits;
}

struct ScaleFind {
  int tenths = 0;
  int nodes = 0;                             // the chain's nodes, to take the shortest first
  int kind = 0;                              // the search's own name for what it found
  std::vector<std::pair<int, int>> removals; // (cell 0..80, digit)
  int place_cell = -1, place_digit = 0;      // a chain that proves a digit
  bool better_than(const ScaleFind& o) const {
    return tenths != o.tenths ? tenths < o.tenths : nodes < o.nodes;
  }
};

// The value a chain of `nodes` nodes adds to its technique's, in tenths: one each time its length
// (nodes less 2) passes 4, 6, 8, 12, 16, 24, 32, ...
int length_tenths(int nodes);
