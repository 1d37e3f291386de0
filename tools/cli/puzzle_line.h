// Reading one puzzle line of sudoku-cli: 81 symbols, digits 1-9 for clues, '.' or '0' empty.
#pragma once

#include <string>
#include <string_view>

struct PuzzleLine {
  std::string puzzle;  // 81 characters, '.' for an empty cell; empty when the line is bad
  std::string error;   // why the line is not a puzzle
};

PuzzleLine read_puzzle_line(std::string_view line);

// A puzzle given on the command line: an 81-character line, or else the path of a grid file.
PuzzleLine read_puzzle_argument(const std::string& argument);

// Blank lines and lines starting with '#' carry no puzzle.
bool is_skipped_line(std::string_view line);
