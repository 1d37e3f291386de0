/*
 * Checks how cells are lit around the current one, how many of each digit remain, and what is
 * spoken for a cell. The fixture loads a small grid into a GameModel and selects its first cell;
 * cell_light then derives tint, marks and conflict sign from that selection and the options. Tests
 * that need other digits change the fixture's array and load it again.
 */
#include "game/highlights.h"

#include <gtest/gtest.h>

#include "game/cell_speech.h"

namespace {

GameCell digit(int d, Origin who) {
  GameCell x;
  x.digit = d;
  x.origin = who;
  return x;
}

// Marks are a bit set in which bit k stands for digit k: a mark of 5 is 1u << 5, or 32.
GameCell marked(unsigned marks) {
  GameCell x;
  x.marks = std::uint16_t(marks);
  return x;
}

// Row 1 holds 5 at column 1 (a clue) and at column 6 (the player's); 5 is a mark in r9c9 and in
// r2c2, which also has a 3.
class HighlightsTest : public ::testing::Test {
 protected:
  // The array and the game have been initialised by the time the constructor's body runs, although
  // they are declared further down.
  HighlightsTest() { lay(); }
  void lay(Ink ink_r1c6 = Ink::green) {
    cells[0] = digit(5, Origin::clue);
    cells[5] = digit(5, Origin::player);
    cells[5].ink = ink_r1c6;
    cells[80] = marked(1u << 5);
    cells[10] = marked((1u << 5) | (1u << 3));
    cells[40] = marked(1u << 3);
    game.resume_saved(cells, {}, level_colours[1], "");
    game.select({0, 0}, {0, 0});
  }
  std::array<GameCell, 81> cells{};
  GameModel game;
};

}  // namespace

TEST_F(HighlightsTest, UnitsThenTheCurrentDigitAndItsMarks) {
  const HighlightOptions all;
  struct Case {
    int row, col;
    Tint tint;
    unsigned marks;
  };
  // The current cell is r1c1 with its 5. At r1c6 the same digit wins over the unit tint, and r2c2
  // reports the mark 5 but not its 3. r9c9 lies outside the row, column and box, so it gets the
  // mark without a tint.
  const Case cases[] = {
      {0, 0, Tint::same_digit, 0}, {0, 5, Tint::same_digit, 0}, {0, 8, Tint::unit, 0},
      {8, 0, Tint::unit, 0},       {2, 2, Tint::unit, 0},       {1, 1, Tint::unit, 1u << 5},
      {8, 8, Tint::none, 1u << 5}, {4, 4, Tint::none, 0},       {3, 3, Tint::none, 0},
  };
  for (const Case& c : cases) {
    const CellLight light = cell_light(game, c.row, c.col, all);
    EXPECT_EQ(light.tint, c.tint) << c.row << c.col;
    EXPECT_EQ(light.marks, c.marks) << c.row << c.col;
  }
  // Each part is an option of its own.
  EXPECT_EQ(cell_light(game, 0, 8, {false, true, true}).tint, Tint::none);
  // With the digit option off, r1c6 falls back to the tint of its row, and the marks of that digit
  // go out as well.
  EXPECT_EQ(cell_light(game, 0, 5, {true, false, true}).tint, Tint::unit);
  EXPECT_EQ(cell_light(game, 8, 8, {true, false, true}).marks, 0u);
  // An empty current cell lights up no digit.
  game.select({4, 4}, {4, 4});
  // r1c6 is outside the units of r5c5, so no tint remains. r5c5 has a mark of 3, but without a
  // current digit no mark is lit.
  EXPECT_EQ(cell_light(game, 0, 5, all).tint, Tint::none);
  EXPECT_EQ(cell_light(game, 4, 4, all).marks, 0u);
}

// The two 5s of row 1 repeat: both are red by the rule.
TEST_F(HighlightsTest, ConflictSignOnRedDigitsOnly) {
  EXPECT_TRUE(cell_light(game, 0, 5, {}).conflict_sign);
  EXPECT_FALSE(cell_light(game, 0, 5, {true, true, false}).conflict_sign);
  EXPECT_FALSE(cell_light(game, 8, 8, {}).conflict_sign);  // no digit, nothing to frame
  cells[5] = GameCell{};
  game.resume_saved(cells, {}, level_colours[1], "");
  EXPECT_FALSE(cell_light(game, 0, 0, {}).conflict_sign);
}

TEST_F(HighlightsTest, DigitsLeftToPlace) {
  // Cells 46 to 53 take eight 9s and the next line adds two, ten in all: 9 - 10 would be -1, and
  // the count stops at 0.
  for (std::size_t col = 1; col < 9; ++col) cells[45 + col] = digit(9, Origin::player);
  cells[54] = cells[63] = digit(9, Origin::player);  // one too many: none left, not fewer
  game.resume_saved(cells, {}, level_colours[1], "");
  const std::array<int, 10> left = digits_left(game);
  // The array is indexed by the digit itself. Two 5s are placed, leaving 7; the cells that only
  // have 5 as a mark do not count.
  EXPECT_EQ(left[5], 7);
  EXPECT_EQ(left[9], 0);
  EXPECT_EQ(left[1], 9);
}

TEST_F(HighlightsTest, SpeechOfRowColumnThenDigitClueMarksOrEmpty) {
  // These are copies with the ink set by hand, so the wording is tested apart from the colours the
  // game gives. The clue keeps its origin, which is what adds "clue".
  GameCell clue = game.cell(0, 0), green = game.cell(0, 5), red = green;
  clue.ink = Ink::black;
  green.ink = Ink::green;
  red.ink = Ink::red;
  struct Case {
    GameCell cell;
    int row, col;
    const char *fr, *en;
  };
  // The spoken position comes from the row and column passed in: the clue copied from r1c1 is
  // announced as row 3, column 4.
  const Case cases[] = {
      {clue, 2, 3, "Ligne 3, colonne 4 : 5, indice", "Row 3, column 4: 5, clue"},
      {green, 0, 5, "Ligne 1, colonne 6 : 5", "Row 1, column 6: 5"},
      {red, 0, 5, "Ligne 1, colonne 6 : 5, faux", "Row 1, column 6: 5, wrong"},
      {game.cell(1, 1), 1, 1, "Ligne 2, colonne 2 : marques 3 5", "Row 2, column 2: marks 3 5"},
      {game.cell(8, 7), 8, 7, "Ligne 9, colonne 8 : vide", "Row 9, column 8: empty"},
  };
  Messages fr, en;
  fr.set_language(Language::fr);
  en.set_language(Language::en);
  for (const Case& c : cases) {
    EXPECT_EQ(cell_speech(c.cell, c.row, c.col, fr), c.fr);
    EXPECT_EQ(cell_speech(c.cell, c.row, c.col, en), c.en);
  }
}
