#include "io/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace {

OpenedFile failure(FileProblem problem, int error = 0) {
  OpenedFile f;
  f.problem = problem;
  f.why = error != 0 ? std::strerror(error) : "not a regular file";
  return f;
}

OpenedFile system_failure(int error) {
  return failure(error == ENOENT || error == ENOTDIR ? FileProblem::missing : FileProblem::failed,
                 error);
}

}  // namespace

// The kind is looked at before the open, so that no device is ever opened, and again on the
// file opened, in case the name was given to something else in between.  O_NONBLOCK keeps that
// open from waiting on a FIFO; it means nothing for a regular file.
OpenedFile open_regular_file(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return system_failure(errno);
  if (!S_ISREG(st.st_mode)) return failure(FileProblem::not_regular);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return system_failure(errno);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return failure(FileProblem::not_regular);
  }
  OpenedFile f;
  f.fd = fd;
  return f;
}

FileBytes read_regular_file(const std::string& path, std::size_t max_bytes) {
  const OpenedFile file = open_regular_file(path);
  FileBytes out;
  out.problem = file.problem;
  out.why = file.why;
  if (file.fd < 0) return out;
  char buffer[4096];
  // One byte more than the bound tells a file that is too large from one that fills it.
  while (out.bytes.size() <= max_bytes) {
    const ssize_t n =
        ::read(file.fd, buffer, std::min(sizeof buffer, max_bytes + 1 - out.bytes.size()));
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.problem = FileProblem::failed;
      out.why = std::strerror(errno);
      out.bytes.clear();
      break;
    }
    out.bytes.append(buffer, std::size_t(n));
  }
  if (out.bytes.size() > max_bytes) {
    struct stat st {};
    out.problem = FileProblem::too_large;
    out.size = ::fstat(file.fd, &st) == 0 && std::size_t(st.st_size) > max_bytes
                   ? std::size_t(st.st_size)
                   : out.bytes.size();
    out.why = "larger than " + std::to_string(max_bytes >> 20) + " MiB";
    out.bytes.clear();
  }
  ::close(file.fd);
  return out;
}
