/*
 * Checks the digit rule on bare 81-cell grids, then drives a GameModel through selecting, typing,
 * laying a puzzle and showing hint runs, and reads the result back cell by cell. The engine's
 * candidates reach the game through the display carried by a HintRun, so a run has to be shown
 * again after the engine draws.
 */
#include "game/game_model.h"

#include <gtest/gtest.h>

#include "engine/hint_engine.h"

TEST(RulesTest, RepeatInRowColumnOrBox) {
  Cells grid{};
  grid[0] = 5;
  EXPECT_FALSE(digit_repeats(grid, 0));
  // An index is 9 * row + col, both from 0: against cell 0 these are row 0 column 8, row 8 column
  // 0, and row 2 column 2.
  for (int other : {8, 72, 20}) {  // same row, same column, same box
    Cells g = grid;
    g[std::size_t(other)] = 5;
    EXPECT_TRUE(digit_repeats(g, 0)) << other;
    EXPECT_TRUE(digit_repeats(g, other)) << other;
    EXPECT_FALSE(keeps_rule(g)) << other;
  }
  grid[30] = 5;  // row 4, column 4: sees neither
  EXPECT_FALSE(digit_repeats(grid, 30));
  EXPECT_TRUE(keeps_rule(grid));
  EXPECT_FALSE(digit_repeats(grid, 1));  // an empty cell repeats nothing
}

TEST(GameModelTest, LayMakesCluesAndResetsLooks) {
  GameModel game;
  // Typing goes to the selected cell, so select comes first. The typed 3 and the painted run are
  // leftovers that the puzzle laid below has to wipe out.
  game.select({0, 1}, {0, 1});
  game.type_digit(3);
  HintRun painting;
  painting.display.pattern_cells = CellSet::of(2);
  game.show_run(painting);
  game.lay("7.." + std::string(78, '.'), rgb::light_grey);
  EXPECT_EQ(game.cell(0, 0).digit, 7);
  EXPECT_TRUE(game.cell(0, 0).clue());
  EXPECT_EQ(game.cell(0, 0).origin, Origin::clue);
  EXPECT_EQ(game.cell(0, 1).digit, 0);
  EXPECT_EQ(game.cell(0, 1).ink, Ink::black);
  EXPECT_EQ(game.cell(0, 1).type_size, TypeSize::grid);
  EXPECT_EQ(game.clue_colour(), rgb::light_grey);
  EXPECT_EQ(game.grid(), "7" + std::string(80, '.'));
  EXPECT_EQ(game.filled_count(), 1);
}

TEST(GameModelTest, CandidateGridDrawnFromTheStoreOnlyWhenAsked) {
  GameModel game;
  game.lay("1" + std::string(80, '.'), rgb::light_grey);
  HintEngine engine;
  engine.init_candidates(game.digits());
  engine.refresh_candidates();
  HintRun run;
  run.display = engine.display();
  game.show_run(run);
  EXPECT_EQ(game.candidate_text(0, 1), "");  // emptied, not yet drawn
  engine.trace_candidates();
  run.display = engine.display();
  game.show_run(run);
  EXPECT_EQ(game.candidate_text(0, 0), "1");
  EXPECT_EQ(game.highlight(0, 0), code_light_grey);
  // The 1 in the first cell rules out 1 along its row. A dot holds the place of the missing digit,
  // and \r parts the three lines.
  EXPECT_EQ(game.candidate_text(0, 1), " .  2  3 \r 4  5  6 \r 7  8  9 ");
  EXPECT_EQ(game.candidate_text(8, 8), " 1  2  3 \r 4  5  6 \r 7  8  9 ");
  // The store counts rows and columns from 1, so 9, 9 is the game's cell (8, 8).
  engine.candidate_store(9, 9, 5) = 0;  // the grid shows the store as it was drawn
  EXPECT_EQ(game.candidate_text(8, 8), " 1  2  3 \r 4  5  6 \r 7  8  9 ");
}

TEST(GameModelTest, WithoutAHostEveryQuestionIsAnsweredYes) {
  GameModel game;
  HintRun run;
  run.end = HintEnd::single;
  run.single = {TextKey::naked_single, 1, 1, 5};
  EXPECT_EQ(game.play_run(run), Reply::yes);
  // The single is still set in the run, but the end decides the reply: ok here, not yes.
  run.end = HintEnd::completed;
  EXPECT_EQ(game.play_run(run), Reply::ok);
}
