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

bool is_exact_pair(unsigned digits, int count, unsigned pair) {
  return (digits & pair) == pair && count == 2;
}

// A member has at least two candidates, all of them in the set.
bool is_member(unsigned digits, int count, unsigned set) {
  return count >= 2 && count == bit_count(digits & set);
}

int lowest_digit(unsigned set) { return __builtin_ctz(set); }

// Exactly two cells are exactly the pair, and one of its digits lies in a third cell.
bool is_naked_pair(const PasAPas::UnitView& u, unsigned pair, int) {
  const int a = lowest_digit(pair), b = lowest_digit(pair & (pair - 1));
  return bit_count(u.where[a] & u.where[b] & u.bivalue) == 2 &&
         (bit_count(u.where[a]) > 2 || bit_count(u.where[b]) > 2);
}

bool two_bivalue_cells(const PasAPas::UnitView& u, int) { return bit_count(u.bivalue) >= 2; }

bool n_small_cells(const PasAPas::UnitView& u, int n) { return u.small_size >= n; }

bool has_n_members(const PasAPas::UnitView& u, unsigned set, int n) {
  int members = 0;
  for (int i = 0; i < u.small_size; ++i) {
    if (members + u.small_size - i < n) return false;
    members += bit_count(u.small_digits[std::size_t(i)] & set) == u.small_counts[std::size_t(i)];
  }
  return members == n;
}

// Walks a unit: a pattern cell is marked (code 4); any other cell holding a digit of the set loses
// all of them (code 3).
template <typename InPattern>
bool clear_set_outside(PasAPas& e, const std::array<Case, 9>& unit, unsigned set,
                       InPattern in_pattern) {
  bool cleared = false;
  for (Case x : unit) {
    if (in_pattern(x)) {
      if (e.mode_suggestion) e.colore_cellule(x.l, x.c, code_vert_clair);
      continue;
    }
    bool held = false;
    for (int k = 1; k <= 9; ++k) {
      if ((set >> k & 1u) == 0 || e.possibles(x.l, x.c, k) == 0) continue;
      e.possibles(x.l, x.c, k) = 0;
      held = true;
    }
    if (held && e.mode_suggestion) e.colore_cellule(x.l, x.c, code_magenta);
    cleared = cleared || held;
  }
  return cleared;
}

}  // namespace

// The unit's cells are read once and again only after an action, the one thing that changes them.
bool PasAPas::first_subset(int n, SubsetHope hope, SubsetTest test, const SubsetAction& act) {
  const DigitSets& sets = digit_sets[std::size_t(n - 2)];
  UnitView view{};
  refresh_idle_ = refresh_is_idle();
  for (const auto& unit : unites) {
    const auto read_unit = [&] {
      view.where.fill(0);
      view.bivalue = 0;
      view.small_size = 0;
      for (std::size_t i = 0; i < 9; ++i) {
        const unsigned digits = digits_of(unit[i]);
        view.digits[i] = digits;
        view.counts[i] = possibles(unit[i].l, unit[i].c, plan_compte);
        if (view.counts[i] == 2) view.bivalue |= 1u << i;
        if (view.counts[i] >= 2 && view.counts[i] <= n) {
          view.small_digits[std::size_t(view.small_size)] = digits;
          view.small_counts[std::size_t(view.small_size++)] = view.counts[i];
        }
        for (unsigned d = digits; d != 0; d &= d - 1)
          view.where[std::size_t(lowest_digit(d))] |= 1u << i;
      }
      view.few = 0;
      for (std::size_t k = 1; k <= 9; ++k) {
        const int places = bit_count(view.where[k]);
        if (places >= 1 && places <= n) view.few |= 1u << k;
      }
    };
    read_unit();
    for (int i = 0; i < sets.size && hope(view, n); ++i) {
      const unsigned set = sets.masks[std::size_t(i)];
      if (!test(view, set, n)) continue;
      if ((this->*act)(unit, set, n)) return true;
      read_unit();
    }
  }
  return false;
}

unsigned PasAPas::digits_of(Case x) const { return possibles.flags(x.l, x.c); }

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
  return first_subset(2, two_bivalue_cells, is_naked_pair, &PasAPas::clear_naked_pair);
}

bool PasAPas::clear_naked_pair(const std::array<Case, 9>& unit, unsigned pair, int) {
  clear_set_outside(*this, unit, pair, [&](Case x) {
    return is_exact_pair(digits_of(x), possibles(x.l, x.c, plan_compte), pair);
  });
  return true;
}

// Exactly n members of a set of n digits in a unit.  An attempt that removes nothing leaves no
// marks.
bool PasAPas::naked_subset(int n) {
  return first_subset(n, n_small_cells, has_n_members, &PasAPas::clear_naked_subset);
}

bool PasAPas::clear_naked_subset(const std::array<Case, 9>& unit, unsigned set, int) {
  const int before = candidate_total(unit);
  const bool cleared = clear_set_outside(*this, unit, set, [&](Case x) {
    return is_member(digits_of(x), possibles(x.l, x.c, plan_compte), set);
  });
  if (cleared || !refresh_idle_) {
    maj_possibles();
    if (candidate_total(unit) < before) return true;
  }
  if (mode_suggestion) efface_couleurs();
  return false;
}

// Three cells of a unit within three digits clear them from the unit's other cells; rows, then
// columns, then boxes, triples in order.
bool PasAPas::Triplet_Nu() { return naked_subset(3); }

// Four cells of a unit within four digits clear them from the unit's other cells; rows, then
// columns, then boxes, quads in order.
bool PasAPas::Quadruplet_Nu() { return naked_subset(4); }
