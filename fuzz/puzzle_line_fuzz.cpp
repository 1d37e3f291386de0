// The CLI's puzzle reader on any bytes, line by line as sudoku-cli reads standard input: a line
// is a puzzle of 81 cell symbols or an error with its reason, never both, and a skipped line is
// never a puzzle.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "puzzle_line.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

void check_line(std::string_view line) {
  const PuzzleLine p = read_puzzle_line(line);
  if (p.error.empty()) {
    require(p.puzzle.size() == 81);
    for (char ch : p.puzzle) require(ch == '.' || (ch >= '1' && ch <= '9'));
    require(!is_skipped_line(line));
    require(read_puzzle_line(p.puzzle).puzzle == p.puzzle);
  } else {
    require(p.puzzle.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  check_line(text);
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) check_line(line);
  return 0;
}
