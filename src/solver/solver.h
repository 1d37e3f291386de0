// The built-in solver: the completion that a search over the cells in reading order, trying the
// digits in increasing order, finds first, i.e. the completion that is smallest read as an
// 81-digit number.  It gets there by a propagating search, so that hard and sparse grids alike
// take well under a millisecond.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <string_view>

#include "core/cells.h"

// A grid written as 81 symbols in reading order: digits 1-9 for clues, anything else empty.
Cells cells_of(std::string_view text);

enum class SolveStatus { solved, no_solution, stopped };

struct SolveResult {
  SolveStatus status = SolveStatus::no_solution;
  Cells cells{};  // the completion when solved, otherwise the given grid
};

// Lets a caller stop a long search: `requested` is asked each time `interval` of search time has
// passed since the solve began or since it was last asked (the clock is read every 128 search
// steps, from the first step on, a fraction of a millisecond apart).  Returning true ends the
// solve as stopped at once.
struct StopCheck {
  std::function<bool()> requested;
  std::chrono::steady_clock::duration interval = std::chrono::milliseconds(2);
};

// Clues that break a rule among themselves, or values outside 0..9, give no solution.
SolveResult smallest_completion(const Cells& grid, const StopCheck& stop = {});

// Whether a grid has no completion, exactly one or several: the same search, stopped at `limit`.
struct SolutionCount {
  int count = 0;  // 0, 1, or the limit when there are at least that many
  Cells first{};  // the first completion found, when count > 0
};

// Clues that break a rule among themselves, or values outside 0..9, give no completion.
SolutionCount count_solutions(const Cells& grid, int limit = 2);
