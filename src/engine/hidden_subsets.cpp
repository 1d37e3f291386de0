// Hidden pairs, triples and quads: N digits of a unit confined to N cells; those cells lose every
// other candidate.  Rows, then columns, then boxes, digit sets in order; the first subset that
// removes something wins.
#include "engine/pas_a_pas.h"

namespace {

// The pair asks for both digits in the same two cells and nowhere else in the unit (each digit
// count is 2); the triple and the quad ask for exactly n cells holding any of the digits, each
// digit being somewhere in the unit.  A digit in no cell or in more than n cells fails either
// test, so only sets of the other digits are walked, in list order; a set whose first digits
// already fill more than n cells is left with all its extensions, and so is one that too few
// digits remain to complete.
// The size is a template argument so that the few bits each test clears unroll.
template <int n>
struct HiddenWalk {
  std::array<unsigned, 10> places{};
  SetBits found;

  template <int left>
  void extend(unsigned digits, unsigned rest, unsigned cells, unsigned common) {
    for (; more_than(rest, left - 1); rest &= rest - 1) {
      const int k = __builtin_ctz(rest);
      const unsigned now = cells | places[std::size_t(k)];
      if (cells_in(now) > n) continue;
      const unsigned set = digits | 1u << k, shared = common & places[std::size_t(k)];
      if constexpr (left > 1) {
        extend<left - 1>(set, rest & (rest - 1), now, shared);
      } else if (cells_in(now) == n && (n != 2 || cells_in(shared) == 2)) {
        found.add(set_place(n, set));
      }
    }
  }

  SetBits run(const PasAPas::UnitView& u) {
    places = u.all_places();
    unsigned few = 0;  // the digits held by 1 to n cells
    for (int k = 1; k <= 9; ++k) {
      const int cells = cells_in(places[std::size_t(k)]);
      few |= cells != 0 && cells <= n ? 1u << k : 0;
    }
    if (!more_than(few, n - 1)) return {};
    extend<n>(0, few, 0, 0x1ffu);
    return found;
  }
};

SetBits hidden_sets(const PasAPas::UnitView& u, int n) {
  return n == 2 ? HiddenWalk<2>().run(u) : n == 3 ? HiddenWalk<3>().run(u) : HiddenWalk<4>().run(u);
}

// The cells an attempt selects (bit i: cell i of the walk): for the pair, those holding both
// digits with three candidates or more; for the triple and the quad, those holding any of them.
unsigned selected_cells(const PasAPas::UnitView& u, unsigned set, int n) {
  unsigned cells = n == 2 ? 0x1ffu : 0;
  for (unsigned digits = set; digits != 0; digits &= digits - 1) {
    const unsigned places = u.places(__builtin_ctz(digits));
    cells = n == 2 ? cells & places : cells | places;
  }
  if (n != 2) return cells;
  for (unsigned left = cells; left != 0; left &= left - 1) {
    const unsigned i = unsigned(__builtin_ctz(left));
    if (u.count(i) < 3) cells &= ~(1u << i);
  }
  return cells;
}

}  // namespace

// Each selected cell is stripped and the counts refreshed before the next one.  The pair selects
// only cells with something to remove; the triple and the quad select every cell of the subset,
// so a fruitless attempt of theirs resets its marks.
bool PasAPas::hidden_subset(int n) {
  return first_subset(n, hidden_sets, &PasAPas::strip_hidden_subset,
                      hidden_memo_[std::size_t(n - 2)]);
}

bool PasAPas::strip_hidden_subset(const UnitView& unit, unsigned set, int n) {
  // The total before the first refresh or removal, taken only when there is one.
  int before = -1;
  const auto take_total = [&] {
    if (before < 0) before = candidate_total(unit.cells());
  };
  if (!refresh_idle_) take_total();
  bool stripped = false;
  // A refresh may change the cells still to come, which are then selected again.
  for (unsigned left = selected_cells(unit, set, n); left != 0;) {
    const unsigned i = unsigned(__builtin_ctz(left));
    left &= left - 1;
    const Case x = unit.cells()[i];
    if (mode_suggestion) colore_cellule(x.l, x.c, code_vert_clair);
    const unsigned others = possibles.held(x.l, x.c) & ~set;
    if (others != 0) {
      take_total();
      possibles.clear_flags(x.l, x.c, others);
      stripped = true;
    }
    if (others == 0 && refresh_idle_) continue;
    maj_possibles();
    left = selected_cells(UnitView(candidate_masks(), unit.index()), set, n) & ~0u << i << 1;
  }
  if ((stripped || !refresh_idle_) && candidate_total(unit.cells()) < before) return true;
  if (n > 2 && mode_suggestion) efface_couleurs();
  return false;
}

// Two digits found only in the same two cells of a unit clear those cells of everything else; rows,
// then columns, then boxes, pairs in order.
bool PasAPas::Paire_Cachee() { return hidden_subset(2); }

// Three digits confined to three cells of a unit clear those cells of everything else; rows, then
// columns, then boxes, triples in order.
bool PasAPas::Triplet_Cache() { return hidden_subset(3); }

// Four digits confined to four cells of a unit clear those cells of everything else; rows, then
// columns, then boxes, quads in order.
bool PasAPas::Quadruplet_Cache() { return hidden_subset(4); }
