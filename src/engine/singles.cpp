// Naked and hidden singles: the single found ends the run, which offers it to the player.
#include "engine/pas_a_pas.h"

bool PasAPas::singleton_nu() { return naked_single(candidate_masks()); }

// The first cell in row-major order with a single candidate.
bool PasAPas::naked_single(const CandidateMasks& masks) {
  const int n = masks.singles().next(0);
  if (n == 0) return false;
  const int l = ligne_de(n), c = colonne_de(n);
  const unsigned digits = masks.digits(l, c);  // the first candidate, as nieme_possible(l, c, 1)
  affiche_singleton_nu(l, c, digits == 0 ? 0 : __builtin_ctz(digits));
  return true;
}

bool PasAPas::singleton_cache() { return hidden_single(candidate_masks()); }

// Rows, then columns, then boxes; within each phase the digit loop is outer, so the smallest
// digit wins, then the first unit holding it in one cell.
bool PasAPas::hidden_single(const CandidateMasks& masks) {
  for (std::size_t phase = 0; phase < 3; ++phase) {
    std::array<unsigned, 9> once{};
    unsigned any = 0;
    for (std::size_t u = 0; u < 9; ++u) {
      once[u] = digits_held_once(masks, 9 * phase + u);
      any |= once[u];
    }
    if (any == 0) continue;
    const int k = __builtin_ctz(any);
    std::size_t u = 0;
    while ((once[u] >> k & 1u) == 0) ++u;
    for (Case x : unites[9 * phase + u]) {
      if ((masks.digits(x.l, x.c) >> k & 1u) == 0) continue;
      affiche_singleton_cache(x.l, x.c, k);
      return true;
    }
  }
  return false;
}

// The digits of a unit that one of its cells alone holds; kept under the unit's stamp.
unsigned PasAPas::digits_held_once(const CandidateMasks& masks, std::size_t u) {
  HeldOnce& memo = held_once_[u];
  if (memo.stamp == masks.unit_stamp(u)) return memo.digits;
  unsigned seen = 0, twice = 0;
  for (Case x : unites[u]) {
    const unsigned d = masks.digits(x.l, x.c);
    twice |= seen & d;
    seen |= d;
  }
  memo = {masks.unit_stamp(u), seen & ~twice};
  return memo.digits;
}

void PasAPas::affiche_singleton_nu(int l, int c, int k) {
  show_single(l, c, k, Texte::singleton_nu);
}
void PasAPas::affiche_singleton_cache(int l, int c, int k) {
  show_single(l, c, k, Texte::singleton_cache);
}

// The single's digit goes into the store, and the run ends offering it.
void PasAPas::show_single(int l, int c, int k, Texte message) {
  possibles(l, c, plan_chiffre) = std::uint8_t(k);
  possibles(l, c, k) = 0;
  colore_cellule(l, c, code_vert_clair);
  run_.single = {message, l, c, k};
}
