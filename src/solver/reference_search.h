// The plain search the built-in solver must agree with, for the tests, the fuzzers and the
// benchmark: one pass per step over the cells in reading order, digits ascending, backing up over
// the clues when a cell has run out of digits.  Its first completion is the smallest read as an
// 81-digit number.  It can take billions of steps on a sparse grid.
#pragma once

#include "solver/solver.h"

// Clues that repeat a digit already give no solution, as with the built-in solver.
SolveResult plain_completion(const Cells& clues);
