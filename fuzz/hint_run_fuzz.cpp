// The whole hint run on any 81 symbols, clues that break the rules included, with the player's
// answers taken from the rest of the input (Yes once they run out).  Every pass of the chain
// removes a candidate, so between two placements there are at most 729 of them, and there are
// at most 81 placements: the run ends.  A placed digit never repeats one its cell sees, and a
// clue stays a clue.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/rules.h"
#include "game/game_model.h"
#include "removal_check.h"

namespace {

// A player answering each single offered as the input says, counting the digits placed.
class ScriptedPlayer : public GameHost {
 public:
  explicit ScriptedPlayer(std::string_view answers) : answers_(answers) {}

  int placements = 0;
  std::size_t asked = 0;

  void focus_playing_grid() override {}
  Reply message(std::string_view, MessageIcon, MessageButtons buttons) override {
    if (buttons == MessageButtons::ok) return Reply::ok;
    const bool yes = asked >= answers_.size() || (answers_[asked] & 2) == 0;
    ++asked;
    if (!yes) return Reply::no;
    require(++placements <= 81);
    return Reply::yes;
  }

 private:
  std::string_view answers_;
};

// Between two singles every step removed something, and there are at most 729 of them.
void check_steps(const Journal& journal) {
  int since_single = 0;
  for (const JournalStep& s : journal.steps()) {
    if (s.kind == JournalStep::Kind::single) {
      since_single = 0;
      continue;
    }
    require(!s.removed.empty());
    require(++since_single <= 729);
  }
}

// Clues stay as given, and clues, and the digits the run placed (cells empty in the puzzle)
// never repeat a digit in their units.
void check_placements(std::string_view puzzle, const GameModel& game, int placements) {
  const Cells grid = game.digits();
  int placed = 0;
  for (std::size_t i = 0; i < 81; ++i) {
    const char given = i < puzzle.size() ? puzzle[i] : '.';
    if (given >= '1' && given <= '9') {
      require(grid[i] == given - '0');
      require(game.cells()[i].clue());
      continue;
    }
    if (grid[i] == 0) continue;
    ++placed;
    require(!digit_repeats(grid, int(i)));
  }
  require(placed == placements);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view puzzle = input.substr(0, 81);

  ScriptedPlayer player(input.substr(puzzle.size()));
  auto game = std::make_unique<GameModel>();
  game->set_host(&player);
  game->lay(puzzle, loaded_grid_colour);
  game->engine().hint_mode = true;

  const HintEnd end = game->play_hints();
  check_steps(game->journal());
  check_placements(puzzle, *game, player.placements);
  if (end == HintEnd::completed) require(game->filled_count() == 81);
  if (end == HintEnd::single) require(player.asked > 0);
  return 0;
}
