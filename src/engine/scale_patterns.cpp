// The scale's patterns, on the grid's candidate masks.
#include "core/bits.h"
#include "engine/scale_patterns.h"

#include <bitset>
#include <vector>

namespace {

// Bits 0..17: the cells of a unit, or digits.
int count9(unsigned m) { return cells_in(m) + cells_in(m >> 9); }
bool has(const ScaleGrid& g, int cell, int d) { return (g.cand[std::size_t(cell)] >> d & 1u) != 0; }
bool sees(int a, int b) { return scale_geometry.sees[std::size_t(a)][std::size_t(b)]; }
int row_of(int cell) { return cell / 9; }
int col_of(int cell) { return cell % 9; }
int box_of(int cell) { return 3 * (cell / 27) + cell % 9 / 3; }

struct Best {
  ScaleFind find;
  bool found = false;
  void consider(ScaleFind&& f) {
    if (!found || f.better_than(find)) find = std::move(f), found = true;
  }
  bool give(ScaleFind& out) {
    if (found) out = std::move(find);
    return found;
  }
};

ScaleFind find_of(int tenths, PatternFind kind) {
  ScaleFind f;
  f.tenths = tenths;
  f.kind = int(kind);
  return f;
}

// Digit d leaves every cell that sees all of `cells` (none of them itself).
template <std::size_t N>
void remove_seeing(const ScaleGrid& g, int d, const std::array<int, N>& cells, int n, ScaleFind& f) {
  for (int q = 0; q < 81; ++q) {
    if (!has(g, q, d)) continue;
    bool all = true;
    for (int i = 0; i < n && i < int(N) && all; ++i)
      all = q != cells[std::size_t(i)] && sees(q, cells[std::size_t(i)]);
    if (all) f.removals.push_back({q, d});
  }
}

// --- turbot fish ----------------------------------------------------------------------------

struct StrongLink {
  int unit, a, b;
};

int turbot_value(const StrongLink& s, const StrongLink& t, int weak_a, int weak_b) {
  const bool rows = s.unit < 9 && t.unit < 9, cols = s.unit >= 9 && s.unit < 18 && t.unit >= 9 && t.unit < 18;
  if (rows && col_of(weak_a) == col_of(weak_b)) return 40;
  if (cols && row_of(weak_a) == row_of(weak_b)) return 40;
  const bool row_and_col = (s.unit < 9 && t.unit >= 9 && t.unit < 18) || (t.unit < 9 && s.unit >= 9 && s.unit < 18);
  if (row_and_col && box_of(weak_a) == box_of(weak_b)) return 41;
  return 42;
}

void turbot_of_digit(const ScaleGrid& g, int d, Best& best) {
  std::array<StrongLink, 27> links;
  int n = 0;
  for (int u = 0; u < 27; ++u) {
    const unsigned p = places_in(g, u, d);
    if (count9(p) != 2) continue;
    const auto& cells = scale_geometry.unit[std::size_t(u)];
    links[std::size_t(n++)] = {u, cells[std::size_t(__builtin_ctz(p))], cells[std::size_t(31 - __builtin_clz(p))]};
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (i == j) continue;
      for (int e = 0; e < 2; ++e) {
        for (int f = 0; f < 2; ++f) {
          const StrongLink& s = links[std::size_t(i)];
          const StrongLink& t = links[std::size_t(j)];
          const int weak_a = e ? s.b : s.a, end_a = e ? s.a : s.b;
          const int weak_b = f ? t.b : t.a, end_b = f ? t.a : t.b;
          if (weak_a == weak_b || end_a == end_b || !sees(weak_a, weak_b)) continue;
          if (weak_a == end_b || weak_b == end_a || sees(end_a, end_b) ) continue;
          ScaleFind found = find_of(turbot_value(s, t, weak_a, weak_b), PatternFind::turbot_fish);
          if (found.tenths == 40) found.kind = int(PatternFind::skyscraper);
          if (found.tenths == 41) found.kind = int(PatternFind::two_string_kite);
          if (best.found && best.find.tenths <= found.tenths) continue;
          remove_seeing(g, d, std::array<int, 2>{end_a, end_b}, 2, found);
          if (!found.removals.empty()) best.consider(std::move(found));
        }
      }
    }
  }
}

// A box whose places of d lie on one of its rows and one of its columns, and a
// strong link of d on a line crossing one arm's line outside the box.
void empty_rectangles_of_digit(const ScaleGrid& g, int d, Best& best) {
  for (int b = 0; b < 9; ++b) {
    const unsigned p = places_in(g, 18 + b, d);
    if (count9(p) < 2) continue;
    const int top = 3 * (b / 3), left = 3 * (b % 3);
    for (int r = top; r < top + 3; ++r) {
      for (int c = left; c < left + 3; ++c) {
        bool inside = true;
        for (unsigned m = p; m != 0; m &= m - 1) {
          const int q = scale_geometry.unit[std::size_t(18 + b)][std::size_t(__builtin_ctz(m))];
          if (row_of(q) != r && col_of(q) != c) inside = false;
        }
        if (!inside) continue;
        for (int line = 0; line < 18; ++line) {
          const bool column = line < 9 ? false : true;
          const int index = line % 9;
          // a column outside the box's stack, or a row outside its band
          if (column ? (index >= left && index < left + 3) : (index >= top && index < top + 3)) continue;
          const unsigned lp = places_in(g, column ? 9 + index : index, d);
          if (count9(lp) != 2) continue;
          const auto& cells = scale_geometry.unit[std::size_t(column ? 9 + index : index)];
          for (int e = 0; e < 2; ++e) {
            const int near = cells[std::size_t(e ? 31 - __builtin_clz(lp) : __builtin_ctz(lp))];
            const int far = cells[std::size_t(e ? __builtin_ctz(lp) : 31 - __builtin_clz(lp))];
            // the near end on the arm's line, the far end outside the box's band or stack
            if (column ? row_of(near) != r : col_of(near) != c) continue;
            if (column ? (row_of(far) >= top && row_of(far) < top + 3)
                       : (col_of(far) >= left && col_of(far) < left + 3))
              continue;
            const int target = column ? 9 * row_of(far) + c : 9 * r + col_of(far);
            if (!has(g, target, d)) continue;
            ScaleFind f = find_of(43, PatternFind::empty_rectangle);
            f.removals.push_back({target, d});
            best.consider(std::move(f));
          }
        }
      }
    }
  }
}

// Turbot fish whose ends may be groups: the two or three places of a digit where a box meets a
// line.  A strong link is a unit whose places split into two such ends; a weak link joins two
// ends whose cells all see each other.  Worth 4.3, like the empty rectangle.
using Cells81 = std::bitset<81>;

bool single(const Cells81& cells) { return cells._Find_next(cells._Find_first()) >= 81; }

bool is_end(const Cells81& cells) {
  const int first = int(cells._Find_first());
  bool one_row = true, one_col = true, one_box = true;
  for (std::size_t q = cells._Find_first(); q < 81; q = cells._Find_next(q)) {
    one_row = one_row && row_of(int(q)) == row_of(first);
    one_col = one_col && col_of(int(q)) == col_of(first);
    one_box = one_box && box_of(int(q)) == box_of(first);
  }
  return one_box && (one_row || one_col);
}

const std::array<Cells81, 81>& peer_sets() {
  static const std::array<Cells81, 81> sets = [] {
    std::array<Cells81, 81> p{};
    for (int q = 0; q < 81; ++q)
      for (int r : scale_geometry.peers[std::size_t(q)]) p[std::size_t(q)].set(std::size_t(r));
    return p;
  }();
  return sets;
}

// The cells that see every cell of an end.
Cells81 seeing_all(const Cells81& cells) {
  Cells81 seen;
  seen.set();
  for (std::size_t q = cells._Find_first(); q < 81; q = cells._Find_next(q)) seen &= peer_sets()[q];
  return seen;
}

struct GroupedLink {
  Cells81 a, b, seeing_a, seeing_b;
  bool grouped;
};

void grouped_turbot_of_digit(const ScaleGrid& g, int d, Best& best) {
  std::vector<GroupedLink> links;
  for (int u = 0; u < 27; ++u) {
    const unsigned p = places_in(g, u, d);
    const int n = count9(p);
    if (n < 2 || n > 6) continue;
    const auto& cells = scale_geometry.unit[std::size_t(u)];
    const unsigned low = p & (~p + 1);
    for (unsigned sub = (p - 1) & p; sub != 0; sub = (sub - 1) & p) {
      if ((sub & low) == 0) continue;
      Cells81 a, b;
      for (int i = 0; i < 9; ++i) {
        if ((p >> i & 1u) == 0) continue;
        ((sub >> i & 1u) != 0 ? a : b).set(cells[std::size_t(i)]);
      }
      if (is_end(a) && is_end(b) && !(single(a) && single(b)))
        links.push_back({a, b, seeing_all(a), seeing_all(b), true});
    }
  }
  if (links.empty()) return;
  Cells81 holders;
  for (int q = 0; q < 81; ++q) holders[std::size_t(q)] = has(g, q, d);
  // the plain strong links too, to pair with the grouped ones
  for (int u = 0; u < 27; ++u) {
    const unsigned p = places_in(g, u, d);
    if (count9(p) != 2) continue;
    const auto& cells = scale_geometry.unit[std::size_t(u)];
    Cells81 a, b;
    a.set(cells[std::size_t(__builtin_ctz(p))]);
    b.set(cells[std::size_t(31 - __builtin_clz(p))]);
    links.push_back({a, b, seeing_all(a), seeing_all(b), false});
  }
  for (std::size_t i = 0; i < links.size(); ++i) {
    for (std::size_t j = 0; j < links.size(); ++j) {
      if (i == j) continue;
      for (int e = 0; e < 2; ++e) {
        for (int f = 0; f < 2; ++f) {
          const GroupedLink& s = links[i];
          const GroupedLink& t = links[j];
          const Cells81& near_a = e ? s.b : s.a;
          const Cells81& far_a = e ? s.a : s.b;
          const Cells81& near_b = f ? t.b : t.a;
          const Cells81& far_b = f ? t.a : t.b;
          if ((far_a & (near_b | far_b)).any() || (far_b & near_a).any()) continue;
          if (!s.grouped && !t.grouped) continue;  // plain turbot fish are found before
          // the weak link: every cell of one near end sees every cell of the other
          if ((near_a & near_b).any() || (near_b & ~(e ? s.seeing_b : s.seeing_a)).any()) continue;
          const Cells81 targets = (e ? s.seeing_a : s.seeing_b) & (f ? t.seeing_a : t.seeing_b) &
                                  holders & ~(near_a | near_b | far_a | far_b);
          if (targets.none()) continue;
          ScaleFind found = find_of(43, PatternFind::empty_rectangle);
          for (std::size_t q = targets._Find_first(); q < 81; q = targets._Find_next(q))
            found.removals.push_back({int(q), d});
          if (!found.removals.empty()) {
            best.consider(std::move(found));
            return;
          }
        }
      }
    }
  }
}

}  // namespace

bool find_turbot_fish(const ScaleGrid& g, ScaleFind& out) {
  Best best;
  for (int d = 1; d <= 9; ++d) turbot_of_digit(g, d, best);
  if (!best.found || best.find.tenths > 43)
    for (int d = 1; d <= 9; ++d) empty_rectangles_of_digit(g, d, best);
  if (!best.found)
    for (int d = 1; d <= 9 && !best.found; ++d) grouped_turbot_of_digit(g, d, best);
  return best.give(out);
}

// --- unique rectangles ------------------------------------------------------------------------

namespace {

// The cells of a deadly pattern on digits a and b (a rectangle, or a loop): worth `base` in the
// first, second and fourth types, as the rated sample shows; the third adds a tenth for each
// cell of its naked set past the first two, and `set_tenths` more.
template <std::size_t N>
void rectangle_finds(const ScaleGrid& g, const std::array<int, N>& corner, int a, int b, Best& best,
                     int base = 45, int set_tenths = 1) {
  const unsigned ab = (1u << a) | (1u << b);
  std::array<int, N> extra{};
  int n_extra = 0;
  unsigned extra_digits = 0;
  for (int k : corner) {
    const unsigned m = g.cand[std::size_t(k)];
    if ((m & ab) != ab) return;
    if (m != ab) extra[std::size_t(n_extra++)] = k, extra_digits |= m & ~ab;
  }
  if (n_extra == 0) return;
  if (n_extra == 1) {
    ScaleFind f = find_of(base, PatternFind::unique_rectangle);
    f.removals = {{extra[0], a}, {extra[0], b}};
    best.consider(std::move(f));
    return;
  }
  // type 2: one extra digit shared by all the extra cells
  if (count9(extra_digits) == 1) {
    ScaleFind f = find_of(base, PatternFind::unique_rectangle_extra);
    remove_seeing(g, __builtin_ctz(extra_digits), extra, n_extra, f);
    if (!f.removals.empty()) best.consider(std::move(f));
  }
  if (n_extra != 2 || !sees(extra[0], extra[1])) return;
  for (int u : scale_geometry.units_of[std::size_t(extra[0])]) {
    bool holds_both = false;
    for (int q : scale_geometry.unit[std::size_t(u)]) holds_both = holds_both || q == extra[1];
    if (!holds_both) continue;
    // type 4: a or b held in the unit by the two extra cells alone: the other leaves them
    for (int x : {a, b}) {
      if (count9(places_in(g, u, x)) != 2) continue;
      const int y = x == a ? b : a;
      ScaleFind f = find_of(base, PatternFind::unique_rectangle_extra);
      f.removals = {{extra[0], y}, {extra[1], y}};
      best.consider(std::move(f));
    }
    // type 3: the extra digits and k other cells of the unit make a naked set of k + 1 cells
    const auto& cells = scale_geometry.unit[std::size_t(u)];
    std::array<int, 9> others{};
    int n_others = 0;
    for (int q : cells) {
      if (q != extra[0] && q != extra[1] && g.digit[std::size_t(q)] == 0) others[std::size_t(n_others++)] = q;
    }
    for (unsigned pick = 1; pick < (1u << n_others); ++pick) {
      const int k = count9(pick);
      if (k > 3) continue;
      unsigned digits = extra_digits;
      for (unsigned m = pick; m != 0; m &= m - 1) digits |= g.cand[std::size_t(others[std::size_t(__builtin_ctz(m))])];
      if (count9(digits) != k + 1) continue;
      ScaleFind f = find_of(base + set_tenths + k - 1, PatternFind::unique_rectangle_extra);
      for (int i = 0; i < n_others; ++i) {
        if (pick >> i & 1u) continue;
        const int q = others[std::size_t(i)];
        for (unsigned m = g.cand[std::size_t(q)] & digits; m != 0; m &= m - 1) f.removals.push_back({q, __builtin_ctz(m)});
      }
      if (!f.removals.empty()) best.consider(std::move(f));
    }
  }
}

}  // namespace

namespace {

void find_rectangles(const ScaleGrid& g, Best& best);

// Loops of 6 or 8 cells holding a and b, each step within a row, column or box, every unit
// holding two of its cells or none: their digits could swap round the loop.
struct LoopSearch {
  const ScaleGrid& g;
  int a, b, length;
  Best& best;
  std::array<int, 8> path{};
  std::array<int, 81> holders{};
  int n_holders = 0;

  void extend(int size) {
    const int last = path[std::size_t(size - 1)];
    if (size == length) {
      if (shares_unit(last, path[0]) && deadly()) close();
      return;
    }
    for (int i = 0; i < n_holders; ++i) {
      const int q = holders[std::size_t(i)];
      if (q <= path[0] || !shares_unit(last, q) || on_path(q, size) || !room_for(q)) continue;
      // Past two cells of more than a and b, only the second type can follow: one extra digit.
      const unsigned extra = g.cand[std::size_t(q)] & ~((1u << a) | (1u << b));
      const int extras_before = n_extra;
      const unsigned union_before = extra_union;
      if (extra != 0) ++n_extra, extra_union |= extra;
      if (n_extra <= 2 || count9(extra_union) == 1) {
        path[std::size_t(size)] = q;
        count_in(q, 1);
        extend(size + 1);
        count_in(q, -1);
      }
      n_extra = extras_before, extra_union = union_before;
    }
  }
  int n_extra = 0;
  unsigned extra_union = 0;
  // No unit may hold more than two cells of the loop.
  std::array<int, 27> in_unit{};
  bool room_for(int q) const {
    for (int u : scale_geometry.units_of[std::size_t(q)])
      if (in_unit[std::size_t(u)] >= 2) return false;
    return true;
  }
  void count_in(int q, int by) {
    for (int u : scale_geometry.units_of[std::size_t(q)]) in_unit[std::size_t(u)] += by;
  }
  static bool shares_unit(int p, int q) { return sees(p, q); }
  bool on_path(int q, int size) const {
    for (int i = 0; i < size; ++i)
      if (path[std::size_t(i)] == q) return true;
    return false;
  }
  bool deadly() const {
    std::array<int, 27> count{};
    for (int i = 0; i < length; ++i)
      for (int u : scale_geometry.units_of[std::size_t(path[std::size_t(i)])]) ++count[std::size_t(u)];
    for (int c : count)
      if (c != 0 && c != 2) return false;
    return true;
  }
  void close() {
    if (length == 6) {
      std::array<int, 6> cells{};
      std::copy(path.begin(), path.begin() + 6, cells.begin());
      rectangle_finds(g, cells, a, b, best, 46, 0);
    } else {
      rectangle_finds(g, path, a, b, best, 47, 0);
    }
  }
};

}  // namespace

bool find_unique_rectangle(const ScaleGrid& g, ScaleFind& out) {
  Best best;
  find_rectangles(g, best);
  if (best.found) return best.give(out);
  for (int a = 1; a <= 9; ++a) {
    for (int b = a + 1; b <= 9; ++b) {
      const unsigned ab = (1u << a) | (1u << b);
      for (int length : {6, 8}) {
        LoopSearch s{g, a, b, length, best};
        for (int q = 0; q < 81; ++q)
          if ((g.cand[std::size_t(q)] & ab) == ab) s.holders[std::size_t(s.n_holders++)] = q;
        if (s.n_holders < length) continue;
        for (int i = 0; i < s.n_holders; ++i) {
          s.path[0] = s.holders[std::size_t(i)];
          const unsigned extra = g.cand[std::size_t(s.path[0])] & ~ab;
          s.n_extra = extra != 0 ? 1 : 0;
          s.extra_union = extra;
          s.count_in(s.path[0], 1);
          s.extend(1);
          s.count_in(s.path[0], -1);
        }
      }
    }
  }
  return best.give(out);
}

namespace {

void find_rectangles(const ScaleGrid& g, Best& best) {
  for (int r1 = 0; r1 < 9; ++r1) {
    for (int r2 = r1 + 1; r2 < 9; ++r2) {
      for (int c1 = 0; c1 < 9; ++c1) {
        for (int c2 = c1 + 1; c2 < 9; ++c2) {
          const bool one_band = r1 / 3 == r2 / 3, one_stack = c1 / 3 == c2 / 3;
          if (one_band == one_stack) continue;  // two boxes exactly
          const std::array<int, 4> corner = {9 * r1 + c1, 9 * r1 + c2, 9 * r2 + c1, 9 * r2 + c2};
          unsigned common = 0x3fe;
          for (int k : corner) common &= g.cand[std::size_t(k)];
          if (count9(common) < 2) continue;
          for (unsigned m = common; m != 0; m &= m - 1) {
            for (unsigned n = m & (m - 1); n != 0; n &= n - 1)
              rectangle_finds(g, corner, __builtin_ctz(m), __builtin_ctz(n), best);
          }
        }
      }
    }
  }
}

}  // namespace

// --- wings ----------------------------------------------------------------------------------

namespace {

struct WingSearch {
  const ScaleGrid& g;
  int n;
  std::array<int, 7> cells{};
  Best& best;
  int size_of_peers = 0;

  // `loose`: the digits whose holders so far do not all see each other; one at most may be.
  void extend(int size, int from, unsigned digits, unsigned loose,
              const std::array<std::uint8_t, 20>& peers) {
    if (size >= n || size >= int(cells.size())) {
      if (count9(digits) == n && count9(loose) == 1) conclude(__builtin_ctz(loose));
      return;
    }
    for (int i = from; i < size_of_peers; ++i) {
      const int q = peers[std::size_t(i)];
      const unsigned m = g.cand[std::size_t(q)];
      if (count9(digits | m) > n) continue;
      unsigned more = loose;
      for (int j = 0; j < size; ++j) {
        const int p = cells[std::size_t(j)];
        if (!sees(p, q)) more |= m & g.cand[std::size_t(p)];
      }
      if (count9(more) > 1) continue;
      cells[std::size_t(size)] = q;
      extend(size + 1, i + 1, digits | m, more, peers);
    }
  }

  void conclude(int loose) {
    std::array<int, 7> holders{};
    int h = 0;
    for (int i = 0; i < n; ++i)
      if (has(g, cells[std::size_t(i)], loose)) holders[std::size_t(h++)] = cells[std::size_t(i)];
    // As the rated sample shows: a wing of bivalue cells is worth a tenth less than one with a
    // cell of more; a wing of five whose hinge holds all five digits a tenth less again.
    static constexpr std::array<int, 8> values = {0, 0, 0, 0, 55, 63, 66, 75};
    bool bivalue = true;
    for (int i = 0; i < n; ++i) bivalue = bivalue && count9(g.cand[std::size_t(cells[std::size_t(i)])]) == 2;
    const bool full_hinge = n == 5 && count9(g.cand[std::size_t(cells[0])]) == 5;
    ScaleFind f = find_of(values[std::size_t(n)] + (full_hinge ? -1 : bivalue ? 0 : 1), PatternFind::wing);
    remove_seeing(g, loose, holders, h, f);
    if (!f.removals.empty()) best.consider(std::move(f));
  }
};

}  // namespace

bool find_wing(const ScaleGrid& g, int n, ScaleFind& out) {
  Best best;
  WingSearch s{g, n, {}, best};
  for (int hinge = 0; hinge < 81; ++hinge) {
    const unsigned m = g.cand[std::size_t(hinge)];
    if (m == 0 || count9(m) > n) continue;
    // the peers that may join: of n digits or fewer
    std::array<std::uint8_t, 20> peers{};
    int k = 0;
    for (int q : scale_geometry.peers[std::size_t(hinge)]) {
      const int count = count9(g.cand[std::size_t(q)]);
      if (count >= 2 && count <= n) peers[std::size_t(k++)] = std::uint8_t(q);
    }
    s.cells[0] = hinge;
    s.size_of_peers = k;
    s.extend(1, 0, m, 0, peers);
  }
  return best.give(out);
}

// --- bivalue universal grave ------------------------------------------------------------------

namespace {

// The candidates that keep the grid from a bivalue universal grave: in each cell of three or
// more, the digits that some unit of the cell holds three times or more.  Empty when taking them
// away would not leave every cell two digits and every digit two places or none in each unit.
std::array<std::uint16_t, 81> grave_extras(const ScaleGrid& g) {
  std::array<std::uint16_t, 81> extra{};
  for (int cell = 0; cell < 81; ++cell) {
    const unsigned m = g.cand[std::size_t(cell)];
    if (m == 0 || count9(m) == 2) continue;
    if (count9(m) < 2) return {};
    for (unsigned s = m; s != 0; s &= s - 1) {
      const int d = __builtin_ctz(s);
      for (int u : scale_geometry.units_of[std::size_t(cell)])
        if (count9(places_in(g, u, d)) >= 3) extra[std::size_t(cell)] |= std::uint16_t(1u << d);
    }
    if (count9(m & ~unsigned(extra[std::size_t(cell)])) != 2) return {};
  }
  for (int u = 0; u < 27; ++u) {
    for (int d = 1; d <= 9; ++d) {
      int count = 0;
      for (int q : scale_geometry.unit[std::size_t(u)])
        count += (g.cand[std::size_t(q)] & ~extra[std::size_t(q)]) >> d & 1u;
      if (count != 0 && count != 2) return {};
    }
  }
  return extra;
}

// Type 3: the extra digits of two cells of a unit, with k other cells of the unit, make a naked
// set of k + 1: its digits leave the unit's other cells.
void grave_naked_sets(const ScaleGrid& g, int a, int b, unsigned digits, Best& best) {
  for (int u : scale_geometry.units_of[std::size_t(a)]) {
    bool both = false;
    for (int q : scale_geometry.unit[std::size_t(u)]) both = both || q == b;
    if (!both) continue;
    std::array<int, 9> others{};
    int n = 0;
    for (int q : scale_geometry.unit[std::size_t(u)])
      if (q != a && q != b && g.cand[std::size_t(q)] != 0) others[std::size_t(n++)] = q;
    for (unsigned pick = 1; pick < (1u << n); ++pick) {
      const int k = count9(pick);
      if (k > 3) continue;
      unsigned set = digits;
      for (unsigned m = pick; m != 0; m &= m - 1) set |= g.cand[std::size_t(others[std::size_t(__builtin_ctz(m))])];
      if (count9(set) != k + 1) continue;
      ScaleFind f = find_of(56 + k + 1, PatternFind::bug);
      for (int i = 0; i < n; ++i) {
        if (pick >> i & 1u) continue;
        const int q = others[std::size_t(i)];
        for (unsigned m = g.cand[std::size_t(q)] & set; m != 0; m &= m - 1) f.removals.push_back({q, __builtin_ctz(m)});
      }
      if (!f.removals.empty()) best.consider(std::move(f));
    }
  }
}

}  // namespace

bool find_bug(const ScaleGrid& g, ScaleFind& out) {
  const std::array<std::uint16_t, 81> extra = grave_extras(g);
  std::array<int, 81> cells{};
  int n = 0;
  unsigned digits = 0;
  for (int cell = 0; cell < 81; ++cell) {
    if (extra[std::size_t(cell)] == 0) continue;
    cells[std::size_t(n++)] = cell;
    digits |= extra[std::size_t(cell)];
  }
  if (n == 0) return false;
  if (n == 1 && count9(digits) == 1) {
    out = find_of(56, PatternFind::bug);
    out.place_cell = cells[0];
    out.place_digit = __builtin_ctz(digits);
    return true;
  }
  Best best;
  if (count9(digits) == 1) {
    ScaleFind f = find_of(57, PatternFind::bug);
    remove_seeing(g, __builtin_ctz(digits), cells, n, f);
    if (!f.removals.empty()) best.consider(std::move(f));
  }
  if (n == 2 && sees(cells[0], cells[1])) grave_naked_sets(g, cells[0], cells[1], digits, best);
  return best.give(out);
}

// --- aligned pair exclusion -------------------------------------------------------------------

bool find_aligned_pair(const ScaleGrid& g, ScaleFind& out) {
  for (int a = 0; a < 81; ++a) {
    if (count9(g.cand[std::size_t(a)]) < 2) continue;
    for (int b = a + 1; b < 81; ++b) {
      if (count9(g.cand[std::size_t(b)]) < 2) continue;
      // the pairs of digits some cell seeing both would be left without
      std::array<unsigned, 20> excluders{};
      int n_excluders = 0;
      for (int q : scale_geometry.peers[std::size_t(a)]) {
        if (q != b && count9(g.cand[std::size_t(q)]) == 2 && sees(q, b))
          excluders[std::size_t(n_excluders++)] = g.cand[std::size_t(q)];
      }
      std::array<unsigned, 10> allowed_with{};
      for (unsigned ma = g.cand[std::size_t(a)]; ma != 0; ma &= ma - 1) {
        const int x = __builtin_ctz(ma);
        for (unsigned mb = g.cand[std::size_t(b)]; mb != 0; mb &= mb - 1) {
          const int y = __builtin_ctz(mb);
          if (x == y && sees(a, b)) continue;
          const unsigned xy = (1u << x) | (1u << y);
          bool excluded = false;
          for (int i = 0; i < n_excluders && !excluded; ++i) excluded = excluders[std::size_t(i)] == xy;
          if (!excluded) allowed_with[std::size_t(x)] |= 1u << y;
        }
      }
      ScaleFind f = find_of(62, PatternFind::aligned_pair);
      unsigned b_used = 0;
      for (unsigned ma = g.cand[std::size_t(a)]; ma != 0; ma &= ma - 1) {
        const int x = __builtin_ctz(ma);
        if (allowed_with[std::size_t(x)] == 0) f.removals.push_back({a, x});
        b_used |= allowed_with[std::size_t(x)];
      }
      for (unsigned mb = g.cand[std::size_t(b)] & ~b_used; mb != 0; mb &= mb - 1) f.removals.push_back({b, __builtin_ctz(mb)});
      if (!f.removals.empty()) {
        out = std::move(f);
        return true;
      }
    }
  }
  return false;
}

// --- aligned triple exclusion -----------------------------------------------------------------

namespace {

// The digits x, y, z of cells a, b, c together: not twice in cells that see each other, and
// leaving no cell that sees them without a digit.  The sets of digits some cell seeing all three
// would be left without are marked under a stamp of the triple.
struct Triple {
  const ScaleGrid& g;
  std::array<int, 3> cell;
  std::array<std::uint32_t, 1024>& excluded;
  std::uint32_t stamp;

  void exclude(unsigned cands) {
    excluded[cands] = stamp;
    if (count9(cands) == 2) {
      for (int d = 1; d <= 9; ++d) excluded[cands | (1u << d)] = stamp;
    }
  }
  bool allowed(const std::array<int, 3>& d) const {
    for (int i = 0; i < 3; ++i) {
      for (int j = i + 1; j < 3; ++j)
        if (d[std::size_t(i)] == d[std::size_t(j)] && sees(cell[std::size_t(i)], cell[std::size_t(j)])) return false;
    }
    return excluded[(1u << d[0]) | (1u << d[1]) | (1u << d[2])] != stamp;
  }
};

}  // namespace

bool find_aligned_triple(const ScaleGrid& g, ScaleFind& out) {
  // The cells of three digits or less that see each cell: only they can exclude.
  std::bitset<81> small;
  for (int q = 0; q < 81; ++q) small[std::size_t(q)] = g.cand[std::size_t(q)] != 0 && count9(g.cand[std::size_t(q)]) <= 3;
  std::array<std::bitset<81>, 81> seen_by{};
  for (int q = 0; q < 81; ++q)
    for (int p : scale_geometry.peers[std::size_t(q)]) seen_by[std::size_t(q)][std::size_t(p)] = small[std::size_t(p)];
  thread_local std::array<std::uint32_t, 1024> excluded{};
  thread_local std::uint32_t stamp = 0;
  std::array<int, 81> open{};
  int n_open = 0;
  for (int q = 0; q < 81; ++q)
    if (count9(g.cand[std::size_t(q)]) >= 2) open[std::size_t(n_open++)] = q;
  for (int i = 0; i < n_open; ++i) {
    const int a = open[std::size_t(i)];
    for (int j = i + 1; j < n_open; ++j) {
      const int b = open[std::size_t(j)];
      const std::bitset<81> ab = seen_by[std::size_t(a)] & seen_by[std::size_t(b)];
      if (ab.none()) continue;
      for (int k = j + 1; k < n_open; ++k) {
        const int c = open[std::size_t(k)];
        std::bitset<81> abc = ab & seen_by[std::size_t(c)];
        abc[std::size_t(a)] = abc[std::size_t(b)] = abc[std::size_t(c)] = false;
        if (abc.none()) continue;
        Triple t{g, {a, b, c}, excluded, ++stamp};
        for (std::size_t q = abc._Find_first(); q < 81; q = abc._Find_next(q)) t.exclude(g.cand[q]);
        std::array<unsigned, 3> used{};
        // Stops once every candidate of the three has a combination that allows it.
        auto all_used = [&] {
          return used[0] == g.cand[std::size_t(a)] && used[1] == g.cand[std::size_t(b)] &&
                 used[2] == g.cand[std::size_t(c)];
        };
        for (unsigned x = g.cand[std::size_t(a)]; x != 0 && !all_used(); x &= x - 1) {
          for (unsigned y = g.cand[std::size_t(b)]; y != 0; y &= y - 1) {
            for (unsigned z = g.cand[std::size_t(c)]; z != 0; z &= z - 1) {
              const std::array<int, 3> d = {__builtin_ctz(x), __builtin_ctz(y), __builtin_ctz(z)};
              if (!t.allowed(d)) continue;
              for (int i = 0; i < 3; ++i) used[std::size_t(i)] |= 1u << d[std::size_t(i)];
            }
          }
        }
        ScaleFind f = find_of(75, PatternFind::aligned_triple);
        for (int i = 0; i < 3; ++i) {
          const int cell = t.cell[std::size_t(i)];
          for (unsigned m = g.cand[std::size_t(cell)] & ~used[std::size_t(i)]; m != 0; m &= m - 1)
            f.removals.push_back({cell, __builtin_ctz(m)});
        }
        if (!f.removals.empty()) {
          out = std::move(f);
          return true;
        }
      }
    }
  }
  return false;
}
