// Building the candidate store from the playing grid, and the candidate refresh.
#include <cstdint>

#include "engine/pas_a_pas.h"

// Every cell of MSR loses its text and its highlight.
void PasAPas::vide_grille_possibles() { board_.clear_candidate_grid(); }

void PasAPas::init_possibles() {
  vide_grille_possibles();
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      const int v = board_.chiffre(l - 1, c - 1);
      for (int k = 1; k <= 9; ++k) possibles(l, c, k) = v == 0 ? 1 : 0;
      possibles(l, c, plan_chiffre) = std::uint8_t(v);
      possibles(l, c, plan_compte) = std::uint8_t(nb_possibles_cellule(l, c));
    }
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
      const unsigned seen = placed.seen_by(l, c);
      int count = 0;
      for (int d = 1; d <= 9; ++d) {
        std::uint8_t& flag = possibles(l, c, d);
        if (seen & (1u << d)) flag = 0;
        count += flag;
      }
      possibles(l, c, plan_compte) = std::uint8_t(count);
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
      const unsigned seen = placed.seen_by(l, c);
      int count = 0;
      for (int d = 1; d <= 9; ++d) {
        if ((seen & (1u << d)) && possibles(l, c, d) != 0) return false;
        count += possibles(l, c, d);
      }
      if (count != possibles(l, c, plan_compte)) return false;
    }
  }
  return true;
}
