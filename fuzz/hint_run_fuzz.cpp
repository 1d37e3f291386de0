// The whole hint run on any 81 symbols, clues that break the rules included, with the player's
// answers taken from the rest of the input (Yes once they run out).  Every pass of the chain
// removes a candidate, so between two placements there are at most 729 of them, and there are
// at most 81 placements: the run ends.  A placed digit never repeats one its cell sees.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/memory_board.h"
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

bool sees(std::size_t i, std::size_t j) { return i != j && se_voient_num(int(i) + 1, int(j) + 1); }

// Digits the run placed (cells empty in the puzzle) never repeat a digit in their units.
void check_placements(std::string_view puzzle, const std::string& grid, int placements) {
  int placed = 0;
  for (std::size_t i = 0; i < 81; ++i) {
    const char given = i < puzzle.size() ? puzzle[i] : '.';
    if (given >= '1' && given <= '9') {
      require(grid[i] == given);
      continue;
    }
    if (grid[i] == '.') continue;
    ++placed;
    for (std::size_t j = 0; j < 81; ++j) require(!sees(i, j) || grid[j] != grid[i]);
  }
  require(placed == placements);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view puzzle = input.substr(0, 81);
  const std::string_view answers = input.substr(puzzle.size());

  auto board = std::make_unique<MemoryBoard>();
  auto engine = std::make_unique<PasAPas>(*board);
  PassCounter passes;
  int placements = 0;
  std::size_t asked = 0;
  board->load(puzzle);
  board->shown = !answers.empty() && (answers[0] & 1);
  board->answer = [&](const ShownMessage& m) {
    if (m.buttons == Boutons::ok) return Reponse::ok;
    const bool yes = asked >= answers.size() || (answers[asked] & 2) == 0;
    ++asked;
    if (!yes) return Reponse::non;
    require(++placements <= 81);
    passes.since_placement = 0;
    return Reponse::oui;
  };
  engine->mode_suggestion = true;
  engine->set_observer(&passes);

  const FinSuggestion fin = engine->suggestion();
  const std::string grid = board->grid();
  check_placements(puzzle, grid, placements);
  if (fin == FinSuggestion::grille_complete) require(grid.find('.') == std::string::npos);
  if (fin == FinSuggestion::refusee) require(asked > 0);
  return 0;
}
