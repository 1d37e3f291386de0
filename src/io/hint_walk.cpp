/*
 * Solves a puzzle twice: the solver gives the solution and tells whether there are several, then a
 * game of its own plays hints, and that game's journal becomes the steps.
 */
#include "io/hint_walk.h"

#include <algorithm>

#include "game/game_model.h"
#include "solver/solver.h"

std::vector<std::string> HintWalk::techniques() const {
  std::vector<std::string> names;
  for (const JournalStep& s : steps) {
    if (s.kind != JournalStep::Kind::technique) continue;
    if (std::find(names.begin(), names.end(), s.technique) == names.end())
      names.push_back(s.technique);
  }
  return names;
}

HintWalk walk_hints(const std::string& puzzle) {
  HintWalk walk;
  walk.puzzle = puzzle;
  const SolutionCount solutions = count_solutions(cells_of(puzzle));
  // Without a completion the walk goes back with its solution and steps empty.
  if (solutions.count == 0) return walk;
  walk.several = solutions.count > 1;
  for (int v : solutions.first) walk.solution += char('0' + v);
  GameModel game;
  game.lay(puzzle, loaded_grid_colour);
  game.engine().hint_mode = true;
  walk.end = game.play_hints(Tier::advanced);
  walk.steps = game.journal().steps();
  return walk;
}
