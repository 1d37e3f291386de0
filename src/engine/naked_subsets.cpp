// Naked pairs, triples and quads: N cells of a unit whose candidates together are N digits; those
// digits leave the unit's other cells.  The digit-set search below is shared with hidden subsets.
#include <bitset>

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
    s.masks[s.size++] = mask;
    int i = n - 1;
    while (i >= 0 && d[i] == 10 - n + i) --i;
    if (i < 0) return s;
    ++d[i];
    for (int j = i + 1; j < n; ++j) d[j] = d[j - 1] + 1;
  }
}

constexpr std::array<DigitSets, 3> digit_sets{sets_of(2), sets_of(3), sets_of(4)};
static_assert(digit_sets[0].size == 36 && digit_sets[1].size == 84 && digit_sets[2].size == 126);

int digit_count(unsigned digits) { return int(std::bitset<10>(digits).count()); }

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

bool PasAPas::first_subset(int n, const SubsetAttempt& attempt) {
  const DigitSets& sets = digit_sets[std::size_t(n - 2)];
  for (const auto& unit : unites) {
    for (int i = 0; i < sets.size; ++i) {
      if (attempt(unit, sets.masks[std::size_t(i)])) return true;
    }
  }
  return false;
}

unsigned PasAPas::digits_of(Case x) const {
  unsigned digits = 0;
  for (int k = 1; k <= 9; ++k) digits |= unsigned(possibles(x.l, x.c, k) == 1) << k;
  return digits;
}

int PasAPas::candidate_total(const std::array<Case, 9>& unit) const {
  int total = 0;
  for (Case x : unit) total += possibles(x.l, x.c, 11);
  return total;
}

// Two cells of a unit that are exactly {a, b} while a or b lies elsewhere in the unit; rows, then
// columns, then boxes, pairs in order.  The test guarantees a removal, so unlike the triple and
// the quad it neither refreshes the counts nor resets highlights.
bool PasAPas::Paire_Nue() {
  return first_subset(2, [this](const std::array<Case, 9>& unit, unsigned pair) {
    const unsigned a = pair & (~pair + 1), b = pair ^ a;
    const auto exactly_pair = [&](Case x) {
      return (digits_of(x) & pair) == pair && possibles(x.l, x.c, 11) == 2;
    };
    int pair_cells = 0, with_a = 0, with_b = 0;
    for (Case x : unit) {
      pair_cells += exactly_pair(x) ? 1 : 0;
      with_a += (digits_of(x) & a) != 0 ? 1 : 0;
      with_b += (digits_of(x) & b) != 0 ? 1 : 0;
    }
    if (pair_cells != 2 || (with_a <= 2 && with_b <= 2)) return false;
    clear_set_outside(*this, unit, pair, exactly_pair);
    return true;
  });
}

// Exactly n cells of a unit with at least two candidates, all within a set of n digits; rows, then
// columns, then boxes, sets in order.  An attempt that removes nothing leaves no marks.
bool PasAPas::naked_subset(int n) {
  return first_subset(n, [this, n](const std::array<Case, 9>& unit, unsigned set) {
    const auto member = [&](Case x) {
      const int count = possibles(x.l, x.c, 11);
      return count >= 2 && count == digit_count(digits_of(x) & set);
    };
    int members = 0;
    for (Case x : unit) members += member(x) ? 1 : 0;
    if (members != n) return false;
    const int before = candidate_total(unit);
    clear_set_outside(*this, unit, set, member);
    maj_possibles();
    if (candidate_total(unit) < before) return true;
    if (mode_suggestion) efface_couleurs();
    return false;
  });
}

// Naked triple: see naked_subset.
bool PasAPas::Triplet_Nu() { return naked_subset(3); }

// Naked quad: see naked_subset.
bool PasAPas::Quadruplet_Nu() { return naked_subset(4); }
