// Forcing chains and nets: each candidate of a cell, or each place of a digit in a unit, assumed
// true in turn; what follows in every branch is true.  Chains follow the links of alternating
// chains (groups included) from the assumption; nets place and remove on a copy of the grid,
// naked and hidden singles included, and an assumption that empties a cell or leaves a digit
// without a place in a unit is false.  Search order: the conclusion whose longest branch is
// shortest; among equals, contradictions by candidate, then cells 1..81, then units (rows,
// columns, boxes) by digit, then the conclusion's candidate, false before true.  Nets of singles
// first, then of locked candidates too; then nested nets, whose first candidate in order that
// breaks the grid is the step, before any cell or unit.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/link_graph.h"

namespace {

std::string fact_name(const CellSet& cells, int d, bool on) {
  return cells_name(cells) + (on ? "=" : "≠") + std::to_string(d);
}

// A fact a branch reaches: a candidate true or false, and how many implications it takes.
struct Reached {
  int candidate;
  bool on;
  int depth;
};

// The implications of one candidate assumed true, along the links of a graph.
class ChainBranch {
 public:
  // Room for the branches of one graph, laid once: each branch's distance and parent by state
  // (its parents read only along the states it reached), and the queue of the searches.
  struct Room {
    // One branch for each candidate of the grid.
    Room(const LinkGraph& g, std::size_t branches)
        : branches(branches),
          states(std::size_t(2 * g.size())),
          dist(new std::int16_t[branches * states]),
          parent(new std::int16_t[branches * states]) {
      queue.reserve(states);
    }
    std::size_t branches, states;
    std::unique_ptr<std::int16_t[]> dist, parent;  // each branch lays its own distances
    std::vector<int> queue;
  };

  // Branch number k of the room.
  ChainBranch(const LinkGraph& g, int candidate, Room& room, std::size_t k)
      : g_(&g), dist_(&room.dist[k * room.states]), parent_(&room.parent[k * room.states]) {
    std::memset(dist_, 0xff, room.states * sizeof *dist_);  // -1: not reached
    std::vector<int>& queue = room.queue;
    queue.assign(1, 2 * g.node_of(candidate) + 1);
    dist_[queue.front()] = 0;
    parent_[queue.front()] = -1;
    reached_.reserve(2 * room.branches);  // each candidate true and false at most
    reached_.push_back({candidate, true, 0});
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const int s = queue[head];
      const bool on = s % 2 == 1;
      const int depth = dist_[s] + 1;
      for (int y : on ? g.weak(s / 2) : g.strong(s / 2)) {
        const int t = 2 * y + (on ? 0 : 1);
        if (dist_[t] >= 0) continue;
        dist_[t] = std::int16_t(depth);
        parent_[t] = std::int16_t(s);
        queue.push_back(t);
        const int c = g.node(y).candidate;
        if (c >= 0) reached_.push_back({c, !on, depth});
      }
    }
  }
  // The candidates reached, nearest first.
  const std::vector<Reached>& reached() const { return reached_; }
  static constexpr int contradiction = -1;  // a chain branch never reports one
  int depth(int candidate, bool on) const {
    const int x = g_->node_of(candidate);
    return x < 0 ? -1 : dist_[2 * x + (on ? 1 : 0)];
  }
  std::string path(int candidate, bool on) const {
    std::string text;
    for (int s = 2 * g_->node_of(candidate) + (on ? 1 : 0); s >= 0; s = parent_[s]) {
      const Node& a = g_->node(s / 2);
      text.insert(0, (parent_[s] >= 0 ? " ⇒ " : "") + fact_name(a.cells, a.d, s % 2 == 1));
    }
    return text;
  }
  // The path's cells, and each of its facts as following from the one before.
  void trace_path(int candidate, bool on, CellSet& cells, std::vector<ChainLink>& links) const {
    for (int s = 2 * g_->node_of(candidate) + (on ? 1 : 0); s >= 0; s = parent_[s]) {
      const Node& a = g_->node(s / 2);
      cells = cells | a.cells;
      const int p = parent_[s];
      if (p < 0) continue;
      const Node& b = g_->node(p / 2);
      links.push_back({ChainLink::Kind::implies, b.cells, a.cells, b.d, a.d});
    }
  }

 private:
  const LinkGraph* g_;
  std::int16_t* dist_;
  std::int16_t* parent_;
  std::vector<Reached> reached_;
};

// Where a box meets a line crossing it: boxes in order, each with its three rows and then its
// three columns (the only lines that share cells with it).
struct Crossing {
  int box, line;
  CellSet shared;
};
constexpr auto crossings = [] {
  std::array<Crossing, 54> all{};
  std::size_t k = 0;
  for (int b = 18; b < 27; ++b) {
    const int row = 3 * ((b - 18) / 3), column = 9 + 3 * ((b - 18) % 3);
    for (int line : {row, row + 1, row + 2, column, column + 1, column + 2}) {
      all[k++] = {b, line, unit_cell_sets[std::size_t(b)] & unit_cell_sets[std::size_t(line)]};
    }
  }
  return all;
}();

// One candidate assumed true on a copy of the grid, placing and removing until nothing follows
// or the grid breaks.
class NetBranch {
 public:
  // How far a net goes besides singles.
  enum class Force {
    singles,
    locked,  // a digit of a box confined to one line goes from the rest of that line, and a digit
             // of a line confined to one box from the rest of that box
    nested,  // and a candidate of a cell of two or three whose net of locked candidates breaks the
             // grid goes
  };

  // The grid as a net reads it: the cells holding each digit, and the digits placed in each unit.
  struct Grid {
    explicit Grid(const AdvancedGrid& g) : grid(g), holding(g.holding()) {
      for (int n = 1; n <= 81; ++n) {
        const unsigned digit = g.digit[std::size_t(n)];
        for (int u : units_of(n)) placed[std::size_t(u)] |= std::uint16_t(1u << digit);
      }
    }
    AdvancedGrid grid;
    std::array<CellSet, 10> holding;
    std::array<std::uint16_t, 27> placed{};
  };

  NetBranch(const Grid& g, int candidate, Force force) : net_(g) {
    on_at_.fill(-1);
    off_at_.fill(-1);
    facts_.reserve(256);
    make_on(candidate, -1);
    for (std::size_t i = 0;;) {
      for (; i < facts_.size() && broken_ < 0; ++i) {
        if (!facts_[i].on) follow_removal(int(i));
      }
      if (broken_ >= 0) break;
      if (force >= Force::locked && lock_candidates()) continue;
      if (force < Force::nested || !nested_contradictions()) break;
    }
  }
  int contradiction = -1;  // the length of the implications that break the grid, -1 if none
  ProofLine breaking;      // how it breaks

  int depth(int candidate, bool on) const {
    const int f = (on ? on_at_ : off_at_)[std::size_t(candidate)];
    return f < 0 || broken_ >= 0 ? -1 : facts_[std::size_t(f)].depth;
  }
  // The candidates reached, nearest first; none when the grid breaks.  Listed when first asked
  // for: the nets tried inside a net are never weighed.
  const std::vector<Reached>& reached() const {
    if (!listed_ && broken_ < 0) list_reached();
    listed_ = true;
    return reached_;
  }
  std::string path(int candidate, bool on) const {
    std::string text;
    for (int f = (on ? on_at_ : off_at_)[std::size_t(candidate)]; f >= 0;
         f = facts_[std::size_t(f)].parent) {
      const Fact& fact = facts_[std::size_t(f)];
      const Candidate x = candidate_at(fact.candidate);
      const std::string name = fact_name(CellSet::of(x.n), x.d, fact.on);
      text.insert(0, (fact.parent >= 0 ? " ⇒ " : "") + (fact.nested ? "[" + name + "]" : name));
    }
    return text;
  }
  void trace_path(int candidate, bool on, CellSet& cells, std::vector<ChainLink>& links) const {
    for (int f = (on ? on_at_ : off_at_)[std::size_t(candidate)]; f >= 0;
         f = facts_[std::size_t(f)].parent) {
      const Candidate x = candidate_at(facts_[std::size_t(f)].candidate);
      cells = cells.with(x.n);
      const int p = facts_[std::size_t(f)].parent;
      if (p < 0) continue;
      const Candidate y = candidate_at(facts_[std::size_t(p)].candidate);
      links.push_back({ChainLink::Kind::implies, CellSet::of(y.n), CellSet::of(x.n), y.d, x.d});
    }
  }
  // The removals whose paths prove the break: the candidates of the emptied cell, or the places
  // of the digit in its unit, as the grid had them.
  std::vector<int> broken_by(const AdvancedGrid& g) const {
    std::vector<int> removed;
    if (breaking.end == ProofLine::End::empty_cell) {
      for (int d = 1; d <= 9; ++d) {
        if (g.has({breaking.n, d})) removed.push_back(candidate_index({breaking.n, d}));
      }
    } else {
      places_of(g, breaking.unit, breaking.d).for_each([&](int n) {
        removed.push_back(candidate_index({n, breaking.d}));
      });
    }
    return removed;
  }

 private:
  // A fact shown in brackets was proved by a net of its own, on the grid as the assumption had
  // left it so far.
  struct Fact {
    int candidate;
    bool on;
    int parent, depth;
    bool nested;
  };

  int add(int candidate, bool on, int parent) {
    const int depth = parent < 0 ? 0 : facts_[std::size_t(parent)].depth + 1;
    facts_.push_back({candidate, on, parent, depth, false});
    const int f = int(facts_.size()) - 1;
    (on ? on_at_ : off_at_)[std::size_t(candidate)] = f;
    return f;
  }

  void make_on(int candidate, int parent) {
    const Candidate x = candidate_at(candidate);
    if (net_.grid.digit[std::size_t(x.n)] != 0) return;
    const int f = add(candidate, true, parent);
    net_.grid.digit[std::size_t(x.n)] = std::uint8_t(x.d);
    for (int u : units_of(x.n)) net_.placed[std::size_t(u)] |= std::uint16_t(1u << x.d);
    // Only the candidates the grid still has go: the cell's other digits, then the peers' x.d.
    for (unsigned es = net_.grid.candidates[std::size_t(x.n)] & ~(1u << x.d); es != 0; es &= es - 1)
      make_off(candidate_index({x.n, __builtin_ctz(es)}), f);
    (peer_sets[std::size_t(x.n)].without(x.n) & net_.holding[std::size_t(x.d)])
        .for_each([&](int n) {
          make_off(candidate_index({n, x.d}), f);
        });
    if (net_.grid.has(x))
      net_.holding[std::size_t(x.d)] = net_.holding[std::size_t(x.d)].without(x.n);
    net_.grid.candidates[std::size_t(x.n)] = 0;  // a placed digit is no candidate
  }

  void make_off(int candidate, int parent) {
    const Candidate x = candidate_at(candidate);
    if (!net_.grid.has(x)) return;
    net_.grid.candidates[std::size_t(x.n)] &= std::uint16_t(~(1u << x.d));
    net_.holding[std::size_t(x.d)] = net_.holding[std::size_t(x.d)].without(x.n);
    add(candidate, false, parent);
  }

  void follow_removal(int f) {
    const Candidate x = candidate_at(facts_[std::size_t(f)].candidate);
    const unsigned left = net_.grid.candidates[std::size_t(x.n)];
    if (net_.grid.digit[std::size_t(x.n)] == 0) {
      if (left == 0) return break_at(f, ProofLine::End::empty_cell, x.n, 0, 0);
      if (bit_count(left) == 1) make_on(candidate_index({x.n, __builtin_ctz(left)}), f);
    }
    for (int u : units_of(x.n)) {
      if (net_.placed[std::size_t(u)] >> x.d & 1u) continue;
      const CellSet places = net_.holding[std::size_t(x.d)] & unit_cell_sets[std::size_t(u)];
      if (places.empty()) return break_at(f, ProofLine::End::digit_without_place, 0, u, x.d);
      if (cell_count(places) == 1) make_on(candidate_index({places.next(0), x.d}), f);
    }
  }

  // The first confinement in order (digits, then boxes against their lines, then lines against
  // their boxes) that removes something, told as following from the latest removal that made it.
  // The grid changes only in the confinement that ends the search, so each digit's places are
  // read once.
  bool lock_candidates() {
    for (int d = 1; d <= 9; ++d) {
      if (net_.holding[std::size_t(d)].empty()) continue;
      const std::array<CellSet, 27> places = places_by_unit(d);
      for (const Crossing& x : crossings) {
        if (confine(d, x.box, x.line, x.shared, places) ||
            confine(d, x.line, x.box, x.shared, places))
          return true;
      }
    }
    return false;
  }

  std::array<CellSet, 27> places_by_unit(int d) const {
    std::array<CellSet, 27> places;
    for (std::size_t u = 0; u < places.size(); ++u)
      places[u] = net_.holding[std::size_t(d)] & unit_cell_sets[u];
    return places;
  }

  // Every candidate, in order, of a cell left with two or three, that a net of locked candidates
  // on the grid as it stands proves false, told as following from the assumption.  Wider cells
  // are left out: on an open grid they would cost nets by the hundred thousand for nothing.
  bool nested_contradictions() {
    bool removed = false;
    for (int x = 0; x < 729 && broken_ < 0; ++x) {
      const Candidate c = candidate_at(x);
      if (!net_.grid.has(c) || bit_count(net_.grid.candidates[std::size_t(c.n)]) > 3) continue;
      if (NetBranch(net_, x, Force::locked).contradiction < 0) continue;
      make_off(x, 0);
      facts_.back().nested = true;
      follow_removal(int(facts_.size()) - 1);
      removed = true;
    }
    return removed;
  }

  // Digit d of unit `within` confined to unit `across` goes from the rest of `across`.
  // `shared`: the cells of both units.
  bool confine(int d, int within, int across, const CellSet& shared,
               const std::array<CellSet, 27>& places_of_d) {
    if (net_.placed[std::size_t(within)] >> d & 1u) return false;
    const CellSet places = places_of_d[std::size_t(within)];
    if (places.empty() || !(places - shared).empty()) return false;
    const CellSet gone = places_of_d[std::size_t(across)] - shared;
    if (gone.empty()) return false;
    int reason = 0;
    (unit_cell_sets[std::size_t(within)] - shared).for_each([&](int n) {
      reason = std::max(reason, off_at_[std::size_t(candidate_index({n, d}))]);
    });
    gone.for_each([&](int n) { make_off(candidate_index({n, d}), reason); });
    return true;
  }

  // The facts by depth, the depths counted first.
  void list_reached() const {
    std::vector<int> at;
    for (const Fact& f : facts_) {
      if (at.size() <= std::size_t(f.depth) + 1) at.resize(std::size_t(f.depth) + 2);
      ++at[std::size_t(f.depth) + 1];
    }
    for (std::size_t k = 1; k < at.size(); ++k) at[k] += at[k - 1];
    reached_.resize(facts_.size());
    for (const Fact& f : facts_)
      reached_[std::size_t(at[std::size_t(f.depth)]++)] = {f.candidate, f.on, f.depth};
  }

  void break_at(int f, ProofLine::End how, int n, int unit, int d) {
    broken_ = f;
    contradiction = facts_[std::size_t(f)].depth;
    breaking.end = how, breaking.n = n, breaking.unit = unit, breaking.d = d;
  }

  Grid net_;
  std::vector<Fact> facts_;
  std::array<int, 729> on_at_, off_at_;
  int broken_ = -1;
  mutable bool listed_ = false;
  mutable std::vector<Reached> reached_;
};

struct Conclusion {
  int cost = INT_MAX;
  int candidate = -1;
  bool on = false;
  std::vector<int> starts;  // the assumptions; one for a contradiction
  bool contradiction = false;
  bool cell = false;
};

// The group's conclusion, if it costs less than the best so far: the cheapest fact following from
// every start, the first by candidate and falsehood among equals.  Any start's facts will do to
// walk, since they must hold them all: the fewest are walked, nearest first.
template <typename Branch>
void weigh(const std::vector<Branch*>& branches, const std::vector<int>& starts, bool cell,
           Conclusion& best) {
  const Branch* walked = nullptr;
  for (int s : starts) {
    const Branch* b = branches[std::size_t(s)];
    if (b == nullptr) return;
    if (walked == nullptr || b->reached().size() < walked->reached().size()) walked = b;
  }
  const Reached* found = nullptr;
  int found_cost = best.cost;
  for (const Reached& r : walked->reached()) {
    const int limit = found == nullptr ? best.cost : found_cost + 1;
    if (r.depth >= limit) break;
    int cost = r.depth;
    for (int s : starts) {
      const int d = branches[std::size_t(s)]->depth(r.candidate, r.on);
      cost = d < 0 ? INT_MAX : std::max(cost, d);
      if (cost >= limit) break;
    }
    if (cost >= limit) continue;
    if (found == nullptr || cost < found_cost || r.candidate < found->candidate ||
        (r.candidate == found->candidate && !r.on)) {
      found = &r;
      found_cost = cost;
    }
  }
  if (found != nullptr)
    best = Conclusion{found_cost, found->candidate, found->on, starts, false, cell};
}

template <typename Branch>
Conclusion best_conclusion(const AdvancedGrid& g, const std::vector<Branch*>& branches) {
  Conclusion best;
  for (int x = 0; x < 729; ++x) {
    const Branch* b = branches[std::size_t(x)];
    if (b != nullptr && b->contradiction >= 0 && b->contradiction < best.cost)
      best = {b->contradiction, x, false, {x}, true, false};
  }
  for (int n = 1; n <= 81; ++n) {
    std::vector<int> starts;
    for (int d = 1; d <= 9; ++d) {
      if (g.has({n, d})) starts.push_back(candidate_index({n, d}));
    }
    if (starts.size() >= 2) weigh(branches, starts, true, best);
  }
  for (int d = 1; d <= 9; ++d) {
    for (int u = 0; u < 27; ++u) {
      std::vector<int> starts;
      places_of(g, u, d).for_each([&](int n) { starts.push_back(candidate_index({n, d})); });
      if (starts.size() >= 2) weigh(branches, starts, false, best);
    }
  }
  return best;
}

void contradiction_proof(const AdvancedGrid& g, const NetBranch& b, AdvancedStep& step,
                         CellSet& path) {
  for (int r : b.broken_by(g)) {
    step.proof.emplace_back(b.path(r, false));
    b.trace_path(r, false, path, step.links);
  }
  ProofLine& last = step.proof.back();
  last.end = b.breaking.end, last.n = b.breaking.n, last.unit = b.breaking.unit,
  last.d = b.breaking.d;
}

template <typename Branch>
bool forcing_step(const AdvancedGrid& g, const std::vector<Branch*>& branches,
                  const std::string_view (&names)[3], AdvancedStep& step) {
  const Conclusion best = best_conclusion(g, branches);
  if (best.cost == INT_MAX) return false;
  const Candidate z = candidate_at(best.candidate);
  CellSet path;
  if (best.contradiction) {
    step.name = names[0];
    step.removals.push_back(z);
    if constexpr (std::is_same_v<Branch, NetBranch>)
      contradiction_proof(g, *branches[std::size_t(best.candidate)], step, path);
  } else {
    step.name = names[best.cell ? 1 : 2];
    for (int s : best.starts) {
      step.proof.emplace_back(branches[std::size_t(s)]->path(best.candidate, best.on));
      branches[std::size_t(s)]->trace_path(best.candidate, best.on, path, step.links);
    }
    if (!best.on) step.removals.push_back(z);
    for (int e = 1; best.on && e <= 9; ++e) {
      if (e != z.d && g.has({z.n, e})) step.removals.push_back({z.n, e});
    }
    if (best.on) step.place = z;
  }
  std::vector<ChainLink> links;
  for (const ChainLink& l : step.links) {
    if (std::find(links.begin(), links.end(), l) == links.end()) links.push_back(l);
  }
  step.links = std::move(links);
  CellSet starts;
  for (int s : best.starts) starts = starts.with(candidate_at(s).n);
  (path - starts).without(z.n).for_each([&](int n) { step.painted.push_back({n, 6}); });
  starts.for_each([&](int n) { step.painted.push_back({n, 4}); });
  if (!starts.contains(z.n)) step.painted.push_back({z.n, best.on ? 4 : 3});
  return true;
}

}  // namespace

bool Forcing_Chain(const AdvancedGrid& g, AdvancedStep& step) {
  const LinkGraph& graph = grouped_graph(g);
  std::vector<ChainBranch> all;
  all.reserve(729);
  std::vector<ChainBranch*> branches(729, nullptr);
  std::size_t count = 0;
  for (int x = 0; x < 729; ++x) count += g.has(candidate_at(x)) ? 1 : 0;
  ChainBranch::Room room(graph, count);
  for (int x = 0; x < 729; ++x) {
    if (search_stopped()) return false;
    if (!g.has(candidate_at(x))) continue;
    all.emplace_back(graph, x, room, all.size());
    branches[std::size_t(x)] = &all.back();
  }
  static constexpr std::string_view names[3] = {"", "Cell_Forcing_Chain", "Unit_Forcing_Chain"};
  return forcing_step(g, branches, names, step);
}

// Nets of singles first, then nets that also lock candidates, then nets that also try nets.
bool Forcing_Net(const AdvancedGrid& g, AdvancedStep& step) {
  static constexpr std::string_view names[3] = {"Contradiction_Net", "Cell_Forcing_Net",
                                                "Unit_Forcing_Net"};
  static constexpr std::string_view nested_names[3] = {
      "Nested_Contradiction_Net", "Nested_Cell_Forcing_Net", "Nested_Unit_Forcing_Net"};
  for (NetBranch::Force force :
       {NetBranch::Force::singles, NetBranch::Force::locked, NetBranch::Force::nested}) {
    const bool nested = force == NetBranch::Force::nested;
    const NetBranch::Grid start(g);
    std::vector<NetBranch> all;
    all.reserve(729);
    std::vector<NetBranch*> branches(729, nullptr);
    for (int x = 0; x < 729; ++x) {
      if (search_stopped()) return false;
      if (!g.has(candidate_at(x))) continue;
      all.emplace_back(start, x, force);
      // Nested nets take too long to weigh them all: the first that breaks the grid is the step.
      if (nested && all.back().contradiction >= 0) {
        std::vector<NetBranch*> first(729, nullptr);
        first[std::size_t(x)] = &all.back();
        return forcing_step(g, first, nested_names, step);
      }
      branches[std::size_t(x)] = &all.back();
    }
    if (forcing_step(g, branches, nested ? nested_names : names, step)) return true;
  }
  return false;
}
