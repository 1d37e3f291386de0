#include "io/grid_file.h"

#include <sstream>

namespace {

bool is_line_end(char ch) { return ch == '\r' || ch == '\n'; }
bool is_blank(char ch) { return ch == ' ' || ch == '\t'; }

// After a first byte 0xEF: true, with the mark consumed, when the text starts with a UTF-8 mark.
bool skip_byte_order_mark(std::istream& in) {
  char rest[2];
  if (in.peek() != 0xBB) return false;
  in.read(rest, 2);
  return in && rest[1] == '\xBF';
}

}  // namespace

GridRead read_grid(std::istream& in) {
  GridRead r;
  if (!in) {
    r.error = GridRead::Error::unreadable;
    return r;
  }
  bool line_start = true, in_comment = false;
  std::size_t bytes = 0;
  for (char ch; r.grid.size() < 81 && bytes < grid_file_max_bytes && in.get(ch); ++bytes) {
    if (bytes == 0 && ch == '\xEF' && skip_byte_order_mark(in)) continue;
    if (is_line_end(ch)) {
      line_start = true;
      in_comment = false;
      continue;
    }
    if (line_start && ch == '#') in_comment = true;
    line_start = false;
    if (in_comment || is_blank(ch)) continue;
    if (ch == '.' || ch == '0') {
      r.grid += '.';
    } else if (ch >= '1' && ch <= '9') {
      r.grid += ch;
    } else {
      r.error = GridRead::Error::bad_symbol;
      r.bad = ch;
      r.grid.clear();
      return r;
    }
  }
  if (in.bad()) {
    r.error = GridRead::Error::unreadable;
  } else if (r.grid.empty()) {
    r.error = GridRead::Error::no_symbol;
  } else {
    r.grid.resize(81, '.');
  }
  return r;
}

GridRead read_grid_text(std::string_view text) {
  std::istringstream in{std::string(text)};
  return read_grid(in);
}

std::string grid_file_image(std::string_view grid) {
  std::string image;
  image.reserve(180);
  for (std::size_t k = 0; k < 81; ++k) {
    const char ch = k < grid.size() ? grid[k] : ' ';
    image += ' ';
    image += (ch >= '1' && ch <= '9') ? ch : '.';
    if (k % 9 == 8) image += "\r\n";
  }
  return image;
}
