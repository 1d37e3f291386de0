// Engine fixtures: puzzles as 81-character strings, or candidate sets laid by hand, on a game
// model shown in a window that records what the engine asks of it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hint_engine.h"
#include "game/game_model.h"

// A puzzle of the bank: the solution's digits where the mask holds '1'.
inline std::string masked(const std::string& mask, const std::string& solution) {
  std::string p(81, '.');
  for (std::size_t i = 0; i < 81; ++i) {
    if (mask[i] == '1') p[i] = solution[i];
  }
  return p;
}

struct ShownMessage {
  std::string text;
  MessageIcon icon;
  MessageButtons buttons;
};

// The main-window calls and the messages, in order, with each message answered by a script.
class RecordingHost : public GameHost {
 public:
  std::function<Reply(const ShownMessage&)> answer;  // default: Yes, or OK
  std::vector<ShownMessage> shown_messages;
  std::vector<std::string> events;

  void clear() {
    shown_messages.clear();
    events.clear();
  }

  void focus_playing_grid() override { events.emplace_back("focus"); }
  Reply message(std::string_view text, MessageIcon icon, MessageButtons buttons) override {
    shown_messages.push_back({std::string(text), icon, buttons});
    events.push_back("message " + std::string(text));
    if (answer) return answer(shown_messages.back());
    return buttons == MessageButtons::yes_no ? Reply::yes : Reply::ok;
  }
};

// Two runs that end alike and leave the grids showing the same.
inline void expect_same_run(const HintRun& a, const HintRun& b) {
  ASSERT_EQ(a.display.drawn, b.display.drawn);
  EXPECT_TRUE(a.display.store == b.display.store);
  for (int n = 1; n <= 81; ++n) EXPECT_EQ(a.display.codes.code(n), b.display.codes.code(n)) << n;
  EXPECT_TRUE(a.display.pattern_cells == b.display.pattern_cells);
  EXPECT_EQ(a.display.current, b.display.current);
  ASSERT_EQ(a.end, b.end);
  if (a.end != HintEnd::single) return;
  EXPECT_EQ(a.single.kind, b.single.kind);
  EXPECT_EQ(a.single.l, b.single.l);
  EXPECT_EQ(a.single.c, b.single.c);
  EXPECT_EQ(a.single.k, b.single.k);
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { game.set_host(&host); }

  GameModel game;
  RecordingHost host;
  HintEngine& engine = game.engine();

  // The puzzle on the playing grid, nothing shown yet.
  void lay_puzzle(const std::string& puzzle) {
    game.lay(puzzle, loaded_grid_colour);
    host.clear();
  }

  // The puzzle laid and its candidates built and refreshed.
  void load(const std::string& puzzle) {
    lay_puzzle(puzzle);
    engine.init_candidates(game.digits());
    engine.refresh_candidates();
  }

  // The run ending here with what the engine painted so far, played on the game: its display
  // shown on the grids and its end told.
  Reply play_here(HintEnd end) {
    HintRun run;
    run.display = engine.display();
    run.end = end;
    run.single = engine.single();
    return game.play_run(run);
  }
  // The engine's display shown on the game's grids.
  void show() {
    HintRun run;
    run.display = engine.display();
    game.show_run(run);
  }

  // Gives cell (l, c) exactly these candidates (and their count); the cell is empty.
  void set_candidates(int l, int c, std::initializer_list<int> digits) {
    for (int k = 1; k <= digit_plane; ++k) engine.candidate_store(l, c, k) = 0;
    for (int k : digits) engine.candidate_store(l, c, k) = 1;
    engine.candidate_store(l, c, count_plane) = std::uint8_t(digits.size());
  }

  // The colour code of cell (l, c) of the candidate grid, as the engine painted it.
  int highlight(int l, int c) const { return engine.display().codes.code(cell_number(l, c)); }

  // Removes candidate k from cell (l, c), keeping its count true.
  void remove_candidate(int l, int c, int k) {
    if (engine.candidate_store(l, c, k) == 0) return;
    engine.candidate_store(l, c, k) = 0;
    --engine.candidate_store(l, c, count_plane);
  }
};

// Bank entry 1 (Newbie, 34 clues): playable to the end with singles alone.
inline const std::string kNewbieMask =
    "101100100001101010111010000101100010010000010010001101000010111010101100001001101";
inline const std::string kNewbieSolution =
    "487561239123879654695423178564138792738692415912754386379245861251386947846917523";

// The candidates cleared between two states of the store, as "r<row>c<col>-<digit>" tokens.
inline std::string removed_between(const CandidateStore& before, const CandidateStore& after) {
  std::string out;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      for (int k = 1; k <= 9; ++k) {
        if (before(l, c, k) != 1 || after(l, c, k) != 0) continue;
        out += (out.empty() ? "r" : " r") + std::to_string(l) + 'c' + std::to_string(c) + '-' +
               std::to_string(k);
      }
    }
  }
  return out;
}

// The cells highlighted with this colour code, as "r<row>c<col>" tokens, by a function giving
// the code of cell (l, c).
template <typename CodeOf>
std::string cells_with_code(int code, CodeOf code_of) {
  std::string out;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      if (code_of(l, c) != code) continue;
      out += (out.empty() ? "r" : " r") + std::to_string(l) + 'c' + std::to_string(c);
    }
  }
  return out;
}
// On the candidate grid the engine painted, and on the game's.
inline std::string painted(const HintEngine& engine, int code) {
  return cells_with_code(
      code, [&](int l, int c) { return engine.display().codes.code(cell_number(l, c)); });
}
inline std::string painted(const GameModel& game, int code) {
  return cells_with_code(code, [&](int l, int c) { return game.highlight(l - 1, c - 1); });
}
