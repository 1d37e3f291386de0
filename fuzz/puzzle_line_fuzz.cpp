// The CLI's puzzle reader on any bytes, line by line as sudoku-cli reads standard input: a line
// is a puzzle of 81 cell symbols or an error with its reason, never both, and a skipped line is
// never a puzzle.  The line reader, on a pipe, hands out exactly the lines between line feeds,
// with the long ones reported as such.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "line_reader.h"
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

// Small enough that fuzzed inputs have long lines; the inputs fit in a pipe's buffer.
constexpr std::size_t max_line = 100;

void check_reader(const std::string& text) {
  int ends[2];
  if (pipe(ends) != 0) return;
  require(write(ends[1], text.data(), text.size()) == ssize_t(text.size()));
  close(ends[1]);
  LineReader reader(ends[0], max_line);
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t feed = std::min(text.find('\n', at), text.size());
    const std::string expected = text.substr(at, feed - at);
    const LineReader::Got got = reader.next(&line);
    if (expected.size() > max_line) {
      require(got == LineReader::Got::too_long);
    } else {
      require(got == LineReader::Got::line && line == expected);
    }
    at = feed + 1;
  }
  require(reader.next(&line) == LineReader::Got::end);
  close(ends[0]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  check_line(text);
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) check_line(line);
  check_reader(text);
  return 0;
}
