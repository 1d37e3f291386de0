// The .sdk grid file: 9 lines of " s" pairs (s a digit or '.'), each line ended by CR LF.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

struct GridRead {
  enum class Error { none, unreadable, no_symbol, bad_symbol };
  std::string grid;  // 81 characters, '.' for an empty cell
  Error error = Error::none;
  char bad = 0;      // the offending byte for bad_symbol
};

// No grid needs more of a file than this.
constexpr std::size_t grid_file_max_bytes = std::size_t(1) << 20;

// Reads the first 81 cell symbols: blanks and line ends are dropped, lines starting with '#'
// are skipped, '.' and '0' are empty cells, a short text leaves the remaining cells empty.
// Reads no more than a grid needs, whatever the size of the input.
GridRead read_grid(std::istream& in);
GridRead read_grid_text(std::string_view text);

// The file image of a grid of 81 symbols (digits; anything else is an empty cell).
std::string grid_file_image(std::string_view grid);
