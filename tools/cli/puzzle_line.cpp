#include "puzzle_line.h"

#include <cstdio>

#include "io/grid_file.h"
#include "io/regular_file.h"

namespace {

std::string_view trimmed(std::string_view s) {
  const char* blanks = " \t\r\n";
  const std::size_t first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

std::string shown_char(char ch) {
  const auto u = static_cast<unsigned char>(ch);
  if (u >= 0x20 && u < 0x7f) return std::string("'") + ch + "'";
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", u);
  return hex;
}

// No puzzle has a folder separator or ends in the suffix of a grid, game or collection file.
bool looks_like_a_path(std::string_view s) {
  const bool suffixed =
      s.size() >= 4 && (s.substr(s.size() - 4) == ".sdk" || s.substr(s.size() - 4) == ".sdx" ||
                        s.substr(s.size() - 4) == ".sdm");
  return suffixed || s.find('/') != std::string_view::npos;
}

}  // namespace

bool is_skipped_line(std::string_view line) {
  const std::string_view t = trimmed(line);
  return t.empty() || t.front() == '#';
}

PuzzleLine read_puzzle_line(std::string_view line) {
  std::size_t bad_at = 0;
  std::string puzzle = one_line_puzzle(line, &bad_at);
  if (!puzzle.empty()) return {std::move(puzzle), {}};
  const std::string_view t = trimmed(line);
  if (bad_at == std::string_view::npos) {
    return {{}, "expected 81 characters, got " + std::to_string(t.size())};
  }
  return {
      {},
      "invalid character " + shown_char(t[bad_at]) + " at position " + std::to_string(bad_at + 1)};
}

// Anything that exists under the name, or a name that can only be a path, is taken as the file
// meant, so that a FIFO, a folder, a device or a missing file is told as such rather than as a
// puzzle of the wrong length.
std::vector<PuzzleLine> read_puzzle_argument(const std::string& argument) {
  PuzzleLine line = read_puzzle_line(argument);
  if (!line.puzzle.empty()) return {line};
  const FileBytes file = read_regular_file(argument, grid_text_max_bytes);
  if (file.problem == FileProblem::missing && !looks_like_a_path(argument)) return {line};
  if (file.problem != FileProblem::none) return {{{}, "cannot read " + argument + ": " + file.why}};
  const GridRead read = read_grid_text(file.bytes);
  switch (read.error) {
    case GridRead::Error::none:
      break;
    case GridRead::Error::unreadable:
      return {{{}, "cannot read " + argument}};
    case GridRead::Error::no_symbol:
      return {{{}, "no grid in " + argument}};
    case GridRead::Error::bad_symbol:
      return {{{}, "invalid character " + shown_char(read.bad) + " in " + argument}};
  }
  if (read.collection.empty()) return {{read.grid, {}}};
  std::vector<PuzzleLine> puzzles;
  for (std::size_t k = 0; k < read.collection_size(); ++k) {
    puzzles.push_back({read.collection.substr(81 * k, 81), {}});
  }
  return puzzles;
}
