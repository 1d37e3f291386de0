// Building the candidate store from the playing grid, and the candidate refresh.
#include <cstdint>

#include "engine/pas_a_pas.h"

// Every cell of MSR loses its text and its highlight.
void PasAPas::vide_grille_possibles() { board_.clear_candidate_grid(); }

void PasAPas::init_possibles() {
  vide_grille_possibles();
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) possibles.lay_cell(l, c, board_.chiffre(l - 1, c - 1));
  }
}

namespace {

// Placed digits never change during a refresh, so the digits each cell sees can be gathered per
// unit first; the result is the same as scanning the row, column and box of every cell.
class PlacedDigits {
 public:
  explicit PlacedDigits(const Possibles& p) {
    for (int l = 1; l <= 9; ++l) {
      for (int c = 1; c <= 9; ++c) {
        const int d = p(l, c, plan_chiffre);
        if (d == 0) continue;
        in_row_[l - 1] |= 1u << d;
        in_column_[c - 1] |= 1u << d;
        in_box_[carre_de(l, c) - 1] |= 1u << d;
      }
    }
  }
  // The digits placed in the row, column and box of (l, c), as bits 1..9.
  unsigned seen_by(int l, int c) const {
    return in_row_[l - 1] | in_column_[c - 1] | in_box_[carre_de(l, c) - 1];
  }

 private:
  std::array<std::uint16_t, 9> in_row_{}, in_column_{}, in_box_{};
};

}  // namespace

void PasAPas::maj_possibles() {
  const PlacedDigits placed(possibles);
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      if (possibles(l, c, plan_compte) == 0) continue;
      if (possibles(l, c, plan_chiffre) != 0) {
        vide_cellule(l, c);
        continue;
      }
      for (unsigned seen = placed.seen_by(l, c) & possibles.held(l, c); seen != 0;
           seen &= seen - 1) {
        possibles(l, c, __builtin_ctz(seen)) = 0;
      }
      possibles(l, c, plan_compte) = std::uint8_t(possibles.flag_sum(l, c));
    }
  }
}

// Whether maj_possibles would leave the store as it is.
bool PasAPas::refresh_is_idle() const {
  const PlacedDigits placed(possibles);
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      if (possibles(l, c, plan_compte) == 0) continue;
      if (possibles(l, c, plan_chiffre) != 0) return false;
      if ((placed.seen_by(l, c) & possibles.held(l, c)) != 0) return false;
      if (possibles.flag_sum(l, c) != possibles(l, c, plan_compte)) return false;
    }
  }
  return true;
}
