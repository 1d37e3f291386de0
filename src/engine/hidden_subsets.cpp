// Hidden pairs, triples and quads: N digits of a unit confined to N cells; those cells lose every
// other candidate.  Rows, then columns, then boxes, digit sets in order; the first subset that
// removes something wins.
#include "engine/hint_engine.h"

namespace {

// The pair asks for both digits in the same two cells and nowhere else in the unit (each digit
// count is 2); the triple and the quad ask for exactly n cells holding any of the digits, each
// digit being somewhere in the unit.  So only sets of the digits in 1 to n cells are walked (in
// exactly two for the pair, whose two cells are then the same), in list order; a set whose first
// digits already fill more than n cells is left with all its extensions, and so is one that too
// few digits remain to complete.
// The size is a template argument so that the few bits each test clears unroll.
template <int n>
struct HiddenWalk {
  const std::array<unsigned, 10>& places;
  SetBits found;

  template <int left>
  void extend(unsigned digits, unsigned rest, unsigned cells) {
    for (; more_than(rest, left - 1); rest &= rest - 1) {
      const int k = __builtin_ctz(rest);
      const unsigned now = cells | places[std::size_t(k)];
      const int cells_now = cells_in(now);
      if (cells_now > n) continue;
      const unsigned set = digits | 1u << k;
      if constexpr (left > 1) {
        extend<left - 1>(set, rest & (rest - 1), now);
      } else if (cells_now == n) {
        found.add(set_place(n, set));
      }
    }
  }

  SetBits run(const HintEngine::UnitCandidates& u) {
    unsigned few = u.in_cells[2];
    if constexpr (n > 2) {
      for (std::size_t cells = 1; cells <= n; ++cells) few |= u.in_cells[cells];
    }
    if (!more_than(few, n - 1)) return {};
    extend<n>(0, few, 0);
    return found;
  }
};

SetBits hidden_sets(const HintEngine::UnitCandidates& u, int n) {
  return n == 2   ? HiddenWalk<2>{u.places, {}}.run(u)
         : n == 3 ? HiddenWalk<3>{u.places, {}}.run(u)
                  : HiddenWalk<4>{u.places, {}}.run(u);
}

// The cells an attempt selects (bit i: cell i of the walk): for the pair, those holding both
// digits with three candidates or more; for the triple and the quad, those holding any of them.
unsigned selected_cells(const HintEngine::UnitCandidates& u, unsigned set, int n) {
  unsigned cells = n == 2 ? 0x1ffu : 0;
  for (unsigned digits = set; digits != 0; digits &= digits - 1) {
    const unsigned places = u.places[std::size_t(__builtin_ctz(digits))];
    cells = n == 2 ? cells & places : cells | places;
  }
  return n == 2 ? cells & ~(u.counted[0] | u.counted[1] | u.counted[2]) : cells;
}

}  // namespace

// Each selected cell is stripped and the counts refreshed before the next one.  The pair selects
// only cells with something to remove; the triple and the quad select every cell of the subset,
// so a fruitless attempt of theirs resets its marks.
bool HintEngine::hidden_subset(int n) {
  return first_subset(n, hidden_sets, &HintEngine::strip_hidden_subset,
                      hidden_memo_[std::size_t(n - 2)]);
}

bool HintEngine::strip_hidden_subset(std::size_t u, const UnitCandidates& unit, unsigned set,
                                     int n) {
  // On an idle store, selected cells with nothing else to lose leave only their marks.
  if (fruitless_on_idle_store()) {
    const unsigned selected = selected_cells(unit, set, n);
    if (held_in(u, selected, 0x3feu & ~set) == 0) {
      paint_unit_pattern(u, selected);
      if (n > 2 && hint_mode) clear_colours();
      return false;
    }
  }
  // The total before the first refresh or removal, taken only when there is one.
  int before = -1;
  const auto take_total = [&] {
    if (before < 0) before = candidate_total(unit_cells[u]);
  };
  if (!refresh_idle_) take_total();
  bool stripped = false;
  // A refresh may change the cells still to come, which are then selected again.
  for (unsigned left = selected_cells(unit, set, n); left != 0;) {
    const unsigned i = unsigned(__builtin_ctz(left));
    left &= left - 1;
    const CellCoord x = unit_cells[u][i];
    if (hint_mode) colour_cell(x.l, x.c, code_light_green);
    const unsigned others = candidate_store.held(x.l, x.c) & ~set;
    if (others != 0) {
      take_total();
      candidate_store.clear_flags(x.l, x.c, others);
      stripped = true;
    }
    if (others == 0 && refresh_idle_) continue;
    refresh_candidates();
    left = selected_cells(unit_candidates(candidate_masks(), u), set, n) & ~0u << i << 1;
  }
  if ((stripped || !refresh_idle_) && candidate_total(unit_cells[u]) < before) return true;
  if (n > 2 && hint_mode) clear_colours();
  return false;
}

// Two digits found only in the same two cells of a unit clear those cells of everything else; rows,
// then columns, then boxes, pairs in order.
bool HintEngine::hidden_pair() { return hidden_subset(2); }

// Three digits confined to three cells of a unit clear those cells of everything else; rows, then
// columns, then boxes, triples in order.
bool HintEngine::hidden_triple() { return hidden_subset(3); }

// Four digits confined to four cells of a unit clear those cells of everything else; rows, then
// columns, then boxes, quads in order.
bool HintEngine::hidden_quad() { return hidden_subset(4); }
