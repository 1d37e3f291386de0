/*
 * Reads grid texts from a stream and converts single puzzles to and from their text forms. The
 * one-line reading is the base of the rest: the fault report and the sorting of a collection's
 * lines both call it, so they agree on what a puzzle is. The writers accept a grid shorter than 81
 * characters and treat the lacking cells as empty.
 */
#include "io/grid_file.h"

#include <algorithm>

namespace {

bool is_digit(char ch) { return ch >= '1' && ch <= '9'; }

}  // namespace

GridRead read_grid(std::istream& in) {
  GridRead r;
  std::string text;
  char chunk[4096];
  while (in && text.size() < grid_file_max_bytes) {
    // The last request is cut to the room left, so the text never exceeds the limit. At the end of
    // the stream the read fails, but gcount still tells how much arrived.
    in.read(chunk, std::streamsize(std::min(sizeof chunk, grid_file_max_bytes - text.size())));
    text.append(chunk, std::size_t(in.gcount()));
  }
  // An empty stream that reached its end goes on to the text reader; one that gave nothing without
  // reaching it counts as unreadable.
  if (in.bad() || (text.empty() && !in.eof())) {
    r.error = GridRead::Error::unreadable;
    return r;
  }
  return read_grid_text(text);
}

namespace {

// The line's first field: from its first symbol to the blank or tab that ends it.  What follows
// is a comment to a reader, as the rating sudoku-cli writes after each grid.
std::string_view grid_field(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::string_view rest = line.substr(first);
  return rest.substr(0, std::min(rest.find_first_of(" \t\r\n"), rest.size()));
}

}  // namespace

std::string one_line_puzzle(std::string_view line, std::size_t* bad_at) {
  const std::string_view t = grid_field(line);
  // Set before the length test, so a field of the wrong length reports npos.
  if (bad_at != nullptr) *bad_at = std::string_view::npos;
  if (t.size() != 81) return {};
  std::string puzzle(t);
  for (std::size_t i = 0; i < puzzle.size(); ++i) {
    char& ch = puzzle[i];
    if (is_digit(ch)) continue;
    if (std::string_view("0.xX*_").find(ch) == std::string_view::npos) {
      if (bad_at != nullptr) *bad_at = i;
      return {};
    }
    ch = '.';
  }
  return puzzle;
}

LineFault line_fault(std::string_view line) {
  std::size_t at = 0;
  one_line_puzzle(line, &at);
  const std::string_view field = grid_field(line);
  LineFault fault;
  fault.length = field.size();
  fault.at = at;
  // For a wrong length `at` is npos and `bad` stays 0.
  if (at != std::string_view::npos) fault.bad = field[at];
  return fault;
}

CollectionLine collection_line(std::string_view line, std::string* puzzle) {
  // The blank test comes first, which guarantees that line[0] exists. `*puzzle` is left untouched
  // here.
  if (line.find_first_not_of(" \t\r") == std::string_view::npos || line[0] == '#') {
    return CollectionLine::nothing;
  }
  *puzzle = one_line_puzzle(line);
  return puzzle->empty() ? CollectionLine::fault : CollectionLine::puzzle;
}

std::string grid_file_image(std::string_view grid, const std::vector<std::string>& header_lines) {
  std::string image;
  for (const std::string& line : header_lines) image += line + "\r\n";
  for (std::size_t k = 0; k < 81; ++k) {
    const char ch = k < grid.size() ? grid[k] : ' ';
    image += ' ';
    image += is_digit(ch) ? ch : '.';
    if (k % 9 == 8) image += "\r\n";
  }
  return image;
}

std::string copied_rows(std::string_view grid, int first, int last) {
  std::string text;
  for (int r = first; r <= last; ++r) {
    for (int c = 0; c < 9; ++c) {
      const std::size_t k = std::size_t(9 * r + c);
      if (c > 0) text += '\t';
      text += k < grid.size() && is_digit(grid[k]) ? grid[k] : ' ';
    }
    text += "\r\n";
  }
  return text;
}
