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
bool same_kept(const GameCell& a, const GameCell& b) {
  return a.digit == b.digit && a.origin == b.origin && a.type_size == b.type_size &&
         a.marks == b.marks;
}

void check_cell(const GameCell& x) {
  require(x.digit >= 0 && x.digit <= 9);
  // An open cell was never filled, or is a clue cleared on its colour.
  require(x.digit != 0 || x.origin == Origin::none || x.origin == Origin::clue);
  require(x.digit == 0 || x.origin != Origin::none);
  require(x.marks < (1u << 10) && (x.marks & 1u) == 0);
}

// The window's load, one move: clues first and their solution, then the cells as read.
void lay_as_the_window(GameModel& game, const GridRead& read) {
  game.begin_move();
  game.load_cells(read.cells, "fuzz.sdx", read.header_lines);
  const SolveResult solved = smallest_completion(game.digits());
  if (solved.status == SolveStatus::solved) game.learn_solution(solved.cells);
  game.place_cells(read.cells, read.game);
  game.end_move(load_label);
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
    const GameCell& x = game->cell(int(k / 9), int(k % 9));
    check_cell(x);
    require(same_kept(x, read.cells[k]));
    require((x.ink == Ink::red) == (x.digit != 0 && digit_repeats(digits, int(k))));
  }

  const GridRead again = read_grid_text(game_file_image(game->cells(), game->header_lines()));
  require(again.error == GridRead::Error::none && again.game &&
          again.header_lines == game->header_lines());
  for (std::size_t k = 0; k < 81; ++k) require(same_kept(again.cells[k], game->cells()[k]));

  if (check_completion(*game).verdict != Completion::possible) return 0;
  AnsweringHost player(Reply::no);  // asks for one hint and declines it
  game->set_host(&player);
  game->engine().hint_mode = true;
  game->play_hints();
  for (std::size_t k = 0; k < 81; ++k) {
    if (read.cells[k].origin != Origin::clue) continue;
    require(game->digits()[k] == read.cells[k].digit);
    require(game->cells()[k].clue());
  }
  return 0;
}
