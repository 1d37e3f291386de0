/*
 * Cuts the bytes of a descriptor into lines: next() consumes the span from begin_ to end_ and
 * calls fill() for more only once it is used up, so a line may be pieced together from several
 * reads.
 */
#include "line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

LineReader::LineReader(int fd, std::size_t max_line)
    : fd_(fd), max_line_(max_line), buffer_(std::size_t(1) << 16) {}

bool LineReader::fill() {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n > 0) {
      begin_ = 0;
      end_ = std::size_t(n);
      return true;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {  // an input left non-blocking by its writer
      // Waits without a time limit instead of spinning on read().
      pollfd wait{fd_, POLLIN, 0};
      ::poll(&wait, 1, -1);
      continue;
    }
    error_ = errno;
    return false;
  }
}

LineReader::Got LineReader::next(std::string* line) {
  line->clear();
  for (;;) {
    if (begin_ == end_ && !fill()) {
      // A last line without a line feed is still handed out; the call after it reports the end.
      if (error_ != 0) return Got::failed;
      skipping_ = false;
      return line->empty() ? Got::end : Got::line;
    }
    const char* start = buffer_.data() + begin_;
    const auto* feed = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    const std::size_t n = feed != nullptr ? std::size_t(feed - start) : end_ - begin_;
    begin_ += n + (feed != nullptr ? 1 : 0);
    if (skipping_) {
      skipping_ = feed == nullptr;
      continue;
    }
    // Tested before appending, so the kept text never exceeds max_line_.
    if (line->size() + n > max_line_) {
      line->clear();
      skipping_ = feed == nullptr;
      return Got::too_long;
    }
    line->append(start, n);
    if (feed != nullptr) return Got::line;
  }
}
