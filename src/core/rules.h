// The rule of Sudoku on a grid of 81 cells: no digit twice in a row, a column or a box.
#pragma once

#include "core/cells.h"

// Whether the digit of cell k (0..80) appears again in its row, column or box; an empty cell
// repeats nothing.
bool digit_repeats(const Cells& grid, int k);
// Whether no digit of the grid repeats.
bool keeps_rule(const Cells& grid);
