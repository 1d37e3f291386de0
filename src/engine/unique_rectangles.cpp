// Unique rectangles: removals that keep two rows by two columns over exactly two boxes from
// holding only the digits a and b, which would let them swap and leave the puzzle two solutions.
#include <initializer_list>

#include "engine/hint_engine.h"

namespace {

using Corner = HintEngine::Corner;
using Rectangle = HintEngine::Rectangle;
using Carriers = HintEngine::Carriers;

constexpr std::array<Corner, 4> highlight_order = {Corner::r2c1, Corner::r1c2, Corner::r1c1,
                                                   Corner::r2c2};

CellCoord at(const Rectangle& r, Corner k) {
  const bool top = k == Corner::r1c1 || k == Corner::r1c2;
  const bool left = k == Corner::r1c1 || k == Corner::r2c1;
  return {std::uint8_t(top ? r.r1 : r.r2), std::uint8_t(left ? r.c1 : r.c2)};
}

int count_of(const Rectangle& r, Corner k) { return r.count[std::size_t(k)]; }

void remove_from(HintEngine& e, const Rectangle& r, Corner k, int digit) {
  const CellCoord x = at(r, k);
  e.candidate_store(x.l, x.c, digit) = 0;
}

void paint(HintEngine& e, const Rectangle& r, Corner k, int code) {
  const CellCoord x = at(r, k);
  e.colour_cell(x.l, x.c, code);
}

void highlight(HintEngine& e, const Rectangle& r) {
  if (!e.hint_mode) return;
  for (Corner k : highlight_order) paint(e, r, k, code_light_green);
}

int other_digit(const Rectangle& r, int x) { return x == r.a ? r.b : r.a; }

enum class Outcome { nothing, removed, four_bivalue };

// Step 2: three bivalue corners; the target loses a and b.
struct OneExtraCase {
  Corner target;
  std::array<Corner, 4> paint_order;  // the target is painted 3, the others 4
};
constexpr std::array<OneExtraCase, 4> one_extra_cases = {{
    {Corner::r2c2, {Corner::r1c1, Corner::r1c2, Corner::r2c1, Corner::r2c2}},
    {Corner::r2c1, {Corner::r1c1, Corner::r1c2, Corner::r2c1, Corner::r2c2}},
    {Corner::r1c2, {Corner::r1c1, Corner::r2c1, Corner::r1c2, Corner::r2c2}},
    {Corner::r1c1, {Corner::r2c1, Corner::r1c2, Corner::r1c1, Corner::r2c2}},
}};

bool one_extra_corner(HintEngine& e, const Rectangle& r) {
  for (const OneExtraCase& t : one_extra_cases) {
    bool others_bivalue = true;
    for (Corner k : t.paint_order) {
      if (k != t.target && count_of(r, k) != 2) others_bivalue = false;
    }
    if (!others_bivalue) continue;
    remove_from(e, r, t.target, r.a);
    remove_from(e, r, t.target, r.b);
    if (e.hint_mode) {
      for (Corner k : t.paint_order) paint(e, r, k, k == t.target ? 3 : 4);
    }
    return true;
  }
  return false;
}

// Steps 3 and 5: the carriers share an extra digit.
constexpr std::array<Carriers, 6> pair_cases = {{
    {{Corner::r1c1, Corner::r1c2}, 2},
    {{Corner::r1c1, Corner::r2c1}, 2},
    {{Corner::r1c2, Corner::r2c2}, 2},
    {{Corner::r2c1, Corner::r2c2}, 2},
    {{Corner::r1c1, Corner::r2c2}, 2},
    {{Corner::r1c2, Corner::r2c1}, 2},
}};
constexpr std::array<Carriers, 4> triple_cases = {{
    {{Corner::r1c1, Corner::r1c2, Corner::r2c2}, 3},
    {{Corner::r1c1, Corner::r2c1, Corner::r2c2}, 3},
    {{Corner::r2c1, Corner::r1c1, Corner::r1c2}, 3},
    {{Corner::r2c1, Corner::r1c2, Corner::r2c2}, 3},
}};

bool pair_guard(const Rectangle& r, const Carriers& p) {
  return count_of(r, p.corners[0]) + count_of(r, p.corners[1]) == 6;
}

bool triple_guard(const Rectangle& r, const Carriers& p) {
  for (int i = 0; i < p.count; ++i) {
    if (count_of(r, p.corners[std::size_t(i)]) != 3) return false;
  }
  return true;
}

template <std::size_t N, typename Guard>
bool shared_extra_digit(HintEngine& e, const Rectangle& r, const std::array<Carriers, N>& cases,
                        Guard guard) {
  for (const Carriers& p : cases) {
    if (guard(r, p) && e.eliminate_shared_extra(r, p)) return true;
  }
  return false;
}

// Step 4: a bivalue floor; x confined to the roof in the roof's line takes y off the roof.
struct RoofCase {
  Corner roof1, roof2, floor1, floor2;
};
constexpr std::array<RoofCase, 4> roof_cases = {{
    {Corner::r1c1, Corner::r1c2, Corner::r2c1, Corner::r2c2},
    {Corner::r2c1, Corner::r2c2, Corner::r1c1, Corner::r1c2},
    {Corner::r1c1, Corner::r2c1, Corner::r1c2, Corner::r2c2},
    {Corner::r1c2, Corner::r2c2, Corner::r1c1, Corner::r2c1},
}};

bool locked_on_roof(const CandidateMasks& masks, const Rectangle& r, const RoofCase& t, int x) {
  const CellCoord p = at(r, t.roof1), q = at(r, t.roof2);
  const unsigned line = p.l == q.l ? masks.row(x, p.l) : masks.column(x, p.c);
  if (bit_count(line) != 2) return false;
  const int box = box_at(p.l, p.c);
  return box != box_at(q.l, q.c) || bit_count(masks.box(x, box)) == 2;
}

bool locked_roof_digit(HintEngine& e, const CandidateMasks& masks, const Rectangle& r) {
  for (const RoofCase& t : roof_cases) {
    if (count_of(r, t.roof1) < 3 || count_of(r, t.roof2) < 3) continue;
    if (count_of(r, t.floor1) != 2 || count_of(r, t.floor2) != 2) continue;
    for (int x : {r.a, r.b}) {
      if (!locked_on_roof(masks, r, t, x)) continue;
      remove_from(e, r, t.roof1, other_digit(r, x));
      remove_from(e, r, t.roof2, other_digit(r, x));
      highlight(e, r);
      return true;
    }
  }
  return false;
}

bool twice_in_row_and_column(const CandidateMasks& masks, int x, int l, int c) {
  return bit_count(masks.row(x, l)) == 2 && bit_count(masks.column(x, c)) == 2;
}

// Step 6: x an X-wing on the rectangle; it leaves the two diagonal corners with extras.
struct CrossCase {
  Corner extra1, extra2, bivalue1, bivalue2;  // extra1 lies in row r1
};
constexpr std::array<CrossCase, 2> cross_cases = {{
    {Corner::r1c1, Corner::r2c2, Corner::r1c2, Corner::r2c1},
    {Corner::r1c2, Corner::r2c1, Corner::r1c1, Corner::r2c2},
}};

bool cross_digit(HintEngine& e, const CandidateMasks& masks, const Rectangle& r) {
  for (const CrossCase& t : cross_cases) {
    if (count_of(r, t.extra1) <= 2 || count_of(r, t.extra2) <= 2) continue;
    if (count_of(r, t.bivalue1) != 2 || count_of(r, t.bivalue2) != 2) continue;
    for (int x : {r.a, r.b}) {
      if (!twice_in_row_and_column(masks, x, r.r1, r.c1) ||
          !twice_in_row_and_column(masks, x, r.r2, r.c2))
        continue;
      remove_from(e, r, t.extra1, x);
      remove_from(e, r, t.extra2, x);
      highlight(e, r);
      return true;
    }
  }
  return false;
}

// Step 7: a bivalue corner, and x confined to the rectangle in both lines of the opposite
// corner, which loses y.
struct HiddenCase {
  Corner bivalue, opposite;
};
constexpr std::array<HiddenCase, 4> hidden_cases = {{
    {Corner::r1c1, Corner::r2c2},
    {Corner::r2c2, Corner::r1c1},
    {Corner::r1c2, Corner::r2c1},
    {Corner::r2c1, Corner::r1c2},
}};

bool hidden_rectangle(HintEngine& e, const CandidateMasks& masks, const Rectangle& r) {
  for (const HiddenCase& t : hidden_cases) {
    if (count_of(r, t.bivalue) != 2) continue;
    const CellCoord o = at(r, t.opposite);
    for (int x : {r.a, r.b}) {
      if (!twice_in_row_and_column(masks, x, o.l, o.c)) continue;
      remove_from(e, r, t.opposite, other_digit(r, x));
      highlight(e, r);
      return true;
    }
  }
  return false;
}

// Steps 1 to 7 on one rectangle and digit pair; s is the sum of the four corner counts.
Outcome examine(HintEngine& e, const CandidateMasks& masks, const Rectangle& r) {
  int s = 0;
  for (Corner k : highlight_order) s += count_of(r, k);
  if (s <= 8) {
    for (Corner k : highlight_order) paint(e, r, k, code_magenta);
    return Outcome::four_bivalue;
  }
  const bool found = one_extra_corner(e, r) ||
                     (s == 10 && shared_extra_digit(e, r, pair_cases, pair_guard)) ||
                     locked_roof_digit(e, masks, r) ||
                     (s == 11 && shared_extra_digit(e, r, triple_cases, triple_guard)) ||
                     cross_digit(e, masks, r) || hidden_rectangle(e, masks, r);
  return found ? Outcome::removed : Outcome::nothing;
}

// The digit pairs a < b of one rectangle, in order, among the digits of all four corners.
Outcome examine_digit_pairs(HintEngine& e, const CandidateMasks& masks, Rectangle r,
                            unsigned common) {
  for (unsigned as = common; as != 0; as &= as - 1) {
    r.a = __builtin_ctz(as);
    for (unsigned bs = as & (as - 1); bs != 0; bs &= bs - 1) {
      r.b = __builtin_ctz(bs);
      const Outcome o = examine(e, masks, r);
      if (o != Outcome::nothing) return o;
    }
  }
  return Outcome::nothing;
}

// The columns of the stack of column c, as bits 1..9.
constexpr unsigned stack_of(int c) { return 7u << (3 * ((c - 1) / 3) + 1); }

// The columns c2 > c1, among those given, that make a rectangle of rows r1 and r2 fill exactly
// two boxes, which swapping a and b needs to keep every unit whole; and with a corner counted
// below 3 (in low, the columns where either row has one), since every step but the first needs
// a corner counted 2, and the first a count sum of 8 at most.
unsigned second_columns(unsigned after, int r1, int r2, int c1, unsigned low) {
  const bool one_band = (r1 - 1) / 3 == (r2 - 1) / 3;
  unsigned c2s = after & (one_band ? ~stack_of(c1) : stack_of(c1));
  return (low >> c1 & 1u) != 0 ? c2s : c2s & low;
}

}  // namespace

// Rectangles by top row, bottom row, left column, right column, then digits a < b; the steps of
// one rectangle in order 1 to 7.  Four bivalue corners stop the search without a removal.
// The store changes only when a rectangle ends the search, so the corners' digits and counts
// are read once.
bool HintEngine::unique_rectangle() {
  std::array<std::array<unsigned, 10>, 10> digits{};
  std::array<unsigned, 10> low{};  // by row, the columns of cells counted below 3
  const CandidateMasks& masks = candidate_masks();
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      digits[l][c] = masks.digits(l, c);
      low[l] |= unsigned(masks.count(l, c) < 3) << c;
    }
  }
  for (int r1 = 1; r1 <= 8; ++r1) {
    for (int r2 = r1 + 1; r2 <= 9; ++r2) {
      // The columns where both rows share two digits or more: a rectangle's two columns are
      // among them.
      unsigned wide = 0;
      for (int c = 1; c <= 9; ++c)
        wide |= more_than(digits[r1][c] & digits[r2][c], 1) ? 1u << c : 0;
      const unsigned low_pair = low[r1] | low[r2];
      if ((wide & low_pair) == 0) continue;
      for (unsigned c1s = wide; c1s != 0; c1s &= c1s - 1) {
        const int c1 = __builtin_ctz(c1s);
        const unsigned left = digits[r1][c1] & digits[r2][c1];
        const unsigned c2s = second_columns(c1s & (c1s - 1), r1, r2, c1, low_pair);
        for (unsigned rest = c2s; rest != 0; rest &= rest - 1) {
          const int c2 = __builtin_ctz(rest);
          const unsigned common = left & digits[r1][c2] & digits[r2][c2];
          if (!more_than(common, 1)) continue;
          const std::array<int, 4> counts = {masks.count(r1, c1), masks.count(r1, c2),
                                             masks.count(r2, c1), masks.count(r2, c2)};
          const Rectangle r{r1, r2, c1, c2, 0, 0, counts};
          const Outcome o = examine_digit_pairs(*this, masks, r, common);
          if (o != Outcome::nothing) return o == Outcome::removed;
        }
      }
    }
  }
  return false;
}
// x, a digit of every carrier besides a and b, leaves every other cell that sees all carriers.
bool HintEngine::eliminate_shared_extra(const Rectangle& r, const Carriers& carriers) {
  const auto every_carrier = [&](auto test) {
    for (int n = 0; n < carriers.count; ++n) {
      if (!test(at(r, carriers.corners[std::size_t(n)]))) return false;
    }
    return true;
  };
  bool found = false;
  for (int x = 1; x <= 9; ++x) {
    if (x == r.a || x == r.b) continue;
    if (!every_carrier([&](CellCoord p) { return candidate_store(p.l, p.c, x) == 1; })) continue;
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        const bool corner = (i == r.r1 || i == r.r2) && (j == r.c1 || j == r.c2);
        if (candidate_store(i, j, x) == 0 || corner) continue;
        if (!every_carrier([&](CellCoord p) { return see_each_other(i, j, p.l, p.c); })) continue;
        colour_cell(i, j, code_magenta);
        candidate_store(i, j, x) = 0;
        found = true;
      }
    }
  }
  if (found) highlight(*this, r);
  return found;
}
