#include "io/hint_walk.h"

#include <algorithm>

#include "game/game_model.h"
#include "solver/solver.h"

namespace {

// Takes every single offered, and writes it into the journal as the window does.
class YesPlayer : public GameHost {
 public:
  YesPlayer(GameModel& game, PasAPas& engine) : game_(game), engine_(engine) {}

  void maj_indices() override {}
  void Lire_Grille_Initiale(int, int) override {}
  void focus_playing_grid() override {}
  Reponse message(std::string_view text, Icone, Boutons buttons) override {
    if (buttons != Boutons::oui_non) return Reponse::ok;
    const Cellule x = game_.courante();
    const std::string& hidden = game_.messages()[Texte::singleton_cache];
    const Texte kind =
        text.substr(0, hidden.size()) == hidden ? Texte::singleton_cache : Texte::singleton_nu;
    game_.journal.add_single(kind, x.row + 1, x.col + 1,
                             engine_.possibles(x.row + 1, x.col + 1, plan_chiffre), true);
    return Reponse::oui;
  }

 private:
  GameModel& game_;
  PasAPas& engine_;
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
  if (solutions.count == 0) return walk;
  walk.several = solutions.count > 1;
  for (int v : solutions.first) walk.solution += char('0' + v);
  GameModel game;
  PasAPas engine(game);
  YesPlayer player(game, engine);
  game.set_host(&player);
  game.lay(puzzle, couleur_grille_lue);
  engine.set_observer(&game);
  engine.mode_suggestion = true;
  walk.end = engine.suggestion();
  walk.steps = game.journal.steps();
  return walk;
}
