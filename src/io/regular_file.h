// Opening only regular files for reading.  A FIFO blocks the open until someone writes to it, a
// device may never end and a folder holds no text: each of them gets an error instead.
#pragma once

#include <cstddef>
#include <string>

enum class FileProblem { none, missing, not_regular, failed, too_large };

struct OpenedFile {
  int fd = -1;  // open for reading when the problem is none; the caller closes it
  FileProblem problem = FileProblem::none;
  std::string why;  // the reason in English, for a command line
};

OpenedFile open_regular_file(const std::string& path);

struct FileBytes {
  std::string bytes;
  FileProblem problem = FileProblem::none;
  std::string why;
  std::size_t size = 0;  // of a file too large, in bytes
};

// A regular file of at most `max_bytes`, or why it cannot be read: a larger one is too large,
// never cut.
FileBytes read_regular_file(const std::string& path, std::size_t max_bytes);
