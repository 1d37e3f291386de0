#include "puzzle_line.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "io/grid_file.h"
#include "io/regular_file.h"
#include "line_reader.h"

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


std::string fault_text(const LineFault& fault) {
  if (fault.at == std::string_view::npos) {
    return "expected 81 characters, got " + std::to_string(fault.length);
  }
  return "invalid character " + shown_char(fault.bad) + " at position " +
         std::to_string(fault.at + 1);
}

std::string on_line(std::size_t line) { return " on line " + std::to_string(line); }

// Why a file that is not a collection holds no grid.
std::string grid_error(const GridRead& read, const std::string& path) {
  switch (read.error) {
    case GridRead::Error::no_symbol:
      return "no grid in " + path;
    case GridRead::Error::bad_symbol:
      return "invalid character " + shown_char(read.bad) + on_line(read.line) + " of " + path;
    case GridRead::Error::bad_group:
      return "no cell '" + read.group + "'" + on_line(read.line) + " of " + path;
    case GridRead::Error::too_many_cells:
      return "more than 81 cells in " + path + ", from line " + std::to_string(read.line);
    case GridRead::Error::too_few_cells:
      return "only " + std::to_string(read.count) + " cells in " + path;
    case GridRead::Error::bad_state_line:
      return "unreadable #~ line " + std::to_string(read.line) + " in " + path;
    case GridRead::Error::state_rows:
      return std::to_string(read.count) + " #~ lines instead of 9 in " + path;
    case GridRead::Error::state_disagrees:
      return "#~ line " + std::to_string(read.line) + " disagrees with the grid on cell L" +
             std::to_string(read.cell / 9 + 1) + " C" + std::to_string(read.cell % 9 + 1) + " in " +
             path;
    default:
      return "cannot read " + path;
  }
}

PuzzleLine bad_line(std::size_t line, const std::string& why) {
  return {{}, "line " + std::to_string(line) + ": " + why};
}

// Hands out the lines in batches; false once `take` refused one.
class Batches {
 public:
  Batches(std::size_t size, const TakePuzzles& take) : size_(size), take_(take) {}
  bool add(PuzzleLine line) {
    lines_.push_back(std::move(line));
    return lines_.size() < size_ || flush();
  }
  bool flush() {
    const bool taken = lines_.empty() || take_(lines_);
    lines_.clear();
    return taken;
  }

 private:
  std::size_t size_;
  const TakePuzzles& take_;
  std::vector<PuzzleLine> lines_;
};

// A collection held in memory: its good puzzles with its bad lines in their places.
bool hand_out_collection(const GridRead& read, Batches& out) {
  auto bad = read.bad_lines.begin();
  for (std::size_t k = 0; k <= read.collection_size(); ++k) {
    for (; bad != read.bad_lines.end() && bad->before == k; ++bad) {
      if (!out.add(bad_line(bad->line, fault_text(bad->fault)))) return false;
    }
    if (k < read.collection_size() && !out.add({read.collection.substr(81 * k, 81), {}})) {
      return false;
    }
  }
  return out.flush();
}

// A collection read line by line from the start of the file, with the reader of one.
bool stream_collection(int fd, const std::string& path, Batches& out) {
  if (::lseek(fd, 0, SEEK_SET) != 0) {
    return out.add({{}, "cannot read " + path + ": " + std::strerror(errno)}) && out.flush();
  }
  LineReader in(fd, max_puzzle_line_bytes);
  std::string line, puzzle;
  std::size_t number = 0;
  for (LineReader::Got got; (got = in.next(&line)) != LineReader::Got::end;) {
    ++number;
    if (got == LineReader::Got::failed) {
      return out.add({{}, "cannot read " + path + ": " + std::strerror(in.error())}) && out.flush();
    }
    if (got == LineReader::Got::too_long) {
      if (!out.add(bad_line(number, line_too_long))) return false;
      continue;
    }
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    switch (collection_line(line, &puzzle)) {
      case CollectionLine::puzzle:
        if (!out.add({puzzle, {}})) return false;
        break;
      case CollectionLine::fault:
        if (!out.add(bad_line(number, fault_text(line_fault(line))))) return false;
        break;
      case CollectionLine::nothing:
        break;
    }
  }
  return out.flush();
}

// The first `max_bytes` of the file and whether there is more.
std::string read_start(int fd, std::size_t max_bytes, bool* more, int* error) {
  std::string bytes;
  char buffer[1 << 16];
  while (bytes.size() <= max_bytes) {
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, max_bytes + 1 - bytes.size()));
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = errno;
      return {};
    }
    bytes.append(buffer, std::size_t(n));
  }
  *more = bytes.size() > max_bytes;
  return bytes;
}

// A file no larger than the window reads is read whole, as the window reads it.  A larger one
// can only be a collection, which is read as it goes; what else it might be is judged by its
// first lines.
bool read_puzzle_file(int fd, const std::string& path, Batches& out) {
  bool more = false;
  int error = 0;
  std::string start = read_start(fd, grid_file_max_bytes, &more, &error);
  if (error != 0)
    return out.add({{}, "cannot read " + path + ": " + std::strerror(error)}) && out.flush();
  if (more) start.resize(start.rfind('\n') == std::string::npos ? 0 : start.rfind('\n'));
  const GridRead read = read_grid_text(start);
  if (read.is_collection())
    return more ? stream_collection(fd, path, out) : hand_out_collection(read, out);
  if (read.error != GridRead::Error::none)
    return out.add({{}, grid_error(read, path)}) && out.flush();
  return out.add({read.grid, {}}) && out.flush();
}

}  // namespace

bool is_skipped_line(std::string_view line) {
  const std::string_view t = trimmed(line);
  return t.empty() || t.front() == '#';
}

PuzzleLine read_puzzle_line(std::string_view line) {
  std::string puzzle = one_line_puzzle(line);
  if (!puzzle.empty()) return {std::move(puzzle), {}};
  return {{}, fault_text(line_fault(line))};
}

// Anything that exists under the name, or a name that can only be a path, is taken as the file
// meant, so that a FIFO, a folder, a device or a missing file is told as such rather than as a
// puzzle of the wrong length.
bool read_puzzle_argument(const std::string& argument, std::size_t batch, const TakePuzzles& take) {
  Batches out(batch, take);
  const PuzzleLine line = read_puzzle_line(argument);
  if (!line.puzzle.empty()) return out.add(line) && out.flush();
  const OpenedFile file = open_regular_file(argument);
  if (file.problem == FileProblem::missing && !looks_like_a_path(argument)) {
    return out.add(line) && out.flush();
  }
  if (file.fd < 0) return out.add({{}, "cannot read " + argument + ": " + file.why}) && out.flush();
  const bool taken = read_puzzle_file(file.fd, argument, out);
  ::close(file.fd);
  return taken;
}
