// Whether a grid has no completion, exactly one or several: a search that stops at the second.
#pragma once

#include "io/solver.h"

struct SolutionCount {
  int count = 0;  // 0, 1, or the limit when there are at least that many
  Cells first{};  // the first completion found, when count > 0
};

// Clues that break a rule among themselves, or values outside 0..9, give no completion.
SolutionCount count_solutions(const Cells& grid, int limit = 2);
