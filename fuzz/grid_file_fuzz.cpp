// The grid-file reader on any bytes: from a stream and from a text it reads the same grid, a
// grid read is 81 cell symbols, and the file image of any grid reads back as that grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "io/grid_file.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

bool is_cell_symbol(char ch) { return ch == '.' || (ch >= '1' && ch <= '9'); }

void check_read(const GridRead& r) {
  switch (r.error) {
    case GridRead::Error::none:
      require(r.grid.size() == 81);
      for (char ch : r.grid) require(is_cell_symbol(ch));
      break;
    case GridRead::Error::bad_symbol:
      require(r.grid.empty() && !is_cell_symbol(r.bad) && r.bad != '0');
      break;
    case GridRead::Error::no_symbol:
      require(r.grid.empty());
      break;
    case GridRead::Error::unreadable:
      require(false);  // a string stream always reads
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const GridRead from_text = read_grid_text(text);
  check_read(from_text);
  std::istringstream in{std::string(text)};
  const GridRead from_stream = read_grid(in);
  require(from_stream.error == from_text.error && from_stream.grid == from_text.grid &&
          from_stream.bad == from_text.bad);

  if (from_text.error == GridRead::Error::none) {
    const GridRead again = read_grid_text(grid_file_image(from_text.grid));
    require(again.error == GridRead::Error::none && again.grid == from_text.grid);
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
