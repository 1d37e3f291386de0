// Naked pairs, triples and quads: N cells of a unit whose candidates together are N digits; those
// digits leave the unit's other cells.  The digit-set search below is shared with hidden subsets.
#include "engine/hint_engine.h"

namespace {

// The cells of the unit (bit i: cell i of its walk) with at least two candidates, all of them in
// the set.  For a pair they are the cells of two candidates that are exactly the pair.
unsigned members_of(const HintEngine::UnitCandidates& u, unsigned set) {
  unsigned members = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    const int count = u.counts[i];
    if (count >= 2 && count == digits_in(u.digits[i] & set)) members |= 1u << i;
  }
  return members;
}

// Exactly two cells are exactly the pair, and one of its digits lies in a third cell.  While the
// counts are true, a cell with two candidates is exactly one pair, so equal cells are paired
// directly.
SetBits naked_pairs(const HintEngine::UnitCandidates& u, int) {
  std::array<unsigned, 9> bivalue{};
  std::size_t size = 0;
  bool true_counts = true;
  for (unsigned cells = u.counted[2]; cells != 0; cells &= cells - 1) {
    bivalue[size] = u.digits[std::size_t(__builtin_ctz(cells))];
    true_counts = true_counts && digits_in(bivalue[size]) == 2;
    ++size;
  }
  if (size < 2) return {};
  SetBits out;
  if (true_counts) {
    for (std::size_t j = 0; j < size; ++j) {
      int same = 0;
      for (std::size_t i = 0; i < size; ++i) same += bivalue[i] == bivalue[j] ? 1 : 0;
      if (same == 2) out.add(set_place(2, bivalue[j]));
    }
  } else {
    SetCounter exact;
    for (std::size_t j = 0; j < size; ++j) exact.add(sets_within(2, bivalue[j]));
    out = exact.equal_to(2, sets_table(2).all);
  }
  const unsigned spread = 0x3feu & ~(u.in_cells[0] | u.in_cells[1] | u.in_cells[2]);
  return out & sets_meeting(2, spread);
}

// The sets of n digits holding exactly `count` of the cell's digits: those holding all of them
// when the count is right; a stale count needs the sets tried one by one.
SetBits member_of(unsigned digits, int count, int n) {
  const int held = digits_in(digits);
  if (held == count) return sets_holding(n, digits);
  SetBits out;
  if (held < count) return out;
  const DigitSets& sets = digit_sets[std::size_t(n - 2)];
  for (int i = 0; i < sets.size; ++i) {
    if (digits_in(digits & sets.masks[std::size_t(i)]) == count) out.add(i);
  }
  return out;
}

// The naked sets of n digits among cells whose counts are true: a member's digits lie in the
// set, so a set with n members holds the digits of n cells that together have at most n.  Each
// such group of cells is walked once, in index order (while enough cells remain to complete it),
// and the sets of n digits over its digits are kept when no other cell lies within them.
// The size is a template argument, as for hidden subsets.
template <int n>
struct NakedWalk {
  std::array<unsigned, 9> cells{};
  std::size_t size = 0;
  SetBits found;

  int members(unsigned set) const {
    int m = 0;
    for (std::size_t j = 0; j < size; ++j) m += (cells[j] & ~set) == 0 ? 1 : 0;
    return m;
  }

  void keep_sets_over(unsigned digits) {
    const unsigned others = 0x3feu & ~digits;
    for (unsigned extra = others;; extra = (extra - 1) & others) {
      const unsigned set = digits | extra;
      if (digits_in(set) == n && members(set) == n) found.add(set_place(n, set));
      if (extra == 0) break;
    }
  }

  template <int left>
  void extend(std::size_t from, unsigned digits) {
    for (std::size_t j = from; j + std::size_t(left) <= size; ++j) {
      const unsigned now = digits | cells[j];
      const int digits_now = digits_in(now);
      if (digits_now > n) continue;
      if constexpr (left > 1) {
        extend<left - 1>(j + 1, now);
      } else if (digits_now == n) {
        if (members(now) == n) found.add(set_place(n, now));
      } else {
        keep_sets_over(now);
      }
    }
  }

  // Exactly n members among the cells with 2 to n candidates.
  SetBits run(const HintEngine::UnitCandidates& u) {
    std::array<int, 9> counts{};
    bool true_counts = true;
    unsigned within = 0;  // the cells counting 2 to n
    for (int count = 2; count <= n; ++count) within |= u.counted[std::size_t(count)];
    for (; within != 0; within &= within - 1) {
      const std::size_t i = std::size_t(__builtin_ctz(within));
      const int count = u.counts[i];
      counts[size] = count;
      cells[size] = u.digits[i];
      true_counts = true_counts && digits_in(cells[size]) == count;
      ++size;
    }
    if (size < std::size_t(n)) return {};
    if (true_counts) {
      extend<n>(0, 0);
      return found;
    }
    SetCounter members;
    for (std::size_t j = 0; j < size; ++j) members.add(member_of(cells[j], counts[j], n));
    return members.equal_to(n, sets_table(n).all);
  }
};

SetBits naked_sets(const HintEngine::UnitCandidates& u, int n) {
  assert(n == 3 || n == 4);  // pairs have a search of their own
  return n == 3 ? NakedWalk<3>().run(u) : NakedWalk<4>().run(u);
}

// Walks a unit: a pattern cell is marked (code 4); any other cell holding a digit of the set loses
// all of them (code 3).  `removing` is told before the first removal of each cell.
template <typename Removing>
bool clear_set_outside(HintEngine& e, const std::array<CellCoord, 9>& unit, unsigned set,
                       unsigned pattern, Removing removing) {
  bool cleared = false;
  for (std::size_t i = 0; i < 9; ++i) {
    const CellCoord x = unit[i];
    if ((pattern >> i & 1u) != 0) {
      if (e.hint_mode) e.colour_cell(x.l, x.c, code_light_green);
      continue;
    }
    const unsigned in_set = e.candidate_store.held(x.l, x.c) & set;
    if (in_set == 0) continue;
    removing();
    e.candidate_store.clear_flags(x.l, x.c, in_set);
    if (e.hint_mode) e.colour_cell(x.l, x.c, code_magenta);
    cleared = true;
  }
  return cleared;
}

}  // namespace

// The masks are fetched again only after an action, the one thing that changes the store.
bool HintEngine::first_subset(int n, SubsetMatch match, const SubsetAction& act, SubsetMemo& memo) {
  const DigitSets& sets = digit_sets[std::size_t(n - 2)];
  bool idle_known = false;  // whether the store was idle when the search began
  const CandidateMasks* masks = &candidate_masks();
  const auto unit_matches = [&](std::size_t u) {
    if (memo.stamp[u] != masks->unit_stamp(u)) {
      memo.found[u] = match(unit_candidates(*masks, u), n);
      memo.stamp[u] = masks->unit_stamp(u);
    }
    return memo.found[u];
  };
  for (std::size_t u = 0; u < unit_cells.size(); ++u) {
    SetBits matches = unit_matches(u);
    if (matches.empty()) continue;
    if (!idle_known) refresh_idle_ = refresh_is_idle();
    idle_known = true;
    const bool keep = in_run_ && hint_mode && fruitless_on_idle_store();
    if (keep && memo.fruitless[u] == masks->unit_stamp(u)) {
      paint_fruitless_again(memo, u, n);
      continue;
    }
    attempts_painted_ = {};
    attempts_current_ = 0;
    for (int i = matches.next(0); i >= 0; i = matches.next(i + 1)) {
      if ((this->*act)(u, unit_candidates(*masks, u), sets.masks[std::size_t(i)], n)) return true;
      // A fruitless attempt on an idle store wrote nothing.
      if (!refresh_idle_) masks = &candidate_masks();
      matches = unit_matches(u);
    }
    if (keep) {
      memo.fruitless[u] = masks->unit_stamp(u);
      memo.painted[u] = attempts_painted_;
      memo.current[u] = attempts_current_;
    }
  }
  return false;
}

// What the fruitless attempts on an idle store left, in one go: their pattern cells marked (code 4)
// and added to the playing grid's, the last made current; then for sets of three or four, every
// counted cell cleared, as each attempt ended.
void HintEngine::paint_fruitless_again(const SubsetMemo& memo, std::size_t u, int n) {
  if (!memo.painted[u].empty()) paint_pattern(memo.painted[u], memo.current[u]);
  if (n > 2) clear_colours();
}

// The unit's digit places are read once, whichever kind of unit it is.
void HintEngine::read_unit(const CandidateMasks& masks, std::size_t u) {
  UnitCandidates& unit = units_[u];
  unit_stamps_[u] = masks.unit_stamp(u);
  unit.counted = {};
  for (std::size_t i = 0; i < 9; ++i) {
    const CellCoord x = unit_cells[u][i];
    unit.digits[i] = masks.digits(x.l, x.c);
    unit.counts[i] = masks.count(x.l, x.c);
    if (unit.counts[i] <= 4) unit.counted[std::size_t(unit.counts[i])] |= 1u << i;
  }
  const int line = int(u % 9) + 1;
  const auto read_places = [&](auto places_of) {
    for (int k = 1; k <= 9; ++k) unit.places[std::size_t(k)] = places_of(k);
  };
  if (u < 9) {
    read_places([&](int k) { return masks.row(k, line) >> 1; });
  } else if (u < 18) {
    read_places([&](int k) { return masks.column(k, line) >> 1; });
  } else {
    read_places([&](int k) { return unsigned(masks.box(k, line)); });
  }
  unit.in_cells = {};
  for (int k = 1; k <= 9; ++k) {
    const int cells = cells_in(unit.places[std::size_t(k)]);
    if (cells <= 4) unit.in_cells[std::size_t(cells)] |= 1u << k;
  }
}

// The candidates themselves, not the counts: a count left stale by an earlier removal would
// make the refresh after an action look like a removal of its own.
int HintEngine::candidate_total(const std::array<CellCoord, 9>& unit) const {
  int total = 0;
  for (CellCoord x : unit) total += candidate_count_in_cell(x.l, x.c);
  return total;
}

// Two cells of a unit that are exactly {a, b} while a or b lies elsewhere in the unit; rows, then
// columns, then boxes, pairs in order.  The test guarantees a removal, so unlike the triple and
// the quad it neither refreshes the counts nor resets highlights.
bool HintEngine::naked_pair() {
  return first_subset(2, naked_pairs, &HintEngine::clear_naked_pair, naked_memo_[0]);
}

bool HintEngine::clear_naked_pair(std::size_t u, const UnitCandidates& unit, unsigned pair, int) {
  clear_set_outside(*this, unit_cells[u], pair, members_of(unit, pair), [] {});
  return true;
}

// Exactly n members of a set of n digits in a unit.  An attempt that removes nothing leaves no
// marks.
bool HintEngine::naked_subset(int n) {
  return first_subset(n, naked_sets, &HintEngine::clear_naked_subset,
                      naked_memo_[std::size_t(n - 2)]);
}

// The cells of the unit (bit i: cell i of its walk) among `cells` whose store holds one of the
// digits.
unsigned HintEngine::held_in(std::size_t u, unsigned cells, unsigned digits) const {
  unsigned holding = 0;
  for (; cells != 0; cells &= cells - 1) {
    const unsigned i = unsigned(__builtin_ctz(cells));
    const CellCoord x = unit_cells[u][i];
    if ((candidate_store.held(x.l, x.c) & digits) != 0) holding |= 1u << i;
  }
  return holding;
}

// What colour_cell with code 4 leaves, cell after cell of the unit (bit i: cell i of its walk).
void HintEngine::paint_unit_pattern(std::size_t u, unsigned cells) {
  if (!hint_mode || cells == 0) return;
  CellSet painted;
  for (unsigned m = cells; m != 0; m &= m - 1) {
    const CellCoord x = unit_cells[u][std::size_t(__builtin_ctz(m))];
    painted = painted.with(cell_number(x.l, x.c));
  }
  const CellCoord last = unit_cells[u][std::size_t(31 - __builtin_clz(cells))];
  paint_pattern(painted, cell_number(last.l, last.c));
  attempts_painted_ = attempts_painted_ | painted;
  attempts_current_ = run_.display.current;
}

// Pattern cells marked (code 4) and added to the playing grid's, `current` made current.
void HintEngine::paint_pattern(const CellSet& painted, int current) {
  run_.display.codes.fill(painted, code_light_green);
  run_.display.pattern_cells = run_.display.pattern_cells | painted;
  run_.display.current = current;
}

bool HintEngine::clear_naked_subset(std::size_t u, const UnitCandidates& unit, unsigned set, int) {
  const unsigned pattern = members_of(unit, set);
  // On an idle store, nothing to clear outside the pattern leaves only its marks, then no marks.
  if (fruitless_on_idle_store() && held_in(u, 0x1ffu & ~pattern, set) == 0) {
    paint_unit_pattern(u, pattern);
    if (hint_mode) clear_colours();
    return false;
  }
  // The total before the first removal or the refresh, taken only when there is one.
  int before = -1;
  const auto take_total = [&] {
    if (before < 0) before = candidate_total(unit_cells[u]);
  };
  if (!refresh_idle_) take_total();
  const bool cleared = clear_set_outside(*this, unit_cells[u], set, pattern, take_total);
  if (cleared || !refresh_idle_) {
    refresh_candidates();
    if (candidate_total(unit_cells[u]) < before) return true;
  }
  if (hint_mode) clear_colours();
  return false;
}

// Three cells of a unit within three digits clear them from the unit's other cells; rows, then
// columns, then boxes, triples in order.
bool HintEngine::naked_triple() { return naked_subset(3); }

// Four cells of a unit within four digits clear them from the unit's other cells; rows, then
// columns, then boxes, quads in order.
bool HintEngine::naked_quad() { return naked_subset(4); }
