#include "game/nudge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_model.h"

namespace {

// Its first hint needs a naked pair, 4 and 9 in L6C4 L6C5, which leaves L6C3 a naked single 1.
const std::string kNakedPairFirst =
    "8.2.....4.9......7..5..139..8..17......5.2..1.....8.36..71.....4...7....32...5...";

// The hint button's run on the same grid, answered No: its technique steps and its single.
class Declining : public GameHost {
 public:
  void focus_playing_grid() override {}
  Reply message(std::string_view, MessageIcon, MessageButtons) override { return Reply::no; }
  Reply offer_single(const Singleton& s, std::string_view) override {
    single = s;
    return Reply::no;
  }
  Singleton single{};
};

std::vector<CellPos> framed_cells(const GameModel& game) {
  std::vector<CellPos> cells;
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      if (game.framed(row, col)) cells.push_back({row, col});
    }
  }
  return cells;
}

TEST(NudgeTest, FourPressesTellTheHintButtonsStepALittleAtATime) {
  GameModel game;
  game.new_puzzle(kNakedPairFirst, "");
  const std::size_t moves = game.history().size();

  ASSERT_EQ(game.give_nudge(), NudgeLevel::where);
  EXPECT_EQ(game.nudge().text(game.messages(), Language::en), "Naked pair on 4 and 9 in row 6");
  game.set_language(Language::fr);
  EXPECT_EQ(game.nudge().text(game.messages(), Language::fr),
            "Paire nue sur 4 et 9 dans la ligne 6");
  game.set_language(Language::en);
  EXPECT_TRUE(framed_cells(game).empty());
  EXPECT_EQ(game.removed_marks(5, 2), 0u);

  ASSERT_EQ(game.give_nudge(), NudgeLevel::pattern);
  const std::vector<CellPos> pair = {{5, 3}, {5, 4}};
  EXPECT_EQ(framed_cells(game), pair);
  EXPECT_EQ(game.removed_marks(5, 2), 0u);

  // The candidates as the step saw them, the digits it takes marked in their cells.
  ASSERT_EQ(game.give_nudge(), NudgeLevel::removals);
  EXPECT_EQ(framed_cells(game), pair);
  EXPECT_EQ(game.drawn_store()(6, 3, 4), 1);
  EXPECT_EQ(game.removed_marks(5, 2), 1u << 4 | 1u << 9);
  EXPECT_EQ(game.removed_marks(5, 1), 1u << 4);
  EXPECT_EQ(game.highlight(5, 3), code_light_green);
  EXPECT_EQ(game.highlight(5, 2), code_magenta);

  ASSERT_EQ(game.give_nudge(), NudgeLevel::single);
  const Singleton single = *game.nudge().single();
  EXPECT_EQ(single_text(single, game.messages()), "Naked single L6 C3 1");
  EXPECT_TRUE(framed_cells(game).empty());
  EXPECT_EQ(game.current(), (CellPos{5, 2}));
  EXPECT_EQ(game.cell(5, 2).type_size, TypeSize::hint);
  EXPECT_EQ(game.digit(5, 2), 0);
  // Nothing of it is a move, or a step of the journal.
  EXPECT_EQ(game.history().size(), moves);
  EXPECT_TRUE(game.journal().steps().empty());

  // The hint button takes the very same step to the very same single.
  Declining host;
  game.set_host(&host);
  game.engine().hint_mode = true;
  game.play_hints();
  ASSERT_EQ(game.journal().steps().size(), 2u);  // the step, and the single declined
  EXPECT_EQ(game.journal().steps()[0].technique, "Paire_Nue");
  EXPECT_EQ(host.single.kind, single.kind);
  EXPECT_EQ((CellPos{host.single.l, host.single.c}), (CellPos{single.l, single.c}));
  EXPECT_EQ(host.single.k, single.k);

  // The press after the single begins again.
  EXPECT_EQ(game.give_nudge(), NudgeLevel::where);
}

TEST(NudgeTest, AnyMoveBeginsItAgain) {
  GameModel game;
  game.new_puzzle(kNakedPairFirst, "");
  game.give_nudge();
  game.give_nudge();
  ASSERT_FALSE(framed_cells(game).empty());
  game.select({0, 1}, {0, 1});
  game.toggle_mark(3);
  EXPECT_EQ(game.nudge().level(), NudgeLevel::none);
  EXPECT_TRUE(framed_cells(game).empty());
  game.give_nudge();
  game.undo();
  EXPECT_EQ(game.nudge().level(), NudgeLevel::none);
  EXPECT_EQ(game.give_nudge(), NudgeLevel::where);
}

// A single that needs no technique is named with its unit, then offered; a grid with no single
// ahead has nothing to nudge towards.
TEST(NudgeTest, SingleNeedingNoTechniqueAndGridWithoutSingle) {
  struct Case {
    std::string grid;
    std::string en, fr;
  };
  const Case cases[] = {
      {"12345678." + std::string(72, '.'), "Naked single in row 1", "Singleton nu dans la ligne 1"},
      // 1 in row 2 only at L2C7: rows 1 and 3 hold it in the first two boxes, columns 8 and 9
      // further down.
      {"1........"
       "........."
       "...1....."
       ".......1."
       "........."
       "........."
       "........1" +
           std::string(18, '.'),
       "Hidden single in row 2", "Singleton caché dans la ligne 2"},
  };
  for (const Case& c : cases) {
    GameModel game;
    game.new_puzzle(c.grid, "");
    ASSERT_EQ(game.give_nudge(), NudgeLevel::where) << c.en;
    EXPECT_EQ(game.nudge().text(game.messages(), Language::en), c.en);
    game.set_language(Language::fr);
    EXPECT_EQ(game.nudge().text(game.messages(), Language::fr), c.fr);
    EXPECT_EQ(game.give_nudge(), NudgeLevel::single) << c.en;
  }
  GameModel full;
  full.new_puzzle(
      "487561239123879654695423178564138792738692415912754386379245861251386947846917523", "");
  EXPECT_EQ(full.give_nudge(), NudgeLevel::none);
}

TEST(NudgeTest, WhereToLookIsTheKindOfUnitHoldingThePatternInFewest) {
  struct Case {
    std::vector<PaintedCell> pattern;
    const char* en;
  };
  const Case cases[] = {
      {{{2, 6, 4}, {7, 6, 4}, {7, 1, 3}}, "in column 6"},  // a taken cell is no part
      {{{1, 1, 4}, {2, 2, 4}}, "in box 1"},
      {{{2, 3, 4}, {2, 7, 4}, {5, 3, 4}, {5, 7, 4}}, "in rows 2 and 5"},  // rows on a tie
      {{{1, 1, 4}, {4, 5, 6}, {8, 9, 4}}, "in rows 1, 4 and 8"},
  };
  Messages en;
  en.set_language(Language::en);
  for (const Case& c : cases) {
    JournalStep step;
    step.pattern = c.pattern;
    EXPECT_EQ(place_text(where_to_look(step), en), c.en);
  }
}

}  // namespace

// After a single taken, the next run finds steps of the last one again: the nudge does not tell
// them twice, and the step told is cleared from the candidate grid as the next press begins.
TEST(NudgeTest, StepsAlreadyShownAreNotToldAgain) {
  const std::string pointing =
      "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....";
  GameModel game;
  game.new_puzzle(pointing, "");
  game.set_show_candidates(true);
  int skipped = 0;
  std::vector<JournalStep> shown;
  for (int single = 0; single < 20; ++single) {
    while (game.give_nudge() != NudgeLevel::single) {
      if (game.nudge().level() != NudgeLevel::where) continue;
      for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) EXPECT_EQ(game.removed_marks(row, col), 0u);
      }
    }
    const NudgePlan& plan = game.nudge().plan();
    for (std::size_t i : plan.told) {
      for (const JournalStep& s : shown) EXPECT_FALSE(found_again(plan.steps[i], s));
    }
    skipped += int(plan.steps.size() - plan.told.size());
    shown = plan.steps;
    const Singleton s = *plan.single;
    game.accept_hint({s.l - 1, s.c - 1}, s.k);
  }
  EXPECT_GT(skipped, 0);
}

// Where the chain gives up on a grid with one solution, the nudge goes on with the advanced tier,
// one step a press.
TEST(NudgeTest, AdvancedStepsAreToldOneAtATime) {
  GameModel game;
  game.lay("7..2....8.8..14......73..6.3......828.4...5.969......4.5..93......87..1.1....6..3",
           loaded_grid_colour);
  game.engine().hint_mode = true;
  ASSERT_EQ(game.play_hints(), HintEnd::no_hint);
  const NudgePlan plan = plan_nudge(game.grid(), {});
  ASSERT_TRUE(plan.single);
  const auto advanced = std::count_if(plan.steps.begin(), plan.steps.end(),
                                      [](const JournalStep& s) { return s.advanced; });
  EXPECT_GT(advanced, 0);
  EXPECT_EQ(plan.told.size(), plan.steps.size());
}
