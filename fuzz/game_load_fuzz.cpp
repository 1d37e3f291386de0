// Any bytes loaded as the window loads a file: the reader; for a collection its first puzzle;
// the game laid (clues, the solution learnt from them, the player's digits and marks), coloured
// by the rule; saved as a game file and read back as the same game; then one hint, answered No,
// when the grid can still be completed.  What is laid is what was read: no digit is a clue
// but the clues the text gave, and an open cell holds no digit.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/rules.h"
#include "game/game_model.h"
#include "game/grid_check.h"
#include "io/game_file.h"
#include "io/grid_file.h"
#include "removal_check.h"
#include "solver/solver.h"

namespace {

// What a game file keeps of a cell: all but its colour, which the rule in force gives again.
bool same_kept(const CaseJeu& a, const CaseJeu& b) {
  return a.chiffre == b.chiffre && a.origine == b.origine && a.corps == b.corps &&
         a.marques == b.marques;
}

void check_cell(const CaseJeu& x) {
  require(x.chiffre >= 0 && x.chiffre <= 9);
  // An open cell was never filled, or is a clue cleared on its colour.
  require(x.chiffre != 0 || x.origine == Origine::aucune || x.origine == Origine::indice);
  require(x.chiffre == 0 || x.origine != Origine::aucune);
  require(x.marques < (1u << 10) && (x.marques & 1u) == 0);
}

// The window's load, one move: clues first and their solution, then the cells as read.
void lay_as_the_window(GameModel& game, const GridRead& read) {
  game.begin_move();
  game.pose_grille(read.cells, "fuzz.sdx", read.en_tetes);
  const SolveResult solved = smallest_completion(game.digits());
  if (solved.status == SolveStatus::solved) game.apprend_solution(solved.cells);
  game.place_cases(read.cells, read.game);
  game.end_move(libelle_chargement);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const GridRead first =
      read_grid_text(std::string_view(reinterpret_cast<const char*>(data), size));
  if (first.error != GridRead::Error::none) return 0;
  const GridRead read = first.is_collection() ? collection_puzzle(first, 0) : first;

  auto game = std::make_unique<GameModel>();
  lay_as_the_window(*game, read);
  const Cells digits = game->digits();
  for (std::size_t k = 0; k < 81; ++k) {
    const CaseJeu& x = game->cell(int(k / 9), int(k % 9));
    check_cell(x);
    require(same_kept(x, read.cells[k]));
    require((x.encre == Encre::rouge) == (x.chiffre != 0 && se_repete(digits, int(k))));
  }

  const GridRead again = read_grid_text(game_file_image(game->cells(), game->en_tetes()));
  require(again.error == GridRead::Error::none && again.game && again.en_tetes == game->en_tetes());
  for (std::size_t k = 0; k < 81; ++k) require(same_kept(again.cells[k], game->cells()[k]));

  if (check_completion(*game).verdict != Completion::possible) return 0;
  AnsweringHost player(Reponse::non);  // asks for one hint and declines it
  game->set_host(&player);
  game->moteur().mode_suggestion = true;
  game->play_hints();
  for (std::size_t k = 0; k < 81; ++k) {
    if (read.cells[k].origine != Origine::indice) continue;
    require(game->digits()[k] == read.cells[k].chiffre);
    require(game->cells()[k].indice());
  }
  return 0;
}
