// Reading the puzzles of sudoku-cli: a line of 81 symbols, digits 1-9 for clues, '0', '.', 'x',
// 'X', '*' or '_' empty; or a file in any of the grid texts the window reads.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// No puzzle line comes near this; a longer line is not held in memory.
constexpr std::size_t max_puzzle_line_bytes = std::size_t(1) << 16;
constexpr const char* line_too_long = "line too long";

struct PuzzleLine {
  std::string puzzle;  // 81 characters, '.' for an empty cell; empty when the line is bad
  std::string error;   // why the line is not a puzzle
};

PuzzleLine read_puzzle_line(std::string_view line);

// Hands the puzzles of the command-line argument to `take`, at most `batch` at a time, in order:
// an 81-character line, or else the path of a grid file, which holds one puzzle or, for a
// collection, one per line, each line that holds none an error naming it.  A collection is read
// as it goes.  A bad argument gives one error.  False as soon as `take` returns false.
using TakePuzzles = std::function<bool(const std::vector<PuzzleLine>&)>;
bool read_puzzle_argument(const std::string& argument, std::size_t batch, const TakePuzzles& take);

// Blank lines and lines starting with '#' carry no puzzle.
bool is_skipped_line(std::string_view line);
