#include "io/grid_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/game_model.h"
#include "io/game_file.h"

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
      {"*---*\n|---|\n", GridRead::Error::no_symbol, 0},  // a frame alone
      {"|4.7|5a.|", GridRead::Error::bad_symbol, 'a'},
      {"1\t2\t3\t4\t5\t6\t7\t8\ty", GridRead::Error::bad_symbol, 'y'},
      {std::string(80, '.') + "-", GridRead::Error::bad_symbol, '-'},  // no frame in one line
      {"5 3 : 7", GridRead::Error::bad_symbol, ':'},       // a short grid file, not 3 cells
      {"u5 3 12", GridRead::Error::too_few_cells, '\0'},  // a short candidate grid
  };
  for (const Case& c : cases) {
    const GridRead r = read_grid_text(c.text);
    EXPECT_EQ(r.error, c.error) << c.text;
    EXPECT_EQ(r.bad, c.bad) << c.text;
    EXPECT_TRUE(r.grid.empty());
  }
}

TEST(GridFileTest, HugeInputIsNotReadToTheEnd) {
  std::istringstream blanks(std::string(grid_file_max_bytes + (1 << 20), ' '));
  EXPECT_EQ(read_grid(blanks).error, GridRead::Error::no_symbol);
  EXPECT_GT(blanks.rdbuf()->in_avail(), 0);
}

namespace {

std::string with_empty(std::string grid, char empty) {
  for (char& ch : grid) {
    if (ch == '.') ch = empty;
  }
  return grid;
}

// kGrid as Simple Sudoku frames it.
const std::string kFramed =
    "*-----------*\r\n"
    "|4.7|5..|2..|\r\n"
    "|..3|8.9|.5.|\r\n"
    "|695|.2.|...|\r\n"
    "|---+---+---|\r\n"
    "|5.4|1..|.9.|\r\n"
    "|.3.|...|.1.|\r\n"
    "|.1.|..4|3.6|\r\n"
    "|---+---+---|\r\n"
    "|...|.4.|861|\r\n"
    "|.5.|3.6|9..|\r\n"
    "|..6|..7|5.3|\r\n"
    "*-----------*\r\n";

}  // namespace

TEST(GridTextTest, EveryFormOfGridTextGivesTheSameGrid) {
  const std::string copied = copied_rows(kGrid, 0, 8);
  const std::string forms[] = {
      kFramed,
      "\n" + kFramed.substr(0, 60) + "\n\n" + kFramed.substr(60),  // blank lines between
      with_empty(kGrid, '0'),
      with_empty(kGrid, 'x'),
      with_empty(kGrid, 'X'),
      with_empty(kGrid, '*'),
      with_empty(kGrid, '_'),
      "  " + kGrid + "  \r\n",
      copied,
      grid_file_image(kGrid, {"#A someone"}),
  };
  for (const std::string& text : forms) {
    const GridRead r = read_grid_text(text);
    EXPECT_EQ(r.error, GridRead::Error::none) << text;
    EXPECT_EQ(r.grid, kGrid) << text;
    EXPECT_TRUE(r.collection.empty()) << text;
    for (std::size_t k = 0; k < 81; ++k) {
      const bool clue = kGrid[k] != '.';
      EXPECT_EQ(r.cells[k].origin, clue ? Origin::clue : Origin::none);
      EXPECT_EQ(r.cells[k].marks, 0);
    }
  }
}

TEST(GridTextTest, CopiedRowsReadBackAsTheSameGrid) {
  std::string one_empty = kGrid, corners = kGrid;
  for (char& ch : one_empty) ch = ch == '.' ? '9' : ch;
  one_empty[40] = '.';
  corners[0] = corners[8] = corners[72] = corners[80] = '.';
  const std::string grids[] = {kGrid,
                               "487561239123879654695423178564138792738692415912754386379245861"
                               "251386947846917523",
                               std::string(81, '.'),
                               one_empty,
                               corners,
                               "1" + std::string(80, '.'),
                               std::string(80, '.') + "1"};
  for (const std::string& grid : grids) {
    const std::string text = copied_rows(grid, 0, 8);
    const GridRead r = read_grid_text(text);
    EXPECT_EQ(r.error, GridRead::Error::none) << text;
    EXPECT_EQ(r.grid, grid) << text;
  }
  // Rows copied from the middle land at the top.
  EXPECT_EQ(read_grid_text(copied_rows(kGrid, 3, 4)).grid,
            kGrid.substr(27, 18) + std::string(63, '.'));
}

// The header lines of a puzzle are kept, in order; other comments are not.
TEST(GridTextTest, HeaderLinesAreKept) {
  const std::string text =
      "#A an author\r\n#Name: not a header\r\n#Date: a comment\r\n#D two\r\n#C three\r\n"
      "#B 2026-12-18\r\n#S four\r\n#L Easy\r\n#U https://example.org/\r\n" +
      kGrid + "\r\n";
  const GridRead r = read_grid_text(text);
  EXPECT_EQ(r.grid, kGrid);
  const std::vector<std::string> expected = {"#A an author",           "#D two",  "#C three",
                                             "#B 2026-12-18",          "#S four", "#L Easy",
                                             "#U https://example.org/"};
  EXPECT_EQ(r.header_lines, expected);
  EXPECT_EQ(read_grid_text(grid_file_image(kGrid, expected)).header_lines, expected);
}

// Groups of one digit are placed digits, longer groups open cells with those marks.
TEST(GridTextTest, CandidateGridGivesDigitsAndMarks) {
  std::string text = ".-----------.\n";
  for (std::size_t k = 0; k < 81; ++k) {
    text += kGrid[k] != '.' ? std::string(1, kGrid[k]) : k == 1 ? "128" : "19";
    text += k % 9 == 8 ? " |\n" : k % 3 == 2 ? " | " : " ";
  }
  text += "'-----------'\n";
  const GridRead r = read_grid_text(text);
  ASSERT_EQ(r.error, GridRead::Error::none) << text;
  EXPECT_EQ(r.grid, kGrid);
  EXPECT_EQ(r.cells[1].marks, (1u << 1) | (1u << 2) | (1u << 8));
  EXPECT_EQ(r.cells[4].marks, (1u << 1) | (1u << 9));
  EXPECT_TRUE(r.cells[0].clue());
  EXPECT_EQ(r.cells[0].marks, 0);
  EXPECT_FALSE(r.game);
}

TEST(GridTextTest, CollectionHoldsEveryLine) {
  const std::string second = std::string(80, '.') + "7";
  const GridRead r = read_grid_text("# a collection\n" + kGrid + "\n" + with_empty(second, '0') +
                                    "\r\n\n" + kGrid);
  ASSERT_EQ(r.error, GridRead::Error::none);
  EXPECT_EQ(r.collection_size(), 3u);
  EXPECT_EQ(r.grid, kGrid);
  EXPECT_EQ(collection_puzzle(r, 1).grid, second);
  EXPECT_EQ(collection_puzzle(r, 2).grid, kGrid);
  EXPECT_EQ(collection_puzzle(r, 1).cells[80].digit, 7);
  EXPECT_TRUE(r.bad_lines.empty());
}

// What follows a puzzle after a blank or a tab is a comment: sudoku-cli's lines with their
// ratings open as a collection.
TEST(GridTextTest, CollectionLinesMayEndInAComment) {
  const std::string second = std::string(80, '.') + "7";
  const GridRead r = read_grid_text(kGrid + " 1.2 hidden_single_box:47\n" + second +
                                    "\t= contradiction\r\n" + kGrid + "4.2 xy_wing:1\n");
  ASSERT_EQ(r.error, GridRead::Error::none);
  EXPECT_EQ(r.collection_size(), 2u);
  EXPECT_EQ(collection_puzzle(r, 1).grid, second);
  ASSERT_EQ(r.bad_lines.size(), 1u);  // no blank between the grid and the rest
  EXPECT_EQ(r.bad_lines[0].line, 3u);
  EXPECT_EQ(r.bad_lines[0].fault.length, 84u);
}

// Every line is read: a bad or cut line is told with its number and place, never dropped, and
// never makes the text another grid.
TEST(GridTextTest, CollectionTellsItsBadLines) {
  const std::string second = std::string(80, '.') + "7";
  const GridRead r =
      read_grid_text("#A someone\r\n" + kGrid + "\r\n" + kGrid.substr(0, 5) + "y" +
                     kGrid.substr(6) + "\r\n\t\r\n" + second + "\r\n" + kGrid.substr(0, 40));
  ASSERT_EQ(r.error, GridRead::Error::none);
  EXPECT_EQ(r.collection_size(), 2u);
  EXPECT_EQ(collection_puzzle(r, 1).grid, second);
  ASSERT_EQ(r.bad_lines.size(), 2u);
  EXPECT_EQ(r.bad_lines[0].line, 3u);
  EXPECT_EQ(r.bad_lines[0].before, 1u);
  EXPECT_EQ(r.bad_lines[0].fault.at, 5u);
  EXPECT_EQ(r.bad_lines[0].fault.bad, 'y');
  EXPECT_EQ(r.bad_lines[1].line, 6u);
  EXPECT_EQ(r.bad_lines[1].before, 2u);
  EXPECT_EQ(r.bad_lines[1].fault.length, 40u);
  EXPECT_EQ(r.bad_lines[1].fault.at, std::string::npos);
  // One good puzzle and a cut one is still a collection, of one puzzle.
  const GridRead cut = read_grid_text(kGrid + "\n" + kGrid.substr(0, 70));
  EXPECT_EQ(cut.collection_size(), 1u);
  EXPECT_EQ(cut.bad_lines.size(), 1u);
}

TEST(GameFileTest, RoundTripKeepsEveryCell) {
  std::array<GameCell, 81> cells{};
  for (std::size_t k = 0; k < 81; ++k) {
    if (kGrid[k] != '.') cells[k] = {kGrid[k] - '0', Origin::clue};
  }
  cells[1] = {8, Origin::player};
  cells[4] = {6, Origin::hint, Ink::black, TypeSize::hint};
  cells[5] = {3, Origin::solver};
  cells[7].marks = (1u << 1) | (1u << 3);
  cells[8] = {0, Origin::none, Ink::black, TypeSize::hint, 1u << 9};
  cells[9] = {0, Origin::clue};  // a clue cleared without protection keeps its colour
  cells[10].marks = 1u << 5;     // kept under a digit
  const std::vector<std::string> headers = {"#A someone", "#L Hard"};
  const std::string image = game_file_image(cells, headers);
  const GridRead r = read_grid_text(image);
  ASSERT_EQ(r.error, GridRead::Error::none) << image;
  EXPECT_TRUE(r.game);
  EXPECT_EQ(r.cells, cells) << image;
  EXPECT_EQ(r.header_lines, headers);
  // A clue in small letters, as a clue the player typed over was once written, is the player's.
  std::string older = image;
  older.replace(older.find("#~ G"), 4, "#~ g");
  EXPECT_EQ(read_grid_text(older).cells[0], (GameCell{4, Origin::player}));

  // The grid lines are SudoCue's: a clue its digit, the player's "u" and the digit, an open cell
  // its marks or every candidate.
  const std::string rows = image.substr(image.rfind("#~"));
  const std::string first_row = rows.substr(
      rows.find("\r\n") + 2, rows.find("\r\n", rows.find("\r\n") + 2) - rows.find("\r\n") - 2);
  EXPECT_EQ(first_row, "4 u8 7 5 u6 u3 2 13 123456789");
}

// A file of SudoCue's without our own lines: digits are clues, "u" digits the player's, groups
// the player's marks.
TEST(GameFileTest, SdxWithoutOurLinesReadsAsAGame) {
  std::string text = "#A someone\r\n";
  for (std::size_t k = 0; k < 81; ++k) {
    text += k == 1 ? "u8" : kGrid[k] != '.' ? std::string(1, kGrid[k]) : "369";
    text += k % 9 == 8 ? "\r\n" : " ";
  }
  const GridRead r = read_grid_text(text);
  ASSERT_EQ(r.error, GridRead::Error::none);
  EXPECT_FALSE(r.game);
  EXPECT_EQ(r.cells[1], (GameCell{8, Origin::player}));
  EXPECT_EQ(r.cells[4].marks, (1u << 3) | (1u << 6) | (1u << 9));
  EXPECT_EQ(r.cells[0], (GameCell{4, Origin::clue}));
}

// A finned X-wing's corner on a clue: the hints paint it as a pattern cell, and it stays a clue,
// kept as one by the game's file.
TEST(GameFileTest, ClueInAHintsPatternStaysAClueInTheGameFile) {
  const std::string puzzle =
      "7..4.5.2.5....2.......6...1...5....7....24...1..7..3..83...75..6.2......47..3...6";
  GameModel game;
  game.lay(puzzle, loaded_grid_colour);
  game.engine().hint_mode = true;
  game.play_hints();  // no window: every single is taken
  bool painted_clue = false;
  for (std::size_t k = 0; k < 81; ++k) {
    if (puzzle[k] == '.') continue;
    EXPECT_TRUE(game.cells()[k].clue()) << k;
    painted_clue = painted_clue || game.cells()[k].type_size == TypeSize::hint;
  }
  EXPECT_TRUE(painted_clue);
  const GridRead again = read_grid_text(game_file_image(game.cells(), game.header_lines()));
  ASSERT_EQ(again.error, GridRead::Error::none);
  for (std::size_t k = 0; k < 81; ++k) EXPECT_EQ(again.cells[k].origin, game.cells()[k].origin);
}
