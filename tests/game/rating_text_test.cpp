#include "game/rating_text.h"

#include <gtest/gtest.h>

namespace {

TEST(RatingText, NamesTheHardestStepInEitherLanguage) {
  Rating r;
  r.tenths = 42;
  r.hardest = RatedStep::xy_wing;
  EXPECT_EQ(rating_text(r, Language::en), "Difficulty 4.2: XY-wing");
  EXPECT_EQ(rating_text(r, Language::fr), "Difficulté 4,2 : XY-wing");
  r.end = Rating::End::beyond;
  r.hardest = RatedStep::hidden_pair;
  r.tenths = 34;
  EXPECT_EQ(rating_text(r, Language::en), "Difficulty more than 3.4: Hidden pair");
  EXPECT_EQ(rating_text(r, Language::fr), "Difficulté supérieure à 3,4 : Paire cachée");
  r.tenths = 0;  // an empty grid: no first step is ours
  EXPECT_EQ(rating_text(r, Language::en), "Difficulty: beyond the program's techniques");
  EXPECT_EQ(rating_text(r, Language::fr), "Difficulté : au-delà des techniques du programme");
  r.end = Rating::End::several;
  EXPECT_EQ(rating_text(r, Language::en), "Difficulty: none, the grid has several solutions");
  EXPECT_EQ(rating_text(r, Language::fr), "Difficulté : aucune, la grille a plusieurs solutions");
  r.end = Rating::End::unsolvable;
  EXPECT_EQ(rating_text(r, Language::en), "Difficulty: none, the grid has no solution");
  EXPECT_EQ(rating_text(r, Language::fr), "Difficulté : aucune, la grille n'a pas de solution");
  // A chain is worth its step's value and its length.
  r.end = Rating::End::solved;
  r.tenths = 73;
  r.hardest = RatedStep::forcing_chain;
  EXPECT_EQ(rating_text(r, Language::en), "Difficulty 7.3: Forcing chain");
  EXPECT_EQ(rating_text(r, Language::fr), "Difficulté 7,3 : Chaîne forcée");
}

}  // namespace
