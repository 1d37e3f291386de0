#include "game/game_model.h"

#include <gtest/gtest.h>

#include "engine/pas_a_pas.h"

TEST(RulesTest, RepeatInRowColumnOrBox) {
  Cells grid{};
  grid[0] = 5;
  EXPECT_FALSE(se_repete(grid, 0));
  for (int other : {8, 72, 20}) {  // same row, same column, same box
    Cells g = grid;
    g[std::size_t(other)] = 5;
    EXPECT_TRUE(se_repete(g, 0)) << other;
    EXPECT_TRUE(se_repete(g, other)) << other;
    EXPECT_FALSE(sans_conflit(g)) << other;
  }
  grid[30] = 5;  // row 4, column 4: sees neither
  EXPECT_FALSE(se_repete(grid, 30));
  EXPECT_TRUE(sans_conflit(grid));
  EXPECT_FALSE(se_repete(grid, 1));  // an empty cell repeats nothing
}

TEST(GameModelTest, LayMakesCluesAndResetsLooks) {
  GameModel game;
  game.select({0, 1}, {0, 1});
  game.tape(3);
  HintRun painting;
  painting.display.pattern_cells = CellSet::of(2);
  game.show_run(painting);
  game.lay("7.." + std::string(78, '.'), couleur::gris_clair);
  EXPECT_EQ(game.cell(0, 0).chiffre, 7);
  EXPECT_TRUE(game.cell(0, 0).indice());
  EXPECT_EQ(game.cell(0, 0).origine, Origine::indice);
  EXPECT_EQ(game.cell(0, 1).chiffre, 0);
  EXPECT_EQ(game.cell(0, 1).encre, Encre::noir);
  EXPECT_EQ(game.cell(0, 1).corps, Corps::grille);
  EXPECT_EQ(game.couleur_indices(), couleur::gris_clair);
  EXPECT_EQ(game.grid(), "7" + std::string(80, '.'));
  EXPECT_EQ(game.filled_count(), 1);
}

TEST(GameModelTest, CandidateGridDrawnFromTheStoreOnlyWhenAsked) {
  GameModel game;
  game.lay("1" + std::string(80, '.'), couleur::gris_clair);
  PasAPas engine;
  engine.init_possibles(game.digits());
  engine.maj_possibles();
  HintRun run;
  run.display = engine.display();
  game.show_run(run);
  EXPECT_EQ(game.candidate_text(0, 1), "");  // emptied, not yet drawn
  engine.trace_possibles();
  run.display = engine.display();
  game.show_run(run);
  EXPECT_EQ(game.candidate_text(0, 0), "1");
  EXPECT_EQ(game.highlight(0, 0), code_gris_clair);
  EXPECT_EQ(game.candidate_text(0, 1), " .  2  3 \r 4  5  6 \r 7  8  9 ");
  EXPECT_EQ(game.candidate_text(8, 8), " 1  2  3 \r 4  5  6 \r 7  8  9 ");
  engine.possibles(9, 9, 5) = 0;  // the grid shows the store as it was drawn
  EXPECT_EQ(game.candidate_text(8, 8), " 1  2  3 \r 4  5  6 \r 7  8  9 ");
}

TEST(GameModelTest, WithoutAHostEveryQuestionIsAnsweredYes) {
  GameModel game;
  HintRun run;
  run.end = HintEnd::single;
  run.single = {Texte::singleton_nu, 1, 1, 5};
  EXPECT_EQ(game.play_run(run), Reponse::oui);
  run.end = HintEnd::completed;
  EXPECT_EQ(game.play_run(run), Reponse::ok);
}
