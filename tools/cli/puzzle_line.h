// Reading the puzzles of sudoku-cli: a line of 81 symbols, digits 1-9 for clues, '0', '.', 'x',
// 'X', '*' or '_' empty; or a file in any of the grid texts the window reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PuzzleLine {
  std::string puzzle;  // 81 characters, '.' for an empty cell; empty when the line is bad
  std::string error;   // why the line is not a puzzle
};

PuzzleLine read_puzzle_line(std::string_view line);

// The puzzles given on the command line: an 81-character line, or else the path of a grid file,
// which holds one puzzle or, for a collection, one per line.  A bad argument gives one error.
std::vector<PuzzleLine> read_puzzle_argument(const std::string& argument);

// Blank lines and lines starting with '#' carry no puzzle.
bool is_skipped_line(std::string_view line);
