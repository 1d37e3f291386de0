// Reading standard input (or any file descriptor) line by line in bounded memory: a line longer
// than the bound is reported as soon as the bound is passed, and the rest of it is skipped
// without being kept.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class LineReader {
 public:
  enum class Got { line, too_long, end, failed };

  LineReader(int fd, std::size_t max_line);

  // The next line without its line feed; `failed` leaves the reason in error().
  Got next(std::string* line);
  int error() const { return error_; }

 private:
  bool fill();  // false at the end of the input or on a read error

  int fd_;
  std::size_t max_line_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;  // the bytes of buffer_ not handed out yet
  bool skipping_ = false;            // inside a line that was too long
  int error_ = 0;
};
