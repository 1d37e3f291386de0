// The rater: each step tries the techniques from the cheapest value up and takes the first that
// applies; a technique whose find may be worth more than its cheapest form (a finned X-wing
// that is no sashimi) is kept while cheaper ones are tried.
#include "engine/rater.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/rules.h"
#include "engine/hint_engine.h"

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
  RatingEngine() {
    using R = RatingEngine;
    // clang-format off
    attempts_ = {
        {RatedStep::hidden_single_box,    RatedStep::hidden_single_box,    &R::hidden_single_box},
        {RatedStep::hidden_single_line,   RatedStep::hidden_single_line,   &R::hidden_single_line},
        {RatedStep::direct_pointing,      RatedStep::direct_pointing,      &R::direct_pointing},
        {RatedStep::direct_claiming,      RatedStep::direct_claiming,      &R::direct_claiming},
        {RatedStep::direct_hidden_pair,   RatedStep::direct_hidden_pair,   &R::direct_hidden_pair},
        {RatedStep::naked_single,         RatedStep::naked_single,         &R::naked_single},
        {RatedStep::direct_hidden_triple, RatedStep::direct_hidden_triple, &R::direct_hidden_triple},
        {RatedStep::pointing,             RatedStep::pointing,             &R::pointing},
        {RatedStep::claiming,             RatedStep::claiming,             &R::claiming},
        {RatedStep::naked_pair,           RatedStep::naked_pair,           &R::naked_pair},
        {RatedStep::x_wing,               RatedStep::x_wing,               &R::x_wing},
        {RatedStep::hidden_pair,          RatedStep::hidden_pair,          &R::hidden_pair},
        {RatedStep::naked_triple,         RatedStep::naked_triple,         &R::naked_triple},
        {RatedStep::swordfish,            RatedStep::swordfish,            &R::swordfish},
        {RatedStep::hidden_triple,        RatedStep::hidden_triple,        &R::hidden_triple},
        {RatedStep::sashimi_x_wing,       RatedStep::finned_x_wing,        &R::finned_x_wing},
        {RatedStep::xy_wing,              RatedStep::xy_wing,              &R::xy_wing},
        {RatedStep::xyz_wing,             RatedStep::xyz_wing,             &R::xyz_wing},
        {RatedStep::unique_rectangle,     RatedStep::unique_rectangle,     &R::unique_rectangle},
        {RatedStep::w_wing,               RatedStep::w_wing,               &R::w_wing},
        {RatedStep::naked_quad,           RatedStep::naked_quad,           &R::naked_quad},
        {RatedStep::jellyfish,            RatedStep::jellyfish,            &R::jellyfish},
        {RatedStep::colour_trap,          RatedStep::colour_wrap,          &R::colouring},
        {RatedStep::hidden_quad,          RatedStep::hidden_quad,          &R::hidden_quad},
    };
    // clang-format on
    std::stable_sort(attempts_.begin(), attempts_.end(), [](const Attempt& a, const Attempt& b) {
      return a.cheapest() < b.cheapest();
    });
  }

  Rating rate(const std::array<std::uint8_t, 81>& grid) {
    Rating r;
    Cells cells{};
    std::copy(grid.begin(), grid.end(), cells.begin());
    if (!keeps_rule(cells)) {
      r.end = Rating::End::contradiction;
      return r;
    }
    e_.init_candidates(cells);
    for (;;) {
      e_.refresh_candidates();
      const CandidateMasks& m = e_.candidate_masks();
      if ((CellSet::all() - m.filled()).empty()) {
        r.end = keeps_rule(placed()) ? Rating::End::solved : Rating::End::contradiction;
        return r;
      }
      if (!(CellSet::all() - m.filled() - m.counted()).empty()) {
        r.end = Rating::End::contradiction;
        return r;
      }
      const std::optional<RatedStep> step = easiest_step();
      if (!step) {
        r.end = Rating::End::beyond;
        return r;
      }
      ++r.uses[std::size_t(*step)];
      if (value_of(*step) > r.tenths) r.tenths = value_of(*step), r.hardest = *step;
    }
  }

 private:
  using Found = std::optional<RatedStep>;
  struct Attempt {
    RatedStep form, other_form;  // what its finds may be
    Found (RatingEngine::*run)(const CandidateStore& before);
    int cheapest() const { return std::min(value_of(form), value_of(other_form)); }
  };

  // Tries the attempts by their cheapest value, keeping the cheapest find; the store is left as
  // that find leaves it.
  Found easiest_step() {
    const CandidateStore start = e_.candidate_store;
    Found best;
    CandidateStore best_store;
    for (const Attempt& a : attempts_) {
      if (best && a.cheapest() >= value_of(*best)) break;
      const Found found = (this->*a.run)(start);
      if (found && (!best || value_of(*found) < value_of(*best))) {
        best = found;
        best_store = e_.candidate_store;
      }
      e_.candidate_store = start;
    }
    if (best) e_.candidate_store = best_store;
    return best;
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

  Found hidden_single(int first_unit, int last_unit, RatedStep step) {
    const CandidateMasks& m = e_.candidate_masks();
    for (int u = first_unit; u <= last_unit; ++u) {
      for (int k = 1; k <= 9; ++k) {
        const unsigned p = places(m, u, k);
        if (bit_count(p) != 1) continue;
        place(cell_of(u, __builtin_ctz(p)), k);
        return step;
      }
    }
    return {};
  }
  Found hidden_single_box(const CandidateStore&) {
    return hidden_single(18, 26, RatedStep::hidden_single_box);
  }
  Found hidden_single_line(const CandidateStore&) {
    return hidden_single(0, 17, RatedStep::hidden_single_line);
  }

  Found naked_single(const CandidateStore&) {
    const CandidateMasks& m = e_.candidate_masks();
    const int n = m.singles().next(0);
    if (n == 0) return {};
    place(n, __builtin_ctz(m.digits(row_of(n), column_of(n))));
    return RatedStep::naked_single;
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

  Found direct_pointing(const CandidateStore&) {
    return direct_locked(true) ? Found(RatedStep::direct_pointing) : Found();
  }
  Found direct_claiming(const CandidateStore&) {
    return direct_locked(false) ? Found(RatedStep::direct_claiming) : Found();
  }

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
  Found direct_hidden_pair(const CandidateStore&) {
    return direct_hidden_set(2) ? Found(RatedStep::direct_hidden_pair) : Found();
  }
  Found direct_hidden_triple(const CandidateStore&) {
    return direct_hidden_set(3) ? Found(RatedStep::direct_hidden_triple) : Found();
  }

  Found chain(bool applied, RatedStep step) { return applied ? Found(step) : Found(); }
  Found pointing(const CandidateStore&) {
    return chain(e_.pointing_row() || e_.pointing_column(), RatedStep::pointing);
  }
  Found claiming(const CandidateStore&) {
    return chain(e_.claiming_row() || e_.claiming_column(), RatedStep::claiming);
  }
  Found naked_pair(const CandidateStore&) { return chain(e_.naked_pair(), RatedStep::naked_pair); }
  Found x_wing(const CandidateStore&) { return chain(e_.x_wing(), RatedStep::x_wing); }
  Found hidden_pair(const CandidateStore&) {
    return chain(e_.hidden_pair(), RatedStep::hidden_pair);
  }
  Found naked_triple(const CandidateStore&) {
    return chain(e_.naked_triple(), RatedStep::naked_triple);
  }
  Found swordfish(const CandidateStore&) { return chain(e_.swordfish(), RatedStep::swordfish); }
  Found hidden_triple(const CandidateStore&) {
    return chain(e_.hidden_triple(), RatedStep::hidden_triple);
  }
  Found xy_wing(const CandidateStore&) { return chain(e_.xy_wing(), RatedStep::xy_wing); }
  Found xyz_wing(const CandidateStore&) { return chain(e_.xyz_wing(), RatedStep::xyz_wing); }
  Found unique_rectangle(const CandidateStore&) {
    return chain(e_.unique_rectangle(), RatedStep::unique_rectangle);
  }
  Found naked_quad(const CandidateStore&) { return chain(e_.naked_quad(), RatedStep::naked_quad); }
  Found jellyfish(const CandidateStore&) { return chain(e_.jellyfish(), RatedStep::jellyfish); }
  Found hidden_quad(const CandidateStore&) {
    return chain(e_.hidden_quad(), RatedStep::hidden_quad);
  }
  Found w_wing(const CandidateStore&) {
    e_.build_strong_links();
    return chain(e_.w_wing(), RatedStep::w_wing);
  }

  // Runs a technique with its painting on, so that its display shows its pattern.
  bool painted(bool (HintEngine::*technique)()) {
    e_.clear_display();
    e_.hint_mode = true;
    const bool applied = (e_.*technique)();
    e_.hint_mode = false;
    return applied;
  }

  // The first cell, and its digit, that the technique took away.
  std::pair<int, int> first_removal(const CandidateStore& before) const {
    for (int n = 1; n <= 81; ++n) {
      for (int k = 1; k <= 9; ++k) {
        if (before(row_of(n), column_of(n), k) == 1 &&
            e_.candidate_store(row_of(n), column_of(n), k) == 0)
          return {n, k};
      }
    }
    return {0, 0};
  }

  // Sashimi when a corner of the X-wing lacks the digit.
  Found finned_x_wing(const CandidateStore& before) {
    if (!painted(&HintEngine::finned_x_wing)) return {};
    const int k = first_removal(before).second;
    bool sashimi = false;
    e_.display().pattern_cells.for_each(
        [&](int n) { sashimi = sashimi || before(row_of(n), column_of(n), k) == 0; });
    return sashimi ? RatedStep::sashimi_x_wing : RatedStep::finned_x_wing;
  }

  // A wrap takes the digit from the cells of one colour, which stay painted; a trap from cells
  // left uncoloured.
  Found colouring(const CandidateStore& before) {
    e_.build_strong_links();
    if (!painted(&HintEngine::simple_colouring)) return {};
    const int n = first_removal(before).first;
    const int code = e_.display().codes.code(n);
    return code == code_light_green || code == code_yellow ? RatedStep::colour_wrap
                                                           : RatedStep::colour_trap;
  }

  HintEngine e_;
  std::vector<Attempt> attempts_;
};

Rater::Rater() : engine_(std::make_unique<RatingEngine>()) {}
Rater::~Rater() = default;

Rating Rater::rate(const std::array<std::uint8_t, 81>& grid) { return engine_->rate(grid); }

std::string tenths_text(int tenths, char point) {
  return std::to_string(tenths / 10) + point + char('0' + tenths % 10);
}

std::string rating_summary(const Rating& r) {
  if (r.end == Rating::End::contradiction) return "= contradiction";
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
