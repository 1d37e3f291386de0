#include "fixtures.h"

class SinglesTest : public EngineTest {
 protected:
  void SetUp() override {
    host.answer = [](const ShownMessage&) { return Reply::no; };
    load(std::string(81, '.'));
  }

  // Leaves digit k in line cells only at `keep` (1-based index along the unit).
  void confine(int unit, int k, int keep) {
    for (int i = 0; i < 9; ++i) {
      if (i + 1 != keep) remove_candidate(unit_cells[unit][i].l, unit_cells[unit][i].c, k);
    }
  }

  std::string first_hint() {
    EXPECT_TRUE(engine.naked_single() || engine.hidden_single());
    play_here(HintEnd::single);
    return host.shown_messages.empty() ? "" : host.shown_messages[0].text;
  }
};

TEST_F(SinglesTest, NakedSingleWinsOverHiddenSingle) {
  confine(0, 2, 5);                                       // hidden single 2 at (1, 5)
  set_candidates(6, 7, {4});
  EXPECT_EQ(first_hint(), "Naked single L6 C7 4");
}

TEST_F(SinglesTest, RowsBeforeColumnsBeforeBoxes) {
  confine(9 + 0, 1, 5);                                   // column 1: digit 1 only at (5, 1)
  confine(8, 2, 5);                                       // row 9: digit 2 only at (9, 5)
  EXPECT_FALSE(engine.naked_single());
  EXPECT_EQ(first_hint(), "Hidden single L9 C5 2");
}

TEST_F(SinglesTest, ColumnsBeforeBoxes) {
  confine(18 + 0, 1, 9);                                  // box 1: digit 1 only at (3, 3)
  confine(9 + 8, 2, 4);                                   // column 9: digit 2 only at (4, 9)
  EXPECT_EQ(first_hint(), "Hidden single L4 C9 2");
}

TEST_F(SinglesTest, DigitLoopIsOuter) {
  confine(1, 4, 6);                                       // row 2: digit 4 only at (2, 6)
  confine(7, 3, 2);                                       // row 8: digit 3 only at (8, 2)
  // Row 8 wins over row 2 because 3 is tried before 4.
  EXPECT_EQ(first_hint(), "Hidden single L8 C2 3");
}

TEST_F(SinglesTest, BoxSingleAndItsDigitPlacedInTheStore) {
  confine(18 + 8, 7, 5);                                  // box 9: digit 7 only at (8, 8)
  EXPECT_EQ(first_hint(), "Hidden single L8 C8 7");
  EXPECT_EQ(engine.candidate_store(8, 8, digit_plane), 7);
  EXPECT_EQ(engine.candidate_store(8, 8, 7), 0);
  EXPECT_EQ(game.digit(7, 7), 0);  // answered No
}

// Every unit of each kind, the first and last digits and places among them.
TEST_F(SinglesTest, EachUnitGivesItsOnlyPlace) {
  for (int unit = 0; unit < 27; ++unit) {
    for (const auto& [k, keep] : {std::pair{1, 1}, {9, 9}, {5, unit % 9 + 1}}) {
      load(std::string(81, '.'));
      confine(unit, k, keep);
      const CellCoord x = unit_cells[std::size_t(unit)][std::size_t(keep - 1)];
      ASSERT_TRUE(engine.hidden_single()) << unit << ' ' << k;
      EXPECT_EQ(engine.single().l, x.l) << unit << ' ' << k;
      EXPECT_EQ(engine.single().c, x.c) << unit << ' ' << k;
      EXPECT_EQ(engine.single().k, k) << unit;
    }
  }
}

TEST_F(SinglesTest, FrenchTextsStartWithABlank) {
  game.set_language(Language::fr);
  set_candidates(1, 2, {9});
  EXPECT_EQ(first_hint(), " Singleton nu L1 C2 9");
  host.shown_messages.clear();
  load(std::string(81, '.'));
  confine(2, 6, 3);
  EXPECT_EQ(first_hint(), " Singleton caché L3 C3 6");
}

// The solution with r3c4 and r9c9 left open: the first single taken, the second declined.
TEST_F(SinglesTest, YesWritesTheDigitAndUpdatesTheWindow) {
  std::string puzzle = kNewbieSolution;
  puzzle[9 * 2 + 3] = puzzle[80] = '.';
  lay_puzzle(puzzle);
  int asked = 0;
  host.answer = [&](const ShownMessage&) { return ++asked == 1 ? Reply::yes : Reply::no; };
  EXPECT_EQ(game.play_hints(), HintEnd::single);
  EXPECT_EQ(game.digit(2, 3), 4);
  EXPECT_EQ(game.cell(2, 3).origin, Origin::hint);
  EXPECT_EQ(game.digit(8, 8), 0);
  const std::vector<std::string> expected = {"message Naked single L3 C4 4", "focus",
                                             "message Naked single L9 C9 3"};
  EXPECT_EQ(host.events, expected);
}
