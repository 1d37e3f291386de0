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
  for (int kind = 0; kind < 3; ++kind) {
    const CandidateMasks::HeldOnce once = masks.first_held_once(kind);
    const int k = once.k, u = once.u;
    if (k == 0) continue;
    if (kind == 0) {
      show_hidden_single(u, __builtin_ctz(masks.row(k, u)), k);
    } else if (kind == 1) {
      show_hidden_single(__builtin_ctz(masks.column(k, u)), u, k);
    } else {
      const CellCoord x =
          unit_cells[std::size_t(18 + u - 1)][std::size_t(__builtin_ctz(masks.box(k, u)))];
      show_hidden_single(x.l, x.c, k);
    }
    return true;
  }
  return false;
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
