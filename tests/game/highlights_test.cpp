#include "game/highlights.h"

#include <gtest/gtest.h>

#include "game/cell_speech.h"

namespace {

// Row 1 holds 5 at column 1 (a clue) and at column 6 (the player's); 5 is a mark in r9c9 and in
// r2c2, which also has a 3.
GameModel game_with_fives() {
  GameModel game;
  game.lay("5" + std::string(80, '.'), couleur::jaune);
  game.cell(0, 5) = {5, false, Origine::joueur, Encre::vert};
  game.cell(8, 8).marques = 1u << 5;
  game.cell(1, 1).marques = (1u << 5) | (1u << 3);
  game.cell(4, 4).marques = 1u << 3;
  return game;
}

}  // namespace

TEST(HighlightsTest, UnitsThenTheCurrentDigitAndItsMarks) {
  GameModel game = game_with_fives();
  game.select({0, 0});
  const HighlightOptions all;
  struct Case {
    int row, col;
    Tint tint;
    unsigned marks;
  };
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
  EXPECT_EQ(cell_light(game, 0, 5, {true, false, true}).tint, Tint::unit);
  EXPECT_EQ(cell_light(game, 8, 8, {true, false, true}).marks, 0u);
  // An empty current cell lights up no digit.
  game.select({4, 4});
  EXPECT_EQ(cell_light(game, 0, 5, all).tint, Tint::none);
  EXPECT_EQ(cell_light(game, 4, 4, all).marks, 0u);
}

TEST(HighlightsTest, ConflictSignOnRedDigitsOnly) {
  GameModel game = game_with_fives();
  game.cell(0, 5).encre = Encre::rouge;
  EXPECT_TRUE(cell_light(game, 0, 5, {}).conflict_sign);
  EXPECT_FALSE(cell_light(game, 0, 0, {}).conflict_sign);
  EXPECT_FALSE(cell_light(game, 0, 5, {true, true, false}).conflict_sign);
  game.cell(3, 3).encre = Encre::rouge;  // a cleared cell keeps its colour, but shows no digit
  EXPECT_FALSE(cell_light(game, 3, 3, {}).conflict_sign);
}

TEST(HighlightsTest, DigitsLeftToPlace) {
  GameModel game = game_with_fives();
  for (int col = 1; col < 9; ++col) game.cell(5, col).chiffre = 9;
  game.cell(6, 0).chiffre = 9;
  game.cell(7, 0).chiffre = 9;  // one too many: none left, not fewer
  const std::array<int, 10> left = digits_left(game);
  EXPECT_EQ(left[5], 7);
  EXPECT_EQ(left[9], 0);
  EXPECT_EQ(left[1], 9);
}

TEST(CellSpeechTest, RowColumnThenDigitClueMarksOrEmpty) {
  const GameModel game = game_with_fives();
  CaseJeu red = game.cell(0, 5);
  red.encre = Encre::rouge;
  struct Case {
    CaseJeu cell;
    int row, col;
    const char *fr, *en;
  };
  const Case cases[] = {
      {game.cell(0, 0), 2, 3, "Ligne 3, colonne 4 : 5, indice", "Row 3, column 4: 5, clue"},
      {game.cell(0, 5), 0, 5, "Ligne 1, colonne 6 : 5", "Row 1, column 6: 5"},
      {red, 0, 5, "Ligne 1, colonne 6 : 5, faux", "Row 1, column 6: 5, wrong"},
      {game.cell(1, 1), 1, 1, "Ligne 2, colonne 2 : marques 3 5", "Row 2, column 2: marks 3 5"},
      {game.cell(8, 7), 8, 7, "Ligne 9, colonne 8 : vide", "Row 9, column 8: empty"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cell_speech(c.cell, c.row, c.col, "Fr"), c.fr);
    EXPECT_EQ(cell_speech(c.cell, c.row, c.col, "En"), c.en);
  }
}
