/*
 * Runs the hint engine on one grid with no player: the stub board agrees to each yes/no question
 * and stores each placed digit for the engine to read back, while its observer side tallies
 * techniques by chain position.
 */
#include "engine/chain_use.h"

#include <algorithm>

namespace {

// A board that answers Yes to every hint and keeps nothing else.
class YesBoard : public Board, public TechniqueObserver {
 public:
  explicit YesBoard(const std::array<std::uint8_t, 81>& grid) {
    std::copy(grid.begin(), grid.end(), grid_.begin());
  }
  ChainUse use;

  Cells digits() const override { return grid_; }
  void place_suggestion(int row, int col, int digit) override {
    // Row and column count from 0: row 1, column 2 is index 11.
    grid_[std::size_t(9 * row + col)] = digit;
  }
  void clear_candidate_grid() override {}
  void show_store(const Possibles&) override {}
  void set_highlight(int, int, int) override {}
  void set_highlights(const CellSet&, int) override {}
  void paint_pattern_cell(int, int) override {}
  void focus_playing_grid() override {}
  void maj_indices() override {}
  void Lire_Grille_Initiale(int, int) override {}
  Reponse message(std::string_view, Icone, Boutons buttons) override {
    return buttons == Boutons::oui_non ? Reponse::oui : Reponse::ok;
  }
  // Returned by reference, so the text must be a member that outlives the call.
  const std::string& message_text(Texte) const override { return no_text_; }

  void technique_applied(std::string_view nom, const Possibles&, const Possibles&) override {
    // The name must be in the chain, since -1 would index outside the array.
    ++use.uses[std::size_t(chain_position(nom))];
  }

 private:
  Cells grid_{};
  std::string no_text_;
};

}  // namespace

int chain_position(std::string_view nom) {
  for (std::size_t i = 0; i < PasAPas::chaine.size(); ++i) {
    if (PasAPas::chaine[i].nom == nom) return int(i);
  }
  return -1;
}

bool ChainUse::uses_technique(std::string_view nom) const {
  const int i = chain_position(nom);
  // An unknown name gives -1 and counts as unused.
  return i >= 0 && uses[std::size_t(i)] > 0;
}

ChainUse chain_use(const std::array<std::uint8_t, 81>& grid) {
  YesBoard board(grid);
  PasAPas engine(board);
  engine.mode_suggestion = true;  // as the hint button plays it
  // Must precede suggestion(), or no use would be counted.
  engine.set_observer(&board);
  board.use.fin = engine.suggestion();
  return board.use;
}
