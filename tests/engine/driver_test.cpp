#include <algorithm>
#include <atomic>
#include <memory>

#include "engine/techniques.h"
#include "fixtures.h"
#include "game/journal.h"
#include "generator/bank.h"
#include "solver/solver.h"

class DriverTest : public EngineTest {
 protected:
  void SetUp() override { engine.hint_mode = true; }

  HintEnd run(const std::string& puzzle) {
    lay_puzzle(puzzle);
    return game.play_hints();
  }

  std::size_t event_index(const std::string& e) const {
    return std::size_t(std::find(host.events.begin(), host.events.end(), e) - host.events.begin());
  }
};

// The chain's order, and the link build, which removes nothing, in its place before the two
// techniques that read its links.
TEST_F(DriverTest, ChainRunsInOrderWithOnlyTheLinkBuildIgnored) {
  const std::string_view names[] = {
      "Pointage_Ligne", "Pointage_Colonne", "Reduction_Ligne", "Reduction_Colonne", "Paire_Nue",
      "Paire_Cachee", "Triplet_Nu", "Triplet_Cache", "Rectangle_Unique", "Quadruplet_Nu",
      "X_Wing", "Quadruplet_Cache", "Swordfish", "Jellyfish", "XY_Wing", "XYZ_Wing",
      "X_Wing_Aileron", "calcule_liens_forts", "W_Wing", "Coloriage"};
  ASSERT_EQ(chain_length, std::size(names));
  std::vector<std::string_view> builds;
  for (std::size_t i = 0; i < chain_length; ++i) {
    EXPECT_EQ(techniques[i].name, names[i]);
    if (techniques[i].stage == Stage::link_build) builds.push_back(techniques[i].name);
  }
  EXPECT_EQ(builds, std::vector<std::string_view>{"calcule_liens_forts"});
  EXPECT_EQ(chain_techniques().size(), chain_length - 1);
}

TEST_F(DriverTest, FullGridIsCompletedWhenItBreaksNoRule) {
  EXPECT_EQ(run(kNewbieSolution), HintEnd::completed);
  ASSERT_EQ(host.shown_messages.size(), 1u);
  EXPECT_EQ(host.shown_messages[0].text, "Puzzle completed!! ");
  EXPECT_EQ(host.shown_messages[0].icon, MessageIcon::none);
  EXPECT_EQ(host.shown_messages[0].buttons, MessageButtons::ok);
  EXPECT_EQ(host.events, std::vector<std::string>{"message Puzzle completed!! "});
}

// Rows, columns and boxes each broken alone: a full grid that repeats a digit is not solved.
TEST_F(DriverTest, FullGridThatRepeatsADigitIsImpossibleToSolve) {
  std::string columns = kNewbieSolution;  // r1c1 and r1c2 swapped: their columns break
  std::swap(columns[0], columns[1]);
  std::string rows = kNewbieSolution;  // r1c1 and r2c1 swapped: their rows break
  std::swap(rows[0], rows[9]);
  std::string boxes;  // each row the one above shifted by one: only the boxes break
  for (int k = 0; k < 81; ++k) boxes += char('1' + (k / 9 + k % 9) % 9);
  for (const std::string& grid : {columns, rows, boxes, std::string(81, '5')}) {
    host.shown_messages.clear();
    EXPECT_EQ(run(grid), HintEnd::repeated_digit) << grid;
    ASSERT_EQ(host.shown_messages.size(), 1u);
    EXPECT_EQ(host.shown_messages[0].text, "Impossible to solve this puzzle");
    EXPECT_EQ(host.shown_messages[0].icon,
              MessageIcon::exclamation);  // as when the last digit is typed
    EXPECT_EQ(host.shown_messages[0].buttons, MessageButtons::ok);
  }
}

TEST_F(DriverTest, ContradictionEndsSilentlyAndKeepsItsMagentaCell) {
  // (1, 1) sees 1..8 in its row and 9 in its column.
  std::string grid = ".12345678" + std::string(72, '.');
  grid[36] = '9';
  EXPECT_EQ(run(grid), HintEnd::dead_cell);
  EXPECT_TRUE(host.shown_messages.empty());
  EXPECT_EQ(highlight(1, 1), code_magenta);
  EXPECT_EQ(game.candidate_text(0, 0), " .  .  . \r .  .  . \r .  .  . ");
}

TEST_F(DriverTest, NothingLeftToTryRereadsTheGridBeforeSaying) {
  game.set_language(Language::fr);
  EXPECT_EQ(run(std::string(81, '.')), HintEnd::no_hint);
  ASSERT_EQ(host.shown_messages.size(), 1u);
  EXPECT_EQ(host.shown_messages[0].text, "Désolé, plus de suggestion à faire!");
  EXPECT_EQ(host.shown_messages[0].icon, MessageIcon::exclamation);
  EXPECT_EQ(host.events.back(), "focus");
}

TEST_F(DriverTest, YesToEveryHintPlaysToTheEnd) {
  const std::string puzzle = masked(kNewbieMask, kNewbieSolution);
  EXPECT_EQ(run(puzzle), HintEnd::completed);
  EXPECT_EQ(game.grid(), kNewbieSolution);
  const auto empties = std::size_t(std::count(puzzle.begin(), puzzle.end(), '.'));
  // The full grid is told so once, as the last digit goes in.
  ASSERT_EQ(host.shown_messages.size(), empties + 1);
  EXPECT_EQ(host.shown_messages.back().text, "Puzzle completed!! ");
}

TEST_F(DriverTest, NoEndsTheRunAndKeepsTheHintFormatting) {
  host.answer = [](const ShownMessage&) { return Reply::no; };
  EXPECT_EQ(run(masked(kNewbieMask, kNewbieSolution)), HintEnd::single);
  ASSERT_EQ(host.shown_messages.size(), 1u);
  EXPECT_EQ(host.shown_messages[0].buttons, MessageButtons::yes_no);
  EXPECT_EQ(host.shown_messages[0].icon, MessageIcon::none);
  const auto [row, col] = game.current();
  const GameCell& cell = game.cell(row, col);
  EXPECT_EQ(cell.digit, 0);
  EXPECT_FALSE(cell.clue());
  EXPECT_EQ(cell.ink, Ink::green);
  EXPECT_EQ(cell.type_size, TypeSize::hint);
  EXPECT_EQ(highlight(row + 1, col + 1), code_light_green);
}

TEST_F(DriverTest, SinglesOnlyPlayReportsNoTechnique) {
  EXPECT_EQ(run(masked(kNewbieMask, kNewbieSolution)), HintEnd::completed);
  for (const JournalStep& step : game.journal().steps())
    EXPECT_EQ(step.kind, JournalStep::Kind::single);
}

// Asked to stop, a run stops before its next pass, and the advanced tier gives up at once.
TEST_F(DriverTest, ARunAskedToStopEndsStopped) {
  std::atomic<bool> stop{true};
  engine.stop = &stop;
  lay_puzzle(masked(kNewbieMask, kNewbieSolution));
  EXPECT_EQ(engine.next_hint(game.digits()).end, HintEnd::single);  // no second pass needed
  const Cells empty{};
  EXPECT_EQ(engine.next_hint(empty, Tier::advanced).end, HintEnd::stopped);
  stop = false;
  EXPECT_EQ(engine.next_hint(empty).end, HintEnd::no_hint);
}

// A run started from the last one's single, or from the grid on an engine that played other
// grids before, shows what a new engine shows on the same grid: the work each keeps from one run
// to the next changes nothing.
TEST(RunStartTest, RunsFromAnEarlierOneShowWhatANewEngineShows) {
  const auto after_single = std::make_unique<HintEngine>(), reused = std::make_unique<HintEngine>();
  after_single->hint_mode = reused->hint_mode = true;
  for (std::size_t i = 0; i < puzzle_bank.size(); ++i) {
    Cells grid = cells_of(masked(puzzle_bank[i].mask, puzzle_bank[i].solution));
    const HintRun* run = &after_single->next_hint(grid, Tier::chain);
    for (int step = 0;; ++step) {
      SCOPED_TRACE("bank entry " + std::to_string(i + 1) + ", run " + std::to_string(step));
      const auto fresh = std::make_unique<HintEngine>();
      fresh->hint_mode = true;
      const HintRun& expected = fresh->next_hint(grid, Tier::chain);
      expect_same_run(expected, *run);
      expect_same_run(expected, reused->next_hint(grid, Tier::chain));
      if (HasFatalFailure() || run->end != HintEnd::single) break;
      grid[std::size_t(cell_number(run->single.l, run->single.c) - 1)] = run->single.k;
      run = &after_single->next_hint_after_single(Tier::chain);
    }
  }
}
