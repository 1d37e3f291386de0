// Naked and hidden singles, and the Yes/No message that offers one to the player.
#include <string>

#include "engine/pas_a_pas.h"

// The first cell in row-major order with a single candidate.
bool PasAPas::singleton_nu() {
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      if (possibles(l, c, plan_compte) != 1) continue;
      affiche_singleton_nu(l, c, nieme_possible(l, c, 1));
      return true;
    }
  }
  return false;
}

// Rows, then columns, then boxes; within each phase the digit loop is outer, so the smallest
// digit wins.  where[phase][k][u]: the places of unit u holding k, bit i for the unit's cell i
// in walk order.
bool PasAPas::singleton_cache() {
  const CandidateMasks& masks = candidate_masks();
  std::array<std::array<std::array<unsigned, 9>, 10>, 3> where{};
  for (int k = 1; k <= 9; ++k) {
    for (int u = 1; u <= 9; ++u) {
      where[0][std::size_t(k)][std::size_t(u - 1)] = masks.row(k, u) >> 1;
      where[1][std::size_t(k)][std::size_t(u - 1)] = masks.column(k, u) >> 1;
      where[2][std::size_t(k)][std::size_t(u - 1)] = masks.box(k, u);
    }
  }
  for (std::size_t phase = 0; phase < 3; ++phase) {
    for (std::size_t k = 1; k <= 9; ++k) {
      for (std::size_t u = 0; u < 9; ++u) {
        const unsigned places = where[phase][k][u];
        if (bit_count(places) != 1) continue;
        const Case x = unites[9 * phase + u][std::size_t(__builtin_ctz(places))];
        affiche_singleton_cache(x.l, x.c, int(k));
        return true;
      }
    }
  }
  return false;
}

void PasAPas::affiche_singleton_nu(int l, int c, int k) {
  show_single(l, c, k, Texte::singleton_nu);
}
void PasAPas::affiche_singleton_cache(int l, int c, int k) {
  show_single(l, c, k, Texte::singleton_cache);
}

void PasAPas::show_single(int l, int c, int k, Texte message) {
  possibles(l, c, plan_chiffre) = std::uint8_t(k);
  possibles(l, c, k) = 0;
  colore_cellule(l, c, code_vert_clair);
  const char place[] = {char('0' + l), ' ', 'C', char('0' + c), ' ', char('0' + k)};
  message_.assign(board_.message_text(message)).append(place, sizeof place);
  if (board_.message(message_, Icone::aucune, Boutons::oui_non) != Reponse::oui) return;
  board_.place_suggestion(l - 1, c - 1, k);
  board_.maj_indices();
  board_.focus_playing_grid();
  relance_ = true;
}
