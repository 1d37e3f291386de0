#include "io/grid_file.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const std::string kGrid =
    "4.75..2....38.9.5.695.2....5.41...9..3.....1..1...43.6....4.861.5.3.69....6..75.3";

}  // namespace

TEST(GridFileTest, ImageIsNineLinesOfBlankAndSymbolEndedByCrLf) {
  const std::string image = grid_file_image(kGrid);
  ASSERT_EQ(image.size(), 180u);
  EXPECT_EQ(image.substr(0, 20), " 4 . 7 5 . . 2 . .\r\n");
  EXPECT_EQ(image.substr(160), " . . 6 . . 7 5 . 3\r\n");
  EXPECT_EQ(read_grid_text(image).grid, kGrid);
  std::string short_image = " 1 2 . . . . . . .\r\n";
  for (int i = 0; i < 8; ++i) short_image += " . . . . . . . . .\r\n";
  EXPECT_EQ(grid_file_image("12"), short_image);  // nothing shifts, the tail is empty cells
}

TEST(GridFileTest, LooseReadingOfLayouts) {
  struct Case {
    std::string text, grid;
  };
  const std::string dots(81, '.');
  const Case cases[] = {
      {kGrid, kGrid},                                                     // one line
      {kGrid.substr(0, 40) + "\r" + kGrid.substr(40), kGrid},             // CR alone
      {kGrid.substr(0, 40) + "\n\n" + kGrid.substr(40), kGrid},           // LF alone
      {"# Name: a puzzle\r\n" + kGrid + "\r\n", kGrid},                    // metadata line
      {"\xEF\xBB\xBF" + kGrid, kGrid},                                    // byte-order mark
      {std::string(81, '0'), dots},                                       // 0 is empty
      {"1 2\t3", "123" + dots.substr(3)},                                 // short: rest empty
      {kGrid + "999", kGrid},                                             // the first 81
      {kGrid + "xyz", kGrid},                                             // nothing read after
  };
  for (const Case& c : cases) {
    const GridRead r = read_grid_text(c.text);
    EXPECT_EQ(r.error, GridRead::Error::none) << c.text;
    EXPECT_EQ(r.grid, c.grid) << c.text;
  }
}

TEST(GridFileTest, BadContentIsRejected) {
  struct Case {
    std::string text;
    GridRead::Error error;
    char bad;
  };
  const Case cases[] = {
      {"", GridRead::Error::no_symbol, 0},
      {"  \r\n\r\n# only a comment\n", GridRead::Error::no_symbol, 0},
      {"12a4", GridRead::Error::bad_symbol, 'a'},
      {std::string("\x00\x01\x02", 3), GridRead::Error::bad_symbol, '\0'},
      {"\xEF\xBB", GridRead::Error::bad_symbol, '\xEF'},
  };
  for (const Case& c : cases) {
    const GridRead r = read_grid_text(c.text);
    EXPECT_EQ(r.error, c.error) << c.text;
    EXPECT_EQ(r.bad, c.bad) << c.text;
    EXPECT_TRUE(r.grid.empty());
  }
}

TEST(GridFileTest, HugeInputIsNotReadToTheEnd) {
  std::istringstream blanks(std::string(8 << 20, ' '));
  EXPECT_EQ(read_grid(blanks).error, GridRead::Error::no_symbol);
  EXPECT_GT(blanks.rdbuf()->in_avail(), 0);
}
