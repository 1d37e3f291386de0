// Naked pairs, triples and quads: N cells of a unit whose candidates together are N digits; those
// digits leave the unit's other cells.  The digit-set search below is shared with hidden subsets.
#include "engine/pas_a_pas.h"

namespace {

struct DigitSets {
  std::array<unsigned, 126> masks{};
  int size = 0;
};

// The sets of n digits as increasing tuples, the first digit varying slowest: {1,2}, {1,3}, ...,
// {1,9}, {2,3}, ..., {8,9}.
constexpr DigitSets sets_of(int n) {
  DigitSets s;
  int d[4] = {};
  for (int i = 0; i < n; ++i) d[i] = i + 1;
  for (;;) {
    unsigned mask = 0;
    for (int i = 0; i < n; ++i) mask |= 1u << d[i];
    s.masks[std::size_t(s.size++)] = mask;
    int i = n - 1;
    while (i >= 0 && d[i] == 10 - n + i) --i;
    if (i < 0) return s;
    ++d[i];
    for (int j = i + 1; j < n; ++j) d[j] = d[j - 1] + 1;
  }
}

constexpr std::array<DigitSets, 3> digit_sets{sets_of(2), sets_of(3), sets_of(4)};
static_assert(digit_sets[0].size == 36 && digit_sets[1].size == 84 && digit_sets[2].size == 126);

int digit_count(unsigned digits) {
  int n = 0;
  for (; digits != 0; digits &= digits - 1) ++n;
  return n;
}

bool is_exact_pair(unsigned digits, int count, unsigned pair) {
  return (digits & pair) == pair && count == 2;
}

// A member has at least two candidates, all of them in the set.
bool is_member(unsigned digits, int count, unsigned set) {
  return count >= 2 && count == digit_count(digits & set);
}

// Exactly two cells are exactly the pair, and one of its digits lies in a third cell.
bool is_naked_pair(const std::array<unsigned, 9>& digits, const std::array<int, 9>& counts,
                   unsigned pair, int) {
  const unsigned a = pair & (~pair + 1), b = pair ^ a;
  int pair_cells = 0, with_a = 0, with_b = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    pair_cells += is_exact_pair(digits[i], counts[i], pair) ? 1 : 0;
    with_a += (digits[i] & a) != 0 ? 1 : 0;
    with_b += (digits[i] & b) != 0 ? 1 : 0;
  }
  return pair_cells == 2 && (with_a > 2 || with_b > 2);
}

bool has_n_members(const std::array<unsigned, 9>& digits, const std::array<int, 9>& counts,
                   unsigned set, int n) {
  int members = 0;
  for (std::size_t i = 0; i < 9; ++i) members += is_member(digits[i], counts[i], set) ? 1 : 0;
  return members == n;
}

// Walks a unit: a pattern cell is marked (code 4); any other cell holding a digit of the set loses
// all of them (code 3).
template <typename InPattern>
void clear_set_outside(PasAPas& e, const std::array<Case, 9>& unit, unsigned set,
                       InPattern in_pattern) {
  for (Case x : unit) {
    if (in_pattern(x)) {
      if (e.mode_suggestion) e.colore_cellule(x.l, x.c, 4);
      continue;
    }
    bool held = false;
    for (int k = 1; k <= 9; ++k) {
      if ((set >> k & 1u) == 0 || e.possibles(x.l, x.c, k) == 0) continue;
      e.possibles(x.l, x.c, k) = 0;
      held = true;
    }
    if (held && e.mode_suggestion) e.colore_cellule(x.l, x.c, 3);
  }
}

}  // namespace

// The unit's cells are read once and again only after an action, the one thing that changes them.
bool PasAPas::first_subset(int n, SubsetTest test, const SubsetAction& act) {
  const DigitSets& sets = digit_sets[std::size_t(n - 2)];
  std::array<unsigned, 9> digits{};
  std::array<int, 9> counts{};
  for (const auto& unit : unites) {
    const auto read_unit = [&] {
      for (std::size_t i = 0; i < 9; ++i) {
        digits[i] = digits_of(unit[i]);
        counts[i] = possibles(unit[i].l, unit[i].c, 11);
      }
    };
    read_unit();
    for (int i = 0; i < sets.size; ++i) {
      const unsigned set = sets.masks[std::size_t(i)];
      if (!test(digits, counts, set, n)) continue;
      if (act(unit, set)) return true;
      read_unit();
    }
  }
  return false;
}

unsigned PasAPas::digits_of(Case x) const {
  unsigned digits = 0;
  for (int k = 1; k <= 9; ++k) digits |= unsigned(possibles(x.l, x.c, k) == 1) << k;
  return digits;
}

// The candidates themselves, not the counts: a count left stale by an earlier removal would
// make the refresh after an action look like a removal of its own.
int PasAPas::candidate_total(const std::array<Case, 9>& unit) const {
  int total = 0;
  for (Case x : unit) total += nb_possibles_cellule(x.l, x.c);
  return total;
}

// Two cells of a unit that are exactly {a, b} while a or b lies elsewhere in the unit; rows, then
// columns, then boxes, pairs in order.  The test guarantees a removal, so unlike the triple and
// the quad it neither refreshes the counts nor resets highlights.
bool PasAPas::Paire_Nue() {
  return first_subset(2, is_naked_pair, [this](const std::array<Case, 9>& unit, unsigned pair) {
    clear_set_outside(*this, unit, pair, [&](Case x) {
      return is_exact_pair(digits_of(x), possibles(x.l, x.c, 11), pair);
    });
    return true;
  });
}

// Exactly n members of a set of n digits in a unit.  An attempt that removes nothing leaves no
// marks.
bool PasAPas::naked_subset(int n) {
  return first_subset(n, has_n_members, [this](const std::array<Case, 9>& unit, unsigned set) {
    const int before = candidate_total(unit);
    clear_set_outside(*this, unit, set, [&](Case x) {
      return is_member(digits_of(x), possibles(x.l, x.c, 11), set);
    });
    maj_possibles();
    if (candidate_total(unit) < before) return true;
    if (mode_suggestion) efface_couleurs();
    return false;
  });
}

// Three cells of a unit within three digits clear them from the unit's other cells; rows, then
// columns, then boxes, triples in order.
bool PasAPas::Triplet_Nu() { return naked_subset(3); }

// Four cells of a unit within four digits clear them from the unit's other cells; rows, then
// columns, then boxes, quads in order.
bool PasAPas::Quadruplet_Nu() { return naked_subset(4); }
