// The grid-text reader on any bytes: from a stream and from a text it reads the same grid, a
// grid read is 81 cell symbols that its cells agree with, a collection is whole puzzles and its
// bad lines in order, a fault leaves nothing read, and the
// file image, the copied rows and the game file of what was read read back as the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "io/game_file.h"
#include "io/grid_file.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

bool is_cell_symbol(char ch) { return ch == '.' || (ch >= '1' && ch <= '9'); }

void check_grid(const GridRead& r) {
  require(r.grid.size() == 81);
  for (std::size_t k = 0; k < 81; ++k) {
    require(is_cell_symbol(r.grid[k]));
    require(r.cells[k].digit == (r.grid[k] == '.' ? 0 : r.grid[k] - '0'));
    require(r.cells[k].marks < (1u << 10) && (r.cells[k].marks & 1u) == 0);
  }
  for (const std::string& line : r.header_lines) {
    require(line.size() >= 2 && line[0] == '#' && line.find_first_of("\r\n") == std::string::npos);
  }
}

void check_read(const GridRead& r) {
  switch (r.error) {
    case GridRead::Error::none:
      check_grid(r);
      require(r.collection.size() % 81 == 0);
      require(r.collection_size() + r.bad_lines.size() >= 2 || r.collection.empty());
      for (std::size_t k = 0; k < r.collection_size(); ++k) check_grid(collection_puzzle(r, k));
      require(r.collection.empty() || r.collection.substr(0, 81) == r.grid);
      for (std::size_t i = 0; i < r.bad_lines.size(); ++i) {
        require(r.bad_lines[i].before <= r.collection_size());
        require(i == 0 || r.bad_lines[i].line > r.bad_lines[i - 1].line);
      }
      break;
    case GridRead::Error::bad_symbol:
      require(r.line > 0 && !is_cell_symbol(r.bad));
      break;
    case GridRead::Error::unreadable:
    case GridRead::Error::too_large:
      require(false);  // a text is always there, and whole
      break;
    default:
      break;
  }
  if (r.error != GridRead::Error::none) require(r.grid.empty() && r.collection.empty() && !r.game);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const GridRead from_text = read_grid_text(text);
  check_read(from_text);
  std::istringstream in{std::string(text)};
  const GridRead from_stream = read_grid(in);
  require(from_stream.error == from_text.error && from_stream.grid == from_text.grid &&
          from_stream.bad == from_text.bad && from_stream.line == from_text.line);

  if (from_text.error == GridRead::Error::none) {
    const GridRead again = read_grid_text(grid_file_image(from_text.grid, from_text.header_lines));
    require(again.error == GridRead::Error::none && again.grid == from_text.grid);
    require(again.header_lines == from_text.header_lines);
    const GridRead pasted = read_grid_text(copied_rows(from_text.grid, 0, 8));
    require(pasted.error == GridRead::Error::none && pasted.grid == from_text.grid);
    const GridRead game = read_grid_text(game_file_image(from_text.cells, from_text.header_lines));
    require(game.error == GridRead::Error::none && game.game && game.cells == from_text.cells);
    require(game.header_lines == from_text.header_lines);
  }

  // The image of any 81 symbols: 9 lines of 9 " s" pairs and CR LF, read back as those cells.
  const std::string image = grid_file_image(text);
  require(image.size() == 9 * (2 * 9 + 2));
  const GridRead back = read_grid_text(image);
  require(back.error == GridRead::Error::none);
  for (std::size_t k = 0; k < 81; ++k) {
    const char ch = k < text.size() ? text[k] : ' ';
    require(back.grid[k] == (ch >= '1' && ch <= '9' ? ch : '.'));
  }
  return 0;
}
