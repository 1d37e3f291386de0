// The candidates of a digit as sets of cells.
#pragma once

#include <array>

#include "core/cells.h"
#include "engine/candidate_masks.h"
#include "engine/hint_engine.h"

// The cells whose flag k is 1.
CellSet candidate_cells(const CandidateMasks& masks, int k);
// The same for every digit k 1..9, in entry k.
std::array<CellSet, 10> candidate_cells_by_digit(const CandidateMasks& masks);

using DigitLinks = HintEngine::DigitLinks;
