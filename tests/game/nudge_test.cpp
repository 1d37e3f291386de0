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
  Reponse message(std::string_view, Icone, Boutons) override { return Reponse::non; }
  Reponse offer_single(const Singleton& s, std::string_view) override {
    single = s;
    return Reponse::non;
  }
  Singleton single{};
};

std::vector<Cellule> framed_cells(const GameModel& game) {
  std::vector<Cellule> cells;
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      if (game.framed(row, col)) cells.push_back({row, col});
    }
  }
  return cells;
}

TEST(NudgeTest, FourPressesTellTheHintButtonsStepALittleAtATime) {
  GameModel game;
  game.nouvelle_grille(kNakedPairFirst, "");
  const std::size_t moves = game.historique().taille();

  ASSERT_EQ(game.petit_indice(), NudgeLevel::where);
  EXPECT_EQ(game.nudge().text(game.messages(), Langue::en), "Naked pair on 4 and 9 in row 6");
  game.langage(Langue::fr);
  EXPECT_EQ(game.nudge().text(game.messages(), Langue::fr),
            "Paire nue sur 4 et 9 dans la ligne 6");
  game.langage(Langue::en);
  EXPECT_TRUE(framed_cells(game).empty());
  EXPECT_EQ(game.removed_marks(5, 2), 0u);

  ASSERT_EQ(game.petit_indice(), NudgeLevel::pattern);
  const std::vector<Cellule> pair = {{5, 3}, {5, 4}};
  EXPECT_EQ(framed_cells(game), pair);
  EXPECT_EQ(game.removed_marks(5, 2), 0u);

  // The candidates as the step saw them, the digits it takes marked in their cells.
  ASSERT_EQ(game.petit_indice(), NudgeLevel::removals);
  EXPECT_EQ(framed_cells(game), pair);
  EXPECT_EQ(game.drawn_store()(6, 3, 4), 1);
  EXPECT_EQ(game.removed_marks(5, 2), 1u << 4 | 1u << 9);
  EXPECT_EQ(game.removed_marks(5, 1), 1u << 4);
  EXPECT_EQ(game.highlight(5, 3), code_vert_clair);
  EXPECT_EQ(game.highlight(5, 2), code_magenta);

  ASSERT_EQ(game.petit_indice(), NudgeLevel::single);
  const Singleton single = *game.nudge().single();
  EXPECT_EQ(single_text(single, game.messages()), "Naked single L6 C3 1");
  EXPECT_TRUE(framed_cells(game).empty());
  EXPECT_EQ(game.courante(), (Cellule{5, 2}));
  EXPECT_EQ(game.cell(5, 2).corps, Corps::suggestion);
  EXPECT_EQ(game.chiffre(5, 2), 0);
  // Nothing of it is a move, or a step of the journal.
  EXPECT_EQ(game.historique().taille(), moves);
  EXPECT_TRUE(game.journal().steps().empty());

  // The hint button takes the very same step to the very same single.
  Declining host;
  game.set_host(&host);
  game.moteur().mode_suggestion = true;
  game.play_hints();
  ASSERT_EQ(game.journal().steps().size(), 2u);  // the step, and the single declined
  EXPECT_EQ(game.journal().steps()[0].technique, "Paire_Nue");
  EXPECT_EQ(host.single.kind, single.kind);
  EXPECT_EQ((Cellule{host.single.l, host.single.c}), (Cellule{single.l, single.c}));
  EXPECT_EQ(host.single.k, single.k);

  // The press after the single begins again.
  EXPECT_EQ(game.petit_indice(), NudgeLevel::where);
}

TEST(NudgeTest, AnyMoveBeginsItAgain) {
  GameModel game;
  game.nouvelle_grille(kNakedPairFirst, "");
  game.petit_indice();
  game.petit_indice();
  ASSERT_FALSE(framed_cells(game).empty());
  game.select({0, 1}, {0, 1});
  game.bascule_marque(3);
  EXPECT_EQ(game.nudge().level(), NudgeLevel::none);
  EXPECT_TRUE(framed_cells(game).empty());
  game.petit_indice();
  game.annule();
  EXPECT_EQ(game.nudge().level(), NudgeLevel::none);
  EXPECT_EQ(game.petit_indice(), NudgeLevel::where);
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
    game.nouvelle_grille(c.grid, "");
    ASSERT_EQ(game.petit_indice(), NudgeLevel::where) << c.en;
    EXPECT_EQ(game.nudge().text(game.messages(), Langue::en), c.en);
    game.langage(Langue::fr);
    EXPECT_EQ(game.nudge().text(game.messages(), Langue::fr), c.fr);
    EXPECT_EQ(game.petit_indice(), NudgeLevel::single) << c.en;
  }
  GameModel full;
  full.nouvelle_grille(
      "487561239123879654695423178564138792738692415912754386379245861251386947846917523", "");
  EXPECT_EQ(full.petit_indice(), NudgeLevel::none);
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
  en.langage(Langue::en);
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
  game.nouvelle_grille(pointing, "");
  game.set_montre_possibles(true);
  int skipped = 0;
  std::vector<JournalStep> shown;
  for (int single = 0; single < 20; ++single) {
    while (game.petit_indice() != NudgeLevel::single) {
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
    game.accepte_suggestion({s.l - 1, s.c - 1}, s.k);
  }
  EXPECT_GT(skipped, 0);
}

// Where the chain gives up on a grid with one solution, the nudge goes on with the advanced tier,
// one step a press.
TEST(NudgeTest, AdvancedStepsAreToldOneAtATime) {
  GameModel game;
  game.lay("7..2....8.8..14......73..6.3......828.4...5.969......4.5..93......87..1.1....6..3",
           couleur_grille_lue);
  game.moteur().mode_suggestion = true;
  ASSERT_EQ(game.play_hints(), HintEnd::no_suggestion);
  const NudgePlan plan = plan_nudge(game.grid(), {});
  ASSERT_TRUE(plan.single);
  const auto advanced = std::count_if(plan.steps.begin(), plan.steps.end(),
                                      [](const JournalStep& s) { return s.advanced; });
  EXPECT_GT(advanced, 0);
  EXPECT_EQ(plan.told.size(), plan.steps.size());
}
