// Grid texts: the .sdk file (9 lines of " s" pairs, s a digit or '.', each ended by CR LF), and
// the one reader of every grid text the program takes (files, pastes, drops, the command line).
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "game/case_jeu.h"

struct GridRead {
  enum class Error { none, unreadable, no_symbol, bad_symbol };
  std::string grid;  // 81 characters, '.' for an empty cell
  Error error = Error::none;
  char bad = 0;  // the offending byte for bad_symbol
  // Each cell as the text gives it: digits of a plain grid are clues; a candidate grid adds
  // pencil marks, a game file the player's digits, who placed them and how they are drawn.
  std::array<CaseJeu, 81> cells{};
  bool game = false;                  // the cells' origins and looks come from a game file
  std::vector<std::string> en_tetes;  // the puzzle's header lines ("#A author", ...)
  // A text of more than one one-line puzzle: all of them, 81 characters each, one after another.
  std::string collection;
  std::size_t collection_size() const { return collection.size() / 81; }
};

// No grid needs more of a file than this; a collection may be larger.
constexpr std::size_t grid_file_max_bytes = std::size_t(1) << 20;
constexpr std::size_t grid_text_max_bytes = std::size_t(1) << 26;

// Reads any of the forms of grid text:
// - a one-line puzzle of 81 symbols, '0', '.', 'x', 'X', '*' or '_' for an empty cell;
// - one such puzzle per line, more than one: a collection, whose first puzzle is the grid;
// - the window's copied rows: up to 9 lines of 9 tab-separated fields, a blank field empty;
// - 81 blank-separated groups of digits: a digit alone is placed, a longer group an open cell
//   with those pencil marks, "u<digit>" a digit of the player (a candidate grid, a game file);
// - otherwise the .sdk reading: blanks, line ends and the frame characters '|', '-', '+' and
//   '*' are dropped, '.', '0', 'x', 'X' and '_' are empty cells, every other character is an
//   error; the first 81 symbols fill the grid, a short text leaves the remaining cells empty.
// Lines starting with '#' are comments, kept when they are header lines (#A #D #C #B #S #L #U);
// a UTF-8 byte-order mark is skipped.
GridRead read_grid_text(std::string_view text);
// The same on the first grid_file_max_bytes of a stream.
GridRead read_grid(std::istream& in);

// Puzzle `k` (0-based) of a collection, read as a grid on its own, with the collection's headers.
GridRead collection_puzzle(const GridRead& read, std::size_t k);

// The 81 symbols of a one-line puzzle, '.' for an empty cell; else empty, with the position of
// the first character that is no cell symbol in `bad_at` (npos for a line of another length).
std::string one_line_puzzle(std::string_view line, std::size_t* bad_at = nullptr);

// The file image of a grid of 81 symbols (digits; anything else is an empty cell), after the
// puzzle's header lines.
std::string grid_file_image(std::string_view grid, const std::vector<std::string>& en_tetes = {});

// The rows `first` to `last` (0-based) as the window copies them: 9 tab-separated fields, a
// digit or a blank, each row ended by CR LF.
std::string copied_rows(std::string_view grid, int first, int last);
