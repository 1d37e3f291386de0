/*
 * Checks the sentence rating_text builds from a Rating: tenths printed with one decimal in the
 * language's own separator, so 42 gives 4.2 or 4,2, and then the hardest step. One Rating is
 * changed field by field, so each expectation depends on the assignments above it.
 */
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
  r.end = Rating::End::contradiction;
  EXPECT_EQ(rating_text(r, Language::en), "Difficulty: none, the grid has no single solution");
}

}  // namespace
