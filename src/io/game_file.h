// The game file: a game in progress as SudoCue's .sdx grid (one line per row, blank-separated
// cells: a clue its digit, a digit of the player "u<digit>", an open cell its pencil marks), after
// the puzzle's header lines and nine "#~" lines of our own, which .sdx readers skip as comments.
// Each "#~" token tells a cell what the grid line cannot:
//   g clue, u player, h hint, s solver, e open cell; in capitals when drawn on the clue colour,
//   so G for a clue and E for a clue cleared without protection;
//   then '^' when drawn in the hint's large type; then the pencil marks, kept under a digit too.
// An open cell with no mark or a single one is written 123456789 in its row (a digit alone would
// be a clue to other readers), and its marks in its "#~" token.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/game_cell.h"
#include "io/grid_file.h"

std::string game_file_image(const std::array<GameCell, 81>& cells,
                            const std::vector<std::string>& header_lines);

// True for a "#~" line (the reader takes them up).
bool is_state_line(std::string_view line);

// A "#~" line and its number in the file (1-based).
struct StateLine {
  std::string_view text;
  std::size_t number = 0;
};

// Applies the nine "#~" lines, nine tokens each, to cells read from the grid lines.  A token
// must say the kind of cell its grid line says (a clue g, a digit of the player u, h or s, an
// open cell e): a file whose lines say otherwise would change the puzzle it holds.  False, with
// the cells unchanged and the fault in `fault`, when the lines cannot be read or disagree.
bool apply_state_lines(const std::vector<StateLine>& lines, std::array<GameCell, 81>& cells,
                       GridRead& fault);
