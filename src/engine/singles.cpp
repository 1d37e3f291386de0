// Naked and hidden singles: the single found ends the run, which offers it to the player.
#include "engine/hint_engine.h"

bool HintEngine::naked_single() { return find_naked_single(candidate_masks()); }

// The first cell in row-major order with a single candidate.
bool HintEngine::find_naked_single(const CandidateMasks& masks) {
  const int n = masks.singles().next(0);
  if (n == 0) return false;
  const int l = row_of(n), c = column_of(n);
  const unsigned digits = masks.digits(l, c);  // the first candidate, as nth_candidate(l, c, 1)
  show_naked_single(l, c, digits == 0 ? 0 : __builtin_ctz(digits));
  return true;
}

bool HintEngine::hidden_single() { return find_hidden_single(candidate_masks()); }

// Rows, then columns, then boxes; within each phase the digit loop is outer, so the smallest
// digit wins, then the first unit holding it in one cell.
bool HintEngine::find_hidden_single(const CandidateMasks& masks) {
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
    for (CellCoord x : unit_cells[9 * phase + u]) {
      if ((masks.digits(x.l, x.c) >> k & 1u) == 0) continue;
      show_hidden_single(x.l, x.c, k);
      return true;
    }
  }
  return false;
}

// The digits of a unit that one of its cells alone holds; kept under the unit's stamp.
unsigned HintEngine::digits_held_once(const CandidateMasks& masks, std::size_t u) {
  HeldOnce& memo = held_once_[u];
  if (memo.stamp == masks.unit_stamp(u)) return memo.digits;
  unsigned seen = 0, twice = 0;
  for (CellCoord x : unit_cells[u]) {
    const unsigned d = masks.digits(x.l, x.c);
    twice |= seen & d;
    seen |= d;
  }
  memo = {masks.unit_stamp(u), seen & ~twice};
  return memo.digits;
}

void HintEngine::show_naked_single(int l, int c, int k) {
  show_single(l, c, k, TextKey::naked_single);
}
void HintEngine::show_hidden_single(int l, int c, int k) {
  show_single(l, c, k, TextKey::hidden_single);
}

// The single's digit goes into the store, and the run ends offering it.
void HintEngine::show_single(int l, int c, int k, TextKey message) {
  candidate_store(l, c, digit_plane) = std::uint8_t(k);
  candidate_store(l, c, k) = 0;
  colour_cell(l, c, code_light_green);
  run_.single = {message, l, c, k};
}
