#include "game/grid_check.h"

#include "solver/solver.h"

namespace {

std::string cell_name(CellPos x) {
  return "L" + std::to_string(x.row + 1) + "C" + std::to_string(x.col + 1);
}

}  // namespace

GridCheck check_completion(const GameModel& game) {
  if (smallest_completion(game.digits()).status == SolveStatus::solved) return {};
  return blame_entries(game);
}

// The clues are the digits the puzzle came with; every other digit is the player's, whether
// typed, taken from a hint or shown by a solve.
GridCheck blame_entries(const GameModel& game) {
  Cells clues{};
  for (int k = 0; k < 81; ++k) {
    const GameCell& x = game.cell(k / 9, k % 9);
    if (x.origin == Origin::clue) clues[std::size_t(k)] = x.digit;
  }
  const SolutionCount solutions = count_solutions(clues);
  GridCheck check;
  if (solutions.count == 0) {
    check.verdict = Completion::clues_unsolvable;
    return check;
  }
  check.verdict = Completion::entry_breaks_all;
  if (solutions.count > 1) return check;
  for (int k = 0; k < 81; ++k) {
    const int digit = game.cell(k / 9, k % 9).digit;
    if (digit != 0 && digit != solutions.first[std::size_t(k)])
      check.wrong.push_back({k / 9, k % 9});
  }
  // Without a digit to blame, the grid agrees with the solution, which completes it.
  check.verdict = check.wrong.empty() ? Completion::possible : Completion::wrong_entries;
  return check;
}

std::string no_completion_text(const GridCheck& check, const GameModel& game) {
  const Messages& m = game.messages();
  switch (check.verdict) {
    case Completion::wrong_entries: {
      std::string text = m[TextKey::no_solution_digits];
      for (std::size_t i = 0; i < check.wrong.size(); ++i) {
        const CellPos x = check.wrong[i];
        text += i == 0 ? " " : ", ";
        text += char('0' + game.cell(x.row, x.col).digit);
        text += m[TextKey::digit_in] + cell_name(x);
      }
      return text;
    }
    case Completion::entry_breaks_all:
      return m[TextKey::entry_breaks_every_solution];
    default:
      return m[TextKey::impossible];
  }
}

std::string contradiction_text(CellPos cell, const Messages& messages) {
  return messages.fill(TextKey::contradiction, cell_name(cell));
}
