// The whole hint run on any 81 symbols, clues that break the rules included, with the player's
// answers taken from the rest of the input (Yes once they run out).  Every pass of the chain
// removes a candidate, so between two placements there are at most 729 of them, and there are
// at most 81 placements: the run ends.  A placed digit never repeats one its cell sees.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/rules.h"
#include "game/game_model.h"
#include "removal_check.h"

namespace {

class PassCounter : public TechniqueObserver {
 public:
  int since_placement = 0;
  void technique_applied(std::string_view, const Possibles& avant,
                         const Possibles& apres) override {
    require(removed_candidates(avant, apres) > 0);
    require(++since_placement <= 729);
  }
};

// A player answering each hint as the input says, counting the digits placed.
class ScriptedPlayer : public GameHost {
 public:
  ScriptedPlayer(std::string_view answers, PassCounter& passes)
      : answers_(answers), passes_(passes) {}

  int placements = 0;
  std::size_t asked = 0;

  void focus_playing_grid() override {}
  Reponse message(std::string_view, Icone, Boutons buttons) override {
    if (buttons == Boutons::ok) return Reponse::ok;
    const bool yes = asked >= answers_.size() || (answers_[asked] & 2) == 0;
    ++asked;
    if (!yes) return Reponse::non;
    require(++placements <= 81);
    passes_.since_placement = 0;
    return Reponse::oui;
  }

 private:
  std::string_view answers_;
  PassCounter& passes_;
};

// Clues stay as given, and the digits the run placed (cells empty in the puzzle) never repeat a
// digit in their units.
void check_placements(std::string_view puzzle, const Cells& grid, int placements) {
  int placed = 0;
  for (std::size_t i = 0; i < 81; ++i) {
    const char given = i < puzzle.size() ? puzzle[i] : '.';
    if (given >= '1' && given <= '9') {
      require(grid[i] == given - '0');
      continue;
    }
    if (grid[i] == 0) continue;
    ++placed;
    require(!se_repete(grid, int(i)));
  }
  require(placed == placements);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view puzzle = input.substr(0, 81);

  PassCounter passes;
  ScriptedPlayer player(input.substr(puzzle.size()), passes);
  auto game = std::make_unique<GameModel>();
  auto engine = std::make_unique<PasAPas>(*game);
  game->set_host(&player);
  game->lay(puzzle, couleur_grille_lue);
  engine->mode_suggestion = true;
  engine->set_observer(&passes);

  const FinSuggestion fin = engine->suggestion();
  check_placements(puzzle, game->digits(), player.placements);
  if (fin == FinSuggestion::grille_complete) require(game->filled_count() == 81);
  if (fin == FinSuggestion::refusee) require(player.asked > 0);
  return 0;
}
