// Chains as the scale follows them: from one assumed candidate, on or off, the implications are
// drawn breadth first, the "on" ones before the "off" ones, each remembering what implied it, so
// that a chain's length is the number of distinct candidates, on or off, it rests on.
#include "core/bits.h"
#include "engine/scale_chains.h"

#include <bitset>
#include <memory>

namespace {

using Bits = std::bitset<729>;
constexpr int cand_of(int cell, int d) { return cell * 9 + d - 1; }
constexpr int pot(int cand, bool on) { return cand * 2 + (on ? 1 : 0); }
constexpr int cell_of(int cand) { return cand / 9; }
constexpr int digit_of(int cand) { return cand % 9 + 1; }
// Bits 0..17: the cells of a unit, or digits.
int count9(unsigned m) { return cells_in(m) + cells_in(m >> 9); }

struct Links {
  bool x, y, dynamic;
  int level = 0;  // 1 and up: locked candidates too when nothing else follows
};

enum : int { stop_at_clash = -1 };

// One propagation from one assumed candidate.
class Run {
 public:
  Bits on, off;
  int clash = -1;  // the candidate implied both on and off

  // `watch`: a candidate whose clash alone ends the run, or stop_at_clash.
  void start(const ScaleGrid& g, int start_pot, Links links, int watch) {
    on.reset();
    off.reset();
    clash = -1;
    pool_.clear();
    links_ = links;
    watch_ = watch;
    original_ = g.cand;
    work_ = g.cand;
    on_head_ = on_tail_ = off_head_ = off_tail_ = 0;
    record(start_pot, {});
    (start_pot & 1 ? on : off).set(std::size_t(start_pot / 2));
    push(start_pot);
    propagate();
  }

  // The distinct candidates, on or off, that potential p rests on, p included.
  int ancestors(int p) const {
    ++stamp_;
    int count = 0;
    std::array<std::int16_t, 1458> todo;
    int n = 0;
    todo[std::size_t(n++)] = std::int16_t(p);
    seen_[std::size_t(p)] = stamp_;
    while (n > 0) {
      const int q = todo[std::size_t(--n)];
      ++count;
      for (int i = 0; i < count_[std::size_t(q)]; ++i) {
        const int r = pool_[std::size_t(at_[std::size_t(q)] + i)];
        if (seen_[std::size_t(r)] == stamp_) continue;
        seen_[std::size_t(r)] = stamp_;
        todo[std::size_t(n++)] = std::int16_t(r);
      }
    }
    return count;
  }
  // The chain lengths of both sides of the clash.
  int clash_nodes() const { return ancestors(pot(clash, true)) + ancestors(pot(clash, false)); }

 private:
  struct Parents {
    std::array<std::int16_t, 10> p;
    int n = 0;
    void add(int x) { p[std::size_t(n++)] = std::int16_t(x); }
  };

  void record(int p, const Parents& parents) {
    at_[std::size_t(p)] = int(pool_.size());
    count_[std::size_t(p)] = std::uint8_t(parents.n);
    for (int i = 0; i < parents.n; ++i) pool_.push_back(parents.p[std::size_t(i)]);
  }
  void push(int p) {
    if (p & 1)
      on_queue_[std::size_t(on_tail_++)] = std::int16_t(p / 2);
    else
      off_queue_[std::size_t(off_tail_++)] = std::int16_t(p / 2);
  }

  // Returns false once the run must end.
  bool emit(int c, bool is_on, const Parents& parents) {
    Bits& same = is_on ? on : off;
    const Bits& other = is_on ? off : on;
    if (same.test(std::size_t(c))) return true;
    // A chain followed for one candidate draws its implications through any other clash.
    if (other.test(std::size_t(c)) && (watch_ < 0 || watch_ == c)) {
      record(pot(c, is_on), parents);
      clash = c;
      return false;
    }
    same.set(std::size_t(c));
    record(pot(c, is_on), parents);
    push(pot(c, is_on));
    return true;
  }

  void propagate() {
    for (;;) {
      bool going = true;
      if (on_head_ < on_tail_)
        going = on_to_off(on_queue_[std::size_t(on_head_++)]);
      else if (off_head_ < off_tail_)
        going = off_to_on(off_queue_[std::size_t(off_head_++)]);
      else if (links_.level == 0 || !locked_candidates())
        return;
      if (!going) return;
    }
  }

  bool on_to_off(int c) {
    const int cell = cell_of(c), d = digit_of(c);
    Parents from;
    from.add(pot(c, true));
    if (links_.y) {
      for (unsigned m = work_[std::size_t(cell)] & ~(1u << d); m != 0; m &= m - 1)
        if (!emit(cand_of(cell, __builtin_ctz(m)), false, from)) return false;
    }
    for (int u : scale_geometry.units_of[std::size_t(cell)]) {
      for (int q : scale_geometry.unit[std::size_t(u)]) {
        if (q != cell && (work_[std::size_t(q)] >> d & 1u) != 0 &&
            !emit(cand_of(q, d), false, from))
          return false;
      }
    }
    return true;
  }

  bool off_to_on(int c) {
    const int cell = cell_of(c), d = digit_of(c);
    const unsigned here = work_[std::size_t(cell)];
    if (links_.y && count9(here) == 2 && (here >> d & 1u) != 0) {
      Parents from;
      from.add(pot(c, false));
      if (links_.dynamic) hidden_parents_of_cell(cell, from);
      if (!emit(cand_of(cell, __builtin_ctz(here & ~(1u << d))), true, from)) return false;
    }
    if (links_.x) {
      for (int u : scale_geometry.units_of[std::size_t(cell)]) {
        int other = -1, count = 0;
        for (int q : scale_geometry.unit[std::size_t(u)]) {
          if ((work_[std::size_t(q)] >> d & 1u) == 0) continue;
          ++count;
          if (q != cell) other = q;
        }
        if (count != 2 || (here >> d & 1u) == 0) continue;
        Parents from;
        from.add(pot(c, false));
        if (links_.dynamic) hidden_parents_of_unit(u, d, from);
        if (!emit(cand_of(other, d), true, from)) return false;
      }
    }
    if (links_.dynamic) work_[std::size_t(cell)] &= std::uint16_t(~(1u << d));
    return true;
  }

  // The candidates this run has already turned off that made the cell, or the unit, so short.
  void hidden_parents_of_cell(int cell, Parents& from) const {
    for (unsigned m = original_[std::size_t(cell)] & ~work_[std::size_t(cell)]; m != 0;
         m &= m - 1) {
      if (from.n < 10) from.add(pot(cand_of(cell, __builtin_ctz(m)), false));
    }
  }
  void hidden_parents_of_unit(int u, int d, Parents& from) const {
    for (int q : scale_geometry.unit[std::size_t(u)]) {
      const bool gone = (original_[std::size_t(q)] >> d & 1u) != 0 &&
                        (work_[std::size_t(q)] >> d & 1u) == 0;
      if (gone && from.n < 10) from.add(pot(cand_of(q, d), false));
    }
  }

  // Pointing and claiming on the grid as the run leaves it; true when something was turned off.
  bool locked_candidates() {
    for (int d = 1; d <= 9; ++d) {
      for (int b = 18; b < 27; ++b) {
        for (int line = 0; line < 18; ++line) {
          if (lock(b, line, d) || lock(line, b, d)) return true;
        }
      }
    }
    return false;
  }
  // Digit d of unit `home` held only where it crosses unit `other`: it leaves the rest of other.
  bool lock(int home, int other, int d) {
    bool inside = false;
    for (int q : scale_geometry.unit[std::size_t(home)]) {
      if ((work_[std::size_t(q)] >> d & 1u) == 0) continue;
      if (!in_unit(other, q)) return false;
      inside = true;
    }
    if (!inside) return false;
    Parents from;
    hidden_parents_of_unit(home, d, from);
    if (from.n == 0) return false;  // the grid's own locked candidates are no implication
    bool any = false;
    for (int q : scale_geometry.unit[std::size_t(other)]) {
      if (in_unit(home, q) || (work_[std::size_t(q)] >> d & 1u) == 0) continue;
      if (off.test(std::size_t(cand_of(q, d)))) continue;
      any = true;
      if (!emit(cand_of(q, d), false, from)) return true;
    }
    return any;
  }
  static bool in_unit(int u, int cell) {
    for (int v : scale_geometry.units_of[std::size_t(cell)])
      if (v == u) return true;
    return false;
  }

  Links links_{};
  int watch_ = stop_at_clash;
  std::array<std::uint16_t, 81> original_{}, work_{};
  std::array<std::int32_t, 1458> at_{};
  std::array<std::uint8_t, 1458> count_{};
  std::vector<std::int16_t> pool_;
  std::array<std::int16_t, 729> on_queue_{}, off_queue_{};
  int on_head_ = 0, on_tail_ = 0, off_head_ = 0, off_tail_ = 0;
  mutable std::array<std::uint32_t, 1458> seen_{};
  mutable std::uint32_t stamp_ = 0;
};

// Keeps the easiest find.
struct Best {
  ScaleFind find;
  bool found = false;
  void consider(ScaleFind&& f) {
    if (!found || f.better_than(find)) find = std::move(f), found = true;
  }
  // A cheap test before building a find: could it beat the best?
  bool worth(int tenths, int nodes) const {
    return !found || tenths < find.tenths || (tenths == find.tenths && nodes < find.nodes);
  }
  bool give(ScaleFind& out) {
    if (found) out = std::move(find);
    return found;
  }
};

ScaleFind removal(int tenths, int nodes, ChainFind kind, int c) {
  ScaleFind f;
  f.tenths = tenths + length_tenths(nodes);
  f.nodes = nodes;
  f.kind = int(kind);
  f.removals.push_back({cell_of(c), digit_of(c)});
  return f;
}
ScaleFind placement(int tenths, int nodes, ChainFind kind, int c) {
  ScaleFind f = removal(tenths, nodes, kind, c);
  f.removals.clear();
  f.place_cell = cell_of(c);
  f.place_digit = digit_of(c);
  return f;
}

Run& scratch() {
  thread_local std::unique_ptr<Run> run = std::make_unique<Run>();
  return *run;
}
std::vector<Run>& runs() {
  thread_local std::vector<Run> all(729);
  return all;
}

// --- cycles -------------------------------------------------------------------------------

// The candidates each candidate of `nodes` turns off.
Bits killed_by(const ScaleGrid& g, const Bits& nodes, bool y) {
  Bits k;
  for (std::size_t c = nodes._Find_first(); c < 729; c = nodes._Find_next(c)) {
    const int cell = cell_of(int(c)), d = digit_of(int(c));
    if (y) {
      for (unsigned m = g.cand[std::size_t(cell)] & ~(1u << d); m != 0; m &= m - 1)
        k.set(std::size_t(cand_of(cell, __builtin_ctz(m))));
    }
    for (int q : scale_geometry.peers[std::size_t(cell)])
      if ((g.cand[std::size_t(q)] >> d & 1u) != 0) k.set(std::size_t(cand_of(q, d)));
  }
  return k;
}

// One implication of a cycle search: its potential and the node that implied it (-1 for the
// start).  An "off" may be reached from several "on"s: each reach is a node of its own.
struct CycleNode {
  int pot, parent;
};

// A loop whose candidates are true one way round or the other: what both ways turn off goes.
void close_cycle(const ScaleGrid& g, const std::vector<CycleNode>& nodes, int last, Links links,
                 int tenths, ChainFind kind, Best& best) {
  Bits ons, offs;
  int count = 0;
  for (int i = last; i >= 0; i = nodes[std::size_t(i)].parent) {
    const int p = nodes[std::size_t(i)].pot;
    (p & 1 ? ons : offs).set(std::size_t(p / 2));
    ++count;
  }
  if (!best.worth(tenths + length_tenths(count), count)) return;
  const Bits gone = killed_by(g, ons, links.y) & killed_by(g, offs, links.y) & ~(ons | offs);
  if (gone.none()) return;
  ScaleFind f;
  f.tenths = tenths + length_tenths(count);
  f.nodes = count;
  f.kind = int(kind);
  for (std::size_t c = gone._Find_first(); c < 729; c = gone._Find_next(c))
    f.removals.push_back({cell_of(int(c)), digit_of(int(c))});
  best.consider(std::move(f));
}

bool is_ancestor(const std::vector<CycleNode>& nodes, int i, int p) {
  for (; i >= 0; i = nodes[std::size_t(i)].parent)
    if (nodes[std::size_t(i)].pot == p) return true;
  return false;
}

// Breadth first by whole layers, the way cycles are looked for: every "on" is followed once, and
// every "off" it implies that is not already on its own chain; a cycle closes when the start is
// implied on again, four links or more away.
void cycles_from(const ScaleGrid& g, int start, Links links, int tenths, ChainFind kind,
                 Best& best) {
  thread_local std::vector<CycleNode> nodes;
  nodes.clear();
  nodes.push_back({pot(start, true), -1});
  Bits on;
  on.set(std::size_t(start));
  std::vector<int> pending_on{0}, pending_off, next;
  int length = 0;
  while (!pending_on.empty() || !pending_off.empty()) {
    ++length;
    next.clear();
    for (int i : pending_on) {
      const int c = nodes[std::size_t(i)].pot / 2, cell = cell_of(c), d = digit_of(c);
      auto to_off = [&](int q) {
        if (is_ancestor(nodes, i, pot(q, false))) return;
        nodes.push_back({pot(q, false), i});
        next.push_back(int(nodes.size()) - 1);
      };
      if (links.y) {
        for (unsigned m = g.cand[std::size_t(cell)] & ~(1u << d); m != 0; m &= m - 1)
          to_off(cand_of(cell, __builtin_ctz(m)));
      }
      for (int q : scale_geometry.peers[std::size_t(cell)])
        if ((g.cand[std::size_t(q)] >> d & 1u) != 0) to_off(cand_of(q, d));
    }
    pending_off.swap(next);
    pending_on.clear();
    ++length;
    next.clear();
    for (int i : pending_off) {
      const int c = nodes[std::size_t(i)].pot / 2, cell = cell_of(c), d = digit_of(c);
      auto to_on = [&](int q) {
        if (q == start && length >= 4) close_cycle(g, nodes, i, links, tenths, kind, best);
        if (on.test(std::size_t(q))) return;
        on.set(std::size_t(q));
        nodes.push_back({pot(q, true), i});
        next.push_back(int(nodes.size()) - 1);
      };
      const unsigned here = g.cand[std::size_t(cell)];
      if (links.y && count9(here) == 2) to_on(cand_of(cell, __builtin_ctz(here & ~(1u << d))));
      if (links.x) {
        for (int u : scale_geometry.units_of[std::size_t(cell)]) {
          const unsigned p = places_in(g, u, d);
          if (count9(p) != 2) continue;
          for (unsigned m = p; m != 0; m &= m - 1) {
            const int q = scale_geometry.unit[std::size_t(u)][std::size_t(__builtin_ctz(m))];
            if (q != cell) to_on(cand_of(q, d));
          }
        }
      }
    }
    pending_on.swap(next);
    pending_off.clear();
  }
}

template <typename F>
void each_candidate(const ScaleGrid& g, F f) {
  for (int cell = 0; cell < 81; ++cell) {
    for (unsigned m = g.cand[std::size_t(cell)]; m != 0; m &= m - 1)
      f(cell, cand_of(cell, __builtin_ctz(m)));
  }
}

// The cell and unit forcing finds of one set of runs, one run per candidate (runs()[c]).
struct Branches {
  std::array<int, 9> starts{};
  int n = 0;
};

void intersect(const std::vector<Run>& all, const Branches& b, int tenths, ChainFind kind,
               const ScaleGrid& g, Best& best) {
  Bits on = all[std::size_t(b.starts[0])].on, off = all[std::size_t(b.starts[0])].off;
  for (int i = 1; i < b.n; ++i) {
    on &= all[std::size_t(b.starts[std::size_t(i)])].on;
    off &= all[std::size_t(b.starts[std::size_t(i)])].off;
  }
  auto nodes_of = [&](int p) {
    int nodes = 0;
    for (int i = 0; i < b.n; ++i) nodes += all[std::size_t(b.starts[std::size_t(i)])].ancestors(p);
    return nodes;
  };
  for (std::size_t c = on._Find_first(); c < 729; c = on._Find_next(c)) {
    if (g.digit[std::size_t(cell_of(int(c)))] != 0 || count9(g.cand[std::size_t(cell_of(int(c)))]) < 2) continue;
    const int nodes = nodes_of(pot(int(c), true));
    if (best.worth(tenths + length_tenths(nodes), nodes))
      best.consider(placement(tenths, nodes, kind, int(c)));
  }
  for (std::size_t c = off._Find_first(); c < 729; c = off._Find_next(c)) {
    const int nodes = nodes_of(pot(int(c), false));
    if (best.worth(tenths + length_tenths(nodes), nodes))
      best.consider(removal(tenths, nodes, kind, int(c)));
  }
}

// Cell forcing over each cell of more than `min_count` candidates, and unit forcing over each
// digit with more than `min_count` places in a unit, from the runs of every candidate.
void forcing_by_cells_and_units(const ScaleGrid& g, const std::vector<Run>& all, int min_count,
                                int tenths, ChainFind cell_kind, ChainFind unit_kind, Best& best) {
  for (int cell = 0; cell < 81; ++cell) {
    const unsigned here = g.cand[std::size_t(cell)];
    if (count9(here) > min_count) {
      Branches b;
      for (unsigned m = here; m != 0; m &= m - 1) b.starts[std::size_t(b.n++)] = cand_of(cell, __builtin_ctz(m));
      intersect(all, b, tenths, cell_kind, g, best);
    }
    for (unsigned m = here; m != 0; m &= m - 1) {
      const int d = __builtin_ctz(m);
      for (int u : scale_geometry.units_of[std::size_t(cell)]) {
        const unsigned p = places_in(g, u, d);
        if (count9(p) <= min_count) continue;
        if (scale_geometry.unit[std::size_t(u)][std::size_t(__builtin_ctz(p))] != cell) continue;
        Branches b;
        for (unsigned s = p; s != 0; s &= s - 1)
          b.starts[std::size_t(b.n++)] = cand_of(scale_geometry.unit[std::size_t(u)][std::size_t(__builtin_ctz(s))], d);
        intersect(all, b, tenths, unit_kind, g, best);
      }
    }
  }
}

}  // namespace

int length_tenths(int nodes) {
  int added = 0, ceiling = 4;
  bool odd = false;
  for (int length = nodes - 2; length > ceiling; odd = !odd) {
    ++added;
    ceiling = odd ? ceiling * 4 / 3 : ceiling * 3 / 2;
  }
  return added;
}

bool find_forcing_chain(const ScaleGrid& g, ScaleFind& out) {
  Best best;
  Run& run = scratch();
  // One digit at a time; bivalue cells only, which start at a bivalue cell and only close
  // into cycles (the scale draws no forcing chain of them); both kinds of link.
  struct Mode {
    Links links;
    int cycle_tenths, chain_tenths;
    ChainFind cycle, chain;
  };
  const std::array<Mode, 3> modes = {{
      {{true, false, false}, 65, 66, ChainFind::x_cycle, ChainFind::forcing_x},
      {{false, true, false}, 65, 0, ChainFind::y_cycle, ChainFind::y_cycle},
      {{true, true, false}, 70, 70, ChainFind::xy_cycle, ChainFind::forcing_xy},
  }};
  each_candidate(g, [&](int cell, int c) {
    for (const Mode& m : modes) {
      if (!m.links.x && count9(g.cand[std::size_t(cell)]) != 2) continue;
      if (best.worth(m.cycle_tenths, 4)) cycles_from(g, c, m.links, m.cycle_tenths, m.cycle, best);
      if (!m.links.x || !best.worth(m.chain_tenths, 4)) continue;
      run.start(g, pot(c, true), m.links, c);
      if (run.clash == c) {
        const int nodes = run.ancestors(pot(c, false));
        best.consider(removal(m.chain_tenths, nodes, m.chain, c));
      }
      run.start(g, pot(c, false), m.links, c);
      if (run.clash == c) {
        const int nodes = run.ancestors(pot(c, true));
        best.consider(placement(m.chain_tenths, nodes, m.chain, c));
      }
    }
  });
  return best.give(out);
}

bool find_x_chain(const ScaleGrid& g, int max_nodes, int tenths, ScaleFind& out) {
  Best best;
  Run& run = scratch();
  each_candidate(g, [&](int, int c) {
    run.start(g, pot(c, true), {true, false, false}, c);
    if (run.clash != c) return;
    const int nodes = run.ancestors(pot(c, false));
    if (nodes <= max_nodes) best.consider(removal(tenths - length_tenths(nodes), nodes, ChainFind::forcing_x, c));
  });
  return best.give(out);
}

bool find_nishio(const ScaleGrid& g, ScaleFind& out) {
  Best best;
  Run& run = scratch();
  each_candidate(g, [&](int cell, int c) {
    if (count9(g.cand[std::size_t(cell)]) < 2) return;
    run.start(g, pot(c, true), {true, false, true}, stop_at_clash);
    if (run.clash >= 0) best.consider(removal(75, run.clash_nodes(), ChainFind::nishio, c));
  });
  return best.give(out);
}

bool find_multiple_chain(const ScaleGrid& g, ScaleFind& out) {
  Best best;
  std::vector<Run>& all = runs();
  each_candidate(g, [&](int, int c) {
    all[std::size_t(c)].start(g, pot(c, true), {true, true, false}, stop_at_clash);
  });
  forcing_by_cells_and_units(g, all, 2, 80, ChainFind::cell_forcing, ChainFind::region_forcing,
                             best);
  return best.give(out);
}

bool find_dynamic_chain(const ScaleGrid& g, int level, ScaleFind& out) {
  Best best;
  std::vector<Run>& all = runs();
  Run& off_run = scratch();
  const int tenths = 85 + 5 * level;
  const Links links{true, true, true, level};
  each_candidate(g, [&](int cell, int c) {
    Run& run = all[std::size_t(c)];
    run.start(g, pot(c, true), links, stop_at_clash);
    if (run.clash >= 0) best.consider(removal(tenths, run.clash_nodes(), ChainFind::contradiction, c));
    if (count9(g.cand[std::size_t(cell)]) < 3) return;
    off_run.start(g, pot(c, false), links, stop_at_clash);
    if (off_run.clash >= 0) {
      best.consider(placement(tenths, off_run.clash_nodes(), ChainFind::contradiction, c));
      return;
    }
    if (run.clash >= 0) return;
    const Bits on = run.on & off_run.on, off = run.off & off_run.off;
    for (std::size_t q = on._Find_first(); q < 729; q = on._Find_next(q)) {
      const int nodes = run.ancestors(pot(int(q), true)) + off_run.ancestors(pot(int(q), true));
      if (best.worth(tenths + length_tenths(nodes), nodes))
        best.consider(placement(tenths, nodes, ChainFind::double_forcing, int(q)));
    }
    for (std::size_t q = off._Find_first(); q < 729; q = off._Find_next(q)) {
      const int nodes = run.ancestors(pot(int(q), false)) + off_run.ancestors(pot(int(q), false));
      if (best.worth(tenths + length_tenths(nodes), nodes))
        best.consider(removal(tenths, nodes, ChainFind::double_forcing, int(q)));
    }
  });
  forcing_by_cells_and_units(g, all, 1, tenths, ChainFind::dynamic_cell, ChainFind::dynamic_region,
                             best);
  return best.give(out);
}
