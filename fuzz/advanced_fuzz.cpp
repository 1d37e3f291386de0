// The advanced hint run on any 81 symbols, with the player's answer to the first single taken
// from the rest of the input (No to any later one: on an open grid every run can take seconds).
// Every step of the advanced tier removes a candidate, and while
// the candidates still hold a completion of the puzzle, no step takes one of its digits away:
// the tier reasons from the rules alone, never from a unique solution.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/game_model.h"
#include "removal_check.h"
#include "solver/solver.h"

namespace {

// Whether every cell of the store holds the completion's digit, placed or as a candidate.
bool holds(const CandidateStore& store, const Cells& completion) {
  for (int n = 1; n <= 81; ++n) {
    const int l = row_of(n), c = column_of(n), d = completion[std::size_t(n - 1)];
    if (store(l, c, digit_plane) != d && store(l, c, d) != 1) return false;
  }
  return true;
}

// Each advanced step of the journal, with the store it started from.
void check_steps(const Journal& journal, const SolutionCount& count) {
  for (const JournalStep& s : journal.steps()) {
    if (!s.advanced) continue;
    require(!s.removed.empty());
    if (count.count == 0 || !holds(s.before, count.first)) continue;
    for (const Removal& r : s.removed) require(count.first[std::size_t(9 * (r.l - 1) + r.c - 1)] != r.k);
  }
}

class ScriptedPlayer : public GameHost {
 public:
  explicit ScriptedPlayer(std::string_view answers) : answers_(answers) {}
  void focus_playing_grid() override {}
  Reply message(std::string_view, MessageIcon, MessageButtons buttons) override {
    if (buttons == MessageButtons::ok) return Reply::ok;
    const bool yes = asked_ == 0 && !answers_.empty() && (answers_[0] & 2) != 0;
    ++asked_;
    return yes ? Reply::yes : Reply::no;
  }

 private:
  std::string_view answers_;
  std::size_t asked_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view puzzle = input.substr(0, 81);
  Cells clues{};
  for (std::size_t i = 0; i < puzzle.size(); ++i) {
    if (puzzle[i] >= '1' && puzzle[i] <= '9') clues[i] = puzzle[i] - '0';
  }
  const SolutionCount count = count_solutions(clues, 2);

  ScriptedPlayer player(input.substr(puzzle.size()));
  auto game = std::make_unique<GameModel>();
  game->set_host(&player);
  game->lay(puzzle, loaded_grid_colour);
  game->engine().hint_mode = true;
  game->play_hints(Tier::advanced);
  check_steps(game->journal(), count);
  return 0;
}
