// The rater: each step tries the scale's producers in the scale's order and takes the easiest
// find of the first that finds anything.  The steps up to the hidden quad are the chain's own
// routines, played on a quiet board; the scale's other steps are searches of their own, on the
// candidate masks.
#include "engine/rater.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/rules.h"
#include "engine/advanced_tier.h"
#include "engine/hint_engine.h"
#include "engine/scale_chains.h"
#include "engine/scale_patterns.h"
#include "solver/solver.h"

namespace {

int value_of(RatedStep s) { return info_of(s).tenths; }

// The candidates a direct form takes away: digit k from each cell of the list.
struct Removals {
  std::array<std::uint8_t, 81> cells{};  // cell numbers
  std::array<std::uint8_t, 81> digits{};
  int size = 0;
  void add(int n, int k) {
    cells[std::size_t(size)] = std::uint8_t(n);
    digits[std::size_t(size++)] = std::uint8_t(k);
  }
};

// The cells of unit u (0..26, as in unites) holding k: bit i for the unit's cell i in walk order.
unsigned places(const CandidateMasks& m, int u, int k) {
  const int line = u % 9 + 1;
  return u < 9 ? m.row(k, line) >> 1 : u < 18 ? m.column(k, line) >> 1 : m.box(k, line);
}

int cell_of(int u, int i) {
  const CellCoord x = unit_cells[std::size_t(u)][std::size_t(i)];
  return cell_number(x.l, x.c);
}

// Whether some unit of the range, on a digit of `digits`, has exactly one place left.
bool hidden_single_in(const CandidateMasks& m, int first_unit, int last_unit, unsigned digits) {
  for (int u = first_unit; u <= last_unit; ++u) {
    for (int k = 1; k <= 9; ++k) {
      if ((digits >> k & 1u) != 0 && bit_count(places(m, u, k)) == 1) return true;
    }
  }
  return false;
}

}  // namespace

class RatingEngine {
 public:
  RatingEngine() = default;

  Rating rate(const std::array<std::uint8_t, 81>& grid) {
    Rating r;
    Cells cells{};
    std::copy(grid.begin(), grid.end(), cells.begin());
    const int solutions = keeps_rule(cells) ? count_solutions(cells).count : 0;
    if (solutions != 1) {
      r.end = solutions == 0 ? Rating::End::unsolvable : Rating::End::several;
      return r;
    }
    e_.init_candidates(cells);
    for (;;) {
      e_.refresh_candidates();
      const CandidateMasks& m = e_.candidate_masks();
      if ((CellSet::all() - m.filled()).empty()) return r;
      const std::optional<Found> step = easiest_step();
      if (!step) {
        r.end = Rating::End::beyond;
        return r;
      }
      ++r.uses[std::size_t(step->step)];
      if (step->tenths > r.tenths) r.tenths = step->tenths, r.hardest = step->step;
    }
  }

 private:
  struct Found {
    RatedStep step;
    int tenths;
  };
  using Attempt = std::optional<Found> (RatingEngine::*)();

  // The first attempt that applies; the store is left as it leaves it.
  std::optional<Found> easiest_step() {
    // The scale's producers in its order.
    static constexpr std::array<Attempt, 37> attempts = {
        &RatingEngine::hidden_single_box,  &RatingEngine::hidden_single_line,
        &RatingEngine::direct_pointing,    &RatingEngine::direct_claiming,
        &RatingEngine::direct_hidden_pair, &RatingEngine::naked_single,
        &RatingEngine::direct_hidden_triple, &RatingEngine::pointing,
        &RatingEngine::claiming,           &RatingEngine::naked_pair,
        &RatingEngine::x_wing,             &RatingEngine::hidden_pair,
        &RatingEngine::naked_triple,       &RatingEngine::swordfish,
        &RatingEngine::hidden_triple,      &RatingEngine::turbot_fish,
        &RatingEngine::xy_wing,            &RatingEngine::xyz_wing,
        &RatingEngine::unique_rectangle,   &RatingEngine::naked_quad,
        &RatingEngine::jellyfish,          &RatingEngine::hidden_quad,
        &RatingEngine::three_link_fish,    &RatingEngine::wxyz_wing,
        &RatingEngine::bivalue_grave,      &RatingEngine::four_link_fish,
        &RatingEngine::aligned_pair,       &RatingEngine::vwxyz_wing,
        &RatingEngine::forcing_chain,      &RatingEngine::uvwxyz_wing,
        &RatingEngine::aligned_triple,     &RatingEngine::nishio,
        &RatingEngine::tuvwxyz_wing,       &RatingEngine::multiple_chain,
        &RatingEngine::dynamic_chain,      &RatingEngine::nested_chain,
        &RatingEngine::deeper_nets,
    };
    const CandidateStore start = e_.candidate_store;
    for (Attempt a : attempts) {
      const std::optional<Found> found = (this->*a)();
      if (found) return found;
      e_.candidate_store = start;
    }
    return {};
  }

  Cells placed() const {
    Cells grid{};
    for (int n = 1; n <= 81; ++n)
      grid[std::size_t(n - 1)] = e_.candidate_store(row_of(n), column_of(n), digit_plane);
    return grid;
  }

  void place(int n, int k) {
    e_.candidate_store(row_of(n), column_of(n), digit_plane) = std::uint8_t(k);
    e_.empty_the_cell(row_of(n), column_of(n));
  }

  std::optional<Found> hidden_single(int first_unit, int last_unit, RatedStep step) {
    const CandidateMasks& m = e_.candidate_masks();
    for (int u = first_unit; u <= last_unit; ++u) {
      for (int k = 1; k <= 9; ++k) {
        const unsigned p = places(m, u, k);
        if (bit_count(p) != 1) continue;
        place(cell_of(u, __builtin_ctz(p)), k);
        return Found{step, value_of(step)};
      }
    }
    return {};
  }
  std::optional<Found> hidden_single_box() {
    return hidden_single(18, 26, RatedStep::hidden_single_box);
  }
  std::optional<Found> hidden_single_line() {
    return hidden_single(0, 17, RatedStep::hidden_single_line);
  }

  std::optional<Found> naked_single() {
    const CandidateMasks& m = e_.candidate_masks();
    const int n = m.singles().next(0);
    if (n == 0) return {};
    place(n, __builtin_ctz(m.digits(row_of(n), column_of(n))));
    return chain(true, RatedStep::naked_single);
  }

  // A direct form: removals that at once leave a hidden single in one of the units given (as in
  // unites).  When they do, they are made.
  bool direct(const Removals& r, int first_unit, int last_unit) {
    if (r.size == 0) return false;
    CandidateStore after = e_.candidate_store;
    unsigned digits = 0;
    for (int i = 0; i < r.size; ++i) {
      const int n = r.cells[std::size_t(i)], k = r.digits[std::size_t(i)];
      after(row_of(n), column_of(n), k) = 0;
      digits |= 1u << k;
    }
    const CandidateMasks m(after);
    const bool single = hidden_single_in(m, first_unit, last_unit, digits);
    if (single) e_.candidate_store = after;
    return single;
  }

  // Locked candidates of a box on one of its lines (pointing), or of a line in one box
  // (claiming): the digit leaves the rest of the line, or the rest of the box.  Direct when the
  // digit is then left in one cell of a box (a hidden single of a line does not count, as on
  // the scale: such puzzles rate as plain locked candidates).
  bool direct_locked(bool pointing) {
    const CandidateMasks& m = e_.candidate_masks();
    for (int line = 0; line < 18; ++line) {
      for (int b = 18; b < 27; ++b) {
        const unsigned line_part = crossing_cells(line, b);
        if (line_part == 0) continue;
        const unsigned box_part = cells_of_box_in_line(line, b);
        const int home = pointing ? b : line, other = pointing ? line : b;
        const unsigned home_part = pointing ? box_part : line_part;
        const unsigned other_part = pointing ? line_part : box_part;
        for (int k = 1; k <= 9; ++k) {
          const unsigned held = places(m, home, k);
          if (held == 0 || (held & ~home_part) != 0) continue;
          Removals r;
          for (unsigned s = places(m, other, k) & ~other_part; s != 0; s &= s - 1)
            r.add(cell_of(other, __builtin_ctz(s)), k);
          if (direct(r, 18, 26)) return true;
        }
      }
    }
    return false;
  }

  // The cells line `line` shares with box `box` (units as in unites): bits of the line's walk.
  static unsigned crossing_cells(int line, int box) {
    unsigned bits = 0;
    for (int i = 0; i < 9; ++i) {
      const CellCoord x = unit_cells[std::size_t(line)][std::size_t(i)];
      if (box_at(x.l, x.c) == box - 17) bits |= 1u << i;
    }
    return bits;
  }
  // The same cells as bits of the box's walk.
  static unsigned cells_of_box_in_line(int line, int box) {
    unsigned bits = 0;
    for (int i = 0; i < 9; ++i) {
      const CellCoord x = unit_cells[std::size_t(box)][std::size_t(i)];
      const bool on = line < 9 ? x.l == line + 1 : x.c == line - 8;
      if (on) bits |= 1u << i;
    }
    return bits;
  }

  std::optional<Found> direct_pointing() { return chain(direct_locked(true), RatedStep::direct_pointing); }
  std::optional<Found> direct_claiming() { return chain(direct_locked(false), RatedStep::direct_claiming); }

  // n digits of a unit confined to n of its cells: those cells lose every other digit.
  bool direct_hidden_set(int n) {
    const CandidateMasks& m = e_.candidate_masks();
    const DigitSets& sets = digit_sets[std::size_t(n - 2)];
    for (int u = 0; u < 27; ++u) {
      for (int s = 0; s < sets.size; ++s) {
        const unsigned set = sets.masks[std::size_t(s)];
        unsigned cells = 0;
        bool each_held = true;
        for (int k = 1; k <= 9; ++k) {
          if ((set >> k & 1u) == 0) continue;
          cells |= places(m, u, k);
          each_held = each_held && places(m, u, k) != 0;
        }
        if (!each_held || bit_count(cells) != n) continue;
        Removals r;
        for (unsigned c = cells; c != 0; c &= c - 1) {
          const int cell = cell_of(u, __builtin_ctz(c));
          const unsigned others = m.digits(row_of(cell), column_of(cell)) & ~set;
          for (unsigned d = others; d != 0; d &= d - 1) r.add(cell, __builtin_ctz(d));
        }
        if (direct(r, u, u)) return true;
      }
    }
    return false;
  }
  std::optional<Found> direct_hidden_pair() { return chain(direct_hidden_set(2), RatedStep::direct_hidden_pair); }
  std::optional<Found> direct_hidden_triple() {
    return chain(direct_hidden_set(3), RatedStep::direct_hidden_triple);
  }

  static std::optional<Found> chain(bool applied, RatedStep step) {
    return applied ? std::optional<Found>(Found{step, value_of(step)}) : std::nullopt;
  }
  std::optional<Found> pointing() {
    return chain(e_.pointing_row() || e_.pointing_column(), RatedStep::pointing);
  }
  std::optional<Found> claiming() {
    return chain(e_.claiming_row() || e_.claiming_column(), RatedStep::claiming);
  }
  std::optional<Found> naked_pair() { return chain(e_.naked_pair(), RatedStep::naked_pair); }
  std::optional<Found> x_wing() { return chain(e_.x_wing(), RatedStep::x_wing); }
  std::optional<Found> hidden_pair() { return chain(e_.hidden_pair(), RatedStep::hidden_pair); }
  std::optional<Found> naked_triple() { return chain(e_.naked_triple(), RatedStep::naked_triple); }
  std::optional<Found> swordfish() { return chain(e_.swordfish(), RatedStep::swordfish); }
  std::optional<Found> hidden_triple() {
    return chain(e_.hidden_triple(), RatedStep::hidden_triple);
  }
  std::optional<Found> xy_wing() { return chain(e_.xy_wing(), RatedStep::xy_wing); }
  std::optional<Found> xyz_wing() { return chain(e_.xyz_wing(), RatedStep::xyz_wing); }
  std::optional<Found> naked_quad() { return chain(e_.naked_quad(), RatedStep::naked_quad); }
  std::optional<Found> jellyfish() { return chain(e_.jellyfish(), RatedStep::jellyfish); }
  std::optional<Found> hidden_quad() { return chain(e_.hidden_quad(), RatedStep::hidden_quad); }

  // The scale's own searches, on the candidate masks as they stand.
  ScaleGrid scale_grid() {
    ScaleGrid g;
    const CandidateMasks& m = e_.candidate_masks();
    for (int n = 1; n <= 81; ++n) {
      const int l = row_of(n), c = column_of(n);
      g.digit[std::size_t(n - 1)] = e_.candidate_store(l, c, digit_plane);
      g.cand[std::size_t(n - 1)] = g.digit[std::size_t(n - 1)] != 0 ? 0 : std::uint16_t(m.digits(l, c));
    }
    return g;
  }
  std::optional<Found> take(bool found, const ScaleFind& f, RatedStep step) {
    if (!found) return {};
    for (const auto& [cell, d] : f.removals)
      e_.candidate_store(row_of(cell + 1), column_of(cell + 1), d) = 0;
    if (f.place_cell >= 0) place(f.place_cell + 1, f.place_digit);
    return Found{step, f.tenths};
  }
  template <typename Search>
  std::optional<Found> scale(Search search, RatedStep (*step_of)(int kind)) {
    ScaleFind f;
    const bool found = search(scale_grid(), f);
    return take(found, f, found ? step_of(f.kind) : RatedStep::hidden_single_box);
  }

  static RatedStep pattern_step(int kind) {
    switch (PatternFind(kind)) {
      case PatternFind::skyscraper: return RatedStep::skyscraper;
      case PatternFind::two_string_kite: return RatedStep::two_string_kite;
      case PatternFind::turbot_fish: return RatedStep::turbot_fish;
      case PatternFind::empty_rectangle: return RatedStep::empty_rectangle;
      case PatternFind::unique_rectangle:
      case PatternFind::unique_rectangle_extra: return RatedStep::unique_rectangle;
      case PatternFind::bug: return RatedStep::bivalue_grave;
      case PatternFind::aligned_pair: return RatedStep::aligned_pair;
      case PatternFind::aligned_triple: return RatedStep::aligned_triple;
      case PatternFind::wing: break;
    }
    return RatedStep::wxyz_wing;
  }
  static RatedStep chain_step(int kind) {
    constexpr std::array<RatedStep, 12> steps = {
        RatedStep::x_cycle,         RatedStep::y_cycle,         RatedStep::xy_cycle,
        RatedStep::forcing_x_chain, RatedStep::forcing_chain,
        RatedStep::nishio,          RatedStep::cell_forcing,    RatedStep::unit_forcing,
        RatedStep::dynamic_contradiction, RatedStep::dynamic_double,
        RatedStep::dynamic_cell_forcing,  RatedStep::dynamic_unit_forcing,
    };
    return steps[std::size_t(kind)];
  }

  std::optional<Found> turbot_fish() { return scale(find_turbot_fish, pattern_step); }
  std::optional<Found> unique_rectangle() { return scale(find_unique_rectangle, pattern_step); }
  std::optional<Found> bivalue_grave() { return scale(find_bug, pattern_step); }
  std::optional<Found> aligned_pair() { return scale(find_aligned_pair, pattern_step); }
  std::optional<Found> aligned_triple() { return scale(find_aligned_triple, pattern_step); }
  std::optional<Found> wing(int n, RatedStep step) {
    ScaleFind f;
    const bool found = find_wing(scale_grid(), n, f);
    return take(found, f, step);
  }
  std::optional<Found> wxyz_wing() { return wing(4, RatedStep::wxyz_wing); }
  std::optional<Found> vwxyz_wing() { return wing(5, RatedStep::vwxyz_wing); }
  std::optional<Found> uvwxyz_wing() { return wing(6, RatedStep::uvwxyz_wing); }
  std::optional<Found> tuvwxyz_wing() { return wing(7, RatedStep::tuvwxyz_wing); }
  std::optional<Found> forcing_chain() { return scale(find_forcing_chain, chain_step); }
  std::optional<Found> x_chain(int max_nodes, int tenths, RatedStep step) {
    ScaleFind f;
    const bool found = find_x_chain(scale_grid(), max_nodes, tenths, f);
    return take(found, f, step);
  }
  std::optional<Found> three_link_fish() { return x_chain(8, 54, RatedStep::three_link_fish); }
  std::optional<Found> four_link_fish() { return x_chain(10, 57, RatedStep::four_link_fish); }
  std::optional<Found> nishio() { return scale(find_nishio, chain_step); }
  std::optional<Found> multiple_chain() { return scale(find_multiple_chain, chain_step); }
  std::optional<Found> dynamic_level(int level) {
    ScaleFind f;
    const bool found = find_dynamic_chain(scale_grid(), level, f);
    return take(found, f, level == 0 ? chain_step(f.kind) : RatedStep::nested_forcing);
  }
  std::optional<Found> dynamic_chain() { return dynamic_level(0); }
  std::optional<Found> nested_chain() { return dynamic_level(1); }
  // Past one level of nesting, the advanced tier's forcing nets, which solve every puzzle of
  // one solution: worth a level more, and a tenth more for each further line of the proof.
  std::optional<Found> deeper_nets() {
    AdvancedStep step;
    if (!find_advanced_step(AdvancedGrid::of(e_.candidate_store), step)) return {};
    for (const Candidate& x : step.removals)
      e_.candidate_store(row_of(x.n), column_of(x.n), x.d) = 0;
    if (step.place.n != 0) place(step.place.n, step.place.d);
    return Found{RatedStep::nested_forcing, 95 + length_tenths(int(step.proof.size()) + 2)};
  }

  HintEngine e_;
};

Rater::Rater() : engine_(std::make_unique<RatingEngine>()) {}
Rater::~Rater() = default;

Rating Rater::rate(const std::array<std::uint8_t, 81>& grid) { return engine_->rate(grid); }

std::string tenths_text(int tenths, char point) {
  return std::to_string(tenths / 10) + point + char('0' + tenths % 10);
}

std::string rating_summary(const Rating& r) {
  if (r.end == Rating::End::several) return "= several solutions";
  if (r.end == Rating::End::unsolvable) return "= no solution";
  std::string line = r.end == Rating::End::beyond ? ">" : "";
  line += tenths_text(r.tenths, '.');
  for (const RatedStepInfo& s : rated_steps) {
    const int uses = r.uses[std::size_t(s.step)];
    if (uses == 0) continue;
    line += ' ';
    line.append(s.token);
    line += ':' + std::to_string(uses);
  }
  return line;
}
