// Naked and hidden singles, and the Yes/No message that offers one to the player.
#include <string>

#include "engine/pas_a_pas.h"

bool PasAPas::singleton_nu() { return naked_single(candidate_masks()); }

// The first cell in row-major order with a single candidate.
bool PasAPas::naked_single(const CandidateMasks& masks) {
  const int n = masks.singles().next(0);
  if (n == 0) return false;
  const int l = ligne_de(n), c = colonne_de(n);
  affiche_singleton_nu(l, c, nieme_possible(l, c, 1));
  return true;
}

bool PasAPas::singleton_cache() { return hidden_single(candidate_masks()); }

// Rows, then columns, then boxes; within each phase the digit loop is outer, so the smallest
// digit wins.  The places of a unit holding k: bit i for the unit's cell i in walk order.
bool PasAPas::hidden_single(const CandidateMasks& masks) {
  for (int phase = 0; phase < 3; ++phase) {
    for (int k = 1; k <= 9; ++k) {
      for (int u = 1; u <= 9; ++u) {
        const unsigned places = phase == 0   ? masks.row(k, u) >> 1
                                : phase == 1 ? masks.column(k, u) >> 1
                                             : masks.box(k, u);
        if (bit_count(places) != 1) continue;
        const Case x = unites[std::size_t(9 * phase + u - 1)][std::size_t(__builtin_ctz(places))];
        affiche_singleton_cache(x.l, x.c, k);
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
  if (board_.offer_single({message, l, c, k}, message_) != Reponse::oui) return;
  board_.place_suggestion(l - 1, c - 1, k);
  board_.maj_indices();
  board_.focus_playing_grid();
  relance_ = true;
}
