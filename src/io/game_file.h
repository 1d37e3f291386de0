// The game file: a game in progress as SudoCue's .sdx grid (one line per row, blank-separated
// cells: a clue its digit, a digit of the player "u<digit>", an open cell its pencil marks), after
// the puzzle's header lines and nine "#~" lines of our own, which .sdx readers skip as comments.
// Each "#~" token tells a cell what the grid line cannot:
//   g clue, u player, h hint, s solver, e open cell; in capitals when drawn on the clue colour;
//   then '^' when drawn in the hint's large type; then the pencil marks, kept under a digit too.
// An open cell with no mark or a single one is written 123456789 in its row (a digit alone would
// be a clue to other readers), and its marks in its "#~" token.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/case_jeu.h"

std::string game_file_image(const std::array<CaseJeu, 81>& cells,
                            const std::vector<std::string>& en_tetes);

// True for a "#~" line (the reader takes them up).
bool is_state_line(std::string_view line);

// Applies the nine "#~" lines to cells read from the grid lines; false, with nothing changed,
// when they do not describe 81 cells that agree with the grid.
bool apply_state_lines(const std::vector<std::string_view>& lines, std::array<CaseJeu, 81>& cells);
