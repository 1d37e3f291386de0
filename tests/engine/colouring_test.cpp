#include <vector>

#include "fixtures.h"

namespace {

struct Cell {
  int l, c;
};

struct Digit {
  int k;
  std::vector<Cell> places;  // the only cells holding k
};

}  // namespace

// An empty grid in which a few digits keep only the places given; the strong links follow
// from the candidates.
class ColouringTest : public EngineTest {
 protected:
  void SetUp() override { engine.hint_mode = true; }

  std::string colour(std::initializer_list<Digit> digits) {
    load(std::string(81, '.'));
    for (const Digit& d : digits) {
      for (int l = 1; l <= 9; ++l) {
        for (int c = 1; c <= 9; ++c) {
          bool kept = false;
          for (Cell x : d.places) kept = kept || (x.l == l && x.c == c);
          if (!kept) remove_candidate(l, c, d.k);
        }
      }
    }
    engine.build_strong_links();
    const CandidateStore before = engine.candidate_store;
    const bool result = engine.simple_colouring();
    std::string removed = removed_between(before, engine.candidate_store);
    EXPECT_EQ(result, !removed.empty());
    EXPECT_EQ(engine.colours, (std::array<std::int16_t, 82>{}));
    return removed;
  }
};

// Chain (1, 1) = (1, 2) by box 1, (1, 2) = (5, 2) by column 2; row 1 holds 5 four times, and
// (1, 5) and (1, 8) see both colours.
const Digit kTrap{5, {{1, 1}, {1, 2}, {5, 2}, {1, 5}, {1, 8}}};

TEST_F(ColouringTest, Trap_TakesTheDigitFromEveryCellThatSeesBothColours) {
  EXPECT_EQ(colour({kTrap}), "r1c5-5 r1c8-5");
  EXPECT_EQ(highlight(1, 1), code_light_green);
  EXPECT_EQ(highlight(1, 2), code_yellow);
  EXPECT_EQ(highlight(5, 2), code_light_green);
  EXPECT_EQ(highlight(1, 5), code_clear);  // the trapped cells are reset by the display
  EXPECT_EQ(highlight(1, 8), code_clear);
}

// Chain (1, 1) - (5, 1) - (5, 5) - (6, 6) - (1, 6) by column 1, row 5, box 5 and column 6: the
// first colour holds (1, 1) and (1, 6), which share row 1; (1, 9) sees only that colour.
TEST_F(ColouringTest, Wrap_TakesTheDigitFromEveryCellOfTheColourThatSeesItself) {
  EXPECT_EQ(colour({{5, {{1, 1}, {5, 1}, {5, 5}, {6, 6}, {1, 6}, {1, 9}}}}),
            "r1c1-5 r1c6-5 r5c5-5");
  EXPECT_EQ(highlight(5, 1), code_yellow);
  EXPECT_EQ(highlight(6, 6), code_yellow);
}

// The trap chain grown by (5, 2) - (5, 7) - (1, 7): (1, 1) and (1, 7) now share a colour and
// row 1, yet only the trap acts.
TEST_F(ColouringTest, TrapIsTriedBeforeWrap) {
  EXPECT_EQ(colour({{5, {{1, 1}, {1, 2}, {5, 2}, {1, 5}, {5, 7}, {1, 7}}}}), "r1c5-5");
}

// Digit 2 has a strong link but neither rule applies; digit 5 is tried next.
TEST_F(ColouringTest, DigitsWhoseClustersRemoveNothingAreSkipped) {
  EXPECT_EQ(colour({{2, {{1, 1}, {1, 2}}}}), "");
  EXPECT_EQ(colour({}), "");
  EXPECT_EQ(colour({{2, {{1, 1}, {1, 2}}}, kTrap}), "r1c5-5 r1c8-5");
}

// Cells 1, 2 and 3 linked in a triangle (an inconsistent table): going depth first, cell 3 is
// reached through cell 2 before cell 1's own loop gets to it.
TEST_F(ColouringTest, ColourFromGoesDepthFirstInNumberOrder) {
  load(std::string(81, '.'));
  for (auto [i, j] : {std::pair{1, 2}, {1, 3}, {2, 3}, {3, 40}}) {
    engine.strong_link_flag(i, j, 5) = engine.strong_link_flag(j, i, 5) = 1;
  }
  engine.colours[1] = 1;
  engine.colour_from(1, 5);
  EXPECT_EQ(engine.colours[2], -1);
  EXPECT_EQ(engine.colours[3], 1);
  EXPECT_EQ(engine.colours[40], -1);
  EXPECT_EQ(engine.colours[4], 0);
  engine.reset_colours();
  EXPECT_EQ(engine.colours, (std::array<std::int16_t, 82>{}));
}

// Cells (1, 1), (1, 5) and (5, 9) linked in a triangle (an inconsistent table), digit 5 nowhere
// else: each start gives another colouring, and only the third, from (5, 9), puts the two cells
// of row 1 in one colour.
TEST_F(ColouringTest, ClustersThatDoNotAlternateAreTriedFromEveryStart) {
  load(std::string(81, '.'));
  for (int n = 1; n <= 81; ++n) {
    if (n != 1 && n != 5 && n != 45) remove_candidate(row_of(n), column_of(n), 5);
  }
  for (auto [i, j] : {std::pair{1, 5}, {1, 45}, {5, 45}}) {
    engine.strong_link_flag(i, j, 5) = engine.strong_link_flag(j, i, 5) = 1;
  }
  const CandidateStore before = engine.candidate_store;
  EXPECT_TRUE(engine.simple_colouring());
  EXPECT_EQ(removed_between(before, engine.candidate_store), "r1c1-5 r1c5-5");
}
