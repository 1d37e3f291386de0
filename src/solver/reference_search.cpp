/*
 * Walks one cursor over a copy of the clues, forward while digits fit and backward when none does;
 * which end it leaves by decides the result.
 */
#include "solver/reference_search.h"

#include "core/rules.h"

SolveResult plain_completion(const Cells& clues) {
  if (!keeps_rule(clues)) return {SolveStatus::no_solution, clues};
  Cells g = clues;
  int cell = 0;
  bool forward = true;
  while (cell >= 0 && cell < 81) {
    int& v = g[std::size_t(cell)];
    if (v == 0) v = 1;
    if (clues[std::size_t(cell)] != 0) {
      cell += forward ? 1 : -1;
    } else if (forward) {
      if (!digit_repeats(g, cell))
        ++cell;
      else if (v < 9)
        ++v;
      else
        v = 0, forward = false, --cell;
    } else if (v < 9) {
      ++v;
      // The cursor stays here, so the next pass tests the raised digit.
      forward = true;
    } else {
      // Emptied so that the next forward visit starts again from 1.
      v = 0;
      --cell;
    }
  }
  if (cell < 0) return {SolveStatus::no_solution, clues};
  return {SolveStatus::solved, g};
}
