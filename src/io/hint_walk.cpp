/*
 * Counts the completions of the clues first, then lays the puzzle on a game of its own whose host
 * accepts every single. The engine runs its advanced suggestions to their end, and the journal it
 * leaves in the game becomes the walk's steps.
 */
#include "io/hint_walk.h"

#include <algorithm>

#include "game/game_model.h"
#include "solver/solver.h"

namespace {

// Takes every single offered, and writes it into the journal as the window does.
class YesPlayer : public AnsweringHost {
 public:
  explicit YesPlayer(GameModel& game) : AnsweringHost(Reponse::oui), game_(game) {}

  Reponse offer_single(const Singleton& single, std::string_view) override {
    game_.note_single(single, true);
    return Reponse::oui;
  }

 private:
  GameModel& game_;
};

}  // namespace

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
  // The walk returned here holds only the puzzle: `solution` and `steps` stay empty and `end`
  // keeps its default.
  if (solutions.count == 0) return walk;
  // The count stops at 2 by default, so 2 stands for "two or more".
  walk.several = solutions.count > 1;
  for (int v : solutions.first) walk.solution += char('0' + v);
  GameModel game;
  YesPlayer player(game);
  // The host is in place before the grid is laid and the engine runs, so that every offer finds an
  // answer.
  game.set_host(&player);
  game.lay(puzzle, couleur_grille_lue);
  PasAPas& engine = game.moteur();
  engine.mode_suggestion = true;
  walk.end = engine.suggestion_avancee();
  walk.steps = game.journal().steps();
  return walk;
}
