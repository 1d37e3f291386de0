/*
 * Checks how candidates and highlight codes set in the engine reach the displayed game. Each test
 * loads a grid, changes candidates or colours, then reads the highlights back, with show() run
 * before the game's own cells or texts are read. The engine and highlight() number rows and
 * columns from 1, the game from 0.
 */
#include "fixtures.h"

class DisplayTest : public EngineTest {};

TEST_F(DisplayTest, CandidateTextIsThreeLinesOfThreePieces) {
  load("6" + std::string(80, '.'));
  set_candidates(2, 2, {1, 5, 9});
  set_candidates(3, 3, {});
  engine.trace_candidates();
  show();
  EXPECT_EQ(game.candidate_text(8, 8), " 1  2  3 \r 4  5  6 \r 7  8  9 ");
  EXPECT_EQ(game.candidate_text(1, 1), " 1  .  . \r .  5  . \r .  .  9 ");
  EXPECT_EQ(game.candidate_text(2, 2), " .  .  . \r .  .  . \r .  .  . ");
  EXPECT_EQ(highlight(9, 9), code_clear);
  EXPECT_EQ(game.candidate_text(0, 0), "6");
  EXPECT_EQ(highlight(1, 1), code_light_grey);
}

TEST_F(DisplayTest, ColourCodesPaintTheirGrids) {
  std::string puzzle(81, '.');
  // Index 28 is (4, 2) for the engine and (3, 1) for the game.
  puzzle[9 * 3 + 1] = '6';  // the cell code 4 paints stays a clue
  load(puzzle);
  for (int code : {code_magenta, code_light_green, code_light_grey, code_yellow}) {
    // The code doubles as the row, so no code overwrites another's cell.
    engine.colour_cell(code, 2, code);
    EXPECT_EQ(highlight(code, 2), code) << code;
  }
  show();
  const GameCell& hinted = game.cell(3, 1);
  EXPECT_TRUE(hinted.clue());
  EXPECT_EQ(hinted.ink, Ink::green);
  EXPECT_EQ(hinted.type_size, TypeSize::hint);
  EXPECT_EQ(game.current(), (CellPos{3, 1}));
  EXPECT_EQ(game.cell(2, 1).ink, Ink::black);
  EXPECT_EQ(game.cell(2, 1).type_size, TypeSize::grid);

  // Codes 1 and 2 leave the highlight clear and the current cell unmoved.
  engine.colour_cell(1, 1, 1);
  engine.colour_cell(1, 1, 2);
  EXPECT_EQ(highlight(1, 1), code_clear);
  show();
  EXPECT_EQ(game.current(), (CellPos{3, 1}));
  engine.colour_cell(3, 2, code_clear);
  EXPECT_EQ(highlight(3, 2), code_clear);
}

TEST_F(DisplayTest, ClearingHighlightsKeepsFilledAndEmptiedCells) {
  load("6" + std::string(80, '.'));
  engine.trace_candidates();
  set_candidates(5, 5, {});
  engine.colour_cell(5, 5, code_magenta);
  engine.colour_cell(5, 6, code_light_green);
  // (5, 5) has no candidates left and stays magenta; (5, 6) still has some and loses its green.
  engine.clear_colours();
  EXPECT_EQ(highlight(1, 1), code_light_grey);
  EXPECT_EQ(highlight(5, 5), code_magenta);
  EXPECT_EQ(highlight(5, 6), code_clear);
}
