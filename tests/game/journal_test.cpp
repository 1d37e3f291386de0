#include "game/journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../engine/fixtures.h"
#include "engine/techniques.h"

namespace {

struct Held {
  int l, c;
  std::vector<int> digits;
};

// A technique's step laid by hand: the cells whose candidates differ from all nine, what it
// painted and what it removed, and its line in each language.
struct StepCase {
  const char* technique;
  std::vector<Held> held;
  std::vector<PaintedCell> painted;
  std::vector<Removal> removed;
  const char* en;
  const char* fr;
};

// Every cell empty with its nine candidates, but those given.
CandidateStore store_of(const std::vector<Held>& held) {
  CandidateStore p;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      for (int k = 1; k <= 9; ++k) p(l, c, k) = 1;
    }
  }
  for (const Held& h : held) {
    for (int k = 1; k <= 9; ++k) p(h.l, h.c, k) = 0;
    for (int k : h.digits) p(h.l, h.c, k) = 1;
  }
  return p;
}

CandidateStore without(CandidateStore p, const std::vector<Removal>& removed) {
  for (const Removal& r : removed) p(r.l, r.c, r.k) = 0;
  return p;
}

// Column 2 holds 4 in rows 1, 2, 7 and 8 only.
const std::vector<Held> kFourInColumnTwo = {
    {3, 2, {1, 2}}, {4, 2, {1, 2}}, {5, 2, {1, 2}}, {6, 2, {1, 2}}, {9, 2, {1, 2}}};

// clang-format off
const StepCase kSteps[] = {
    {"Pointage_Ligne", {}, {{3, 4, 4}, {3, 5, 4}, {3, 1, 3}}, {{3, 1, 7}},
     "Pointing (row): L3C4 L3C5 (7); removes 7 from L3C1",
     "Pointage (ligne) : L3C4 L3C5 (7) ; retire 7 de L3C1"},
    // Paints nothing: the cells of its column that keep the digit stand for the pattern.
    {"Pointage_Colonne", kFourInColumnTwo, {}, {{7, 2, 4}, {8, 2, 4}},
     "Pointing (column): L1C2 L2C2 (4); removes 4 from L7C2 L8C2",
     "Pointage (colonne) : L1C2 L2C2 (4) ; retire 4 de L7C2 L8C2"},
    {"Reduction_Colonne", {}, {{1, 3, 4}, {2, 3, 4}, {1, 1, 3}}, {{1, 1, 6}},
     "Claiming (column): L1C3 L2C3 (6); removes 6 from L1C1",
     "Réduction (colonne) : L1C3 L2C3 (6) ; retire 6 de L1C1"},
    {"Paire_Nue", {{3, 4, {2, 5}}, {3, 7, {2, 5}}, {3, 1, {2, 5, 8}}, {3, 9, {5, 6}}},
     {{3, 1, 3}, {3, 4, 4}, {3, 7, 4}, {3, 9, 3}}, {{3, 1, 2}, {3, 1, 5}, {3, 9, 5}},
     "Naked pair: L3C4 L3C7 (2 5); removes 2 from L3C1, 5 from L3C1 L3C9",
     "Paire nue : L3C4 L3C7 (2 5) ; retire 2 de L3C1, 5 de L3C1 L3C9"},
    {"Triplet_Cache", {{1, 1, {1, 2, 7}}, {1, 2, {2, 3, 8}}, {1, 3, {1, 3, 9}}},
     {{1, 1, 4}, {1, 2, 4}, {1, 3, 4}}, {{1, 1, 7}, {1, 2, 8}, {1, 3, 9}},
     "Hidden triple: L1C1 L1C2 L1C3 (1 2 3); removes 7 from L1C1, 8 from L1C2, 9 from L1C3",
     "Triplet caché : L1C1 L1C2 L1C3 (1 2 3) ; retire 7 de L1C1, 8 de L1C2, 9 de L1C3"},
    {"Rectangle_Unique", {{1, 1, {3, 7}}, {1, 4, {3, 7}}, {2, 1, {3, 7}}, {2, 4, {3, 7, 9}}},
     {{1, 1, 4}, {1, 4, 4}, {2, 1, 4}, {2, 4, 3}}, {{2, 4, 3}, {2, 4, 7}},
     "Unique rectangle: L1C1 L1C4 L2C1 (3 7); removes 3 from L2C4, 7 from L2C4",
     "Rectangle unique : L1C1 L1C4 L2C1 (3 7) ; retire 3 de L2C4, 7 de L2C4"},
    {"Swordfish", {}, {{1, 1, 4}, {1, 5, 4}, {4, 5, 4}, {4, 9, 4}, {8, 1, 4}, {8, 9, 4}},
     {{2, 1, 6}, {6, 9, 6}},
     "Swordfish: L1C1 L1C5 L4C5 L4C9 L8C1 L8C9 (6); removes 6 from L2C1 L6C9",
     "Swordfish : L1C1 L1C5 L4C5 L4C9 L8C1 L8C9 (6) ; retire 6 de L2C1 L6C9"},
    {"X_Wing_Aileron", {},
     {{4, 1, 4}, {4, 5, 4}, {9, 1, 4}, {9, 5, 4}, {4, 2, 6}, {4, 3, 6}, {6, 1, 3}}, {{6, 1, 4}},
     "Finned X-wing: L4C1 L4C5 L9C1 L9C5 / L4C2 L4C3 (4); removes 4 from L6C1",
     "X-wing à aileron : L4C1 L4C5 L9C1 L9C5 / L4C2 L4C3 (4) ; retire 4 de L6C1"},
    {"XY_Wing", {{7, 1, {5, 8}}, {2, 1, {5, 9}}, {8, 3, {8, 9}}},
     {{2, 1, 6}, {7, 1, 4}, {8, 3, 6}, {9, 1, 3}}, {{9, 1, 9}},
     "XY-wing: L7C1 / L2C1 L8C3 (5 8 9); removes 9 from L9C1",
     "XY-wing : L7C1 / L2C1 L8C3 (5 8 9) ; retire 9 de L9C1"},
    {"W_Wing", {{1, 1, {4, 9}}, {9, 9, {4, 9}}, {1, 8, {1, 9}}, {9, 8, {2, 3, 9}}},
     {{1, 1, 4}, {1, 8, 6}, {1, 9, 3}, {9, 8, 4}, {9, 9, 6}}, {{1, 9, 4}},
     "W-wing: L1C1 L9C8 / L1C8 L9C9 (4 9); removes 4 from L1C9",
     "W-wing : L1C1 L9C8 / L1C8 L9C9 (4 9) ; retire 4 de L1C9"},
    {"Coloriage", {}, {{1, 1, 4}, {1, 6, 6}, {2, 5, 4}, {4, 5, 6}}, {{4, 1, 9}},
     "Simple colouring: L1C1 L2C5 / L1C6 L4C5 (9); removes 9 from L4C1",
     "Coloriage : L1C1 L2C5 / L1C6 L4C5 (9) ; retire 9 de L4C1"},
};
// clang-format on

}  // namespace

TEST(JournalTest, TechniqueLineNamesThePatternItsDigitsAndTheRemovalsInBothLanguages) {
  Messages messages;
  for (const StepCase& t : kSteps) {
    SCOPED_TRACE(t.technique);
    const CandidateStore before = store_of(t.held);
    Journal journal;
    journal.add_technique(t.technique, t.painted, before, without(before, t.removed));
    ASSERT_EQ(journal.steps().size(), 1u);
    messages.set_language(Language::en);
    EXPECT_EQ(journal_line(journal.steps()[0], messages, Language::en), t.en);
    messages.set_language(Language::fr);
    EXPECT_EQ(journal_line(journal.steps()[0], messages, Language::fr), t.fr);
  }
}

TEST(JournalTest, SingleLineIsTheHintMessageWithTheAnswerInTheLanguageShown) {
  Journal journal;
  journal.add_single(TextKey::naked_single, 3, 7, 5, true);
  journal.add_single(TextKey::hidden_single, 1, 2, 9, false);
  Messages messages;
  messages.set_language(Language::en);
  EXPECT_EQ(journal_line(journal.steps()[0], messages, Language::en),
            "Naked single L3 C7 5: accepted");
  EXPECT_EQ(journal_line(journal.steps()[1], messages, Language::en),
            "Hidden single L1 C2 9: declined");
  messages.set_language(Language::fr);
  EXPECT_EQ(journal_line(journal.steps()[0], messages, Language::fr),
            " Singleton nu L3 C7 5 : accepté");
  EXPECT_EQ(journal_line(journal.steps()[1], messages, Language::fr),
            " Singleton caché L1 C2 9 : refusé");
}

TEST(JournalTest, HighlightsOfAStepAreItsPatternAndEveryCellItTookFrom) {
  const CandidateStore before = store_of(kFourInColumnTwo);
  Journal journal;
  journal.add_technique("Pointage_Colonne", {}, before, without(before, {{7, 2, 4}, {8, 2, 4}}));
  const std::vector<PaintedCell> expected = {{1, 2, 4}, {2, 2, 4}, {7, 2, 3}, {8, 2, 3}};
  EXPECT_EQ(step_highlights(journal.steps()[0]), expected);
}

class JournalRecordingTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.hint_mode = true;
    load(std::string(81, '.'));
  }

  // One technique called as the driver calls it, its finding shown on the game.
  void run(const char* name) {
    ASSERT_TRUE(engine.run_technique(*technique_named(name)));
    HintRun shown;
    shown.findings = {engine.last_run().findings.back()};
    shown.display = engine.display();
    game.show_run(shown);
  }

  std::string last_line() const {
    return journal_line(game.journal().steps().back(), game.messages(), Language::en);
  }
};

// The X-wing clears its highlights as it ends; the journal keeps what it painted.
TEST_F(JournalRecordingTest, PatternIsWhatTheTechniquePaintedEvenWhenItClearedItAtTheEnd) {
  for (int l : {2, 5}) {
    for (int c = 1; c <= 9; ++c) {
      if (c != 2 && c != 6) remove_candidate(l, c, 9);
    }
  }
  run("X_Wing");
  EXPECT_EQ(painted(engine, code_light_green), "");
  EXPECT_EQ(last_line(),
            "X-wing: L2C2 L2C6 L5C2 L5C6 (9); removes 9 from L1C2 L1C6 L3C2 L3C6 L4C2 L4C6 "
            "L6C2 L6C6 L7C2 L7C6 L8C2 L8C6 L9C2 L9C6");
}

// An attempt that removed nothing and was cleared, and the grey of filled cells, are no part of
// the pattern; nor is anything painted outside a technique's call.
TEST_F(JournalRecordingTest, PatternIsTheLastAttemptStandingWithoutGrey) {
  PatternRecorder recorder;
  recorder.paint(81, code_light_green);
  recorder.start();
  recorder.paint(1, code_light_green);
  recorder.paint(2, code_light_green);
  for (int n = 1; n <= 81; ++n) recorder.paint(n, code_clear);
  recorder.paint(41, code_light_green);
  recorder.paint(42, code_magenta);
  recorder.paint(61, code_light_grey);
  const std::vector<PaintedCell> expected = {{5, 5, 4}, {5, 6, 3}};
  EXPECT_EQ(recorder.pattern(), expected);
}

TEST_F(JournalRecordingTest, ShowingAStepDrawsItsStoreAndHighlightsAgain) {
  for (int l : {2, 5}) {
    for (int c = 1; c <= 9; ++c) {
      if (c != 2 && c != 6) remove_candidate(l, c, 9);
    }
  }
  const CandidateStore before = engine.candidate_store;
  run("X_Wing");
  engine.init_candidates(game.digits());
  engine.trace_candidates();
  game.show_step(game.journal().steps().back());
  EXPECT_TRUE(game.drawn_store() == before);
  EXPECT_EQ(painted(game, code_light_green), "r2c2 r2c6 r5c2 r5c6");
  EXPECT_EQ(painted(game, code_magenta),
            "r1c2 r1c6 r3c2 r3c6 r4c2 r4c6 r6c2 r6c6 r7c2 r7c6 r8c2 r8c6 r9c2 r9c6");
}

// A whole game of hints answered Yes, each single journaled as the window does.
class PlayedJournalTest : public EngineTest {
 protected:
  const std::vector<JournalStep>& play(const std::string& puzzle) {
    engine.hint_mode = true;
    lay_puzzle(puzzle);
    game.play_hints();
    return game.journal().steps();
  }

  // The line of the first step of the technique.
  std::string first_line(const std::string& technique) const {
    for (const JournalStep& s : game.journal().steps()) {
      if (s.technique == technique) return journal_line(s, game.messages(), Language::en);
    }
    return {};
  }
};

const std::string kWWingPuzzle =
    "..31.85...6.....2.....2....63.....54.82...96...5...3..9.67341.28...5...9...9.6...";
const std::string kHiddenPairPuzzle =
    "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....";

// The link's two cells hold 7 and 9; the wing's pair is 4 and 7, and 4 goes.
TEST_F(PlayedJournalTest, WWingLineNamesTheWingsPairNotTheLinksDigits) {
  play(kWWingPuzzle);
  EXPECT_EQ(first_line("W_Wing"),
            "W-wing: L4C3 L5C5 / L4C6 L6C1 (4 7); removes 4 from L5C1 L6C4 L6C5");
}

// L5C9 already holds only 5 and 7, so only L5C6 loses candidates.
TEST_F(PlayedJournalTest, HiddenPairLineNamesBothCellsWhenOneHeldOnlyThePair) {
  const std::vector<JournalStep>& steps = play(kHiddenPairPuzzle);
  const auto pair = std::find_if(steps.begin(), steps.end(), [&](const JournalStep& s) {
    return journal_line(s, game.messages(), Language::en) ==
           "Hidden pair: L5C6 L5C9 (5 7); removes 1 from L5C6, 4 from L5C6, 9 from L5C6";
  });
  ASSERT_NE(pair, steps.end());
  game.show_step(*pair);
  EXPECT_EQ(game.highlight(4, 5), code_light_green);
  EXPECT_EQ(game.highlight(4, 8), code_light_green);
  // The digits it took are marked inside the pattern cell too, until the grid is drawn anew.
  EXPECT_EQ(game.removed_marks(4, 5), 1u << 1 | 1u << 4 | 1u << 9);
  EXPECT_EQ(game.removed_marks(4, 8), 0u);
  game.update_candidate_grid();
  EXPECT_EQ(game.removed_marks(4, 5), 0u);
}

// Each run lays the candidates anew and finds the last run's patterns again.
TEST_F(PlayedJournalTest, AStepFoundAgainInTheNextRunIsARepeat) {
  const std::vector<JournalStep>& steps = play(kHiddenPairPuzzle);
  int runs = 0, repeats = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const JournalStep& s = steps[i];
    if (s.kind == JournalStep::Kind::single) {
      ++runs;
      continue;
    }
    if (runs == 0) {
      EXPECT_FALSE(s.repeat) << i;
    }
    repeats += s.repeat ? 1 : 0;
  }
  EXPECT_GT(repeats, 0);
  // The first pointing comes back in the next run, with one cell fewer to take 5 from; the
  // naked pair that follows it there is news.
  const std::vector<std::string> second_run = {
      "Pointing (row): L2C1 L2C2 (5); removes 5 from L2C6 L2C7 repeat",
      "Pointing (row): L3C8 L3C9 (4); removes 4 from L3C4 L3C5 L3C6 repeat",
      "Pointing (row): L3C8 L3C9 (8); removes 8 from L3C4 L3C5 L3C6 repeat",
      "Naked single L3 C5 9: accepted new",
  };
  std::vector<std::string> lines;
  for (std::size_t i = 15; i < 19; ++i)
    lines.push_back(journal_line(steps[i], game.messages(), Language::en) +
                    (steps[i].repeat ? " repeat" : " new"));
  EXPECT_EQ(lines, second_run);
}
