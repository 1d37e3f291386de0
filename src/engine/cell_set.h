// The cells each cell sees, and the candidates and strong links of a digit, as sets of cells.
#pragma once

#include <array>
#include <cstdint>

#include "engine/cells.h"
#include "engine/pas_a_pas.h"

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

// The cells whose flag k is 1.
CellSet candidate_cells(const PasAPas& engine, int k);

// links[i]: the cells j with liens_forts(i, j, k) = 1, read from the table as it stands.
using DigitLinks = std::array<CellSet, 82>;
DigitLinks strong_links_of(PasAPas& engine, int k);
