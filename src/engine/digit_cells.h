// The candidates and strong links of a digit, as sets of cells.
#pragma once

#include <array>

#include "core/cells.h"
#include "engine/pas_a_pas.h"

// The cells whose flag k is 1.
CellSet candidate_cells(const PasAPas& engine, int k);
// The same for every digit k 1..9 at once, in entry k.
std::array<CellSet, 10> candidate_cells_by_digit(const PasAPas& engine);

// links[i]: the cells j with liens_forts(i, j, k) = 1, read from the table as it stands.
using DigitLinks = std::array<CellSet, 82>;
DigitLinks strong_links_of(PasAPas& engine, int k);
