// Grid texts: the .sdk file (9 lines of " s" pairs, s a digit or '.', each ended by CR LF), and
// the one reader of every grid text the program takes (files, pastes, drops, the command line).
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_cell.h"

// Why a line is no one-line puzzle: the length of its first field (blanks before it aside, up to
// the blank or tab that ends it) when that is not 81; else the first character of the field that
// is no cell symbol and its position (0-based).
struct LineFault {
  std::size_t length = 0;
  std::size_t at = std::string_view::npos;
  char bad = 0;
};

// A line of a collection that holds no puzzle: its number (1-based), how many good puzzles come
// before it, and why.
struct BadLine {
  std::size_t line = 0;
  std::size_t before = 0;
  LineFault fault;
};

struct GridRead {
  enum class Error {
    none,
    unreadable,
    too_large,  // `count` bytes, more than the reader takes
    no_symbol,
    bad_symbol,       // the byte `bad` on `line`
    bad_group,        // the group `group` on `line` is no cell of a candidate grid
    too_many_cells,   // a candidate grid or game file goes on past its 81st cell on `line`
    too_few_cells,    // a game file's grid has only `count` cells
    bad_state_line,   // the game file's "#~" line `line` does not describe a row of 9 cells
    state_rows,       // the game file has `count` "#~" lines instead of 9
    state_disagrees,  // `cell` of the "#~" line `line` says another kind of cell than the grid
  };
  std::string grid;  // 81 characters, '.' for an empty cell
  Error error = Error::none;
  char bad = 0;
  std::size_t line = 0;
  std::size_t count = 0;
  int cell = -1;      // 0-based, rows outer
  std::string group;  // at most the first few characters of it
  // Each cell as the text gives it: digits of a plain grid are clues; a candidate grid adds
  // pencil marks, a game file the player's digits, who placed them and how they are drawn.
  std::array<GameCell, 81> cells{};
  bool game = false;                  // the cells' origins and looks come from a game file
  long long seconds = 0;              // the time a game file's game had taken, once it is read
  std::vector<std::string> header_lines;  // the puzzle's header lines ("#A author", ...)
  // A text of one-line puzzles, one per line, more than one line of them: the good puzzles,
  // 81 characters each, one after another, and the lines that hold none.
  std::string collection;
  std::vector<BadLine> bad_lines;
  bool is_collection() const { return !collection.empty(); }
  std::size_t collection_size() const { return collection.size() / 81; }
};

// The most of a file that any reader of grid texts takes, and so the most that a grid or game
// file may be written with: every such file the program writes it reads back.
constexpr std::size_t grid_file_max_bytes = std::size_t(1) << 26;

// Reads any of the forms of grid text:
// - a one-line puzzle of 81 symbols, '0', '.', 'x', 'X', '*' or '_' for an empty cell;
// - one such puzzle per line, more than one line, at least one of them a puzzle: a collection,
//   whose first good puzzle is the grid; its other lines are told in bad_lines;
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
// The puzzle is the line's first field; what follows it after a blank or a tab is a comment
// (sudoku-cli's generate and rate write the rating there).
std::string one_line_puzzle(std::string_view line, std::size_t* bad_at = nullptr);
// Why `line` is no one-line puzzle (one_line_puzzle gave nothing for it).
LineFault line_fault(std::string_view line);

// A line of a collection read on its own: blank lines and lines starting with '#' hold nothing,
// the others a puzzle or a fault.
enum class CollectionLine { nothing, puzzle, fault };
CollectionLine collection_line(std::string_view line, std::string* puzzle);

// The file image of a grid of 81 symbols (digits; anything else is an empty cell), after the
// puzzle's header lines.
std::string grid_file_image(std::string_view grid,
                            const std::vector<std::string>& header_lines = {});

// The rows `first` to `last` (0-based) as the window copies them: 9 tab-separated fields, a
// digit or a blank, each row ended by CR LF.
std::string copied_rows(std::string_view grid, int first, int last);
