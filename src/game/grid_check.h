// Whether the grid on screen can still be completed and, when it cannot, what is to blame: the
// player's digits that differ from the only solution of the clues, an entry that breaks every
// solution of clues that have several, or clues that have none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game_model.h"

enum class Completion { possible, wrong_entries, entry_breaks_all, clues_unsolvable };

struct GridCheck {
  Completion verdict = Completion::possible;
  std::vector<CellPos> wrong;  // wrong_entries: the player's digits to blame, row-major
};

GridCheck check_completion(const GameModel& game);
// The same for a grid a solver found without completion; `possible` when the clues' only
// solution completes it after all.
GridCheck blame_entries(const GameModel& game);

// What the player is told for a grid without completion, in the game's language: message 13 when
// no entry is to blame.
std::string no_completion_text(const GridCheck& check, const GameModel& game);
// What the player is told when a hint run ends on a cell without candidates.
std::string contradiction_text(CellPos cell, const Messages& messages);
